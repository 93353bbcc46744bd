/*
 * Builds one panel's geometry and call bundle, then hands them to the drawing routine chosen by
 * the indicator kind.
 */
#include "indicator_panel.h"

#include "chart/draw/panel_frame.h"
#include "chart/draw/panels/oscillator_panels.h"
#include "chart/draw/panels/rsi_dmi_panels.h"
#include "chart/draw/panels/stochastic_panels.h"
#include "chart/draw/panels/volume_flow_panels.h"
#include "chart/draw/panels/volume_panel.h"
#include "chart/draw/panels/williams_panel.h"

namespace chart::draw {

void DrawIndicatorPanel(ChartState &s, surface::Surface &surface, rt::Integer panel, rt::Integer indicator,
                        rt::Integer start_index, rt::Integer end_index, rt::Single BarWidth)
{
    // Made once per panel and shared by reference through c; panel picks the top edge, while
    // start_index and BarWidth place the days.
    const PanelGeometry g(surface, panel, start_index, BarWidth);
    const PanelCall c{s, surface, g, start_index, end_index};
    // Nothing is drawn here before or after the chosen routine.
    switch (indicator) {
    case PanelVolume:
        DrawVolumePanel(c);
        break;
    case PanelFastStochastic:
        DrawFastStochasticPanel(c);
        break;
    case PanelSlowStochastic:
        DrawSlowStochasticPanel(c);
        break;
    case PanelMovingAverageOscillator:
        DrawMovingAverageOscillatorPanel(c);
        break;
    case PanelMACD:
        DrawMACDPanel(c);
        break;
    case PanelRSI:
        DrawRSIPanel(c);
        break;
    case PanelDirectionalMovementIndex:
        DrawDirectionalMovementPanel(c);
        break;
    case PanelWilliamsR:
        DrawWilliamsPanel(c);
        break;
    case PanelAccumulationDistribution:
        DrawAccumulationDistributionPanel(c);
        break;
    case PanelOnBalanceVolume:
        DrawOnBalanceVolumePanel(c);
        break;
    case PanelChaikinOscillator:
        DrawChaikinPanel(c);
        break;
    default:
        break;
    }
}

} // namespace chart::draw
