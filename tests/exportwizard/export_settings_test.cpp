// The export settings object: the page's values in and out, and the named
// export sets in the settings store.

#include "exportwizard/core/export_settings.h"

#include "platform/runtime/dates.h"
#include "platform/settings/settings.h"
#include "tests/support/runtime_checks.h"

#include <gtest/gtest.h>

using namespace exportwizard;

namespace {

// Builds a page as presetForm sets it up for a fixed folder and a date at noon, then overrides
// only the three list positions that give the separators and the date pattern. The tests compare
// whole pages, so every other field keeps its preset value.
ExportForm pageOf(int separator, int format, int dateSeparator)
{
    ExportForm page = presetForm(QStringLiteral("/opt/q"), rt::dateSerial(2008, 3, 20) + 0.5);
    page.cbSeparator = separator;
    page.cbDateFormat = format;
    page.cbDateSeparator = dateSeparator;
    return page;
}

// Collects the key names of one settings section in the order GetAllSettings returns them, so a
// test can check the order in which Save wrote them.
QStringList keysOf(const QString &section)
{
    QStringList keys;
    for (const auto &entry : settings::GetAllSettings(settings::appName(), section))
        keys << entry.first;
    return keys;
}

} // namespace

TEST(ExportSettings, SeparatorAndDatePatternFromThePage)
{
    // Each row maps a date-format position and a date-separator position to the pattern and
    // separator GetFromForm derives. For example, format 3 with separator 0 gives "mm.dd.yyyy" and
    // ".". Separator position 2 gives an empty separator, so the pattern's parts run together, as
    // in "ddmmyyyy".
    const struct {
        int format, dateSeparator;
        const char *pattern, *separator;
    } dates[] = {
        {0, 1, "dd/mm/yy", "/"},   {1, 1, "dd/mm/yyyy", "/"}, {2, 1, "mm/dd/yy", "/"}, {3, 1, "mm/dd/yyyy", "/"},
        {0, 0, "dd.mm.yy", "."},   {3, 0, "mm.dd.yyyy", "."}, {1, 2, "ddmmyyyy", ""},  {2, 2, "mmddyy", ""},
    };
    for (const auto &c : dates) {
        clsExportSettings s;
        s.GetFromForm(pageOf(0, c.format, c.dateSeparator));
        EXPECT_EQ(s.DateFormat, QString::fromLatin1(c.pattern));
        EXPECT_EQ(s.DateSeparator, QString::fromLatin1(c.separator));
    }
    // The field separator follows the list position: 0 is a comma, 1 a semicolon, 2 a tab and 3 a
    // space.
    const char *signs[] = {",", ";", "\t", " "};
    for (int i = 0; i < 4; ++i) {
        clsExportSettings s;
        s.GetFromForm(pageOf(i, 1, 1));
        EXPECT_EQ(s.SignDelimited, QString::fromLatin1(signs[i]));
    }
    // Position -1, meaning no entry is selected, gives an empty separator rather than an error.
    clsExportSettings s;
    s.GetFromForm(pageOf(-1, 1, 1));
    EXPECT_EQ(s.SignDelimited, QString());
}

TEST(ExportSettings, RangeChoiceShownAgainOnThePage)
{
    // The saved page differs from fresh in every carried field, so each value that does or does
    // not come through shows up in the whole-page comparison.
    ExportForm saved = pageOf(2, 0, 0);
    saved.cbDataField = {8, 0, 2, 2, 1, 0, 7, 6};
    saved.txtOutputFolder = QStringLiteral("/data/out");
    saved.dBegin = rt::dateSerial(2001, 2, 3) + 0.25;
    saved.dEnd = rt::dateSerial(2002, 2, 3) + 0.75;
    saved.cbYearsSelector = 3;
    const ExportForm fresh = pageOf(1, 1, 1);
    for (const RangeOption range : {RangeOption::AllData, RangeOption::FromTo, RangeOption::Last}) {
        saved.range = range;
        clsExportSettings s;
        s.GetFromForm(saved);
        ExportForm shown = fresh;
        s.SetToForm(shown);
        ExportForm expected = saved;
        // For the other options, SetToForm leaves the target page's own pickers and years choice
        // in place, so the expected page takes those fields from fresh.
        if (range != RangeOption::FromTo)
            expected.dBegin = fresh.dBegin, expected.dEnd = fresh.dEnd;
        if (range != RangeOption::Last)
            expected.cbYearsSelector = fresh.cbYearsSelector;
        EXPECT_EQ(shown, expected) << int(range);
    }
    // No option selected: Filter 0 leaves the range the page shows as it is.
    saved.range = RangeOption::None;
    // Saved with RangeOption::None, the object leaves the range, the years choice and the pickers
    // of the page it is shown on untouched, whatever option that page already has.
    clsExportSettings s;
    s.GetFromForm(saved);
    for (const RangeOption chosen : {RangeOption::AllData, RangeOption::Last, RangeOption::None}) {
        ExportForm shown = fresh;
        shown.range = chosen;
        shown.cbYearsSelector = 2;
        s.SetToForm(shown);
        EXPECT_EQ(shown.range, chosen) << int(chosen);
        EXPECT_EQ(shown.cbYearsSelector, 2);
        EXPECT_EQ(shown.dBegin, fresh.dBegin);
        EXPECT_EQ(shown.dEnd, fresh.dEnd);
    }
}

