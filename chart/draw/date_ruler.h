#pragma once
// The date ruler: ticks hanging from the top of the date band, date labels in
// it, and dotted vertical grid lines through the price area and both panels.
// How densely days are marked depends on the number of days shown; from 30
// days up only the first day shown of each new month is marked.

#include "chart/core/chart_state.h"
#include "platform/surface/surface.h"

namespace chart::draw {

// Marks the days of the window start_index..end_index (on the BarWidth of the
// current drawing), then draws the top border of the date band.
void DrawDateRuler(const ChartState &s, surface::Surface &surface, rt::Integer start_index, rt::Integer end_index);

} // namespace chart::draw
