/*
 * Tests for the Volume panel through the PanelTest fixture: each test loads a synthetic series
 * with loadDays, draws PanelVolume over a window of days with draw(kind, start, end), and checks
 * what the recording surface captured. Tests check the order of drawing calls, the geometry of
 * grid lines, ticks and labels, box height and width, zero volumes, and market index symbols that
 * replace the panel with a message.
 */
#include "chart/draw/chart_fonts.h"
#include "panel_fixture.h"

using chart::draw::PanelVolume;
using namespace panel_test;

namespace {

class VolumePanel : public PanelTest {};

} // namespace

TEST_F(VolumePanel, DrawsLinesBarsTicksLabelsAndTitleInOrder)
{
    loadDays(200);
    // The window runs from day 1 to day 30, so one volume box is drawn for each of the 30 days.
    ASSERT_EQ(draw(PanelVolume, 1, 30), 0);
    const std::vector<std::string> want = {
        "Line dot MAINGridColor x3",
        "FilledBox TECHVolumeColor x30",
        "Line MAINRulersTextColor x3",
        "Print MAINRulersTextColor '2,1 T'",
        "Print MAINRulersTextColor '1,0 T'",
        "Print MAINRulersTextColor '0'",
        "Print MAINIndicatorLabelsColor 'Volume'",
    };
    EXPECT_EQ(sequence(rec.records()), want);

    // The first three lines are the dotted grid rows, spanning from the plot's left edge at 750 to
    // the full width.
    const auto l = lines();
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(l[k].x1, 750);
        EXPECT_DOUBLE_EQ(l[k].x2, kW);
    }
    // ticks: lower row, upper row, then the middle row from 45 px
    EXPECT_DOUBLE_EQ(l[3].y1, 4480);
    EXPECT_DOUBLE_EQ(l[3].x1, 375);
    EXPECT_DOUBLE_EQ(l[4].y1, 3665);
    EXPECT_DOUBLE_EQ(l[5].y1, 4072.5);
    EXPECT_DOUBLE_EQ(l[5].x1, 675);
    EXPECT_DOUBLE_EQ(l[5].x2, 750);

    const auto t = texts();
    // The two scale labels start at 75, the zero label at 375 and the title at 810.
    const double labelX[] = {75, 75, 375, 810};
    const double labelY[] = {3710, 4072.5 - 105, 3620 + 905 - 255, 3695};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(t[k].state.currentX, labelX[k]) << k;
        EXPECT_DOUBLE_EQ(t[k].state.currentY, labelY[k]) << k;
    }
    EXPECT_EQ(t[3].state.font, chart::draw::lblfontFont());

    // The panel leaves the title's colour, a solid line style and its own font.
    EXPECT_EQ(rec.state().foreColor, s.ChartColors.MAINIndicatorLabelsColor());
    EXPECT_EQ(rec.state().drawStyle, surface::DrawStyle::Solid);
    EXPECT_EQ(rec.state().font, surface::Font());
}

TEST_F(VolumePanel, LargestVolumeReachesTheUpperRowAndHalfOfItTheMiddle)
{
    loadDays(200);
    s.Series.TradingVolumes(3) = 8000;
    s.Series.TradingVolumes(4) = 4000;
    s.Series.TradingVolumes(5) = 0;
    // The window covers days 3..20, which gives 18 boxes, and 8000 is its largest volume.
    ASSERT_EQ(draw(PanelVolume, 3, 20), 0);
    const auto b = boxes();
    ASSERT_EQ(b.size(), 18u);
    // Day 3 is the newest day in this window, so its x lies one bar width in from the right edge.
    const double x3 = kW - barWidth(3, 20);
    // newest day first, from the lower row up
    EXPECT_DOUBLE_EQ(b[0].x1, x3 - 60);
    EXPECT_DOUBLE_EQ(b[0].x2, x3 + 60);
    EXPECT_DOUBLE_EQ(b[0].y1, 4480);
    EXPECT_DOUBLE_EQ(b[0].y2, 3665);
    // 4000 is half of the largest volume and lands on the middle row, since 4072.5 is halfway
    // between 4480 and 3665.
    EXPECT_DOUBLE_EQ(b[1].y2, 4072.5);
    EXPECT_DOUBLE_EQ(b[2].y2, 4480);
    EXPECT_EQ(texts()[0].text, QStringLiteral("8,0 T"));
    EXPECT_EQ(texts()[1].text, QStringLiteral("4,0 T"));
}

