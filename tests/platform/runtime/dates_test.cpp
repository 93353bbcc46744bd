/*
 * Checks the rt date serials. A value's whole part counts days from 1899-12-30, and its fraction
 * is the time of day. dateSerial and timeSerial build values; splitDate, splitTime and the
 * single-part readers take them apart; weekday numbers the days; and the Qt conversions move
 * values to and from QDate and QDateTime. The calendar runs from serial -657434, 100-01-01, to
 * 2958465, 9999-12-31. Outside it the readers raise ErrOverflow and dateSerial raises
 * ErrInvalidCall.
 */
#include "platform/runtime/dates.h"
#include "platform/runtime/errors.h"

#include "tests/support/runtime_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using testenv::errorNumberOf;
using testenv::LocaleGuard;

using namespace rt;

TEST(Dates, DateSerialNormalisesMonthsDaysAndTwoDigitYears)
{
    // Out-of-range months and days carry: month 13 is next January, and day 0 is the previous
    // month's last day. Years 0 to 99 are two-digit, so 99 with month 13 becomes 2000-01-01, while
    // 100 is taken as written.
    const struct { int y, m, d; double value; } cases[] = {
        {1899, 12, 30, 0},
        {1899, 12, 31, 1},
        {1899, 12, 29, -1},
        {1900, 3, 1, 61},
        {2012, 6, 15, 41075},
        {2012, 13, 1, 41275},  // 2013-01-01
        {2012, 1, 0, 40908},   // 2011-12-31
        {2012, 3, 0, 40968},   // 2012-02-29
        {2007, 2, 31, 39144},  // 2007-03-03
        {2012, -1, 1, 40848},  // 2011-11-01
        {2012, 0, 0, 40877},   // 2011-11-30
        {7, 2, 1, 39114},      // 2007-02-01
        {29, 1, 1, 47119},     // 2029
        {30, 1, 1, 10959},     // 1930
        {99, 13, 1, 36526},    // 2000-01-01
        {100, 1, 1, -657434},
        {9999, 12, 31, 2958465},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dateSerial(c.y, c.m, c.d), c.value) << c.y << "-" << c.m << "-" << c.d;
    // Each case lands outside the calendar once carried. 100-01-00 is 99-12-31, 9999-13 is
    // 10000-01, and the huge day runs past 9999.
    const struct { int y, m, d; } bad[] = {{10000, 1, 1}, {100, 1, 0}, {-1, 1, 1}, {9999, 13, 1}, {2012, 1, 2147483647}};
    for (const auto &c : bad)
        EXPECT_EQ(errorNumberOf([&] { dateSerial(c.y, c.m, c.d); }), ErrInvalidCall) << c.y << "-" << c.m << "-" << c.d;
}

TEST(Dates, SplittingAValue)
{
    int y = 0, m = 0, d = 0, h = 0, mi = 0, s = 0;
    splitDate(41075.4375, y, m, d);
    splitTime(41075.4375, h, mi, s);
    EXPECT_EQ((std::array{y, m, d, h, mi, s}), (std::array{2012, 6, 15, 10, 30, 0}));
    // Days before day 0 count backwards, their time of day forwards.
    splitDate(-1.25, y, m, d);
    EXPECT_EQ((std::array{y, m, d, hour(-1.25)}), (std::array{1899, 12, 29, 6}));
    // A time a hair before midnight rounds into the next day.
    const double late = 41075 + 0.9999999;
    EXPECT_EQ((std::array{day(late), hour(late), minute(late), second(late)}), (std::array{16, 0, 0, 0}));
    EXPECT_EQ((std::array{year(41075), month(41075), day(41075)}), (std::array{2012, 6, 15}));
}

TEST(Dates, EveryDayOfTheCalendarSplitsAsQDateHasIt)
{
    // 100-01-01 to 9999-12-31: leap years, centuries and 400-year eras.
    const QDate epoch(1899, 12, 30);
    // About 3.6 million days are checked against QDate; ASSERT stops at the first mismatch instead
    // of reporting millions.
    for (int v = -657434; v <= 2958465; ++v) {
        const QDate expected = epoch.addDays(v);
        int y = 0, m = 0, d = 0;
        splitDate(v, y, m, d);
        ASSERT_EQ((std::array{y, m, d}), (std::array{expected.year(), expected.month(), expected.day()})) << v;
    }
    // -0.5 has whole part 0, so it is noon on 1899-12-30, not a day on the 29th.
    EXPECT_EQ((std::array{year(-0.5), month(-0.5), day(-0.5)}), (std::array{1899, 12, 30}));
}

