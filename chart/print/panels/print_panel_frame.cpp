#include "print_panel_frame.h"

#include "chart/core/price_series.h"
#include "chart/draw/panel_frame.h"
#include "chart/print/print_colors.h"

namespace chart::print {

namespace {

void lineTo(surface::Surface &printer, double x1, double y1, double x2, double y2, surface::Color color)
{
    printer.line(rt::CSng(x1), rt::CSng(y1), rt::CSng(x2), rt::CSng(y2), color);
}

void printAt(surface::Surface &printer, double x, double y, const QString &text)
{
    printer.setCurrentX(rt::CSng(x));
    printer.setCurrentY(rt::CSng(y));
    printer.print(text);
}

} // namespace

PrintPanelGeometry::PrintPanelGeometry(const surface::Surface &printer, rt::Long printAreaHeight, rt::Integer panel,
                                       rt::Integer startingIndex, rt::Single printBarWidth)
    : H(printAreaHeight), T(rt::CInt(double(rt::iadd(panel, 3)) * printAreaHeight / 6 + 100)), printer_(printer),
      start_(startingIndex), barWidth_(printBarWidth)
{
}

rt::Array<rt::Single> PrintWorkArray()
{
    return rt::Array<rt::Single>(1, kSeriesSize);
}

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

rt::Integer PrintPanelSetting(const QString &key, rt::Integer def)
{
    return draw::PanelSettingInteger(key, def);
}

bool PrintNoVolumeNoticeForIndex(const PrintPanelCall &c)
{
    if (!draw::IsIndexSymbol(c.d.Symbol))
        return false;
    c.printer.setForeColor(PrintColors::Black);
    printAt(c.printer, (c.g.plotRight() - 250) / 2 - 100, c.g.middleLine(),
            QStringLiteral("No volume data is available"));
    return true;
}

void PrintReferenceLines(const PrintPanelCall &c, bool withBottom)
{
    const PrintPanelGeometry &g = c.g;
    c.printer.setDrawStyle(surface::DrawStyle::Dot);
    lineTo(c.printer, 250, g.topLine(), g.plotRight(), g.topLine(), PrintColors::Black);
    if (withBottom)
        lineTo(c.printer, 250, g.bottomLine(), g.plotRight(), g.bottomLine(), PrintColors::Black);
    lineTo(c.printer, 250, g.middleLine(), g.plotRight(), g.middleLine(), PrintColors::Black);
    c.printer.setDrawStyle(surface::DrawStyle::Solid);
}

void PrintPanelTicks(const PrintPanelCall &c, double middleFrom)
{
    const PrintPanelGeometry &g = c.g;
    lineTo(c.printer, 200, g.topLine(), 250, g.topLine(), PrintColors::Black);
    lineTo(c.printer, middleFrom, g.middleLine(), 250, g.middleLine(), PrintColors::Black);
    lineTo(c.printer, 200, g.bottomLine(), 250, g.bottomLine(), PrintColors::Black);
}

void PrintPanelLabels(const PrintPanelCall &c, const PrintLabel &top, const PrintLabel &middle,
                      const PrintLabel &bottom)
{
    printAt(c.printer, top.x, c.g.topRow(), top.text);
    printAt(c.printer, middle.x, c.g.middleRow(), middle.text);
    printAt(c.printer, bottom.x, c.g.bottomRow(), bottom.text);
}

void PrintSegment(const PrintPanelCall &c, rt::Integer i, double olderY, double dayY, surface::Color color)
{
    lineTo(c.printer, c.g.X(rt::iadd(i, 1)), olderY, c.g.X(i), dayY, color);
}

void PrintBox(const PrintPanelCall &c, rt::Integer i, double w, double firstY, double secondY, surface::Color color)
{
    const double x = c.g.X(i);
    c.printer.filledBox(rt::CSng(x + w), rt::CSng(firstY), rt::CSng(x - w), rt::CSng(secondY), color);
}

void PrintCentredBoxes(const PrintPanelCall &c, const rt::Array<rt::Single> &series, double S, surface::Color color)
{
    const double w = PrintBoxHalfWidth(c.Start, c.End);
    for (int i = c.End; i >= c.Start; --i) {
        const auto day = rt::Integer(i);
        PrintBox(c, day, w, c.g.CentredY(series(day), S), c.g.middleLine(), color);
    }
}

} // namespace chart::print
