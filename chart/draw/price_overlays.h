#pragma once
// The line overlays over the price area: three simple moving averages of the
// close, Envelopes and Bollinger Bands. Each is switched on by the control and
// sized by the section "Settings" of the settings store, read at every drawing.

#include "chart/core/chart_state.h"
#include "platform/surface/surface.h"

namespace chart::draw {

// Draws the overlays that are on for the window start_index..end_index, in the
// order first, second, third average, Envelopes, Bollinger Bands. The three
// average periods are read before any switch is tested, so a bad one fails the
// drawing even when its average is off. An overlay with a period below 1 draws
// nothing, and none reads closes beyond the last loaded day.
void DrawPriceOverlays(const ChartState &s, surface::Surface &surface, rt::Integer start_index,
                       rt::Integer end_index);

} // namespace chart::draw
