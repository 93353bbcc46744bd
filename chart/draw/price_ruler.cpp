#include "price_ruler.h"

#include "chart/draw/chart_layout.h"
#include "chart/draw/ruler_label.h"
#include "platform/runtime/format.h"

namespace chart::draw {

namespace {

// The text before every price label: none for a market index (a symbol with
// "^"), a blank for a symbol with ".", else "$ ".
QString priceLabelPrefix(const QString &symbol)
{
    if (symbol.contains(QLatin1Char('^')))
        return QString();
    if (symbol.contains(QLatin1Char('.')))
        return QStringLiteral(" ");
    return QStringLiteral("$ ");
}

} // namespace

void DrawPriceRuler(const ChartState &s, surface::Surface &surface)
{
    const ChartLayout l(surface);
    const calc::PriceGrid &g = s.PriceGrid;
    const clsChartColors &c = s.ChartColors;
    const QString prefix = priceLabelPrefix(s.Symbol);
    const LabelRoom room = ScreenRulerRoom(l);
    // y of grid line k (fractions of k for the minor ticks): the bottom line
    // lies at the price base, each step PriceGridStep x PriceScale higher.
    auto lineY = [&](double k) { return l.priceBase() - (k - g.bottom) * g.step * s.PriceScale; };

    const rt::Integer bottom = rt::CInt(g.bottom);
    const rt::Integer top = rt::CInt(g.top);
    // Every line but the top one is labelled; the labels share one size.
    const auto labelOf = [&](rt::Integer k) { return prefix + rt::singleToText(rt::CSng(k * double(g.step))); };
    QStringList labels;
    for (int k = bottom; k < top; ++k)
        labels << labelOf(rt::Integer(k));
    const surface::Font labelFont = RulerLabelFont(surface, room, labels);
    for (rt::Integer k = bottom; k <= top; k = rt::iadd(k, 1)) {
        const double y = lineY(k);
        surface.setForeColor(c.MAINRulersTextColor());
        surface.setCurrentX(l.px(10));
        surface.setCurrentY(y - l.py(12));
        if (k != top)
            DrawRulerLabel(surface, room, labelFont, l.px(10), y - l.py(12), labelOf(k));
        surface.line(l.px(20), y, l.px(50), y, c.MAINRulersTextColor());

        surface.setForeColor(c.MAINGridColor());
        surface.setDrawStyle(surface::DrawStyle::Dot);
        surface.line(l.px(50), y, l.W, y);
        surface.setDrawStyle(surface::DrawStyle::Solid);

        if (k == top)
            break;
        for (int j = 1; j <= 9; ++j) {
            const double minorY = lineY(k + j / 10.0);
            surface.line(l.px(42), minorY, l.px(50), minorY, c.MAINRulersTextColor());
        }
    }
    surface.line(l.px(50), l.py(15), l.px(50), l.twoThirds(), c.MAINRulersTextColor());
}

} // namespace chart::draw
