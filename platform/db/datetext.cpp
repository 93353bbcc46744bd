#include "database.h"
#include "datetext.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/errors.h"

#include <QDate>
#include <QTime>

namespace db {

namespace {

// The number that `count` ASCII digits of text spell from `at`; -1 when a
// character there is no such digit.
int digitsAt(QStringView text, qsizetype at, int count)
{
    int n = 0;
    for (qsizetype k = at; k < at + count; ++k) {
        const char16_t c = text[k].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// Writes value as count decimal digits (leading zeros) at out[at..].
void putDigits(char *out, int at, int count, int value)
{
    for (int k = at + count - 1; k >= at; --k) {
        out[k] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

} // namespace

int writeDateText(rt::DateValue d, char (&out)[19])
{
    // Written by hand: an import stores a date with every row.
    int year = 0, month = 0, dayOfMonth = 0;
    rt::splitDate(d, year, month, dayOfMonth); // years 100 to 9999, else overflow
    int hour = 0, minute = 0, second = 0;
    rt::splitTime(d, hour, minute, second);
    putDigits(out, 0, 4, year);
    out[4] = '-';
    putDigits(out, 5, 2, month);
    out[7] = '-';
    putDigits(out, 8, 2, dayOfMonth);
    if (hour == 0 && minute == 0 && second == 0)
        return 10;
    out[10] = ' ';
    putDigits(out, 11, 2, hour);
    out[13] = ':';
    putDigits(out, 14, 2, minute);
    out[16] = ':';
    putDigits(out, 17, 2, second);
    return 19;
}

QString dateToText(rt::DateValue d)
{
    char text[19];
    return QString::fromLatin1(text, writeDateText(d, text));
}

rt::DateValue textToDate(const QString &text)
{
    // "yyyy-mm-dd", or "yyyy-mm-dd hh:mm:ss", in ASCII digits; one line break
    // may end it (a date read back from a line of text keeps it). Read by hand:
    // a history loads ten thousand of them.
    QStringView t(text);
    if (t.endsWith(u'\n'))
        t.chop(1);
    const bool timed = t.size() == 19;
    if (t.size() != 10 && !timed)
        rt::raiseError(rt::ErrTypeMismatch);
    const int year = digitsAt(t, 0, 4);
    const int month = digitsAt(t, 5, 2);
    const int dayOfMonth = digitsAt(t, 8, 2);
    if (year < 0 || month < 0 || dayOfMonth < 0 || t[4] != u'-' || t[7] != u'-')
        rt::raiseError(rt::ErrTypeMismatch);
    int hour = 0, minute = 0, second = 0;
    if (timed) {
        hour = digitsAt(t, 11, 2);
        minute = digitsAt(t, 14, 2);
        second = digitsAt(t, 17, 2);
        if (hour < 0 || minute < 0 || second < 0 || t[10] != u' ' || t[13] != u':' || t[16] != u':')
            rt::raiseError(rt::ErrTypeMismatch);
    }
    const QDate day(year, month, dayOfMonth);
    const QTime time(hour, minute, second);
    if (!day.isValid() || day.year() < 100 || !time.isValid())
        rt::raiseError(rt::ErrTypeMismatch);
    return rt::dateAtTime(rt::fromQDate(day), rt::timeSerial(time.hour(), time.minute(), time.second()));
}

} // namespace db
