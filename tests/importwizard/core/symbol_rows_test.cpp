/*
 * Checks how clsImportSettings turns a stock symbol into a row of Stock_Info_t through
 * GetStockParameters, and fetches company names over HTTP through GetCompanyName. The symbol comes
 * from the file name when UseFileName is set, otherwise from column 0 of a SourceRow. A new symbol
 * is inserted upper-cased and an existing one is reused. A company name is looked up only when
 * GetCNFromInternet is on and the "CompanyNameHost" setting is not empty. The fixture opens
 * s.rst_stock on the test database. Tests that insert rows directly call reopen before the next
 * GetStockParameters so the recordset sees them.
 */
#include "fake_page.h"

#include "importwizard/core/company_lookup.h"
#include "importwizard/core/source_row.h"
#include "platform/settings/settings.h"
#include "tests/platform/db/dbfixture.h"
#include "tests/platform/http/test_server.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using importwizard::clsImportSettings;

// A source line whose first cell is the symbol.
class SymbolLine : public importwizard::SourceRow {
public:
    // cell gives a text cell only for column 0 and only for a non-empty symbol. Any other column,
    // or an empty symbol, gives an empty Cell, which stands for a line with no symbol.
    explicit SymbolLine(QString symbol) : symbol_(std::move(symbol)) {}
    texttable::Cell cell(int column) const override
    {
        return column == 0 && !symbol_.isEmpty() ? texttable::Cell::text(symbol_) : texttable::Cell();
    }

private:
    QString symbol_;
};

// One row as rows() reads it. A null CompanyName becomes "<null>" so it compares as text, apart
// from an empty name.
struct StockRow {
    qint64 id;
    QString symbol, exchange, company;
};

class SymbolRowsTest : public dbtest::DbTest {
protected:
    void SetUp() override
    {
        // Clears the host and turns the look-up off, so a test reaches no server unless it sets
        // one. UseFileName makes the file name the default symbol source.
        lookup(QString());
        s.UseFileName = true;
        s.rst_stock.open(conn);
    }

    // Symbols from the data: column 0 holds Symbol.
    void symbolsFromData()
    {
        importtest::FakePage page;
        // useFileName 0 moves the symbol source to column 0. The look-up switch is copied onto the
        // page because GetFromForm overwrites it.
        page.useFileName = 0;
        page.fields = {1, 2, 3, 4, 5, 6, 7, 0, 0, 0};
        page.getFromInternet = s.GetCNFromInternet ? 1 : 0;
        s.GetFromForm(page);
    }

    // An empty host both clears the setting and turns the switch off; any other host turns it on.
    void lookup(const QString &host)
    {
        settings::SaveSetting(settings::appName(), "Settings", "CompanyNameHost", host);
        s.GetCNFromInternet = !host.isEmpty();
    }

    std::vector<StockRow> rows()
    {
        std::vector<StockRow> out;
        // Ordered by ID so earlier inserts come first.
        db::Recordset r = conn.query("SELECT * FROM Stock_Info_t ORDER BY ID");
        for (; !r.eof(); r.moveNext())
            out.push_back({static_cast<qint64>(r.number("ID")), r.text("Symbol"), r.text("Exchange"),
                           r.isNull("CompanyName") ? QStringLiteral("<null>") : r.text("CompanyName")});
        return out;
    }

    qint64 insert(const QString &symbol, const db::Value &company)
    {
        conn.execute("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, 'NYSE', ?)",
                     {symbol, company});
        // Rows inserted here get Exchange 'NYSE', unlike the 'N/A' GetStockParameters writes. The
        // ID is SQLite's last inserted rowid.
        return sqlite3_last_insert_rowid(conn.handle());
    }

    // Has no symbol in any column, for tests that take the symbol from the file name.
    const SymbolLine noLine{QString()};
    clsImportSettings s;
};

