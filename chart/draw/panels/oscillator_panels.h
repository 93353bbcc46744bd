#pragma once
// The Moving Average Oscillator and MACD panels: signed indicators on a
// symmetric scale around the middle row, labelled with the scale at the top
// and its negative at the bottom. Neither traps a failure: a period setting
// that is not a number, or a failing calculation, ends the panel and reaches
// the caller.
//
// Both limit the days they compute to those whose values are drawn or enter
// the scale, so a window reaching the oldest loaded days never reads a close
// past the oldest loaded day (chart/core/whole_days.h).

#include "chart/draw/panel_frame.h"

namespace chart::draw {

// Fast minus slow simple moving average of the closes, one box per day. A
// zero scale draws no boxes; lines, ticks, labels and title are drawn.
void DrawMovingAverageOscillatorPanel(const PanelCall &c);

// The difference of two exponential averages (MACD line), its exponential
// average (signal line) and their difference (histogram boxes). The
// reference lines are drawn last, over the series.
void DrawMACDPanel(const PanelCall &c);

} // namespace chart::draw
