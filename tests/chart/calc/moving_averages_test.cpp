#include "chart/calc/moving_averages.h"

#include "series.h"

#include <cmath>

using namespace calc;
using calctest::errorNumberOf;
using calctest::series;

namespace {

constexpr float Untouched = -7.0f;

rt::Array<float> untouched(int lower, int upper)
{
    rt::Array<float> a(lower, upper);
    a.fill(Untouched);
    return a;
}

} // namespace

TEST(CalcMovingAverage, SimpleMeansOfTheDaysIntoThePast)
{
    const auto in = series({1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f});
    auto out = untouched(1, 6);
    CalculateMA(in, out, 1, 3, 3);
    EXPECT_FLOAT_EQ(out(1), 2.0f);
    EXPECT_FLOAT_EQ(out(2), 3.0f);
    EXPECT_FLOAT_EQ(out(3), 4.0f);
    EXPECT_EQ(out(4), Untouched);

    CalculateMA(in, out, 2, 5, 1); // a one-day average copies the input
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(out(i), in(i));

    out.fill(Untouched);
    CalculateMA(in, out, 3, 1, 2); // end before start: the first mean alone
    EXPECT_EQ(out(3), 3.5f);
    EXPECT_EQ(out(2), Untouched);
    EXPECT_EQ(out(4), Untouched);
}

// The mean is carried from day to day in Singles, never summed afresh: the
// 0.5 lost beside 5e7 at day 1 stays lost, so day 3 shows 0.5 where a fresh
// sum of in(3..4) would give 1.
TEST(CalcMovingAverage, RunningMeanCarriesItsRounding)
{
    const auto in = series({1.0f, 1e8f, 1.0f, 1.0f});
    auto out = untouched(1, 3);
    CalculateMA(in, out, 1, 3, 2);
    EXPECT_EQ(out(1), 5e7f);
    EXPECT_EQ(out(2), 5e7f);
    EXPECT_EQ(out(3), 0.5f);
}

// Over a long window the carried mean drifts from a fresh sum of its days. It
// must drift exactly as float32 arithmetic does, step by step: here the
// reference runs in plain floats, each quotient and each partial result
// rounded to float.
TEST(CalcMovingAverage, LongWindowDriftsAsFloat32Arithmetic)
{
    constexpr int days = 3000;
    constexpr int N = 7;
    rt::Array<float> in(1, days + N);
    for (int i = 1; i <= days + N; ++i)
        in(i) = 20.0f + float(i % 11) * 0.37f + float(i) * 0.0031f;
    auto out = untouched(1, days);
    CalculateMA(in, out, 1, days, N);

    const float n = float(N);
    volatile float reference = 0; // volatile: every step stored as a float
    for (int j = 1; j <= N; ++j)
        reference = reference + in(j) / n;
    for (int h = 2; h <= days; ++h) {
        const volatile float dropped = reference - in(h - 1) / n;
        reference = dropped + in(h + N - 1) / n;
    }
    EXPECT_EQ(out(days), reference);

    float fresh = 0;
    for (int j = days; j < days + N; ++j)
        fresh = fresh + in(j) / n;
    EXPECT_NE(out(days), fresh); // the carried mean has drifted
}

TEST(CalcMovingAverage, ReadPastTheSeriesStopsAndKeepsWhatWasWritten)
{
    const auto in = series({1.0f, 2.0f, 3.0f, 4.0f, 5.0f});
    auto out = untouched(1, 6);
    EXPECT_EQ(errorNumberOf([&] { CalculateMA(in, out, 1, 4, 3); }), rt::ErrSubscript);
    EXPECT_FLOAT_EQ(out(3), 4.0f);
    EXPECT_EQ(out(4), Untouched);

    auto small = untouched(1, 2);
    EXPECT_EQ(errorNumberOf([&] { CalculateMA(in, small, 1, 3, 2); }), rt::ErrSubscript);
    EXPECT_EQ(small(2), 2.5f);
}

