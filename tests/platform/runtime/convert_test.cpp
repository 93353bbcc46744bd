/*
 * Checks the rt text readers under chosen locales: textToDouble, the whole-number and Single
 * readers, textToSwitch and textToDate. It also checks that dateText's output reads back through
 * textToDate in every locale. LocaleGuard sets the locale for one case. errorNumberOf runs a call
 * and gives the runtime error it raised, 0 when none, so each case checks the error and, on
 * success, the value.
 */
#include "platform/runtime/convert.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"

#include "tests/support/runtime_checks.h"

#include <gtest/gtest.h>

using testenv::errorNumberOf;
using testenv::LocaleGuard;

using namespace rt;

namespace {
// One textToDouble case: the locale to read in, the text, the expected value and the expected
// error, 0 when none.
struct NumberCase {
    const char *locale;
    const char *text;
    double value;
    int error;
};
} // namespace

TEST(Convert, TextToDoubleFollowsTheLocale)
{
    // Spaces around the number and the locale's own group mark are accepted, and so are a missing
    // whole or fraction part. 1e-400 underflows to 0 without error, while 1e400 overflows. Under
    // en_US "1.234,5" is not a number; under de_DE it is 1234.5.
    const NumberCase cases[] = {
        {"en_US", "12", 12, 0},
        {"en_US", " 12 ", 12, 0},
        {"en_US", "1,234.5", 1234.5, 0},
        {"en_US", "-2.5", -2.5, 0},
        {"en_US", "+3", 3, 0},
        {"en_US", ".5", 0.5, 0},
        {"en_US", "5.", 5, 0},
        {"en_US", "1.5E-2", 0.015, 0},
        {"en_US", "1e3", 1000, 0},
        {"en_US", "1e-400", 0, 0},
        {"en_US", "", 0, ErrTypeMismatch},
        {"en_US", "   ", 0, ErrTypeMismatch},
        {"en_US", "abc", 0, ErrTypeMismatch},
        {"en_US", "12abc", 0, ErrTypeMismatch},
        {"en_US", "1.2.3", 0, ErrTypeMismatch},
        {"en_US", "--1", 0, ErrTypeMismatch},
        {"en_US", ".", 0, ErrTypeMismatch},
        {"en_US", "1e", 0, ErrTypeMismatch},
        {"en_US", "1.234,5", 0, ErrTypeMismatch},
        {"en_US", "1e400", 0, ErrOverflow},
        {"en_US", "-1e400", 0, ErrOverflow},
        {"de_DE", "1.234,5", 1234.5, 0},
        {"de_DE", " 2,5 ", 2.5, 0},
        {"de_DE", "-0,25", -0.25, 0},
        {"de_DE", "1,234.5", 0, ErrTypeMismatch},
    };
    for (const auto &c : cases) {
        LocaleGuard locale(c.locale);
        double got = 0;
        EXPECT_EQ(errorNumberOf([&] { got = textToDouble(QString::fromUtf8(c.text)); }), c.error)
            << c.locale << " '" << c.text << "'";
        if (c.error == 0) {
            EXPECT_DOUBLE_EQ(got, c.value) << c.locale << " '" << c.text << "'";
        }
    }
}

TEST(Convert, TextToWholeNumbersRoundHalvesToEvenAndCheckRange)
{
    // Halves round to even before the range check. 7.5 and 8.5 both give 8. -32768.5 gives -32768,
    // which fits, while 32767.5 gives 32768, one past the top, and overflows.
    const struct { const char *text; int value; int error; } integers[] = {
        {"7.5", 8, 0}, {"8.5", 8, 0}, {"-2.5", -2, 0}, {"32767", 32767, 0}, {"-32768.5", -32768, 0},
        {"40000", 0, ErrOverflow}, {"32767.5", 0, ErrOverflow}, {"abc", 0, ErrTypeMismatch}, {"", 0, ErrTypeMismatch},
    };
    for (const auto &c : integers) {
        Integer got = 0;
        EXPECT_EQ(errorNumberOf([&] { got = textToInteger(QString::fromUtf8(c.text)); }), c.error) << c.text;
        EXPECT_EQ(got, c.value) << c.text;
    }
    EXPECT_EQ(textToLong("2147483647"), 2147483647);
    // Spaces and group marks also pass in the Long reader.
    EXPECT_EQ(textToLong(" 16,777,215 "), 16777215);
    EXPECT_EQ(errorNumberOf([] { textToLong("2147483648"); }), ErrOverflow);
    EXPECT_EQ(textToSingle("35.6"), 35.6f);
    EXPECT_EQ(errorNumberOf([] { textToSingle("1e39"); }), ErrOverflow);
}

