#include "panel_fixture.h"

#include <algorithm>

using chart::draw::PanelAccumulationDistribution;
using chart::draw::PanelChaikinOscillator;
using chart::draw::PanelOnBalanceVolume;
using namespace panel_test;

namespace {

class VolumeFlowPanels : public PanelTest {
protected:
    void setDay(int k, float high, float low, float close, int volume)
    {
        s.Series.HighPrices(k) = high;
        s.Series.LowPrices(k) = low;
        s.Series.ClosePrices(k) = close;
        s.Series.TradingVolumes(k) = volume;
    }
};

struct Kind {
    rt::Integer code;
    const char *mark; // the series' records, as sequence() names them
    const char *title;
};

const Kind kAccumulation{PanelAccumulationDistribution, "FilledBox TECHAccuDistColor",
                         "Accumulation/Distribution"};
const Kind kBalance{PanelOnBalanceVolume, "FilledBox TECHOBVColor", "On Balance Volume"};
const Kind kChaikin{PanelChaikinOscillator, "Line TECHChaikinOscillatorColor", "Chaikin Oscillator (3,10)"};

// The shared sequence with `marks` records of the series.
std::vector<std::string> panelSequence(const Kind &k, int marks, const QString &largest)
{
    std::vector<std::string> out = {"Line dot MAINGridColor x3"};
    if (marks > 0)
        out.push_back(std::string(k.mark) + " x" + std::to_string(marks));
    out.push_back("Line MAINRulersTextColor x3");
    out.push_back("Print MAINRulersTextColor ' " + largest.toStdString() + "'");
    out.push_back("Print MAINRulersTextColor '  0'");
    out.push_back("Print MAINRulersTextColor '-" + largest.toStdString() + "'");
    out.push_back(std::string("Print MAINIndicatorLabelsColor '") + k.title + "'");
    return out;
}

} // namespace

// Three days, oldest first: closing at the High on 100 shares (+100), at the
// Low on 50 (-50), mid-range on 40 (0), from 0 at the day before the window.
TEST_F(VolumeFlowPanels, AccumulationDistributionBoxesFromTheMiddleRow)
{
    loadDays(300);
    setDay(3, 10, 8, 10, 100);
    setDay(2, 10, 8, 8, 50);
    setDay(1, 10, 6, 8, 40);
    ASSERT_EQ(draw(PanelAccumulationDistribution, 1, 3), 0);
    EXPECT_EQ(sequence(rec.records()), panelSequence(kAccumulation, 3, QStringLiteral("1 T")));
    const auto b = boxes();
    // oldest day first, 4 px either side of its x, from the middle row
    const double x3 = kW - 3 * double(barWidth(1, 3));
    EXPECT_DOUBLE_EQ(b[0].x1, x3 + 60);
    EXPECT_DOUBLE_EQ(b[0].x2, x3 - 60);
    EXPECT_DOUBLE_EQ(b[0].y1, 4072.5);
    EXPECT_DOUBLE_EQ(b[0].y2, 3665);   // 100, the scale
    EXPECT_DOUBLE_EQ(b[1].y2, 3868.75); // 50
    EXPECT_DOUBLE_EQ(b[2].y2, 3868.75);
    EXPECT_DOUBLE_EQ(lines()[5].x1, 600); // middle tick from 40 px
    const auto t = texts();
    EXPECT_DOUBLE_EQ(t[0].state.currentX, 75);
    EXPECT_DOUBLE_EQ(t[1].state.currentX, 300);
    EXPECT_DOUBLE_EQ(t[2].state.currentX, 75);
}

// The outer labels name the scale, the values at the upper and lower rows,
// also when it comes from the smallest value. Largest 2,000,000 and smallest
// -5,000,000: the scale is 5,000,000.
TEST_F(VolumeFlowPanels, LabelsNameTheScaleWhenTheSmallestSetsIt)
{
    for (const Kind &k : {kAccumulation, kBalance}) {
        loadDays(300);
        // day 2 falls to its Low on 5,000,000 shares, day 1 rises to its High on 7,000,000
        setDay(3, 12, 8, 10, 1);
        setDay(2, 10, 8, 8, 5000000);
        setDay(1, 12, 8, 12, 7000000);
        ASSERT_EQ(draw(k.code, 1, 2), 0) << k.title;
        EXPECT_EQ(sequence(rec.records()), panelSequence(k, 2, QStringLiteral("5,0 M"))) << k.title;
        const auto b = boxes();
        EXPECT_DOUBLE_EQ(b[0].y2, 4480) << k.title;               // -5,000,000 on the lower row
        EXPECT_DOUBLE_EQ(b[1].y2, 4072.5 - 0.4 * 407.5) << k.title; // 40 % up to the upper row
    }

    // Chaikin of an accumulation falling by 1,000 a day: -3,500 on every
    // computed day, 0 on the ten oldest, so the largest value is 0.
    loadDays(300);
    for (int day = 1; day <= 60; ++day)
        setDay(day, 12, 8, 8, 1000);
    ASSERT_EQ(draw(PanelChaikinOscillator, 1, 30), 0);
    EXPECT_EQ(sequence(rec.records()), panelSequence(kChaikin, 30, QStringLiteral("3,5 T")));
    EXPECT_NEAR(inColour(s.ChartColors.TECHChaikinOscillatorColor()).back().y2, 4480, 1e-2);
}

