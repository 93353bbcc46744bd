#include "chart/calc/oscillators.h"

#include "series.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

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

// Days of High, Low, Close and Volume, newest first from index 1.
struct Days {
    rt::Array<float> high, low, close;
    rt::Array<rt::Long> volume;
};

Days days(std::initializer_list<std::array<double, 4>> rows)
{
    const int n = static_cast<int>(rows.size());
    Days d{rt::Array<float>(1, n), rt::Array<float>(1, n), rt::Array<float>(1, n), rt::Array<rt::Long>(1, n)};
    int i = 1;
    for (const auto &r : rows) {
        d.high(i) = float(r[0]);
        d.low(i) = float(r[1]);
        d.close(i) = float(r[2]);
        d.volume(i) = rt::Long(r[3]);
        ++i;
    }
    return d;
}

} // namespace

// ---- RSI -------------------------------------------------------------------

TEST(CalcRSI, GainsAndLossesOfTheDaysIntoThePast)
{
    EXPECT_EQ(CalculateRSI(series({1.0f, 2.0f, 3.0f, 4.0f}), 1, 4), 0.0);   // falling towards day 1
    EXPECT_EQ(CalculateRSI(series({4.0f, 3.0f, 2.0f, 1.0f}), 1, 4), 100.0); // rising
    EXPECT_EQ(CalculateRSI(series({5.0f, 5.0f, 5.0f, 5.0f}), 1, 4), std::nullopt);
    // 11 -> 12 gains 1, weighted 2/3 by the newer change; 12 -> 10 loses 2:
    // G = 2/3, L = 2, RSI = 100 - 200 / (8/3) = 25.
    const auto prices = series({10.0f, 12.0f, 11.0f, 99.0f});
    EXPECT_NEAR(CalculateRSI(prices, 1, 3).value(), 25.0, 1e-12);
    // day 2 over 12, 11, 99: 99 -> 11 loses 88, smoothed to 2/3 x 88 by the newer
    // change 11 -> 12, which gains 1: G = 1, L = 176/3, RSI = 100 - 17600 / 179.
    EXPECT_NEAR(CalculateRSI(prices, 2, 3).value(), 100.0 - 17600.0 / 179.0, 1e-12);
}

TEST(CalcRSI, FewerThanTwoPricesHaveNoValue)
{
    const auto prices = series({1.0f, 2.0f, 3.0f});
    for (rt::Integer N : {1, 0, -1, -32768})
        EXPECT_EQ(CalculateRSI(prices, 1, N), std::nullopt) << N;
}

// A change whose prices lie outside the series counts as an unchanged day.
TEST(CalcRSI, UnreadableChangesCountAsUnchanged)
{
    const auto prices = series({10.0f, 12.0f, 11.0f});
    // N = 4 reads prices(4): the oldest change is 0; G = 3/4 x 1 = 0.75, L = 2.
    EXPECT_NEAR(CalculateRSI(prices, 1, 4).value(), 100.0 - 200.0 / 2.75, 1e-12);
    EXPECT_EQ(CalculateRSI(prices, 5, 3), std::nullopt);
    EXPECT_EQ(CalculateRSI(prices, 32767, 3), std::nullopt); // 16-bit overflow, skipped
}

namespace {

// The calculation read step by step, as it first was: each change forms its
// indexes and reads its prices, and one that fails is skipped.
std::optional<double> rsiStepByStep(const rt::Array<rt::Single> &prices, rt::Integer i, rt::Integer N)
{
    if (N < 2)
        return std::nullopt;
    double gains = 0;
    double losses = 0;
    for (int j = 2; j <= N; ++j) {
        double change = 0;
        rt::skipOnError([&] {
            const rt::Integer newer = rt::isub(rt::iadd(i, N), rt::Integer(j));
            change = rt::CSng(double(prices(newer)) - double(prices(rt::iadd(newer, 1))));
        });
        gains = ((N - 1) * gains) / N + std::max(change, 0.0);
        losses = ((N - 1) * losses) / N + std::max(-change, 0.0);
    }
    std::optional<double> result;
    rt::skipOnError([&] { result = 100 - rt::ddiv(100 * losses, losses + gains); });
    return result;
}

void expectSameBits(const std::optional<double> &now, const std::optional<double> &before, int i, int N)
{
    ASSERT_EQ(now.has_value(), before.has_value()) << "day " << i << ", period " << N;
    if (now) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*now), std::bit_cast<std::uint64_t>(*before))
            << "day " << i << ", period " << N << ": " << *now << " against " << *before;
    }
}

} // namespace

