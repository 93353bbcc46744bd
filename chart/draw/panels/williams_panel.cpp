#include "williams_panel.h"

#include "chart/calc/oscillators.h"
#include "chart/calc/single_math.h"
#include "chart/core/line_segments.h"
#include "chart/core/price_series.h"
#include "chart/core/whole_days.h"
#include "chart/draw/ruler_label.h"

namespace chart::draw {

namespace {

// y of the -80 level (fraction 0.8 of the way down) or the -20 level (0.2).
double levelY(const PanelGeometry &g, double fraction)
{
    return g.PanelTop + g.py(3) + fraction * (g.H / 6 - g.py(6));
}

// Oldest day first; only days below EndingIndexLimit - n, whose windows stay
// clear of the oldest loaded day.
void drawWilliamsLine(const PanelCall &c, const rt::Array<rt::Single> &percentR, rt::Integer n)
{
    for (int i = LastSegmentDay(c.end_index, WilliamsOldestWholeDay(c.s.EndingIndexLimit, n)); i >= c.start_index;
         --i) {
        const auto day = rt::Integer(i);
        const double olderY = c.g.PercentY(calc::single::add(percentR(rt::iadd(day, 1)), 100));
        const double dayY = c.g.PercentY(calc::single::add(percentR(day), 100));
        PanelSegment(c, day, olderY, dayY, c.s.ChartColors.TECHWilliamsRColor());
    }
}

// The shared ticks, two more at the level lines' heights, and five labels.
void drawWilliamsScale(const PanelCall &c)
{
    const PanelGeometry &g = c.g;
    PanelTicks(c, 45);
    const double levelOffset = 0.6 * (g.H / 12 - g.py(3));
    for (const double y : {g.middleRow() + levelOffset, g.middleRow() - levelOffset})
        c.surface.line(g.px(45), y, g.px(50), y, c.s.ChartColors.MAINRulersTextColor());

    const struct {
        const char *text;
        double xPx;
        double y;
    } labels[] = {
        {"  0", 20, g.PanelTop + g.py(6)},
        {" -80", 20, g.PanelTop + 1.5 * g.H / 12 - g.py(12)},
        {" -50", 20, g.middleRow() - g.py(7)},
        {" -20", 20, g.PanelTop + 0.5 * g.H / 12 - g.py(1)},
        {"-100", 25, g.PanelTop + g.H / 6 - g.py(17)},
    };
    c.surface.setForeColor(c.s.ChartColors.MAINRulersTextColor());
    const LabelRoom room = ScreenRulerRoom(g);
    QStringList texts;
    for (const auto &label : labels)
        texts << QString::fromLatin1(label.text);
    const surface::Font font = RulerLabelFont(c.surface, room, texts);
    for (const auto &label : labels)
        DrawRulerLabel(c.surface, room, font, g.px(label.xPx), label.y, QString::fromLatin1(label.text));
}

} // namespace

void DrawWilliamsPanel(const PanelCall &c)
{
    const PanelGeometry &g = c.g;
    PanelGridLines(c);
    // The levels go under the series.
    for (const double fraction : {0.8, 0.2})
        c.surface.line(g.PanelLeft, levelY(g, fraction), g.W, levelY(g, fraction),
                       c.s.ChartColors.TECHWilliamsRLinesColor());

    const rt::Integer n = PanelSettingInteger(QStringLiteral("Williams"), 14);
    rt::Array<rt::Single> percentR(1, kSeriesSize);
    // A period below 1 has no window: no series.
    const bool hasSeries = n >= 1;
    const auto drawFromSeries = [&] {
        if (hasSeries)
            drawWilliamsLine(c, percentR, n);
        drawWilliamsScale(c);
        PanelTitle(c, QStringLiteral("Williams %R(") + QString::number(n) + QLatin1Char(')'));
    };

    // The first failure (a window without a range stops the calculation at
    // that day) is absorbed, and drawing starts again with the series; a
    // second one reaches the caller.
    try {
        if (hasSeries) {
            const PriceSeries &p = c.s.Series;
            calc::CalculateWilliams(p.HighPrices, p.LowPrices, p.ClosePrices, percentR, c.start_index,
                                    rt::iadd(c.end_index, 1), n);
        }
        drawFromSeries();
    } catch (const rt::RuntimeError &) {
        drawFromSeries();
    }
}

} // namespace chart::draw
