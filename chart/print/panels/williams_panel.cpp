#include "print_panels.h"

#include "chart/calc/oscillators.h"
#include "chart/core/whole_days.h"
#include "chart/print/print_colors.h"

namespace chart::print {

void PrintWilliamsPanel(const PrintPanelCall &c)
{
    const PrintPanelGeometry &g = c.g;
    const rt::Integer n = draw::PanelSettingInteger(QStringLiteral("Williams"), 14);
    PrintReferenceLines(c);
    // The -80 and -20 levels, solid.
    for (const double offset : {0.3, -0.3}) {
        const rt::Single y = rt::CSng(g.middleLine() + offset * g.scaleHeight());
        c.printer.line(250, y, rt::CSng(g.plotRight()), y, PrintColors::Black);
    }

    // %R runs from -100 to 0; shifted by 100 it plots on the percent scale.
    // Days the calculation did not reach keep 0 and lie on the top line. The
    // line ends where the screen's does, short of the oldest loaded days.
    rt::Array<rt::Single> W = PrintWorkArray();
    WithRecoveryPoint(
        [&] { calc::CalculateWilliams(c.d.High, c.d.Low, c.d.Close, W, c.Start, rt::iadd(c.End, 1), n); },
        [&] {
            c.printer.setDrawWidth(2);
            PrintLineSeries(c, W, WilliamsOldestWholeDay(c.d.EndingIndexLimit, n),
                            [&](double v) { return g.PercentY(v + 100); }, PrintColors::WilliamsR);
            c.printer.setDrawWidth(1);
            PrintPanelTicks(c, 220);
            PrintPanelLabels(c, {160, QStringLiteral("0")}, {140, QStringLiteral("-50")},
                             {120, QStringLiteral("-100")});
        });
}

} // namespace chart::print
