#pragma once
// The web requests of a quote download: each service's address (a setting of
// section "Settings", defaulting to the service's own address) followed by
// the path and query of the request.
//
// The symbol is the only outside text in a request: every character that is
// not a plain URL character (letters, digits, "-", ".", "_", "~", ":") is
// percent-encoded, so no symbol can add a parameter or change the path. A
// "%" that already starts an escape ("%24INDU") is kept as it is.

#include "platform/runtime/numbers.h"

#include <QString>

namespace chart {

// Today's date texts that end each history range.
struct RequestDay {
    QString month; // "6": the month number without a leading zero
    QString day;   // "15"
    QString year;  // "2012"
    QString monthName; // "Jun": the locale's abbreviated month name
};
RequestDay requestDay(rt::DateValue now);

// The month and year 58 months before now (same day, kept within the month):
// the start of the MSN Money range.
struct MsnStart {
    int month;
    int year;
};
MsnStart msnStart(rt::DateValue now);

QString encodedSymbol(const QString &symbol);

QString yahooHistoryRequest(const QString &symbol, const RequestDay &today);
QString msnMoneyRequest(const QString &symbol, const MsnStart &start, int year, const RequestDay &today);
QString googleFinanceRequest(const QString &symbol, const RequestDay &today);
QString currentQuoteRequest(const QString &symbol);

} // namespace chart
