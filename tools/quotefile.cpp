/*
 * Reads a daily quote CSV file into QuoteLine records, one per non-blank line after the header.
 * readQuoteFile splits the file into lines, and parseLine splits each line on commas and converts
 * the first six columns through quoteDate and the price and volume helpers. Any field that cannot
 * be read stops the whole read with a type-mismatch error naming the file and the 1-based line, so
 * the caller gets every row or none.
 */
#include "quotefile.h"

#include "platform/runtime/errors.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace makedb {

namespace {

// Returns 1 for "Jan" through 12 for "Dec", or 0 for any other text, which quoteDate treats as no
// date.
int englishMonth(const QString &abbreviation)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i) {
        if (abbreviation.compare(QLatin1String(months[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

// Pivot at 30: "03" gives 2003 and "29" gives 2029, while "30" gives 1930 and "99" gives 1999.
int windowedYear(int twoDigits)
{
    return twoDigits < 30 ? 2000 + twoDigits : 1900 + twoDigits;
}

[[noreturn]] void raiseBadLine(const QString &csvPath, int lineNumber, const QString &reason)
{
    rt::raiseError(rt::ErrTypeMismatch, QStringLiteral("%1, line %2: %3").arg(csvPath).arg(lineNumber).arg(reason));
}

// The C locale makes "." the decimal point whatever the user's locale, so "12.5" reads the same on
// every machine.
double priceField(const QString &text, const QString &csvPath, int lineNumber)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        raiseBadLine(csvPath, lineNumber, QStringLiteral("'%1' is no price").arg(text));
    return v;
}

qint64 volumeField(const QString &text, const QString &csvPath, int lineNumber)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok)
        raiseBadLine(csvPath, lineNumber, QStringLiteral("'%1' is no volume").arg(text));
    return v;
}

// Commas are not treated as quoted, and columns after the sixth are ignored.
QuoteLine parseLine(const QString &line, const QString &csvPath, int lineNumber)
{
    const QStringList fields = line.split(QLatin1Char(','));
    if (fields.size() < 6)
        raiseBadLine(csvPath, lineNumber, QStringLiteral("fewer than six columns"));
    QuoteLine quote;
    quote.date = quoteDate(fields[0].trimmed());
    if (!quote.date.isValid())
        raiseBadLine(csvPath, lineNumber, QStringLiteral("'%1' is no date").arg(fields[0]));
    quote.open = priceField(fields[1], csvPath, lineNumber);
    quote.high = priceField(fields[2], csvPath, lineNumber);
    quote.low = priceField(fields[3], csvPath, lineNumber);
    quote.close = priceField(fields[4], csvPath, lineNumber);
    quote.volume = volumeField(fields[5], csvPath, lineNumber);
    return quote;
}

} // namespace

QDate quoteDate(const QString &text)
{
    // A match only checks the shape of the text, so "2008-13-40" builds an invalid QDate rather
    // than a wrong day.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    static const QRegularExpression dayMonthYear(QStringLiteral("^(\\d{1,2})-([A-Za-z]{3})-(\\d{2})$"));
    if (const auto m = iso.match(text); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (const auto m = dayMonthYear.match(text); m.hasMatch()) {
        // A three-letter group that is no month, such as "19-Xyz-03", falls through to the invalid
        // date.
        const int month = englishMonth(m.captured(2));
        if (month != 0)
            return QDate(windowedYear(m.captured(3).toInt()), month, m.captured(1).toInt());
    }
    return QDate();
}

std::vector<QuoteLine> readQuoteFile(const QString &csvPath)
{
    QFile file(csvPath);
    if (!file.open(QIODevice::ReadOnly))
        rt::raiseError(rt::ErrFileNotFound, QStringLiteral("Cannot read the quote file '%1': %2")
                                                .arg(csvPath, file.errorString()));
    // Splitting on LF alone keeps a trailing CR on lines from CRLF files, which the loop chops
    // off; a final newline leaves an empty last element, which is skipped as blank.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    std::vector<QuoteLine> quotes;
    for (int i = 1; i < lines.size(); ++i) { // line 0 is the header
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            quotes.push_back(parseLine(line, csvPath, i + 1));
    }
    return quotes;
}

} // namespace makedb
