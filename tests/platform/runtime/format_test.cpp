/*
 * Checks the rt formatters under chosen locales. They are formatDate with its d, m, y, h and n
 * letters; shortDateText and dateText; formatNumber and formatSingle with #, 0, point and group
 * patterns; and the default singleToText and doubleToText texts. LocaleGuard sets each case's
 * locale, and errorNumberOf gives the raised error number.
 */
#include "platform/runtime/dates.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"

#include "tests/support/runtime_checks.h"

#include <gtest/gtest.h>

#include <cmath>

using testenv::errorNumberOf;
using testenv::LocaleGuard;

using namespace rt;

namespace {
// One formatDate case: the locale, the pattern and the expected text.
struct TextCase {
    const char *locale;
    const char *pattern;
    const char *text;
};
// 38357 is 2005-01-05; the second constant adds 10:30:45 as a fraction of 86400 seconds.
const double Jan5th2005 = 38357;
const double June15th2012At103045 = 41075 + (10 * 3600 + 30 * 60 + 45) / 86400.0;
} // namespace

TEST(FormatDate, PatternsInBothLocales)
{
    // Pattern letters match in either case. A slash in the pattern becomes the locale's date
    // separator, so German writes dots, while commas and dashes stay as written. Month names and
    // abbreviations come from the locale.
    const TextCase jan5[] = {
        {"en_US", "dd,mmm,yyyy", "05,Jan,2005"},
        {"en_US", "mmmm-dd-yyyy", "January-05-2005"},
        {"en_US", "d,mmm,yy", "5,Jan,05"},
        {"en_US", "mmm,yyyy", "Jan,2005"},
        {"en_US", "m/d/yy", "1/5/05"},
        {"en_US", "mmm", "Jan"},
        {"en_US", "d", "5"},
        {"en_US", "m", "1"},
        {"en_US", "yyyy", "2005"},
        {"en_US", "yy", "05"},
        {"en_US", "dd/mm/yyyy", "05/01/2005"},
        {"en_US", "mm.dd.yy", "01.05.05"},
        {"en_US", "ddmmyyyy", "05012005"},
        {"en_US", "DD/MM/YYYY", "05/01/2005"},
        {"de_DE", "dd/mm/yyyy", "05.01.2005"},
        {"de_DE", "mm/dd/yy", "01.05.05"},
        {"de_DE", "dd.mm.yyyy", "05.01.2005"},
        {"de_DE", "d,mmm,yy", "5,Jan.,05"},
        {"de_DE", "mmmm-dd-yyyy", "Januar-05-2005"},
        {"C", "dd/mm/yyyy", "05/01/2005"},     // no separator between its numbers
        {"ar_EG", "dd/mm/yyyy", "05/01/2005"}, // no direction marks
        {"fa_IR", "mm/dd/yy", "01/05/05"},
        {"hu_HU", "dd/mm/yyyy", "05. 01. 2005"},
    };
    for (const auto &c : jan5) {
        LocaleGuard locale(c.locale);
        EXPECT_EQ(formatDate(Jan5th2005, QString::fromLatin1(c.pattern)), QString::fromUtf8(c.text))
            << c.locale << " " << c.pattern;
    }
    // m right after an h means minutes and nn is minutes; elsewhere m is the month, so mm-hh gives
    // 06-10.
    const TextCase june15[] = {
        {"en_US", "dd,mmm,yyyy", "15,Jun,2012"},
        {"en_US", "mmmm-dd-yyyy", "June-15-2012"},
        {"en_US", "hh:mm:ss", "10:30:45"},
        {"en_US", "h:nn", "10:30"},
        {"en_US", "mm-hh", "06-10"},
        {"de_DE", "dd,mmm,yyyy", "15,Juni,2012"},
    };
    for (const auto &c : june15) {
        LocaleGuard locale(c.locale);
        EXPECT_EQ(formatDate(June15th2012At103045, QString::fromLatin1(c.pattern)), QString::fromUtf8(c.text))
            << c.locale << " " << c.pattern;
    }
}

TEST(FormatDate, ShortDateKeepsTheCentury)
{
    // Both texts keep four year digits, so 10959 writes 1930, not 30. dateText drops a midnight
    // time and, as 0.5 shows, a day-0 date, while shortDateText always shows the date.
    const struct { const char *locale; double v; const char *shortText; const char *generalText; } cases[] = {
        {"en_US", 41075, "6/15/2012", "6/15/2012"},
        {"en_US", 10959, "1/1/1930", "1/1/1930"},
        {"en_US", June15th2012At103045, "6/15/2012", "6/15/2012 10:30:45 AM"},
        {"en_US", 41075.75, "6/15/2012", "6/15/2012 6:00:00 PM"},
        {"en_US", 0.5, "12/30/1899", "12:00:00 PM"},
        {"de_DE", 41075, "15.06.2012", "15.06.2012"},
        {"de_DE", 10959, "01.01.1930", "01.01.1930"},
        {"de_DE", June15th2012At103045, "15.06.2012", "15.06.2012 10:30:45"},
    };
    for (const auto &c : cases) {
        LocaleGuard locale(c.locale);
        EXPECT_EQ(shortDateText(c.v), QString::fromLatin1(c.shortText)) << c.locale << " " << c.v;
        EXPECT_EQ(dateText(c.v), QString::fromLatin1(c.generalText)) << c.locale << " " << c.v;
    }
}

