#pragma once
// The cross-hair lines over the chart, drawn by inverting the pixels under
// them: drawing a line a second time at the same place removes it. The
// control keeps where each line stands (CrossHairX, CrossHairY; 0 for none,
// as after every drawing of the chart) and whether one was ever drawn.

#include "chart/core/chart_state.h"
#include "chart/draw/chart_layout.h"
#include "chart/interact/picture_changes.h"
#include "platform/surface/surface.h"

namespace chart::interact {

// Where the lines may go: the vertical one right of the ruler column, the
// horizontal one also below the top strip and outside the date ruler (the
// price area and the two panels).
inline bool VerticalLineAllowed(const draw::ChartLayout &l, double x) { return x > l.px(50); }
inline bool HorizontalLineAllowed(const draw::ChartLayout &l, double x, double y)
{
    return y > l.py(15) && x > l.px(50) && (y < l.dateRulerTop() || y > l.twoThirds());
}

// Removes the line where it stands (when one is drawn there) and draws it at
// the new place, in invert mode, which stays set: the caller sets the copy
// mode back. A line that fails to draw is skipped.
void MoveVerticalLine(ChartState &s, surface::Surface &picture, double x, PictureChanges &changes);
void MoveHorizontalLine(ChartState &s, surface::Surface &picture, double y, PictureChanges &changes);

} // namespace chart::interact
