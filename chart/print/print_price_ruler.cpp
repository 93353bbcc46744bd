// The price scale of the page and the ruler that shows it: a "$ " label,
// a major tick and nine minor ticks per grid step, and a grey dotted grid
// line across the chart at every inner grid line.

#include "chart/print/print_colors.h"
#include "chart/print/print_steps.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"

namespace chart::print {

void PrintPriceRuler(PrintPage &page)
{
    const PrintInputs &in = page.in;
    const PrintPageLayout &l = page.layout;
    surface::Surface &p = page.printer;
    // The grid's span fills the chart from y 105 down to 2H/3 - 5. Without a
    // grid (none drawn yet) the scale stays 0 and every price lies at the bottom.
    rt::skipOnError([&] {
        const rt::Single span = (in.PriceGridTop - in.PriceGridBottom) * in.PriceGridStep;
        page.PrintPriceScale = rt::CSng(rt::ddiv(l.twoThirds() - 100 - 10, span));
    });
    // y of grid line k, or of a fraction of a step above it.
    auto lineY = [&](double k) {
        return l.priceBottomY() - (k - double(in.PriceGridBottom)) * double(in.PriceGridStep) * double(page.PrintPriceScale);
    };

    rt::Integer bottom = 0;
    rt::Integer top = 0;
    rt::skipOnError([&] { bottom = rt::CInt(in.PriceGridBottom); });
    rt::skipOnError([&] { top = rt::CInt(in.PriceGridTop); });
    // Every line but the top one is labelled; the labels share one size.
    const auto labelOf = [&](rt::Integer k) {
        return QStringLiteral("$ ") + rt::singleToText(rt::CSng(k * double(in.PriceGridStep)));
    };
    const draw::LabelRoom room = PrintRulerRoom();
    QStringList labels;
    for (int k = bottom; k <= top; ++k)
        if (float(k) != in.PriceGridTop)
            rt::skipOnError([&] { labels << labelOf(rt::Integer(k)); });
    const surface::Font labelFont = draw::RulerLabelFont(p, room, labels);
    for (rt::Integer k = bottom; k <= top;) {
        const double y = lineY(k);
        const bool isTop = float(k) == in.PriceGridTop;
        const bool isBottom = float(k) == in.PriceGridBottom;
        rt::skipOnError([&] {
            p.setCurrentX(100);
            p.setCurrentY(rt::CSng(y - 30));
        });
        // The prefix is the same for every symbol, indexes included.
        if (!isTop)
            rt::skipOnError([&] { draw::DrawRulerLabel(p, room, labelFont, 100, rt::CSng(y - 30), labelOf(k)); });
        rt::skipOnError([&] { page.line(150, y, PrintPageLayout::PlotLeft, y); });
        if (!isTop && !isBottom) {
            p.setDrawStyle(surface::DrawStyle::Dot);
            p.setForeColor(PrintColors::Grid);
            rt::skipOnError([&] { page.line(PrintPageLayout::PlotLeft, y, l.plotRight(), y); });
            p.setForeColor(PrintColors::Black);
            p.setDrawStyle(surface::DrawStyle::Solid);
        }
        if (!isTop) {
            for (int j = 1; j <= 9; ++j)
                rt::skipOnError([&] {
                    const double minorY = lineY(k + 0.1 * j);
                    page.line(230, minorY, PrintPageLayout::PlotLeft, minorY);
                });
        }
        // The counter is 16-bit: stepping past 32767 ends the ruler.
        if (!rt::skipOnError([&] { k = rt::iadd(k, 1); }))
            break;
    }
}

} // namespace chart::print
