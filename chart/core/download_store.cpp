/*
 * Stores a finished download. storeDownload fetches the symbol's current quote outside any
 * transaction. Then, in one transaction, it checks that the symbol row exists and, in Replace
 * mode, deletes the old rows. After that, appendDownloadRows writes the quote row followed by the
 * file's rows, each built by fileRow. The text table is read from its current row to its end.
 */
#include "download_store.h"

#include "chart/core/download_requests.h"
#include "chart/core/download_timeouts.h"
#include "chart/core/price_rows.h"
#include "chart/core/quote_row.h"
#include "platform/db/database.h"
#include "platform/http/http.h"
#include "platform/texttable/table.h"

#include <optional>

namespace chart {

namespace {

bool isIndexSymbol(const QString &symbol)
{
    // The match is exact and case-sensitive, so ^dji or DJI count as ordinary symbols and keep a
    // volume.
    return symbol == QLatin1String("^IXIC") || symbol == QLatin1String("^DJI") || symbol == QLatin1String("^GSPC");
}

PriceRow fileRow(const texttable::Table &quotes, rt::DateValue date, rt::Long stockId, bool withVolume)
{
    PriceRow row;
    row.stockId = stockId;
    row.date = date;
    // Prices are narrowed to single precision. Volume is read only when withVolume is set;
    // otherwise it stays unset and the insert leaves the column out.
    row.open = rt::CSng(quotes.value(QStringLiteral("Open")).number());
    row.high = rt::CSng(quotes.value(QStringLiteral("High")).number());
    row.low = rt::CSng(quotes.value(QStringLiteral("Low")).number());
    row.close = rt::CSng(quotes.value(QStringLiteral("Close")).number());
    if (withVolume)
        row.volume = rt::CLng(quotes.value(QStringLiteral("Volume")).number());
    return row;
}

// Stores the quote row, when there is one, and then the rows of the file;
// returns how many rows were stored.
int appendDownloadRows(db::Connection &conn, texttable::Table &quotes, const std::optional<PriceRow> &quote,
                       const QString &symbol, rt::Long stockId)
{
    const bool withVolume = !isIndexSymbol(symbol);
    int stored = 0;
    std::optional<rt::DateValue> lastDate;
    if (quote) {
        appendPriceRow(conn, *quote);
        lastDate = quote->date;
        ++stored;
    }
    for (; !quotes.eof(); quotes.moveNext()) {
        const rt::DateValue date = quotes.value(QStringLiteral("Date")).number();
        // The comparison is made only when a quote row exists. Because lastDate moves on with each
        // stored row, a quote for 15 June skips a file row for 15 June, and any later row
        // repeating the date just stored is skipped too.
        if (quote && date == *lastDate)
            continue;
        appendPriceRow(conn, fileRow(quotes, date, stockId, withVolume));
        lastDate = date;
        ++stored;
    }
    return stored;
}

} // namespace

void storeDownload(db::Connection &conn, texttable::Table &quotes, const QString &symbol, rt::Long stockId,
                   StoreMode mode, const AfterWait &afterWait)
{
    // The quote is fetched before the transaction: no lock is held while
    // waiting for the web, and no transaction is open where afterWait may
    // leave.
    const QString reply = http::GetURLText(currentQuoteRequest(symbol), downloadTimeouts());
    afterWait();
    // When quoteRow yields nothing, only file rows are stored and no date is ever skipped.
    const std::optional<PriceRow> quote = quoteRow(reply, stockId);
    if (mode == StoreMode::Append) {
        db::commitAlways(conn, [&] {
            // This check comes before any insert, so an unknown ID stores nothing even in Append
            // mode.
            requireSymbolRow(conn, stockId);
            appendDownloadRows(conn, quotes, quote, symbol, stockId);
        });
        return;
    }
    db::allOrNothing(conn, [&] {
        requireSymbolRow(conn, stockId);
        removePriceRows(conn, stockId);
        // The returned bool decides the commit. Example: no quote and an empty file give 0 rows,
        // so false comes back and the delete is undone as well.
        return appendDownloadRows(conn, quotes, quote, symbol, stockId) > 0;
    });
}

} // namespace chart
