#include "panel_fixture.h"

using chart::draw::PanelFastStochastic;
using chart::draw::PanelSlowStochastic;
using namespace panel_test;

namespace {

class StochasticPanels : public PanelTest {
protected:
    // Highs 110 and lows 90 on every day, closes stepping through 90..110, so
    // the fast %K of a day is 5 x (close - 90).
    void loadFixedRange(int count)
    {
        for (int k = 1; k <= count; ++k) {
            s.Series.HighPrices(k) = 110;
            s.Series.LowPrices(k) = 90;
            s.Series.ClosePrices(k) = 90 + float((k * 7) % 21);
        }
        s.EndingIndexLimit = rt::Integer(count - 1);
    }
    float close(int k) const { return s.Series.ClosePrices(k); }
};

} // namespace

TEST_F(StochasticPanels, DrawBothLinesOverTheReferenceLinesThenScaleAndTitle)
{
    loadDays(300);
    const struct {
        rt::Integer kind;
        const char *kColour, *dColour, *title;
    } cases[] = {
        {PanelFastStochastic, "TECHFastStochKColor", "TECHFastStochDColor", "Fast Stochastic(5,5)"},
        {PanelSlowStochastic, "TECHSlowStochKColor", "TECHSlowStochDColor", "Slow Stochastic(5,5)"},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(draw(c.kind, 11, 140), 0);
        const std::vector<std::string> want = {
            "Line dot MAINGridColor x3",
            std::string("Line ") + c.kColour + " x130",
            std::string("Line ") + c.dColour + " x130",
            "Line MAINRulersTextColor x3",
            "Print MAINRulersTextColor '100'",
            "Print MAINRulersTextColor '50'",
            "Print MAINRulersTextColor '0'",
            std::string("Print MAINIndicatorLabelsColor '") + c.title + "'",
        };
        EXPECT_EQ(sequence(rec.records()), want);
        const auto l = lines();
        // each line runs from day end + 1 at the plot's left edge to day start
        EXPECT_NEAR(l[3].x1, 750, 1e-3);
        EXPECT_DOUBLE_EQ(l[132].x2, kW - barWidth(11, 140));
        EXPECT_DOUBLE_EQ(l[265].x1, 600); // middle tick from 40 px
        const auto t = texts();
        EXPECT_DOUBLE_EQ(t[0].state.currentX, 225);
        EXPECT_DOUBLE_EQ(t[1].state.currentX, 300);
        EXPECT_DOUBLE_EQ(t[2].state.currentX, 375);
        EXPECT_EQ(rec.state().foreColor, s.ChartColors.MAINIndicatorLabelsColor());
    }
}

TEST_F(StochasticPanels, PercentKAndItsAverage)
{
    loadFixedRange(300);
    const auto g = geometry(1, 50);
    const auto percentK = [&](int k) { return 5.0 * (close(k) - 90); };

    ASSERT_EQ(draw(PanelFastStochastic, 1, 50), 0);
    auto k = inColour(s.ChartColors.TECHFastStochKColor());
    auto d = inColour(s.ChartColors.TECHFastStochDColor());
    ASSERT_EQ(k.size(), 50u);
    // segment of day 1 is drawn last; its start is day 2
    EXPECT_DOUBLE_EQ(k.back().y2, g.PercentY(percentK(1)));
    EXPECT_DOUBLE_EQ(k.back().y1, g.PercentY(percentK(2)));
    // %D of the oldest point (day 51) averages %K of days 51..55
    double mean = 0;
    for (int day = 51; day <= 55; ++day)
        mean += percentK(day) / 5;
    EXPECT_NEAR(d.front().y1, g.PercentY(mean), 1e-3);

    // slow: the mean of three closes against the same range
    ASSERT_EQ(draw(PanelSlowStochastic, 1, 50), 0);
    k = inColour(s.ChartColors.TECHSlowStochKColor());
    const double close3 = (double(close(1)) + close(2) + close(3)) / 3;
    EXPECT_NEAR(k.back().y2, g.PercentY(5 * (close3 - 90)), 1e-3);
}

TEST_F(StochasticPanels, UnchangedPricesGiveZeroWithoutAMessage)
{
    for (int k = 1; k <= 300; ++k) {
        s.Series.HighPrices(k) = 100;
        s.Series.LowPrices(k) = 100;
        s.Series.ClosePrices(k) = 100;
    }
    s.EndingIndexLimit = 299;
    ASSERT_EQ(draw(PanelSlowStochastic, 1, 130), 0);
    for (const surface::Record &l : inColour(s.ChartColors.TECHSlowStochKColor())) {
        ASSERT_DOUBLE_EQ(l.y1, 4480);
        ASSERT_DOUBLE_EQ(l.y2, 4480);
    }
    EXPECT_EQ(inColour(s.ChartColors.TECHSlowStochDColor()).size(), 130u);
    EXPECT_EQ(texts().size(), 4u);
}

TEST_F(StochasticPanels, DaysWhoseWindowsPassTheOldestLoadedDayAreNotDrawn)
{
    // The oldest days of a full history: the window of day 9995 is the last
    // that holds loaded days alone (up to 9999), and the %K line ends there.
    loadFixedRange(10000);
    ASSERT_EQ(draw(PanelFastStochastic, 9900, 9999), 0);
    const auto k = inColour(s.ChartColors.TECHFastStochKColor());
    ASSERT_EQ(k.size(), 95u);
    const auto g = geometry(9900, 9999);
    EXPECT_DOUBLE_EQ(k.front().x1, g.BarX(9995));
    EXPECT_NEAR(k.front().y1, g.PercentY(5.0 * (close(9995) - 90)), 1e-3);
    EXPECT_DOUBLE_EQ(k.back().y2, g.PercentY(5.0 * (close(9900) - 90)));
}
