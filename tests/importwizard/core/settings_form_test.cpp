/*
 * Checks how clsImportSettings copies a FakePage form into its own fields through GetFromForm, and
 * back into a page through SetToForm. Each test fills page members, calls GetFromForm, then checks
 * the settings' public fields and accessors. The page members are column choices, separator and
 * date list positions, switches and the skip-lines text. Refused input is checked by the runtime
 * error number that testenv::errorNumberOf reports. Most tests use a fresh page and object; a few
 * read one object twice to show what a second call keeps.
 */
#include "fake_page.h"

#include "tests/support/runtime_checks.h"

#include <gtest/gtest.h>

namespace {

using importtest::FakePage;
using importwizard::clsImportSettings;
using Map = QList<QPair<QString, int>>;

// Page entries are per column and hold a field choice: 1 is Symbol, 2 Date, through 7 Volume, 8 is
// "Company Name" and 0 is "Skip". Neither 8 nor 0 is counted in DataFieldsCount or listed in
// FieldColumns.
TEST(SettingsFormTest, MappedColumnsAreCountedSkipAndCompanyNameAreNot)
{
    FakePage page;
    page.fields = {1, 2, 3, 4, 5, 6, 7, 0, 0, 0};
    clsImportSettings s;
    s.GetFromForm(page);
    EXPECT_EQ(s.DataFieldsCount, 7);
    EXPECT_EQ(s.FieldColumns(),
              Map({{"Symbol", 0}, {"Date", 1}, {"Open", 2}, {"High", 3}, {"Low", 4}, {"Close", 5}, {"Volume", 6}}));
    EXPECT_EQ(s.FieldsCount(), 9);
    EXPECT_EQ(s.FieldColumn("Close"), 5);

    // A second form on the same object rebuilds the column list rather than adding to it. Choice 8
    // may appear twice. Symbol is now unmapped, so FieldColumn raises ErrInvalidCall instead of
    // returning some column.
    page.fields = {8, 2, 8, 3, 4, 5, 6, 7, 0, 0};
    s.GetFromForm(page);
    EXPECT_EQ(s.DataFieldsCount, 6);
    EXPECT_EQ(s.FieldColumns(),
              Map({{"Date", 1}, {"Open", 3}, {"High", 4}, {"Low", 5}, {"Close", 6}, {"Volume", 7}}));
    EXPECT_EQ(s.Fields(0), "Company Name");
    EXPECT_EQ(testenv::errorNumberOf([&] { s.FieldColumn("Symbol"); }), rt::ErrInvalidCall);
}

TEST(SettingsFormTest, JetTypeAndFieldNamesByColumn)
{
    FakePage page;
    page.fields = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0};
    clsImportSettings s;
    s.GetFromForm(page);
    // Columns chosen as Symbol, Date or Company Name are Text. Every other column, Skip included,
    // is Float.
    const char *types[] = {"Float", "Text", "Text", "Float", "Float", "Float", "Float", "Float", "Text", "Float"};
    for (rt::Integer i = 0; i < 10; ++i)
        EXPECT_EQ(s.JetType(i), QString::fromLatin1(types[i])) << i;
    EXPECT_EQ(s.Fields(9), "Skip");
    // Fields(column) names the choice of a column 0 to 9; an index past either end raises
    // ErrSubscript.
    EXPECT_EQ(testenv::errorNumberOf([&] { s.Fields(10); }), rt::ErrSubscript);
    EXPECT_EQ(testenv::errorNumberOf([&] { s.Fields(-1); }), rt::ErrSubscript);
}

TEST(SettingsFormTest, SeparatorCharacterOfEachListPosition)
{
    const struct {
        int index;
        const char *sign;
    } cases[] = {{0, ","}, {1, ";"}, {2, "\t"}, {3, " "}, {4, ""}, {5, ""}, {6, ""}, {-1, ""}};
    for (const auto &c : cases) {
        FakePage page;
        page.separator = c.index;
        clsImportSettings s;
        s.GetFromForm(page);
        EXPECT_EQ(s.SignDelimited, QString::fromLatin1(c.sign)) << c.index;
        EXPECT_EQ(s.DataSeparatorListIndex(), c.index);
    }
    // A choice without a character keeps what the object held.
    FakePage page;
    clsImportSettings s;
    // Position 1 sets ";" first, so the later position 6 shows the old character is kept rather
    // than cleared.
    page.separator = 1;
    s.GetFromForm(page);
    page.separator = 6;
    s.GetFromForm(page);
    EXPECT_EQ(s.SignDelimited, ";");
}