// No volume, no values: reference lines, ticks, labels and title only.
TEST_F(VolumeFlowPanels, ZeroVolumesPlaceNoMarks)
{
    for (const Kind &k : {kAccumulation, kBalance, kChaikin}) {
        loadDays(300);
        for (int i = 1; i <= 300; ++i)
            s.Series.TradingVolumes(i) = 0;
        ASSERT_EQ(draw(k.code, 1, 130), 0) << k.title;
        EXPECT_EQ(sequence(rec.records()), panelSequence(k, 0, QString())) << k.title;
    }
}

TEST_F(VolumeFlowPanels, MarketIndexesShowOnlyAMessage)
{
    loadDays(300);
    for (const Kind &k : {kAccumulation, kBalance, kChaikin}) {
        s.Symbol = QStringLiteral("^GSPC");
        ASSERT_EQ(draw(k.code, 1, 130, 2), 0) << k.title;
        ASSERT_EQ(rec.records().size(), 1u) << k.title;
        const surface::Record &m = rec.records()[0];
        EXPECT_EQ(m.text, QStringLiteral("No volume data is available"));
        EXPECT_DOUBLE_EQ(m.state.currentX, kW / 2 - 900);
        EXPECT_DOUBLE_EQ(m.state.currentY, 4525 + 452.5 - 120);

        s.Symbol = QStringLiteral("^gspc"); // not an index: the full panel
        ASSERT_EQ(draw(k.code, 1, 130, 2), 0) << k.title;
        EXPECT_EQ(texts().back().text, QString::fromLatin1(k.title));
        EXPECT_GT(rec.records().size(), 100u) << k.title;
    }
}

// A line of an accumulation that adds each day's whole volume, periods 2 and
// 4: on days 6..1 (oldest first) the volumes 1, 2, 6, 2, 8, 4 accumulate to
// 1, 3, 9, 11, 19, 23, so day 1 is (23 + 19) / 2 - (23 + 19 + 11 + 9) / 4 =
// 5.5 and day 2 is 4.5; the four oldest days lie on the middle row.
TEST_F(VolumeFlowPanels, ChaikinLineOfShortMinusLongAverage)
{
    loadDays(300);
    save(QStringLiteral("ChaikinShort"), QStringLiteral("2"));
    save(QStringLiteral("ChaikinLong"), QStringLiteral("4"));
    const int volumes[] = {4, 8, 2, 6, 2, 1};
    for (int k = 1; k <= 6; ++k)
        setDay(k, 10, 8, 10, volumes[k - 1]);
    ASSERT_EQ(draw(PanelChaikinOscillator, 1, 6), 0);
    const auto l = inColour(s.ChartColors.TECHChaikinOscillatorColor());
    ASSERT_EQ(l.size(), 6u);
    EXPECT_NEAR(l[0].x1, 750, 1e-3);
    for (int k = 0; k < 4; ++k) { // days 6..3
        EXPECT_DOUBLE_EQ(l[k].y1, 4072.5) << k;
        EXPECT_DOUBLE_EQ(l[k].y2, 4072.5) << k;
    }
    EXPECT_DOUBLE_EQ(l[4].y2, 4072.5 - 407.5 * 4.5 / 5.5);
    EXPECT_DOUBLE_EQ(l[5].y2, 3665);
    EXPECT_EQ(texts().back().text, QStringLiteral("Chaikin Oscillator (2,4)"));
}

TEST_F(VolumeFlowPanels, ChaikinWithDefaultPeriods)
{
    loadDays(300);
    ASSERT_EQ(draw(PanelChaikinOscillator, 1, 130), 0);
    const auto l = inColour(s.ChartColors.TECHChaikinOscillatorColor());
    ASSERT_EQ(l.size(), 130u);
    EXPECT_EQ(texts().back().text, QStringLiteral("Chaikin Oscillator (3,10)"));
    // the ten oldest days of the window have no value: the middle row from 50 px
    EXPECT_NEAR(l[0].x1, 750, 1e-3);
    for (int k = 0; k < 10; ++k)
        EXPECT_TRUE(l[k].y1 == 4072.5 && l[k].y2 == 4072.5) << k;
    EXPECT_NE(l[10].y2, 4072.5);

    // a window no longer than the long period has no values: no line
    ASSERT_EQ(draw(PanelChaikinOscillator, 1, 10), 0);
    EXPECT_EQ(sequence(rec.records()), panelSequence(kChaikin, 0, QString()));
}
