#include "print_arrow.h"

#include "chart/print/print_colors.h"

namespace chart::print {

void PrintArrow(surface::Surface &printer, rt::Long x, rt::Long y, bool isBuy)
{
    // Offsets of a buy arrow from its anchor, the tip first.
    static constexpr int offsets[7][2] = {{0, 5}, {12, 25}, {4, 25}, {4, 50}, {-4, 50}, {-4, 25}, {-12, 25}};
    const int down = isBuy ? 1 : -1;
    QVector<QPoint> points;
    for (const auto &[dx, dy] : offsets)
        points.append(QPoint(rt::ladd(x, dx), rt::ladd(y, down * dy)));
    printer.polygon(points, isBuy ? PrintColors::BuyArrow : PrintColors::SellArrow);
}

} // namespace chart::print
