#include "price_grid.h"

#include "value_ranges.h"

#include <array>

namespace calc {

namespace {

struct StepBand {
    rt::Single lowest; // smallest range of the band
    rt::Single step;
};

// The bands from the widest range down, each taking its lower bound; the
// steps for ranges from 1000 and from 100 are 150 and 15.
constexpr std::array<StepBand, 16> StepBands{{
    {3000.0f, 1000.0f},
    {2500.0f, 500.0f},
    {1500.0f, 250.0f},
    {1000.0f, 150.0f},
    {500.0f, 100.0f},
    {250.0f, 50.0f},
    {150.0f, 25.0f},
    {100.0f, 15.0f},
    {50.0f, 10.0f},
    {25.0f, 5.0f},
    {10.0f, 2.5f},
    {5.0f, 1.0f},
    {2.5f, 0.5f},
    {1.0f, 0.2f},
    {0.5f, 0.1f},
    {0.1f, 0.05f},
}};

// Every range below 0.1, a zero or negative (or non-numeric) one included.
constexpr rt::Single SmallestStep = 0.02f;

// The grid line number nearest price / step + offset (halves to even),
// formed in double precision.
rt::Single lineNumber(rt::Single price, rt::Single step, double offset)
{
    return rt::CInt(double(price) / double(step) + offset);
}

rt::Single stepFor(rt::Single range)
{
    for (const StepBand &band : StepBands) {
        if (range >= band.lowest)
            return band.step;
    }
    return SmallestStep;
}

// True when price / step + offset rounds to a 16-bit line number.
bool fitsLineNumber(rt::Single price, rt::Single step, double offset)
{
    const double q = double(price) / double(step) + offset;
    return q >= -32768.5 && q <= 32767.5;
}

// A narrow window at a high price level (a flat stretch of an expensive
// symbol, say) would number its grid lines beyond the 16-bit range and fail
// the whole drawing. The next wider step of the table is taken instead, until
// both line numbers fit; beyond the widest step the numbering fails as before.
rt::Single widenToFit(rt::Single step, rt::Single hi, rt::Single lo)
{
    auto fits = [&](rt::Single s) { return fitsLineNumber(hi, s, 0.5) && fitsLineNumber(lo, s, -0.5); };
    if (fits(step))
        return step;
    for (auto band = StepBands.rbegin(); band != StepBands.rend(); ++band) {
        if (band->step > step && fits(band->step))
            return band->step;
    }
    return step;
}

} // namespace

rt::Single GetHighestHigh(const rt::Array<rt::Single> &HighPrices, rt::Integer start_index, rt::Integer end_index)
{
    return GetLargestValue(HighPrices, start_index, end_index);
}

rt::Single GetLowestLow(const rt::Array<rt::Single> &LowPrices, rt::Integer start_index, rt::Integer end_index)
{
    return GetSmallestValue(LowPrices, start_index, end_index);
}

void CalculatePriceGrid(const rt::Array<rt::Single> &HighPrices, const rt::Array<rt::Single> &LowPrices,
                        rt::Integer start_index, rt::Integer end_index, PriceGrid &grid)
{
    const rt::Single lo = GetLowestLow(LowPrices, start_index, end_index);
    const rt::Single hi = GetHighestHigh(HighPrices, start_index, end_index);
    const rt::Single range = hi - lo; // any range, an infinite one too, falls in a band
    grid.step = widenToFit(stepFor(range), hi, lo);
    grid.top = lineNumber(hi, grid.step, 0.5);
    grid.bottom = lineNumber(lo, grid.step, -0.5);
}

} // namespace calc
