/*
 * Checks array extremes over an index range, extremes over a window of days and their three-window
 * average, MaxInt, and the volume scale labels built from a window's largest value. The extremes
 * read Long elements as Singles and raise subscript or overflow errors when a read leaves the
 * array. The label functions answer such failures with an empty string.
 */
#include "chart/calc/value_ranges.h"

#include "series.h"

#include <QLocale>

using namespace calc;
using calctest::errorNumberOf;
using calctest::series;

TEST(CalcValueRanges, ExtremesOverAnIndexRange)
{
    const auto a = series({-5.0f, 3.0f, 4.0f, 100.0f});
    EXPECT_EQ(GetLargestValueAbs(a, 1, 3), 5.0f);
    EXPECT_EQ(GetLargestValue(a, 1, 3), 4.0f);
    EXPECT_EQ(GetSmallestValue(a, 1, 3), -5.0f);
    // An end below the start gives the element at the start, reading nothing further.
    const auto b = series({7.0f, 1.0f});
    EXPECT_EQ(GetSmallestValue(b, 1, -3), 7.0f);
    EXPECT_EQ(GetLargestValue(b, 2, 1), 1.0f);
    EXPECT_EQ(GetLargestValueAbs(series({-2.0f, 1.0f}), 2, 1), 1.0f);
}

TEST(CalcValueRanges, LongElementsAreTakenAsSingles)
{
    // 16,777,217 has no exact float, so it reads as 16,777,216.
    const auto volume = series<rt::Long>({16777217, 3, -20000000});
    EXPECT_EQ(GetLargestValue(volume, 1, 3), 16777216.0f);
    EXPECT_EQ(GetSmallestValue(volume, 1, 3), -20000000.0f);
    EXPECT_EQ(GetLargestValueAbs(volume, 1, 3), 20000000.0f);
}

TEST(CalcValueRanges, ExtremesFailOutsideTheArray)
{
    const auto a = series({1.0f, 2.0f});
    EXPECT_EQ(errorNumberOf([&] { GetLargestValue(a, 1, 3); }), rt::ErrSubscript);
    EXPECT_EQ(errorNumberOf([&] { GetSmallestValue(a, 0, 2); }), rt::ErrSubscript);
    // At day 2, a two-day window reads day 3, one past the series. At day 32767 the index itself
    // leaves the 16-bit range, which raises overflow instead of a subscript error.
    EXPECT_EQ(errorNumberOf([&] { GetLowestInWindow(a, 2, 2); }), rt::ErrSubscript);
    EXPECT_EQ(errorNumberOf([&] { GetHighestInWindow(a, 32767, 2); }), rt::ErrOverflow);
}

TEST(CalcValueRanges, WindowExtremes)
{
    const auto lows = series({5.0f, 4.0f, 6.0f, 3.0f, 7.0f});
    // A window of n days runs from day i to day i + n - 1. Days 2 to 5 hold 4, 6, 3 and 7, so
    // their lowest is 3.
    EXPECT_EQ(GetLowestInWindow(lows, 1, 2), 4.0f);
    EXPECT_EQ(GetLowestInWindow(lows, 2, 4), 3.0f);
    EXPECT_EQ(GetHighestInWindow(lows, 1, 3), 6.0f);
    EXPECT_EQ(GetHighestInWindow(lows, 4, 2), 7.0f);
    // a window shorter than two days is the day alone
    for (rt::Integer n : {1, 0, -3}) {
        EXPECT_EQ(GetLowestInWindow(lows, 3, n), 6.0f);
        EXPECT_EQ(GetHighestInWindow(lows, 4, n), 3.0f);
    }
}

TEST(CalcValueRanges, SmoothedWindowExtremesAverageThreeWindows)
{
    const auto lows = series({5.0f, 4.0f, 6.0f, 3.0f, 7.0f});
    // minima 4 (days 1..2), 4 (2..3), 3 (3..4); maxima 5, 6, 6
    EXPECT_EQ(GetSmoothedLowestInWindow(lows, 1, 2), static_cast<float>((4.0 / 3 + 4.0 / 3) + 3.0 / 3));
    EXPECT_FLOAT_EQ(GetSmoothedLowestInWindow(lows, 1, 2), 3.6666667f);
    EXPECT_EQ(GetSmoothedHighestInWindow(lows, 1, 2), static_cast<float>((6.0 / 3 + 5.0 / 3) + 6.0 / 3));
    // reads array(i .. i + n + 1): day 5 is the last one that may be read
    EXPECT_EQ(errorNumberOf([&] { GetSmoothedLowestInWindow(lows, 2, 3); }), rt::ErrSubscript);
    EXPECT_EQ(errorNumberOf([&] { GetSmoothedLowestInWindow(lows, 1, 3); }), 0);
}

TEST(CalcValueRanges, MaxInt)
{
    EXPECT_EQ(MaxInt(3, 7), 7);
    EXPECT_EQ(MaxInt(7, 3), 7);
    EXPECT_EQ(MaxInt(-2, -2), -2);
}

namespace {

struct LabelCase {
    rt::Long largest;
    const char *label;
};

// The largest value of a short volume window, placed between smaller days.
rt::Array<rt::Long> windowWithLargest(rt::Long largest)
{
    return series<rt::Long>({0, largest, largest / 2, largest + 1}); // day 4 lies outside
}

} // namespace

TEST(CalcScaleLabels, LargestValueLabels)
{
    // Exactly 1,000,000 stays in T while 1,000,001 turns to M. 345,678 shows 345,6: its digits are
    // cut, not rounded.
    const LabelCase cases[] = {
        {12345678, "12,3 M"}, {1000000, "1,000,0 T"}, {1000001, "1,0 M"}, {345678, "345,6 T"},
        {5000, "5,0 T"},      {999, "9 T"},           {99, " T"},         {50, " T"},
        {9, ""},              {0, ""},
    };
    for (const LabelCase &c : cases)
        EXPECT_EQ(FormatLargestValueLabel(windowWithLargest(c.largest), 1, 3), QString::fromLatin1(c.label))
            << c.largest;
    EXPECT_EQ(FormatLargestValueLabel(series({345678.4f}), 1, 1), QStringLiteral("345,6 T"));
}

TEST(CalcScaleLabels, HalfLargestValueLabels)
{
    // Half of 1,999,998 is 999,999 and stays in T; half of 2,000,004 is 1,000,002 and turns to M.
    const LabelCase cases[] = {
        {1500000, "750,0 T"}, {12345678, "6,1 M"}, {1999998, "999,9 T"}, {2000004, "1,0 M"},
        {20, " T"},           {18, ""},
    };
    for (const LabelCase &c : cases)
        EXPECT_EQ(FormatHalfLargestValueLabel(windowWithLargest(c.largest), 1, 3), QString::fromLatin1(c.label))
            << c.largest;
}

TEST(CalcScaleLabels, FailuresGiveTheEmptyLabel)
{
    const auto volume = series<rt::Long>({5000, 6000});
    // End 3 and start 0 both read outside the two days.
    EXPECT_EQ(FormatLargestValueLabel(volume, 1, 3), QString());
    EXPECT_EQ(FormatHalfLargestValueLabel(volume, 0, 2), QString());
}

TEST(CalcScaleLabels, GroupSeparatorOfTheLocale)
{
    // The default locale is restored before the check, so a failing expectation cannot leave later
    // tests with the German separator.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString label = FormatLargestValueLabel(series<rt::Long>({345678}), 1, 1);
    QLocale::setDefault(saved);
    EXPECT_EQ(label, QStringLiteral("345.6 T"));
}