// A period below 1 averages no days: the first mean is the empty sum 0, and the
// first running step fails as a division by zero.
TEST(CalcMovingAverage, PeriodBelowOneFailsAsDivisionByZero)
{
    const auto in = series({1.0f, 2.0f, 3.0f, 4.0f});
    for (rt::Integer N : {0, -1, -5}) {
        auto out = untouched(1, 4);
        EXPECT_EQ(errorNumberOf([&] { CalculateMA(in, out, 2, 3, N); }), rt::ErrDivisionByZero) << N;
        EXPECT_EQ(out(2), 0.0f);
        EXPECT_EQ(out(1), Untouched);
        EXPECT_EQ(out(3), Untouched);
        EXPECT_EQ(errorNumberOf([&] { CalculateMA(in, out, 4, 4, N); }), 0) << N;
        EXPECT_EQ(out(4), 0.0f);
    }
}

TEST(CalcMovingAverage, IndexArithmeticIs16Bit)
{
    rt::Array<float> in(32000, 32767);
    auto out = untouched(32000, 32767);
    EXPECT_EQ(errorNumberOf([&] { CalculateMA(in, out, 32000, 32000, 768); }), rt::ErrOverflow);
    EXPECT_EQ(out(32000), Untouched);
    EXPECT_EQ(errorNumberOf([&] { CalculateEMA(in, out, 32000, 32001, 767); }), rt::ErrOverflow);
    EXPECT_EQ(out(32001), Untouched);
}

TEST(CalcExponentialAverage, SeededWithTheOldestMeanAndRunTowardsTheNewest)
{
    const auto in = series({1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f});
    auto out = untouched(1, 6);
    CalculateEMA(in, out, 1, 2, 3); // seed: mean of in(2..4) = 3; alpha 0.5
    EXPECT_FLOAT_EQ(out(2), 3.0f);
    EXPECT_FLOAT_EQ(out(1), 2.0f);
    EXPECT_EQ(out(3), Untouched);

    const auto rising = series({4.0f, 2.0f, 2.0f, 2.0f});
    CalculateEMA(rising, out, 1, 2, 2); // alpha 2/3 in double, stored as Single
    EXPECT_EQ(out(2), 2.0f);
    EXPECT_EQ(out(1), static_cast<float>(2.0 + 2.0 / 3.0 * 2.0));

    CalculateEMA(in, out, 1, 5, 1); // alpha 1: the input itself
    for (int i = 1; i <= 5; ++i)
        EXPECT_FLOAT_EQ(out(i), in(i));

    out.fill(Untouched);
    CalculateEMA(in, out, 4, 2, 2); // end before start: the seed alone
    EXPECT_EQ(out(2), 2.5f);
    EXPECT_EQ(out(3), Untouched);
    EXPECT_EQ(out(4), Untouched);
}

TEST(CalcExponentialAverage, FailuresLeaveTheSeedAndNewerDaysUntouched)
{
    const auto in = series({1.0f, 2.0f, 3.0f, 4.0f});
    auto out = untouched(1, 4);
    EXPECT_EQ(errorNumberOf([&] { CalculateEMA(in, out, 1, 3, 3); }), rt::ErrSubscript);
    EXPECT_EQ(out(3), Untouched);
    for (rt::Integer N : {0, -1, -4}) {
        out.fill(Untouched);
        EXPECT_EQ(errorNumberOf([&] { CalculateEMA(in, out, 1, 3, N); }), rt::ErrDivisionByZero) << N;
        EXPECT_EQ(out(3), 0.0f);
        EXPECT_EQ(out(2), Untouched);
    }
}