// Every period and day, edges of the series and of 16 bits included, gives the
// value the step-by-step reading gave, to the bit: over a loaded series (1,047
// days of prices, then zeros up to 10,000, as GOOG's history stands) and over a
// short array whose bounds start past 1.
TEST(CalcRSI, LongPeriodsGiveTheValuesOfTheStepByStepReading)
{
    rt::Array<rt::Single> loaded(1, 10000);
    for (int k = 1; k <= 1047; ++k)
        loaded(k) = rt::Single(300 + 40 * std::sin(k / 9.0) + (k % 7 == 0 ? 0 : k % 5));
    const auto expectAsBefore = [&](std::initializer_list<int> periods, std::initializer_list<int> days) {
        for (const int N : periods)
            for (const int i : days)
                expectSameBits(CalculateRSI(loaded, rt::Integer(i), rt::Integer(N)),
                               rsiStepByStep(loaded, rt::Integer(i), rt::Integer(N)), i, N);
    };
    expectAsBefore({-1, 0, 1, 2, 3, 14, 1046, 1047, 1048}, {-32768, -2, 0, 1, 2, 1047, 1048, 9999, 10000, 32767});
    // The step-by-step reading fails some 10,000 to 32,766 times for each of
    // these, so fewer days.
    expectAsBefore({9999, 10000, 22768, 32766, 32767}, {-32768, 0, 1, 9999});

    rt::Array<rt::Single> shortArray(5, 40);
    for (int k = 5; k <= 40; ++k)
        shortArray(k) = rt::Single(k % 3 == 0 ? 7 : 7.5 + k);
    for (const int N : {2, 3, 35, 36, 37})
        for (const int i : {3, 4, 5, 6, 38, 39, 40, 41})
            expectSameBits(CalculateRSI(shortArray, rt::Integer(i), rt::Integer(N)),
                           rsiStepByStep(shortArray, rt::Integer(i), rt::Integer(N)), i, N);
}

// ---- Williams %R -----------------------------------------------------------

TEST(CalcWilliams, CloseWithinTheWindowsRange)
{
    const Days d = days({{10, 8, 11, 0}, {12, 9, 7, 0}, {11, 7, 11, 0}, {11, 7, 0, 0}});
    auto out = untouched(1, 4);
    CalculateWilliams(d.high, d.low, d.close, out, 1, 3, 2);
    EXPECT_EQ(out(1), -25.0f);  // window 12 / 8, close 11
    EXPECT_EQ(out(2), -100.0f); // close at the lowest Low
    EXPECT_EQ(out(3), 0.0f);    // close at the highest High
    EXPECT_EQ(out(4), Untouched);

    CalculateWilliams(d.high, d.low, d.close, out, 2, 2, 1); // a one-day window: the day itself
    EXPECT_EQ(out(2), -100.0f * (12 - 7) / (12 - 9));
}

TEST(CalcWilliams, FailuresStopAtTheFailingDay)
{
    const Days d = days({{10, 8, 9, 0}, {9, 9, 9, 0}, {9, 9, 9, 0}, {11, 7, 8, 0}});
    auto out = untouched(1, 4);
    EXPECT_EQ(errorNumberOf([&] { CalculateWilliams(d.high, d.low, d.close, out, 1, 3, 2); }), rt::ErrOverflow); // 0 / 0
    EXPECT_EQ(out(1), -50.0f);
    EXPECT_EQ(out(2), Untouched);

    out.fill(Untouched);
    EXPECT_EQ(errorNumberOf([&] { CalculateWilliams(d.high, d.low, d.close, out, 3, 4, 2); }), rt::ErrSubscript);
    EXPECT_EQ(out(3), -50.0f);
    EXPECT_EQ(out(4), Untouched);

    // a period below 1 spans no days: nothing is written
    for (rt::Integer n : {0, -3}) {
        out.fill(Untouched);
        EXPECT_EQ(errorNumberOf([&] { CalculateWilliams(d.high, d.low, d.close, out, 1, 1, n); }),
                  rt::ErrDivisionByZero);
        EXPECT_EQ(out(1), Untouched);
    }
}

