#include "makedb.h"

#include "quotefile.h"
#include "platform/db/database.h"
#include "platform/db/symbols.h"
#include "platform/runtime/dates.h"

namespace makedb {

namespace {

rt::Long insertSymbol(db::Connection &conn, const QString &symbol, const QString &companyName)
{
    conn.execute(QStringLiteral("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, ?, ?)"),
                 {db::storedSymbol(symbol), QStringLiteral("N/A"), companyName});
    return conn.query(QStringLiteral("SELECT last_insert_rowid() AS ID")).longValue(QStringLiteral("ID"));
}

// Prices are Singles: each is stored as the float it reads back as.
double single(double price)
{
    return static_cast<double>(rt::CSng(price));
}

void insertQuote(db::Connection &conn, rt::Long stockId, const QuoteLine &q)
{
    conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Date, Open, High, Low, Close, Volume) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {std::int64_t(stockId), db::Date{rt::fromQDate(q.date)}, single(q.open),
                  single(q.high), single(q.low), single(q.close), std::int64_t(q.volume)});
}

// Undoes what the file stored so far; a failure here gives way to the one that
// made the load stop.
void abandonFile(db::Connection &conn) noexcept
{
    try {
        conn.execute(QStringLiteral("ROLLBACK TO load_quote_file"));
        conn.execute(QStringLiteral("RELEASE load_quote_file"));
    } catch (...) {
    }
}

} // namespace

void loadQuoteFile(db::Connection &conn, const QString &csvPath, const QString &symbol, const QString &companyName)
{
    const std::vector<QuoteLine> quotes = readQuoteFile(csvPath);
    // A savepoint makes the file all or nothing, inside a caller's transaction
    // or as one of its own (one commit for the whole file, not one per line).
    conn.execute(QStringLiteral("SAVEPOINT load_quote_file"));
    try {
        const rt::Long stockId = insertSymbol(conn, symbol, companyName);
        for (const QuoteLine &q : quotes)
            insertQuote(conn, stockId, q);
    } catch (...) {
        abandonFile(conn);
        throw;
    }
    conn.execute(QStringLiteral("RELEASE load_quote_file"));
}

} // namespace makedb
