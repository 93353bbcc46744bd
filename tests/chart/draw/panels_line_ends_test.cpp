// Where the series of the panels end near the oldest loaded day. A panel
// draws the value of a day only when its calculation reads loaded days alone:
// a line ends at its oldest whole day, a box series stops there, and the scale
// is taken over the days drawn, so the entries after the oldest loaded day
// never show. A window that ends before those days draws as if the history
// went on.

#include "panel_fixture.h"
#include "tests/chart/support/drawn_part.h"

#include <algorithm>

using namespace chart::draw;
using namespace panel_test;

namespace {

using ColourOf = rt::Long (chart::clsChartColors::*)() const;
using Colors = chart::clsChartColors;

struct Series {
    ColourOf colour;
    int oldestDay; // the oldest day whose value is drawn
};

struct Kind {
    const char *name;
    rt::Integer kind;
    std::vector<Series> series;
    bool boxes;
};

// With the default periods and 80 loaded days.
const Kind kKinds[] = {
    {"RSI", PanelRSI, {{&Colors::TECHRSIColor, 72}}, false},
    {"fast stochastic", PanelFastStochastic, {{&Colors::TECHFastStochKColor, 76}, {&Colors::TECHFastStochDColor, 72}},
     false},
    {"slow stochastic", PanelSlowStochastic, {{&Colors::TECHSlowStochKColor, 74}, {&Colors::TECHSlowStochDColor, 70}},
     false},
    {"directional movement", PanelDirectionalMovementIndex,
     {{&Colors::TECHDMovementPlusColor, 66}, {&Colors::TECHDMovementMinusColor, 66}}, false},
    {"Williams", PanelWilliamsR, {{&Colors::TECHWilliamsRColor, 66}}, false},
    {"Chaikin", PanelChaikinOscillator, {{&Colors::TECHChaikinOscillatorColor, 80}}, false},
    {"MACD lines", PanelMACD, {{&Colors::TECHMACDMA1Color, 53}, {&Colors::TECHMACDMA2Color, 44}}, false},
    {"MACD histogram", PanelMACD, {{&Colors::TECHMACDSignalColor, 43}}, true},
    {"MA oscillator", PanelMovingAverageOscillator, {{&Colors::TECHMAOscillatorColor, 69}}, true},
    {"on balance volume", PanelOnBalanceVolume, {{&Colors::TECHOBVColor, 79}}, true},
    {"accumulation/distribution", PanelAccumulationDistribution, {{&Colors::TECHAccuDistColor, 80}}, true},
    {"volume", PanelVolume, {{&Colors::TECHVolumeColor, 80}}, true},
};

using charttest::drawnParts;
using charttest::leftmostMark;

class PanelLineEnds : public PanelTest {
protected:
    // 200 days of which the oldest 120 are not loaded: their entries still
    // hold days (as another symbol's would) unless cleared.
    void SetUp() override
    {
        PanelTest::SetUp();
        loadDays(200);
        s.EndingIndexLimit = 80;
    }
    void clearUnloadedDays()
    {
        for (int i = 81; i <= 200; ++i) {
            s.Series.HighPrices(i) = s.Series.LowPrices(i) = s.Series.ClosePrices(i) = 0;
            s.Series.TradingVolumes(i) = 0;
        }
    }
    std::vector<std::string> drawn(rt::Integer kind, rt::Integer start, rt::Integer end)
    {
        EXPECT_EQ(draw(kind, start, end), 0);
        return drawnParts(rec);
    }
};

} // namespace

TEST_F(PanelLineEnds, EachSeriesEndsAtItsOldestWholeDay)
{
    for (const Kind &k : kKinds) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(draw(k.kind, 1, 80), 0);
        const PanelGeometry g = geometry(1, 80);
        for (const Series &series : k.series) {
            SCOPED_TRACE(series.oldestDay);
            const auto marks = inColour((s.ChartColors.*series.colour)());
            // A line's oldest segment comes from its oldest whole day; a box
            // series has one box a day up to it.
            ASSERT_EQ(marks.size(), std::size_t(k.boxes ? series.oldestDay : series.oldestDay - 1));
            EXPECT_NEAR(leftmostMark(marks, k.boxes), g.BarX(rt::Integer(series.oldestDay)), 1e-6);
        }
    }
}

TEST_F(PanelLineEnds, WhatIsDrawnNeverDependsOnTheDaysAfterTheOldestLoadedOne)
{
    // Series, scales and labels alike, for windows that reach that day.
    for (const Kind &k : kKinds) {
        for (const auto &[start, end] : {std::pair<int, int>{1, 80}, {40, 80}, {70, 80}}) {
            SCOPED_TRACE(testing::Message() << k.name << " " << start << ".." << end);
            SetUp();
            const auto withDays = drawn(k.kind, rt::Integer(start), rt::Integer(end));
            clearUnloadedDays();
            EXPECT_EQ(drawn(k.kind, rt::Integer(start), rt::Integer(end)), withDays);
        }
    }
}

TEST_F(PanelLineEnds, WindowsBeforeTheOldestWholeDaysDrawAsBefore)
{
    for (const Kind &k : kKinds) {
        SCOPED_TRACE(k.name);
        int oldest = 80;
        for (const Series &series : k.series)
            oldest = std::min(oldest, series.oldestDay);
        const auto end = rt::Integer(oldest - 1);
        s.EndingIndexLimit = 80;
        const auto limited = drawn(k.kind, 1, end);
        s.EndingIndexLimit = 199;
        EXPECT_EQ(drawn(k.kind, 1, end), limited);
        // Every line still reaches the plot's left edge.
        if (!k.boxes) {
            for (const Series &series : k.series)
                EXPECT_EQ(inColour((s.ChartColors.*series.colour)()).size(), std::size_t(end));
        }
    }
}

TEST_F(PanelLineEnds, APanelWithoutWholeDaysDrawsNoSeriesAndAZeroScale)
{
    // The window 70..80: MACD draws no day, so its scale labels read 0.
    ASSERT_EQ(draw(PanelMACD, 70, 80), 0);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(inColour(s.ChartColors.TECHMACDMA1Color()).empty());
    const auto labels = texts();
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0].text, QStringLiteral(".0"));
    EXPECT_EQ(labels[2].text, QStringLiteral("-.0"));

    // The day 80 alone: On Balance Volume has no day before it to compare with.
    ASSERT_EQ(draw(PanelOnBalanceVolume, 80, 80), 0);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(texts().back().text, QStringLiteral("On Balance Volume"));
}