// ---- Accumulation/Distribution ---------------------------------------------

TEST(CalcAccumulationDistribution, AccumulatesFromZeroAfterTheOldestDay)
{
    // multipliers: day 3 at the High (+1), day 2 at the Low (-1), day 1 mid-range (0)
    const Days d = days({{10, 6, 8, 40}, {10, 8, 8, 50}, {10, 8, 10, 100}, {99, 1, 5, 7}});
    auto out = untouched(1, 5);
    CalculateAccumulationDistribution(d.high, d.low, d.close, d.volume, out, 1, 3);
    EXPECT_EQ(out(4), 0.0f);
    EXPECT_EQ(out(3), 100.0f);
    EXPECT_EQ(out(2), 50.0f);
    EXPECT_EQ(out(1), 50.0f);
    EXPECT_EQ(out(5), Untouched);

    CalculateAccumulationDistribution(d.high, d.low, d.close, d.volume, out, 1, 1); // one day
    EXPECT_EQ(out(2), 0.0f);
    EXPECT_EQ(out(1), 0.0f);
    const Days one = days({{10, 6, 9, 1000}});
    auto single = untouched(1, 2);
    CalculateAccumulationDistribution(one.high, one.low, one.close, one.volume, single, 1, 1);
    EXPECT_EQ(single(1), 500.0f); // ((9 - 6) - (10 - 9)) / 4 = 0.5
    EXPECT_EQ(single(2), 0.0f);
}

// A day with High = Low keeps the multiplier of the day before it.
TEST(CalcAccumulationDistribution, FlatDaysKeepThePreviousMultiplier)
{
    const Days d = days({{10, 8, 8, 10}, {9, 9, 9, 30}, {10, 8, 10, 100}, {5, 5, 5, 60}});
    auto out = untouched(1, 5);
    CalculateAccumulationDistribution(d.high, d.low, d.close, d.volume, out, 1, 4);
    EXPECT_EQ(out(4), 0.0f); // oldest day flat: multiplier 0
    EXPECT_EQ(out(3), 100.0f);
    EXPECT_EQ(out(2), 130.0f); // flat: +1 again
    EXPECT_EQ(out(1), 120.0f);
}

TEST(CalcAccumulationDistribution, FailingStatementsAreSkipped)
{
    const Days d = days({{10, 8, 10, 5}, {10, 8, 10, 3}});
    auto out = untouched(1, 2); // out(3) lies outside
    EXPECT_EQ(errorNumberOf([&] { CalculateAccumulationDistribution(d.high, d.low, d.close, d.volume, out, 1, 2); }), 0);
    EXPECT_EQ(out(2), Untouched); // out(3) could not be read
    EXPECT_EQ(out(1), Untouched + 5);

    const Days zero = days({{10, 8, 10, 0}, {10, 8, 8, 0}});
    auto flat = untouched(1, 3);
    CalculateAccumulationDistribution(zero.high, zero.low, zero.close, zero.volume, flat, 1, 2);
    EXPECT_EQ(flat(1), 0.0f);
    EXPECT_EQ(flat(2), 0.0f);
}

// ---- On Balance Volume -----------------------------------------------------

TEST(CalcOnBalanceVolume, SignedVolumesFromZeroAfterTheOldestDay)
{
    const auto close = series({10.0f, 11.0f, 11.0f, 10.0f});
    const auto volume = series<rt::Long>({5, 7, 9, 100});
    auto out = untouched(1, 5);
    CalculateOnBalanceVolume(close, volume, out, 1, 3);
    EXPECT_EQ(out(4), 0.0f);
    EXPECT_EQ(out(3), 9.0f); // rose from the day beyond the window
    EXPECT_EQ(out(2), 9.0f); // unchanged
    EXPECT_EQ(out(1), 4.0f); // fell
    EXPECT_EQ(out(5), Untouched);

    const auto flat = series({3.0f, 3.0f, 3.0f});
    CalculateOnBalanceVolume(flat, volume, out, 1, 2);
    EXPECT_EQ(out(1), 0.0f);
    EXPECT_EQ(out(2), 0.0f);
}