TEST(CalcBollingerBands, DeviationTimesKAboutTheGivenAverage)
{
    const auto close = series({1.0f, 2.0f, 3.0f, 3.0f, 3.0f, 3.0f});
    const auto ma = series({2.0f, 8.0f / 3.0f, 3.0f, 3.0f});
    auto band = untouched(1, 6);
    CalculateBollingerBands(close, ma, band, 1, 1, 3, 2.0f);
    EXPECT_EQ(band(1), static_cast<float>(2.0 * std::sqrt(2.0 / 3.0)));
    EXPECT_EQ(band(2), Untouched);

    CalculateBollingerBands(close, ma, band, 3, 4, 3, 2.0f); // constant closes about their own mean
    EXPECT_EQ(band(3), 0.0f);
    EXPECT_EQ(band(4), 0.0f);

    band.fill(Untouched);
    CalculateBollingerBands(close, ma, band, 2, 1, 3, 2.0f); // end before start
    EXPECT_EQ(band(1), Untouched);
    EXPECT_EQ(band(2), Untouched);
}

TEST(CalcBollingerBands, LongRunsGiveEachDaysOwnBand)
{
    // 30 closes, averages of their own; windows of several lengths and starts.
    rt::Array<float> close(1, 30);
    rt::Array<float> ma(1, 30);
    for (int i = 1; i <= 30; ++i) {
        close(i) = 100.0f + float((i * 37) % 11) * 0.37f;
        ma(i) = 100.0f + float((i * 13) % 7) * 0.41f;
    }
    // The definition, day by day: float sums of double squared deviations.
    const auto expected = [&](int i, int N, float k) {
        float sum = 0;
        for (int j = i; j < i + N; ++j) {
            const double deviation = float(double(close(j)) - double(ma(i)));
            sum = float(sum + deviation * deviation);
        }
        return float(k * std::sqrt(double(sum) / N));
    };
    const struct { int start, end, N; } cases[] = {{1, 23, 5}, {2, 25, 5}, {3, 10, 20}, {1, 4, 1}, {7, 9, 3}};
    for (const auto &c : cases) {
        auto band = untouched(1, 30);
        CalculateBollingerBands(close, ma, band, rt::Integer(c.start), rt::Integer(c.end), rt::Integer(c.N), 2.5f);
        for (int i = 1; i <= 30; ++i)
            EXPECT_EQ(band(i), i >= c.start && i <= c.end ? expected(i, c.N, 2.5f) : Untouched)
                << "day " << i << " of " << c.start << ".." << c.end << " over " << c.N;
    }
}

TEST(CalcBollingerBands, AnOverflowStopsAtItsDayAmongManyDays)
{
    // Day 6's average lies so far from the closes that its squared
    // deviations overflow a Single.
    rt::Array<float> close(1, 20);
    rt::Array<float> ma(1, 20);
    close.fill(1.0f);
    ma.fill(1.0f);
    ma(6) = 3e19f;
    auto band = untouched(1, 20);
    EXPECT_EQ(errorNumberOf([&] { CalculateBollingerBands(close, ma, band, 1, 12, 4, 1.0f); }), rt::ErrOverflow);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(band(i), 0.0f) << i;
    for (int i = 6; i <= 12; ++i)
        EXPECT_EQ(band(i), Untouched) << i;
}

TEST(CalcBollingerBands, FailuresStopAtTheFailingDay)
{
    const auto close = series({1.0f, 2.0f, 3.0f, 4.0f});
    const auto ma = series({2.0f, 3.0f, 4.0f, 4.0f});
    auto band = untouched(1, 4);
    EXPECT_EQ(errorNumberOf([&] { CalculateBollingerBands(close, ma, band, 1, 4, 2, 1.0f); }), rt::ErrSubscript);
    for (int i = 1; i <= 3; ++i) // one close a step away from the average, one on it
        EXPECT_EQ(band(i), static_cast<float>(std::sqrt(0.5)));
    EXPECT_EQ(band(4), Untouched);
    for (rt::Integer N : {0, -2}) {
        band.fill(Untouched);
        EXPECT_EQ(errorNumberOf([&] { CalculateBollingerBands(close, ma, band, 1, 2, N, 1.0f); }), rt::ErrDivisionByZero);
        EXPECT_EQ(band(1), Untouched);
    }
}
