#include "print_panels.h"

#include "chart/calc/moving_averages.h"
#include "chart/calc/single_math.h"
#include "chart/calc/value_ranges.h"
#include "chart/core/whole_days.h"
#include "chart/print/print_colors.h"
#include "platform/runtime/format.h"

#include <algorithm>

namespace chart::print {

void PrintMovingAverageOscillatorPanel(const PrintPanelCall &c)
{
    PrintReferenceLines(c);
    const rt::Integer fast = draw::PanelSettingInteger(QStringLiteral("MAOscillatorFast"), 5);
    const rt::Integer slow = draw::PanelSettingInteger(QStringLiteral("MAOscillatorSlow"), 10);

    // Only the whole days of the window are computed (the newest always),
    // drawn and scaled, as on the screen.
    const rt::Integer drawnLast = std::min(c.End, MAOscillatorOldestWholeDay(c.d.EndingIndexLimit, fast, slow));
    const rt::Integer computedLast = std::max(c.Start, drawnLast);
    rt::Array<rt::Single> oscillator = PrintWorkArray();
    rt::Array<rt::Single> fastAverage = PrintWorkArray();
    rt::Array<rt::Single> slowAverage = PrintWorkArray();
    calc::CalculateMA(c.d.Close, fastAverage, c.Start, computedLast, fast);
    calc::CalculateMA(c.d.Close, slowAverage, c.Start, computedLast, slow);
    // Formed through End + slow; the averages hold 0 after the days computed.
    const rt::Integer last = rt::iadd(c.End, slow);
    for (int i = c.Start; i <= last; ++i)
        oscillator(i) = calc::single::sub(fastAverage(i), slowAverage(i));

    // The scale starts from 0, so a window without a day drawn scales to 0.
    const rt::Single S = drawnLast < c.Start ? 0 : calc::GetLargestValueAbs(oscillator, c.Start, drawnLast);

    // Upward from the middle line for a positive value; S = 0 fails at the first box.
    PrintCentredBoxes(c, oscillator, drawnLast, S, PrintColors::MovingAverageOscillator);

    PrintPanelTicks(c, 220);
    const QString scale = rt::formatSingle(S, QStringLiteral("####0.0"));
    PrintPanelLabels(c, {120, scale}, {160, QStringLiteral("0")}, {120, QLatin1Char('-') + scale});
}

} // namespace chart::print
