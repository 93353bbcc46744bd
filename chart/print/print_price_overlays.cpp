// The price overlays of the printed page.

#include "chart/print/print_steps.h"

namespace chart::print {

void PrintPriceOverlays(PrintPage &) {}

} // namespace chart::print
