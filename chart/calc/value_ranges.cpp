/*
 * Scans index ranges of a series through one helper that varies only by the comparison it keeps
 * and a transform applied to each element. The window routines work out the last index with
 * checked 16-bit arithmetic before they scan. The label routines format a value, cut a fixed count
 * from its tail and append a suffix, trapping each step that fails.
 */
#include "value_ranges.h"

#include "platform/runtime/format.h"

#include <cmath>

namespace calc {

namespace {

// Smaller replaces the current value on v < current and Larger on v > current, so on a tie the
// earlier element is kept.
enum class Keep { Smaller, Larger };

rt::Single asIs(rt::Single v) { return v; }
// Applied before comparing, so the result is the magnitude itself: over {-5, 3} the largest
// absolute value is 5, not -5.
rt::Single magnitude(rt::Single v) { return std::fabs(v); }

// The current value starts as value(a(first)) and is replaced, for i = first to
// last, only by a strictly smaller (or larger) value(a(i)).
template <class T>
rt::Single scanExtreme(const rt::Array<T> &a, rt::Integer first, rt::Integer last, Keep keep,
                       rt::Single (*value)(rt::Single))
{
    // Seeded from the first element, so when last is below first the loop never runs and
    // value(a(first)) is returned.
    rt::Single current = value(static_cast<rt::Single>(a(first)));
    for (int i = first; i <= last; ++i) {
        const rt::Single v = value(static_cast<rt::Single>(a(i)));
        if (keep == Keep::Smaller ? v < current : v > current)
            current = v;
    }
    return current;
}

rt::Single windowExtreme(const rt::Array<rt::Single> &array, rt::Integer i, rt::Integer n, Keep keep)
{
    // Gives i + n - 1 with 16-bit checks: i = 3 and n = 5 give last 7, so array(3..7) is scanned;
    // n = 1 gives last = i.
    const rt::Integer last = rt::isub(rt::iadd(i, n), 1);
    return scanExtreme(array, i, last, keep, asIs);
}

rt::Single smoothedWindowExtreme(const rt::Array<rt::Single> &array, rt::Integer i, rt::Integer n, Keep keep)
{
    const double fromDayBefore = windowExtreme(array, rt::iadd(i, 1), n, keep);
    const double fromDay = windowExtreme(array, i, n, keep);
    const double fromTwoDaysBefore = windowExtreme(array, rt::iadd(i, 2), n, keep);
    return SmoothedExtreme(fromDay, fromDayBefore, fromTwoDaysBefore);
}

// The first count characters of text; a negative count is an invalid call.
QString leftChars(const QString &text, qsizetype count)
{
    // A text shorter than its cut gives a negative count here, and the caller's trap turns that
    // into an empty label.
    if (count < 0)
        rt::raiseError(rt::ErrInvalidCall);
    return text.left(count);
}

} // namespace

QString ShortScaleLabel(rt::Single value)
{
    QString digits;
    QString label;
    // If formatting fails, digits stays empty, the cut count is negative, and label stays empty.
    rt::skipOnError([&] { digits = rt::formatSingle(value, QStringLiteral("###,###,###")); });
    // The test is strict, so exactly one million takes the two-character cut.
    if (value > 1000000)
        rt::skipOnError([&] { label = leftChars(digits, digits.size() - 6) + QStringLiteral(" M"); });
    else
        rt::skipOnError([&] { label = leftChars(digits, digits.size() - 2) + QStringLiteral(" T"); });
    return label;
}

template <class T>
rt::Single GetSmallestValue(const rt::Array<T> &input_array, rt::Integer starting_date, rt::Integer ending_date)
{
    return scanExtreme(input_array, starting_date, ending_date, Keep::Smaller, asIs);
}

template <class T>
rt::Single GetLargestValue(const rt::Array<T> &input_array, rt::Integer starting_date, rt::Integer ending_date)
{
    return scanExtreme(input_array, starting_date, ending_date, Keep::Larger, asIs);
}

template <class T>
rt::Single GetLargestValueAbs(const rt::Array<T> &input_array, rt::Integer starting_date, rt::Integer ending_date)
{
    return scanExtreme(input_array, starting_date, ending_date, Keep::Larger, magnitude);
}

rt::Single GetLowestInWindow(const rt::Array<rt::Single> &array, rt::Integer i, rt::Integer n)
{
    return windowExtreme(array, i, n, Keep::Smaller);
}

rt::Single GetHighestInWindow(const rt::Array<rt::Single> &array, rt::Integer i, rt::Integer n)
{
    return windowExtreme(array, i, n, Keep::Larger);
}

rt::Single GetSmoothedLowestInWindow(const rt::Array<rt::Single> &array, rt::Integer i, rt::Integer n)
{
    return smoothedWindowExtreme(array, i, n, Keep::Smaller);
}

rt::Single GetSmoothedHighestInWindow(const rt::Array<rt::Single> &array, rt::Integer i, rt::Integer n)
{
    return smoothedWindowExtreme(array, i, n, Keep::Larger);
}

rt::Single SmoothedExtreme(double day, double dayBefore, double twoDaysBefore)
{
    // Each third is taken separately and summed left to right: day 10, dayBefore 12 and
    // twoDaysBefore 14 give (4 + 3.33..) + 4.67.. = 12, which CSng then rounds to a Single.
    return rt::CSng((dayBefore / 3 + day / 3) + twoDaysBefore / 3);
}

template <class T>
QString FormatLargestValueLabel(const rt::Array<T> &array, rt::Integer start, rt::Integer end)
{
    rt::Single largest = 0;
    // A failing scan, such as an index outside the array, leaves largest at 0, so the label of 0
    // is returned.
    rt::skipOnError([&] { largest = GetLargestValue(array, start, end); });
    return ShortScaleLabel(largest);
}

template <class T>
QString FormatHalfLargestValueLabel(const rt::Array<T> &array, rt::Integer start, rt::Integer end)
{
    rt::Single largest = 0;
    rt::skipOnError([&] { largest = GetLargestValue(array, start, end); });
    rt::Single half = 0;
    // Example: largest 3,000,000 halves to 1,500,000, which takes the six-character cut and
    // becomes "1,5 M".
    rt::skipOnError([&] { half = rt::sdiv(largest, 2); });
    return ShortScaleLabel(half);
}

rt::Integer MaxInt(rt::Integer a, rt::Integer b)
{
    return b < a ? a : b;
}

// The templates are defined in this file, so only these Single and Long instantiations exist for
// callers elsewhere; any other element type would not link.
template rt::Single GetSmallestValue(const rt::Array<rt::Single> &, rt::Integer, rt::Integer);
template rt::Single GetSmallestValue(const rt::Array<rt::Long> &, rt::Integer, rt::Integer);
template rt::Single GetLargestValue(const rt::Array<rt::Single> &, rt::Integer, rt::Integer);
template rt::Single GetLargestValue(const rt::Array<rt::Long> &, rt::Integer, rt::Integer);
template rt::Single GetLargestValueAbs(const rt::Array<rt::Single> &, rt::Integer, rt::Integer);
template rt::Single GetLargestValueAbs(const rt::Array<rt::Long> &, rt::Integer, rt::Integer);
template QString FormatLargestValueLabel(const rt::Array<rt::Single> &, rt::Integer, rt::Integer);
template QString FormatLargestValueLabel(const rt::Array<rt::Long> &, rt::Integer, rt::Integer);
template QString FormatHalfLargestValueLabel(const rt::Array<rt::Single> &, rt::Integer, rt::Integer);
template QString FormatHalfLargestValueLabel(const rt::Array<rt::Long> &, rt::Integer, rt::Integer);

} // namespace calc
