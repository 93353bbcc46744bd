// Values, order, nesting, names and defaults of the settings store.

#include "settingsfixture.h"

#include <QStringList>

using namespace settingstest;
using settings::GetAllSettings;
using settings::GetSetting;
using settings::SaveSetting;

namespace {

using Entries = QList<QPair<QString, QString>>;

// Texts that a line-based file can easily mangle. No two are equal case-blind,
// so each can also serve as a distinct key or section name.
const QStringList &awkwardTexts()
{
    // Each text targets one hazard of a line-based file: leading or trailing spaces, equals signs,
    // brackets, line ends, percent signs, comment leaders, non-ASCII text, NUL, a byte order mark
    // or lone surrogates. Being distinct case-blind matters because names are matched case-blind.
    static const QStringList texts = {
        QStringLiteral("plain"),
        QStringLiteral(" 1"),
        QStringLiteral("1"),
        QStringLiteral("  two leading, two trailing  "),
        QStringLiteral(" "),
        QStringLiteral("C:\\Program Files\\Quillmark\\"),
        QStringLiteral("\\"),
        QStringLiteral("a=b=c"),
        QStringLiteral("="),
        QStringLiteral("[Section]"),
        QStringLiteral("[open"),
        QStringLiteral("close]"),
        QStringLiteral("\"quoted\" and 'single'"),
        QStringLiteral("line one\r\nline two\nthree\rfour"),
        QStringLiteral("\r\n"),
        QStringLiteral("tab\there\t"),
        QStringLiteral("100% and %41 and %"),
        QStringLiteral("#not a comment"),
        QStringLiteral(";nor this"),
        QString::fromUtf8("Zürich € 日本 😀"),
        QString(QChar(0)) + QStringLiteral("nul"),
        QString(QChar(0xfeff)) + QStringLiteral("bom"),
        // Lone UTF-16 surrogates (malformed text from a host) have no UTF-8 form.
        QString(QChar(0xd800)) + QStringLiteral("lone high"),
        QStringLiteral("lone low") + QChar(0xdc00),
        QString(QChar(0xdc00)) + QChar(0xd83d) + QStringLiteral("pair reversed"),
    };
    return texts;
}

} // namespace

TEST_F(SettingsTest, EveryTextRoundTripsThroughTheFile)
{
    const QStringList &texts = awkwardTexts();
    for (const QString &t : texts) {
        // Each text passes through key, value and section-name encoding at once, and it is also
        // part of a nested section name.
        SaveSetting(appName(), QStringLiteral("Values"), t, t + QStringLiteral("|value"));
        SaveSetting(appName(), QStringLiteral("Sections\\") + t, QStringLiteral("key"), t);
    }
    // An empty key and an empty value are the edge cases the list cannot hold, since every text
    // there is used as a distinct key.
    SaveSetting(appName(), QStringLiteral("Values"), QString(), QStringLiteral("empty key"));
    SaveSetting(appName(), QStringLiteral("Values"), QStringLiteral("empty value"), QString());

    // Reading from a copied folder proves the texts survive the file itself, not a cache.
    moveToFreshFolder();

    const Entries all = GetAllSettings(appName(), QStringLiteral("Values"));
    // The two extra entries are the empty key and the empty value, which come after the texts in
    // save order.
    ASSERT_EQ(all.size(), texts.size() + 2);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(all[i].first, texts[i]) << i;
        EXPECT_EQ(all[i].second, texts[i] + QStringLiteral("|value")) << i;
        EXPECT_EQ(GetSetting(appName(), QStringLiteral("Sections\\") + texts[i], QStringLiteral("key")),
                  texts[i])
            << i;
    }
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Values"), QString()), QStringLiteral("empty key"));
    EXPECT_EQ(all.back(), (QPair<QString, QString>{QStringLiteral("empty value"), QString()}));
}

