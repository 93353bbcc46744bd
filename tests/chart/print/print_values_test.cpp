#include "chart/print/print_values.h"
#include "chart/calc/value_ranges.h"
#include "chart/print/panels/print_panel_frame.h"
#include "tests/support/runtime_checks.h"

#include <gtest/gtest.h>

using namespace chart::print;

namespace {

rt::Array<rt::Single> values(std::initializer_list<float> v)
{
    rt::Array<rt::Single> a(1, int(v.size()));
    int i = 1;
    for (float x : v)
        a(i++) = x;
    return a;
}

TEST(PrintValues, VolumeLabelPicksTheFirstUnitAtOrBelowAHundredAndDividesInPlace)
{
    const struct {
        float in;
        const char *text;
        float left;
    } cases[] = {
        {0, "", 0},
        {100, "", 100},
        {101, "0.1 T", 0.101f},
        {1500, "1.5 T", 1.5f},
        {100000, "100.0 T", 100},
        {100001, "0.1 M", 0.100001f},
        {2600000, "2.6 M", 2.6f},
        {100000000, "100.0 M", 100},
        {250000000, "0.25 B", 0.25f},
    };
    for (const auto &c : cases) {
        rt::Single x = c.in;
        EXPECT_EQ(FormatVolumeLabel(x), QString::fromLatin1(c.text)) << c.in;
        EXPECT_FLOAT_EQ(x, c.left) << c.in;
    }
}

TEST(PrintValues, VolumeLabelUsesTheLocaleDecimalSeparator)
{
    testenv::LocaleGuard german("de_DE");
    rt::Single x = 2600000;
    EXPECT_EQ(FormatVolumeLabel(x), QStringLiteral("2,6 M"));
}

TEST(PrintValues, WindowExtremesAndRanges)
{
    const auto a = values({-5, 3, 1, 8, 2});
    EXPECT_EQ(calc::GetLargestValue(a, 1, 5), 8);
    EXPECT_EQ(calc::GetSmallestValue(a, 1, 5), -5);
    EXPECT_EQ(calc::GetLargestValue(a, 3, 3), 1);
    EXPECT_EQ(calc::GetLargestValue(a, 4, 2), 8); // from > to: a(from) alone
    EXPECT_EQ(LargestValueAbs(a, 1, 2), 5);
    EXPECT_EQ(LargestValueAbs(a, 1, 0), -5); // an empty range keeps the sign
    EXPECT_EQ(calc::GetLowestInWindow(a, 2, 1), 3);
    EXPECT_EQ(calc::GetLowestInWindow(a, 2, 3), 1);
    EXPECT_EQ(calc::GetHighestInWindow(a, 2, 3), 8);
    // Mean of the lows of the windows from 1, 2 and 3 (n = 2): (-5 + 1 + 1) / 3.
    EXPECT_FLOAT_EQ(calc::GetSmoothedLowestInWindow(a, 1, 2), -1);
    EXPECT_FLOAT_EQ(calc::GetSmoothedHighestInWindow(a, 1, 2), (3 + 3 + 8) / 3.0f);
    // Nothing is trapped: reading past the array fails.
    EXPECT_EQ(testenv::errorNumberOf([&] { calc::GetHighestInWindow(a, 4, 3); }), rt::ErrSubscript);
}

TEST(PrintRecoveryPoint, ResumesOnceAfterTheCalculationAndThenLetsTheFailurePass)
{
    const auto fail = [] { rt::raiseError(rt::ErrDivisionByZero); };
    const struct {
        bool calculationFails;
        int restFailures; // how many runs of the rest fail before one succeeds
        int restRuns;
        int error;
    } cases[] = {
        {false, 0, 1, 0},
        {false, 1, 2, 0},                     // first failure after it: the rest runs again
        {false, 2, 2, rt::ErrDivisionByZero}, // a second failure ends the panel
        {true, 0, 1, 0},                      // the calculation's failure resumes after it
        {true, 1, 1, rt::ErrDivisionByZero},  // and uses the recovery point up
    };
    for (const auto &c : cases) {
        int runs = 0;
        const int error = testenv::errorNumberOf([&] {
            WithRecoveryPoint(
                [&] {
                    if (c.calculationFails)
                        fail();
                },
                [&] {
                    if (runs++ < c.restFailures)
                        fail();
                });
        });
        EXPECT_EQ(runs, c.restRuns) << c.calculationFails << " " << c.restFailures;
        EXPECT_EQ(error, c.error) << c.calculationFails << " " << c.restFailures;
    }
}

} // namespace
