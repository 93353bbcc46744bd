// The last stretch of the printed page: the two indicator panels, the legend
// column and the end of the document.

#include "chart/print/print_indicator_panel.h"
#include "chart/print/print_legend.h"
#include "chart/print/print_steps.h"
#include "platform/runtime/errors.h"

namespace chart::print {

void PrintPageEnd(PrintPage &page)
{
    const PrintInputs &in = page.in;
    const PrintPanelData panels{in.Symbol,         in.HighPrices,     in.LowPrices,   in.ClosePrices,
                                in.TradingVolumes, in.StartingIndex,  in.EndingIndex, page.PrintBarWidth,
                                in.EndingIndexLimit};
    // Each panel prints the kind stored for it: a bottom kind that is not a
    // number prints nothing, as the legend shows. A failure ends its panel only.
    for (const PrintPanel panel : {PrintPanel::Top, PrintPanel::Bottom}) {
        const rt::Integer kind = PrintPanelKind(panel);
        rt::skipOnError([&] {
            PrintIndicatorPanel(page.printer, page.layout.PrintAreaHeight, panels, rt::Integer(panel), kind);
        });
    }
    PrintLegendColumn(page.printer, in, page.overlays);
    // The end of the document is attempted whatever failed before it. Its own
    // failure, a page that was not written, is the one the printing reports.
    page.printer.endDoc();
}

} // namespace chart::print
