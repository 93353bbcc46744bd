#pragma once
// The last stretch of a printed page, after the price overlays: the top and
// the bottom indicator panel, the legend column and the end of the document.

#include "chart/print/panels/print_panel_frame.h"
#include "chart/print/print_legend.h"

namespace chart::print {

// A failure of one panel ends that panel only; the end of the document is
// attempted in every case, and nothing is printed after it.
void PrintPanelsLegendAndEnd(surface::Surface &printer, rt::Long printAreaHeight, const PrintPanelData &panels,
                             const QString &CompanyName, const PrintedOverlays &overlays);

} // namespace chart::print
