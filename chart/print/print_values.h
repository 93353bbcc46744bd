#pragma once
// The value routines of the printed indicator panels where they differ from
// the chart calculations' own (chart/calc/value_ranges.h, which the panels
// use for the other window extremes and scale labels): the printed volume
// label and the scale of a signed series.
//
// Series are newest day first (index i + 1 is the day before day i). None of
// these routines traps a failure: an index outside the array passed fails with
// subscript out of range and reaches the panel.

#include "platform/runtime/array.h"
#include "platform/runtime/numbers.h"

#include <QString>

namespace chart::print {

// The largest |a(i)| of a(from .. to) (calc::GetLargestValueAbs); a(from)
// with its sign when to < from.
rt::Single LargestValueAbs(const rt::Array<rt::Single> &a, rt::Integer from, rt::Integer to);

// A volume-sized value in thousands ("1.5 T"), millions ("2.6 M") or billions
// ("0.25 B"), by the first unit that brings it to 100 or less; empty text for
// 100 and less. Divides x in place: the caller's value ends as the number shown.
QString FormatVolumeLabel(rt::Single &x);

} // namespace chart::print
