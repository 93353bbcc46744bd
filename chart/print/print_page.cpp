/*
 * Implements the shared drawing helpers and PrintPage's mapping of days and prices to printer
 * pixels. Each helper converts its coordinates with rt::CSng before passing them to the surface.
 */
#include "print_page.h"

#include "chart/core/price_series.h"

namespace chart::print {

void PrintLine(surface::Surface &printer, double x1, double y1, double x2, double y2, surface::Color color)
{
    printer.line(rt::CSng(x1), rt::CSng(y1), rt::CSng(x2), rt::CSng(y2), color);
}

void PrintText(surface::Surface &printer, double x, double y, const QString &text)
{
    const rt::Single left = rt::CSng(x);
    const rt::Single top = rt::CSng(y);
    printer.setCurrentX(left);
    printer.setCurrentY(top);
    printer.print(text);
}

draw::LabelRoom PrintRulerRoom() { return {PrintPageLayout::FrameLeft + 2, PrintPageLayout::PlotLeft - 1}; }

double PrintDayX(double plotRight, rt::Integer startingIndex, rt::Single barWidth, rt::Integer i)
{
    // The count uses 16-bit arithmetic. For example, with startingIndex 1, bar width 10 and
    // plotRight 2000, day 3 gives count 3 and x 1970.
    const rt::Integer count = rt::iadd(rt::isub(i, startingIndex), 1);
    return plotRight - count * double(barWidth);
}

rt::Array<rt::Single> PrintWorkArray()
{
    // The array is indexed 1..kSeriesSize, the same index range as the price series.
    return rt::Array<rt::Single>(1, kSeriesSize);
}

PrintPage::PrintPage(surface::Surface &printer_, const PrintInputs &inputs) : printer(printer_), in(inputs)
{
    // The size is read once here, so the layout does not follow later changes to the printer's
    // size.
    layout.SW = printer.width();
    layout.SH = printer.height();
}

double PrintPage::x(rt::Integer i) const
{
    return PrintDayX(layout.plotRight(), in.StartingIndex, PrintBarWidth, i);
}

double PrintPage::y(double p) const
{
    // For example, with PriceGridBottom 10 and step 0.5 the base price is 5, so a price of 7 at
    // scale 100 sits 200 pixels above priceBottomY.
    return layout.priceBottomY() - (p - double(in.PriceGridBottom) * double(in.PriceGridStep)) * double(PrintPriceScale);
}

void PrintPage::line(double x1, double y1, double x2, double y2)
{
    // No colour is passed, so the surface draws in its fore colour.
    printer.line(rt::CSng(x1), rt::CSng(y1), rt::CSng(x2), rt::CSng(y2));
}

void PrintPage::line(double x1, double y1, double x2, double y2, surface::Color color)
{
    PrintLine(printer, x1, y1, x2, y2, color);
}

void PrintPage::filledBox(double x1, double y1, double x2, double y2, surface::Color color)
{
    printer.filledBox(rt::CSng(x1), rt::CSng(y1), rt::CSng(x2), rt::CSng(y2), color);
}

void PrintPage::box(double x1, double y1, double x2, double y2, surface::Color color)
{
    printer.box(rt::CSng(x1), rt::CSng(y1), rt::CSng(x2), rt::CSng(y2), color);
}

void PrintPage::text(double x, double y, const QString &text)
{
    PrintText(printer, x, y, text);
}

} // namespace chart::print
