/*
 * Builds the day filter that an export applies to each row. The range choice decides whether rows
 * are checked at all. From-To takes its bounds from the pickers, and Last counts back from the
 * newest stored day. Every bound is dropped to midnight before any comparison.
 */
#include "export_range.h"

#include "platform/db/database.h"
#include "platform/runtime/dates.h"

namespace exportwizard {

rt::DateValue NewestStoredDate(db::Connection &conn)
{
    db::Recordset rs = conn.query(QStringLiteral("Select Max(Date) as d FROM Hist_Prices_t"));
    const rt::DateValue newest = rs.date(QStringLiteral("d"));
    rs.close();
    return newest;
}

rt::DateValue LastCutoff(rt::DateValue newest, int yearsPosition)
{
    int y = 0, m = 0, d = 0;
    rt::splitDate(newest, y, m, d);
    // Example: a newest day of 15 June 2024 gives 1 January 2024 at position 0 and 15 June 2021 at
    // position 2.
    switch (yearsPosition) {
    case 0: return rt::dateSerial(y, 1, 1);
    case 1: return rt::dateSerial(y - 1, m, d);
    case 2: return rt::dateSerial(y - 3, m, d);
    case 3: return rt::dateSerial(y - 5, m, d);
    case 4: return rt::dateSerial(y - 10, m, d);
    default: return newest;
    }
}

namespace {

// The day of a date value at midnight, its time of day dropped.
rt::DateValue dayOf(rt::DateValue date)
{
    return rt::dateAtTime(date, 0);
}

} // namespace

bool RowFilter::passes(rt::DateValue date) const
{
    const rt::DateValue day = dayOf(date);
    switch (range) {
    // Both ends are inclusive, so a row on the To day passes whatever its time of day.
    case RangeOption::FromTo: return !(day < from || day > to);
    case RangeOption::Last: return !(day < from);
    default: return true;
    }
}

bool rangeIsCorrect(const ExportForm &page)
{
    switch (page.range) {
    case RangeOption::FromTo: return !(page.dBegin > page.dEnd);
    case RangeOption::Last: return !itemText(yearsItems(), page.cbYearsSelector).isEmpty();
    default: return true;
    }
}

RowFilter rowFilterOf(const ExportForm &page, db::Connection &conn)
{
    RowFilter filter;
    filter.range = page.range;
    if (page.range == RangeOption::FromTo) {
        filter.from = dayOf(page.dBegin);
        filter.to = dayOf(page.dEnd);
    } else if (page.range == RangeOption::Last) {
        // Only Last asks the database; AllData and None leave from and to at 0, and usesDate is
        // false for them.
        filter.from = dayOf(LastCutoff(NewestStoredDate(conn), page.cbYearsSelector));
    }
    return filter;
}

} // namespace exportwizard