TEST(ExportSettings, SavedSetsRoundTripInEveryLocale)
{
    // The pickers are saved as the locale's date text: digits, marks and time
    // words of each locale read back to the same day and time of day.
    const struct { rt::DateValue begin, end; } pickers[] = {
        {rt::dateSerial(2001, 2, 3) + rt::timeSerial(10, 30, 15), rt::dateSerial(2002, 2, 3)}, // To at midnight
        {rt::dateSerial(2008, 3, 5) + rt::timeSerial(13, 45, 10), rt::dateSerial(2008, 12, 31) + rt::timeSerial(23, 59, 59)},
    };
    // Each locale saves the set under "Tabbed" and reads it back. The read must raise no runtime
    // error, and the shown page must equal the saved one, including times of day to the second.
    for (const char *locale : {"C", "en_US", "de_DE", "es_ES", "fi_FI", "ja_JP", "ko_KR", "th_TH", "ar_EG", "fa_IR"}) {
        testenv::LocaleGuard guard(locale);
        for (const auto &range : pickers) {
            ExportForm page = pageOf(2, 0, 0); // Tab, DD/MM/YY, "."
            page.range = RangeOption::FromTo;
            page.dBegin = range.begin;
            page.dEnd = range.end;
            // The folder is cleared, so an empty output folder must round-trip too.
            page.txtOutputFolder.clear();
            clsExportSettings saved;
            saved.GetFromForm(page);
            saved.Save(QStringLiteral("Tabbed"));

            clsExportSettings read;
            // errorNumberOf gives 0 when Read raises nothing.
            EXPECT_EQ(testenv::errorNumberOf([&] { read.Read(QStringLiteral("Tabbed")); }), 0) << locale;
            ExportForm shown = pageOf(1, 1, 1);
            read.SetToForm(shown);
            EXPECT_EQ(shown, page) << locale << " " << range.begin;
            // Taking the shown page back in confirms that its list positions still give a tab and
            // "dd.mm.yy".
            read.GetFromForm(shown);
            EXPECT_EQ(read.SignDelimited, QStringLiteral("\t"));
            EXPECT_EQ(read.DateFormat, QStringLiteral("dd.mm.yy"));
        }
    }
}

TEST(ExportSettings, HandEditedSetIsRefusedWholeAndChangesNothing)
{
    const QString section = QStringLiteral("Export\\Edited");
    ExportForm page = pageOf(1, 1, 1);
    page.range = RangeOption::FromTo;
    page.dBegin = rt::dateSerial(2007, 3, 5) + rt::timeSerial(9, 15, 0);
    page.dEnd = rt::dateSerial(2008, 3, 5);
    clsExportSettings saved;
    saved.GetFromForm(page);
    saved.Save(QStringLiteral("Edited"));
    // A snapshot of the stored section. Each case restores its edited key and Filter from it, so
    // cases don't leak into one another. The check after the loop confirms the section ends as it
    // started.
    const auto storedBefore = settings::GetAllSettings(settings::appName(), section);
    const auto stored = [&](const QString &key) {
        for (const auto &[k, v] : storedBefore) {
            if (k == key)
                return v;
        }
        return QString();
    };

    // Each value is what Save never writes; Filter is set where the key is read.
    const struct { const char *key, *value, *filter; } cases[] = {
        {"ListIndexDataSepearator", "9", "2"},  // the list has 4 entries
        {"ListIndexDataSepearator", "-1", "2"}, // no separator at all
        {"ListIndexDateFormat", "4", "2"},
        {"ListIndexDateFormat", "", "2"},
        {"ListIndexDateSepearator", "3", "2"},
        {"ListIndexDataField7", "9", "2"},
        {"ListIndexDataField0", "one", "2"},
        {"ListIndexSignDelimited", "x", "2"},
        {"Filter", "2.5.1", "2"},
        {"ListIndexYearsSelector", "5", "3"},
        {"dBegin", "32/13/2008", "2"},
        {"dEnd", "", "2"},
    };
    for (const auto &c : cases) {
        clsExportSettings s;
        s.Read(QStringLiteral("Edited"));
        ExportForm before = pageOf(0, 0, 0);
        // This page shows what a good Read of the intact set yields; the refused Read must leave
        // exactly this.
        s.SetToForm(before);

        const QString key = QString::fromLatin1(c.key);
        const QString value = QString::fromLatin1(c.value);
        // Filter is written first, so that the edited key is one Read checks under that range
        // option. For example, the years key counts only under Filter 3.
        settings::SaveSetting(settings::appName(), section, QStringLiteral("Filter"), QString::fromLatin1(c.filter));
        settings::SaveSetting(settings::appName(), section, key, value);
        QString description;
        try {
            s.Read(QStringLiteral("Edited"));
        } catch (const rt::RuntimeError &e) {
            EXPECT_EQ(e.number(), rt::ErrTypeMismatch) << c.key;
            description = e.description();
        }
        // The description must begin with the set's name, then the quoted value, then the key; the
        // text after the key is not checked.
        EXPECT_TRUE(description.startsWith(QStringLiteral("The saved settings \"Edited\" cannot be used: the value \"") +
                                           value + QStringLiteral("\" of \"") + key + u'"'))
            << description.toStdString();
        ExportForm after = pageOf(0, 0, 0);
        s.SetToForm(after);
        // A refused Read must keep every value the object held before, not a mix of old and new.
        EXPECT_EQ(after, before) << c.key << "=" << c.value;

        for (const QString &k : {key, QStringLiteral("Filter")})
            settings::SaveSetting(settings::appName(), section, k, stored(k));
    }
    EXPECT_EQ(settings::GetAllSettings(settings::appName(), section), storedBefore);
    // Typed text in the years list (no position) is a choice Save writes.
    settings::SaveSetting(settings::appName(), section, QStringLiteral("Filter"), QStringLiteral("3"));
    settings::SaveSetting(settings::appName(), section, QStringLiteral("ListIndexYearsSelector"), QStringLiteral("-1"));
    clsExportSettings s;
    s.Read(QStringLiteral("Edited"));
    ExportForm shown = pageOf(0, 0, 0);
    s.SetToForm(shown);
    // Under Filter 3, Read accepts -1 for the years list, and SetToForm shows it as it is.
    EXPECT_EQ(shown.cbYearsSelector, -1);
}

