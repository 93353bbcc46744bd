#include "database.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/errors.h"

#include <QRegularExpression>

namespace db {

QString dateToText(rt::DateValue d)
{
    const QDate day = rt::toQDate(d);
    int hour = 0, minute = 0, second = 0;
    rt::splitTime(d, hour, minute, second);
    QString text = day.toString(QStringLiteral("yyyy-MM-dd"));
    if (hour != 0 || minute != 0 || second != 0)
        text += QStringLiteral(" %1:%2:%3")
                    .arg(hour, 2, 10, QLatin1Char('0'))
                    .arg(minute, 2, 10, QLatin1Char('0'))
                    .arg(second, 2, 10, QLatin1Char('0'));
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
    if (!day.isValid() || day.year() < 100 || !time.isValid())
        rt::raiseError(rt::ErrTypeMismatch);
    return rt::dateAtTime(rt::fromQDate(day), rt::timeSerial(time.hour(), time.minute(), time.second()));
}

} // namespace db
