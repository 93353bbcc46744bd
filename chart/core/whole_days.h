#pragma once
// The oldest day whose value each indicator panel draws, the same on the
// screen and on the printed page.
//
// Only days 1..EndingIndexLimit belong to the symbol; the entries after them
// hold zeros. A value whose calculation reads any of those entries is no
// value of the symbol (an RSI of 100, a stochastic climbing from zero, an
// average seeded with zeros), so a panel draws the value of a day only when
// every day its calculation reads is a loaded day: when the day and the
// `reach` older days it reads lie within the limit. Such a day is whole.
//
// A line draws the segment of day i (from day i + 1) only when day i + 1 is
// whole: its oldest segment is LastSegmentDay(end_index, oldest whole day)
// (chart/core/line_segments.h). A box series draws the whole days of the
// window. A panel's scale, and the labels that name it, are taken over the
// days it draws. The day after a window that ends before the oldest whole
// day is whole, so such a window draws exactly what it would without the rule.
//
// Williams %R, the Moving Average Oscillator and MACD already stopped their
// series short of the oldest loaded days by bounds of their own, one to
// three days stricter than wholeness needs; their days here are those bounds,
// so the page shows the days the screen shows.

#include "chart/calc/value_ranges.h"
#include "platform/runtime/numbers.h"

#include <algorithm>
#include <cstdint>

namespace chart {

// How many days older than day i a window of n days from day i reads: a
// window of fewer than 2 days holds the day alone.
inline std::int64_t WindowReach(std::int64_t n)
{
    return std::max<std::int64_t>(n, 1) - 1;
}

// The oldest day whose value reads `reach` older days and no entry past the
// limit; 0 (no day) when there is none.
inline rt::Integer OldestWholeDay(rt::Integer EndingIndexLimit, std::int64_t reach)
{
    return rt::Integer(std::max<std::int64_t>(EndingIndexLimit - reach, 0));
}

// RSI over n closes: day i reads days i .. i + n - 1.
inline rt::Integer RSIOldestWholeDay(rt::Integer EndingIndexLimit, std::int64_t n)
{
    return OldestWholeDay(EndingIndexLimit, WindowReach(n));
}

// +DI and -DI over n days: each day's movements and true range read the day
// before it, so day i reads days i .. i + n.
inline rt::Integer DMIOldestWholeDay(rt::Integer EndingIndexLimit, std::int64_t n)
{
    return OldestWholeDay(EndingIndexLimit, WindowReach(n) + 1);
}

// Stochastic %K over k days: the fast one reads the window of day i, the slow
// one the windows of days i, i + 1 and i + 2 (and their closes).
inline rt::Integer StochasticKOldestWholeDay(rt::Integer EndingIndexLimit, std::int64_t k, bool slow)
{
    return OldestWholeDay(EndingIndexLimit, WindowReach(k) + (slow ? 2 : 0));
}

// %D, the d-day average of %K, reads the %K of days i .. i + d - 1.
inline rt::Integer StochasticDOldestWholeDay(rt::Integer kOldestWholeDay, std::int64_t d)
{
    return OldestWholeDay(kOldestWholeDay, WindowReach(d));
}

// Williams %R over n days draws no day whose window reaches the oldest loaded
// day: day i when i + n <= EndingIndexLimit.
inline rt::Integer WilliamsOldestWholeDay(rt::Integer EndingIndexLimit, std::int64_t n)
{
    return OldestWholeDay(EndingIndexLimit, std::max<std::int64_t>(n, 1));
}

// The Moving Average Oscillator's boxes stop at day EndingIndexLimit - slow -
// 1; a fast period longer than the slow one by more than two reads further.
inline rt::Integer MAOscillatorOldestWholeDay(rt::Integer EndingIndexLimit, std::int64_t fast, std::int64_t slow)
{
    return OldestWholeDay(EndingIndexLimit, std::max({slow + 1, WindowReach(fast), WindowReach(slow)}));
}

// On Balance Volume compares each day's close with the day before it.
inline rt::Integer OBVOldestWholeDay(rt::Integer EndingIndexLimit)
{
    return OldestWholeDay(EndingIndexLimit, 1);
}

// MACD. The MACD line is the difference of two exponential averages seeded
// at their oldest day with the mean of the closes from there, so every day of
// it reads the closes back from its seed: the seed is day end_index + signal
// + 1, or the oldest day whose longer mean reads loaded closes alone when that
// is newer. The signal line, an exponential average of the MACD line, is
// seeded at end_index + 1, or as many days newer than the line's seed as its
// period when that is newer. Neither seed is past day 9999, so the averages
// never read past the end of the series.
inline int MACDLineSeedDay(rt::Integer end_index, rt::Integer EndingIndexLimit, rt::Integer first,
                           rt::Integer second, rt::Integer signal)
{
    const rt::Integer oldest = OldestWholeDay(EndingIndexLimit, WindowReach(calc::MaxInt(first, second)));
    return std::min<int>(rt::iadd(rt::iadd(end_index, signal), 1), oldest);
}
inline int MACDSignalSeedDay(rt::Integer end_index, int lineSeedDay, rt::Integer signal)
{
    return std::min<int>(rt::iadd(end_index, 1), lineSeedDay - signal);
}

// The days drawn of the MACD line, the signal line and the histogram: every
// day below EndingIndexLimit - MaxInt(first, second) - 1, and below that
// bound less the signal period for the other two. Both bounds are formed in
// 16 bits, and fail with overflow beyond them.
inline rt::Integer MACDLineBound(rt::Integer EndingIndexLimit, rt::Integer first, rt::Integer second)
{
    return rt::isub(rt::isub(EndingIndexLimit, calc::MaxInt(first, second)), 1);
}
inline rt::Integer MACDSignalBound(rt::Integer EndingIndexLimit, rt::Integer first, rt::Integer second,
                                   rt::Integer signal)
{
    return rt::isub(MACDLineBound(EndingIndexLimit, first, second), signal);
}

} // namespace chart
