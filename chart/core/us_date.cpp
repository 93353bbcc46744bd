/*
 * Reads month/day/year text strictly by its pattern: no match gives nothing, while a matching text
 * with an impossible month or day raises type mismatch.
 */
#include "us_date.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/errors.h"

#include <QRegularExpression>

namespace chart {

std::optional<rt::DateValue> monthDayYearDate(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{1,4})\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int month = m.captured(1).toInt();
    const int day = m.captured(2).toInt();
    if (month < 1 || month > 12 || day < 1)
        rt::raiseError(rt::ErrTypeMismatch);
    const rt::DateValue date = rt::dateSerial(m.captured(3).toInt(), month, day);
    // A day past the month's end rolls into the next month, so 6/31 becomes 1 July, whose day 1 is
    // not 31, and the text fails.
    if (rt::day(date) != day) // 31 June
        rt::raiseError(rt::ErrTypeMismatch);
    return date;
}

} // namespace chart