TEST(SettingsFormTest, DateSeparatorAndSwitches)
{
    FakePage page;
    // Date separator position 3 gives an empty DateSeparator and position 1 gives ".". The
    // switches count any state other than 0 as true.
    page.dateSeparator = 3;
    page.useFileName = 2; // greyed counts as not clear
    page.getFromInternet = 1;
    page.dateFormat = 5;
    clsImportSettings s;
    s.GetFromForm(page);
    EXPECT_EQ(s.DateSeparator, "");
    EXPECT_TRUE(s.UseFileName);
    EXPECT_TRUE(s.GetCNFromInternet);
    EXPECT_EQ(s.DateFormatListIndex(), 5);
    page.dateSeparator = 1;
    page.useFileName = 0;
    s.GetFromForm(page);
    EXPECT_EQ(s.DateSeparator, ".");
    EXPECT_FALSE(s.UseFileName);
}

TEST(SettingsFormTest, SkipLinesBox)
{
    const struct {
        const char *text;
        int lines; // -1: refused
    } cases[] = {{"", 0}, {"2", 2}, {" 12 ", 12}, {"32767", 32767}, {"0", 0},
                 {"-1", -1}, {"32768", -1}, {"1.5", -1}, {"two", -1}, {"+3", -1}};
    for (const auto &c : cases) {
        FakePage page;
        page.skipLines = QString::fromLatin1(c.text);
        clsImportSettings s;
        // SkipFirstLines is preset to 9 so a refused text shows the old value survives. Empty text
        // reads as 0 and blanks around the digits are allowed. Only plain digits up to 32767 pass;
        // a sign, a decimal point, a word or 32768 raises ErrTypeMismatch.
        s.SkipFirstLines = 9;
        const int error = testenv::errorNumberOf([&] { s.GetFromForm(page); });
        if (c.lines < 0) {
            EXPECT_EQ(error, rt::ErrTypeMismatch) << c.text;
            EXPECT_EQ(s.SkipFirstLines, 9) << c.text;
            EXPECT_EQ(s.DataFieldsCount, 0) << c.text; // nothing copied
        } else {
            EXPECT_EQ(error, 0) << c.text;
            EXPECT_EQ(s.SkipFirstLines, c.lines) << c.text;
        }
    }
}

TEST(SettingsFormTest, AFieldChosenForTwoColumnsIsRefused)
{
    FakePage page;
    // Choice 6 (Close) is given to columns 1 and 5, so the whole form is refused and no column is
    // counted.
    page.fields = {2, 6, 3, 4, 5, 6, 0, 0, 0, 0};
    clsImportSettings s;
    EXPECT_EQ(testenv::errorNumberOf([&] { s.GetFromForm(page); }), rt::ErrTypeMismatch);
    EXPECT_EQ(s.DataFieldsCount, 0);
}

TEST(SettingsFormTest, SetToFormSelectsTheDateSeparatorThroughThePage)
{
    FakePage from;
    from.separator = 2;
    from.dateSeparator = 1;
    from.dateFormat = 3;
    from.skipLines = "";
    clsImportSettings s;
    s.GetFromForm(from);

    FakePage to;
    // The date separator is chosen through the page, which counts each selection in
    // dateSeparatorSelections; exactly one happens here. An empty skip text comes back as "0".
    // Untouched column choices come back equal to those of the source page.
    s.SetToForm(to);
    EXPECT_EQ(to.dateSeparatorSelections, 1);
    EXPECT_EQ(to.dateSeparator, 1);
    EXPECT_EQ(to.dateFormat, 3);
    EXPECT_EQ(to.separator, 2);
    EXPECT_EQ(to.skipLines, "0");
    EXPECT_EQ(to.fields, from.fields);
}

} // namespace