TEST(Dates, WeekdayCountsFromSunday)
{
    // Sunday is 1, so day 1, 1899-12-31, gives 1 and day 0 gives 7. A negative value's weekday
    // comes from its whole part: -1 and -1.5 both fall on the 29th, a Friday, 6.
    const struct { double v; int weekday; } cases[] = {
        {0, 7}, {1, 1}, {2, 2}, {41075, 6}, {41076.9, 7}, {-1, 6}, {-1.5, 6},
    };
    for (const auto &c : cases)
        EXPECT_EQ(weekday(c.v), c.weekday) << c.v;
}

TEST(Dates, TimeSerialCarriesAcrossDays)
{
    EXPECT_DOUBLE_EQ(timeSerial(10, 30, 0), 0.4375);
    EXPECT_DOUBLE_EQ(timeSerial(0, 90, 0), 0.0625);
    EXPECT_DOUBLE_EQ(timeSerial(25, 0, 0), 1 + 1 / 24.0);
    // -1 hour carries back a day: the date part -1 with 23/24 counted forwards, encoded as -(1 +
    // 23/24).
    EXPECT_DOUBLE_EQ(timeSerial(-1, 0, 0), -1 - 23 / 24.0); // 1899-12-29 23:00
    EXPECT_DOUBLE_EQ(dateAtTime(dateSerial(1899, 12, 29), timeSerial(6, 0, 0)), -1.25);
    // dateAtTime keeps the whole day of its first value and replaces the fraction, so 41075.9 at
    // 10:30 becomes 41075.4375.
    EXPECT_DOUBLE_EQ(dateAtTime(41075.9, timeSerial(10, 30, 0)), 41075.4375);
}

TEST(Dates, ValuesOutsideTheCalendarOverflow)
{
    // A day past either end of the calendar, and the non-finite values, all overflow.
    for (double v : {2958466.0, -657435.0, double(NAN), double(INFINITY)})
        EXPECT_EQ(errorNumberOf([&] { year(v); }), ErrOverflow) << v;
    // Fractions of the first and last days still count as inside.
    EXPECT_EQ(year(2958465.99), 9999);
    EXPECT_EQ(year(-657434.5), 100);
}

TEST(Dates, QtConversions)
{
    EXPECT_EQ(toQDate(41075.75), QDate(2012, 6, 15));
    EXPECT_EQ(fromQDate(QDate(2012, 6, 15)), 41075);
    EXPECT_EQ(toQDateTime(41075.4375), QDateTime(QDate(2012, 6, 15), QTime(10, 30)));
    EXPECT_DOUBLE_EQ(fromQDateTime(QDateTime(QDate(2012, 6, 15), QTime(10, 30))), 41075.4375);
    EXPECT_DOUBLE_EQ(fromQDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(errorNumberOf([] { fromQDate(QDate()); }), ErrInvalidNull);
    EXPECT_EQ(errorNumberOf([] { fromQDate(QDate(10000, 1, 1)); }), ErrOverflow);
}

TEST(Dates, TodayAndNow)
{
    const DateValue t = today();
    const DateValue n = now();
    // today() has no time part, and now() is at most about a day past it.
    EXPECT_EQ(t, std::floor(t));
    EXPECT_GE(n, t);
    EXPECT_LT(n, t + 1.0001); // allow the clock to pass midnight
    // If the clock passed midnight between the calls, today's value is the day before the current
    // date.
    EXPECT_EQ(toQDate(t), QDate::currentDate().addDays(n >= t + 1 ? -1 : 0));
    const double secondsOfDay = (n - std::floor(n)) * 86400;
    // The fraction holds whole seconds: it is within 1e-4 of a second of an integer count.
    EXPECT_NEAR(secondsOfDay, std::round(secondsOfDay), 1e-4);
}

TEST(Dates, LocaleShortDateConventions)
{
    // Each locale gives its short date pattern, separator, day-month-year order and long time
    // pattern.
    const struct { const char *locale, *pattern, *separator, *order, *time; } cases[] = {
        {"en_US", "M/d/yyyy", "/", "MDY", "h:mm:ss AP"},
        {"de_DE", "dd.MM.yyyy", ".", "DMY", "HH:mm:ss"},
        // The time-zone name leaves no brackets or comma behind.
        {"es_ES", "d/M/yyyy", "/", "DMY", "H:mm:ss"},
        {"sq_AL", "d.M.yyyy", ".", "DMY", "h:mm:ss AP"},
        // The day period, which QLocale does not write, becomes AM/PM.
        {"zh_TW", "yyyy/M/d", "/", "YMD", "APh:mm:ss"},
    };
    for (const auto &c : cases) {
        LocaleGuard locale(c.locale);
        EXPECT_EQ(shortDatePattern(), QString::fromLatin1(c.pattern)) << c.locale;
        EXPECT_EQ(dateSeparator(), QString::fromLatin1(c.separator)) << c.locale;
        EXPECT_EQ(shortDateOrder(), QString::fromLatin1(c.order)) << c.locale;
        EXPECT_EQ(longTimePattern(), QString::fromLatin1(c.time)) << c.locale;
    }
}
