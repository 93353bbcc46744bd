#include "cross_hair.h"

namespace chart::interact {

namespace {

// Line ends in twips: the vertical line runs from below the top strip to the
// bottom, the horizontal one across the whole width, ruler column included.
struct Ends {
    double x1, y1, x2, y2;
};

Ends verticalAt(const draw::ChartLayout &l, double x) { return {x, l.py(15), x, l.H}; }
Ends horizontalAt(const draw::ChartLayout &l, double y) { return {0, y, l.W, y}; }

void invertLine(surface::Surface &picture, const Ends &e, PictureChanges &changes)
{
    rt::skipOnError([&] { picture.line(e.x1, e.y1, e.x2, e.y2); });
    // A wide line reaches half its width (and a round end) beyond its ends.
    changes.add(draw::ChartLayout(picture), e.x1, e.y1, e.x2, e.y2, picture.drawWidth() / 2 + 1);
}

// The move rule shared by both lines: remove at the stored place, draw at the
// new one, then keep the new place and mark the line drawn.
void moveLine(surface::Surface &picture, rt::Single &stored, rt::Integer &drawn, const Ends &from, const Ends &to,
              rt::Single at, PictureChanges &changes)
{
    picture.setDrawMode(surface::DrawMode::Invert);
    if (stored != 0 && drawn != 0)
        invertLine(picture, from, changes);
    invertLine(picture, to, changes);
    stored = at;
    drawn = rt::SwitchOn;
}

} // namespace

void MoveVerticalLine(ChartState &s, surface::Surface &picture, double x, PictureChanges &changes)
{
    const draw::ChartLayout l(picture);
    moveLine(picture, s.CrossHairX, s.CrossHairXDrawn, verticalAt(l, s.CrossHairX), verticalAt(l, x), rt::Single(x),
             changes);
}

void MoveHorizontalLine(ChartState &s, surface::Surface &picture, double y, PictureChanges &changes)
{
    const draw::ChartLayout l(picture);
    moveLine(picture, s.CrossHairY, s.CrossHairYDrawn, horizontalAt(l, s.CrossHairY), horizontalAt(l, y),
             rt::Single(y), changes);
}

} // namespace chart::interact
