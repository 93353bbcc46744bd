#pragma once
// Where the lines of a drawing end. Every line of the chart, on the screen
// and on the printed page (the close line, the overlays, the panel series),
// is drawn as segments, each joining a day i to the next older day i + 1.
// Only days 1..EndingIndexLimit belong to the symbol: the entries after them
// hold no day of it, so no segment may start from the oldest loaded day.

#include "platform/runtime/numbers.h"

#include <algorithm>

namespace chart {

// The oldest day whose segment to day + 1 is drawn, in a window whose oldest
// day is end_index: end_index when the window ends before oldestDay, else the
// day before oldestDay. oldestDay is the oldest day whose value the line
// shows: EndingIndexLimit for prices, the oldest whole day of a panel's series
// (chart/core/whole_days.h). Plain int, as the day before a limit of -32768
// lies outside 16 bits; a result below the window's newest day means no
// segment at all.
inline int LastSegmentDay(rt::Integer end_index, rt::Integer oldestDay)
{
    return std::min<int>(end_index, oldestDay - 1);
}

} // namespace chart