TEST(FormatNumber, PatternsInBothLocales)
{
    // Leading # digits write nothing for a zero whole part, so 0.5 with ###.00 gives .50, and 0.4
    // with only # gives empty text. 2.675, 1.005 and 0.255 are stored just under their halves, yet
    // are expected to round up as written. Halves go away from zero: 2.5 gives 3 and -0.5 gives
    // -1. 999999.5 carries into a new group. -0.001 loses its minus sign. A trailing point stays,
    // and other text passes through.
    const struct { const char *locale; double v; const char *pattern; const char *text; } cases[] = {
        {"en_US", 0.5, "###.00", ".50"},
        {"en_US", 35.6, "###.00", "35.60"},
        {"en_US", 1234.567, "###.00", "1234.57"},
        {"en_US", 0.5, "###.#0", ".50"},
        {"en_US", 12.345, "###.#0", "12.35"},
        {"en_US", 2.675, "0.00", "2.68"},
        {"en_US", 1500000, "###,###,###", "1,500,000"},
        {"en_US", 750000, "###,###,###", "750,000"},
        {"en_US", 999999.5, "###,###,###", "1,000,000"},
        {"en_US", 0.4, "###,###,###", ""},
        {"en_US", -1234.4, "###,###,###", "-1,234"},
        {"en_US", 0, "####0.0", "0.0"},
        {"en_US", 1.5, "####0.0", "1.5"},
        {"en_US", 12345.67, "####0.0", "12345.7"},
        {"en_US", 1.005, "####0.00", "1.01"},
        {"en_US", 0.5, "###.0", ".5"},
        {"en_US", 12.34, "###.0", "12.3"},
        {"en_US", 1234.56, "###.0", "1234.6"},
        {"en_US", 0, "###.0", ".0"},
        {"en_US", 1234.5, "#,##0.00", "1,234.50"},
        {"en_US", 0.255, "0.00", "0.26"},
        {"en_US", -0.001, "0.00", "0.00"},
        {"en_US", -1.5, "0.00", "-1.50"},
        {"en_US", 0.5, "#", "1"},
        {"en_US", 2.5, "#", "3"},
        {"en_US", -0.5, "#", "-1"},
        {"en_US", 5, "#.##", "5."},
        {"en_US", 9.996, "0.0#", "10.0"},
        {"en_US", 12.5, "$ #0.00 T", "$ 12.50 T"},
        {"de_DE", 1500000, "###,###,###", "1.500.000"},
        {"de_DE", 1.5, "####0.0", "1,5"},
        {"de_DE", 0.5, "###.00", ",50"},
        {"de_DE", 1234.5, "#,##0.00", "1.234,50"},
    };
    for (const auto &c : cases) {
        LocaleGuard locale(c.locale);
        EXPECT_EQ(formatNumber(c.v, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
            << c.locale << " " << c.v << " " << c.pattern;
    }
}

TEST(FormatNumber, SinglesRoundAtTheirOwnDigits)
{
    // As a single, 35.605f rounds at the single's own digits and goes up; widened to a double it
    // shows digits just under the half.
    EXPECT_EQ(formatSingle(35.605f, "0.00"), "35.61");
    EXPECT_EQ(formatNumber(double(35.605f), "0.00"), "35.60"); // 35.60499954...
    EXPECT_EQ(formatSingle(35.6f, "###.00"), "35.60");
    // An empty pattern gives the default text.
    EXPECT_EQ(formatSingle(35.6f, ""), "35.6");
    EXPECT_EQ(formatNumber(2.5, ""), "2.5");
}

TEST(FormatNumber, DefaultTexts)
{
    // Singles show up to seven significant digits. 1234567 fits, 12345678 turns to E notation
    // rounded to seven, and 0.00001 switches to E notation where 0.0001 does not. 0.1f * 3 prints
    // as 0.3.
    const struct { const char *locale; float v; const char *text; } singles[] = {
        {"en_US", 35.6f, "35.6"}, {"en_US", 12.5f, "12.5"}, {"en_US", 0.15f, "0.15"}, {"en_US", 1000, "1000"},
        {"en_US", 0, "0"}, {"en_US", -2.5f, "-2.5"}, {"en_US", 1234567, "1234567"},
        {"en_US", 12345678, "1.234568E+07"}, {"en_US", 0.0001f, "0.0001"}, {"en_US", 0.00001f, "1E-05"},
        {"en_US", 0.1f * 3, "0.3"}, {"de_DE", 2.5f, "2,5"}, {"de_DE", 1234.5f, "1234,5"},
    };
    for (const auto &c : singles) {
        LocaleGuard locale(c.locale);
        EXPECT_EQ(singleToText(c.v), QString::fromLatin1(c.text)) << c.locale << " " << c.v;
    }
    // Doubles show up to fifteen digits: 123456789012345 prints whole, 1e15 goes to E notation,
    // and 0.1 + 0.2 prints as 0.3.
    const struct { const char *locale; double v; const char *text; } doubles[] = {
        {"en_US", 16777215, "16777215"}, {"en_US", 2.5, "2.5"}, {"en_US", 0.1 + 0.2, "0.3"},
        {"en_US", -1234.5, "-1234.5"}, {"en_US", 123456789012345, "123456789012345"},
        {"en_US", 1e15, "1E+15"}, {"en_US", 1.5e-300, "1.5E-300"}, {"de_DE", 2.5, "2,5"},
    };
    for (const auto &c : doubles) {
        LocaleGuard locale(c.locale);
        EXPECT_EQ(doubleToText(c.v), QString::fromLatin1(c.text)) << c.locale << " " << c.v;
    }
}

TEST(FormatNumber, NonFiniteValuesOverflow)
{
    // NaN and infinity raise an overflow error rather than giving text.
    EXPECT_EQ(errorNumberOf([] { formatNumber(NAN, "0.00"); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { doubleToText(INFINITY); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { singleToText(NAN); }), ErrOverflow);
}
