/*
 * Fills one seven-corner arrow polygon anchored at (x, y).
 */
#include "draw_arrow.h"

namespace chart::draw {

void DrawArrow(surface::Surface &surface, rt::Long x, rt::Long y, bool isBuy)
{
    // d signs every vertical offset: buy corners fall 1 to 16 below y, sell corners above it.
    const int d = isBuy ? 1 : -1;
    const QVector<QPoint> points = {
        {x, y + d * 1},      {x + 4, y + d * 10}, {x + 2, y + d * 10}, {x + 2, y + d * 16},
        {x - 1, y + d * 16}, {x - 1, y + d * 10}, {x - 4, y + d * 10},
    };
    surface.polygon(points, isBuy ? surface::rgb(0, 170, 0) : surface::rgb(200, 0, 0));
}

} // namespace chart::draw
