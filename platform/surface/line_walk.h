#pragma once
// The pixels of a one-pixel-wide line, computed here rather than by a painter
// so that a line drawn by inverting pixels covers exactly the pixels of the
// same line drawn in a colour, and a second inversion restores the picture.

#include <QPoint>
#include <QRect>
#include <cstdint>

namespace surface {

// Visits the pixels of the line from `from` towards `to`, stopping short of
// `to` itself, as a line drawn to a point does; a line from a point to itself
// has no pixels. The line takes one pixel per step along its longer axis.
// Only pixels inside `clip` are visited, each once, as visit(x, y, step) where
// step counts the pixels from `from` (0 there), so a pattern along the line
// does not shift when part of it is clipped.
template <class Visit>
void walkLine(QPoint from, QPoint to, const QRect &clip, Visit &&visit)
{
    if (clip.isEmpty())
        return;
    const std::int64_t dx = std::int64_t(to.x()) - from.x();
    const std::int64_t dy = std::int64_t(to.y()) - from.y();
    const bool alongX = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t dMajor = alongX ? dx : dy;
    const std::int64_t dMinor = alongX ? dy : dx;
    const std::int64_t steps = dMajor < 0 ? -dMajor : dMajor;
    const std::int64_t rise = dMinor < 0 ? -dMinor : dMinor;
    if (steps == 0)
        return;
    const int majorDir = dMajor < 0 ? -1 : 1;
    const int minorDir = dMinor < 0 ? -1 : 1;
    const std::int64_t majorStart = alongX ? from.x() : from.y();
    const std::int64_t minorStart = alongX ? from.y() : from.x();
    const std::int64_t majorLow = alongX ? clip.left() : clip.top();
    const std::int64_t majorHigh = alongX ? clip.right() : clip.bottom();
    const std::int64_t minorLow = alongX ? clip.top() : clip.left();
    const std::int64_t minorHigh = alongX ? clip.bottom() : clip.right();

    // The steps whose major coordinate lies inside the clip.
    std::int64_t first = majorDir > 0 ? majorLow - majorStart : majorStart - majorHigh;
    std::int64_t last = majorDir > 0 ? majorHigh - majorStart : majorStart - majorLow;
    first = first < 0 ? 0 : first;
    last = last > steps - 1 ? steps - 1 : last;
    if (first > last)
        return;

    // Minor offset at step k: the nearest whole number to k * rise / steps,
    // halves away from `from`, kept as quotient and remainder of
    // (2 k rise + steps) / (2 steps).
    // The numerator needs 128 bits only for lines far longer than any picture
    // (and 128-bit division is a library call).
    const std::int64_t denominator = 2 * steps;
    std::int64_t offset;
    std::int64_t remainder;
    if (first < (std::int64_t(1) << 30) && rise < (std::int64_t(1) << 31)) {
        const std::int64_t numerator = 2 * first * rise + steps;
        offset = numerator / denominator;
        remainder = numerator % denominator;
    } else {
        const __int128 numerator = __int128(2) * first * rise + steps;
        offset = std::int64_t(numerator / denominator);
        remainder = std::int64_t(numerator % denominator);
    }
    for (std::int64_t k = first; k <= last; ++k) {
        const std::int64_t major = majorStart + majorDir * k;
        const std::int64_t minor = minorStart + minorDir * offset;
        if (minor >= minorLow && minor <= minorHigh) {
            if (alongX)
                visit(int(major), int(minor), k);
            else
                visit(int(minor), int(major), k);
        }
        remainder += 2 * rise;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++offset;
        }
    }
}

} // namespace surface
