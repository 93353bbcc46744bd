#include "dates.h"

#include "date_pattern.h"
#include "errors.h"

#include <QList>
#include <QLocale>
#include <QTime>

#include <cmath>
#include <cstdint>

namespace rt {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;
// Julian day of 1899-12-30, day 0 of the date values.
constexpr std::int64_t EpochJulianDay = 2415019;
// Days of 100-01-01 and 9999-12-31.
constexpr std::int64_t FirstDay = -657434;
constexpr std::int64_t LastDay = 2958465;

// A date value as a calendar day (days from day 0) and a second of that day.
struct DayAndSecond {
    std::int64_t day;
    std::int64_t second;
};

DayAndSecond decompose(DateValue v)
{
    if (!std::isfinite(v) || v <= double(FirstDay - 1) || v >= double(LastDay + 1))
        raiseError(ErrOverflow);
    const double whole = std::trunc(v);
    DayAndSecond r{static_cast<std::int64_t>(whole), std::llround(std::fabs(v - whole) * SecondsPerDay)};
    if (r.second == SecondsPerDay) { // rounds up to the next midnight
        r.second = 0;
        ++r.day;
    }
    if (r.day < FirstDay || r.day > LastDay)
        raiseError(ErrOverflow);
    return r;
}

// The value of a calendar day and a time of day in seconds; the time counts
// forwards from midnight also on days before day 0.
DateValue compose(std::int64_t day, double seconds)
{
    const double fraction = seconds / SecondsPerDay;
    return day < 0 ? double(day) - fraction : double(day) + fraction;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days from 0000-03-01, where the count of 400-year eras starts (years run
// from March, so a leap day ends its year), to day 0.
constexpr std::int64_t EraStartToDayZero = 693899;

// Days from day 0 to the first of a month of the proleptic Gregorian calendar
// (year 0 included, unlike QDate), for any year.
std::int64_t firstOfMonth(std::int64_t year, int month)
{
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - EraStartToDayZero;
}

struct CalendarDay {
    int year;
    int month;
    int day;
};

// The year, month and day of a calendar day (days from day 0): the inverse of
// firstOfMonth, the calendar QDate keeps for the years 100 to 9999. Worked
// out here because a chart asks it of every day it draws.
CalendarDay calendarDay(std::int64_t day)
{
    const std::int64_t fromEraStart = day + EraStartToDayZero;
    const std::int64_t era = floorDiv(fromEraStart, 146097);
    const std::int64_t dayOfEra = fromEraStart - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {int(era * 400 + yearOfEra + (month <= 2 ? 1 : 0)), month,
            int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1)};
}

QDate calendarDate(std::int64_t day)
{
    return QDate::fromJulianDay(day + EpochJulianDay);
}

QString shortLocalePattern()
{
    return QLocale().dateFormat(QLocale::ShortFormat);
}

} // namespace

DateValue dateSerial(int year, int month, int day)
{
    std::int64_t y = year;
    if (y >= 0 && y <= 29)
        y += 2000;
    else if (y >= 30 && y <= 99)
        y += 1900;
    const std::int64_t months = y * 12 + (std::int64_t(month) - 1);
    const std::int64_t firstYear = floorDiv(months, 12);
    const int firstMonth = int(months - firstYear * 12) + 1;
    const std::int64_t result = firstOfMonth(firstYear, firstMonth) + (std::int64_t(day) - 1);
    if (result < FirstDay || result > LastDay)
        raiseError(ErrInvalidCall);
    return double(result);
}

DateValue timeSerial(int hour, int minute, int second)
{
    const std::int64_t total = std::int64_t(hour) * 3600 + std::int64_t(minute) * 60 + second;
    const std::int64_t day = floorDiv(total, SecondsPerDay);
    return compose(day, double(total - day * SecondsPerDay));
}

DateValue dateAtTime(DateValue date, DateValue timeOfDay)
{
    return compose(decompose(date).day, double(decompose(timeOfDay).second));
}

void splitDate(DateValue v, int &year, int &month, int &day)
{
    const CalendarDay d = calendarDay(decompose(v).day);
    year = d.year;
    month = d.month;
    day = d.day;
}

void splitTime(DateValue v, int &hour, int &minute, int &second)
{
    const std::int64_t s = decompose(v).second;
    hour = int(s / 3600);
    minute = int(s / 60 % 60);
    second = int(s % 60);
}

int year(DateValue v) { return calendarDay(decompose(v).day).year; }
int month(DateValue v) { return calendarDay(decompose(v).day).month; }
int day(DateValue v) { return calendarDay(decompose(v).day).day; }

int weekday(DateValue v)
{
    // QDate counts Monday = 1 .. Sunday = 7.
    return calendarDate(decompose(v).day).dayOfWeek() % 7 + 1;
}

int hour(DateValue v) { return int(decompose(v).second / 3600); }
int minute(DateValue v) { return int(decompose(v).second / 60 % 60); }
int second(DateValue v) { return int(decompose(v).second % 60); }

DateValue today()
{
    return fromQDate(QDate::currentDate());
}

DateValue now()
{
    const QDateTime t = QDateTime::currentDateTime();
    return compose(std::int64_t(fromQDate(t.date())), t.time().msecsSinceStartOfDay() / 1000);
}

QDate toQDate(DateValue v)
{
    return calendarDate(decompose(v).day);
}

DateValue fromQDate(const QDate &d)
{
    if (!d.isValid())
        raiseError(ErrInvalidNull);
    const std::int64_t day = d.toJulianDay() - EpochJulianDay;
    if (day < FirstDay || day > LastDay)
        raiseError(ErrOverflow);
    return double(day);
}

QDateTime toQDateTime(DateValue v)
{
    const DayAndSecond ds = decompose(v);
    return QDateTime(calendarDate(ds.day), QTime(0, 0).addSecs(int(ds.second)));
}

DateValue fromQDateTime(const QDateTime &dt)
{
    const auto day = static_cast<std::int64_t>(fromQDate(dt.date()));
    return compose(day, dt.time().msecsSinceStartOfDay() / 1000.0);
}

QString shortDatePattern()
{
    QList<PatternPart> parts = splitPattern(shortLocalePattern());
    for (auto &p : parts) {
        if (p.field && p.text[0] == u'y')
            p.text = QStringLiteral("yyyy");
    }
    return joinPattern(parts);
}

namespace {

bool isNumberField(const PatternPart &p)
{
    const QChar letter = p.text[0];
    return p.field && (letter == u'y' || ((letter == u'd' || letter == u'M') && p.text.size() <= 2));
}

// The text of a pattern's literal as it shows: without quotes and without the
// invisible direction marks some locales put around their separators.
QString visibleLiteral(const QString &literal)
{
    QString text = literal;
    text.removeIf([](QChar c) { return c == u'\'' || c.category() == QChar::Other_Format; });
    return text;
}

} // namespace

QString dateSeparator()
{
    const QList<PatternPart> parts = splitPattern(shortLocalePattern());
    for (qsizetype i = 2; i < parts.size(); ++i) {
        if (!isNumberField(parts[i - 2]) || parts[i - 1].field || !isNumberField(parts[i]))
            continue;
        const QString separator = visibleLiteral(parts[i - 1].text);
        if (!separator.trimmed().isEmpty())
            return separator;
    }
    // A short date with a month name ("d MMM yyyy") or blanks alone between its
    // numbers: a date written with a pattern would run its numbers together or
    // break a blank-separated file.
    return QStringLiteral("/");
}

QString shortDateOrder()
{
    QString order;
    for (const auto &p : splitPattern(shortLocalePattern())) {
        const QChar letter = p.text[0] == u'd' ? u'D' : p.text[0] == u'M' ? u'M' : p.text[0] == u'y' ? u'Y' : QChar();
        if (p.field && !letter.isNull() && !order.contains(letter))
            order += letter;
    }
    return order.size() == 3 ? order : QStringLiteral("MDY");
}

namespace {

// Drops the blanks and the marks that frame a time-zone name from the end of
// the literal before it or the start of the literal after it.
void dropZoneFrame(QString &literal, bool fromEnd, const QString &marks)
{
    const auto framing = [&](QChar c) { return c.isSpace() || marks.contains(c); };
    while (!literal.isEmpty() && framing(fromEnd ? literal.back() : literal.front()))
        literal.remove(fromEnd ? literal.size() - 1 : 0, 1);
}

} // namespace

QString longTimePattern()
{
    // The zone name goes with what frames it: "H:mm:ss (t)" gives "H:mm:ss",
    // not "H:mm:ss()", and "h:mm:ss AP, t" gives "h:mm:ss AP".
    QList<PatternPart> kept;
    bool afterZone = false;
    for (PatternPart p : splitPattern(QLocale().timeFormat(QLocale::LongFormat))) {
        if (p.field && p.text[0] == u't') {
            if (!kept.isEmpty() && !kept.last().field)
                dropZoneFrame(kept.last().text, true, QStringLiteral(",(["));
            afterZone = true;
            continue;
        }
        if (afterZone && !p.field)
            dropZoneFrame(p.text, false, QStringLiteral(")]"));
        afterZone = false;
        // QLocale writes the day period "B" ("Bh:mm:ss") as the letter itself,
        // which would leave a 12-hour time without its half of the day.
        if (p.field && p.text == u"B")
            p.text = QStringLiteral("AP");
        kept.append(p);
    }
    return joinPattern(kept).trimmed();
}

} // namespace rt
