#include "chart/draw/draw_chart.h"
#include "panel_fixture.h"
#include "tests/support/testenv.h"

#include <algorithm>

using namespace chart::draw;
using namespace panel_test;

namespace {

class PanelSettings : public PanelTest {};

const char *const kGridLine = "Line dot MAINGridColor";

} // namespace

// Every period key of a kind holding the same text: whether the panel fails,
// with which error, and the last thing it drew.
TEST_F(PanelSettings, PeriodTextsOfEachKind)
{
    const struct {
        rt::Integer kind;
        std::vector<const char *> keys;
        const char *value;
        int error;
        std::string last;
    } cases[] = {
        // periods read as 32-bit numbers, each day's step skipped when it fails
        {PanelFastStochastic, {"FS_K", "FS_D"}, "", rt::ErrTypeMismatch, kGridLine},
        {PanelFastStochastic, {"FS_K", "FS_D"}, "abc", rt::ErrTypeMismatch, kGridLine},
        {PanelFastStochastic, {"FS_K", "FS_D"}, "40000", 0,
         "Print MAINIndicatorLabelsColor 'Fast Stochastic(40000,40000)'"},
        {PanelFastStochastic, {"FS_K", "FS_D"}, "7.5", 0, "Print MAINIndicatorLabelsColor 'Fast Stochastic(8,8)'"},
        {PanelFastStochastic, {"FS_K", "FS_D"}, "8.5", 0, "Print MAINIndicatorLabelsColor 'Fast Stochastic(8,8)'"},
        {PanelSlowStochastic, {"SS_K", "SS_D"}, "", rt::ErrTypeMismatch, kGridLine},
        {PanelSlowStochastic, {"SS_K", "SS_D"}, "abc", rt::ErrTypeMismatch, kGridLine},
        {PanelSlowStochastic, {"SS_K", "SS_D"}, "40000", 0,
         "Print MAINIndicatorLabelsColor 'Slow Stochastic(40000,40000)'"},
        {PanelSlowStochastic, {"SS_K", "SS_D"}, "7.5", 0, "Print MAINIndicatorLabelsColor 'Slow Stochastic(8,8)'"},
        {PanelSlowStochastic, {"SS_K", "SS_D"}, "8.5", 0, "Print MAINIndicatorLabelsColor 'Slow Stochastic(8,8)'"},
        // 32-bit periods handed on as 16-bit ones, nothing trapped
        {PanelMovingAverageOscillator, {"MAOscillatorFast", "MAOscillatorSlow"}, "", rt::ErrTypeMismatch, kGridLine},
        {PanelMovingAverageOscillator, {"MAOscillatorFast", "MAOscillatorSlow"}, "abc", rt::ErrTypeMismatch,
         kGridLine},
        {PanelMovingAverageOscillator, {"MAOscillatorFast", "MAOscillatorSlow"}, "40000", rt::ErrOverflow, kGridLine},
        {PanelMovingAverageOscillator, {"MAOscillatorFast", "MAOscillatorSlow"}, "7.5", 0,
         "Print MAINIndicatorLabelsColor 'MA Oscillator(8,8)'"},
        {PanelMovingAverageOscillator, {"MAOscillatorFast", "MAOscillatorSlow"}, "8.5", 0,
         "Print MAINIndicatorLabelsColor 'MA Oscillator(8,8)'"},
        // 16-bit periods read before anything is drawn
        {PanelMACD, {"MACDFirst", "MACDSecond", "MACDSignal"}, "", rt::ErrTypeMismatch, "nothing"},
        {PanelMACD, {"MACDFirst", "MACDSecond", "MACDSignal"}, "abc", rt::ErrTypeMismatch, "nothing"},
        {PanelMACD, {"MACDFirst", "MACDSecond", "MACDSignal"}, "40000", rt::ErrOverflow, "nothing"},
        {PanelMACD, {"MACDFirst", "MACDSecond", "MACDSignal"}, "7.5", 0,
         "Print MAINIndicatorLabelsColor 'MACD (8,8,8)'"},
        {PanelMACD, {"MACDFirst", "MACDSecond", "MACDSignal"}, "8.5", 0,
         "Print MAINIndicatorLabelsColor 'MACD (8,8,8)'"},
    };
    loadDays(300);
    for (const auto &c : cases) {
        testenv::freshSettingsStore();
        for (const char *key : c.keys)
            save(QString::fromLatin1(key), QString::fromLatin1(c.value));
        const int error = draw(c.kind, 1, 130);
        const std::string last = rec.records().empty() ? "nothing" : describe(rec.records().back());
        EXPECT_EQ(error, c.error) << c.keys[0] << "=\"" << c.value << "\"";
        EXPECT_EQ(last, c.last) << c.keys[0] << "=\"" << c.value << "\"";
    }
}

TEST_F(PanelSettings, OneBadPeriodKeepsOnlyTheReferenceLines)
{
    loadDays(300);
    save(QStringLiteral("FS_D"), QStringLiteral("x"));
    EXPECT_EQ(draw(PanelFastStochastic, 1, 130), rt::ErrTypeMismatch);
    EXPECT_EQ(sequence(rec.records()), std::vector<std::string>{"Line dot MAINGridColor x3"});
}

