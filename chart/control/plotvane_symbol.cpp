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

// Stores the rows of the recordset into the series, newest first; returns the
// 16-bit counter one past the last row read (rows beyond the series are read
// and dropped). Once every row is stored, the entries after the last one are
// set to 0, as on a fresh control: what is drawn, printed and handed out for
// the symbol then never depends on a symbol shown before, whose days would
// otherwise stay there. A load that fails half way leaves them as they were.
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
    ClearDaysFrom(series, n);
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

void PlotvanePrivate::setSymbol(const QString &symbol)
{
    s_.Symbol = symbol;
    db::Connection conn(s_.DataBasePath);
    db::Recordset lookup = conn.query(
        QStringLiteral("SELECT Stock_Info_t.ID AS StockID, Stock_Info_t.CompanyName AS CompanyName "
                       "FROM Stock_Info_t WHERE Stock_Info_t.Symbol = ? COLLATE SYMBOLCASE"),
        {symbol});

    if (lookup.eof()) {
        const QString upper = db::storedSymbol(symbol);
        const ui::Answer answer = message(
            QStringLiteral("Database doesn't contain data for symbol: ") + upper + QChar(13) +
                QStringLiteral("Download data?"),
            ui::Buttons::OKCancel, ui::Icon::Information, QStringLiteral("Missing Data"));
        if (answer != ui::Answer::OK)
            return;
        s_.ID = AddSymbol(upper);
        if (s_.ID == 0) {
            message(QStringLiteral("Ticker not found!"), ui::Buttons::OK, ui::Icon::Exclamation);
            return;
        }
        const rt::Long id = s_.ID;
        qint16 result = 0;
        try {
            result = download(upper, id, StoreMode::Append);
        } catch (const ControlDeleted &) {
            // The host deleted the control during the download or in its slot
            // of an event: the new symbol's row goes all the same when nothing
            // was stored under it, on this call's own connection, and a
            // failure there has nobody to reach.
            rt::skipOnError([&] { forgetIfEmpty(conn, id); });
            throw;
        }
        forgetIfEmpty(conn, id);
        if (result == 5) {
            message(notAvailableText(symbol), ui::Buttons::OK, ui::Icon::Exclamation);
            return;
        }
    } else {
        s_.ID = lookup.longValue(QStringLiteral("StockID"));
        s_.CompanyName = lookup.text(QStringLiteral("CompanyName"));
    }
    lookup.close();

    db::Recordset rows = conn.query(
        QStringLiteral("SELECT * FROM Hist_Prices_t WHERE Stock_Info_ID = ? ORDER BY Date DESC"),
        {std::int64_t(s_.ID)});
    if (rows.eof()) {
        message(QStringLiteral("Data is not present in the historical quotes database") + QStringLiteral("\r\n") +
                    QStringLiteral("It is likely that this stock symbol is wrong or does not exist"),
                ui::Buttons::OK, ui::Icon::Exclamation, QStringLiteral("Missing Data"));
        return;
    }

    const rt::Integer n = storeRows(rows, s_.Series);
    s_.EndingIndexLimit = std::min<rt::Integer>(n, kSeriesSize) - 1;
    s_.StartingRangeDate = s_.Series.TradingDates(1);
    s_.EndingRangeDate = s_.Series.TradingDates(s_.EndingIndexLimit);
    fitWindow(s_);
    rows.close();
    conn.close();
    DrawChart(s_.StartingIndex, s_.EndingIndex);
}

} // namespace chart
