// Symbols compare one way, in memory and in statements, for every letter.

#include "dbfixture.h"

#include "platform/db/symbols.h"

#include <QChar>

namespace {

using dbtest::DbTest;

QString u8(const char *text)
{
    // Lets the UTF-8 literals below become QStrings.
    return QString::fromUtf8(text);
}

// Whether the collation finds a stored symbol a when asked for b.
bool sqlFinds(db::Connection &conn, const QString &stored, const QString &asked)
{
    // Emptying the table first means the query can find only the one symbol just stored.
    conn.execute("DELETE FROM Stock_Info_t");
    conn.execute("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, 'N/A', 'x')", {stored});
    // A result that is not empty means the SYMBOLCASE collation judged the stored and the asked
    // symbol equal.
    return !conn.query("SELECT ID FROM Stock_Info_t WHERE Symbol = ? COLLATE SYMBOLCASE", {asked}).eof();
}

TEST_F(DbTest, SymbolsAreTheSameWhenOnlyTheCaseOfTheirLettersDiffers)
{
    // Each pair is checked three ways: by db::symbolKey in memory, and by the collation in both
    // directions, and all three must agree. The key must also keep the string's length in QChar
    // units, so ß never turns into two letters.
    const struct {
        const char *a, *b;
        bool same;
    } cases[] = {
        {"MSFT", "msft", true},
        {"äbc", "ÄBC", true},
        {"café", "CAFÉ", true},
        {"STRASSEß", "strasseß", true},
        {"STRASSEß", "STRASSESS", false}, // ß is one letter, never "SS"
        {"ß", "ẞ", true},                 // the capital sharp s
        {"ΣΊΣΥΦΟΣ", "σίσυφος", true},     // final and other sigma
        {"\U00010400X", "\U00010428x", true}, // letters beyond 16 bits
        {"MSFT", "MSFT ", false},
        {"BRK.B", "brk.b", true},
        {"I", "ı", false}, // the dotless i is a letter of its own
        {"", "", true},
    };
    for (const auto &c : cases) {
        const QString a = u8(c.a), b = u8(c.b);
        EXPECT_EQ(db::symbolKey(a) == db::symbolKey(b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(sqlFinds(conn, a, b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(sqlFinds(conn, b, a), c.same) << c.b << " / " << c.a;
        EXPECT_EQ(db::symbolKey(a).size(), a.size()) << c.a;
    }
}

TEST_F(DbTest, TheCollationOrdersSymbolsAsTheirKeysAndKeepsStrayBytesApart)
{
    // The symbols are inserted in mixed order and case. The collation sorts them by key, so A, b,
    // c and Z interleave whatever their case, and ä comes after Z.
    for (const char *s : {"b", "A", "ä", "Z", "c"})
        conn.execute("INSERT INTO Stock_Info_t (Symbol) VALUES (?)", {u8(s)});
    QStringList ordered;
    for (db::Recordset r = conn.query("SELECT Symbol FROM Stock_Info_t ORDER BY Symbol COLLATE SYMBOLCASE");
         !r.eof(); r.moveNext())
        ordered.append(r.text("Symbol"));
    EXPECT_EQ(ordered, QStringList({"A", "b", "c", "Z", u8("ä")}));

    // Bytes that are no UTF-8 (written by another program) match only themselves.
    conn.execute("DELETE FROM Stock_Info_t");
    // Two symbols are stored as text that is not UTF-8. The query asks for a third such text, and
    // exactly one of the two stored rows must match it.
    conn.execute("INSERT INTO Stock_Info_t (Symbol) VALUES (CAST(X'41FF' AS TEXT)), (CAST(X'41FE' AS TEXT))");
    EXPECT_EQ(conn.query("SELECT count(*) AS n FROM Stock_Info_t WHERE Symbol = CAST(X'61FF' AS TEXT) "
                         "COLLATE SYMBOLCASE")
                  .longValue("n"),
              1);
}

TEST(StoredSymbol, CapitalsWithoutChangingTheNumberOfLetters)
{
    // storedSymbol capitalises letter for letter: ß stays ß, ı stays as it is, and characters that
    // are not letters, spaces among them, are kept where they are.
    const struct {
        const char *symbol, *stored;
    } cases[] = {
        {"msft", "MSFT"},   {"äbc", "ÄBC"},           {"café", "CAFÉ"},
        {"straße", "STRAßE"}, {"σίσυφος", "ΣΊΣΥΦΟΣ"}, {"\U00010428", "\U00010400"},
        {"^dji", "^DJI"},   {"ı", "ı"},               {" ms ft ", " MS FT "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(db::storedSymbol(u8(c.symbol)), u8(c.stored)) << c.symbol;
}

TEST(StoredSymbol, EveryCharacterIsFoundAgainInItsStoredForm)
{
    // Every code point from 1 to 0x10FFFF, skipping the surrogate range, which has no characters
    // of its own. ASSERT stops at the first code point that fails and prints it in hex.
    for (char32_t c = 1; c < 0x110000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        const QString one = QString::fromUcs4(&c, 1);
        const QString stored = db::storedSymbol(one);
        ASSERT_EQ(db::symbolKey(stored), db::symbolKey(one)) << std::hex << std::uint32_t(c);
        ASSERT_EQ(stored.size(), one.size()) << std::hex << std::uint32_t(c);
    }
}

} // namespace
