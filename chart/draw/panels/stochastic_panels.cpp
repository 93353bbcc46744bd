#include "stochastic_panels.h"

#include "chart/calc/moving_averages.h"
#include "chart/calc/value_ranges.h"
#include "chart/core/price_series.h"

#include <algorithm>

namespace chart::draw {

namespace {

using KFormula = rt::Single (*)(const PriceSeries &p, rt::Integer i, rt::Integer kPeriod);

struct StochasticKind {
    const char *kKey;
    const char *dKey;
    const char *titleStart;
    KFormula k;
    rt::Long (clsChartColors::*kColor)() const;
    rt::Long (clsChartColors::*dColor)() const;
};

// 100 x (close - lowest low) / (highest high - lowest low) over the window
// of kPeriod days from day i. Equal highs and lows fail with a division error.
rt::Single fastK(const PriceSeries &p, rt::Integer i, rt::Integer kPeriod)
{
    const double lowest = calc::GetLowestInWindow(p.LowPrices, i, kPeriod);
    const double highest = calc::GetHighestInWindow(p.HighPrices, i, kPeriod);
    return rt::CSng(rt::ddiv(100 * (p.ClosePrices(i) - lowest), highest - lowest));
}

// The same over the three windows from days i, i + 1 and i + 2: the mean
// close against the mean window extremes.
rt::Single slowK(const PriceSeries &p, rt::Integer i, rt::Integer kPeriod)
{
    const double close3 = double(p.ClosePrices(i)) / 3 + double(p.ClosePrices(rt::iadd(i, 1))) / 3 +
                          double(p.ClosePrices(rt::iadd(i, 2))) / 3;
    const double lowest3 = calc::GetSmoothedLowestInWindow(p.LowPrices, i, kPeriod);
    const double highest3 = calc::GetSmoothedHighestInWindow(p.HighPrices, i, kPeriod);
    return rt::CSng(rt::ddiv(100 * (close3 - lowest3), highest3 - lowest3));
}

const StochasticKind kFast{"FS_K", "FS_D", "Fast Stochastic(", fastK, &clsChartColors::TECHFastStochKColor,
                           &clsChartColors::TECHFastStochDColor};
const StochasticKind kSlow{"SS_K", "SS_D", "Slow Stochastic(", slowK, &clsChartColors::TECHSlowStochKColor,
                           &clsChartColors::TECHSlowStochDColor};

// %K for days start_index .. end_index + dPeriod, the oldest %K the %D of day
// end_index + 1 averages; one step per day. A last day beyond 32767 cannot be
// formed, and the whole loop fails as one step. Days past the end of the
// work array would each fail, so the loop stops there.
void computeK(const PanelCall &c, const StochasticKind &kind, rt::Array<rt::Single> &k, rt::Long kPeriod,
              rt::Long dPeriod)
{
    const int last = std::min<int>(rt::toInteger(rt::ladd(c.end_index, dPeriod)), k.ubound());
    for (int i = c.start_index; i <= last; ++i)
        rt::skipOnError([&] { k(i) = kind.k(c.s.Series, rt::Integer(i), rt::toInteger(kPeriod)); });
}

void drawLine(const PanelCall &c, const rt::Array<rt::Single> &series, surface::Color color)
{
    for (int i = c.end_index; i >= c.start_index; --i)
        rt::skipOnError([&] {
            const rt::Integer day = rt::Integer(i);
            const double olderY = c.g.PercentY(series(rt::iadd(day, 1)));
            PanelSegment(c, day, olderY, c.g.PercentY(series(day)), color);
        });
}

void drawStochastic(const PanelCall &c, const StochasticKind &kind)
{
    PanelGridLines(c);
    rt::Array<rt::Single> k(1, kSeriesSize);
    rt::Array<rt::Single> d(1, kSeriesSize);
    const rt::Long kPeriod = PanelSettingLong(QString::fromLatin1(kind.kKey), 5);
    const rt::Long dPeriod = PanelSettingLong(QString::fromLatin1(kind.dKey), 5);

    rt::skipOnError([&] { computeK(c, kind, k, kPeriod, dPeriod); });
    rt::skipOnError(
        [&] { calc::CalculateMA(k, d, c.start_index, rt::iadd(c.end_index, 1), rt::toInteger(dPeriod)); });
    drawLine(c, k, (c.s.ChartColors.*kind.kColor)());
    drawLine(c, d, (c.s.ChartColors.*kind.dColor)());

    // Nothing below can fail.
    PanelTicks(c, 40);
    PanelLabelRows(c, {15, QStringLiteral("100")}, {20, QStringLiteral("50")}, {25, QStringLiteral("0")});
    PanelTitle(c, QString::fromLatin1(kind.titleStart) + QString::number(kPeriod) + QLatin1Char(',') +
                      QString::number(dPeriod) + QLatin1Char(')'));
}

} // namespace

void DrawFastStochasticPanel(const PanelCall &c)
{
    drawStochastic(c, kFast);
}

void DrawSlowStochasticPanel(const PanelCall &c)
{
    drawStochastic(c, kSlow);
}

} // namespace chart::draw
