#include "database.h"

#include "platform/runtime/errors.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <cmath>

namespace db {

namespace {

constexpr int SecondsPerDay = 86400;

const QDate &dayZero()
{
    static const QDate zero(1899, 12, 30);
    return zero;
}

bool yearInRange(const QDate &d)
{
    return d.isValid() && d.year() >= 100 && d.year() <= 9999;
}

} // namespace

// The whole part of a date value counts days from 1899-12-30 and the fraction
// is the time of day, also for negative values: -1.25 is 1899-12-29 06:00.
QString dateToText(rt::DateValue d)
{
    if (!std::isfinite(d) || std::fabs(d) > 3e6)
        rt::raiseError(rt::ErrOverflow);
    const double whole = std::trunc(d);
    QDate day = dayZero().addDays(static_cast<qint64>(whole));
    long long seconds = std::llround(std::fabs(d - whole) * SecondsPerDay);
    if (seconds >= SecondsPerDay) {
        day = day.addDays(1);
        seconds = 0;
    }
    if (!yearInRange(day))
        rt::raiseError(rt::ErrOverflow);
    QString text = day.toString(QStringLiteral("yyyy-MM-dd"));
    if (seconds != 0)
        text += QLatin1Char(' ') + QTime(0, 0).addSecs(static_cast<int>(seconds)).toString(QStringLiteral("hh:mm:ss"));
    return text;
}

rt::DateValue textToDate(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?: (\\d{2}):(\\d{2}):(\\d{2}))?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        rt::raiseError(rt::ErrTypeMismatch);
    const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time = m.hasCaptured(4) ? QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt())
                                        : QTime(0, 0);
    if (!yearInRange(day) || !time.isValid())
        rt::raiseError(rt::ErrTypeMismatch);
    const double days = static_cast<double>(dayZero().daysTo(day));
    const double fraction = time.msecsSinceStartOfDay() / 1000.0 / SecondsPerDay;
    return days >= 0 ? days + fraction : days - fraction;
}

} // namespace db