TEST(Convert, TextToSwitch)
{
    // True reads as -1 and False as 0, in any case and trimmed. A number is true when nonzero, so
    // 0.5 gives -1; any other word is a type mismatch.
    const struct { const char *text; int value; int error; } cases[] = {
        {"True", -1, 0}, {"true", -1, 0}, {" TRUE ", -1, 0}, {"False", 0, 0}, {"fALSE", 0, 0},
        {"0", 0, 0}, {"1", -1, 0}, {"-1", -1, 0}, {"0.5", -1, 0},
        {"yes", 0, ErrTypeMismatch}, {"", 0, ErrTypeMismatch}, {"Truex", 0, ErrTypeMismatch},
    };
    for (const auto &c : cases) {
        Integer got = 0;
        EXPECT_EQ(errorNumberOf([&] { got = textToSwitch(QString::fromUtf8(c.text)); }), c.error) << c.text;
        EXPECT_EQ(got, c.value) << c.text;
    }
}

TEST(Convert, TextToDateReadsTheUsualForms)
{
    // 41075 is 2012-06-15, counting from day 0 on 1899-12-30. The time is a fraction of a day:
    // 10:30 is 630 of 1440 minutes, 0.4375.
    const double june15 = 41075;
    const double tenThirty = 0.4375;
    const double afternoon = (15 * 3600 + 4 * 60 + 5) / 86400.0;
    // Two-digit years 29 and below go to the 2000s and 30 and above to the 1900s, so 47119 is
    // 2029-01-01 and 10959 is 1930-01-01. German text reads day first, yet "6/15/2012" still
    // reads, because 15 cannot be a month.
    const struct { const char *locale; const char *text; double value; } cases[] = {
        {"en_US", "6/15/2012", june15},
        {"en_US", "6/15/12", june15},
        {"en_US", "06/15/2012", june15},
        {"en_US", "15-Jun-2012", june15},
        {"en_US", "15-JUN-12", june15},
        {"en_US", "2012-Jun-15", june15},
        {"en_US", "2012-06-15", june15},
        {"en_US", "15 June 2012", june15},
        {"en_US", "Jun 15, 2012", june15},
        {"en_US", " 15/6/2012 ", june15}, // not a month-first date: read day first
        {"en_US", "2012-06-15 10:30", june15 + tenThirty},
        {"en_US", "6/15/2012 3:04:05 PM", june15 + afternoon},
        {"en_US", "6/15/2012 12:00:00 AM", june15},
        {"en_US", "6/15/2012 12:00 pm", june15 + 0.5},
        {"en_US", "10:30", tenThirty},
        {"en_US", "1/1/29", 47119},
        {"en_US", "1/1/30", 10959},
        {"de_DE", "15.06.2012", june15},
        {"de_DE", "15.06.12", june15},
        {"de_DE", "6/15/2012", june15},
        {"de_DE", "15. Juni 2012", june15},
        {"de_DE", "15-Jun-2012", june15},
        {"de_DE", "15.06.2012 15:04:05", june15 + afternoon},
        {"de_DE", "05.03.2008", 39512},
    };
    for (const auto &c : cases) {
        LocaleGuard locale(c.locale);
        double got = -1;
        EXPECT_EQ(errorNumberOf([&] { got = textToDate(QString::fromUtf8(c.text)); }), 0) << c.locale << " " << c.text;
        EXPECT_NEAR(got, c.value, 1e-9) << c.locale << " " << c.text;
    }
}

