/*
 * Runs DrawChart on a recording surface and checks what it draws: the bare frame for a zero
 * starting index, the bar width and price grid that scale a window, the heading and strategy
 * texts, and how far drawing gets before a runtime error stops it. Each chart colour is distinct,
 * so a record's colour shows which colour member drew it.
 */
#include "chart/draw/draw_chart.h"
#include "draw_fixture.h"

#include <gtest/gtest.h>

using namespace draw_test;
using surface::RecordKind;

namespace {
// 6735 x 5430 twips at 15 twips per pixel: 2H/3 = 3620, 5H/6 = 4525.
constexpr double W = 6735, H = 5430;

// One expected record: its kind, its two corners or end points, and its colour.
struct Op {
    RecordKind kind;
    double x1, y1, x2, y2;
    int color;
};

chart::ChartState frameState()
{
    chart::ChartState s;
    distinctColours(s.ChartColors);
    return s;
}
} // namespace

TEST(ChartFrame, ZeroIndexDrawsOnlyTheFrame)
{
    chart::ChartState s = frameState();
    s.CrossHairX = 12;
    s.CrossHairY = 34;
    s.BarWidth = 5;
    const chart::clsChartColors &c = s.ChartColors;
    surface::RecordingSurface rec(W, H);
    // A starting index of 0 draws only the frame: 14 records. It also resets the crosshair to 0
    // but leaves BarWidth alone.
    chart::draw::DrawChart(s, rec, 0, 130);

    const int chartBg = c.MAINChartBgColor(), rulersBg = c.MAINRulersBgColor(), text = c.MAINRulersTextColor();
    // The price area runs from 225 to 3320 and the panels from 3620 to H. The ruler strips are 225
    // high on top and 750 wide on the left. The date band is 3320..3620, and the line at 5H/6 =
    // 4525 splits the panels. Two buttons sit in the date band, each with a triangle: the first
    // points left, the second right.
    const Op want[] = {
        {RecordKind::FilledBox, 750, 225, W, 3320, chartBg},
        {RecordKind::FilledBox, 750, 3620, W, H, chartBg},
        {RecordKind::FilledBox, 0, 0, W, 225, rulersBg},
        {RecordKind::FilledBox, 0, 0, 750, H, rulersBg},
        {RecordKind::FilledBox, 0, 3620, W, 3320, rulersBg},
        {RecordKind::Line, 0, 4525, W, 4525, rulersBg},
        {RecordKind::FilledBox, 15, 3335, 360, 3605, rulersBg},
        {RecordKind::FilledBox, 390, 3335, 735, 3605, rulersBg},
        {RecordKind::Line, 300, 3380, 60, 3470, text},
        {RecordKind::Line, 300, 3560, 60, 3470, text},
        {RecordKind::Line, 300, 3560, 300, 3380, text},
        {RecordKind::Line, 450, 3380, 690, 3470, text},
        {RecordKind::Line, 450, 3560, 690, 3470, text},
        {RecordKind::Line, 450, 3560, 450, 3380, text},
    };
    ASSERT_EQ(rec.records().size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        const surface::Record &r = rec.records()[i];
        EXPECT_EQ(r.kind, want[i].kind) << i;
        EXPECT_DOUBLE_EQ(r.x1, want[i].x1) << r;
        EXPECT_DOUBLE_EQ(r.y1, want[i].y1) << r;
        EXPECT_DOUBLE_EQ(r.x2, want[i].x2) << r;
        EXPECT_DOUBLE_EQ(r.y2, want[i].y2) << r;
        EXPECT_EQ(r.color, want[i].color) << r;
    }
    // The triangles draw in the fore colour.
    EXPECT_TRUE(rec.records()[8].usesForeColor);
    EXPECT_EQ(rec.foreColor(), text);
    EXPECT_EQ(s.CrossHairX, 0);
    EXPECT_EQ(s.CrossHairY, 0);
    EXPECT_EQ(s.BarWidth, 5); // kept from the last full drawing
}

