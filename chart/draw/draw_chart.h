#pragma once
// DrawChart: paints the whole chart of the control for the window
// start_index..end_index. Nothing is trapped: a failing step ends the drawing
// with what is painted so far, and the run-time error reaches the caller.

#include "chart/core/chart_state.h"
#include "platform/surface/surface.h"

namespace chart::draw {

void DrawChart(ChartState &s, surface::Surface &surface, rt::Integer start_index, rt::Integer end_index);

// The frame: every area, the panel separator and both scroll buttons.
void DrawFrame(const ChartState &s, surface::Surface &surface);
// The triangles of both scroll buttons in the fore colour MAINRulersTextColor
// (also redrawn by the mouse handling when a button is released).
void DrawButtonTriangles(const ChartState &s, surface::Surface &surface);

} // namespace chart::draw
