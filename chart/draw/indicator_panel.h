#pragma once
// One indicator panel (1 = top, 2 = bottom) of the given indicator kind,
// drawn over the panel background DrawChart painted.

#include "chart/core/chart_state.h"
#include "platform/surface/surface.h"

namespace chart::draw {

// The indicator kinds a panel can show, as stored under "TopIndicator" and
// "BottomIndicator". Any other value is valid and draws nothing.
enum PanelIndicator : rt::Integer {
    PanelVolume = 1,
    PanelRSI = 2,
    PanelFastStochastic = 3,
    PanelSlowStochastic = 4,
    PanelMovingAverageOscillator = 5,
    PanelWilliamsR = 6,
    PanelAccumulationDistribution = 7,
    PanelOnBalanceVolume = 8,
    PanelDirectionalMovementIndex = 9,
    PanelChaikinOscillator = 10,
    PanelMACD = 11,
};

// Draws the panel for the window start_index..end_index with the drawing's
// bar width. Only the cases that say so trap their own failures; any other
// failure ends the panel with what it has drawn and reaches the caller.
void DrawIndicatorPanel(ChartState &s, surface::Surface &surface, rt::Integer panel, rt::Integer indicator,
                        rt::Integer start_index, rt::Integer end_index, rt::Single BarWidth);

} // namespace chart::draw
