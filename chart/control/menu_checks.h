#pragma once
// The check marks of the pop-up menu, set afresh before every opening from
// the control's chart style and overlay switches and the two panel kinds in
// the settings store.

#include "chart/core/chart_state.h"

class QMenu;

namespace chart::interact {

// A stored panel kind that is not a whole number, like one outside 1..11,
// checks nothing in its submenu.
void SetPopupChecks(QMenu &mnuPopup, const ChartState &s);

} // namespace chart::interact