TEST_F(VolumePanel, BarWidthFollowsTheWindowLength)
{
    loadDays(800);
    const struct {
        int n;
        double left, right; // around x
    } cases[] = {
        {29, -60, 60}, {30, -30, 30}, {299, -15, 15}, {300, -15, 0}, {699, -15, 0}, {700, 0, 0},
    };
    for (const auto &c : cases) {
        // Each case draws days 1..1+n and measures day 1's box. It is 60 twips either side of x
        // below n = 30, 30 at n = 30, and 15 up to n = 299. From n = 300 it spans only the 15
        // twips to the left, and from n = 700 it collapses to x.
        const rt::Integer end = rt::Integer(1 + c.n);
        ASSERT_EQ(draw(PanelVolume, 1, end), 0);
        const surface::Record first = boxes().front();
        const double x = kW - double(barWidth(1, end));
        EXPECT_DOUBLE_EQ(first.x1, x + c.left) << c.n;
        EXPECT_DOUBLE_EQ(first.x2, x + c.right) << c.n;
    }
}

TEST_F(VolumePanel, ZeroVolumesDrawFlatBarsAndEmptyLabels)
{
    loadDays(200);
    for (int i = 1; i <= 200; ++i)
        s.Series.TradingVolumes(i) = 0;
    ASSERT_EQ(draw(PanelVolume, 1, 130), 0);
    for (const surface::Record &b : boxes())
        ASSERT_DOUBLE_EQ(b.y2, 4480);
    const auto t = texts();
    // The texts are the two scale labels, which are empty here, the third ruler label and the
    // title.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, QString());
    EXPECT_EQ(t[1].text, QString());
    EXPECT_EQ(t[3].text, QStringLiteral("Volume"));
}

TEST_F(VolumePanel, MarketIndexesShowOnlyAMessage)
{
    loadDays(200);
    const struct {
        const char *symbol;
        bool index;
    } cases[] = {
        {"^IXIC", true}, {"^DJI", true}, {"^GSPC", true}, {"^dji", false}, {"^gspc", false}, {"IBM", false},
    };
    for (const auto &c : cases) {
        s.Symbol = QString::fromLatin1(c.symbol);
        ASSERT_EQ(draw(PanelVolume, 1, 130), 0);
        if (c.index) {
            ASSERT_EQ(rec.records().size(), 1u) << c.symbol;
            const surface::Record &r = rec.records()[0];
            EXPECT_EQ(describe(r), "Print MAINIndicatorLabelsColor 'No volume data is available'");
            EXPECT_DOUBLE_EQ(r.state.currentX, kW / 2 - 900);
            // The message is placed 900 twips left of the centre and 120 above the middle row.
            EXPECT_DOUBLE_EQ(r.state.currentY, 4072.5 - 120);
        } else {
            EXPECT_EQ(boxes().size(), 130u) << c.symbol;
        }
    }
}

// The index check applies only to the volume panel; another kind, given the same symbol, still
// draws its full title.
TEST_F(VolumePanel, OtherKindsIgnoreTheIndexSymbol)
{
    loadDays(200);
    s.Symbol = QStringLiteral("^IXIC");
    ASSERT_EQ(draw(chart::draw::PanelFastStochastic, 1, 130), 0);
    EXPECT_EQ(texts().back().text, QStringLiteral("Fast Stochastic(5,5)"));
}
