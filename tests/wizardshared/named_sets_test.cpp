/*
 * Tests NamedSets, which keeps one list of set names per area in the settings store. The list
 * lives under the area's NamesOfSettings section, and each set's values live under a section named
 * after the set. The list keeps names in first-registered order and refuses the list's own name.
 */
#include "wizardshared/named_sets.h"

#include "platform/settings/settings.h"
#include "tests/support/runtime_checks.h"

#include <gtest/gtest.h>

namespace {

using Entries = QList<QPair<QString, QString>>;

Entries namesList(const wizardshared::NamedSets &sets)
{
    // Reads the raw value-name/name pairs stored in the area's names section.
    return settings::GetAllSettings(settings::appName(), sets.namesSection());
}

TEST(NamedSetsTest, NamesListedInFirstSavedOrderUnderTheirValueNames)
{
    const wizardshared::NamedSets sets(QStringLiteral("Import"));
    // "B" is registered twice but kept once. "a" is kept beside "A", so duplicates are matched
    // with letter case.
    for (const char *name : {"A", "B", "C", "B", "a"})
        sets.registerName(QString::fromLatin1(name));

    // The value names the test expects: "1" for the first name, then " 1", " 2", " 3" with a
    // leading space.
    const Entries expected = {{"1", "A"}, {" 1", "B"}, {" 2", "C"}, {" 3", "a"}};
    EXPECT_EQ(namesList(sets), expected);
    EXPECT_EQ(sets.names(), QStringList({"A", "B", "C", "a"}));
    EXPECT_EQ(sets.namesSection(), "Import\\NamesOfSettings");
    EXPECT_EQ(sets.setSection("B"), "Import\\B");
}

TEST(NamedSetsTest, AreasKeepTheirOwnLists)
{
    const wizardshared::NamedSets import(QStringLiteral("Import"));
    const wizardshared::NamedSets exportSets(QStringLiteral("Export"));
    import.registerName("A");
    exportSets.registerName("X");
    exportSets.write("X", "Key", "v");

    EXPECT_EQ(import.names(), QStringList({"A"}));
    EXPECT_EQ(exportSets.names(), QStringList({"X"}));
    EXPECT_EQ(settings::GetSetting(settings::appName(), "Export\\X", "Key"), "v");
    EXPECT_EQ(exportSets.read("X", "Key"), "v");
    EXPECT_EQ(exportSets.read("X", "Missing", "d"), "d");
}

TEST(NamedSetsTest, TheListsOwnNameIsRefusedInAnyLetterCase)
{
    const wizardshared::NamedSets sets(QStringLiteral("Export"));
    for (const char *name : {"NamesOfSettings", "namesofsettings", "NAMESOFSETTINGS"}) {
        // Each spelling must fail with ErrInvalidCall and must store nothing in the names list.
        EXPECT_EQ(testenv::errorNumberOf([&] { sets.registerName(QString::fromLatin1(name)); }), rt::ErrInvalidCall)
            << name;
    }
    EXPECT_TRUE(namesList(sets).isEmpty());
    // A name that only contains it is an ordinary name.
    sets.registerName("My NamesOfSettings");
    EXPECT_EQ(sets.names(), QStringList({"My NamesOfSettings"}));
}

} // namespace
