#pragma once
// Date values: days since 1899-12-30 in the whole part, the time of day in the
// fraction. A negative value counts its days backwards but its time of day
// forwards (-1.25 is 1899-12-29 06:00). Values run from 100-01-01 to
// 9999-12-31; splitting a value outside that range, or NaN, fails with overflow.
// Times are taken to the nearest second.

#include "numbers.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace rt {

// The date of year, month and day. Month and day outside their ranges move into
// the neighbouring years and months (month 13 is January of the next year, day 0
// the last day of the month before). A year from 0 to 99 is read in the two-digit
// window: 0..29 as 2000..2029, 30..99 as 1930..1999. A result outside the years
// 100..9999 fails with invalid procedure call (5).
DateValue dateSerial(int year, int month, int day);
// The time of day of hours, minutes and seconds, carried across days like dateSerial.
DateValue timeSerial(int hour, int minute, int second);

// The value of a day (its time of day ignored) at a time of day (its day ignored).
// Unlike a sum, it keeps the time counting forwards on days before day 0.
DateValue dateAtTime(DateValue date, DateValue timeOfDay);

void splitDate(DateValue v, int &year, int &month, int &day);
void splitTime(DateValue v, int &hour, int &minute, int &second);
int year(DateValue v);
int month(DateValue v);
int day(DateValue v);
// 1 = Sunday .. 7 = Saturday.
int weekday(DateValue v);
int hour(DateValue v);
int minute(DateValue v);
int second(DateValue v);

// Today at midnight, and now to the whole second (local time).
DateValue today();
DateValue now();

// The day of a value (its time of day dropped), and a day as a value. A null
// QDate fails with invalid use of Null (94), a day outside the range with overflow.
QDate toQDate(DateValue v);
DateValue fromQDate(const QDate &d);
// A value as local date and time, and a date and time (as it stands, whatever
// its time zone) as a value; milliseconds are kept in the fraction.
QDateTime toQDateTime(DateValue v);
DateValue fromQDateTime(const QDateTime &dt);

// The default locale's date conventions, in QLocale's pattern letters.
// The short-date pattern with its year widened to four digits ("M/d/yyyy", "dd.MM.yyyy").
QString shortDatePattern();
// The date separator: the visible text between two numbers of the short date
// ("/" in en_US, "." in de_DE, "/" in ar_EG without its direction marks), or
// "/" where the short date has none ("d MMM yyyy" of the C locale).
QString dateSeparator();
// The order of day, month and year in the short date: "MDY", "DMY" or "YMD".
QString shortDateOrder();
// The long time pattern without a time-zone name ("h:mm:ss AP", "HH:mm:ss").
QString longTimePattern();

} // namespace rt
