/*
 * Checks the frame shared by every printed panel kind: band positions, the days-to-x mapping, box
 * widths, reference lines, ticks and label columns. Each test prints one panel through the
 * fixture's print() and inspects the recorded lines, boxes and texts, often against positions
 * computed by geometry() for the same window.
 */
#include "print_panel_fixture.h"

#include <algorithm>

using namespace print_test;
using surface::RecordKind;

namespace {

TEST_F(PrintPanelTest, PanelBandsLieBelowTheDateBandAndEndOnTheFrame)
{
    const auto top = geometry(1, 10, 1);
    EXPECT_EQ(top.T, 3367); // 4 x 4900 / 6 + 100 = 3366.67
    EXPECT_DOUBLE_EQ(top.topLine(), 3372);
    EXPECT_NEAR(top.middleLine(), 3775.333, 0.001);
    EXPECT_NEAR(top.bottomLine(), 4178.667, 0.001);
    const auto bottom = geometry(1, 10, 2);
    EXPECT_EQ(bottom.T, 4183);
    EXPECT_NEAR(bottom.bottomLine(), kSH - 100 - 5 - 0.333, 0.001);
    // The day after the window lies on the plot's left edge.
    EXPECT_FLOAT_EQ(rt::CSng(top.X(11)), 250);
    EXPECT_FLOAT_EQ(rt::CSng(top.X(1)), rt::CSng(kSW - 500 - barWidth(1, 10)));
}

TEST_F(PrintPanelTest, CodesOutsideTheKindsPrintNothing)
{
    waveDays(200);
    // Codes 0, 12 and -1 raise no error and record nothing.
    for (const rt::Integer code : {0, 12, -1}) {
        EXPECT_EQ(print(code, 1, 100), 0);
        EXPECT_TRUE(rec.records().empty()) << code;
    }
}

TEST_F(PrintPanelTest, IndexSymbolsGetOnlyTheNoticeInTheVolumeKinds)
{
    waveDays(200);
    // For an index symbol, the four kinds that need volume print a single notice instead of a
    // panel.
    symbol = QStringLiteral("^DJI");
    for (rt::Integer code = 1; code <= 11; ++code) {
        rec.clear();
        EXPECT_EQ(print(code, 10, 60, 2), 0) << code;
        const bool needsVolume = code == 1 || code == 7 || code == 8 || code == 10;
        if (needsVolume) {
            ASSERT_EQ(rec.records().size(), 1u) << code;
            const auto &notice = rec.records()[0];
            EXPECT_EQ(notice.text, QStringLiteral("No volume data is available"));
            // Centred on the plot: (6100 - 250) / 2 - 100 = 2825, on the panel's middle line.
            EXPECT_FLOAT_EQ(notice.state.currentX, (6100 - 250) / 2 - 100);
            EXPECT_FLOAT_EQ(notice.state.currentY, rt::CSng(geometry(10, 60, 2).middleLine()));
            EXPECT_EQ(notice.state.foreColor, 0);
        } else {
            EXPECT_GT(rec.records().size(), 10u) << code;
        }
    }
    // The test is on the exact text.
    symbol = QStringLiteral("^dji");
    rec.clear();
    print(1, 10, 60);
    EXPECT_FALSE(boxes().empty());
}

TEST_F(PrintPanelTest, BoxesNarrowWithTheWindowLength)
{
    waveDays(1000);
    const struct {
        int n;
        double width;
    } cases[] = {{0, 24}, {29, 24}, {30, 16}, {99, 16}, {100, 8}, {299, 8}, {300, 2}, {699, 2}, {700, 0}};
    for (const auto &c : cases) {
        rec.clear();
        ASSERT_EQ(print(1, 1, rt::Integer(1 + c.n)), 0);
        const auto b = boxes();
        ASSERT_EQ(int(b.size()), c.n + 1);
        // One box per day, n + 1 in all; x1 is the right edge, so x1 - x2 is the width.
        EXPECT_NEAR(b[0].x1 - b[0].x2, c.width, 0.01) << c.n;
    }
}

TEST_F(PrintPanelTest, ReferenceLinesTicksAndLabelColumnsOfEveryKind)
{
    waveDays(200);
    const struct {
        rt::Integer code;
        double middleTick;
        double labelX[3];
    } cases[] = {
        {1, 220, {120, 120, 160}}, {2, 220, {120, 140, 160}}, {3, 200, {120, 140, 160}},
        {4, 200, {120, 140, 160}}, {5, 220, {120, 160, 120}}, {6, 220, {160, 140, 120}},
        // A/D and OBV start their outer labels a pixel clear of the frame line at 100.
        {7, 220, {102, 160, 102}}, {8, 220, {102, 160, 102}}, {9, 200, {120, 120, 160}},
        {10, 200, {120, 160, 120}}, {11, 220, {120, 160, 120}},
    };
    for (const auto &c : cases) {
        rec.clear();
        ASSERT_EQ(print(c.code, 10, 80), 0) << c.code;
        const auto g = geometry(10, 80);
        std::vector<double> dotted;
        std::vector<surface::Record> ticks;
        // Dotted lines are the reference lines across the plot; lines ending at x = 250 from the
        // left are the ticks.
        for (const auto &l : lines()) {
            if (l.state.drawStyle == surface::DrawStyle::Dot) {
                EXPECT_EQ(l.x1, 250);
                EXPECT_EQ(l.x2, 6100);
                EXPECT_EQ(l.color, 0);
                dotted.push_back(l.y1);
            }
            if (l.x2 == 250 && l.x1 < 250)
                ticks.push_back(l);
        }
        std::vector<double> expected{rt::CSng(g.topLine()), rt::CSng(g.bottomLine()), rt::CSng(g.middleLine())};
        // Volume has no bottom reference line, so only the top and middle ones remain.
        if (c.code == 1)
            expected.erase(expected.begin() + 1);
        EXPECT_EQ(dotted, expected) << c.code;
        ASSERT_EQ(ticks.size(), 3u) << c.code;
        // The outer ticks start at 200; the middle tick starts at 200 or 220, depending on the
        // kind.
        EXPECT_EQ(ticks[0].x1, 200);
        EXPECT_EQ(ticks[1].x1, c.middleTick) << c.code;
        EXPECT_EQ(ticks[2].x1, 200);
        EXPECT_FLOAT_EQ(ticks[1].y1, rt::CSng(g.middleLine()));

        const auto labels = rec.ofKind(RecordKind::Print);
        ASSERT_EQ(labels.size(), 3u) << c.code;
        // The top label sits at a fixed 3377, while the other two follow the panel's middle and
        // bottom rows.
        const double rows[] = {3377, g.middleRow(), g.bottomRow()};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(labels[k].state.currentX, c.labelX[k]) << c.code << " label " << k;
            EXPECT_FLOAT_EQ(labels[k].state.currentY, rt::CSng(rows[k])) << c.code << " label " << k;
            EXPECT_EQ(labels[k].state.foreColor, 0);
        }
        // After each panel the surface is left with solid lines of width 1.
        EXPECT_EQ(rec.state().drawStyle, surface::DrawStyle::Solid);
        EXPECT_EQ(rec.state().drawWidth, 1) << c.code;
    }
}

} // namespace
