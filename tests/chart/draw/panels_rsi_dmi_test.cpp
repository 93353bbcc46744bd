#include "panel_fixture.h"

#include <algorithm>
#include <array>

using chart::draw::PanelDirectionalMovementIndex;
using chart::draw::PanelRSI;
using namespace panel_test;

namespace {

class RsiDmiPanels : public PanelTest {
protected:
    void setDay(int k, float high, float low, float close)
    {
        s.Series.HighPrices(k) = high;
        s.Series.LowPrices(k) = low;
        s.Series.ClosePrices(k) = close;
    }
    // Days 1.. newest first from {high, low, close}; older days keep the wave.
    void setDays(std::initializer_list<std::array<float, 3>> days)
    {
        int k = 1;
        for (const auto &d : days)
            setDay(k++, d[0], d[1], d[2]);
    }
    void setFlat(int first, int last, float price)
    {
        for (int k = first; k <= last; ++k)
            setDay(k, price, price, price);
    }
    int drawWithBarWidth(rt::Integer indicator, rt::Integer start, rt::Integer end, rt::Single width)
    {
        rec.clear();
        return draw_test::errorNumberOf(
            [&] { chart::draw::DrawIndicatorPanel(s, rec, 1, indicator, start, end, width); });
    }
    std::vector<surface::Record> plusLine() const { return inColour(s.ChartColors.TECHDMovementPlusColor()); }
    std::vector<surface::Record> minusLine() const { return inColour(s.ChartColors.TECHDMovementMinusColor()); }
};

struct Segment {
    double x1, y1, x2, y2;
    bool operator==(const Segment &) const = default;
};

std::vector<Segment> shapes(const std::vector<surface::Record> &records)
{
    std::vector<Segment> out;
    for (const surface::Record &r : records)
        out.push_back({r.x1, r.y1, r.x2, r.y2});
    return out;
}

bool allOnRow(const std::vector<surface::Record> &records, double y)
{
    return std::all_of(records.begin(), records.end(), [&](const surface::Record &r) { return r.y1 == y && r.y2 == y; });
}

} // namespace

// ---- RSI ------------------------------------------------------------------

TEST_F(RsiDmiPanels, RSILineOverTheReferenceLinesThenScaleAndTitle)
{
    loadDays(300);
    ASSERT_EQ(draw(PanelRSI, 11, 140), 0);
    const std::vector<std::string> want = {
        "Line dot MAINGridColor x3",
        "Line TECHRSIColor x130",
        "Line MAINRulersTextColor x3",
        "Print MAINRulersTextColor '100'",
        "Print MAINRulersTextColor '50'",
        "Print MAINRulersTextColor '0'",
        "Print MAINIndicatorLabelsColor 'RSI(9)'",
    };
    EXPECT_EQ(sequence(rec.records()), want);
    const auto l = lines();
    EXPECT_NEAR(l[3].x1, 750, 1e-3); // from day end + 1 at the plot's left edge
    EXPECT_DOUBLE_EQ(l[132].x2, kW - barWidth(11, 140));
    EXPECT_DOUBLE_EQ(l[135].x1, 600); // middle tick from 40 px
    const auto t = texts();
    EXPECT_DOUBLE_EQ(t[0].state.currentX, 225);
    EXPECT_DOUBLE_EQ(t[1].state.currentX, 300);
    EXPECT_DOUBLE_EQ(t[2].state.currentX, 375);
}

TEST_F(RsiDmiPanels, RSIValuesOnThePercentScale)
{
    loadDays(300);
    save(QStringLiteral("RSI"), QStringLiteral("3"));
    // Day 1 over 10, 12, 11: a gain of 1 then a loss of 2, G = 2/3, L = 2,
    // RSI 25. Day 2 over 12, 11, 10: two gains, RSI 100. Day 3 over 11, 10,
    // 12: a loss of 2 then a gain of 1, G = 1, L = 4/3, RSI 100 - 400/7.
    setDays({{20, 5, 10}, {20, 5, 12}, {20, 5, 11}, {20, 5, 10}, {20, 5, 12}});
    ASSERT_EQ(draw(PanelRSI, 1, 2), 0);
    const auto rsi = inColour(s.ChartColors.TECHRSIColor());
    ASSERT_EQ(rsi.size(), 2u);
    const double perUnit = 8.15; // (905 - 90) / 100
    EXPECT_NEAR(rsi[0].y1, 4480 - (100 - 400.0 / 7) * perUnit, 1e-3);
    EXPECT_NEAR(rsi[0].y2, 3665, 1e-3);
    EXPECT_NEAR(rsi[1].y1, 3665, 1e-3);
    EXPECT_NEAR(rsi[1].y2, 4480 - 25 * perUnit, 1e-3);

    // closes that never change have no RSI: the line runs along the lower row
    setFlat(1, 300, 50);
    ASSERT_EQ(draw(PanelRSI, 1, 130), 0);
    EXPECT_TRUE(allOnRow(inColour(s.ChartColors.TECHRSIColor()), 4480));
}

// ---- Directional Movement -------------------------------------------------

