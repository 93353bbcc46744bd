// The control's members that change the quote database or the downloaded
// quote file beside it.

#include "plotvane.h"

#include "chart/core/price_rows.h"
#include "chart/core/quote_file.h"
#include "platform/db/database.h"
#include "platform/runtime/errors.h"
#include "platform/ui/wait_cursor.h"

namespace chart {

namespace {
// Company names given to the market indexes when they are added.
QString indexCompanyName(const QString &ticker)
{
    if (ticker == QLatin1String("^IXIC"))
        return QStringLiteral("NASDAQ");
    if (ticker == QLatin1String("^DJI"))
        return QStringLiteral("DOW JONES");
    if (ticker == QLatin1String("^GSPC"))
        return QStringLiteral("S&P 500");
    return QString();
}
} // namespace

qint32 Plotvane::AddSymbol(const QString &ticker_symbol)
{
    const QString indexName = indexCompanyName(ticker_symbol);
    if (!indexName.isEmpty())
        s_.CompanyName = indexName;

    db::Connection conn(s_.DataBasePath);
    conn.execute(QStringLiteral("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, ?, ?)"),
                 {ticker_symbol.toUpper(), QStringLiteral("N/A"), s_.CompanyName});
    db::Recordset max = conn.query(QStringLiteral("SELECT MAX(ID) AS MaxStockID FROM Stock_Info_t"));
    // No row, or no value to read back (the row was not kept): no ID.
    const QString field = QStringLiteral("MaxStockID");
    const qint32 id = max.eof() || max.isNull(field) ? 0 : max.longValue(field);
    max.close();
    conn.close();
    return id;
}

void Plotvane::Update()
{
    const ui::WaitCursor wait;
    UpdateFix2();
    // The old rows are kept in memory: when the download stores nothing, they
    // go back, so a service without data never wipes the symbol's history.
    std::vector<PriceRow> kept;
    rt::skipOnError([&] {
        db::Connection conn(s_.DataBasePath);
        kept = readPriceRows(conn, s_.ID);
    });
    RemoveData();
    const rt::Integer result = Download(s_.Symbol.toUpper(), s_.ID);
    if (result != 1) {
        rt::skipOnError([&] {
            db::Connection conn(s_.DataBasePath);
            restorePriceRowsIfNone(conn, s_.ID, kept);
        });
    }
    if (result == 5)
        message(notAvailableText(s_.Symbol), ui::Buttons::OK, ui::Icon::Exclamation);
    else
        setSymbol(s_.Symbol);
}

void Plotvane::RemoveData()
{
    std::unique_ptr<db::Connection> conn;
    rt::skipOnError([&] { conn = std::make_unique<db::Connection>(s_.DataBasePath); });
    rt::skipOnError([&] {
        if (!conn)
            rt::raiseError(rt::ErrObjectRequired);
        conn->execute(QStringLiteral("DELETE FROM Hist_Prices_t WHERE Stock_Info_ID = ?"), {std::int64_t(s_.ID)});
    });
    rt::skipOnError([&] {
        if (conn)
            conn->close();
    });
}

void Plotvane::DeleteDataFile()
{
    deleteQuoteFileBeside(s_.DataBasePath, s_.Symbol);
}

} // namespace chart
