#pragma once
// The Volume panel: each day's traded volume as a bar rising from the lower
// reference row, the window's largest volume reaching the upper row.

#include "chart/draw/panel_frame.h"

namespace chart::draw {

// Draws nothing but a message for a market index. Nothing is trapped.
void DrawVolumePanel(const PanelCall &c);

} // namespace chart::draw
