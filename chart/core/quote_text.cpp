#include "quote_text.h"

#include "chart/core/download_files.h"
#include "chart/core/us_date.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <optional>

namespace chart {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kHeader = QStringLiteral("Date,Open,High,Low,Close,Volume");

QString withCrLf(QString text)
{
    return text.replace(QLatin1Char('\n'), kCrLf);
}

QString monthNamesForNumbers(QString text)
{
    static const char *const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m) {
        const QString number = QStringLiteral("-%1-").arg(m, 2, 10, QLatin1Char('0'));
        text.replace(number, QLatin1Char('-') + QLatin1String(names[m - 1]) + QLatin1Char('-'));
    }
    return text;
}

// "-12" becomes "-2012" everywhere, for the years 2013 down to 2000, then 1999
// down to 1995. Other two-digit years stay as they are.
QString widenedYears(QString text)
{
    for (int y = 13; y >= 0; --y)
        text.replace(QStringLiteral("-%1").arg(y, 2, 10, QLatin1Char('0')), QStringLiteral("-20%1").arg(y, 2, 10, QLatin1Char('0')));
    for (int y = 99; y >= 95; --y)
        text.replace(QStringLiteral("-%1").arg(y), QStringLiteral("-19%1").arg(y));
    return text;
}

// The service reported 9 Aug 2011 with a zero open (and high): they take the
// values of the next fields. `prefix` is found in any letter case; its
// occurrences in that exact case are replaced by the day followed by the
// `count` fields after the first occurrence found.
QString filledZeroPrices(QString text, const QString &prefix, int count)
{
    const qsizetype at = text.indexOf(prefix, 0, Qt::CaseInsensitive);
    if (at < 0)
        return text;
    qsizetype comma = text.indexOf(QLatin1Char(','), at + prefix.size());
    QStringList fields;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = comma < 0 ? -1 : text.indexOf(QLatin1Char(','), comma + 1);
        if (next < 0)
            return text;
        fields.append(text.mid(comma + 1, next - comma - 1));
        comma = next;
    }
    return text.replace(prefix, QStringLiteral("9-Aug-2011,") + fields.join(QLatin1Char(',')), Qt::CaseSensitive);
}

QString isoDate(rt::DateValue date)
{
    return rt::formatDate(date, QStringLiteral("yyyy-mm-dd"));
}

// The line with its first field, when readDate reads it as a date, written as
// an ISO date ("2012-06-15"): ASCII only, so it survives the file's code page
// in every locale (a short date may hold non-Latin digits or letters), and it
// reads back as the same day everywhere.
template <typename ReadDate>
QString withIsoFirstField(const QString &line, ReadDate readDate)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (comma < 0)
        return line;
    std::optional<rt::DateValue> date;
    rt::skipOnError([&] { date = readDate(line.left(comma)); });
    return date ? isoDate(*date) + line.mid(comma) : line;
}

// A Yahoo or Google line: its date in whatever form the locale reads.
QString rewrittenLine(const QString &line)
{
    return withIsoFirstField(line, [](const QString &field) { return rt::textToDate(field); });
}

// The MSN Money data lines as received, except that a first field holding a
// month/day/year date is written as an ISO date, which the reader takes for
// the same day in every locale.
QString withIsoDates(const QString &data)
{
    QStringList lines = data.split(kCrLf);
    for (QString &line : lines)
        line = withIsoFirstField(line, monthDayYearDate);
    return lines.join(kCrLf);
}

// The first six lines of an MSN Money reply end at the sixth CR LF. When fewer
// are found, the search starts over from the beginning after each miss, and a
// cut where nothing was found removes the first character.
QString withoutPreamble(const QString &text)
{
    qsizetype cut = -1; // the CR of the last CR LF found; -1 after a miss
    for (int i = 0; i < 6; ++i)
        cut = text.indexOf(kCrLf, cut + 1);
    return text.mid(cut < 0 ? 1 : cut + 2);
}

QString withoutZeroFirstLine(const QString &text)
{
    const qsizetype end = text.indexOf(kCrLf);
    if (end < 0 || !text.left(end).contains(QLatin1String(",0,0,0,"), Qt::CaseInsensitive))
        return text;
    return text.mid(end + 2);
}

// The line filter and rewrite of the Yahoo and Google replies, on text whose
// lines end with CR LF. A line is kept when it is longer than 20 characters
// and does not end in ",0" (no volume). A kept first line becomes the header;
// every other kept line gets its first field, when it reads as a date,
// rewritten as an ISO date. Each written line ends with CR LF.
QString filterQuoteLines(const QString &text)
{
    // A last line without its CR LF is a line too: the reply's oldest day.
    const QStringList lines = text.split(kCrLf);
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.size() <= 20 || line.endsWith(QLatin1String(",0")))
            continue;
        out += (i == 0 ? kHeader : rewrittenLine(line)) + kCrLf;
        QCoreApplication::processEvents();
    }
    return out;
}

void writeQuoteFile(const QString &folder, const QString &fileSymbol, const QString &content)
{
    writeAnsiFile(QDir(folder).filePath(downloadFileName(fileSymbol)), content);
}

} // namespace

void FixYahooCSV(const QString &text, const QString &fileSymbol, const QString &folder)
{
    const QString repaired = withCrLf(monthNamesForNumbers(text));
    writeQuoteFile(folder, fileSymbol, filterQuoteLines(repaired));
}

void FixCSV(const QString &text, const QString &fileSymbol, rt::Integer server, const QString &folder)
{
    if (server == 1) {
        QString repaired = widenedYears(withCrLf(text));
        repaired = filledZeroPrices(repaired, QStringLiteral("9-Aug-2011,0.00,0.00"), 2);
        repaired = filledZeroPrices(repaired, QStringLiteral("9-Aug-2011,0.00"), 1);
        writeQuoteFile(folder, fileSymbol, filterQuoteLines(repaired));
        return;
    }
    QString data = withoutPreamble(text);
    data.remove(QStringLiteral("DATE,OPEN,HIGH,LOW,CLOSE,VOLUME\r\n"), Qt::CaseSensitive);
    data = withoutZeroFirstLine(data);
    writeQuoteFile(folder, fileSymbol, kHeader + kCrLf + withIsoDates(data) + kCrLf);
}

} // namespace chart
