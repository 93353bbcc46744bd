#pragma once
// The Fast and Slow Stochastic panels: %K and its moving average %D as lines
// on a 0..100 scale.
//
// The periods are read unguarded: a setting that is not a number ends the
// panel after its reference lines and the failure reaches the caller. From
// then on each step (one day's %K, the %D average, one segment) is skipped
// when it fails, and the panel goes on: a day whose %K cannot be computed
// keeps 0. Each line is drawn over its whole days (chart/core/whole_days.h).

#include "chart/draw/panel_frame.h"

namespace chart::draw {

void DrawFastStochasticPanel(const PanelCall &c);
void DrawSlowStochasticPanel(const PanelCall &c);

} // namespace chart::draw
