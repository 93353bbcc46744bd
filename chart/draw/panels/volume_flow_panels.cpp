#include "volume_flow_panels.h"

#include "chart/calc/oscillators.h"
#include "chart/calc/value_ranges.h"
#include "chart/core/line_segments.h"
#include "chart/core/price_series.h"
#include "chart/core/whole_days.h"

#include <algorithm>
#include <cmath>

namespace chart::draw {

namespace {

// The larger of the largest value and the magnitude of the smallest over the
// days drawn, from the window's newest day to `last`.
double symmetricScale(const PanelCall &c, const rt::Array<rt::Single> &series, rt::Integer last)
{
    const double largest = calc::GetLargestValue(series, c.start_index, last);
    const double smallest = std::fabs(double(calc::GetSmallestValue(series, c.start_index, last)));
    return largest > smallest ? largest : smallest;
}

// Day i's box from the middle row to its value. A zero scale fails.
void drawDayBox(const PanelCall &c, const rt::Array<rt::Single> &series, rt::Integer i, double scale,
                surface::Color color)
{
    const double halfWidth = PanelBoxHalfWidth(c.g, c.start_index, c.end_index);
    PanelBox(c, i, halfWidth, c.g.middleRow(), c.g.CentredY(series(i), scale), color);
}

// Ticks, labels and title. The number labels name the scale, the values at
// the upper and lower rows, whichever of the window's extremes it came from.
void drawScaleAndTitle(const PanelCall &c, double scale, const QString &title)
{
    PanelTicks(c, 40);
    const QString label = calc::ShortScaleLabel(rt::CSng(scale));
    PanelLabelRows(c, {5, QLatin1Char(' ') + label}, {20, QStringLiteral("  0")}, {5, QLatin1Char('-') + label});
    PanelTitle(c, title);
}

} // namespace

void DrawAccumulationDistributionPanel(const PanelCall &c)
{
    if (ShowNoVolumeDataForIndex(c))
        return;
    PanelGridLines(c);
    const PriceSeries &p = c.s.Series;
    rt::Array<rt::Single> series(1, kSeriesSize);
    calc::CalculateAccumulationDistribution(p.HighPrices, p.LowPrices, p.ClosePrices, p.TradingVolumes, series,
                                            c.start_index, c.end_index);
    const double scale = symmetricScale(c, series, c.end_index);
    if (scale != 0) {
        for (int i = c.end_index; i >= c.start_index; --i)
            drawDayBox(c, series, rt::Integer(i), scale, c.s.ChartColors.TECHAccuDistColor());
    }
    drawScaleAndTitle(c, scale, QStringLiteral("Accumulation/Distribution"));
}

void DrawOnBalanceVolumePanel(const PanelCall &c)
{
    if (ShowNoVolumeDataForIndex(c))
        return;
    PanelGridLines(c);
    const PriceSeries &p = c.s.Series;
    rt::Array<rt::Single> series(1, kSeriesSize);
    // The oldest loaded day has no day before it to compare with: at it the
    // window's volume starts from 0 and its box is not drawn.
    const rt::Integer last = std::min(c.end_index, OBVOldestWholeDay(c.s.EndingIndexLimit));
    calc::CalculateOnBalanceVolume(p.ClosePrices, p.TradingVolumes, series, c.start_index, last);
    const double scale = symmetricScale(c, series, last);
    for (int i = last; i >= c.start_index; --i)
        rt::skipOnError(
            [&] { drawDayBox(c, series, rt::Integer(i), scale, c.s.ChartColors.TECHOBVColor()); });
    drawScaleAndTitle(c, scale, QStringLiteral("On Balance Volume"));
}

void DrawChaikinPanel(const PanelCall &c)
{
    if (ShowNoVolumeDataForIndex(c))
        return;
    PanelGridLines(c);
    const PriceSeries &p = c.s.Series;
    rt::Array<rt::Single> series(1, kSeriesSize);
    const rt::Integer shortPeriod = PanelSettingInteger(QStringLiteral("ChaikinShort"), 3);
    const rt::Integer longPeriod = PanelSettingInteger(QStringLiteral("ChaikinLong"), 10);
    calc::CalculateChaikin(p.HighPrices, p.LowPrices, p.ClosePrices, p.TradingVolumes, series, c.start_index,
                           c.end_index, shortPeriod, longPeriod);
    const double scale = symmetricScale(c, series, c.end_index);

    // From the first day of the line on, each failing item is skipped; only
    // the segments can fail.
    for (int i = LastSegmentDay(c.end_index, c.s.EndingIndexLimit); i >= c.start_index; --i)
        rt::skipOnError([&] {
            const auto day = rt::Integer(i);
            const double olderY = c.g.CentredY(series(rt::iadd(day, 1)), scale);
            PanelSegment(c, day, olderY, c.g.CentredY(series(day), scale),
                         c.s.ChartColors.TECHChaikinOscillatorColor());
        });
    drawScaleAndTitle(c, scale,
                      QStringLiteral("Chaikin Oscillator (") + QString::number(shortPeriod) + QLatin1Char(',') +
                          QString::number(longPeriod) + QLatin1Char(')'));
}

} // namespace chart::draw