TEST(Convert, TextToDateRefusesNonDates)
{
    // With no LocaleGuard these run in the current locale. Each must fail with a type mismatch:
    // impossible days or months, hour 25, minute 60, 13 with PM, unknown month or day-period
    // words, years outside the calendar, and extra or missing parts.
    const char *bad[] = {"", "abc", "2/31/2012", "31 Feb 2012", "13/13/2012", "2012-06", "12.5", "6/15/2012 25:00",
                         "6/15/2012 10:60", "6/15/2012 13:00 PM", "6/15/2012 10:30 XM", "15 Foo 2012",
                         "1/1/99999", "6/15/0012", "/6/15/2012", "6/15/2012 10:30:00:00", "Jun Jul 2012"};
    for (const char *text : bad)
        EXPECT_EQ(errorNumberOf([&] { textToDate(QString::fromUtf8(text)); }), ErrTypeMismatch) << text;
}

TEST(Convert, DateTextReadsBackInEveryLocale)
{
    // 5 March 2008 at 13:45:10 as each locale writes it, digits, marks and
    // time words included; the year is the Gregorian one in every locale.
    const double march5 = 39512;
    const double afternoon = (13 * 3600 + 45 * 60 + 10) / 86400.0;
    const struct { const char *locale; const char *text; } written[] = {
        {"C", "5 Mar 2008 13:45:10"},
        {"en_US", "3/5/2008 1:45:10 PM"},
        {"de_DE", "05.03.2008 13:45:10"},
        {"es_ES", "5/3/2008 13:45:10"},
        {"fi_FI", "5.3.2008 13.45.10"},
        {"ja_JP", "2008/03/05 13時45分10秒"},
        {"ko_KR", "2008. 3. 5. 오후 1시 45분 10초"},
        {"th_TH", "5/3/2008 13 นาฬิกา 45 นาที 10 วินาที"},
        {"ar_EG", "٥\u200F/٣\u200F/٢٠٠٨ ١:٤٥:١٠ م"},
        {"fa_IR", "۲۰۰۸/۳/۵ ۱۳:۴۵:۱۰"},
    };
    // Midnight (the date alone), a morning and an evening second, a time alone
    // on day 0 (one whose minutes and seconds also look like a month and a
    // year), and a day before day 0.
    const double values[] = {march5,        march5 + afternoon, march5 + 1 / 86400.0, march5 + 86399 / 86400.0,
                             0.25,          (3600 + 2 * 60 + 3) / 86400.0,            0,
                             -1.25,         10959.75};
    for (const auto &c : written) {
        LocaleGuard locale(c.locale);
        // Each locale's own writing of the value is checked first. Then every value must read back
        // to within 1e-9 of a day.
        EXPECT_EQ(dateText(march5 + afternoon), QString::fromUtf8(c.text)) << c.locale;
        for (double v : values) {
            const QString text = dateText(v);
            double got = -1;
            EXPECT_EQ(errorNumberOf([&] { got = textToDate(text); }), 0) << c.locale << " " << text.toStdString();
            EXPECT_NEAR(got, v, 1e-9) << c.locale << " " << text.toStdString();
        }
    }
}

TEST(Convert, DateTextReadsBackInAllLocalesQtKnows)
{
    // QLocale's own data, not the system's locales: no locale needs installing.
    const double values[] = {39512, 39512 + (13 * 3600 + 45 * 60 + 10) / 86400.0, 39512.25, 0.75};
    // Every locale Qt has data for runs the same four values: a date alone, a date with a time, a
    // quarter day past the date, and a time alone on day 0.
    for (const QLocale &l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        LocaleGuard locale(l);
        for (double v : values) {
            const QString text = dateText(v);
            double got = -1;
            EXPECT_EQ(errorNumberOf([&] { got = textToDate(text); }), 0) << l.name().toStdString() << " " << text.toStdString();
            EXPECT_NEAR(got, v, 1e-9) << l.name().toStdString() << " " << text.toStdString();
        }
    }
}