TEST_F(SettingsTest, SectionListsKeysInFirstSavedOrder)
{
    const QString names = QStringLiteral("Import\\NamesOfSettings");
    SaveSetting(appName(), names, QStringLiteral("1"), QStringLiteral("A"));
    SaveSetting(appName(), names, QStringLiteral(" 1"), QStringLiteral("B"));
    SaveSetting(appName(), names, QStringLiteral(" 2"), QStringLiteral("C"));
    // Saving " 1" again replaces its value but keeps its place. "1" and " 1" are distinct keys
    // because spaces count.
    SaveSetting(appName(), names, QStringLiteral(" 1"), QStringLiteral("B again"));
    SaveSetting(appName(), names, QStringLiteral(" 10"), QStringLiteral("D"));

    const Entries expected = {{QStringLiteral("1"), QStringLiteral("A")},
                              {QStringLiteral(" 1"), QStringLiteral("B again")},
                              {QStringLiteral(" 2"), QStringLiteral("C")},
                              {QStringLiteral(" 10"), QStringLiteral("D")}};
    // " 10" comes after " 2", so keys are kept in save order, not sorted.
    EXPECT_EQ(GetAllSettings(appName(), names), expected);
    moveToFreshFolder();
    // The order must also hold when read back from the file alone.
    EXPECT_EQ(GetAllSettings(appName(), names), expected);
}

TEST_F(SettingsTest, NestedSectionsAreSeparate)
{
    SaveSetting(appName(), QStringLiteral("Import\\Daily"), QStringLiteral("SkipFirstLines"), QStringLiteral("1"));
    SaveSetting(appName(), QStringLiteral("Import"), QStringLiteral("Top"), QStringLiteral("t"));
    SaveSetting(appName(), QStringLiteral("Import\\Daily\\More"), QStringLiteral("Deep"), QStringLiteral("d"));

    // A backslash in a section name makes a separate section, so Import lists only its own key,
    // not those of Import\Daily.
    EXPECT_EQ(GetAllSettings(appName(), QStringLiteral("Import")),
              (Entries{{QStringLiteral("Top"), QStringLiteral("t")}}));
    EXPECT_EQ(GetAllSettings(appName(), QStringLiteral("Import\\Daily")),
              (Entries{{QStringLiteral("SkipFirstLines"), QStringLiteral("1")}}));
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Import"), QStringLiteral("SkipFirstLines")), QString());
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Import\\Daily\\More"), QStringLiteral("Deep")),
              QStringLiteral("d"));
    // A section never saved lists as empty rather than failing.
    EXPECT_TRUE(GetAllSettings(appName(), QStringLiteral("Import\\Missing")).isEmpty());
}

TEST_F(SettingsTest, NamesAreCaseBlindAndKeepTheirFirstSpelling)
{
    SaveSetting(appName(), QStringLiteral("Colors"), QStringLiteral("PRICEMA1Color"), QStringLiteral("255"));
    // The second save matches the first entry case-blind, so it changes the value while keeping
    // the first spelling of both names.
    SaveSetting(appName(), QStringLiteral("COLORS"), QStringLiteral("pricema1color"), QStringLiteral("65280"));
    SaveSetting(appName(), QString::fromUtf8("Größe"), QString::fromUtf8("Ärger"), QStringLiteral("x"));

    moveToFreshFolder();
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("colors"), QStringLiteral("PriceMa1Color")),
              QStringLiteral("65280"));
    EXPECT_EQ(GetAllSettings(appName(), QStringLiteral("Colors")),
              (Entries{{QStringLiteral("PRICEMA1Color"), QStringLiteral("65280")}}));
    // Case-blind matching also covers non-ASCII letters, as Ö against ö and Ä against ä.
    EXPECT_EQ(GetSetting(appName(), QString::fromUtf8("grÖße"),
                         QString::fromUtf8("äRGER")),
              QStringLiteral("x"));
}

TEST_F(SettingsTest, MissingValuesReadAsDefaultOrEmptyText)
{
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Nothing")), QString());
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Nothing"), QStringLiteral("7")),
              QStringLiteral("7"));
    EXPECT_TRUE(GetAllSettings(appName(), QStringLiteral("Settings")).isEmpty());

    SaveSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Empty"), QString());
    // A saved empty value is found and returned instead of the default, so only a missing key
    // yields the default.
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Empty"), QStringLiteral("7")),
              QString());
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Nothing"), QStringLiteral("7")),
              QStringLiteral("7"));
    // A different application name does not see this application's keys and gets its own default.
    EXPECT_EQ(GetSetting(QStringLiteral("OtherApp"), QStringLiteral("Settings"), QStringLiteral("Empty"),
                         QStringLiteral("other")),
              QStringLiteral("other"));
}
