#pragma once
// Buy and sell marks: free texts the host sets (BuyDates, SellDates). A day
// is marked when the text of its date occurs anywhere in the marks text, in
// any letter case: a substring test, so in a month/day/year locale a text
// holding 11/1/2005 also marks 1/1/2005. The chart and the printed page both
// place their arrows by it.

#include "platform/runtime/format.h"

#include <QString>

namespace chart {

// The text a day's date is looked for as: the locale's date text.
inline QString MarkText(rt::DateValue date) { return rt::dateText(date); }

inline bool IsMarked(const QString &marks, const QString &markText)
{
    return marks.contains(markText, Qt::CaseInsensitive);
}

} // namespace chart
