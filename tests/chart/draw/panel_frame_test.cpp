/*
 * Checks PanelGeometry's arithmetic on recording surfaces of given heights and the bar-count bands
 * of PanelBoxHalfWidth. It also checks that DrawIndicatorPanel draws nothing for unknown kinds and
 * places the second panel one panel height lower.
 */
#include "panel_fixture.h"

using chart::draw::PanelBoxHalfWidth;
using chart::draw::PanelGeometry;
using namespace panel_test;

namespace {

struct TopCase {
    double H;
    int panel;
    rt::Long top;
};

} // namespace

TEST(PanelGeometry, TopEdgeRoundsHalvesToEven)
{
    // Panel 1's top is H * 4 / 6 and panel 2's is H * 5 / 6, so 5430 gives 3620 and 4525. Halves
    // round to even, so 4527.5 goes to 4528. A height of 60000 tests that 50000 is kept intact.
    const TopCase cases[] = {
        {5430, 1, 3620}, {5430, 2, 4525}, // exact
        {5431, 1, 3621}, {5431, 2, 4526}, // 3620.67 and 4525.83
        {5433, 1, 3622}, {5433, 2, 4528}, // 4527.5 goes to the even neighbour
        {60000, 2, 50000},                // taller than a 16-bit twip count
    };
    for (const TopCase &c : cases) {
        const surface::RecordingSurface rec(kW, c.H);
        EXPECT_EQ(PanelGeometry(rec, rt::Integer(c.panel), 1, 45).PanelTop, c.top) << c.H << " panel " << c.panel;
    }
}

TEST(PanelGeometry, RowsLeftEdgeAndValuePlacement)
{
    const surface::RecordingSurface rec(kW, kH);
    const PanelGeometry g(rec, 1, 1, 45);
    EXPECT_EQ(g.PanelLeft, 750);
    // The rows lie 45 twips inside the 905-twip panel: 3620 + 45, the midpoint, and 4525 - 45.
    EXPECT_DOUBLE_EQ(g.upperRow(), 3665);
    EXPECT_DOUBLE_EQ(g.middleRow(), 4072.5);
    EXPECT_DOUBLE_EQ(g.lowerRow(), 4480);

    EXPECT_DOUBLE_EQ(g.PercentY(100), 3665);
    EXPECT_DOUBLE_EQ(g.PercentY(50), 4072.5);
    EXPECT_DOUBLE_EQ(g.PercentY(0), 4480);
    EXPECT_DOUBLE_EQ(g.CentredY(2.5, 2.5), 3665);
    EXPECT_DOUBLE_EQ(g.CentredY(0, 2.5), 4072.5);
    EXPECT_DOUBLE_EQ(g.CentredY(-2.5, 2.5), 4480);
    // A zero range reaches the division and raises the division-by-zero error.
    EXPECT_EQ(draw_test::errorNumberOf([&] { g.CentredY(1, 0); }), rt::ErrDivisionByZero);

    // Day start_index + k lies k + 1 bar widths left of the right edge.
    const PanelGeometry shifted(rec, 1, 10, 45);
    EXPECT_DOUBLE_EQ(shifted.BarX(10), kW - 45);
    EXPECT_DOUBLE_EQ(shifted.BarX(12), kW - 135);
}

TEST(PanelGeometry, BoxHalfWidthBands)
{
    const surface::RecordingSurface rec(kW, kH);
    const PanelGeometry g(rec, 1, 1, 45);
    const struct {
        int n;
        rt::Single halfWidth;
    } cases[] = {
        {-3, 60}, {29, 60}, {30, 30}, {99, 30}, {100, 15}, {299, 15}, {300, 9.8999996f}, {699, 9.8999996f}, {700, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PanelBoxHalfWidth(g, 1, rt::Integer(1 + c.n)), c.halfWidth) << c.n;
}

class PanelDispatch : public PanelTest {};

TEST_F(PanelDispatch, KindsOutsideTheListDrawNothing)
{
    loadDays(200);
    // 12 and the other values lie outside the panel kinds: the drawing reports no error and
    // records nothing.
    for (const rt::Integer indicator : {0, 12, -1, 32767}) {
        EXPECT_EQ(draw(indicator, 1, 130), 0);
        EXPECT_TRUE(rec.records().empty()) << indicator;
    }
}

TEST_F(PanelDispatch, SecondPanelLiesOneSixthLower)
{
    loadDays(200);
    ASSERT_EQ(draw(chart::draw::PanelVolume, 1, 130, 2), 0);
    const auto l = lines();
    ASSERT_GE(l.size(), 3u);
    // The same offsets as panel 1, added to panel 2's top of 4525: rows at +45, +452.5 and +860,
    // and the title at +75.
    EXPECT_DOUBLE_EQ(l[0].y1, 4525 + 45);
    EXPECT_DOUBLE_EQ(l[1].y1, 4525 + 452.5);
    EXPECT_DOUBLE_EQ(l[2].y1, 4525 + 905 - 45);
    EXPECT_DOUBLE_EQ(texts().back().state.currentY, 4525 + 75);
}
