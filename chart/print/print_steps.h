#pragma once
// The steps of the printed page, in the order PrintChart takes them. Each
// runs its statements one by one, skipping a statement that fails.

#include "chart/print/print_page.h"

namespace chart::print {

// Set-up of the printer and the page values PrintAreaWidth and PrintAreaHeight.
void PrintSetUp(PrintPage &page);
// The white ruler and date bands, the black frame and separator lines.
void PrintFrame(PrintPage &page);
// The title line above the frame and the strategy-text line below it.
void PrintTitleLines(PrintPage &page);
// PrintPriceScale, then the price labels, ticks and grey grid lines.
void PrintPriceRuler(PrintPage &page);
// PrintBarWidth, then ticks, labels and grid lines of the days.
void PrintDateAxis(PrintPage &page);
// The bars of the chart style with their buy and sell arrows.
void PrintPriceBars(PrintPage &page);
// The moving averages, Bollinger Bands and Envelopes that are switched on.
void PrintPriceOverlays(PrintPage &page);
// The last stretch: both indicator panels, the legend column and the end of
// the document, whose failure (the page was not written) passes on.
void PrintPageEnd(PrintPage &page);

} // namespace chart::print
