#pragma once
// The oscillators of the indicator panels, over the price series ordered
// newest day first (index i + 1 is the day before day i).
//
// Index arithmetic is 16-bit (overflow beyond 32767) and an index outside an
// array fails with subscript out of range. Two failure regimes occur, named
// with each routine: one that *stops* ends at the first failure, keeping what
// it wrote, and the error reaches the caller; one that *skips* passes over
// each failing statement, every value keeping what it held before it, and
// never fails towards the caller.

#include "platform/runtime/array.h"
#include "platform/runtime/numbers.h"

#include <optional>

namespace calc {

// The relative strength of day i over the N prices(i .. i + N - 1): the N - 1
// day-to-day changes, oldest first, smoothed as G = (N - 1) G / N + gain and
// L = (N - 1) L / N + loss from 0; 100 - 100 L / (L + G). No value (nullopt)
// when L + G is 0 or N is below 2. Skips: a change whose prices cannot be read
// counts as an unchanged day.
std::optional<double> CalculateRSI(const rt::Array<rt::Single> &prices, rt::Integer i, rt::Integer N);

// Williams %R: out(i) = -100 (H - Close(i)) / (H - L) for i = start .. end,
// H and L the highest High and lowest Low of days i .. i + n - 1. Stops; a
// window with H = L fails with a division error at that day.
void CalculateWilliams(const rt::Array<rt::Single> &High, const rt::Array<rt::Single> &Low,
                       const rt::Array<rt::Single> &Close, rt::Array<rt::Single> &out, rt::Integer start,
                       rt::Integer end, rt::Integer n);

// Accumulation/Distribution from 0 at out(end + 1), accumulated from the oldest
// day to the newest: out(i) = out(i + 1) + Volume(i) x m(i), m the position of
// the close within the day's range. Skips: a day with High = Low keeps the
// multiplier of the day before it (0 for the oldest day).
void CalculateAccumulationDistribution(const rt::Array<rt::Single> &High, const rt::Array<rt::Single> &Low,
                                       const rt::Array<rt::Single> &Close, const rt::Array<rt::Long> &Volume,
                                       rt::Array<rt::Single> &out, rt::Integer start, rt::Integer end);

// On Balance Volume from 0 at out(end + 1): each day adds its volume when the
// close rose from the day before, subtracts it when it fell (the oldest day is
// compared with Close(end + 1)). Stops.
void CalculateOnBalanceVolume(const rt::Array<rt::Single> &Close, const rt::Array<rt::Long> &Volume,
                              rt::Array<rt::Single> &out, rt::Integer start, rt::Integer end);

// Directional indicators for i = start .. end as fractions: the N-day simple
// averages of the plus and minus directional movements, each divided by the
// N-day simple average of the true range. Stops; an average true range of 0
// fails with a division error at that day.
void CalculateDMI(const rt::Array<rt::Single> &High, const rt::Array<rt::Single> &Low,
                  const rt::Array<rt::Single> &Close, rt::Array<rt::Single> &plusDI, rt::Array<rt::Single> &minusDI,
                  rt::Integer start, rt::Integer end, rt::Integer N);

// Chaikin oscillator: out(i) = the shortPeriod minus the longPeriod simple
// average of an accumulation/distribution line of its own, for i = start ..
// end - max(shortPeriod, longPeriod); out(end + 1) = 0, and the entries
// between are left untouched. Skips.
void CalculateChaikin(const rt::Array<rt::Single> &High, const rt::Array<rt::Single> &Low,
                      const rt::Array<rt::Single> &Close, const rt::Array<rt::Long> &Volume,
                      rt::Array<rt::Single> &out, rt::Integer start, rt::Integer end, rt::Integer shortPeriod,
                      rt::Integer longPeriod);

} // namespace calc