TEST(ChartFrame, ScaleOfTheWindow)
{
    chart::ChartState s = frameState();
    std::vector<Day> days(200, Day{10, 20, 10, 15});
    fillSeries(s, days);
    surface::RecordingSurface rec(W, H);
    chart::draw::DrawChart(s, rec, 1, 130);
    // The window 1..130 holds 130 days, and the width divides the 6735 - 750 = 5985 twips right of
    // the ruler by 131, one more than the day count.
    EXPECT_FLOAT_EQ(s.BarWidth, float(5985.0 / 131));
    // hi 20, lo 10: step 2.5, top 8, bottom 4.
    EXPECT_EQ(s.PriceGrid.step, 2.5f);
    EXPECT_EQ(s.PriceGrid.top, 8);
    EXPECT_EQ(s.PriceGrid.bottom, 4);
    // From bottom 4 to top 8 is 4 steps of 2.5, so the 10-unit span fills 3620 - 675 = 2945 twips.
    EXPECT_FLOAT_EQ(s.PriceScale, float((3620.0 - 675) / (4 * 2.5)));

    // A flat window on an even grid line: the top is raised by one.
    chart::ChartState flat = frameState();
    fillSeries(flat, std::vector<Day>(20, Day{10, 10, 10, 10}));
    chart::draw::DrawChart(flat, rec, 1, 1);
    EXPECT_EQ(flat.PriceGrid.step, 0.02f);
    EXPECT_EQ(flat.PriceGrid.top, flat.PriceGrid.bottom + 1);
    EXPECT_FLOAT_EQ(flat.BarWidth, 5985.0f / 2);
}

TEST(ChartFrame, HeadingAndStrategyText)
{
    chart::ChartState s = frameState();
    fillSeries(s, std::vector<Day>(20, Day{10, 12, 9, 11}));
    s.Symbol = "goog";
    s.StrategyText = "Hold";
    surface::RecordingSurface rec(W, H);
    const surface::Font before = rec.font();
    chart::draw::DrawChart(s, rec, 1, 20);
    const auto prints = rec.ofKind(RecordKind::Print);
    ASSERT_GE(prints.size(), 2u);
    // The heading is the next-to-last text printed; the strategy text is the last.
    const surface::Record &heading = prints[prints.size() - 2];
    const surface::Record &strategy = prints.back();
    EXPECT_EQ(heading.text, "[goog] "); // empty company name: one blank after the bracket
    EXPECT_DOUBLE_EQ(heading.state.currentX, 795);
    EXPECT_DOUBLE_EQ(heading.state.currentY, 30);
    EXPECT_EQ(heading.state.font.family, "Courier New");
    EXPECT_TRUE(heading.state.font.bold);
    EXPECT_EQ(heading.state.foreColor, s.ChartColors.MAINRulersTextColor());
    EXPECT_EQ(strategy.text, "Hold");
    EXPECT_DOUBLE_EQ(strategy.state.currentY, 300);
    // The surface's font is put back after the bold heading.
    EXPECT_EQ(rec.font(), before);
}

TEST(ChartFrame, FailuresEndTheDrawingAndReachTheCaller)
{
    chart::ChartState s = frameState();
    fillSeries(s, std::vector<Day>(20, Day{10, 12, 9, 11}));
    surface::RecordingSurface rec(W, H);
    // A count of zero days divides by zero after the frame and the grid.
    EXPECT_EQ(errorNumberOf([&] { chart::draw::DrawChart(s, rec, 5, 3); }), rt::ErrDivisionByZero);
    EXPECT_EQ(rec.records().size(), 14u);
    // An index beyond the series.
    rec.clear();
    // 10000 is the last index the series holds.
    EXPECT_EQ(errorNumberOf([&] { chart::draw::DrawChart(s, rec, 1, 10001); }), rt::ErrSubscript);
    EXPECT_EQ(rec.records().size(), 14u);
}
