#pragma once
// Value ranges over an index range of a series, window extremes for the
// stochastics, the volume-style scale labels and the larger of two integers.
//
// Series are newest day first (index i + 1 is the day before day i). Elements
// are taken as Singles, so a Long above 2^24 is rounded to 24 significant bits.
// Index arithmetic is 16-bit and fails with overflow beyond its range; an index
// outside an array fails with subscript out of range. Only the two label
// routines trap failures.

#include "platform/runtime/array.h"
#include "platform/runtime/numbers.h"

#include <QString>

namespace calc {

// The smallest, largest and largest absolute element of
// input_array(starting_date .. ending_date), starting from the element at
// starting_date and taking an element only when it is strictly better; when
// ending_date is below starting_date, the element at starting_date. The two
// "date" parameters are indexes into the array.
template <class T>
rt::Single GetSmallestValue(const rt::Array<T> &input_array, rt::Integer starting_date, rt::Integer ending_date);
template <class T>
rt::Single GetLargestValue(const rt::Array<T> &input_array, rt::Integer starting_date, rt::Integer ending_date);
template <class T>
rt::Single GetLargestValueAbs(const rt::Array<T> &input_array, rt::Integer starting_date, rt::Integer ending_date);

// The smallest / largest of array(i .. i + n - 1), the n days from day i into
// the past; a window length below 2 gives array(i).
rt::Single GetLowestInWindow(const rt::Array<rt::Single> &array, rt::Integer i, rt::Integer n);
rt::Single GetHighestInWindow(const rt::Array<rt::Single> &array, rt::Integer i, rt::Integer n);

// The mean of the window extremes of the windows starting at days i, i + 1 and
// i + 2 (reads array(i .. i + n + 1)).
rt::Single GetSmoothedLowestInWindow(const rt::Array<rt::Single> &array, rt::Integer i, rt::Integer n);
rt::Single GetSmoothedHighestInWindow(const rt::Array<rt::Single> &array, rt::Integer i, rt::Integer n);
// That mean of the three windows' extremes: (dayBefore / 3 + day / 3) +
// twoDaysBefore / 3 in double precision, in this order, as a Single.
rt::Single SmoothedExtreme(double day, double dayBefore, double twoDaysBefore);

// Short scale labels of the largest value over start..end (or of half of it),
// the value written with "###,###,###" and cut: above a million the last six
// characters give way to " M" ("12,3 M"), otherwise the last two to " T"
// ("345,6 T", "1,000,0 T"). A failing step is skipped, so a text too short for
// its cut leaves the empty label; these never fail.
template <class T>
QString FormatLargestValueLabel(const rt::Array<T> &array, rt::Integer start, rt::Integer end);
template <class T>
QString FormatHalfLargestValueLabel(const rt::Array<T> &array, rt::Integer start, rt::Integer end);

// The short label of one value, as the two routines above form it; never fails.
QString ShortScaleLabel(rt::Single value);

// a when b < a, otherwise b.
rt::Integer MaxInt(rt::Integer a, rt::Integer b);

} // namespace calc
