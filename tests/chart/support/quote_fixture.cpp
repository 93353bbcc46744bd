/*
 * Builds a temporary quote database for tests: create makes the file with its tables, addSymbol
 * inserts a stock row and returns its ID, and addDays writes that symbol's daily rows. Each call
 * opens its own connection to path.
 */
#include "quote_fixture.h"

#include "tests/support/testenv.h"
#include "tools/makedb.h"

#include <QVariant>

namespace chart_test {

QuoteDb QuoteDb::create()
{
    QuoteDb q;
    q.path = testenv::makeTempDir() + QStringLiteral("/hist.mdb");
    makedb::createQuoteDatabase(q.path);
    return q;
}

qint64 QuoteDb::addSymbol(const QString &symbol, const QVariant &companyName) const
{
    db::Connection c(path);
    db::Value name = companyName.isNull() ? db::Value(db::Null{}) : db::Value(companyName.toString());
    c.execute(QStringLiteral("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, 'N/A', ?)"),
              {symbol, name});
    db::Recordset r = c.query(QStringLiteral("SELECT MAX(ID) AS M FROM Stock_Info_t"));
    return r.longValue(QStringLiteral("M"));
}

// Closes repeat every 50 days in quarter steps: k = 1 gives base + 0.25, k = 50 gives base, and k
// = 51 gives base + 0.25 again.
float closeOf(int k, float base) { return base + float(k % 50) * 0.25f; }

void QuoteDb::addDays(qint64 id, int days, double newest, float base) const
{
    db::Connection c(path);
    db::commitAlways(c, [&] {
        for (int k = 1; k <= days; ++k) {
            const float close = closeOf(k, base);
            // Day k is dated k - 1 days before newest, its open 0.5 below the close, its high and
            // low 1 either side, and its volume 1000 + k.
            c.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Date, Open, High, Low, Close, Volume) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {std::int64_t(id), db::Date{newest - (k - 1)}, double(close - 0.5f), double(close + 1.0f),
                       double(close - 1.0f), double(close), std::int64_t(1000 + k)});
        }
    });
}

} // namespace chart_test