TEST(CalcOnBalanceVolume, ReadPastTheSeriesStops)
{
    const auto close = series({10.0f, 11.0f, 12.0f});
    const auto volume = series<rt::Long>({5, 7, 9});
    auto out = untouched(1, 5);
    EXPECT_EQ(errorNumberOf([&] { CalculateOnBalanceVolume(close, volume, out, 1, 3); }), rt::ErrSubscript);
    EXPECT_EQ(out(4), 0.0f);
    EXPECT_EQ(out(3), Untouched);
}

// ---- Directional Movement --------------------------------------------------

// Two days, period 1: each indicator is the day's movement over its true range.
TEST(CalcDMI, DirectionalMovementOfOneDay)
{
    struct Case {
        std::array<double, 4> day, before;
        float plus, minus;
    };
    const Case cases[] = {
        {{10, 9, 0, 0}, {12, 8, 10, 0}, 0, 0},           // inside day: both moves negative
        {{12, 7, 0, 0}, {11, 8, 10, 0}, 0, 0},           // outside day, equal moves
        {{13, 7, 0, 0}, {11, 8, 10, 0}, 2.0f / 6, 0},    // up move larger
        {{12, 5, 0, 0}, {11, 8, 10, 0}, 0, 3.0f / 7},    // down move larger
        {{15, 13, 0, 0}, {11, 8, 10, 0}, 4.0f / 5, 0},   // gap: range reaches the close before
        {{11, 9, 0, 0}, {11, 10, 10, 0}, 0, 1.0f / 2},   // no up move
    };
    for (const Case &c : cases) {
        const Days d = days({c.day, c.before});
        auto plus = untouched(1, 2);
        auto minus = untouched(1, 2);
        CalculateDMI(d.high, d.low, d.close, plus, minus, 1, 1, 1);
        EXPECT_FLOAT_EQ(plus(1), c.plus) << c.day[0] << " " << c.day[1];
        EXPECT_FLOAT_EQ(minus(1), c.minus) << c.day[0] << " " << c.day[1];
        EXPECT_EQ(plus(2), Untouched);
    }
}

TEST(CalcDMI, AveragesOfMovementsOverTheAverageTrueRange)
{
    // movements +1/0 (range 3), +1/0 (range 2), 0/+1 (range 2)
    const Days d = days({{12, 9, 11, 0}, {11, 9, 10, 0}, {10, 8, 9, 0}, {11, 9, 10, 0}});
    auto plus = untouched(1, 3);
    auto minus = untouched(1, 3);
    CalculateDMI(d.high, d.low, d.close, plus, minus, 1, 2, 2);
    EXPECT_EQ(plus(1), 0.4f);
    EXPECT_EQ(minus(1), 0.0f);
    EXPECT_EQ(plus(2), 0.25f);
    EXPECT_EQ(minus(2), 0.25f);
    EXPECT_EQ(plus(3), Untouched);

    auto tooFew = untouched(1, 3);
    EXPECT_EQ(errorNumberOf([&] { CalculateDMI(d.high, d.low, d.close, tooFew, minus, 1, 3, 2); }), rt::ErrSubscript);
    EXPECT_EQ(tooFew(1), Untouched); // the read past day 4 comes before any ratio
}

TEST(CalcDMI, ZeroAverageTrueRangeStopsAtThatDay)
{
    const Days d = days({{12, 9, 11, 0}, {10, 10, 10, 0}, {11, 9, 10, 0}});
    auto plus = untouched(1, 3);
    auto minus = untouched(1, 3);
    EXPECT_NE(errorNumberOf([&] { CalculateDMI(d.high, d.low, d.close, plus, minus, 1, 2, 1); }), 0);
    EXPECT_FLOAT_EQ(plus(1), 2.0f / 3);
    EXPECT_EQ(plus(2), Untouched);
    EXPECT_EQ(minus(2), Untouched);
}

