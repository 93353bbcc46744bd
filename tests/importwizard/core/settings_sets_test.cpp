/*
 * Checks how clsImportSettings stores named sets with Save and loads them back with Read. Save
 * writes a set's keys under "Import\\<name>" and records the name in the "Import\\NamesOfSettings"
 * section. Read fills list positions and switches from those keys and gives some missing keys
 * their default. It refuses a set with a missing, unreadable or out-of-range key as a whole. The
 * helpers read a whole section or write one key directly, so tests can build or inspect sets
 * without the class. The checks on the names list expect the store to hold no sets when each test
 * starts.
 */
#include "fake_page.h"

#include "platform/settings/settings.h"
#include "tests/support/runtime_checks.h"

#include <gtest/gtest.h>

namespace {

using importtest::FakePage;
using importwizard::clsImportSettings;
using Entries = QList<QPair<QString, QString>>;

// Returns every key and value of one section in the order the store gives them. The expected lists
// below are in write order.
Entries section(const QString &name)
{
    return settings::GetAllSettings(settings::appName(), name);
}

// Writes one key of a set directly, bypassing Save, so tests can build sets Save would never
// write.
void put(const QString &set, const QString &key, const QString &value)
{
    settings::SaveSetting(settings::appName(), QStringLiteral("Import\\") + set, key, value);
}

// A set holding the four keys that have no default.
void putKeysWithoutDefault(const QString &set)
{
    // Each value lies inside its list's range, so Read accepts the set and every other key falls
    // to its default.
    put(set, "ListIndexDateFormat", "5");
    put(set, "ListIndexDateSepearator", "0");
    put(set, "ListIndexDataSepearator", "2");
    put(set, "ListIndexSignDelimited", "0");
}

TEST(SettingsSetsTest, SavedKeysInTheirOrderAndSpelling)
{
    FakePage page;
    page.separator = 1; // "Semicolumn (;)"
    page.dateSeparator = 3; // "NONE"
    page.dateFormat = 4;
    page.fields = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0};
    page.getFromInternet = 1;
    page.skipLines = "2";
    clsImportSettings s;
    s.GetFromForm(page);
    s.Save("Mine");

    // The test pins both the key order and the spelling "Sepearator". A key with any other
    // spelling is not the same key. Switches are written as "True". ListIndexSignDelimited is "0"
    // although the page never set it.
    const Entries expected = {
        {"ListIndexDataField0", "1"}, {"ListIndexDataField1", "2"}, {"ListIndexDataField2", "3"},
        {"ListIndexDataField3", "4"}, {"ListIndexDataField4", "5"}, {"ListIndexDataField5", "6"},
        {"ListIndexDataField6", "7"}, {"ListIndexDataField7", "8"}, {"ListIndexDataField8", "0"},
        {"ListIndexDataField9", "0"}, {"UseFileName", "True"},      {"ListIndexDateFormat", "4"},
        {"ListIndexDateSepearator", "3"}, {"ListIndexDataSepearator", "1"}, {"ListIndexSignDelimited", "0"},
        {"SkipFirstLines", "2"},      {"GetCNFromInternet", "True"},
    };
    EXPECT_EQ(section("Import\\Mine"), expected);
    // The first name in the list is stored under key "1".
    EXPECT_EQ(section("Import\\NamesOfSettings"), Entries({{"1", "Mine"}}));
}

TEST(SettingsSetsTest, SavingAgainRewritesOnlyTheKeys)
{
    clsImportSettings s;
    for (const char *name : {"A", "B", "C"})
        s.Save(QString::fromLatin1(name));
    s.SkipFirstLines = 7;
    s.Save("B");
    s.Save("a");

    // Later names get keys " 1", " 2", " 3" with a leading blank. Saving "B" again adds no entry,
    // while "a" gets its own entry beside "A".
    const Entries names = {{"1", "A"}, {" 1", "B"}, {" 2", "C"}, {" 3", "a"}};
    EXPECT_EQ(section("Import\\NamesOfSettings"), names);
    // B was saved again after SkipFirstLines became 7, so its keys are rewritten. C keeps the 0 it
    // was first saved with.
    EXPECT_EQ(settings::GetSetting(settings::appName(), "Import\\B", "SkipFirstLines"), "7");
    EXPECT_EQ(settings::GetSetting(settings::appName(), "Import\\C", "SkipFirstLines"), "0");
    // A fresh object saves "no selection" nowhere: its list positions are 0.
    EXPECT_EQ(settings::GetSetting(settings::appName(), "Import\\A", "ListIndexDateFormat"), "0");
}

TEST(SettingsSetsTest, TheNamesListsOwnNameIsRefusedBeforeAnythingIsWritten)
{
    clsImportSettings s;
    // The reserved name is refused even in other letter case. The check runs before any key is
    // written, so not even the names list appears.
    EXPECT_EQ(testenv::errorNumberOf([&] { s.Save("namesOfSettings"); }), rt::ErrInvalidCall);
    EXPECT_TRUE(section("Import\\NamesOfSettings").isEmpty());
}

