#pragma once
// Numbers and dates written as text in the default locale: Basic's default
// texts of Singles, Doubles and dates, and its Format patterns.

#include "numbers.h"

#include <QString>

namespace rt {

// A date by a Format pattern. Codes (any letter case): d, dd day; m, mm month
// number; mmm, mmmm the locale's abbreviated and full month name; yy, yyyy year;
// h, hh hour; n, nn minute (m and mm right after an hour are minutes too);
// s, ss second; "/" the locale's date separator. Every other character stands as it is.
QString formatDate(DateValue v, const QString &pattern);

// The locale's short date with a four-digit year ("6/15/2012", "15.06.2012").
QString shortDateText(DateValue v);
// The general date text (a date converted to text): the short date, and after a
// blank the locale's long time when the value has a time of day; a value on
// day 0 shows the time alone.
QString dateText(DateValue v);

// A number by a Format pattern of digit placeholders: "0" a digit always shown,
// "#" a digit shown when significant, "." the locale's decimal separator (always
// written when present), "," among the whole-number placeholders the locale's
// group separator every three digits. Decimals after the last "0" are dropped
// when they are zeros. The value is rounded half away from zero at its 15th
// significant digit, then to the decimals; a value that rounds to zero shows no
// sign. Text before and after the placeholders stands as it is. An empty pattern
// gives doubleToText.
QString formatNumber(double v, const QString &pattern);
// The same for a Single, whose value is first taken to 7 significant digits
// (35.605f formats as 35.61 with "0.00"). An empty pattern gives singleToText.
QString formatSingle(Single v, const QString &pattern);

// The default text of a Single: rounded to 7 significant digits, no trailing
// zeros, the locale's decimal separator, no grouping ("35.6", "0.15", "1000");
// magnitudes from 1E+07 or below 1E-04 in exponent form ("1.234568E+07").
QString singleToText(Single v);
// The same for a Double, with 15 significant digits (exponent form from 1E+15).
QString doubleToText(double v);
// A number as decimal text, as written to the settings store.
inline QString numberToText(double v) { return doubleToText(v); }

} // namespace rt
