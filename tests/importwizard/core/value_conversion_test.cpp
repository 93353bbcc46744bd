#include "fake_page.h"

#include "importwizard/core/source_row.h"
#include "platform/runtime/dates.h"
#include "platform/texttable/cell_reading.h"
#include "tests/support/runtime_checks.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using importtest::FakePage;
using importwizard::clsImportSettings;

// A source line of the six preset columns: Date as text, the rest as numbers
// with "." as decimal point, as the engine's schema.ini makes the reader read them.
class Line : public importwizard::SourceRow {
public:
    explicit Line(QStringList cells) : cells_(std::move(cells)) {}
    texttable::Cell cell(int column) const override
    {
        const QString c = cells_.value(column);
        return texttable::readCell(c, column == 0 ? texttable::ColumnType::Text : texttable::ColumnType::Double,
                                   u'.');
    }

private:
    QStringList cells_;
};

// Settings with the preset columns and the given date separator list index
// (0 "-", 1 ".", 2 "/", 3 "NONE") and date format.
void choose(clsImportSettings &s, int dateSeparator, int dateFormat)
{
    FakePage page;
    page.dateSeparator = dateSeparator;
    page.dateFormat = dateFormat;
    s.GetFromForm(page);
}

TEST(ValueConversionTest, DatesByFormatAndSeparator)
{
    enum { Dash = 0, Dot = 1, Slash = 2, None = 3 };
    const struct {
        int separator, format;
        const char *text;
        int year, month, day; // year 0: fails
    } cases[] = {
        {Slash, 1, "31/12/2007", 2007, 12, 31},
        {Dash, 0, "05-03-08", 2008, 3, 5},
        {Dot, 5, "2008.03.05", 2008, 3, 5},
        {Dot, 4, "2008.03.05", 2008, 5, 3},
        {None, 3, "03052008", 2008, 3, 5},
        {None, 0, "050308", 2008, 3, 5},
        {None, 5, "20080305", 2008, 3, 5},
        {None, 4, "20080503", 2008, 3, 5},
        {Slash, 1, "2008-03-05", 0, 0, 0},
        // A month or day outside its range names no day: no carrying into the
        // next month or year.
        {Slash, 1, "31/02/2007", 0, 0, 0},
        {Slash, 1, "30/02/2008", 0, 0, 0},
        {Slash, 1, "29/02/2007", 0, 0, 0},
        {Slash, 1, "29/02/2008", 2008, 2, 29},
        {Slash, 1, "31/04/2008", 0, 0, 0},
        {Slash, 1, "31/12/2008", 2008, 12, 31},
        {Slash, 1, "13/01/2008", 2008, 1, 13},
        {Slash, 1, "01/13/2008", 0, 0, 0},
        {Slash, 1, "01/00/2008", 0, 0, 0},
        {Slash, 1, "-1/03/2008", 0, 0, 0},
        {Slash, 0, "00/03/08", 0, 0, 0},
        {Slash, 1, "01/02/2007 10:30", 0, 0, 0},
        {Slash, 0, "01/02/2007", 0, 0, 0},
        {Slash, 1, "01/02/07", 2007, 2, 1},
        {Slash, 3, "13/01/2007", 0, 0, 0},
        {Slash, 1, "00/03/2008", 0, 0, 0},
        {None, 5, "20081301", 0, 0, 0},
        {None, 4, "20081301", 2008, 1, 13},
        // Two-digit years of the YY formats in the window: 85 is 1985, 29 is 2029.
        {Slash, 0, "01/02/85", 1985, 2, 1},
        {Slash, 2, "12/31/99", 1999, 12, 31},
        {Slash, 0, "01/02/29", 2029, 2, 1},
        {Slash, 0, "01/02/00", 2000, 2, 1},
        // The year of a YY format is two digits, blanks around them allowed
        // as around the other parts; one digit, three or none fail.
        {Dot, 0, "15.01.07", 2007, 1, 15},
        {Dot, 0, "15.01.7", 0, 0, 0},
        {Dot, 0, "15.01.0", 0, 0, 0},
        {Dot, 0, "15.01.", 0, 0, 0},
        {Dot, 0, "15.01.007", 0, 0, 0},
        {Dot, 0, "15.01. 07 ", 2007, 1, 15},
        {Dot, 0, "15.01.+7", 0, 0, 0},
        {Dot, 0, "15.01.-7", 0, 0, 0},
        {Slash, 2, "01/15/7", 0, 0, 0},
        {Slash, 0, "01/02/123", 0, 0, 0},
        {None, 2, "101408", 2008, 10, 14},
        {None, 2, "10148", 0, 0, 0},
        {None, 0, "1410008", 0, 0, 0},
        // Without a separator a date is exactly as many digits as its format,
        // blanks around them allowed: one digit short or over names no day.
        {None, 1, "15012008", 2008, 1, 15},
        {None, 5, "20080115", 2008, 1, 15},
        {None, 1, " 15012008 ", 2008, 1, 15},
        {None, 1, "1512008", 0, 0, 0},
        {None, 5, "2008115", 0, 0, 0},
        {None, 5, "2070115", 0, 0, 0},
        {None, 4, "2008151", 0, 0, 0},
        {None, 3, "1152008", 0, 0, 0},
        {None, 1, "150120080", 0, 0, 0},
        {None, 1, "15 12008", 0, 0, 0},
        {None, 1, "+1512008", 0, 0, 0},
        {None, 0, "15010", 0, 0, 0},
        {None, 0, " 150108", 2008, 1, 15},
        // The four-digit-year formats are not held to two digits.
        {Dot, 1, "15.01.7", 2007, 1, 15},
        {Dot, 1, "15.01.0", 2000, 1, 15},
        {Dot, 1, "15.01.207", 207, 1, 15},
        {Slash, 1, "1/2/99999", 0, 0, 0},
        {Slash, 1, "1/2/50", 1950, 2, 1},
        {Slash, 1, "1/2/10000", 0, 0, 0},
        {Slash, 1, "1/x/2000", 0, 0, 0},
        {Slash, 1, "//", 0, 0, 0},
        {Slash, 1, " 1/ 2/ 2000", 2000, 2, 1},
        {Dash, 5, "2008-03-05-x", 0, 0, 0},
        {None, 3, "3", 0, 0, 0},
    };
    for (const auto &c : cases) {
        clsImportSettings s;
        choose(s, c.separator, c.format);
        s.IsError = !s.IsError;
        const auto d = s.GetDate(Line({QString::fromLatin1(c.text)}));
        ASSERT_TRUE(d.has_value()) << c.text;
        if (c.year == 0) {
            EXPECT_TRUE(s.IsError) << c.text;
            EXPECT_EQ(*d, 3936) << c.text;
            EXPECT_EQ(*d, rt::dateSerial(1910, 10, 10));
        } else {
            EXPECT_FALSE(s.IsError) << c.text;
            EXPECT_EQ(*d, rt::dateSerial(c.year, c.month, c.day)) << c.text;
        }
        EXPECT_EQ(s.Comment, "") << c.text;
    }
}

