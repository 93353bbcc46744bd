// The page's set-up, its bands and frame, and the two text lines outside the
// frame.

#include "chart/print/print_colors.h"
#include "chart/print/print_steps.h"
#include "platform/runtime/errors.h"

namespace chart::print {

namespace {

// Printed after the company name on the title line.
const QString ProductNotice = QStringLiteral("    Quillmark Plotvane - Copyright (c) Quillmark");

} // namespace

void PrintSetUp(PrintPage &page)
{
    surface::Surface &p = page.printer;
    // The printer surface is in pixels, landscape and prints text on a
    // transparent background from the start; the blank starts the page.
    rt::skipOnError([&] { p.print(QStringLiteral(" ")); });
    p.setDrawWidth(1);
    PrintPageLayout &l = page.layout;
    rt::skipOnError([&] { l.PrintAreaWidth = rt::CLng(l.SW - 750); });
    rt::skipOnError([&] { l.PrintAreaHeight = rt::CLng(l.SH - 200); });
}

void PrintFrame(PrintPage &page)
{
    const PrintPageLayout &l = page.layout;
    surface::Surface &p = page.printer;
    const double left = PrintPageLayout::FrameLeft;
    const double top = PrintPageLayout::FrameTop;
    const double plotLeft = PrintPageLayout::PlotLeft;
    const double right = l.plotRight();
    const double bottom = l.frameBottom();
    const double chartBottom = l.twoThirds();
    const double panelTop = l.dateBandBottom();

    p.setForeColor(PrintColors::White);
    rt::skipOnError([&] { page.filledBox(left, top, plotLeft, bottom, PrintColors::White); });
    rt::skipOnError([&] { page.filledBox(plotLeft, panelTop, right, chartBottom, PrintColors::White); });
    p.setForeColor(PrintColors::Black);
    rt::skipOnError([&] { page.line(plotLeft, l.panelSeparator(), right, l.panelSeparator()); });
    rt::skipOnError([&] { page.line(plotLeft, panelTop, right, panelTop); });
    rt::skipOnError([&] { page.line(plotLeft, chartBottom, right, chartBottom); });
    rt::skipOnError([&] { page.line(plotLeft, top, plotLeft, chartBottom); });
    // The date band has no left edge of its own.
    rt::skipOnError([&] { page.line(plotLeft, bottom, plotLeft, panelTop); });
    rt::skipOnError([&] { page.line(left, top, left, bottom); });
    rt::skipOnError([&] { page.line(right, top, right, bottom); });
    rt::skipOnError([&] { page.line(left, bottom, right, bottom); });
    rt::skipOnError([&] { page.line(left, top, right, top); });
}

void PrintTitleLines(PrintPage &page)
{
    const PrintPageLayout &l = page.layout;
    const double x = l.PrintAreaWidth / 7.0;
    rt::skipOnError([&] { page.text(x, 25, QStringLiteral("Price History - ") + page.in.CompanyName + ProductNotice); });
    rt::skipOnError([&] { page.text(x, l.SH - 80, page.in.StrategyText); });
}

} // namespace chart::print
