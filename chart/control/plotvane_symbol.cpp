// Setting Symbol: look the symbol up, offer to add and download a missing one,
// load its history newest first and fit the window to it.

#include "plotvane_p.h"

#include "chart/control/deletion_watch.h"
#include "chart/control/host_errors.h"
#include "chart/core/download_store.h"
#include "platform/db/database.h"
#include "platform/db/symbols.h"
#include "platform/runtime/errors.h"

namespace chart {

namespace {
constexpr rt::Integer kDefaultWindowDays = 130;

// Stores the rows of the recordset into a fresh series (all zeros), newest
// first; returns the 16-bit counter one past the last row read (rows beyond
// the series are read and dropped). The caller takes the series only once
// every row is read: the entries after the last day then hold 0, as on a
// fresh control, so what is drawn, printed and handed out for the symbol never
// depends on a symbol shown before, and a load that fails half way leaves the
// days held before whole.
rt::Integer storeRows(db::Recordset &rows, PriceSeries &series)
{
    rt::Integer n = 1;
    while (!rows.eof()) {
        if (n <= kSeriesSize) {
            series.TradingDates(n) = rows.date(QStringLiteral("Date"));
            series.OpenPrices(n) = rows.single(QStringLiteral("Open"));
            series.HighPrices(n) = rows.single(QStringLiteral("High"));
            series.LowPrices(n) = rows.single(QStringLiteral("Low"));
            series.ClosePrices(n) = rows.single(QStringLiteral("Close"));
            series.TradingVolumes(n) = rows.longValue(QStringLiteral("Volume"));
        }
        n = rt::iadd(n, 1);
        rows.moveNext();
    }
    return n;
}

// A symbol whose download stored nothing is not kept, so the next time it is
// typed the download is offered again.
void forgetIfEmpty(db::Connection &conn, rt::Long id)
{
    conn.execute(QStringLiteral("DELETE FROM Stock_Info_t WHERE ID = ? AND NOT EXISTS "
                                "(SELECT 1 FROM Hist_Prices_t WHERE Stock_Info_ID = ?)"),
                 {std::int64_t(id), std::int64_t(id)});
}

bool hasPriceRows(db::Connection &conn, rt::Long id)
{
    return !conn.query(QStringLiteral("SELECT 1 FROM Hist_Prices_t WHERE Stock_Info_ID = ? LIMIT 1"),
                       {std::int64_t(id)})
                .eof();
}

// Fits the window to a freshly loaded series (the window rule).
void fitWindow(ChartState &s)
{
    const PriceSeries &series = s.Series;
    if (s.StartingDate == s.EndingDate) {
        s.StartingIndex = 1;
        s.StartingDate = series.TradingDates(1);
        if (s.EndingIndexLimit >= kDefaultWindowDays) {
            s.EndingIndex = kDefaultWindowDays;
            s.EndingDate = series.TradingDates(kDefaultWindowDays);
        } else {
            s.EndingIndex = s.EndingIndexLimit;
            s.EndingDate = series.TradingDates(s.EndingIndexLimit);
        }
        return;
    }
    if (s.StartingIndex >= s.EndingIndexLimit) {
        s.StartingIndex = 1;
        s.StartingDate = series.TradingDates(1);
    }
    if (s.EndingIndex >= s.EndingIndexLimit) {
        s.EndingIndex = s.EndingIndexLimit;
        s.EndingDate = series.TradingDates(s.EndingIndexLimit);
    }
}
} // namespace

void Plotvane::setSymbol(const QString &symbol)
{
    returnIfDeleted([&] { withHostErrors([&] { d_->setSymbol(symbol); }); });
}

bool PlotvanePrivate::offerDownload(const QString &ticker)
{
    const ui::Answer answer = message(QStringLiteral("Database doesn't contain data for symbol: ") + ticker + QChar(13) +
                                          QStringLiteral("Download data?"),
                                      ui::Buttons::OKCancel, ui::Icon::Information, QStringLiteral("Missing Data"));
    return answer == ui::Answer::OK;
}

bool PlotvanePrivate::downloadMissingDays(db::Connection &conn, const QString &symbol, rt::Long id, bool added)
{
    // All or nothing: a download that breaks off part way stores none of its
    // days, so no part of a history is ever shown as the whole of it. A
    // symbol this set added goes again with its download when nothing of it
    // was stored, so the next time it is typed the download is offered again.
    qint16 result = 0;
    try {
        result = download(db::storedSymbol(symbol), id, StoreMode::Replace);
    } catch (const ControlDeleted &) {
        // The host deleted the control during the download or in its slot of
        // an event: the new symbol's row goes all the same, on this call's own
        // connection, and a failure there has nobody to reach.
        if (added)
            rt::skipOnError([&] { forgetIfEmpty(conn, id); });
        throw;
    }
    if (added)
        forgetIfEmpty(conn, id);
    if (result == 5) {
        message(notAvailableText(symbol), ui::Buttons::OK, ui::Icon::Exclamation);
        return false;
    }
    return true;
}

void PlotvanePrivate::setSymbol(const QString &text)
{
    // Blanks around the symbol are no part of it, and a blank text names no
    // symbol: it is neither looked up nor offered for download.
    const QString symbol = text.trimmed();
    if (symbol.isEmpty())
        return;
    // Symbol, ID and CompanyName name the symbol whose days the control
    // holds: they take the new symbol's values together with its days. A set
    // that stops before (an answer, a download without data, a symbol without
    // prices, a failure) leaves all of them as they were, and whatever draws
    // or prints while the download waits names the days it shows.
    rt::Long id = 0;
    QString companyName;
    db::Connection conn(s_.DataBasePath);
    db::Recordset lookup = conn.query(
        QStringLiteral("SELECT Stock_Info_t.ID AS StockID, Stock_Info_t.CompanyName AS CompanyName "
                       "FROM Stock_Info_t WHERE Stock_Info_t.Symbol = ? COLLATE SYMBOLCASE"),
        {symbol});

    const bool stored = !lookup.eof();
    if (stored) {
        id = lookup.longValue(QStringLiteral("StockID"));
        companyName = lookup.text(QStringLiteral("CompanyName"));
    }
    lookup.close();

    if (!stored) {
        const QString upper = db::storedSymbol(symbol);
        if (!offerDownload(upper))
            return;
        companyName = ownCompanyName(upper);
        id = insertSymbol(upper, companyName);
        if (id == 0) {
            message(QStringLiteral("Ticker not found!"), ui::Buttons::OK, ui::Icon::Exclamation);
            return;
        }
        if (!downloadMissingDays(conn, symbol, id, true))
            return;
    } else if (!hasPriceRows(conn, id)) {
        // A stored symbol whose days were all removed is offered for download
        // as a missing one is, under its own key and name.
        if (!offerDownload(db::storedSymbol(symbol)) || !downloadMissingDays(conn, symbol, id, false))
            return;
    }

    db::Recordset rows = conn.query(
        QStringLiteral("SELECT * FROM Hist_Prices_t WHERE Stock_Info_ID = ? ORDER BY Date DESC"),
        {std::int64_t(id)});
    if (rows.eof()) {
        message(QStringLiteral("Data is not present in the historical quotes database") + QStringLiteral("\r\n") +
                    QStringLiteral("It is likely that this stock symbol is wrong or does not exist"),
                ui::Buttons::OK, ui::Icon::Exclamation, QStringLiteral("Missing Data"));
        return;
    }

    PriceSeries loaded;
    const rt::Integer n = storeRows(rows, loaded);
    s_.Series = std::move(loaded);
    s_.Symbol = symbol;
    s_.ID = id;
    s_.CompanyName = companyName;
    s_.LoadedID = id;
    s_.EndingIndexLimit = std::min<rt::Integer>(n, kSeriesSize) - 1;
    s_.StartingRangeDate = s_.Series.TradingDates(1);
    s_.EndingRangeDate = s_.Series.TradingDates(s_.EndingIndexLimit);
    fitWindow(s_);
    rows.close();
    conn.close();
    DrawChart(s_.StartingIndex, s_.EndingIndex);
}

} // namespace chart
