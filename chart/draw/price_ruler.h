#pragma once
// The price ruler in the ruler column and the horizontal price grid: for every
// line of the price grid a label, a tick and a dotted grid line, nine short
// ticks between neighbouring lines, and the border between ruler and prices.

#include "chart/core/chart_state.h"
#include "platform/surface/surface.h"

namespace chart::draw {

// Draws on the price grid and scale the current drawing has computed.
void DrawPriceRuler(const ChartState &s, surface::Surface &surface);

} // namespace chart::draw