TEST_F(RsiDmiPanels, DirectionalLinesPlusFirstThenScaleAndTitle)
{
    loadDays(300);
    ASSERT_EQ(draw(PanelDirectionalMovementIndex, 11, 140), 0);
    const std::vector<std::string> want = {
        "Line dot MAINGridColor x3",
        "Line TECHDMovementPlusColor x130",
        "Line TECHDMovementMinusColor x130",
        "Line MAINRulersTextColor x3",
        "Print MAINRulersTextColor '1'",
        "Print MAINRulersTextColor '0.5'",
        "Print MAINRulersTextColor '0'",
        "Print MAINIndicatorLabelsColor 'Directional Movement(14)'",
    };
    EXPECT_EQ(sequence(rec.records()), want);
    const auto l = lines();
    EXPECT_NEAR(l[3].x1, 750, 1e-3);
    EXPECT_DOUBLE_EQ(l[265].x1, 675); // middle tick from 45 px
    const auto t = texts();
    for (int k = 0; k < 3; ++k)
        EXPECT_DOUBLE_EQ(t[k].state.currentX, 300) << k;
}

TEST_F(RsiDmiPanels, FractionsOfTheAverageTrueRange)
{
    loadDays(300);
    save(QStringLiteral("DMI"), QStringLiteral("2"));
    // movements +1/0 (range 3), +1/0 (range 2), 0/+1 (range 2): day 1 has
    // +DI 2/5 and -DI 0, day 2 +DI 1/4 and -DI 1/4.
    setDays({{12, 9, 11}, {11, 9, 10}, {10, 8, 9}, {11, 9, 10}});
    ASSERT_EQ(draw(PanelDirectionalMovementIndex, 1, 1), 0);
    const auto plus = plusLine();
    const auto minus = minusLine();
    ASSERT_EQ(plus.size(), 1u);
    ASSERT_EQ(minus.size(), 1u);
    // 0 on the lower row (4480), 1 on the upper (3665)
    EXPECT_NEAR(plus[0].y1, 4480 - 815 * 0.25, 1e-3);
    EXPECT_NEAR(plus[0].y2, 4480 - 815 * 0.4, 1e-3);
    EXPECT_NEAR(minus[0].y1, 4480 - 815 * 0.25, 1e-3);
    EXPECT_DOUBLE_EQ(minus[0].y2, 4480);
}

// An average true range of 0 stops the calculation at that day: older days
// keep 0 and the lines run along the lower row from there; nothing is reported.
TEST_F(RsiDmiPanels, ZeroAverageTrueRangeLeavesOlderDaysAtZero)
{
    loadDays(300);
    save(QStringLiteral("DMI"), QStringLiteral("2"));
    // Whole-number prices keep the carried averages exact. Days of range 4
    // without movement, days 11..16 flat: the average true range of day 11
    // is 0. Day 10 rises to 103: +DI (3 + 0) / (5 + 0) = 0.6.
    for (int k = 1; k <= 40; ++k)
        setDay(k, 102, 98, 100);
    setFlat(11, 16, 100);
    s.Series.HighPrices(10) = 103;
    ASSERT_EQ(draw(PanelDirectionalMovementIndex, 1, 30), 0);
    for (const auto &line : {plusLine(), minusLine()}) {
        ASSERT_EQ(line.size(), 30u);
        // segments of days 30 down to 11 come first
        EXPECT_TRUE(allOnRow(std::vector<surface::Record>(line.begin(), line.begin() + 20), 4480));
        EXPECT_EQ(line[20].y1, 4480); // day 10 starts from day 11
    }
    EXPECT_NEAR(plusLine()[20].y2, 4480 - 815 * 0.6, 1e-3);
    EXPECT_EQ(texts().size(), 4u);

    // failing at once: both lines on the lower row, the scale and title drawn
    setFlat(1, 300, 100);
    ASSERT_EQ(draw(PanelDirectionalMovementIndex, 1, 130), 0);
    EXPECT_TRUE(allOnRow(plusLine(), 4480));
    EXPECT_TRUE(allOnRow(minusLine(), 4480));
    EXPECT_EQ(plusLine().size(), 130u);
    EXPECT_EQ(texts().size(), 4u);
}

// A window reaching the oldest loaded day of a full history leaves out the
// days whose indicators would read past it, and draws the rest as a window
// that stops short of them draws them.
TEST_F(RsiDmiPanels, DeepWindowDrawsWhatAShorterWindowDraws)
{
    loadDays(10000);
    ASSERT_EQ(s.EndingIndexLimit, 9999);
    const rt::Single width = 40;
    ASSERT_EQ(drawWithBarWidth(PanelDirectionalMovementIndex, 9900, 9999, width), 0);
    const auto deepPlus = shapes(plusLine());
    const auto deepMinus = shapes(minusLine());
    EXPECT_EQ(deepPlus.size(), 85u); // days 9900..9984, the oldest joined to day 9985 = 9999 - 14
    ASSERT_EQ(drawWithBarWidth(PanelDirectionalMovementIndex, 9900, 9984, width), 0);
    EXPECT_EQ(deepPlus, shapes(plusLine()));
    EXPECT_EQ(deepMinus, shapes(minusLine()));
    EXPECT_FALSE(allOnRow(plusLine(), 4480));
}
