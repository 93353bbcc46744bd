#pragma once
// The price bars of the window in the chart style, with buy and sell arrows.

#include "chart/core/chart_state.h"
#include "platform/surface/surface.h"

namespace chart::draw {

void DrawPriceBars(const ChartState &s, surface::Surface &surface, rt::Integer start_index, rt::Integer end_index);

// Body extents (pixels) of a candle to the right (a) and left (b) of its wick, by bar width.
struct CandleExtent {
    int a;
    int b;
};
CandleExtent candleExtent(rt::Single barWidth);

} // namespace chart::draw
