#include "rsi_dmi_panels.h"

#include "chart/calc/oscillators.h"
#include "chart/core/line_segments.h"
#include "chart/core/price_series.h"
#include "chart/core/whole_days.h"

#include <algorithm>
#include <vector>

namespace chart::draw {

namespace {

// One segment per day, oldest first, up to the oldest whole day; a day
// without an RSI value is plotted as 0. Each day's value ends one segment and starts the next, so it is
// computed once; all are computed before the line (nothing there can fail),
// which lets the days' independent sums run side by side.
void drawRSILine(const PanelCall &c, rt::Integer n)
{
    const rt::Array<rt::Single> &close = c.s.Series.ClosePrices;
    const int first = c.start_index;
    const int last = LastSegmentDay(c.end_index, RSIOldestWholeDay(c.s.EndingIndexLimit, n));
    if (last < first)
        return;
    const int older = rt::iadd(rt::Integer(last), 1);
    std::vector<double> values(std::size_t(older - first + 1));
    for (int i = older; i >= first; --i)
        values[std::size_t(i - first)] = calc::CalculateRSI(close, rt::Integer(i), n).value_or(0);
    for (int i = last; i >= first; --i)
        PanelSegment(c, rt::Integer(i), c.g.PercentY(values[std::size_t(i + 1 - first)]),
                     c.g.PercentY(values[std::size_t(i - first)]), c.s.ChartColors.TECHRSIColor());
}

// y of a fraction: 1 on the upper row, 0.5 on the middle row, 0 on the lower row.
double fractionY(const PanelGeometry &g, double v)
{
    return g.lowerRow() - (g.H / 6 - g.py(6)) * v;
}

// One segment per day, oldest first, up to oldestDay, each skipped when it fails.
void drawFractionLine(const PanelCall &c, const rt::Array<rt::Single> &values, rt::Integer oldestDay,
                      surface::Color color)
{
    for (int i = LastSegmentDay(c.end_index, oldestDay); i >= c.start_index; --i)
        rt::skipOnError([&] {
            const auto day = rt::Integer(i);
            PanelSegment(c, day, fractionY(c.g, values(rt::iadd(day, 1))), fractionY(c.g, values(day)), color);
        });
}

} // namespace

void DrawRSIPanel(const PanelCall &c)
{
    PanelGridLines(c);
    const rt::Long n = PanelSettingLong(QStringLiteral("RSI"), 9);
    // The period becomes a 16-bit number where the first day uses it, so one
    // beyond that range fails there.
    if (c.start_index <= c.end_index) {
        const rt::Integer period = rt::toInteger(n);
        if (period >= 1)
            drawRSILine(c, period);
    }

    PanelTicks(c, 40);
    PanelLabelRows(c, {15, QStringLiteral("100")}, {20, QStringLiteral("50")}, {25, QStringLiteral("0")});
    PanelTitle(c, QStringLiteral("RSI(") + QString::number(n) + QLatin1Char(')'));
}

void DrawDirectionalMovementPanel(const PanelCall &c)
{
    PanelGridLines(c);
    const rt::Integer s = c.start_index;
    const rt::Integer e = c.end_index;
    rt::Array<rt::Single> plusDI(s, rt::iadd(e, 1));
    rt::Array<rt::Single> minusDI(s, rt::iadd(e, 1));
    const rt::Integer n = PanelSettingInteger(QStringLiteral("DMI"), 14);

    // Only whole days are computed and drawn: past them the calculation
    // would read the entries after the oldest loaded day, and near the end of
    // the series stop before it wrote anything.
    const PriceSeries &p = c.s.Series;
    const rt::Integer lastComputed =
        std::min<rt::Integer>(rt::iadd(e, 1), DMIOldestWholeDay(c.s.EndingIndexLimit, n));
    if (n >= 1 && lastComputed >= s) {
        rt::skipOnError([&] {
            calc::CalculateDMI(p.HighPrices, p.LowPrices, p.ClosePrices, plusDI, minusDI, s, lastComputed, n);
        });
        drawFractionLine(c, plusDI, lastComputed, c.s.ChartColors.TECHDMovementPlusColor());
        drawFractionLine(c, minusDI, lastComputed, c.s.ChartColors.TECHDMovementMinusColor());
    }

    // Nothing below can fail.
    PanelTicks(c, 45);
    PanelLabelRows(c, {20, QStringLiteral("1")}, {20, QStringLiteral("0.5")}, {20, QStringLiteral("0")});
    PanelTitle(c, QStringLiteral("Directional Movement(") + QString::number(n) + QLatin1Char(')'));
}

} // namespace chart::draw
