#include "download_history.h"

#include "chart/core/download_requests.h"
#include "chart/core/download_timeouts.h"
#include "chart/core/file_symbol.h"
#include "chart/core/quote_text.h"
#include "platform/http/http.h"

namespace chart {

namespace {

// The no-data page of the Yahoo and Google services is exactly 32 characters
// long, or names itself by noDataText.
bool isNoDataReply(const QString &reply, const char *noDataText)
{
    return reply.size() == 32 || reply.contains(QLatin1String(noDataText), Qt::CaseInsensitive);
}

// Asks a service that answers in one reply (Yahoo, Google). The service sends
// its no-data page with an error status as well, so that page counts whatever
// the status. Otherwise only the body of a 2xx reply is taken, into quotes;
// any other reply, like an empty one, is no reply.
HistoryOutcome askOnce(const QString &url, const char *noDataText, const AfterWait &afterWait, QString &quotes)
{
    const http::UrlText reply = http::fetchURLText(url, downloadTimeouts());
    afterWait();
    if (isNoDataReply(reply.body, noDataText))
        return HistoryOutcome::NoData;
    quotes = reply.answer();
    return quotes.isEmpty() ? HistoryOutcome::NoReply : HistoryOutcome::Written;
}

HistoryOutcome fromYahoo(QString &symbol, const RequestDay &today, const QString &folder, const AfterWait &afterWait)
{
    QString reply;
    const HistoryOutcome outcome = askOnce(yahooHistoryRequest(symbol, today), "data available", afterWait, reply);
    if (outcome != HistoryOutcome::Written)
        return outcome;
    symbol = yahooFileForm(symbol);
    FixYahooCSV(reply, symbol, folder);
    return HistoryOutcome::Written;
}

// Up to four attempts, each asking for ranges starting 58, 46 and 34 months
// back until a reply reaches into the current year; an attempt whose last
// reply is not empty is taken. The service has no no-data page of its own: a
// reply that is not 2xx counts as an empty one. A request that timed out or
// found no server shows the service to be down: the attempts end there, as if
// the service had no data, instead of waiting out every time-out of the
// twelve requests.
HistoryOutcome fromMsnMoney(QString &symbol, rt::DateValue now, const RequestDay &today, const QString &folder,
                            const AfterWait &afterWait)
{
    const MsnStart start = msnStart(now);
    const QString thisYear = QLatin1Char('/') + today.year;
    for (int attempt = 0; attempt < 4; ++attempt) {
        QString reply;
        for (int year = start.year; year <= start.year + 2; ++year) {
            const http::UrlText fetched =
                http::fetchURLText(msnMoneyRequest(symbol, start, year, today), downloadTimeouts());
            afterWait();
            if (fetched.unreachable)
                return HistoryOutcome::NoData;
            reply = fetched.answer();
            if (reply.contains(thisYear, Qt::CaseInsensitive))
                break;
        }
        if (!reply.isEmpty()) {
            symbol = msnFileForm(symbol);
            FixCSV(reply, symbol, 2, folder);
            return HistoryOutcome::Written;
        }
    }
    return HistoryOutcome::NoData;
}

HistoryOutcome fromGoogleFinance(QString &symbol, const RequestDay &today, const QString &folder,
                                 const AfterWait &afterWait)
{
    QString reply;
    const HistoryOutcome outcome = askOnce(googleFinanceRequest(symbol, today), "<title>400", afterWait, reply);
    if (outcome != HistoryOutcome::Written)
        return outcome;
    symbol = yahooFileForm(symbol);
    FixCSV(reply, symbol, 1, folder);
    return HistoryOutcome::Written;
}

} // namespace

HistoryOutcome fetchHistory(const ServiceChoice &choice, QString &symbol, rt::DateValue now, const QString &folder,
                            const AfterWait &afterWait)
{
    const RequestDay today = requestDay(now);
    switch (choice.service) {
    case HistoryService::Yahoo: return fromYahoo(symbol, today, folder, afterWait);
    case HistoryService::MsnMoney: return fromMsnMoney(symbol, now, today, folder, afterWait);
    case HistoryService::GoogleFinance: return fromGoogleFinance(symbol, today, folder, afterWait);
    }
    return HistoryOutcome::NoReply;
}

} // namespace chart
