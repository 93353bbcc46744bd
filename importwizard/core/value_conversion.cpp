// GetDate, ParseDate and GetSingle of clsImportSettings: the cells of a source
// line turned into the values the engine stores.

#include "import_settings.h"
#include "source_row.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/errors.h"

#include <algorithm>

namespace importwizard {

namespace {

// The date a failed conversion gives: 10 October 1910.
constexpr rt::DateValue kFailedDate = 3936;

const QString kCrLf = QStringLiteral("\r\n");

// A whole number in the 16-bit range written in decimal, blanks around it
// allowed; anything else fails. Read the same in every locale.
int datePart(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const bool negative = t.startsWith(u'-');
    if (negative || t.startsWith(u'+'))
        ++i;
    if (i == t.size())
        rt::raiseError(rt::ErrTypeMismatch);
    long long value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9')
            rt::raiseError(rt::ErrTypeMismatch);
        value = value * 10 + (t[i].unicode() - u'0');
        if (value > 32768)
            rt::raiseError(rt::ErrOverflow);
    }
    return rt::toInteger(negative ? -value : value);
}

// Whether text is `width` digits 0-9 and nothing else.
bool isDigits(const QString &text, qsizetype width)
{
    return text.size() == width
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The year of a two-digit-year format: exactly two digits, blanks around them
// allowed as for the other parts, read in the two-digit window (dateSerial
// reads 0..99 so). Any other year fails: "7" or "0" read as "207" or "200"
// would store a day some 1,800 years from the one the file means.
int twoDigitYear(const QString &c)
{
    const QString digits = c.trimmed();
    if (!isDigits(digits, 2))
        rt::raiseError(rt::ErrTypeMismatch);
    return datePart(digits);
}

struct DateParts {
    QString a, b, c;
};

// Mid(text, start, length) with start counted from 1; a negative length fails.
QString mid(const QString &text, qsizetype start, qsizetype length)
{
    if (length < 0)
        rt::raiseError(rt::ErrInvalidCall);
    return text.mid(start - 1, length);
}

// A date written without a separator, blanks around it allowed: exactly 6
// digits under a YY format, 8 under the others, cut after the first 2 (4 for
// the year-first formats) and the next 2. The parts sit at fixed places, so a
// date a digit short ("1512008" for 15 January 2008) would shift every part
// after the short one and name another real day; it fails instead.
DateParts cutFixedWidthDate(const QString &text, int format)
{
    const QString digits = text.trimmed();
    if (!isDigits(digits, format == 0 || format == 2 ? 6 : 8))
        rt::raiseError(rt::ErrTypeMismatch);
    const qsizetype first = format == 4 || format == 5 ? 4 : 2;
    return {digits.left(first), digits.mid(first, 2), digits.mid(first + 2)};
}

DateParts cutDate(const QString &text, const QString &separator, int format)
{
    if (separator.isEmpty())
        return cutFixedWidthDate(text, format);
    const qsizetype len = separator.size();
    const qsizetype p1 = text.indexOf(separator) + 1;
    const qsizetype p2 = p1 == 0 ? 0 : text.indexOf(separator, p1) + 1;
    if (p1 - len < 0)
        rt::raiseError(rt::ErrInvalidCall);
    return {text.left(p1 - len), mid(text, p1 + 1, p2 - p1 - len), text.mid(p2)};
}

// The day of year, month and day (a year 0..99 in the two-digit window). A
// month outside 1..12 or a day outside its month names no day of the chosen
// format: read as calendar arithmetic, a file written month first and read
// day first would spread its days over later years. Fails then, as for a
// year outside 100..9999.
rt::DateValue realDay(int year, int month, int day)
{
    const rt::DateValue date = rt::dateSerial(year, month, day);
    int readYear = 0, readMonth = 0, readDay = 0;
    rt::splitDate(date, readYear, readMonth, readDay);
    if (readMonth != month || readDay != day)
        rt::raiseError(rt::ErrInvalidCall);
    return date;
}

} // namespace

rt::DateValue clsImportSettings::ParseDate(const QString &text)
{
    IsError = false;
    try {
        const DateParts p = cutDate(text, DateSeparator, idxDateFormat);
        int year = 0, month = 0, day = 0;
        switch (idxDateFormat) {
        case 0: year = twoDigitYear(p.c); month = datePart(p.b); day = datePart(p.a); break;
        case 1: year = datePart(p.c); month = datePart(p.b); day = datePart(p.a); break;
        case 2: year = twoDigitYear(p.c); month = datePart(p.a); day = datePart(p.b); break;
        case 3: year = datePart(p.c); month = datePart(p.a); day = datePart(p.b); break;
        case 4: year = datePart(p.a); month = datePart(p.c); day = datePart(p.b); break;
        case 5: year = datePart(p.a); month = datePart(p.b); day = datePart(p.c); break;
        default: rt::raiseError(rt::ErrInvalidCall);
        }
        return realDay(year, month, day);
    } catch (const rt::RuntimeError &) {
        IsError = true;
        return kFailedDate;
    }
}

QString clsImportSettings::DateCellText(const SourceRow &source) const
{
    return source.cell(FieldColumn(FieldDate)).characters();
}

std::optional<rt::DateValue> clsImportSettings::GetDate(const SourceRow &source)
{
    const QString text = DateCellText(source);
    if (text.isEmpty()) {
        IsError = false;
        Comment += QStringLiteral("No data for field 'Date' for date ") + kCrLf;
        return std::nullopt;
    }
    return ParseDate(text);
}

void clsImportSettings::AddWarning(const char *what, const QString &fld, const SourceRow &source)
{
    QString dateText;
    rt::skipOnError([&] { dateText = DateCellText(source); });
    Comment += QLatin1String(what) + fld + QStringLiteral("' for date ") + dateText + kCrLf;
}

void clsImportSettings::AddRepeatedDayWarning(const SourceRow &source)
{
    AddWarning("Repeated data for symbol '", Symbol, source);
}

rt::Single clsImportSettings::GetSingle(const QString &fld, const SourceRow &source)
{
    for (int i = FieldOpen; i <= FieldVolume; ++i) {
        if (fld == fieldListEntry(i))
            return GetSingle(static_cast<FieldListIndex>(i), source);
    }
    // No price field: its cell cannot be read.
    IsError = true;
    AddWarning("Not numeric data in field '", fld, source);
    return 0;
}

rt::Single clsImportSettings::GetSingle(FieldListIndex fld, const SourceRow &source)
{
    IsError = false;
    try {
        const texttable::Cell cell = source.cell(FieldColumn(fld));
        if (cell.isNull()) {
            AddWarning("No data for field '", fieldListEntry(fld), source);
            IsError = true;
            return -1;
        }
        return rt::CSng(cell.number());
    } catch (const rt::RuntimeError &) {
        AddWarning("Not numeric data in field '", fieldListEntry(fld), source);
        IsError = true;
        return 0;
    }
}

} // namespace importwizard