TEST(SettingsSetsTest, ReadRestoresWhatSaveWrote)
{
    FakePage page;
    page.separator = 1;
    page.dateSeparator = 3;
    page.dateFormat = 2;
    page.fields = {1, 2, 3, 4, 5, 6, 7, 0, 0, -1};
    page.useFileName = 0;
    page.getFromInternet = 1;
    page.skipLines = "4";
    clsImportSettings saved;
    saved.GetFromForm(page);
    saved.Save("Set");

    clsImportSettings read;
    // The set goes from the store into a separate object and then onto a page through SetToForm.
    // The -1 of column 9 survives the trip.
    read.Read("Set");
    FakePage shown;
    read.SetToForm(shown);
    EXPECT_EQ(shown.separator, 1);
    EXPECT_EQ(shown.dateSeparator, 3);
    EXPECT_EQ(shown.dateFormat, 2);
    EXPECT_EQ(shown.fields, page.fields);
    EXPECT_EQ(shown.useFileName, 0);
    EXPECT_EQ(shown.getFromInternet, 1);
    EXPECT_EQ(shown.skipLines, "4");
    EXPECT_FALSE(read.UseFileName);
    EXPECT_TRUE(read.GetCNFromInternet);
    EXPECT_EQ(read.SkipFirstLines, 4);
    // Read fills only the list positions and switches, not the column map.
    EXPECT_EQ(read.DataFieldsCount, 0);
    EXPECT_TRUE(read.FieldColumns().isEmpty());
}

TEST(SettingsSetsTest, MissingKeysWithADefaultReadAsTheDefault)
{
    putKeysWithoutDefault("Sparse");
    clsImportSettings s;
    // Non-default values are set first so the test shows Read replaces them with the defaults
    // false, false and 0 when their keys are missing.
    s.UseFileName = true;
    s.GetCNFromInternet = true;
    s.SkipFirstLines = 3;
    s.Read("Sparse");

    EXPECT_FALSE(s.UseFileName);
    EXPECT_FALSE(s.GetCNFromInternet);
    EXPECT_EQ(s.SkipFirstLines, 0);
    EXPECT_EQ(s.DateFormatListIndex(), 5);
    EXPECT_EQ(s.DateSeparatorListIndex(), 0);
    EXPECT_EQ(s.DataSeparatorListIndex(), 2);
    // Column choices missing from the set read as 0.
    for (int i = 0; i < clsImportSettings::ColumnCount; ++i)
        EXPECT_EQ(s.DataFieldListIndex(i), 0) << i;
}

TEST(SettingsSetsTest, ASetChangedOutsideIsRefusedWholeWithItsKeyNamed)
{
    struct Case {
        const char *key;
        const char *value; // nullptr: the key is missing
    };
    const Case cases[] = {
        {"ListIndexDateFormat", nullptr}, {"ListIndexDataSepearator", nullptr}, {"UseFileName", "perhaps"},
        {"GetCNFromInternet", ""},        {"ListIndexDateFormat", "six"},     {"ListIndexDateFormat", "6"},
        {"ListIndexDateSepearator", "4"}, {"ListIndexDataSepearator", "-2"},  {"SkipFirstLines", "-1"},
        {"SkipFirstLines", "99999"},      {"ListIndexDataField3", "9"},       {"ListIndexDataField9", "x"},
    };
    // Each case gets its own set, Bad0, Bad1 and so on, so one case's keys cannot carry into the
    // next.
    int n = 0;
    for (const Case &c : cases) {
        const QString set = QStringLiteral("Bad%1").arg(n++);
        const QString key = QString::fromLatin1(c.key);
        // The four keys without default are written as "1", except the one a missing-key case
        // leaves out. The case's own key is then written over with its bad value.
        for (const char *k : {"ListIndexDateFormat", "ListIndexDateSepearator", "ListIndexDataSepearator",
                              "ListIndexSignDelimited"}) {
            if (c.value != nullptr || key != QLatin1String(k))
                put(set, k, "1");
        }
        if (c.value != nullptr)
            put(set, key, QString::fromLatin1(c.value));

        clsImportSettings s;
        // Refused values are all out of range: date format 6, date separator 4, separator -2, skip
        // lines -1 or 99999, column choice 9. Non-numbers and non-switch texts such as "perhaps"
        // and "" are refused too. SkipFirstLines preset to 3 and the date format still 0 show a
        // refused Read leaves the object unchanged. The message names both the set and the key.
        s.SkipFirstLines = 3;
        try {
            s.Read(set);
            ADD_FAILURE() << "accepted " << c.key;
        } catch (const rt::RuntimeError &e) {
            EXPECT_EQ(e.number(), rt::ErrTypeMismatch);
            EXPECT_TRUE(e.description().contains(set)) << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(key)) << e.description().toStdString();
        }
        EXPECT_EQ(s.SkipFirstLines, 3) << c.key;
        EXPECT_EQ(s.DateFormatListIndex(), 0) << c.key;
    }
}

} // namespace
