#pragma once
// One indicator panel (1 = top, 2 = bottom) of the given indicator kind.

#include "chart/core/chart_state.h"
#include "platform/surface/surface.h"

namespace chart::draw {

void DrawIndicatorPanel(ChartState &s, surface::Surface &surface, rt::Integer panel, rt::Integer indicator,
                        rt::Integer start_index, rt::Integer end_index, rt::Single BarWidth);

} // namespace chart::draw
