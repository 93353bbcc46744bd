#pragma once
// Reading a daily quote file (CSV with a header line, newest day first or in
// any order) into memory.

#include <QDate>
#include <QString>
#include <vector>

namespace makedb {

struct QuoteLine {
    QDate date;
    double open = 0, high = 0, low = 0, close = 0;
    qint64 volume = 0;
};

// The day of a quote file date: "2008-10-14" or "19-Sep-03" (English month
// abbreviation in any letter case; two-digit years 00..29 are 2000..2029,
// 30..99 are 1930..1999). An invalid QDate for any other text.
QDate quoteDate(const QString &text);

// Every line after the header: Date, Open, High, Low, Close, Volume in the
// first six columns. Fails with 53 for a missing file and with 13, naming the
// file and line, for a line that cannot be read.
std::vector<QuoteLine> readQuoteFile(const QString &csvPath);

} // namespace makedb
