#pragma once
// Repairing the reply of a history service into the quote file that the
// download imports: folder/FILE.csv (FILE = the symbol's file form
// upper-cased), Windows ANSI text with CR LF line ends, starting with the
// header line "Date,Open,High,Low,Close,Volume".
//
// Of a Yahoo or Google reply, only lines longer than 20 characters that do not
// end in ",0" (no volume) are written: the first one as the header (a reply
// whose first line is not kept gets none), the others with their dates
// rewritten as ISO dates (2012-06-15), which read back alike in every locale. A last line without a line end is
// written too: it holds the oldest day.
//
// The repairs never fail: a step that cannot be done is left out, and a file
// that cannot be written leaves an older file of the name as it was.

#include "platform/runtime/numbers.h"

#include <QString>

namespace chart {

// A Yahoo history reply (LF-separated lines, dates as 2012-06-15): month
// numbers become names, then the lines are filtered and rewritten.
void FixYahooCSV(const QString &text, const QString &fileSymbol, const QString &folder);

// server 1: a Google Finance reply (LF-separated lines, dates as 15-Jun-12):
// two-digit years are widened, the zero open and high of 9 Aug 2011 are
// filled in, then the lines are filtered and rewritten.
// Any other server: an MSN Money reply (CR LF lines, six preamble lines and
// caption lines): preamble and captions are removed, the data lines are
// written as received but for their month/day/year dates, written as ISO dates.
void FixCSV(const QString &text, const QString &fileSymbol, rt::Integer server, const QString &folder);

} // namespace chart
