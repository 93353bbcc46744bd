#pragma once
// The labels of a ruler column (the price ruler's prices and the panels'
// scale values) fit whole between the column's edges, a pixel clear of each.
// A label starts where its drawing places it when it fits there; one that
// would run past the column's right edge moves left until it ends a pixel
// short of it. Labels wider than the whole column print in a smaller size of
// the same font, the same size for the labels that are read together (the
// three of a panel), so that a pair such as "144,4 M" and "-144,4 M" does not
// differ in size, nor the prices of one ruler. The texts themselves are never changed or cut.
//
// The screen and the printed page share the rule, each with its own column.

#include "chart/draw/chart_layout.h"
#include "platform/surface/surface.h"

#include <QStringList>

namespace chart::draw {

// Where a label may lie across its column, in the surface's units: it starts
// at `left` or right of it and ends at `right` or left of it.
struct LabelRoom {
    double left;
    double right;
};

// The screen's ruler column, 0 .. 50 px: a label lies within 1 .. 49 px,
// clear of the picture's edge and of the border line at 50 px.
LabelRoom ScreenRulerRoom(const ChartLayout &l);

// The font labels read together (one ruler's, one panel's) print in: the
// font in force, or its largest smaller size in which each of the texts fits
// the room.
surface::Font RulerLabelFont(const surface::Surface &surface, const LabelRoom &room, const QStringList &texts);

// Prints one label in that font, in the fore colour, with its top-left corner
// at (x, y), or moved across to lie in the room. The font in force is put
// back after it.
void DrawRulerLabel(surface::Surface &surface, const LabelRoom &room, const surface::Font &font, double x, double y,
                    const QString &text);

} // namespace chart::draw
