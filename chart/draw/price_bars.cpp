/*
 * Draws each day of the window, from start_index to end_index, in the style ChartType selects:
 * high-low-close bars, a line through the closes, or candlesticks; any other type draws nothing.
 * BarPainter keeps the layout, the window start, the newest day that may start a close segment and
 * whether any marks exist. Each style method draws one day and then places a buy arrow at that
 * day's lower point and a sell arrow at its upper point. candleExtent turns the bar width into the
 * candle body's pixel extents.
 */
#include "price_bars.h"

#include "chart/core/day_marks.h"
#include "chart/core/line_segments.h"
#include "chart/draw/chart_layout.h"
#include "chart/draw/draw_arrow.h"
#include "platform/surface/line_width_guard.h"

namespace chart::draw {

namespace {

class BarPainter {
public:
    // lastSegment_ limits which days may join the older day in the close line; marks_ lets arrows
    // skip the date lookup when both mark lists are empty.
    BarPainter(const ChartState &s, surface::Surface &surface, rt::Integer start, rt::Integer end)
        : s_(s), surface_(surface), l_(surface), start_(start), lastSegment_(LastSegmentDay(end, s.EndingIndexLimit)),
          marks_(!s.BuyDates.isEmpty() || !s.SellDates.isEmpty())
    {
    }

    void highLowClose(rt::Integer i)
    {
        const PriceSeries &p = s_.Series;
        const double x = BarX(l_, s_, start_, i);
        const double low = PriceY(l_, s_, p.LowPrices(i));
        const double high = PriceY(l_, s_, p.HighPrices(i));
        const double close = PriceY(l_, s_, p.ClosePrices(i));
        const double mid = BarMidX(l_, s_, start_, i);
        const surface::Color c = s_.ChartColors.MAINChartLineColor();
        // Above 150 the bar is three pixels wide (x - 1 to x + 1) and above 70 two pixels; the
        // close tick runs from the mid x to x and is one pixel tall. Narrower bars use hairlines.
        if (s_.BarWidth > 150) {
            surface_.filledBox(x + l_.px(1), low, x - l_.px(1), high, c);
            surface_.filledBox(mid, close + l_.py(1), x, close, c);
        } else if (s_.BarWidth > 70) {
            surface_.filledBox(x + l_.px(1), low, x, high, c);
            surface_.filledBox(mid, close + l_.py(1), x, close, c);
        } else {
            surface_.line(x, low, x, high, c);
            surface_.line(mid, close, x, close, c);
        }
        arrows(i, x, low, high);
    }

    // The close joined to the older day's; the oldest loaded day has its
    // arrows but no segment.
    void closeLine(rt::Integer i)
    {
        const PriceSeries &p = s_.Series;
        const double x = BarX(l_, s_, start_, i);
        const double y = PriceY(l_, s_, p.ClosePrices(i));
        // Only days up to lastSegment_ read day i + 1, so the line never starts from the oldest
        // loaded day.
        if (i <= lastSegment_) {
            const rt::Integer older = rt::iadd(i, 1);
            surface_.line(x, y, BarX(l_, s_, start_, older), PriceY(l_, s_, p.ClosePrices(older)),
                          s_.ChartColors.MAINChartLineColor());
        }
        // With no low or high, both arrows point at the close.
        arrows(i, x, y, y);
    }

    void candle(rt::Integer i, const CandleExtent &e)
    {
        const PriceSeries &p = s_.Series;
        const double x = BarX(l_, s_, start_, i);
        const double low = PriceY(l_, s_, p.LowPrices(i));
        const double high = PriceY(l_, s_, p.HighPrices(i));
        const surface::Color c = s_.ChartColors.MAINChartLineColor();
        surface_.filledBox(x, low, x, high, c);
        // The fill depends on direction: a day whose open is above its close gets 0, any other day
        // 0xFFFFFF. The outline keeps the line colour.
        surface_.setFillColor(p.OpenPrices(i) > p.ClosePrices(i) ? 0 : 0xFFFFFF);
        surface_.setFillStyle(surface::FillStyle::Solid);
        // The body runs from e.a pixels right of the wick to e.b pixels left, between the open and
        // the close.
        surface_.box(x + l_.px(e.a), PriceY(l_, s_, p.OpenPrices(i)), x - l_.px(e.b),
                     PriceY(l_, s_, p.ClosePrices(i)), s_.ChartColors.MAINChartLineColor());
        arrows(i, x, low, high);
    }

private:
    // The day's arrows when its date text occurs in the buy or sell marks.
    void arrows(rt::Integer i, double x, double buyY, double sellY)
    {
        if (!marks_)
            return;
        const QString date = MarkText(s_.Series.TradingDates(i));
        if (IsMarked(s_.BuyDates, date))
            DrawArrow(surface_, l_.deviceX(x), l_.deviceY(buyY), true);
        if (IsMarked(s_.SellDates, date))
            DrawArrow(surface_, l_.deviceX(x), l_.deviceY(sellY), false);
    }

    const ChartState &s_;
    surface::Surface &surface_;
    ChartLayout l_;
    rt::Integer start_;
    int lastSegment_;
    bool marks_;
};

} // namespace

// The comparisons are strict. For example, a width of 100 is above 90 but not above 110, giving
// {2, 2}, and exactly 60 gives {1, 1}.
CandleExtent candleExtent(rt::Single barWidth)
{
    if (barWidth > 160)
        return {3, 3};
    if (barWidth > 110)
        return {3, 2};
    if (barWidth > 90)
        return {2, 2};
    if (barWidth > 60)
        return {2, 1};
    return {1, 1};
}

void DrawPriceBars(const ChartState &s, surface::Surface &surface, rt::Integer start_index, rt::Integer end_index)
{
    BarPainter painter(s, surface, start_index, end_index);
    const rt::Integer last = end_index;
    // The loop counter is 16-bit: stepping past 32767 overflows like the rest.
    auto forEachDay = [&](auto &&drawDay) {
        // The loop breaks at last before stepping, so a last day of 32767 ends without the
        // overflowing increment. A start after last draws nothing.
        for (rt::Integer i = start_index; i <= last; i = rt::iadd(i, 1)) {
            drawDay(i);
            if (i == last)
                break;
        }
    };
    switch (s.ChartType) {
    case HighLowClose:
        forEachDay([&](rt::Integer i) { painter.highLowClose(i); });
        break;
    case Standard: {
        // Only the close line is drawn two pixels wide, and only while the guard is in scope.
        const surface::LineWidthGuard width(surface, 2);
        forEachDay([&](rt::Integer i) { painter.closeLine(i); });
        break;
    }
    case Candlestick: {
        const CandleExtent e = candleExtent(s.BarWidth);
        forEachDay([&](rt::Integer i) { painter.candle(i, e); });
        break;
    }
    default:
        break;
    }
}

} // namespace chart::draw
