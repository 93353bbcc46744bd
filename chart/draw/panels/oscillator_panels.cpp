#include "oscillator_panels.h"

#include "chart/calc/moving_averages.h"
#include "chart/calc/single_math.h"
#include "chart/calc/value_ranges.h"
#include "chart/core/line_segments.h"
#include "chart/core/price_series.h"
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

// The MACD line is computed through day e + signal + 1 and the signal line
// through e + 1, each average seeded at its oldest day. Where that would read
// closes past the end of the series, both ranges end earlier: such windows
// draw the MACD line only below day EndingIndexLimit - MaxInt(first, second)
// - 1, which the shortened ranges still cover, and every window the full
// ranges can serve keeps them.
MacdSeries macdSeries(const PanelCall &c, rt::Integer first, rt::Integer second, rt::Integer signal)
{
    const Series &close = c.s.Series.ClosePrices;
    const rt::Integer s = c.start_index;
    const int lineLast =
        std::min<int>(rt::iadd(rt::iadd(c.end_index, signal), 1), close.ubound() - calc::MaxInt(first, second) + 1);
    const int signalLast = std::min<int>(rt::iadd(c.end_index, 1), lineLast - signal);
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

    // Boxes are drawn only for days before EndingIndexLimit - slow, and the
    // scale ends at that day, so the averages end there too (or at the newest
    // day when the whole window lies beyond it): older days would only read
    // closes past the loaded ones, and past the end of the series for the
    // oldest windows.
    const rt::Long scaleEnd = rt::lsub(c.s.EndingIndexLimit, slow);
    const auto last = rt::Integer(std::max<rt::Long>(s, std::min<rt::Long>(e, scaleEnd)));
    const Series oscillator = maOscillator(c, last, fast, slow);

    const rt::Integer r = rt::toInteger(scaleEnd);
    const rt::Single largest = calc::GetLargestValue(oscillator, s, r);
    const rt::Single smallest = std::fabs(calc::GetSmallestValue(oscillator, s, r));
    const rt::Single scale = largest > smallest ? largest : smallest;

    // A zero scale (every value 0) would divide by zero: no boxes then.
    const double w = PanelBoxHalfWidth(c.g, s, e);
    for (int i = e; i >= s; --i) {
        if (i < rt::lsub(c.s.EndingIndexLimit, slow) && scale != 0)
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
    // MACD line that can be drawn: days s to e + 1, up to that bound.
    const auto lineBound = [&] { return rt::isub(rt::isub(c.s.EndingIndexLimit, calc::MaxInt(first, second)), 1); };
    const auto signalBound = [&] { return rt::isub(lineBound(), signal); };
    const rt::Integer scaleLast = std::min(rt::iadd(e, 1), lineBound());
    const rt::Single scale = calc::GetLargestValueAbs(m.line, s, scaleLast);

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