TEST(CalcDMI, PeriodBelowOneFailsBeforeWriting)
{
    const Days d = days({{12, 9, 11, 0}, {11, 9, 10, 0}, {10, 8, 9, 0}});
    for (rt::Integer N : {0, -2}) {
        auto plus = untouched(1, 3);
        auto minus = untouched(1, 3);
        EXPECT_EQ(errorNumberOf([&] { CalculateDMI(d.high, d.low, d.close, plus, minus, 1, 1, N); }),
                  rt::ErrDivisionByZero);
        EXPECT_EQ(plus(1), Untouched);
        EXPECT_EQ(minus(1), Untouched);
    }
}

// ---- Chaikin ---------------------------------------------------------------

namespace {

// Every day closes at its High: the line adds each day's whole volume.
Days closingAtTheHigh(const std::vector<rt::Long> &volumes)
{
    const int n = static_cast<int>(volumes.size());
    Days d{rt::Array<float>(1, n), rt::Array<float>(1, n), rt::Array<float>(1, n), rt::Array<rt::Long>(1, n)};
    d.high.fill(10);
    d.low.fill(8);
    d.close.fill(10);
    for (int i = 1; i <= n; ++i)
        d.volume(i) = volumes[std::size_t(i - 1)];
    return d;
}

} // namespace

TEST(CalcChaikin, ShortMinusLongAverageOfTheLine)
{
    // line from the oldest day: 1, 3, 9, 11, 19, 23 (days 6 .. 1)
    const Days d = closingAtTheHigh({4, 8, 2, 6, 2, 1});
    auto out = untouched(1, 7);
    CalculateChaikin(d.high, d.low, d.close, d.volume, out, 1, 6, 2, 4);
    EXPECT_EQ(out(1), 21.0f - 15.5f);
    EXPECT_EQ(out(2), 15.0f - 10.5f);
    for (int i = 3; i <= 6; ++i)
        EXPECT_EQ(out(i), Untouched) << i;
    EXPECT_EQ(out(7), 0.0f);
}

TEST(CalcChaikin, WritesOnlyDaysWithBothAverages)
{
    const Days d = closingAtTheHigh(std::vector<rt::Long>(14, 1));
    auto out = untouched(1, 14);
    CalculateChaikin(d.high, d.low, d.close, d.volume, out, 1, 12, 3, 10);
    EXPECT_FLOAT_EQ(out(1), 3.5f); // line 13 - i: short mean 12 - i, long mean 8.5 - i
    EXPECT_FLOAT_EQ(out(2), 3.5f);
    for (int i = 3; i <= 12; ++i)
        EXPECT_EQ(out(i), Untouched) << i;
    EXPECT_EQ(out(13), 0.0f);

    // a window no longer than the longer period, or a period below 1: out(end + 1) alone
    for (const auto &[start, end, shortPeriod, longPeriod] :
         {std::array<rt::Integer, 4>{1, 10, 3, 10}, {1, 12, 0, 10}, {1, 12, 3, -1}}) {
        out.fill(Untouched);
        CalculateChaikin(d.high, d.low, d.close, d.volume, out, start, end, shortPeriod, longPeriod);
        for (int i = 1; i <= 14; ++i)
            EXPECT_EQ(out(i), i == end + 1 ? 0.0f : Untouched) << i << " " << end << " " << shortPeriod;
    }
}

TEST(CalcChaikin, FailingStatementsAreSkipped)
{
    const Days d = closingAtTheHigh({4, 8, 2, 6, 2, 1});
    auto out = untouched(1, 5); // out(7) lies outside
    EXPECT_EQ(errorNumberOf([&] { CalculateChaikin(d.high, d.low, d.close, d.volume, out, 1, 6, 2, 4); }), 0);
    EXPECT_EQ(out(1), 5.5f);
    EXPECT_EQ(out(2), 4.5f);

    // the window reaches past the series: the days that can be read still count
    EXPECT_EQ(errorNumberOf([&] { CalculateChaikin(d.high, d.low, d.close, d.volume, out, 1, 7, 2, 4); }), 0);
    EXPECT_EQ(out(1), 5.5f);
    EXPECT_EQ(out(2), 4.5f);
    EXPECT_EQ(out(3), (11.0f + 9.0f) / 2 - (11.0f + 9.0f + 3.0f + 1.0f) / 4);
}
