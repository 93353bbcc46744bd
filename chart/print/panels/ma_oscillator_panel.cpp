#include "print_panels.h"

#include "chart/calc/moving_averages.h"
#include "chart/calc/single_math.h"
#include "chart/calc/value_ranges.h"
#include "chart/print/print_colors.h"
#include "platform/runtime/format.h"

namespace chart::print {

void PrintMovingAverageOscillatorPanel(const PrintPanelCall &c)
{
    PrintReferenceLines(c);
    const rt::Integer fast = draw::PanelSettingInteger(QStringLiteral("MAOscillatorFast"), 5);
    const rt::Integer slow = draw::PanelSettingInteger(QStringLiteral("MAOscillatorSlow"), 10);

    rt::Array<rt::Single> oscillator = PrintWorkArray();
    rt::Array<rt::Single> fastAverage = PrintWorkArray();
    rt::Array<rt::Single> slowAverage = PrintWorkArray();
    calc::CalculateMA(c.d.Close, fastAverage, c.Start, c.End, fast);
    calc::CalculateMA(c.d.Close, slowAverage, c.Start, c.End, slow);
    // Formed through End + slow; the averages hold 0 after End.
    const rt::Integer last = rt::iadd(c.End, slow);
    for (int i = c.Start; i <= last; ++i)
        oscillator(i) = calc::single::sub(fastAverage(i), slowAverage(i));

    // The scale starts from 0, so a window with End < Start scales to 0.
    const rt::Single S = c.End < c.Start ? 0 : calc::GetLargestValueAbs(oscillator, c.Start, c.End);

    // Upward from the middle line for a positive value; S = 0 fails at the first box.
    PrintCentredBoxes(c, oscillator, S, PrintColors::MovingAverageOscillator);

    PrintPanelTicks(c, 220);
    const QString scale = rt::formatSingle(S, QStringLiteral("####0.0"));
    PrintPanelLabels(c, {120, scale}, {160, QStringLiteral("0")}, {120, QLatin1Char('-') + scale});
}

} // namespace chart::print
