#include "print_fixture.h"

#include "chart/print/print_colors.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"

#include <algorithm>

using namespace print_test;
namespace PrintColors = chart::print::PrintColors;

namespace {

// Rising, falling and flat days, newest first; prices inside the grid 8..12.
const std::vector<Day> ThreeDays = {{9, 11, 8.5, 10.5}, {10.5, 11.5, 9, 9.5}, {10, 10.5, 9.5, 10}};

class PriceBarsTest : public PrintTest {
protected:
    void threeDays(rt::Long style)
    {
        chart(ThreeDays, 1, 8, 12);
        s.ChartType = style;
    }
    // Lines between the date axis and the overlays: everything solid drawn at
    // a day's x that is not a date-axis line, above the panels (whose line
    // series are wide too).
    std::vector<Record> barLines() const
    {
        std::vector<Record> out;
        for (const Record &r : printer.ofKind(RecordKind::Line))
            if (r.state.drawWidth > 1 && std::max(r.y1, r.y2) <= TwoThirds)
                out.push_back(r);
        return out;
    }
    QString dateOf(int i) const { return rt::dateText(s.Series.TradingDates(i)); }
};

void expectLine(const Record &r, double x1, double y1, double x2, double y2)
{
    EXPECT_FLOAT_EQ(r.x1, float(x1)) << r;
    EXPECT_FLOAT_EQ(r.y1, float(y1)) << r;
    EXPECT_FLOAT_EQ(r.x2, float(x2)) << r;
    EXPECT_FLOAT_EQ(r.y2, float(y2)) << r;
}

} // namespace

// The close line: three pixels wide, day i joined to the older day i + 1;
// the width is 1 again afterwards. A window that ends before the oldest
// loaded day runs to the plot's left edge; one that ends at it stops there,
// whatever the entry after it holds, and that day keeps its arrow.
TEST_F(PriceBarsTest, CloseLineRunsToThePlotsLeftEdgeOrTheOldestLoadedDay)
{
    threeDays(chart::Standard);
    s.Series.ClosePrices(4) = 11.5; // left from a symbol shown before
    s.SellDates = dateOf(3);
    for (const int limit : {4, 3}) {
        SCOPED_TRACE(limit);
        s.EndingIndexLimit = rt::Integer(limit);
        print();
        const auto lines = barLines();
        const std::size_t segments = limit == 4 ? 3 : 2;
        ASSERT_EQ(lines.size(), segments);
        for (std::size_t k = 0; k < segments; ++k) {
            const int i = int(k) + 1;
            const double older = i < 3 ? ThreeDays[i].close : 11.5;
            expectLine(lines[k], x(i), y(ThreeDays[i - 1].close), x(i + 1), y(older));
            EXPECT_EQ(lines[k].state.drawWidth, 3);
            EXPECT_EQ(lines[k].color, PrintColors::Black);
        }
        EXPECT_FLOAT_EQ(lines.back().x2, limit == 4 ? 250 : float(x(3)));
        EXPECT_EQ(ofKind(RecordKind::Polygon).size(), 1u);
        EXPECT_EQ(printer.records().back().state.drawWidth, 1);
    }
}

// High-low-close bars: the high-low line and the close tick to the right,
// the width by the number of days (n = days - 1).
TEST_F(PriceBarsTest, HighLowCloseBarsAndTheirWidths)
{
    threeDays(chart::HighLowClose);
    print();
    const auto lines = barLines();
    ASSERT_EQ(lines.size(), 6u);
    for (int i = 1; i <= 3; ++i) {
        const Day &d = ThreeDays[i - 1];
        expectLine(lines[2 * i - 2], x(i), y(d.low), x(i), y(d.high));
        expectLine(lines[2 * i - 1], x(i) + barWidth() / 2, y(d.close), x(i), y(d.close));
    }
    EXPECT_EQ(printer.records().back().state.drawWidth, 1);

    const std::pair<int, int> widths[] = {{29, 6}, {30, 4}, {299, 4}, {300, 2}};
    for (const auto &[n, width] : widths) {
        chart(std::vector<Day>(n + 1, Day{10, 11, 9, 10}), 1, 8, 12);
        s.ChartType = chart::HighLowClose;
        print();
        const auto bars = barLines();
        ASSERT_FALSE(bars.empty());
        EXPECT_EQ(bars.front().state.drawWidth, width) << "n = " << n;
    }
}

