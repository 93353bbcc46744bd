#pragma once
// Dates the quote services write as month/day/year ("6/5/2012" is 5 June) in
// every locale: read in that order, not in the order of the locale's short
// date, which would take 6/5/2012 for 6 May where the day comes first.

#include "platform/runtime/numbers.h"

#include <QString>
#include <optional>

namespace chart {

// The date of a text of three numbers separated by "/" (blanks around
// allowed), month first; nothing for a text of any other form. A month or day
// out of its range fails with type mismatch (13); one- and two-digit years
// are read in the two-digit window.
std::optional<rt::DateValue> monthDayYearDate(const QString &text);

} // namespace chart
