#include "panel_fixture.h"

#include <algorithm>
#include <array>

using chart::draw::PanelWilliamsR;
using namespace panel_test;

namespace {

class WilliamsPanel : public PanelTest {
protected:
    void setDay(int k, float high, float low, float close)
    {
        s.Series.HighPrices(k) = high;
        s.Series.LowPrices(k) = low;
        s.Series.ClosePrices(k) = close;
    }
    std::vector<surface::Record> series() const { return inColour(s.ChartColors.TECHWilliamsRColor()); }
};

bool allOnRow(const std::vector<surface::Record> &records, double y)
{
    return std::all_of(records.begin(), records.end(), [&](const surface::Record &r) { return r.y1 == y && r.y2 == y; });
}

} // namespace

TEST_F(WilliamsPanel, LevelLinesSeriesFiveTicksAndFiveLabels)
{
    loadDays(300);
    ASSERT_EQ(draw(PanelWilliamsR, 1, 130), 0);
    const std::vector<std::string> want = {
        "Line dot MAINGridColor x3",
        "Line TECHWilliamsRLinesColor x2",
        "Line TECHWilliamsRColor x130",
        "Line MAINRulersTextColor x5",
        "Print MAINRulersTextColor '  0'",
        "Print MAINRulersTextColor ' -80'",
        "Print MAINRulersTextColor ' -50'",
        "Print MAINRulersTextColor ' -20'",
        "Print MAINRulersTextColor '-100'",
        "Print MAINIndicatorLabelsColor 'Williams %R(14)'",
    };
    EXPECT_EQ(sequence(rec.records()), want);

    const auto l = lines();
    // the -80 level (PercentY(20)) and the -20 level (PercentY(80)), full width
    const double minus80 = 3665 + 0.8 * 815;
    const double minus20 = 3665 + 0.2 * 815;
    EXPECT_DOUBLE_EQ(l[3].y1, minus80);
    EXPECT_DOUBLE_EQ(l[4].y1, minus20);
    for (int k : {3, 4}) {
        EXPECT_DOUBLE_EQ(l[k].x1, 750);
        EXPECT_DOUBLE_EQ(l[k].x2, kW);
    }
    EXPECT_NEAR(l[5].x1, 750, 1e-3); // the series starts at the plot's left edge
    // ticks: the shared three (middle from 45 px), then at the two levels
    const double tickY[] = {4480, 3665, 4072.5, minus80, minus20};
    const double tickFrom[] = {375, 375, 675, 675, 675};
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(l[135 + k].y1, tickY[k]) << k;
        EXPECT_DOUBLE_EQ(l[135 + k].x1, tickFrom[k]) << k;
        EXPECT_DOUBLE_EQ(l[135 + k].x2, 750) << k;
    }
    const auto t = texts();
    // "-100" (24.9 px wide) moves from 25 px to 24 px, to end a pixel short of the border at 50 px.
    const double labelX[] = {300, 300, 300, 300, 360};
    const double labelY[] = {3710, 3620 + 1.5 * 452.5 - 180, 4072.5 - 105, 3620 + 0.5 * 452.5 - 15, 4270};
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(t[k].state.currentX, labelX[k]) << k;
        EXPECT_DOUBLE_EQ(t[k].state.currentY, labelY[k]) << k;
    }
}

TEST_F(WilliamsPanel, PercentRShiftedOntoThePercentScale)
{
    loadDays(300);
    save(QStringLiteral("Williams"), QStringLiteral("2"));
    // two-day windows: day 1 (high 12, low 8, close 11) -25, day 2 closes at
    // the lowest Low -100, day 3 at the highest High 0
    setDay(1, 10, 8, 11);
    setDay(2, 12, 9, 7);
    setDay(3, 11, 7, 11);
    setDay(4, 11, 7, 0);
    ASSERT_EQ(draw(PanelWilliamsR, 1, 2), 0);
    const auto r = series();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NEAR(r[0].y1, 3665, 1e-3); // 0 on the upper row
    EXPECT_NEAR(r[0].y2, 4480, 1e-3); // -100 on the lower row
    EXPECT_NEAR(r[1].y1, 4480, 1e-3);
    EXPECT_NEAR(r[1].y2, 4480 - 75 * 8.15, 1e-3);
}

// Days 21..23 trade at one price: the three-day window of day 21 has no
// range, the calculation stops there, and that day and every older one keep
// %R 0, drawn on the upper row. The failure is absorbed.
TEST_F(WilliamsPanel, FlatStretchRunsAlongTheUpperRow)
{
    loadDays(300);
    save(QStringLiteral("Williams"), QStringLiteral("3"));
    for (int k = 21; k <= 23; ++k)
        setDay(k, 100, 100, 100);
    ASSERT_EQ(draw(PanelWilliamsR, 1, 60), 0);
    const auto r = series();
    ASSERT_EQ(r.size(), 60u);
    EXPECT_TRUE(allOnRow(std::vector<surface::Record>(r.begin(), r.begin() + 40), 3665)); // days 60..21
    EXPECT_EQ(r[40].y1, 3665);
    EXPECT_FALSE(allOnRow(std::vector<surface::Record>(r.begin() + 41, r.end()), 3665));
    EXPECT_EQ(texts().size(), 6u);
}

// Day 10 closes so far below its range that its %R cannot be placed: its
// segment fails. The first failure of the panel is absorbed and the series
// drawn again; the next one reaches the caller.
TEST_F(WilliamsPanel, SecondFailureReachesTheCaller)
{
    const struct {
        bool flatStretch;
        std::size_t segments; // drawn before the failure reached the caller
    } cases[] = {
        {false, 100}, // the segment fails twice: days 60..11 drawn twice
        {true, 50},   // the flat stretch spent the absorption: days 60..11 once
    };
    for (const auto &c : cases) {
        loadDays(300);
        save(QStringLiteral("Williams"), QStringLiteral("3"));
        for (int k = 10; k <= 12; ++k)
            setDay(k, 101, 100, 100.5f);
        s.Series.ClosePrices(10) = -1e36f; // %R -1e38
        if (c.flatStretch)
            for (int k = 21; k <= 23; ++k)
                setDay(k, 100, 100, 100);
        EXPECT_EQ(draw(PanelWilliamsR, 1, 60), rt::ErrOverflow) << c.flatStretch;
        EXPECT_EQ(series().size(), c.segments) << c.flatStretch;
        EXPECT_TRUE(texts().empty()) << c.flatStretch;
    }
}

// Only days below EndingIndexLimit - n are drawn; with a full history the
// calculation also stops at the end of the series, which is absorbed.
TEST_F(WilliamsPanel, OldestLoadedDaysAreLeftOut)
{
    loadDays(10000);
    ASSERT_EQ(s.EndingIndexLimit, 9999);
    ASSERT_EQ(draw(PanelWilliamsR, 9900, 9999), 0);
    const auto r = series();
    ASSERT_EQ(r.size(), 85u); // days 9900..9984
    EXPECT_DOUBLE_EQ(r.front().x1, geometry(9900, 9999).BarX(9985));
    const auto levels = inColour(s.ChartColors.TECHWilliamsRLinesColor());
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_DOUBLE_EQ(levels[0].x1, 750);
    EXPECT_EQ(texts().size(), 6u);
}