TEST_F(PanelSettings, StochasticWhoseLastDayPassesTheIndexRangeEnds)
{
    // end + %D period beyond 32767: the %K loop fails as one step, the %D
    // average fails on its period, and the lines lie on the lower row.
    loadDays(300);
    save(QStringLiteral("FS_D"), QStringLiteral("32700"));
    ASSERT_EQ(draw(PanelFastStochastic, 1, 130), 0);
    const auto k = inColour(s.ChartColors.TECHFastStochKColor());
    ASSERT_EQ(k.size(), 130u);
    for (const surface::Record &l : k)
        ASSERT_DOUBLE_EQ(l.y2, 4480);
    EXPECT_EQ(texts().back().text, QStringLiteral("Fast Stochastic(5,32700)"));
}

namespace {

class PanelsInChart : public PanelTest {
protected:
    // The whole chart of days 1..130 on the recording.
    int drawChart()
    {
        loadDays(300);
        s.Symbol = QStringLiteral("ABC");
        rec.clear();
        return draw_test::errorNumberOf([&] { chart::draw::DrawChart(s, rec, 1, 130); });
    }
    // The texts printed in MAINIndicatorLabelsColor, with the row they start on.
    std::vector<std::pair<std::string, double>> titles() const
    {
        std::vector<std::pair<std::string, double>> out;
        for (const surface::Record &t : texts())
            if (t.color == s.ChartColors.MAINIndicatorLabelsColor())
                out.push_back({t.text.toStdString(), t.state.currentY});
        return out;
    }
    bool headingPrinted() const
    {
        for (const surface::Record &t : texts())
            if (t.text.startsWith(QStringLiteral("[ABC]")))
                return true;
        return false;
    }
};

} // namespace

TEST_F(PanelsInChart, DefaultKindsAreVolumeOverFastStochastic)
{
    ASSERT_EQ(drawChart(), 0);
    const std::vector<std::pair<std::string, double>> want = {{"Volume", 3620 + 75},
                                                              {"Fast Stochastic(5,5)", 4525 + 75}};
    EXPECT_EQ(titles(), want);
    EXPECT_TRUE(headingPrinted());
}

TEST_F(PanelsInChart, UnknownTopKindLeavesTheTopPanelEmpty)
{
    save(QStringLiteral("TopIndicator"), QStringLiteral("12"));
    ASSERT_EQ(drawChart(), 0);
    const std::vector<std::pair<std::string, double>> want = {{"Fast Stochastic(5,5)", 4525 + 75}};
    EXPECT_EQ(titles(), want);
    for (const surface::Record &l : lines()) {
        // horizontal reference lines below the price chart: the bottom panel's only
        if (l.state.drawStyle == surface::DrawStyle::Dot && l.y1 == l.y2 && l.y1 >= 3620) {
            EXPECT_GT(l.y1, 4525) << l;
        }
    }
}

TEST_F(PanelsInChart, KindSettingsAreRoundedNumbers)
{
    save(QStringLiteral("TopIndicator"), QStringLiteral("4.5")); // 4
    save(QStringLiteral("BottomIndicator"), QStringLiteral("0.5")); // 0
    ASSERT_EQ(drawChart(), 0);
    const std::vector<std::pair<std::string, double>> want = {{"Slow Stochastic(5,5)", 3620 + 75}};
    EXPECT_EQ(titles(), want);

    save(QStringLiteral("BottomIndicator"), QStringLiteral("abc"));
    EXPECT_EQ(drawChart(), rt::ErrTypeMismatch);
    EXPECT_TRUE(titles().empty());
}

// A panel kind, a panel period or an overlay period that does not convert
// fails the drawing with a description naming the setting and its text.
TEST_F(PanelsInChart, ASettingThatDoesNotConvertIsNamedInTheFailure)
{
    const struct {
        const char *top; // the top panel's kind, saved first
        const char *key, *value;
        const char *description;
    } cases[] = {
        {"1", "TopIndicator", "abc",
         "Type mismatch: the setting \"TopIndicator\" of section \"Settings\" holds \"abc\""},
        {"1", "BottomIndicator", "",
         "Type mismatch: the setting \"BottomIndicator\" of section \"Settings\" holds \"\""},
        {"1", "TopIndicator", "40000",
         "Overflow: the setting \"TopIndicator\" of section \"Settings\" holds \"40000\""},
        {"11", "MACDSignal", "9x",
         "Type mismatch: the setting \"MACDSignal\" of section \"Settings\" holds \"9x\""},
        {"1", "MA1", "x", "Type mismatch: the setting \"MA1\" of section \"Settings\" holds \"x\""},
    };
    loadDays(300);
    for (const auto &c : cases) {
        testenv::freshSettingsStore();
        save(QStringLiteral("TopIndicator"), QString::fromLatin1(c.top));
        save(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        try {
            chart::draw::DrawChart(s, rec, 1, 130);
            ADD_FAILURE() << c.key << " = " << c.value << " drew";
        } catch (const rt::RuntimeError &e) {
            EXPECT_EQ(e.description(), QString::fromLatin1(c.description)) << c.key;
        }
    }
}

TEST_F(PanelsInChart, FailingTopPanelEndsTheDrawing)
{
    save(QStringLiteral("TopIndicator"), QStringLiteral("5"));
    save(QStringLiteral("MAOscillatorSlow"), QStringLiteral("abc"));
    EXPECT_EQ(drawChart(), rt::ErrTypeMismatch);
    // the top panel's reference lines are the last thing drawn: no bottom
    // panel, no left border of the panels, no heading
    EXPECT_EQ(describe(rec.records().back()), kGridLine);
    EXPECT_DOUBLE_EQ(rec.records().back().y1, 4480);
    EXPECT_TRUE(titles().empty());
    EXPECT_FALSE(headingPrinted());
}
