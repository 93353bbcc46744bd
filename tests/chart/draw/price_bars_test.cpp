#include "chart/draw/price_bars.h"
#include "draw_fixture.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"

#include <QImage>
#include <gtest/gtest.h>

#include "chart/draw/draw_arrow.h"
#include "platform/surface/raster_surface.h"

using namespace draw_test;
using surface::RecordKind;

namespace {

// One day shown on a picture W twips wide: BarWidth = (W - 750) / 2 and the
// day's x is W - BarWidth. Prices map to y = 3245 - (p - 10) * 100 with a
// grid of step 1 from 10 on a 5430-high picture.
struct OneDay {
    chart::ChartState s;
    surface::RecordingSurface rec;
    double x;

    OneDay(double barWidth, int style, Day day) : rec(750 + 2 * barWidth, 5430)
    {
        distinctColours(s.ChartColors);
        fillSeries(s, {day, Day{10, 11, 10, 10.5f}});
        s.ChartType = style;
        s.BarWidth = float(barWidth);
        s.PriceScale = 100;
        s.PriceGrid = {1, 20, 10};
        x = rec.width() - barWidth;
        chart::draw::DrawPriceBars(s, rec, 1, 1);
    }
    static double y(double p) { return 3245 - (p - 10) * 100; }
    int line() const { return s.ChartColors.MAINChartLineColor(); }
};

void expectBox(const surface::Record &r, RecordKind kind, double x1, double y1, double x2, double y2)
{
    EXPECT_EQ(r.kind, kind) << r;
    EXPECT_DOUBLE_EQ(r.x1, x1) << r;
    EXPECT_DOUBLE_EQ(r.y1, y1) << r;
    EXPECT_DOUBLE_EQ(r.x2, x2) << r;
    EXPECT_DOUBLE_EQ(r.y2, y2) << r;
}

} // namespace

TEST(PriceBars, HighLowCloseByBarWidth)
{
    const Day day{12, 14, 11, 13};
    const struct {
        double barWidth;
        double leftPx;  // bar reaches this many px left of x (filled box) or is a line (-1)
        double rightPx; // and this many right
    } cases[] = {{151, 1, 1}, {150, 0, 1}, {71, 0, 1}, {70, -1, -1}, {69, -1, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.barWidth);
        OneDay d(c.barWidth, chart::HighLowClose, day);
        const auto &r = d.rec.records();
        ASSERT_EQ(r.size(), 2u);
        const double mid = d.x + c.barWidth / 2;
        if (c.leftPx < 0) {
            expectBox(r[0], RecordKind::Line, d.x, OneDay::y(11), d.x, OneDay::y(14));
            expectBox(r[1], RecordKind::Line, mid, OneDay::y(13), d.x, OneDay::y(13));
        } else {
            expectBox(r[0], RecordKind::FilledBox, d.x + 15 * c.rightPx, OneDay::y(11), d.x - 15 * c.leftPx,
                      OneDay::y(14));
            expectBox(r[1], RecordKind::FilledBox, mid, OneDay::y(13) + 15, d.x, OneDay::y(13));
        }
        EXPECT_EQ(r[0].color, d.line());
    }
}

TEST(PriceBars, CandleBodiesByBarWidthAndDirection)
{
    const struct {
        double barWidth;
        int a, b;
    } widths[] = {{161, 3, 3}, {160, 3, 2}, {111, 3, 2}, {110, 2, 2}, {91, 2, 2},
                  {90, 2, 1},  {61, 2, 1},  {60, 1, 1},  {20, 1, 1}};
    for (const auto &w : widths) {
        SCOPED_TRACE(w.barWidth);
        OneDay d(w.barWidth, chart::Candlestick, Day{12, 14, 11, 13});
        const auto &r = d.rec.records();
        ASSERT_EQ(r.size(), 2u);
        expectBox(r[0], RecordKind::FilledBox, d.x, OneDay::y(11), d.x, OneDay::y(14));
        expectBox(r[1], RecordKind::Box, d.x + 15 * w.a, OneDay::y(12), d.x - 15 * w.b, OneDay::y(13));
        EXPECT_EQ(r[1].state.fillColor, 0xFFFFFF); // rising: white body
        EXPECT_EQ(r[1].state.fillStyle, surface::FillStyle::Solid);
        EXPECT_EQ(r[1].color, d.line());
    }
    OneDay falling(100, chart::Candlestick, Day{13, 14, 11, 12});
    EXPECT_EQ(falling.rec.records()[1].state.fillColor, 0);
    OneDay flat(100, chart::Candlestick, Day{12, 14, 11, 12});
    const surface::Record &body = flat.rec.records()[1];
    EXPECT_EQ(body.state.fillColor, 0xFFFFFF);
    EXPECT_DOUBLE_EQ(body.y1, body.y2); // a horizontal outline across the wick
    EXPECT_EQ(flat.rec.fillStyle(), surface::FillStyle::Solid);
}