TEST(ExportSettings, SaveWritesEveryKeyInOrderAndListsEachNameOnce)
{
    ExportForm page = pageOf(1, 1, 1);
    page.range = RangeOption::Last;
    page.cbYearsSelector = 2;
    clsExportSettings s;
    s.GetFromForm(page);
    // Saving "First" twice and then "Second" must leave two entries in the names list, not three.
    s.Save(QStringLiteral("First"));
    s.Save(QStringLiteral("First"));
    s.Save(QStringLiteral("Second"));

    const auto names = settings::GetAllSettings(settings::appName(), QStringLiteral("Export\\NamesOfSettings"));
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0], qMakePair(QStringLiteral("1"), QStringLiteral("First")));
    // The second name is stored under the key " 1", with a leading space; the test pins both key
    // strings exactly.
    EXPECT_EQ(names[1], qMakePair(QStringLiteral(" 1"), QStringLiteral("Second")));
    // The keys must appear in the order Save writes them. Names such as "Sepearator" are compared
    // letter for letter as stored.
    EXPECT_EQ(keysOf(QStringLiteral("Export\\First")),
              QStringList({"ListIndexDataField0", "ListIndexDataField1", "ListIndexDataField2",
                           "ListIndexDataField3", "ListIndexDataField4", "ListIndexDataField5",
                           "ListIndexDataField6", "ListIndexDataField7", "ListIndexDateFormat",
                           "ListIndexDateSepearator", "ListIndexDataSepearator", "ListIndexSignDelimited",
                           "Filter", "ListIndexYearsSelector", "dBegin", "dEnd", "OutputFolder"}));
    // RangeOption::Last is stored as Filter "3".
    EXPECT_EQ(settings::GetSetting(settings::appName(), QStringLiteral("Export\\First"), QStringLiteral("Filter")),
              QStringLiteral("3"));
}

TEST(ExportSettings, ReadTakesThePickersOnlyForFromAndTheYearsOnlyForLast)
{
    const QString section = QStringLiteral("Export\\Hand");
    auto put = [&](const char *key, const char *value) {
        settings::SaveSetting(settings::appName(), section, QString::fromLatin1(key), QString::fromLatin1(value));
    };
    // A set written by hand, listed under a name, with only the four separator and date keys and a
    // Filter of 1.
    settings::SaveSetting(settings::appName(), QStringLiteral("Export\\NamesOfSettings"), "1", "Hand");
    for (const char *key : {"ListIndexDateFormat", "ListIndexDateSepearator", "ListIndexDataSepearator",
                            "ListIndexSignDelimited"})
        put(key, "1");
    put("Filter", "1");
    put("dBegin", "not a date");
    put("ListIndexYearsSelector", "also not read");
    clsExportSettings s;
    // Under Filter 1 the bad dBegin and years values are not read, so Read succeeds.
    s.Read(QStringLiteral("Hand"));
    ExportForm shown = pageOf(0, 0, 0);
    s.SetToForm(shown);
    EXPECT_EQ(shown.range, RangeOption::AllData);
    // Columns and an output folder missing from the section come back as 0 and as an empty string.
    EXPECT_EQ(shown.cbDataField, (std::array<int, 8>{})); // missing columns read as 0, "Skip"
    EXPECT_EQ(shown.txtOutputFolder, QString());

    // Filter 2 (FromTo) makes Read parse dBegin, and "not a date" then raises ErrTypeMismatch.
    put("Filter", "2");
    EXPECT_EQ(testenv::errorNumberOf([&] { s.Read(QStringLiteral("Hand")); }), rt::ErrTypeMismatch);
}
