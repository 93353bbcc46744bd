#include "print_page_end.h"

#include "chart/print/print_indicator_panel.h"

namespace chart::print {

void PrintPanelsLegendAndEnd(surface::Surface &printer, rt::Long printAreaHeight, const PrintPanelData &panels,
                             const QString &CompanyName, const PrintedOverlays &overlays)
{
    // Each panel prints the kind stored for it: a bottom kind that is not a
    // number prints nothing, as the legend shows.
    for (const PrintPanel panel : {PrintPanel::Top, PrintPanel::Bottom}) {
        const rt::Integer kind = PrintPanelKind(panel);
        rt::skipOnError(
            [&] { PrintIndicatorPanel(printer, printAreaHeight, panels, rt::Integer(panel), kind); });
    }
    PrintLegendColumn(printer, CompanyName, overlays);
    rt::skipOnError([&] { printer.endDoc(); });
}

} // namespace chart::print
