#pragma once
// One indicator panel of the printed page (1 = top band, 2 = bottom band), of
// the kind given by its PanelIndicator code; any other code prints nothing.

#include "chart/print/panels/print_panel_frame.h"

namespace chart::print {

enum class PrintPanel : rt::Integer { Top = 1, Bottom = 2 };

// The kind of a panel as stored under "TopIndicator" (default 1) or
// "BottomIndicator" (default 3); 0, which prints nothing, when the stored text
// is not a 16-bit number.
rt::Integer PrintPanelKind(PrintPanel panel);

// Prints on the page in progress, which is left in pixels, landscape, with
// transparent black text and drawing width 1. printAreaHeight is the page's
// PrintAreaHeight. The kinds with a recovery point handle their own first
// failure; any other failure ends the panel with what it printed so far and
// reaches the caller, which goes on with the rest of the page.
void PrintIndicatorPanel(surface::Surface &printer, rt::Long printAreaHeight, const PrintPanelData &data,
                         rt::Integer panel, rt::Integer indicator);

} // namespace chart::print
