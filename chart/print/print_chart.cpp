#include "print_chart.h"

#include "chart/print/print_steps.h"
#include "platform/settings/settings.h"

namespace chart::print {

void PrintChart(surface::Surface &printer, const PrintInputs &inputs)
{
    // The overlays, panels and legend read their settings: one look at the file.
    const settings::ReadBatch oneLookAtTheSettings;
    PrintPage page(printer, inputs);
    PrintSetUp(page);
    PrintFrame(page);
    PrintTitleLines(page);
    PrintPriceRuler(page);
    PrintDateAxis(page);
    PrintPriceBars(page);
    PrintPriceOverlays(page);
    PrintPageEnd(page);
}

} // namespace chart::print
