#include "oscillator_panels.h"

#include "chart/calc/moving_averages.h"
#include "chart/calc/single_math.h"
#include "chart/calc/value_ranges.h"
#include "chart/core/line_segments.h"
#include "chart/core/price_series.h"
#include "chart/core/whole_days.h"
#include "platform/runtime/format.h"

#include <algorithm>
#include <cmath>

namespace chart::draw {

namespace {

using Series = rt::Array<rt::Single>;

Series workSeries() { return Series(1, kSeriesSize); }

// Ticks all starting at 25 px, the scale above and its negative below "0".
void drawSymmetricScale(const PanelCall &c, rt::Single scale)
{
    PanelTicks(c, 25);
    const QString text = rt::formatSingle(scale, QStringLiteral("###.0"));
    PanelLabelRows(c, {15, text}, {20, QStringLiteral("0")}, {15, QLatin1Char('-') + text});
}

QString periodsTitle(const QString &start, std::initializer_list<rt::Long> periods)
{
    QStringList texts;
    for (const rt::Long p : periods)
        texts << QString::number(p);
    return start + texts.join(QLatin1Char(',')) + QLatin1Char(')');
}

// out(i) = a(i) - b(i) for days first..last.
void difference(const Series &a, const Series &b, Series &out, int first, int last)
{
    for (int i = first; i <= last; ++i)
        out(i) = calc::single::sub(a(i), b(i));
}

// The oscillator for days s..last, 0 elsewhere.
Series maOscillator(const PanelCall &c, rt::Integer last, rt::Long fast, rt::Long slow)
{
    const Series &close = c.s.Series.ClosePrices;
    Series fastAverage = workSeries();
    Series slowAverage = workSeries();
    Series oscillator = workSeries();
    calc::CalculateMA(close, fastAverage, c.start_index, last, rt::toInteger(fast));
    calc::CalculateMA(close, slowAverage, c.start_index, last, rt::toInteger(slow));
    difference(fastAverage, slowAverage, oscillator, c.start_index, last);
    return oscillator;
}

struct MacdSeries {
    Series line = workSeries();
    Series signal = workSeries();
    Series histogram = workSeries();
};

// The MACD line is computed through its seed day and the signal line through
// its own (chart/core/whole_days.h), each average seeded at its oldest day.
// Near the oldest loaded day the seeds move newer, so that no average reads a
// close past it; the days drawn, below EndingIndexLimit - MaxInt(first,
// second) - 1, lie within both ranges.
MacdSeries macdSeries(const PanelCall &c, rt::Integer first, rt::Integer second, rt::Integer signal)
{
    const Series &close = c.s.Series.ClosePrices;
    const rt::Integer s = c.start_index;
    const int lineLast = MACDLineSeedDay(c.end_index, c.s.EndingIndexLimit, first, second, signal);
    const int signalLast = MACDSignalSeedDay(c.end_index, lineLast, signal);
    MacdSeries m;
    if (lineLast >= s) {
        Series firstAverage = workSeries();
        Series secondAverage = workSeries();
        calc::CalculateEMA(close, firstAverage, s, rt::Integer(lineLast), first);
        calc::CalculateEMA(close, secondAverage, s, rt::Integer(lineLast), second);
        difference(firstAverage, secondAverage, m.line, s, lineLast);
    }
    if (signalLast >= s) {
        calc::CalculateEMA(m.line, m.signal, s, rt::Integer(signalLast), signal);
        difference(m.line, m.signal, m.histogram, s, signalLast);
    }
    return m;
}

} // namespace

void DrawMovingAverageOscillatorPanel(const PanelCall &c)
{
    PanelGridLines(c);
    const rt::Long fast = PanelSettingLong(QStringLiteral("MAOscillatorFast"), 5);
    const rt::Long slow = PanelSettingLong(QStringLiteral("MAOscillatorSlow"), 10);
    const rt::Integer s = c.start_index;
    const rt::Integer e = c.end_index;

    // Only the whole days of the window are drawn and scaled, and computed
    // (the newest day always, so that a period beyond 16 bits fails here):
    // older days would read closes past the loaded ones, and past the end of
    // the series for the oldest windows. Without such a day the scale is 0.
    const rt::Integer last = std::min(e, MAOscillatorOldestWholeDay(c.s.EndingIndexLimit, fast, slow));
    const Series oscillator = maOscillator(c, std::max(s, last), fast, slow);
    rt::Single scale = 0;
    if (last >= s) {
        const rt::Single largest = calc::GetLargestValue(oscillator, s, last);
        const rt::Single smallest = std::fabs(calc::GetSmallestValue(oscillator, s, last));
        scale = largest > smallest ? largest : smallest;
    }

    // A zero scale (every value 0) would divide by zero: no boxes then.
    const double w = PanelBoxHalfWidth(c.g, s, e);
    if (scale != 0) {
        for (int i = last; i >= s; --i)
            PanelBox(c, rt::Integer(i), w, c.g.middleRow(), c.g.CentredY(oscillator(i), scale),
                     c.s.ChartColors.TECHMAOscillatorColor());
    }

    drawSymmetricScale(c, scale);
    PanelTitle(c, periodsTitle(QStringLiteral("MA Oscillator("), {fast, slow}));
}

void DrawMACDPanel(const PanelCall &c)
{
    const rt::Integer first = PanelSettingInteger(QStringLiteral("MACDFirst"), 12);
    const rt::Integer second = PanelSettingInteger(QStringLiteral("MACDSecond"), 26);
    const rt::Integer signal = PanelSettingInteger(QStringLiteral("MACDSignal"), 9);
    const rt::Integer s = c.start_index;
    const rt::Integer e = c.end_index;
    const MacdSeries m = macdSeries(c, first, second, signal);

    // Days from these bounds on are not drawn: the MACD line from
    // EndingIndexLimit - MaxInt(first, second) - 1, the signal line and the
    // histogram from signal days earlier. The scale spans the points of the
    // MACD line that are drawn: days s to e + 1, up to that bound; it is 0
    // when no segment is drawn.
    const auto lineBound = [&] { return MACDLineBound(c.s.EndingIndexLimit, first, second); };
    const auto signalBound = [&] { return MACDSignalBound(c.s.EndingIndexLimit, first, second, signal); };
    const rt::Integer scaleLast = std::min(rt::iadd(e, 1), lineBound());
    const rt::Single scale = scaleLast > s ? calc::GetLargestValueAbs(m.line, s, scaleLast) : 0;

    // With a zero scale nothing of the three series is drawn.
    const clsChartColors &colors = c.s.ChartColors;
    const double w = PanelBoxHalfWidth(c.g, s, e);
    for (int i = e; i >= s; --i) {
        if (i < signalBound() && scale != 0)
            PanelBox(c, rt::Integer(i), w, c.g.middleRow(), c.g.CentredY(m.histogram(i), scale),
                     colors.TECHMACDSignalColor());
    }
    const auto drawLine = [&](const Series &series, const auto &bound, surface::Color color) {
        for (int i = LastSegmentDay(e, c.s.EndingIndexLimit); i >= s; --i) {
            if (i < bound() && scale != 0) {
                const auto day = rt::Integer(i);
                PanelSegment(c, day, c.g.CentredY(series(rt::iadd(day, 1)), scale), c.g.CentredY(series(day), scale),
                             color);
            }
        }
    };
    drawLine(m.line, lineBound, colors.TECHMACDMA1Color());
    drawLine(m.signal, signalBound, colors.TECHMACDMA2Color());

    drawSymmetricScale(c, scale);
    PanelGridLines(c);
    PanelTitle(c, periodsTitle(QStringLiteral("MACD ("), {first, second, signal}));
}

} // namespace chart::draw
