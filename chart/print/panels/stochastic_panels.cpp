#include "print_panels.h"

#include "chart/calc/moving_averages.h"
#include "chart/calc/value_ranges.h"
#include "chart/core/whole_days.h"
#include "chart/print/print_colors.h"
#include "chart/print/print_values.h"

#include <algorithm>

namespace chart::print {

namespace {

// %K of day i for the k-day window: the close against the window's lowest low
// and highest high; the slow form takes the means over the windows of days
// i, i + 1 and i + 2 and the mean of their closes. A window whose high equals
// its low fails with a division error.
rt::Single fastK(const PrintPanelData &d, rt::Integer i, rt::Integer k)
{
    const double low = calc::GetLowestInWindow(d.Low, i, k);
    const double high = calc::GetHighestInWindow(d.High, i, k);
    return rt::CSng(rt::ddiv(100 * (d.Close(i) - low), high - low));
}

rt::Single slowK(const PrintPanelData &d, rt::Integer i, rt::Integer k)
{
    const double low = calc::GetSmoothedLowestInWindow(d.Low, i, k);
    const double high = calc::GetSmoothedHighestInWindow(d.High, i, k);
    const double close = calc::SmoothedExtreme(d.Close(i), d.Close(rt::iadd(i, 1)), d.Close(rt::iadd(i, 2)));
    return rt::CSng(rt::ddiv(100 * (close - low), high - low));
}

void printStochastic(const PrintPanelCall &c, const QString &kKey, const QString &dKey, bool slow,
                     rt::Single (*percentK)(const PrintPanelData &, rt::Integer, rt::Integer))
{
    PrintReferenceLines(c);
    const rt::Integer k = draw::PanelSettingInteger(kKey, 5);
    const rt::Integer d = draw::PanelSettingInteger(dKey, 5);

    // %K through day End + d, which the %D of the day after the window
    // averages, or through its oldest whole day: older days would read the
    // zeros after the oldest loaded day, whose windows have no range.
    rt::Array<rt::Single> K = PrintWorkArray();
    rt::Array<rt::Single> D = PrintWorkArray();
    const rt::Integer kOldest = StochasticKOldestWholeDay(c.d.EndingIndexLimit, k, slow);
    const rt::Integer last = std::min(rt::iadd(c.End, d), kOldest);
    for (int i = c.Start; i <= last; ++i)
        K(i) = percentK(c.d, rt::Integer(i), k);
    calc::CalculateMA(K, D, c.Start, rt::iadd(c.End, 1), d);

    const auto y = [&](double v) { return c.g.PercentY(v); };
    c.printer.setDrawWidth(2);
    PrintLineSeries(c, K, kOldest, y, PrintColors::StochasticK);
    PrintLineSeries(c, D, StochasticDOldestWholeDay(kOldest, d), y, PrintColors::StochasticD);
    c.printer.setDrawWidth(1);

    PrintPanelTicks(c, 200);
    PrintPanelLabels(c, {120, QStringLiteral("100")}, {140, QStringLiteral("50")}, {160, QStringLiteral("0")});
}

} // namespace

void PrintFastStochasticPanel(const PrintPanelCall &c)
{
    printStochastic(c, QStringLiteral("FS_K"), QStringLiteral("FS_D"), false, fastK);
}

void PrintSlowStochasticPanel(const PrintPanelCall &c)
{
    printStochastic(c, QStringLiteral("SS_K"), QStringLiteral("SS_D"), true, slowK);
}

} // namespace chart::print
