#include "print_panels.h"

#include "chart/calc/moving_averages.h"
#include "chart/calc/oscillators.h"
#include "chart/calc/single_math.h"
#include "chart/core/whole_days.h"
#include "chart/print/print_colors.h"
#include "chart/print/print_values.h"
#include "platform/runtime/format.h"

#include <algorithm>

namespace chart::print {

void PrintDirectionalMovementPanel(const PrintPanelCall &c)
{
    const PrintPanelGeometry &g = c.g;
    // The two ratio series cover the window and the day after it.
    const rt::Integer last = rt::iadd(c.End, 1);
    rt::Array<rt::Single> plusDI(c.Start, last);
    rt::Array<rt::Single> minusDI(c.Start, last);
    PrintReferenceLines(c);
    const rt::Integer N = draw::PanelSettingInteger(QStringLiteral("DMI"), 14);

    // Days the calculation did not reach (from the first day whose average
    // true range is 0) keep 0 and run along the bottom line. Only whole days
    // are computed and drawn, as on the screen.
    const rt::Integer lastComputed = std::min(last, DMIOldestWholeDay(c.d.EndingIndexLimit, N));
    WithRecoveryPoint(
        [&] {
            if (lastComputed >= c.Start)
                calc::CalculateDMI(c.d.High, c.d.Low, c.d.Close, plusDI, minusDI, c.Start, lastComputed, N);
        },
        [&] {
            const auto y = [&](double v) { return g.FractionY(v); };
            c.printer.setDrawWidth(2);
            PrintLineSeries(c, plusDI, lastComputed, y, PrintColors::PlusDI);
            PrintLineSeries(c, minusDI, lastComputed, y, PrintColors::MinusDI);
            c.printer.setDrawWidth(1);
            PrintPanelTicks(c, 200);
            PrintPanelLabels(c, {120, QStringLiteral("1.0")}, {120, QStringLiteral("0.5")},
                             {160, QStringLiteral("0")});
        });
}

void PrintMACDPanel(const PrintPanelCall &c)
{
    const PrintPanelGeometry &g = c.g;
    rt::Array<rt::Single> firstAverage = PrintWorkArray();
    rt::Array<rt::Single> secondAverage = PrintWorkArray();
    rt::Array<rt::Single> macd = PrintWorkArray();
    rt::Array<rt::Single> signal = PrintWorkArray();
    rt::Array<rt::Single> histogram = PrintWorkArray();
    PrintReferenceLines(c);
    const rt::Integer a = draw::PanelSettingInteger(QStringLiteral("MACDFirst"), 12);
    const rt::Integer b = draw::PanelSettingInteger(QStringLiteral("MACDSecond"), 26);
    const rt::Integer sig = draw::PanelSettingInteger(QStringLiteral("MACDSignal"), 9);

    // The MACD line through End + sig + 1, so that the signal line, seeded at
    // End + 1, averages sig values of it; both seeds move newer near the
    // oldest loaded day, as on the screen (chart/core/whole_days.h).
    const int lineLast = MACDLineSeedDay(c.End, c.d.EndingIndexLimit, a, b, sig);
    const int signalLast = MACDSignalSeedDay(c.End, lineLast, sig);
    if (lineLast >= c.Start) {
        calc::CalculateEMA(c.d.Close, firstAverage, c.Start, rt::Integer(lineLast), a);
        calc::CalculateEMA(c.d.Close, secondAverage, c.Start, rt::Integer(lineLast), b);
        for (int i = c.Start; i <= lineLast; ++i)
            macd(i) = calc::single::sub(firstAverage(i), secondAverage(i));
    }
    if (signalLast >= c.Start) {
        calc::CalculateEMA(macd, signal, c.Start, rt::Integer(signalLast), sig);
        for (int i = c.Start; i <= signalLast; ++i)
            histogram(i) = calc::single::sub(macd(i), signal(i));
    }

    // The days drawn are those of the screen: the MACD line's segments below
    // lineBound, the histogram and the signal line's segments below
    // signalBound. The MACD line alone sets the scale, over the days of the
    // window it draws; with S = 0 no day is drawn.
    const rt::Integer lineBound = MACDLineBound(c.d.EndingIndexLimit, a, b);
    const rt::Integer signalBound = MACDSignalBound(c.d.EndingIndexLimit, a, b, sig);
    const rt::Single S = lineBound > c.Start ? LargestValueAbs(macd, c.Start, std::min(c.End, lineBound)) : 0;
    if (S != 0) {
        const double w = PrintBoxHalfWidth(c.Start, c.End);
        const auto y = [&](double v) { return g.CentredY(v, S); };
        const int lastSegment = LastSegmentDay(c.End, c.d.EndingIndexLimit);
        for (int i = c.End; i >= c.Start; --i) {
            const auto day = rt::Integer(i);
            const auto before = rt::iadd(day, 1);
            if (i < signalBound)
                PrintBox(c, day, w, y(histogram(day)), g.middleLine(), PrintColors::MACDHistogram);
            if (i <= lastSegment && i < lineBound)
                PrintSegment(c, day, y(macd(before)), y(macd(day)), PrintColors::MACDLine);
            if (i <= lastSegment && i < signalBound)
                PrintSegment(c, day, y(signal(before)), y(signal(day)), PrintColors::MACDSignal);
        }
    }

    PrintPanelTicks(c, 220);
    const QString scale = rt::formatSingle(S, QStringLiteral("####0.0"));
    PrintPanelLabels(c, {120, scale}, {160, QStringLiteral("0")}, {120, QLatin1Char('-') + scale});
}

} // namespace chart::print
