#pragma once
// The value routines of the printed indicator panels: window extremes and the
// printed label texts. The extremes are the chart calculations' own; the label
// texts are the printed page's wording.
//
// Series are newest day first (index i + 1 is the day before day i). None of
// these routines traps a failure: an index outside the array passed fails with
// subscript out of range and reaches the panel.

#include "platform/runtime/array.h"
#include "platform/runtime/numbers.h"

#include <QString>

namespace chart::print {

// The largest / smallest element of a(from .. to), starting from a(from)
// (a(from) alone when to < from).
template <class T>
rt::Single LargestValue(const rt::Array<T> &a, rt::Integer from, rt::Integer to);
template <class T>
rt::Single SmallestValue(const rt::Array<T> &a, rt::Integer from, rt::Integer to);
// The largest |a(i)| of a(from .. to); a(from) with its sign when to < from.
rt::Single LargestValueAbs(const rt::Array<rt::Single> &a, rt::Integer from, rt::Integer to);

// The lowest / highest of a(i .. i + n - 1).
rt::Single LowestInWindow(const rt::Array<rt::Single> &a, rt::Integer i, rt::Integer n);
rt::Single HighestInWindow(const rt::Array<rt::Single> &a, rt::Integer i, rt::Integer n);
// The mean of the window lows (highs) of the windows from days i, i + 1 and i + 2.
rt::Single SmoothedLowestInWindow(const rt::Array<rt::Single> &a, rt::Integer i, rt::Integer n);
rt::Single SmoothedHighestInWindow(const rt::Array<rt::Single> &a, rt::Integer i, rt::Integer n);

// A volume-sized value in thousands ("1.5 T"), millions ("2.6 M") or billions
// ("0.25 B"), by the first unit that brings it to 100 or less; empty text for
// 100 and less. Divides x in place: the caller's value ends as the number shown.
QString FormatVolumeLabel(rt::Single &x);

// The largest value of a(from .. to) written with its group separators and cut:
// above a million the last six characters give way to " M", otherwise the last
// two to " T" ("45,6 T", "1,2 M"); a text shorter than its cut gives empty text.
template <class T>
QString FormatLargestValueLabel(const rt::Array<T> &a, rt::Integer from, rt::Integer to);

} // namespace chart::print
