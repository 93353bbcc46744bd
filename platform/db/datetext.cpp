#include "database.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/errors.h"

#include <QDate>
#include <QTime>
#include <cstdio>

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

} // namespace

QString dateToText(rt::DateValue d)
{
    // Written by hand: an import stores a date with every row.
    int year = 0, month = 0, dayOfMonth = 0;
    rt::splitDate(d, year, month, dayOfMonth);
    int hour = 0, minute = 0, second = 0;
    rt::splitTime(d, hour, minute, second);
    char text[24];
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, dayOfMonth);
    if (hour != 0 || minute != 0 || second != 0)
        n += std::snprintf(text + n, sizeof text - std::size_t(n), " %02d:%02d:%02d", hour, minute, second);
    return QString::fromLatin1(text, n);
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
