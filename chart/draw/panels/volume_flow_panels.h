#pragma once
// The panels built from traded volume: Accumulation/Distribution and On
// Balance Volume as one box per day rising from or hanging below the middle
// row, the Chaikin Oscillator as a line. Each is scaled symmetrically by the
// larger of its largest value and the magnitude of its smallest; both scale
// labels show the largest value. For a market index each shows only the
// message that there is no volume data.
//
// A window whose values are all 0 places no marks: the reference lines,
// ticks, labels and title are drawn alone.

#include "chart/draw/panel_frame.h"

namespace chart::draw {

// Nothing is trapped.
void DrawAccumulationDistributionPanel(const PanelCall &c);

// A day whose box fails is skipped; nothing else is trapped. The volume
// accumulates from the day after the window, or from the oldest loaded day,
// whose box is not drawn (it has no close before it to compare with).
void DrawOnBalanceVolumePanel(const PanelCall &c);

// Periods "ChaikinShort" (default 3) and "ChaikinLong" (10), read unguarded:
// a setting that is not a 16-bit number ends the panel after its reference
// lines. A day whose segment fails is skipped. The oldest days of the window,
// as many as the longer period, have no value and lie on the middle row; a
// period below 1 gives no values at all.
void DrawChaikinPanel(const PanelCall &c);

} // namespace chart::draw
