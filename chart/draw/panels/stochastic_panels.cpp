#include "stochastic_panels.h"

#include "chart/calc/moving_averages.h"
#include "chart/calc/value_ranges.h"
#include "chart/core/line_segments.h"
#include "chart/core/price_series.h"
#include "chart/core/whole_days.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace chart::draw {

namespace {

struct StochasticKind {
    const char *kKey;
    const char *dKey;
    const char *titleStart;
    bool smoothed; // slow: %K from the means of three days' windows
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

// The lowest low and the highest high of the window of each day from first
// to last, each computed once: the slow %K of a day reads the windows of the
// day and of the two days before it, which the next two days read again. A
// window that cannot be read is missing, and a day reading it fails, as
// reading the window there would.
class WindowTable {
public:
    WindowTable(const PriceSeries &p, int first, int last, rt::Integer n)
        : first_(first), lowest_(std::size_t(std::max(0, last - first + 1))), highest_(lowest_.size())
    {
        for (int j = first; j <= last; ++j) {
            const auto day = rt::Integer(j);
            rt::skipOnError([&] { lowest_[std::size_t(j - first)] = calc::GetLowestInWindow(p.LowPrices, day, n); });
            rt::skipOnError(
                [&] { highest_[std::size_t(j - first)] = calc::GetHighestInWindow(p.HighPrices, day, n); });
        }
    }

    double lowest(rt::Integer day) const { return at(lowest_, day); }
    double highest(rt::Integer day) const { return at(highest_, day); }

private:
    double at(const std::vector<std::optional<rt::Single>> &windows, rt::Integer day) const
    {
        const int k = day - first_;
        if (k < 0 || k >= int(windows.size()) || !windows[std::size_t(k)])
            rt::raiseError(rt::ErrSubscript);
        return *windows[std::size_t(k)];
    }

    int first_;
    std::vector<std::optional<rt::Single>> lowest_;
    std::vector<std::optional<rt::Single>> highest_;
};

// The same over the three windows from days i, i + 1 and i + 2: the mean
// close against the mean window extremes.
rt::Single slowK(const PriceSeries &p, const WindowTable &windows, rt::Integer i)
{
    const rt::Integer before = rt::iadd(i, 1);
    const rt::Integer twoBefore = rt::iadd(i, 2);
    const double close3 =
        double(p.ClosePrices(i)) / 3 + double(p.ClosePrices(before)) / 3 + double(p.ClosePrices(twoBefore)) / 3;
    const double lowest3 =
        calc::SmoothedExtreme(windows.lowest(i), windows.lowest(before), windows.lowest(twoBefore));
    const double highest3 =
        calc::SmoothedExtreme(windows.highest(i), windows.highest(before), windows.highest(twoBefore));
    return rt::CSng(rt::ddiv(100 * (close3 - lowest3), highest3 - lowest3));
}

const StochasticKind kFast{"FS_K", "FS_D", "Fast Stochastic(", false, &clsChartColors::TECHFastStochKColor,
                           &clsChartColors::TECHFastStochDColor};
const StochasticKind kSlow{"SS_K", "SS_D", "Slow Stochastic(", true, &clsChartColors::TECHSlowStochKColor,
                           &clsChartColors::TECHSlowStochDColor};

// %K for days start_index .. end_index + dPeriod, the oldest %K the %D of day
// end_index + 1 averages; one step per day. A last day beyond 32767 cannot be
// formed, and the whole loop fails as one step. Days past the end of the
// work array would each fail, so the loop stops there. A period beyond 16
// bits fails every day.
void computeK(const PanelCall &c, const StochasticKind &kind, rt::Array<rt::Single> &k, rt::Long kPeriod,
              rt::Long dPeriod)
{
    const int last = std::min<int>(rt::toInteger(rt::ladd(c.end_index, dPeriod)), k.ubound());
    const PriceSeries &p = c.s.Series;
    if (!kind.smoothed) {
        for (int i = c.start_index; i <= last; ++i)
            rt::skipOnError([&] { k(i) = fastK(p, rt::Integer(i), rt::toInteger(kPeriod)); });
        return;
    }
    rt::Integer n = 0;
    if (!rt::skipOnError([&] { n = rt::toInteger(kPeriod); }))
        return;
    const WindowTable windows(p, c.start_index, std::min(last + 2, int(INT16_MAX)), n);
    for (int i = c.start_index; i <= last; ++i)
        rt::skipOnError([&] { k(i) = slowK(p, windows, rt::Integer(i)); });
}

// Oldest segment first, up to oldestDay.
void drawLine(const PanelCall &c, const rt::Array<rt::Single> &series, rt::Integer oldestDay, surface::Color color)
{
    for (int i = LastSegmentDay(c.end_index, oldestDay); i >= c.start_index; --i)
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
    // %K and %D of the days past their oldest whole days read the entries
    // after the oldest loaded day; they are computed but not drawn.
    const rt::Integer kOldest = StochasticKOldestWholeDay(c.s.EndingIndexLimit, kPeriod, kind.smoothed);
    drawLine(c, k, kOldest, (c.s.ChartColors.*kind.kColor)());
    drawLine(c, d, StochasticDOldestWholeDay(kOldest, dPeriod), (c.s.ChartColors.*kind.dColor)());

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
