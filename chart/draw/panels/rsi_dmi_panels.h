#pragma once
// The RSI and Directional Movement panels: lines on a fixed scale, the RSI of
// the closes on 0..100 and the two directional indicators (+DI, -DI) as
// fractions on 0..1.

#include "chart/draw/panel_frame.h"

namespace chart::draw {

// The RSI of each day over "RSI" closes (default 9), a day without a value
// plotted as 0. Nothing is trapped: a period that is not a number ends the
// panel after its reference lines, and one beyond 16 bits at the first day.
// A period below 1 has no window: no line is drawn. Only whole days are drawn
// (chart/core/whole_days.h).
void DrawRSIPanel(const PanelCall &c);

// +DI then -DI over "DMI" days (default 14). The period is read unguarded;
// after it every failing step is skipped, so a calculation that stops
// part-way leaves 0 for the days it did not reach. Only whole days are
// computed and drawn, and a period below 1 draws no lines.
void DrawDirectionalMovementPanel(const PanelCall &c);

} // namespace chart::draw
