#pragma once
// The Williams %R panel: %R (-100..0) drawn on the 0..100 scale shifted up by
// 100, over two solid level lines at -80 and -20, with five scale labels.

#include "chart/draw/panel_frame.h"

namespace chart::draw {

// The period "Williams" (default 14) is read unguarded: a setting that is not
// a 16-bit number ends the panel after its reference and level lines. From
// the calculation on, the first failure is absorbed and drawing starts again
// with the series (a day the calculation did not reach keeps %R 0, drawn on
// the upper row); a second failure reaches the caller. Days from
// EndingIndexLimit - n on are not drawn, and a period below 1 draws no series.
void DrawWilliamsPanel(const PanelCall &c);

} // namespace chart::draw
