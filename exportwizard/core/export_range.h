#pragma once
// Which stored days an export keeps: every day, the days of the From-To
// pickers, or the days from a cutoff counted back from the newest stored day
// of the whole price table. Days are compared, never times of day: the pickers
// show dates alone but hold the time they were preset or saved with, so a
// stored day equal to the From day would otherwise lie before From.

#include "export_form.h"

#include "platform/runtime/numbers.h"

namespace db {
class Connection;
}

namespace exportwizard {

// The newest Date over all symbols. An empty price table has no newest date
// and fails with "Invalid use of Null" (94).
rt::DateValue NewestStoredDate(db::Connection &conn);

// The first day kept by "Last" at a position of the years list: 0 is 1 January
// of the newest day's year, 1 to 4 the same day 1, 3, 5 or 10 years earlier
// (a day past its month's end runs on: 29 February gives 1 March), any other
// position the newest day itself.
rt::DateValue LastCutoff(rt::DateValue newest, int yearsPosition);

struct RowFilter {
    RangeOption range = RangeOption::None;
    rt::DateValue from = 0; // FromTo: the day of dBegin; Last: the cutoff day
    rt::DateValue to = 0;   // FromTo: the day of dEnd

    // Whether rows are looked at by date at all.
    bool usesDate() const { return range == RangeOption::FromTo || range == RangeOption::Last; }
    // Whether the day of a row's date lies from `from` to `to` (Last: from `from` on).
    bool passes(rt::DateValue date) const;
};

// Whether "Start Export" may run on the page's range. A From later than To
// (times of day included) is incorrect, and so is "Last" with text in the
// years list that is none of its choices: it names no span to count back.
bool rangeIsCorrect(const ExportForm &page);

// The filter of the page's range choice; "Last" asks the database for the
// newest stored date.
RowFilter rowFilterOf(const ExportForm &page, db::Connection &conn);

} // namespace exportwizard