TEST(ValueConversionTest, AnEmptyDateCellGivesNoDateAndAWarning)
{
    clsImportSettings s;
    choose(s, 2, 1);
    s.IsError = true;
    EXPECT_FALSE(s.GetDate(Line({"", "1", "2", "3", "4", "5"})).has_value());
    EXPECT_FALSE(s.IsError);
    EXPECT_EQ(s.Comment, "No data for field 'Date' for date \r\n");
}

TEST(ValueConversionTest, PricesWithTheirWarningsInOrder)
{
    clsImportSettings s;
    choose(s, 2, 1);
    const Line line({"01/02/2007", "12.5", "", "abc", "", "1e39"});
    const struct {
        const char *field;
        float value;
        bool error;
    } cases[] = {{"Open", 12.5f, false}, {"High", -1, true}, {"Low", 0, true}, {"Close", -1, true}, {"Volume", 0, true}};
    for (const auto &c : cases) {
        EXPECT_EQ(s.GetSingle(QString::fromLatin1(c.field), line), c.value) << c.field;
        EXPECT_EQ(s.IsError, c.error) << c.field;
    }
    EXPECT_EQ(s.Comment, "No data for field 'High' for date 01/02/2007\r\n"
                         "Not numeric data in field 'Low' for date 01/02/2007\r\n"
                         "No data for field 'Close' for date 01/02/2007\r\n"
                         "Not numeric data in field 'Volume' for date 01/02/2007\r\n");
}

TEST(ValueConversionTest, PricesUseAPointWhateverTheLocale)
{
    testenv::LocaleGuard german("de_DE");
    clsImportSettings s;
    choose(s, 1, 1);
    const Line line({"05.03.2008", "1234.5", "1,5", "", "", ""});
    EXPECT_EQ(s.GetSingle("Open", line), 1234.5f);
    EXPECT_FALSE(s.IsError);
    EXPECT_EQ(s.GetSingle("High", line), 0.0f);
    EXPECT_TRUE(s.IsError);
    EXPECT_EQ(*s.GetDate(line), rt::dateSerial(2008, 3, 5));
}

TEST(ValueConversionTest, AnEmptyDateCellIsNamedEmptyInPriceWarnings)
{
    clsImportSettings s;
    choose(s, 2, 1);
    EXPECT_EQ(s.GetSingle("Open", Line({"", ""})), -1.0f);
    EXPECT_EQ(s.Comment, "No data for field 'Open' for date \r\n");
}

} // namespace