// Candles: wicks outside the body, drawn first, then the body outlined in
// black, filled black on a falling day and white otherwise (a flat day too).
TEST_F(PriceBarsTest, CandlesRisingFallingAndFlat)
{
    threeDays(chart::Candlestick);
    print();
    const auto lines = barLines();
    const auto boxes = ofKind(RecordKind::Box);
    ASSERT_EQ(lines.size(), 6u);
    ASSERT_EQ(boxes.size(), 3u);
    // 5850 / 4 = 1462.5 pixels a day: the widest bodies, 24 each side.
    const Day &rising = ThreeDays[0];
    expectLine(lines[0], x(1), y(rising.close), x(1), y(rising.high));
    expectLine(lines[1], x(1), y(rising.open), x(1), y(rising.low));
    expectLine(boxes[0], x(1) + 24, y(rising.open), x(1) - 24, y(rising.close));
    EXPECT_EQ(boxes[0].state.fillColor, PrintColors::White);
    const Day &falling = ThreeDays[1];
    expectLine(lines[2], x(2), y(falling.open), x(2), y(falling.high));
    expectLine(lines[3], x(2), y(falling.low), x(2), y(falling.close));
    EXPECT_EQ(boxes[1].state.fillColor, PrintColors::Black);
    EXPECT_EQ(boxes[2].state.fillColor, PrintColors::White); // open = close
    for (const Record &b : boxes) {
        EXPECT_EQ(b.color, PrintColors::Black);
        EXPECT_EQ(b.state.fillStyle, surface::FillStyle::Solid);
        EXPECT_EQ(b.state.drawWidth, 2);
    }
    EXPECT_EQ(printer.records().back().state.drawWidth, 1);
}

// The body's half-widths by bar width, on pages narrow enough for a two-day
// window (N + 1 = 3 bar widths) to give the widths at the limits.
TEST_F(PriceBarsTest, CandleHalfWidthsByBarWidth)
{
    struct Case {
        double barWidth;
        int right, left;
    };
    const Case cases[] = {{160.5, 24, 24}, {160, 20, 20}, {110, 16, 16}, {90, 12, 12}, {60, 8, 8},
                          {30, 8, 4},      {20, 4, 4},   {1, 4, 4}};
    for (const Case &c : cases) {
        surface::RecordingSurface page(750 + 3 * c.barWidth, SH);
        page.setTwipsPerPixel(1, 1);
        chart(std::vector<Day>(2, Day{9, 11, 8.5, 10.5}), 1, 8, 12);
        s.ChartType = chart::Candlestick;
        chart::print::PrintChart(page, chart::print::GatherPrintInputs(s));
        const auto boxes = page.ofKind(RecordKind::Box);
        ASSERT_EQ(boxes.size(), 2u);
        const float x1 = float(page.width() - 500 - c.barWidth);
        EXPECT_FLOAT_EQ(boxes[0].x1, x1 + c.right) << "bar width " << c.barWidth;
        EXPECT_FLOAT_EQ(boxes[0].x2, x1 - c.left) << "bar width " << c.barWidth;
    }
}

