#pragma once
// The legend column in the right margin of the printed page: the company, each
// price overlay that is switched on with the parameters it was drawn with, and
// the indicators of the two panels with their periods, each block of the
// panels after a separator, and a closing separator.
//
// Row r has its top at y = 300 + 100 r: a 50 x 30 swatch from x = SW - 450,
// then its text from x = SW - 350 in the text colour in force (black); a
// separator row is a black bar from SW - 450 to SW - 70 at y + 12 .. y + 15.
// SW is the printer's scale width, read afresh for every row.

#include "chart/print/print_page.h"

namespace chart::print {

// Prints the whole column. The panel kinds are read from "TopIndicator"
// (default 1) and "BottomIndicator" (default 3); a kind that is missing from
// the eleven, or a setting that is not a number, gives its block the separator
// and no rows. The periods in the texts are the settings' texts as stored. A
// row that fails loses its swatch or text only; the rows after it keep their
// places.
// The overlays' rows come from the switches of the job's inputs and the
// parameters the overlays were printed with.
void PrintLegendColumn(surface::Surface &printer, const PrintInputs &in, const PrintOverlayParameters &drawnWith);

} // namespace chart::print
