/*
 * Tests how the indicator panels handle odd texts in their period settings. Each case starts from
 * a fresh settings store and saves only its own keys, then draws days 1..130 of a 300-day history.
 * The first test checks which run-time error a bad text raises and what the panel drew before it
 * stopped. The second checks that a period below 1 leaves out only the series and still draws the
 * reference lines, ticks and title.
 */
#include "panel_fixture.h"
#include "tests/support/testenv.h"

using namespace chart::draw;
using namespace panel_test;

namespace {

// Adds nothing to PanelTest; the tests use its draw, rec, save and describe directly.
class PeriodTexts : public PanelTest {};

// The expected describe() text of the last record when a panel stops after its grid lines; a
// single record carries no " xN" count.
const char *const kGridLine = "Line dot MAINGridColor";
// Williams %R stops after its level lines instead, so its failing cases end on this colour.
const char *const kLevelLine = "Line TECHWilliamsRLinesColor";

// Builds the describe() text of the title print, e.g. title("RSI(8)") gives "Print
// MAINIndicatorLabelsColor 'RSI(8)'".
std::string title(const char *text)
{
    return std::string("Print MAINIndicatorLabelsColor '") + text + "'";
}

} // namespace

// Every period key of a kind holding the same text: whether the panel fails,
// with which error, and the last thing it drew.
TEST_F(PeriodTexts, EachKindWithTheSameText)
{
    // Every key in keys gets value; error is the expected run-time error number, 0 when drawing
    // succeeds. The 7.5 and 8.5 cases both expect a period of 8 in the title.
    const struct {
        rt::Integer kind;
        std::vector<const char *> keys;
        const char *value;
        int error;
        std::string last;
    } cases[] = {
        // read as a 32-bit number, made a 16-bit one at the first day
        {PanelRSI, {"RSI"}, "", rt::ErrTypeMismatch, kGridLine},
        {PanelRSI, {"RSI"}, "abc", rt::ErrTypeMismatch, kGridLine},
        {PanelRSI, {"RSI"}, "40000", rt::ErrOverflow, kGridLine},
        {PanelRSI, {"RSI"}, "7.5", 0, title("RSI(8)")},
        {PanelRSI, {"RSI"}, "8.5", 0, title("RSI(8)")},
        // 16-bit periods read after the reference lines
        {PanelDirectionalMovementIndex, {"DMI"}, "", rt::ErrTypeMismatch, kGridLine},
        {PanelDirectionalMovementIndex, {"DMI"}, "abc", rt::ErrTypeMismatch, kGridLine},
        {PanelDirectionalMovementIndex, {"DMI"}, "40000", rt::ErrOverflow, kGridLine},
        {PanelDirectionalMovementIndex, {"DMI"}, "7.5", 0, title("Directional Movement(8)")},
        {PanelDirectionalMovementIndex, {"DMI"}, "8.5", 0, title("Directional Movement(8)")},
        {PanelChaikinOscillator, {"ChaikinShort", "ChaikinLong"}, "", rt::ErrTypeMismatch, kGridLine},
        {PanelChaikinOscillator, {"ChaikinShort", "ChaikinLong"}, "abc", rt::ErrTypeMismatch, kGridLine},
        {PanelChaikinOscillator, {"ChaikinShort", "ChaikinLong"}, "40000", rt::ErrOverflow, kGridLine},
        {PanelChaikinOscillator, {"ChaikinShort", "ChaikinLong"}, "7.5", 0, title("Chaikin Oscillator (8,8)")},
        {PanelChaikinOscillator, {"ChaikinShort", "ChaikinLong"}, "8.5", 0, title("Chaikin Oscillator (8,8)")},
        // ... and after the level lines
        {PanelWilliamsR, {"Williams"}, "", rt::ErrTypeMismatch, kLevelLine},
        {PanelWilliamsR, {"Williams"}, "abc", rt::ErrTypeMismatch, kLevelLine},
        {PanelWilliamsR, {"Williams"}, "40000", rt::ErrOverflow, kLevelLine},
        {PanelWilliamsR, {"Williams"}, "7.5", 0, title("Williams %R(8)")},
        {PanelWilliamsR, {"Williams"}, "8.5", 0, title("Williams %R(8)")},
    };
    loadDays(300);
    for (const auto &c : cases) {
        // A new store per case keeps keys saved by an earlier case from reaching this one.
        testenv::freshSettingsStore();
        for (const char *key : c.keys)
            save(QString::fromLatin1(key), QString::fromLatin1(c.value));
        const int error = draw(c.kind, 1, 130);
        // "nothing" stands in for an empty recording, so back() is never called on it.
        const std::string last = rec.records().empty() ? "nothing" : describe(rec.records().back());
        EXPECT_EQ(error, c.error) << c.keys[0] << "=\"" << c.value << "\"";
        EXPECT_EQ(last, c.last) << c.keys[0] << "=\"" << c.value << "\"";
    }
}

// A period below 1 has no window: the series is not drawn, everything else is.
TEST_F(PeriodTexts, PeriodsBelowOneDrawNoSeries)
{
    // series holds the colour getters whose lines must be absent; title is the text expected in
    // the last record.
    const struct {
        rt::Integer kind;
        const char *key;
        const char *value;
        std::vector<surface::Color (chart::clsChartColors::*)() const> series;
        const char *title;
    } cases[] = {
        {PanelRSI, "RSI", "0", {&chart::clsChartColors::TECHRSIColor}, "RSI(0)"},
        {PanelRSI, "RSI", "-3", {&chart::clsChartColors::TECHRSIColor}, "RSI(-3)"},
        {PanelDirectionalMovementIndex,
         "DMI",
         "0",
         {&chart::clsChartColors::TECHDMovementPlusColor, &chart::clsChartColors::TECHDMovementMinusColor},
         "Directional Movement(0)"},
        {PanelDirectionalMovementIndex,
         "DMI",
         "-32768",
         {&chart::clsChartColors::TECHDMovementPlusColor, &chart::clsChartColors::TECHDMovementMinusColor},
         "Directional Movement(-32768)"},
        {PanelWilliamsR, "Williams", "0", {&chart::clsChartColors::TECHWilliamsRColor}, "Williams %R(0)"},
        {PanelWilliamsR, "Williams", "-32768", {&chart::clsChartColors::TECHWilliamsRColor}, "Williams %R(-32768)"},
        {PanelChaikinOscillator, "ChaikinShort", "0", {&chart::clsChartColors::TECHChaikinOscillatorColor},
         "Chaikin Oscillator (0,10)"},
        {PanelChaikinOscillator, "ChaikinLong", "-4", {&chart::clsChartColors::TECHChaikinOscillatorColor},
         "Chaikin Oscillator (3,-4)"},
    };
    // The Chaikin cases save one key each, so the other period keeps its default, as the titles
    // (0,10) and (3,-4) show.
    loadDays(300);
    for (const auto &c : cases) {
        testenv::freshSettingsStore();
        save(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        ASSERT_EQ(draw(c.kind, 1, 130), 0) << c.key << "=" << c.value;
        for (const auto colour : c.series)
            EXPECT_TRUE(inColour((s.ChartColors.*colour)()).empty()) << c.key << "=" << c.value;
        EXPECT_GE(lines().size(), 6u) << c.key << "=" << c.value; // reference lines and ticks
        // The title is still drawn last and shows the saved period as typed, even when it is zero
        // or negative.
        EXPECT_EQ(describe(rec.records().back()), title(c.title)) << c.key << "=" << c.value;
    }
}