TEST(PriceBars, CloseLineReachesTheDayBeforeAndRestoresTheWidth)
{
    OneDay d(100, chart::Standard, Day{12, 14, 11, 13});
    const auto &r = d.rec.records();
    ASSERT_EQ(r.size(), 1u);
    // The oldest shown day joins the close of the day before, at the left edge.
    expectBox(r[0], RecordKind::Line, d.x, OneDay::y(13), 750, OneDay::y(10.5));
    EXPECT_EQ(r[0].state.drawWidth, 2);
    EXPECT_EQ(d.rec.drawWidth(), 1);

    // Reading past the series (a limit the host set beyond it) fails, and the
    // width is still set back.
    chart::ChartState s;
    fillSeries(s, {Day{1, 1, 1, 1}});
    s.EndingIndexLimit = 32767;
    s.ChartType = chart::Standard;
    s.BarWidth = 10;
    s.PriceGrid = {1, 2, 1};
    surface::RecordingSurface rec(1000, 1000);
    EXPECT_EQ(errorNumberOf([&] { chart::draw::DrawPriceBars(s, rec, 10000, 10000); }), rt::ErrSubscript);
    EXPECT_EQ(rec.drawWidth(), 1);
}

// When the window ends at the oldest loaded day, the line ends there: the
// entry after it is no day of the symbol. That day keeps its arrow.
TEST(PriceBars, CloseLineEndsAtTheOldestLoadedDay)
{
    chart::ChartState s;
    distinctColours(s.ChartColors);
    fillSeries(s, {Day{12, 14, 11, 13}, Day{12, 14, 11, 12}, Day{12, 14, 11, 11}}, 41071);
    s.Series.ClosePrices(4) = 19; // left from a symbol shown before
    s.ChartType = chart::Standard;
    s.BarWidth = 100;
    s.PriceScale = 100;
    s.PriceGrid = {1, 20, 10};
    s.SellDates = rt::dateText(s.Series.TradingDates(3));
    surface::RecordingSurface rec(750 + 4 * 100, 5430);
    chart::draw::DrawPriceBars(s, rec, 1, 3);
    const auto lines = rec.ofKind(RecordKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    const double x3 = rec.width() - 3 * 100;
    expectBox(lines[1], RecordKind::Line, x3 + 100, OneDay::y(12), x3, OneDay::y(11));
    const auto arrows = rec.ofKind(RecordKind::Polygon);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0].points[0], QPoint(qRound(x3 / 15), qRound(OneDay::y(11) / 15) - 1));
    EXPECT_EQ(rec.drawWidth(), 1);
}

TEST(PriceBars, OtherStylesDrawNothing)
{
    OneDay d(100, 3, Day{12, 14, 11, 13});
    EXPECT_TRUE(d.rec.records().empty());
}

TEST(PriceBars, ArrowsMarkTheDaysNamedInTheTexts)
{
    // Day 1 is 2012-06-11 ("6/11/2012" in en_US), day 11 2012-06-01.
    chart::ChartState s;
    distinctColours(s.ChartColors);
    std::vector<Day> days(15, Day{12, 14, 11, 13});
    fillSeries(s, days, 41071); // day 1 = 2012-06-11, day 11 = 2012-06-01
    ASSERT_EQ(rt::dateText(s.Series.TradingDates(1)), "6/11/2012");
    ASSERT_EQ(rt::dateText(s.Series.TradingDates(11)), "6/1/2012");
    s.ChartType = chart::HighLowClose;
    s.BarWidth = 100;
    s.PriceScale = 100;
    s.PriceGrid = {1, 20, 10};
    s.BuyDates = "bought 6/1/2012";
    s.SellDates = "SOLD 6/11/2012";
    surface::RecordingSurface rec(750 + 16 * 100, 5430);
    chart::draw::DrawPriceBars(s, rec, 1, 15);
    const auto arrows = rec.ofKind(RecordKind::Polygon);
    ASSERT_EQ(arrows.size(), 2u);
    // The sell arrow of day 1 over its high, the buy arrow of day 11 under its low.
    const double x1 = rec.width() - 100, x11 = rec.width() - 11 * 100;
    EXPECT_EQ(arrows[0].points[0], QPoint(qRound(x1 / 15), qRound(OneDay::y(14) / 15) - 1));
    EXPECT_EQ(arrows[0].color, surface::rgb(200, 0, 0));
    EXPECT_EQ(arrows[1].points[0], QPoint(qRound(x11 / 15), qRound(OneDay::y(11) / 15) + 1));
    EXPECT_EQ(arrows[1].color, surface::rgb(0, 170, 0));
    EXPECT_EQ(arrows[1].points.size(), 7);
    EXPECT_EQ(arrows[1].points[3], arrows[1].points[0] + QPoint(2, 15));

    // The text of 1 January ("1/1/2012") lies inside that of 1 November
    // ("11/1/2012"): marking November marks January too. Letter case is ignored.
    s.Series.TradingDates(1) = rt::dateSerial(2012, 11, 1);
    s.Series.TradingDates(2) = rt::dateSerial(2012, 1, 1);
    s.BuyDates = "Buy 11/1/2012";
    s.SellDates.clear();
    rec.clear();
    chart::draw::DrawPriceBars(s, rec, 1, 2);
    EXPECT_EQ(rec.ofKind(RecordKind::Polygon).size(), 2u);
}

TEST(PriceBars, ArrowIsFilledWithoutOutline)
{
    surface::RasterSurface raster(40, 40, 0xFFFFFF);
    chart::draw::DrawArrow(raster, 20, 10, true);
    const QImage img = raster.image();
    EXPECT_EQ(img.pixel(20, 15) & 0xFFFFFF, 0x00AA00u); // inside the head, green
    EXPECT_EQ(img.pixel(20, 24) & 0xFFFFFF, 0x00AA00u); // inside the shaft
    EXPECT_EQ(img.pixel(25, 24) & 0xFFFFFF, 0xFFFFFFu); // beside the shaft
    EXPECT_EQ(img.pixel(20, 5) & 0xFFFFFF, 0xFFFFFFu);  // above the tip
}