TEST_F(SymbolRowsTest, ANewSymbolIsInsertedUpperCasedWithTheSymbolAsWrittenAsItsName)
{
    // "msft.csv" gives the symbol "msft". The stored symbol is upper-cased, the exchange is "N/A",
    // and with no look-up the name is the symbol as written. Finding "Msft" shows the recordset
    // search ignores letter case.
    s.GetStockParameters("msft.csv", noLine);
    const auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].symbol, "MSFT");
    EXPECT_EQ(r[0].exchange, "N/A");
    EXPECT_EQ(r[0].company, "msft");
    EXPECT_EQ(s.StockID, r[0].id);
    EXPECT_EQ(s.Symbol, "msft");
    EXPECT_EQ(s.CompanyName, "msft");
    ASSERT_NE(s.rst_stock.find("Msft"), nullptr); // the new row is found without a fresh read
    EXPECT_EQ(s.rst_stock.find("Msft")->id, r[0].id);

    // The name is cut at the first dot, so "BRK.B.csv" gives "BRK".
    s.GetStockParameters("BRK.B.csv", noLine);
    EXPECT_EQ(s.Symbol, "BRK");
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(SymbolRowsTest, LookUpRepliesAndTheNameEachGives)
{
    const struct {
        const char *what;
        int status;
        QByteArray body;
        const char *company;
        const char *fetched; // InternetCompanyName: empty when the reply gave no name
    } cases[] = {
        {"name and CR LF", 200, "Microsoft Corporation\r\n", "Microsoft Corporation", "Microsoft Corporation"},
        {"one character", 200, "M", "msft", ""},
        {"two characters", 200, "\r\n", "msft", ""},
        {"error page", 500, "<html>Internal Server Error</html>\r\n", "msft", ""},
        {"not found", 404, "Not Found\r\n", "msft", ""},
    };
    // Each case has its own server and a fresh object, so requests are counted per case. Only a
    // 200 reply longer than two characters yields a name, without its trailing CR LF. Any other
    // reply leaves GetCompanyName returning the symbol.
    for (const auto &c : cases) {
        TestServer server(httpReply(c.status, "X", c.body));
        lookup(server.url(""));
        clsImportSettings fresh;
        fresh.UseFileName = true;
        fresh.GetCNFromInternet = true;
        fresh.Symbol = "msft";
        EXPECT_EQ(fresh.GetCompanyName(), QString::fromLatin1(c.company)) << c.what;
        EXPECT_EQ(fresh.InternetCompanyName(), QString::fromLatin1(c.fetched)) << c.what;
        // Whatever the reply, the file asks no more.
        fresh.Symbol = "other";
        EXPECT_EQ(fresh.GetCompanyName(), c.fetched[0] ? QString::fromLatin1(c.fetched) : "other") << c.what;
        ASSERT_EQ(server.requests().size(), 1) << c.what;
        EXPECT_TRUE(server.requests()[0].startsWith("GET /cgi-bin/ticker?msft HTTP/1.1")) << c.what;
    }
}

TEST_F(SymbolRowsTest, TheLookedUpNameIsStoredForANewSymbol)
{
    TestServer server(httpReply(200, "OK", "Microsoft Corporation\r\n"));
    lookup(server.url("/"));
    // The looked-up name goes both into the new row and into CompanyName.
    s.GetStockParameters("msft.csv", noLine);
    EXPECT_EQ(rows()[0].company, "Microsoft Corporation");
    EXPECT_EQ(s.CompanyName, "Microsoft Corporation");
}

TEST_F(SymbolRowsTest, TheSymbolIsEncodedInTheRequest)
{
    TestServer server(httpReply(200, "OK", "Odd\r\n"));
    lookup(server.url(""));
    // The symbol before the first dot is "a&b=1 x/%". Each of &, =, blank, / and % is
    // percent-encoded in the query, while the stored symbol is only upper-cased.
    s.GetStockParameters("a&b=1 x/%.csv", noLine);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests()[0].startsWith("GET /cgi-bin/ticker?a%26b%3D1%20x%2F%25 HTTP/1.1"))
        << server.requests()[0].toStdString();
    EXPECT_EQ(rows()[0].symbol, "A&B=1 X/%");
}

TEST_F(SymbolRowsTest, WithoutAHostThereIsNoLookUp)
{
    s.GetCNFromInternet = true; // the switch on, "CompanyNameHost" empty
    s.GetStockParameters("msft.csv", noLine);
    EXPECT_EQ(rows()[0].company, "msft");
    // companyLookupUrl is empty while the host setting is empty. For a host ending in "/", it adds
    // the http scheme and the path without doubling the slash.
    EXPECT_EQ(importwizard::companyLookupUrl("msft"), "");
    settings::SaveSetting(settings::appName(), "Settings", "CompanyNameHost", "names.example:8080/");
    EXPECT_EQ(importwizard::companyLookupUrl("msft"), "http://names.example:8080/cgi-bin/ticker?msft");
}

TEST_F(SymbolRowsTest, AFailedRequestFailsTheLookUp)
{
    // A request that cannot connect raises a RuntimeError whose text mentions "look-up", rather
    // than giving an empty name.
    lookup(closedPortUrl());
    s.Symbol = "msft";
    try {
        s.GetCompanyName();
        ADD_FAILURE() << "no failure";
    } catch (const rt::RuntimeError &e) {
        EXPECT_TRUE(e.description().contains("look-up")) << e.description().toStdString();
    }
}

