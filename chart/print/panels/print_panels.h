#pragma once
// The eleven printed panel kinds. Each computes its series afresh from the
// prices handed to the page, prints it with the shared frame, and lets any
// failure it does not recover from reach PrintIndicatorPanel's caller, with
// what it printed so far left on the page. Their periods are the chart's
// panel settings (draw::PanelSettingInteger).

#include "chart/draw/panel_frame.h"
#include "chart/print/panels/print_panel_frame.h"
#include "chart/print/print_page.h"

namespace chart::print {

void PrintVolumePanel(const PrintPanelCall &c);
void PrintRSIPanel(const PrintPanelCall &c);
void PrintFastStochasticPanel(const PrintPanelCall &c);
void PrintSlowStochasticPanel(const PrintPanelCall &c);
void PrintMovingAverageOscillatorPanel(const PrintPanelCall &c);
void PrintWilliamsPanel(const PrintPanelCall &c);
void PrintAccumulationDistributionPanel(const PrintPanelCall &c);
void PrintOnBalanceVolumePanel(const PrintPanelCall &c);
void PrintDirectionalMovementPanel(const PrintPanelCall &c);
void PrintChaikinPanel(const PrintPanelCall &c);
void PrintMACDPanel(const PrintPanelCall &c);

} // namespace chart::print
