/*
 * Lays out one indicator panel on the printed page and gives the panel printers their shared
 * steps: the dotted reference lines, the ruler ticks, the three scale labels, and the line
 * segments and boxes that draw a series. Each helper takes a PrintPanelCall, which carries the
 * printer, the panel's geometry, the data and the window Start..End. A panel printer usually draws
 * its reference lines first, then its series, then its ticks and labels.
 */
#include "print_panel_frame.h"

#include "chart/draw/panel_frame.h"
#include "chart/print/print_colors.h"
#include "chart/print/print_page.h"

namespace chart::print {

// The panel's top offset is (panel + 3) sixths of the print area plus 100. For example, panel 0 on
// a 6000-high area gives 3 × 6000 / 6 + 100 = 3100.
PrintPanelGeometry::PrintPanelGeometry(const surface::Surface &printer, rt::Long printAreaHeight, rt::Integer panel,
                                       rt::Integer startingIndex, rt::Single printBarWidth)
    : H(printAreaHeight), T(rt::CInt(double(rt::iadd(panel, 3)) * printAreaHeight / 6 + 100)), printer_(printer),
      start_(startingIndex), barWidth_(printBarWidth)
{
}

double PrintPanelGeometry::X(rt::Integer i) const
{
    return PrintDayX(plotRight(), start_, barWidth_, i);
}

// The half width depends on the window length n = End − Start. For example, n = 50 gives 8. From n
// = 700 upwards it is 0, so both box edges fall on the day's x.
double PrintBoxHalfWidth(rt::Integer startingIndex, rt::Integer endingIndex)
{
    const rt::Integer n = rt::isub(endingIndex, startingIndex);
    if (n < 30)
        return 12;
    if (n < 100)
        return 8;
    if (n < 300)
        return 4;
    if (n < 700)
        return 1;
    return 0;
}

// Returns whether the notice was printed, which happens only for an index symbol. It is centred
// roughly across the plot, right of the 250 ruler border.
bool PrintNoVolumeNoticeForIndex(const PrintPanelCall &c)
{
    if (!draw::IsIndexSymbol(c.d.Symbol))
        return false;
    c.printer.setForeColor(PrintColors::Black);
    PrintText(c.printer, (c.g.plotRight() - 250) / 2 - 100, c.g.middleLine(),
              QStringLiteral("No volume data is available"));
    return true;
}

// The lines run dotted from the ruler border at 250 to the plot's right edge. The draw style is
// set back to solid afterwards so later lines are unaffected.
void PrintReferenceLines(const PrintPanelCall &c, bool withBottom)
{
    const PrintPanelGeometry &g = c.g;
    c.printer.setDrawStyle(surface::DrawStyle::Dot);
    PrintLine(c.printer, 250, g.topLine(), g.plotRight(), g.topLine(), PrintColors::Black);
    if (withBottom)
        PrintLine(c.printer, 250, g.bottomLine(), g.plotRight(), g.bottomLine(), PrintColors::Black);
    PrintLine(c.printer, 250, g.middleLine(), g.plotRight(), g.middleLine(), PrintColors::Black);
    c.printer.setDrawStyle(surface::DrawStyle::Solid);
}

void PrintPanelTicks(const PrintPanelCall &c, double middleFrom)
{
    const PrintPanelGeometry &g = c.g;
    PrintLine(c.printer, 200, g.topLine(), 250, g.topLine(), PrintColors::Black);
    PrintLine(c.printer, middleFrom, g.middleLine(), 250, g.middleLine(), PrintColors::Black);
    PrintLine(c.printer, 200, g.bottomLine(), 250, g.bottomLine(), PrintColors::Black);
}

// One font is chosen for all three labels, so a pair such as "12.0" and "-12.0" prints at the same
// size.
void PrintPanelLabels(const PrintPanelCall &c, const PrintLabel &top, const PrintLabel &middle,
                      const PrintLabel &bottom)
{
    const draw::LabelRoom room = PrintRulerRoom();
    const surface::Font font = draw::RulerLabelFont(c.printer, room, {top.text, middle.text, bottom.text});
    draw::DrawRulerLabel(c.printer, room, font, top.x, rt::CSng(c.g.topRow()), top.text);
    draw::DrawRulerLabel(c.printer, room, font, middle.x, rt::CSng(c.g.middleRow()), middle.text);
    draw::DrawRulerLabel(c.printer, room, font, bottom.x, rt::CSng(c.g.bottomRow()), bottom.text);
}

// Joins day i + 1, the older day drawn to the right, to day i. The series must therefore hold a
// value at i + 1.
void PrintSegment(const PrintPanelCall &c, rt::Integer i, double olderY, double dayY, surface::Color color)
{
    PrintLine(c.printer, c.g.X(rt::iadd(i, 1)), olderY, c.g.X(i), dayY, color);
}

void PrintBox(const PrintPanelCall &c, rt::Integer i, double w, double firstY, double secondY, surface::Color color)
{
    const double x = c.g.X(i);
    c.printer.filledBox(rt::CSng(x + w), rt::CSng(firstY), rt::CSng(x - w), rt::CSng(secondY), color);
}

// The box width comes from the whole window even when `last` stops before End.
void PrintCentredBoxes(const PrintPanelCall &c, const rt::Array<rt::Single> &series, rt::Integer last, double S,
                       surface::Color color)
{
    const double w = PrintBoxHalfWidth(c.Start, c.End);
    for (int i = last; i >= c.Start; --i) {
        const auto day = rt::Integer(i);
        PrintBox(c, day, w, c.g.CentredY(series(day), S), c.g.middleLine(), color);
    }
}

} // namespace chart::print