// Arrows in every style: green under the day's low pointing up, red over its
// high pointing down, both on a day in both texts; anchors rounded to pixels.
TEST_F(PriceBarsTest, BuyAndSellArrowsAtLowAndHigh)
{
    for (rt::Long style : {chart::Standard, chart::HighLowClose, chart::Candlestick}) {
        threeDays(style);
        s.BuyDates = "x " + dateOf(2).toLower() + ";" + dateOf(3);
        s.SellDates = dateOf(2);
        print();
        const auto arrows = ofKind(RecordKind::Polygon);
        ASSERT_EQ(arrows.size(), 3u) << "style " << style;
        const rt::Long x2 = rt::CLng(x(2));
        const rt::Long low = rt::CLng(y(ThreeDays[1].low));
        const rt::Long high = rt::CLng(y(ThreeDays[1].high));
        EXPECT_EQ(arrows[0].points, (QVector<QPoint>{{x2, low + 5}, {x2 + 12, low + 25}, {x2 + 4, low + 25},
                                                     {x2 + 4, low + 50}, {x2 - 4, low + 50}, {x2 - 4, low + 25},
                                                     {x2 - 12, low + 25}}));
        EXPECT_EQ(arrows[0].color, PrintColors::BuyArrow);
        EXPECT_EQ(arrows[1].points[0], QPoint(x2, high - 5));
        EXPECT_EQ(arrows[1].points[3], QPoint(x2 + 4, high - 50));
        EXPECT_EQ(arrows[1].color, PrintColors::SellArrow);
        EXPECT_EQ(arrows[2].points[0], QPoint(rt::CLng(x(3)), rt::CLng(y(ThreeDays[2].low)) + 5));
    }
}

// The marks test finds the date text anywhere: 11/1/2005 also marks 1/1/2005.
TEST_F(PriceBarsTest, MarksAreASubstringTest)
{
    chart(ThreeDays, 1, 8, 12, rt::dateSerial(2005, 1, 3));
    s.ChartType = chart::Candlestick;
    s.BuyDates = "11/1/2005";
    print();
    const auto arrows = ofKind(RecordKind::Polygon);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0].points[0].x(), rt::CLng(x(3)));
}

// Any other style prints no bars and no arrows, but the overlays still print.
TEST_F(PriceBarsTest, UnknownStylePrintsNoBars)
{
    chart(std::vector<Day>(30, Day{10, 11, 9, 10}), 1, 8, 12);
    s.ChartType = 3;
    s.BuyDates = dateOf(2);
    s.MovingAverage1 = -1;
    print();
    EXPECT_TRUE(ofKind(RecordKind::Box).empty());
    EXPECT_TRUE(ofKind(RecordKind::Polygon).empty());
    EXPECT_FALSE(linesIn(PrintColors::MovingAverage1).empty());
}

// 130 days: 5850 / 131 pixels a day, the newest day one bar width left of the
// plot's right edge, the oldest one bar width right of its left edge.
TEST_F(PriceBarsTest, WindowOf130Days)
{
    chart(std::vector<Day>(130, Day{10, 11, 9, 10}), 1, 8, 12);
    s.ChartType = chart::HighLowClose;
    print();
    const auto lines = barLines();
    ASSERT_EQ(lines.size(), 260u);
    EXPECT_FLOAT_EQ(lines.front().x1, float(PlotRight - float(5850.0 / 131)));
    // The bar width is a Single: 130 of them fall short of 5850 by a hair.
    EXPECT_NEAR(lines.back().x2, 250 + 5850.0 / 131, 1e-3);
}

// A window at index 0 reads no prices: no bars and no arrows, the page
// still ends.
TEST_F(PriceBarsTest, IndexZeroWindowPrintsNoBars)
{
    for (rt::Long style : {chart::Standard, chart::HighLowClose, chart::Candlestick}) {
        threeDays(style);
        s.StartingIndex = 0;
        s.EndingIndex = 0;
        s.BuyDates = dateOf(1);
        s.MovingAverage1 = -1;
        print();
        EXPECT_TRUE(barLines().empty()) << style;
        EXPECT_TRUE(ofKind(RecordKind::Box).empty());
        EXPECT_TRUE(ofKind(RecordKind::Polygon).empty());
        EXPECT_EQ(printer.records().back().kind, RecordKind::EndDoc);
    }
}