TEST_F(SymbolRowsTest, AStoredNameIsReplacedOnlyWhenEmptyOrTheSymbolItself)
{
    // With no look-up the replacement name is the symbol, "MSFT". A null or empty stored name
    // costs exactly one database change. A stored "MSFT" or a real name costs none, and the real
    // name stays.
    const struct {
        db::Value stored;
        const char *after;
    } cases[] = {{QString(""), "MSFT"},
                 {db::Null{}, "MSFT"},
                 {QString("MSFT"), "MSFT"},
                 {QString("Microsoft"), "Microsoft"}};
    for (const auto &c : cases) {
        conn.execute("DELETE FROM Stock_Info_t");
        const qint64 id = insert("MSFT", c.stored);
        // reopen makes the recordset see the row inserted behind its back.
        s.rst_stock.reopen();
        const int changesBefore = sqlite3_total_changes(conn.handle());
        s.GetStockParameters("MSFT.txt", noLine);
        EXPECT_EQ(s.StockID, id);
        EXPECT_EQ(rows()[0].company, QString::fromLatin1(c.after));
        EXPECT_EQ(s.CompanyName, QString::fromLatin1(c.after));
        const bool rewritten = std::holds_alternative<db::Null>(c.stored) ||
                               std::get<QString>(c.stored).isEmpty();
        EXPECT_EQ(sqlite3_total_changes(conn.handle()) - changesBefore, rewritten ? 1 : 0);
    }
}

// Statement trace callback: adds one to the int passed as context for each statement started. It
// returns 0, which sqlite3_trace_v2 expects of the callback.
int countStatement(unsigned, void *context, void *, void *)
{
    ++*static_cast<int *>(context);
    return 0;
}

TEST_F(SymbolRowsTest, ManyLinesOfOneSymbolCostOneRequestAndNoSearchPerLine)
{
    TestServer server(httpReply(200, "OK", "Microsoft Corporation\r\n"));
    lookup(server.url(""));
    // Two other rows exist first so the symbol has to be found among others.
    insert("AAA", QString("A"));
    insert("ZZZ", QString("Z"));
    symbolsFromData();
    s.rst_stock.reopen();
    int statements = 0;
    sqlite3_trace_v2(conn.handle(), SQLITE_TRACE_STMT, countStatement, &statements);
    const SymbolLine line("msft");
    for (int i = 0; i < 10000; ++i)
        s.GetStockParameters("mixed.txt", line);
    sqlite3_trace_v2(conn.handle(), 0, nullptr, nullptr);

    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_LE(statements, 8);
    const auto r = rows();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2].symbol, "MSFT");
    EXPECT_EQ(r[2].company, "Microsoft Corporation");
    EXPECT_EQ(s.StockID, r[2].id);
}

TEST_F(SymbolRowsTest, SymbolsFromTheDataFindEachRowWhereverTheLookUpStands)
{
    const qint64 a = insert("AAA", QString("A"));
    const qint64 z = insert("ZZZ", QString("Z"));
    symbolsFromData();
    s.rst_stock.reopen();
    const struct {
        const char *symbol;
        qint64 id;
    } visits[] = {{"zzz", z}, {"AAA", a}, {"ZZZ", z}, {"aaa", a}};
    for (const auto &v : visits) {
        s.GetStockParameters("mixed.txt", SymbolLine(QString::fromLatin1(v.symbol)));
        EXPECT_EQ(s.StockID, v.id) << v.symbol;
    }
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(testenv::errorNumberOf([&] { s.GetStockParameters("mixed.txt", SymbolLine(QString())); }),
              rt::ErrInvalidNull);
}

TEST_F(SymbolRowsTest, EachFileFetchesItsOwnName)
{
    TestServer first(httpReply(200, "OK", "First Inc\r\n"));
    TestServer second(httpReply(200, "OK", "Second Inc\r\n"));
    lookup(first.url(""));
    s.GetStockParameters("one.csv", noLine);
    lookup(second.url(""));
    // The object keeps a fetched name across calls, as the look-up replies test shows. Only
    // clearing it makes the second file ask the second server.
    s.setInternetCompanyName(QString()); // as the engine does when a file begins
    s.GetStockParameters("two.csv", noLine);
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].company, "First Inc");
    EXPECT_EQ(r[1].company, "Second Inc");
}

TEST_F(SymbolRowsTest, IdentifiersBeyondSixteenBitsAndNamesWithoutADotFail)
{
    // 40000 is beyond the signed 16-bit range. Resolving that row raises ErrOverflow, with the
    // number in the message. A new symbol then gets an even larger ID and fails the same way,
    // although its row is inserted, giving two rows. A file name with no dot raises
    // ErrInvalidCall.
    conn.execute("INSERT INTO Stock_Info_t (ID, Symbol, Exchange, CompanyName) VALUES (40000, 'BIG', 'N/A', 'Big')");
    s.rst_stock.reopen();
    try {
        s.GetStockParameters("big.csv", noLine);
        ADD_FAILURE() << "no failure";
    } catch (const rt::RuntimeError &e) {
        EXPECT_EQ(e.number(), rt::ErrOverflow);
        EXPECT_TRUE(e.description().contains("40000")) << e.description().toStdString();
    }
    // A new symbol then gets an identifier beyond it too.
    EXPECT_EQ(testenv::errorNumberOf([&] { s.GetStockParameters("new.csv", noLine); }), rt::ErrOverflow);
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(testenv::errorNumberOf([&] { s.GetStockParameters("nodot", noLine); }), rt::ErrInvalidCall);
}

} // namespace
