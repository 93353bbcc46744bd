#pragma once
// What the 30 items of the pop-up menu do when chosen. Each changes the chart
// style, switches a price overlay or stores a panel kind, hands the choice to
// the host's matching combo box (when the host has one) and refreshes the
// chart.

#include "chart/core/chart_state.h"

namespace chart {
class Plotvane;
}

namespace chart::interact {

// ChartType := style, cbChartType := style, setting "ChartType" := style.
void ChooseChartStyle(Plotvane &c, rt::Long style);
// The switch takes the opposite value; cbPriceIndicators := position (0..4).
void SwitchOverlay(Plotvane &c, rt::Integer ChartState::*overlay, int position);
// Setting "TopIndicator" (top) or "BottomIndicator" := kind; cbTopPanel or
// cbBottomPanel := kind - 1.
void ChoosePanelKind(Plotvane &c, bool top, rt::Integer kind);

// Connects every item of the control's pop-up menu to its handler. A failure
// ends the handler there, silently, and so does the control's deletion by the
// host's slot of its combo box.
void connectPopupMenu(Plotvane &c);

} // namespace chart::interact
