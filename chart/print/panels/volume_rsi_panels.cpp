#include "print_panels.h"

#include "chart/calc/oscillators.h"
#include "chart/calc/value_ranges.h"
#include "chart/core/whole_days.h"
#include "chart/print/print_colors.h"
#include "chart/print/print_values.h"

namespace chart::print {

void PrintVolumePanel(const PrintPanelCall &c)
{
    if (PrintNoVolumeNoticeForIndex(c))
        return;
    const PrintPanelGeometry &g = c.g;
    PrintReferenceLines(c, false);

    // A window without volume (M = 0) fails at its first bar.
    rt::Single M = calc::GetLargestValue(c.d.Volume, c.Start, c.End);
    rt::Single half = rt::CSng(M / 2.0);
    const double w = PrintBoxHalfWidth(c.Start, c.End);
    for (int i = c.Start; i <= c.End; ++i) {
        const auto day = rt::Integer(i);
        PrintBox(c, day, w, g.bottomLine(), g.VolumeY(c.d.Volume(day), M), PrintColors::Volume);
    }

    PrintPanelTicks(c, 220);
    const QString top = FormatVolumeLabel(M);
    const QString middle = FormatVolumeLabel(half);
    PrintPanelLabels(c, {120, top}, {120, middle}, {160, QStringLiteral("0")});
}

void PrintRSIPanel(const PrintPanelCall &c)
{
    const rt::Integer n = draw::PanelSettingInteger(QStringLiteral("RSI"), 9);
    PrintReferenceLines(c);

    // Each end of each segment is computed afresh; no rise and no fall over
    // the period plots as 0. Only whole days are drawn.
    const auto y = [&](rt::Integer day) { return c.g.PercentY(calc::CalculateRSI(c.d.Close, day, n).value_or(0)); };
    c.printer.setDrawWidth(2);
    for (int i = LastSegmentDay(c.End, RSIOldestWholeDay(c.d.EndingIndexLimit, n)); i >= c.Start; --i) {
        const auto day = rt::Integer(i);
        PrintSegment(c, day, y(rt::iadd(day, 1)), y(day), PrintColors::RSI);
    }
    c.printer.setDrawWidth(1);

    PrintPanelTicks(c, 220);
    PrintPanelLabels(c, {120, QStringLiteral("100")}, {140, QStringLiteral("50")}, {160, QStringLiteral("0")});
}

} // namespace chart::print
