// The price bars of the printed page with their buy and sell arrows.

#include "chart/print/print_steps.h"

namespace chart::print {

void PrintPriceBars(PrintPage &) {}

} // namespace chart::print
