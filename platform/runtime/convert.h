#pragma once
// Text read as a number, a switch or a date, the way a setting value or a
// cell is converted: in the default locale, blanks around the text allowed.
// Text that is empty or not of the kind fails with type mismatch (13); a number
// beyond the range of the result type fails with overflow (6).

#include "numbers.h"

#include <QString>

namespace rt {

// A decimal number: optional sign, digits with the locale's group separators,
// the locale's decimal separator, an optional exponent ("1,234.5", "-2.5E3").
// Magnitudes too small for a Double read as 0.
double textToDouble(const QString &text);
Single textToSingle(const QString &text);
// The number rounded to the nearest whole number, halves to even ("8.5" gives 8).
Integer textToInteger(const QString &text);
Long textToLong(const QString &text);

// On (-1) for "True" (any letter case) and for any non-zero number; off (0) for
// "False" and for zero.
Integer textToSwitch(const QString &text);

// A date with an optional time of day. A text in one of the forms dateText
// writes in the default locale reads as what was written (readLocaleDateText),
// whatever the locale's digits, marks and time words. Any other date is three
// fields separated by blanks or any of "/-.," (or the locale's date separator):
// - three numbers: year first when the first has three or more digits
//   ("2012-06-15"), otherwise in the order of the locale's short date, or when
//   that gives no valid date month-day-year, then day-month-year;
// - a month name (the locale's or English, full or abbreviated, any letter case)
//   and two numbers: year first when the first has three or more digits
//   ("2012-Jun-15"), otherwise day, then year ("15-Jun-2012", "Jun 15, 2012").
// A year of one or two digits is read in the two-digit window (00..29 as
// 2000..2029, 30..99 as 1930..1999). The time is "h:mm" or "h:mm:ss", optionally
// followed by AM or PM (or the locale's texts for them); a time alone gives a
// time of day on day 0. Impossible dates (31 February) fail with type mismatch.
DateValue textToDate(const QString &text);

} // namespace rt
