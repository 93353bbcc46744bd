#pragma once
// PrintChart: prints the chart of the inputs on one landscape page of the
// printer and ends the document. The page is drawn afresh in printer pixels
// with fixed colours; every step that fails is skipped and the page goes on.
// Only the end of the document fails outwards: the page was not written.

#include "chart/print/print_inputs.h"
#include "platform/surface/surface.h"

namespace chart::print {

void PrintChart(surface::Surface &printer, const PrintInputs &inputs);

} // namespace chart::print
