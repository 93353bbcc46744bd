// The price bars of the printed page in the chart style, each day followed
// by its buy and sell arrows. Bars, wicks, outlines and the close line are
// black; a candle's body is black on a falling day, white otherwise.

#include "chart/core/day_marks.h"
#include "chart/core/line_segments.h"
#include "chart/print/print_arrow.h"
#include "chart/print/print_colors.h"
#include "chart/print/print_steps.h"
#include "platform/runtime/errors.h"

namespace chart::print {

namespace {

// A candle body's extent right (towards the newer day) and left of its wick.
struct CandleHalfWidths {
    int right;
    int left;
};

CandleHalfWidths candleHalfWidths(rt::Single barWidth)
{
    if (barWidth > 160)
        return {24, 24};
    if (barWidth > 110)
        return {20, 20};
    if (barWidth > 90)
        return {16, 16};
    if (barWidth > 60)
        return {12, 12};
    if (barWidth > 30)
        return {8, 8};
    if (barWidth > 20)
        return {8, 4};
    return {4, 4};
}

// High-low-close bars are drawn thinner the more days there are (n is one
// less than the days shown).
int barLineWidth(rt::Integer n)
{
    if (n < 30)
        return 6;
    if (n < 300)
        return 4;
    return 2;
}

class BarPrinter {
public:
    explicit BarPrinter(PrintPage &page)
        : page_(page), in_(page.in), lastSegment_(LastSegmentDay(in_.EndingIndex, in_.EndingIndexLimit))
    {
    }

    // The close joined to the older day's; the oldest loaded day has its
    // arrows but no segment.
    void closeLine(rt::Integer i)
    {
        if (i <= lastSegment_)
            rt::skipOnError([&] {
                const rt::Integer older = rt::iadd(i, 1);
                page_.line(page_.x(i), page_.y(in_.ClosePrices(i)), page_.x(older),
                           page_.y(in_.ClosePrices(older)));
            });
        arrows(i);
    }

    void highLowClose(rt::Integer i, rt::Integer n)
    {
        page_.printer.setDrawWidth(barLineWidth(n));
        rt::skipOnError([&] {
            const double x = page_.x(i);
            page_.line(x, page_.y(in_.LowPrices(i)), x, page_.y(in_.HighPrices(i)));
        });
        // The close tick points right, towards the newer day.
        rt::skipOnError([&] {
            const double x = page_.x(i);
            const double close = page_.y(in_.ClosePrices(i));
            page_.line(x + double(page_.PrintBarWidth) / 2, close, x, close);
        });
        arrows(i);
    }

    void candle(rt::Integer i)
    {
        surface::Surface &p = page_.printer;
        const CandleHalfWidths half = candleHalfWidths(page_.PrintBarWidth);
        rt::skipOnError([&] {
            const bool falling = in_.OpenPrices(i) > in_.ClosePrices(i);
            // The wicks run from the body's ends to the high and the low
            // (a falling day's lower wick drawn upwards).
            if (falling) {
                wick(i, in_.OpenPrices(i), in_.HighPrices(i));
                wick(i, in_.LowPrices(i), in_.ClosePrices(i));
            } else {
                wick(i, in_.ClosePrices(i), in_.HighPrices(i));
                wick(i, in_.OpenPrices(i), in_.LowPrices(i));
            }
            p.setFillColor(falling ? PrintColors::FallingBody : PrintColors::RisingBody);
        });
        p.setFillStyle(surface::FillStyle::Solid);
        rt::skipOnError([&] {
            const double x = page_.x(i);
            page_.box(x + half.right, page_.y(in_.OpenPrices(i)), x - half.left, page_.y(in_.ClosePrices(i)),
                      PrintColors::Black);
        });
        arrows(i);
    }

private:
    void wick(rt::Integer i, double from, double to)
    {
        rt::skipOnError([&] { page_.line(page_.x(i), page_.y(from), page_.x(i), page_.y(to)); });
    }

    // A buy arrow under the day's low and a sell arrow over its high, in
    // every style, when the day's date occurs in the marks.
    void arrows(rt::Integer i)
    {
        // The date's text is formed once for both marks; a day whose date
        // cannot be read has neither arrow.
        QString date;
        if (!rt::skipOnError([&] { date = MarkText(in_.TradingDates(i)); }))
            return;
        rt::skipOnError([&] {
            if (IsMarked(in_.BuyDates, date))
                PrintArrow(page_.printer, rt::CLng(page_.x(i)), rt::CLng(page_.y(in_.LowPrices(i))), true);
        });
        rt::skipOnError([&] {
            if (IsMarked(in_.SellDates, date))
                PrintArrow(page_.printer, rt::CLng(page_.x(i)), rt::CLng(page_.y(in_.HighPrices(i))), false);
        });
    }

    PrintPage &page_;
    const PrintInputs &in_;
    int lastSegment_;
};

} // namespace

void PrintPriceBars(PrintPage &page)
{
    const PrintInputs &in = page.in;
    BarPrinter bars(page);
    const auto forEachDay = [&](auto &&printDay) { ForEachDay(in.StartingIndex, in.EndingIndex, printDay); };
    switch (in.ChartType) {
    case Standard:
        page.printer.setDrawWidth(3);
        forEachDay([&](rt::Integer i) { bars.closeLine(i); });
        break;
    case HighLowClose: {
        rt::Integer n = 0;
        rt::skipOnError([&] { n = rt::isub(in.EndingIndex, in.StartingIndex); });
        forEachDay([&](rt::Integer i) { bars.highLowClose(i, n); });
        break;
    }
    case Candlestick:
        page.printer.setDrawWidth(2);
        forEachDay([&](rt::Integer i) { bars.candle(i); });
        break;
    default:
        // Any other style prints no bars and no arrows.
        return;
    }
    page.printer.setDrawWidth(1);
}

} // namespace chart::print
