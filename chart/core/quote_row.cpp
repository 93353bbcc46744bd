/*
 * Turns one comma-separated current-quote reply into a PriceRow. splitFields cuts the reply into
 * at most nine fields, field checks every index that is read, and price and quotedDate convert the
 * fields. leadingNumber finds the numeric prefix by hand and passes only that part to the C-locale
 * conversion, so trailing text never makes a conversion fail.
 */
#include "quote_row.h"

#include "chart/core/us_date.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"

#include <QLocale>
#include <QStringList>

namespace chart {

namespace {

constexpr int kQuoteFields = 9;

// Splits at every comma into at most `count` fields; the last keeps the rest.
QStringList splitFields(const QString &text, int count)
{
    QStringList fields;
    qsizetype start = 0;
    // Stops after count - 1 commas so the last field keeps everything after them; a text with no
    // comma is one field, e.g. "a,b,c" with count 2 gives "a" and "b,c".
    while (fields.size() < count - 1) {
        const qsizetype comma = text.indexOf(QLatin1Char(','), start);
        if (comma < 0)
            break;
        fields.append(text.mid(start, comma - start));
        start = comma + 1;
    }
    fields.append(text.mid(start));
    return fields;
}

const QString &field(const QStringList &fields, int index)
{
    // Reading past the split fails like an out-of-range subscript, so a short reply raises rather
    // than reading an empty field.
    if (index >= fields.size())
        rt::raiseError(rt::ErrSubscript);
    return fields[index];
}

bool hasNoValue(const QString &field)
{
    // An "N" in either case anywhere in the field, as in "N/A", counts as no value.
    return field.contains(QLatin1Char('N'), Qt::CaseInsensitive);
}

rt::Single price(const QString &field)
{
    return rt::CSng(hasNoValue(field) ? 0.0 : leadingNumber(field));
}

rt::DateValue quotedDate(const QString &field)
{
    // Drops the first and last characters (the quotes); a field shorter than two characters cannot
    // hold them and fails.
    if (field.size() < 2)
        rt::raiseError(rt::ErrInvalidCall);
    const QString text = field.mid(1, field.size() - 2);
    // The month/day/year form is tried first; any other form goes to the locale's reading.
    if (const std::optional<rt::DateValue> date = monthDayYearDate(text))
        return *date;
    return rt::textToDate(text);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

double leadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Leading blanks, tabs and line ends are skipped and are not part of the number.
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'))
        ++i;
    const qsizetype begin = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    for (; i < n && isDigit(text[i]); ++i)
        ++digits;
    if (i < n && text[i] == u'.')
        for (++i; i < n && isDigit(text[i]); ++i)
            ++digits;
    // A lone sign or "." has no digits and gives 0 rather than a conversion error.
    if (digits == 0)
        return 0;
    qsizetype end = i;
    // An exponent counts only when a digit follows it: for "1.5e" or "2E+" the number ends before
    // the "E", giving 1.5 or 2.
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            end = j;
        }
    }
    bool ok = false;
    // The C locale keeps "." as the decimal point whatever the user's locale.
    const double value = QLocale::c().toDouble(text.mid(begin, end - begin), &ok);
    if (!ok) // a well-formed number beyond a Double
        rt::raiseError(rt::ErrOverflow);
    return value;
}

std::optional<PriceRow> quoteRow(const QString &reply, rt::Long stockId)
{
    const QStringList fields = splitFields(reply, kQuoteFields);
    const QString &date = field(fields, 2);
    const QString &high = field(fields, 6);
    if (hasNoValue(date) || hasNoValue(high))
        return std::nullopt;

    PriceRow row;
    row.stockId = stockId;
    row.date = quotedDate(date);
    row.open = price(field(fields, 5));
    row.high = price(high);
    row.low = price(field(fields, 7));
    row.close = price(field(fields, 1));
    row.volume = rt::CLng(price(field(fields, 8)));
    // The substitutions run after all fields are parsed, so a missing or zero open, high or low
    // takes the close.
    if (row.open == 0)
        row.open = row.close;
    if (row.high == 0)
        row.high = row.close;
    if (row.low == 0)
        row.low = row.close;
    return row;
}

} // namespace chart
