// The control's members that change the quote database or the downloaded
// quote file beside it.

#include "plotvane_p.h"

#include "chart/control/deletion_watch.h"
#include "chart/control/host_errors.h"
#include "chart/core/download_store.h"
#include "chart/core/price_rows.h"
#include "chart/core/quote_file.h"
#include "platform/db/database.h"
#include "platform/db/symbols.h"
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

// After the days the control holds were deleted from the database: it holds
// none any more, so no step, zoom, menu choice or print shows them again, and
// the equal window dates let the next symbol open on its newest days. The
// screen keeps its picture until the next drawing. Symbol, ID and CompanyName
// stay, so that Update can fetch the history again.
void forgetLoadedDays(ChartState &s)
{
    s.Series = PriceSeries();
    s.LoadedID = 0;
    s.EndingIndexLimit = 0;
    s.StartingIndex = 0;
    s.EndingIndex = 0;
    s.StartingDate = 0;
    s.EndingDate = 0;
    s.StartingRangeDate = 0;
    s.EndingRangeDate = 0;
}
} // namespace

qint32 Plotvane::AddSymbol(const QString &ticker_symbol)
{
    return withHostErrors([&] { return d_->AddSymbol(ticker_symbol); });
}

qint32 PlotvanePrivate::AddSymbol(const QString &ticker_symbol)
{
    const QString ticker = ticker_symbol.trimmed();
    const QString indexName = indexCompanyName(ticker);
    if (!indexName.isEmpty())
        s_.CompanyName = indexName;
    return insertSymbol(ticker, s_.CompanyName);
}

QString PlotvanePrivate::ownCompanyName(const QString &ticker)
{
    const QString indexName = indexCompanyName(ticker);
    return indexName.isEmpty() ? db::storedSymbol(ticker) : indexName;
}

qint32 PlotvanePrivate::insertSymbol(const QString &ticker, const QString &companyName)
{
    db::Connection conn(s_.DataBasePath);
    conn.execute(QStringLiteral("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, ?, ?)"),
                 {db::storedSymbol(ticker), QStringLiteral("N/A"), companyName});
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
    returnIfDeleted([this] { withHostErrors([this] { d_->Update(); }); });
}

void PlotvanePrivate::Update()
{
    // A control that shows no symbol has nothing to fetch again.
    if (s_.Symbol.isEmpty())
        return;
    const ui::WaitCursor wait;
    q->UpdateFix2();
    // The old rows go in the same transaction that stores the new ones, which
    // is kept only when the download completed with at least one row: any
    // other outcome leaves the stored history exactly as it was.
    const rt::Integer result = download(db::storedSymbol(s_.Symbol), s_.ID, StoreMode::Replace);
    if (result == 5)
        message(notAvailableText(s_.Symbol), ui::Buttons::OK, ui::Icon::Exclamation);
    else
        setSymbol(s_.Symbol);
}

void Plotvane::RemoveData()
{
    std::unique_ptr<db::Connection> conn;
    rt::skipOnError([&] { conn = std::make_unique<db::Connection>(d_->s_.DataBasePath); });
    rt::skipOnError([&] {
        if (!conn)
            rt::raiseError(rt::ErrObjectRequired);
        removePriceRows(*conn, d_->s_.ID);
        if (d_->s_.ID != 0 && d_->s_.ID == d_->s_.LoadedID)
            forgetLoadedDays(d_->s_);
    });
    rt::skipOnError([&] {
        if (conn)
            conn->close();
    });
}

void Plotvane::DeleteDataFile()
{
    deleteQuoteFileBeside(d_->s_.DataBasePath, d_->s_.Symbol);
}

} // namespace chart
