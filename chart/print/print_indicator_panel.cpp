/*
 * Chooses and prints one indicator panel of the printed page. PrintPanelKind reads the kind stored
 * for a band, and PrintIndicatorPanel builds that band's geometry and one call bundle, then hands
 * both to the printer of that kind.
 */
#include "print_indicator_panel.h"

#include "chart/draw/indicator_panel.h"
#include "chart/draw/panel_frame.h"
#include "chart/print/panels/print_panels.h"

namespace chart::print {

rt::Integer PrintPanelKind(PrintPanel panel)
{
    // The kind stays 0 when reading the setting fails, because skipOnError leaves it untouched.
    rt::Integer kind = 0;
    if (panel == PrintPanel::Top)
        rt::skipOnError([&] { kind = draw::PanelSettingInteger(QStringLiteral("TopIndicator"), 1); });
    else
        rt::skipOnError([&] { kind = draw::PanelSettingInteger(QStringLiteral("BottomIndicator"), 3); });
    return kind;
}

void PrintIndicatorPanel(surface::Surface &printer, rt::Long printAreaHeight, const PrintPanelData &data,
                         rt::Integer panel, rt::Integer indicator)
{
    // The geometry is built before the switch, so it is computed even for a code that matches no
    // case. Every kind's printer receives the same bundle c.
    const PrintPanelGeometry g(printer, printAreaHeight, panel, data.StartingIndex, data.PrintBarWidth);
    const PrintPanelCall c{printer, data, g, data.StartingIndex, data.EndingIndex};
    switch (indicator) {
    case draw::PanelVolume:
        PrintVolumePanel(c);
        break;
    case draw::PanelRSI:
        PrintRSIPanel(c);
        break;
    case draw::PanelFastStochastic:
        PrintFastStochasticPanel(c);
        break;
    case draw::PanelSlowStochastic:
        PrintSlowStochasticPanel(c);
        break;
    case draw::PanelMovingAverageOscillator:
        PrintMovingAverageOscillatorPanel(c);
        break;
    case draw::PanelWilliamsR:
        PrintWilliamsPanel(c);
        break;
    case draw::PanelAccumulationDistribution:
        PrintAccumulationDistributionPanel(c);
        break;
    case draw::PanelOnBalanceVolume:
        PrintOnBalanceVolumePanel(c);
        break;
    case draw::PanelDirectionalMovementIndex:
        PrintDirectionalMovementPanel(c);
        break;
    case draw::PanelChaikinOscillator:
        PrintChaikinPanel(c);
        break;
    case draw::PanelMACD:
        PrintMACDPanel(c);
        break;
    // Any indicator code not listed above prints nothing.
    default:
        break;
    }
}

} // namespace chart::print
