#include "oscillators.h"

#include "moving_averages.h"
#include "single_math.h"
#include "value_ranges.h"

#include "platform/runtime/errors.h"

#include <algorithm>
#include <cstdint>

namespace calc {

namespace {

// Where the close lies within the day's range, from -1 (at the Low) to 1 (at
// the High): ((Close - Low) - (High - Close)) / (High - Low) in Singles.
rt::Single closeLocation(const rt::Array<rt::Single> &High, const rt::Array<rt::Single> &Low,
                         const rt::Array<rt::Single> &Close, rt::Integer i)
{
    const rt::Single aboveLow = single::sub(Close(i), Low(i));
    const rt::Single belowHigh = single::sub(High(i), Close(i));
    return rt::sdiv(single::sub(aboveLow, belowHigh), single::sub(High(i), Low(i)));
}

// A running total plus one day's volume times a factor, formed in double
// precision and stored as a Single.
rt::Single addVolume(rt::Single total, rt::Long volume, double factor)
{
    return rt::CSng(double(total) + double(volume) * factor);
}

// -1 when the close fell from the day before, 0 when unchanged, +1 when it rose.
int closeDirection(rt::Single before, rt::Single now)
{
    if (before > now)
        return -1;
    return before == now ? 0 : 1;
}

struct Movement {
    rt::Single plus = 0;
    rt::Single minus = 0;
};

// Only the larger of the up move and the down move counts; none counts when
// both are negative or when they are equal.
Movement directionalMovement(rt::Single up, rt::Single down)
{
    if ((up < 0 && down < 0) || up == down)
        return {};
    if (up > down)
        return {up, 0};
    return {0, down};
}

// The steps j of CalculateRSI whose change can be read: change j is
// prices(i + N - j) - prices(i + N - j + 1), its indexes formed in 16 bits.
// Every other step would fail, and counts as an unchanged day; with a long
// period that is nearly every step (a period of 32767 puts i + N beyond 16
// bits for every day), so the range is worked out once instead. Empty when
// first > last.
struct ReadableChanges {
    int first;
    int last;
};

ReadableChanges readableChanges(const rt::Array<rt::Single> &prices, rt::Integer i, rt::Integer N)
{
    const int sum = i + N;
    if (sum > INT16_MAX || sum < INT16_MIN)
        return {N + 1, N};
    // The newer price at prices.lbound() or later, the older one (newer + 1)
    // at prices.ubound() or earlier. With j >= 2, newer + 1 stays within 16 bits.
    const int newestNewer = prices.lbound();
    const int oldestNewer = prices.ubound() - 1;
    return {std::max(2, sum - oldestNewer), std::min(int(N), sum - newestNewer)};
}

} // namespace

std::optional<double> CalculateRSI(const rt::Array<rt::Single> &prices, rt::Integer i, rt::Integer N)
{
    // Fewer than two prices hold no change, and the result has no value.
    if (N < 2)
        return std::nullopt;
    const ReadableChanges readable = readableChanges(prices, i, N);
    // Before the first readable change both sums stay exactly 0, so those
    // steps are left out; after the last one each step only smooths.
    double gains = 0;
    double losses = 0;
    for (int j = readable.first; j <= N; ++j) {
        double change = 0; // a change that cannot be read counts as unchanged
        if (j <= readable.last)
            rt::skipOnError([&] {
                const int newer = i + N - j;
                change = single::sub(prices(newer), prices(newer + 1));
            });
        gains = ((N - 1) * gains) / N + std::max(change, 0.0);
        losses = ((N - 1) * losses) / N + std::max(-change, 0.0);
    }
    // No gain and no loss: the division would fail, and there is no value.
    // A long period has none on most days, so it is not left to fail.
    if (losses + gains == 0)
        return std::nullopt;
    std::optional<double> result;
    rt::skipOnError([&] { result = 100 - rt::ddiv(100 * losses, losses + gains); });
    return result;
}

void CalculateWilliams(const rt::Array<rt::Single> &High, const rt::Array<rt::Single> &Low,
                       const rt::Array<rt::Single> &Close, rt::Array<rt::Single> &out, rt::Integer start,
                       rt::Integer end, rt::Integer n)
{
    // A period below 1 spans no days: the first day fails as a window without a
    // range does, and nothing is written.
    if (n < 1 && start <= end)
        rt::raiseError(rt::ErrDivisionByZero);
    for (int i = start; i <= end; ++i) {
        const rt::Single highest = GetHighestInWindow(High, i, n);
        const rt::Single lowest = GetLowestInWindow(Low, i, n);
        const rt::Single range = single::sub(highest, lowest);
        const rt::Single belowHigh = single::sub(highest, Close(i));
        out(i) = rt::sdiv(single::mul(-100, belowHigh), range);
    }
}

void CalculateAccumulationDistribution(const rt::Array<rt::Single> &High, const rt::Array<rt::Single> &Low,
                                       const rt::Array<rt::Single> &Close, const rt::Array<rt::Long> &Volume,
                                       rt::Array<rt::Single> &out, rt::Integer start, rt::Integer end)
{
    rt::skipOnError([&] { out(rt::iadd(end, 1)) = 0; });
    rt::Single multiplier = 0;
    for (int i = end; i >= start; --i) {
        rt::skipOnError([&] { multiplier = closeLocation(High, Low, Close, i); });
        rt::skipOnError([&] { out(i) = addVolume(out(rt::iadd(i, 1)), Volume(i), multiplier); });
    }
}

void CalculateOnBalanceVolume(const rt::Array<rt::Single> &Close, const rt::Array<rt::Long> &Volume,
                              rt::Array<rt::Single> &out, rt::Integer start, rt::Integer end)
{
    out(rt::iadd(end, 1)) = 0;
    for (int i = end; i >= start; --i) {
        const rt::Integer before = rt::iadd(i, 1);
        const int direction = closeDirection(Close(before), Close(i));
        out(i) = addVolume(out(before), Volume(i), direction);
    }
}

void CalculateDMI(const rt::Array<rt::Single> &High, const rt::Array<rt::Single> &Low,
                  const rt::Array<rt::Single> &Close, rt::Array<rt::Single> &plusDI, rt::Array<rt::Single> &minusDI,
                  rt::Integer start, rt::Integer end, rt::Integer N)
{
    // A period below 1 has no averages: it fails as a period of 0 does in the
    // averages, before anything is written.
    if (N < 1)
        rt::raiseError(rt::ErrDivisionByZero);
    const rt::Integer lastMoved = rt::isub(rt::iadd(end, N), 1);
    // The averages read N days from each of start .. end, or from start alone.
    const int newestAveraged = std::max<int>(start, end);
    const int oldestRead = newestAveraged + N - 1;
    rt::Array<rt::Single> plusMove(start, oldestRead), minusMove(start, oldestRead), trueRange(start, oldestRead);
    for (int i = start; i <= lastMoved; ++i) {
        const rt::Integer before = rt::iadd(i, 1);
        const rt::Single up = single::sub(High(i), High(before));
        const rt::Single down = single::sub(Low(before), Low(i));
        const Movement move = directionalMovement(up, down);
        plusMove(i) = move.plus;
        minusMove(i) = move.minus;
        const rt::Single rangeTop = std::max(High(i), Close(before));
        const rt::Single rangeBottom = std::min(Low(i), Close(before));
        trueRange(i) = single::sub(rangeTop, rangeBottom);
    }
    rt::Array<rt::Single> plusAverage(start, newestAveraged), minusAverage(start, newestAveraged),
        rangeAverage(start, newestAveraged);
    CalculateMA(plusMove, plusAverage, start, end, N);
    CalculateMA(minusMove, minusAverage, start, end, N);
    CalculateMA(trueRange, rangeAverage, start, end, N);
    for (int i = start; i <= end; ++i) {
        plusDI(i) = rt::sdiv(plusAverage(i), rangeAverage(i));
        minusDI(i) = rt::sdiv(minusAverage(i), rangeAverage(i));
    }
}

void CalculateChaikin(const rt::Array<rt::Single> &High, const rt::Array<rt::Single> &Low,
                      const rt::Array<rt::Single> &Close, const rt::Array<rt::Long> &Volume,
                      rt::Array<rt::Single> &out, rt::Integer start, rt::Integer end, rt::Integer shortPeriod,
                      rt::Integer longPeriod)
{
    // The line and its two averages share the bounds start .. end + 1.
    rt::Array<rt::Single> line, shortAverage, longAverage;
    rt::skipOnError([&] { line.redim(start, rt::iadd(end, 1)); });
    rt::skipOnError([&] { out(rt::iadd(end, 1)) = 0; });
    // A period below 1 has no average: as for a window no longer than the
    // longer period, only out(end + 1) is written.
    if (shortPeriod < 1 || longPeriod < 1)
        return;
    CalculateAccumulationDistribution(High, Low, Close, Volume, line, start, end);
    rt::Integer last = 0;
    rt::skipOnError([&] { last = rt::isub(end, MaxInt(shortPeriod, longPeriod)); });
    rt::skipOnError([&] { shortAverage.redim(start, rt::iadd(end, 1)); });
    rt::skipOnError([&] { longAverage.redim(start, rt::iadd(end, 1)); });
    rt::skipOnError([&] { CalculateMA(line, shortAverage, start, last, shortPeriod); });
    rt::skipOnError([&] { CalculateMA(line, longAverage, start, last, longPeriod); });
    for (int i = last; i >= start; --i)
        rt::skipOnError([&] { out(i) = single::sub(shortAverage(i), longAverage(i)); });
}

} // namespace calc
