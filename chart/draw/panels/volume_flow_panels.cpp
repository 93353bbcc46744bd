#include "volume_flow_panels.h"

#include "chart/calc/oscillators.h"
#include "chart/calc/value_ranges.h"
#include "chart/core/line_segments.h"
#include "chart/core/price_series.h"

#include <cmath>

namespace chart::draw {

namespace {

// The larger of the window's largest value and the magnitude of its smallest.
double symmetricScale(const PanelCall &c, const rt::Array<rt::Single> &series)
{
    const double largest = calc::GetLargestValue(series, c.start_index, c.end_index);
    const double smallest = std::fabs(double(calc::GetSmallestValue(series, c.start_index, c.end_index)));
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
    const double scale = symmetricScale(c, series);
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
    calc::CalculateOnBalanceVolume(p.ClosePrices, p.TradingVolumes, series, c.start_index, c.end_index);
    const double scale = symmetricScale(c, series);
    for (int i = c.end_index; i >= c.start_index; --i)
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
    const double scale = symmetricScale(c, series);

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
