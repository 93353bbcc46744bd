#pragma once
// The current quote of a symbol as one row of its history.

#include "chart/core/price_rows.h"

#include <QString>
#include <optional>

namespace chart {

// The row of a current-quote reply: comma-separated fields, at most nine (the
// ninth keeps the rest of the reply), with the last price in field 1, the
// quoted date in field 2, open, high, low and volume in fields 5 to 8 (fields
// counted from 0). A field with an "N" in it has no value.
// - No row when the date or the high has no value.
// - Otherwise each price is the number the field starts with ("." as the
//   decimal point, 0 when there is none or no value), and an open, high or low
//   of 0 takes the close.
// Fails with subscript out of range (9) when the reply has too few fields for
// what it is read for, and with the conversion's error when the date is no
// date or a number is beyond its type.
std::optional<PriceRow> quoteRow(const QString &reply, rt::Long stockId);

// The number a text starts with, after blanks: optional sign, digits, "." and
// decimals, an exponent; 0 when it starts with no number.
double leadingNumber(const QString &text);

} // namespace chart
