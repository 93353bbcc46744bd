#include "moving_averages.h"

#include "single_math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace calc {

namespace {

// Σ in(j) / N for j = first .. first + N - 1, each term divided before it is
// added, in Single arithmetic; 0 (the empty sum) for a period below 1.
rt::Single simpleMean(const rt::Array<rt::Single> &in, rt::Integer first, rt::Integer N)
{
    const rt::Integer last = rt::isub(rt::iadd(first, N), 1);
    rt::Single sum = 0;
    for (int j = first; j <= last; ++j)
        sum = single::add(sum, rt::sdiv(in(j), N));
    return sum;
}

// A period below 1 averages no days. Dividing by such a count is a division by
// zero, and every routine here fails with that error at its first division by
// the period, as a period of 0 does, rather than averaging a negative number of
// days (which would read days newer than the one it averages).
[[noreturn]] void failNoDays()
{
    rt::raiseError(rt::ErrDivisionByZero);
}

constexpr int kBandGroup = 4;

// The bands of days first .. first + kBandGroup - 1 by the same steps as
// CalculateBollingerBands, the days' sums carried side by side (the steps of
// one day wait on each other, those of different days do not), without the
// checks: all indexes must be valid. Returns false when a step would have
// failed: a value that overflows or is not a number stays so to the end (a
// sum only grows), so a failure shows as a result that is not finite.
bool bandsWithoutChecks(const rt::Array<rt::Single> &close, const rt::Array<rt::Single> &ma, int first, int N,
                        rt::Single k, rt::Single (&out)[kBandGroup])
{
    const rt::Single *closes = close.data() + (first - close.lbound());
    const rt::Single *averages = ma.data() + (first - ma.lbound());
    rt::Single sums[kBandGroup] = {};
    for (int j = 0; j < N; ++j)
        for (int d = 0; d < kBandGroup; ++d) {
            const double deviation = rt::Single(double(closes[d + j]) - double(averages[d]));
            sums[d] = rt::Single(sums[d] + deviation * deviation);
        }
    bool finite = true;
    for (int d = 0; d < kBandGroup; ++d) {
        out[d] = rt::Single(k * std::sqrt(double(sums[d]) / N));
        finite = finite && std::isfinite(out[d]);
    }
    return finite;
}

} // namespace

void CalculateMA(const rt::Array<rt::Single> &in, rt::Array<rt::Single> &out, rt::Integer start, rt::Integer end,
                 rt::Integer N)
{
    out(start) = simpleMean(in, start, N);
    const rt::Integer first = rt::iadd(start, 1);
    if (N < 1 && end >= first)
        failNoDays();
    for (int h = first; h <= end; ++h) {
        const rt::Integer newer = rt::isub(h, 1);
        const rt::Single dropped = single::sub(out(newer), rt::sdiv(in(newer), N));
        const rt::Single added = rt::sdiv(in(rt::isub(rt::iadd(h, N), 1)), N);
        out(h) = single::add(dropped, added);
    }
}

void CalculateEMA(const rt::Array<rt::Single> &in, rt::Array<rt::Single> &out, rt::Integer start, rt::Integer end,
                  rt::Integer N)
{
    out(end) = simpleMean(in, end, N);
    if (N < 1)
        failNoDays();
    const double alpha = 2.0 / rt::iadd(N, 1);
    for (int h = rt::isub(end, 1); h >= start; --h) {
        const rt::Integer older = rt::iadd(h, 1);
        const rt::Single difference = single::sub(in(h), out(older));
        out(h) = rt::CSng(double(out(older)) + alpha * difference);
    }
}

void CalculateBollingerBands(const rt::Array<rt::Single> &close, const rt::Array<rt::Single> &ma,
                             rt::Array<rt::Single> &band, rt::Integer start, rt::Integer end, rt::Integer N,
                             rt::Single k)
{
    if (N < 1 && start <= end)
        failNoDays();
    // Each day is checked step by step. When every index of the call is
    // known to be valid (the last day's i + N included, formed in 16 bits),
    // groups of days are first computed together, faster (see
    // bandsWithoutChecks), and only a group holding a failure is redone step
    // by step, so it fails where this loop would have.
    int i = start;
    if (start <= end && std::int64_t(end) + N <= INT16_MAX && close.contains(start) &&
        close.contains(end + N - 1) && ma.contains(start) && ma.contains(end) && band.contains(start) &&
        band.contains(end)) {
        for (; i + kBandGroup - 1 <= end; i += kBandGroup) {
            rt::Single group[kBandGroup];
            if (bandsWithoutChecks(close, ma, i, N, k, group))
                std::copy(group, group + kBandGroup, &band(i));
            else
                break;
        }
    }
    for (; i <= end; ++i) {
        const rt::Integer last = rt::isub(rt::iadd(i, N), 1);
        rt::Single sum = 0;
        for (int j = i; j <= last; ++j) {
            const double deviation = single::sub(close(j), ma(i));
            sum = rt::CSng(sum + deviation * deviation);
        }
        band(i) = rt::CSng(k * std::sqrt(double(sum) / N));
    }
}

} // namespace calc
