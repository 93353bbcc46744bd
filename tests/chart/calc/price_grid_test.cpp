/*
 * Checks CalculatePriceGrid, which picks a line step from a fixed table by the range between the
 * window's highest High and lowest Low, then numbers the top and bottom lines in units of that
 * step. It also checks GetHighestHigh and GetLowestLow, which find those extremes. The tests cover
 * the table's band edges, windows given in either order, subscripts outside the series, the wider
 * step taken when line numbers would leave the 16-bit range, and what a PriceGrid keeps when a
 * line number still overflows.
 */
#include "chart/calc/price_grid.h"

#include "series.h"

using calc::CalculatePriceGrid;
using calc::PriceGrid;
using calctest::errorNumberOf;
using calctest::series;

namespace {

struct GridCase {
    float hi;
    float lo;
    float step;
    float top;
    float bottom;
};

// With a one-day series, the window's extremes are just hi and lo.
PriceGrid gridOfOneDay(float hi, float lo)
{
    const auto high = series({hi});
    const auto low = series({lo});
    PriceGrid grid;
    CalculatePriceGrid(high, low, 1, 1, grid);
    return grid;
}

} // namespace

// Band edges: each band takes its lower bound (range = hi with lo = 0).
TEST(CalcPriceGrid, StepTableBandEdgesAndRoundedLines)
{
    // A range of 3000 takes step 1000, but 2999.99 takes 500. A zero range takes the smallest
    // step, 0.02, and so does a Low above the High, whose bottom is 1 / 0.02 = 50.
    const GridCase cases[] = {
        {3000.0f, 0, 1000.0f, 4, 0},     {2999.99f, 0, 500.0f, 6, 0},  {2500.0f, 0, 500.0f, 6, 0},
        {2499.99f, 0, 250.0f, 10, 0},    {1500.0f, 0, 250.0f, 6, 0},   {1000.0f, 0, 150.0f, 7, 0},
        {999.99f, 0, 100.0f, 10, 0},     {500.0f, 0, 100.0f, 6, 0},    {250.0f, 0, 50.0f, 6, 0},
        {150.0f, 0, 25.0f, 6, 0},        {100.0f, 0, 15.0f, 7, 0},     {99.99f, 0, 10.0f, 10, 0},
        {50.0f, 0, 10.0f, 6, 0},         {25.0f, 0, 5.0f, 6, 0},       {10.0f, 0, 2.5f, 4, 0},
        {9.99f, 0, 1.0f, 10, 0},         {5.0f, 0, 1.0f, 6, 0},        {2.5f, 0, 0.5f, 6, 0},
        {1.0f, 0, 0.2f, 5, 0},           {0.5f, 0, 0.1f, 5, 0},        {0.1f, 0, 0.05f, 2, 0},
        {0.09f, 0, 0.02f, 5, 0},         {0, 0, 0.02f, 0, 0},          {0, 1.0f, 0.02f, 0, 50},
        {12.0f, 4.0f, 1.0f, 12, 4},      {13.0f, 5.0f, 1.0f, 14, 4},   {20.0f, 10.0f, 2.5f, 8, 4},
    };
    for (const GridCase &c : cases) {
        const PriceGrid grid = gridOfOneDay(c.hi, c.lo);
        EXPECT_EQ(grid.step, c.step) << c.hi << " " << c.lo;
        EXPECT_EQ(grid.top, c.top) << c.hi << " " << c.lo;
        EXPECT_EQ(grid.bottom, c.bottom) << c.hi << " " << c.lo;
    }
}

TEST(CalcPriceGrid, WindowExtremesStartAtTheNewestDayAndIgnoreDaysOutsideTheWindow)
{
    const auto high = series({9.0f, 12.0f, 11.0f, 50.0f});
    const auto low = series({6.0f, 4.0f, 7.0f, 1.0f});
    EXPECT_EQ(calc::GetHighestHigh(high, 1, 3), 12.0f);
    EXPECT_EQ(calc::GetLowestLow(low, 1, 3), 4.0f);
    // start beyond end: the day at start alone
    EXPECT_EQ(calc::GetHighestHigh(high, 3, 1), 11.0f);
    EXPECT_EQ(calc::GetLowestLow(low, 3, 2), 7.0f);

    PriceGrid grid;
    CalculatePriceGrid(high, low, 1, 3, grid);
    EXPECT_EQ(grid.step, 1.0f);
    EXPECT_EQ(grid.top, 12);
    EXPECT_EQ(grid.bottom, 4);
    CalculatePriceGrid(high, low, 3, 1, grid); // 11 / 7: range 4, step 0.5
    EXPECT_EQ(grid.step, 0.5f);
    // Top 22 and bottom 14 are 11 / 0.5 and 7 / 0.5.
    EXPECT_EQ(grid.top, 22);
    EXPECT_EQ(grid.bottom, 14);
}

TEST(CalcPriceGrid, IndexOutsideTheSeriesWritesNothing)
{
    const auto high = series({9.0f, 12.0f});
    const auto low = series({6.0f, 4.0f});
    // Start 0 lies below the series and end 3 above it. The grid still holds 7, 8 and 9, so the
    // subscript error came before any field was written.
    for (const auto &[start, end] : {std::pair<rt::Integer, rt::Integer>{0, 1}, {1, 3}}) {
        PriceGrid grid{7, 8, 9};
        EXPECT_EQ(errorNumberOf([&] { CalculatePriceGrid(high, low, start, end, grid); }), rt::ErrSubscript);
        EXPECT_EQ(grid.step, 7);
        EXPECT_EQ(grid.top, 8);
        EXPECT_EQ(grid.bottom, 9);
    }
}

// A narrow window at a high price takes a wider step of the table rather than
// numbering its lines beyond the 16-bit range.
TEST(CalcPriceGrid, NarrowWindowAtHighPriceWidensTheStep)
{
    const struct {
        float hi, lo, step;
    } cases[] = {
        {700, 700, 0.05f},         // 0.02 would number the lines near 35,000
        {655.34f, 655.30f, 0.05f}, // top line 32,768 at 0.02
        {-655.35f, -655.40f, 0.05f},
        {120000, 119995, 5},       // range 5 would take 1
        {30000000, 30000000, 1000},
    };
    for (const auto &c : cases) {
        const PriceGrid grid = gridOfOneDay(c.hi, c.lo);
        EXPECT_EQ(grid.step, c.step) << c.hi;
        // Whatever step is taken, the top line must reach the High and the bottom line the Low,
        // within a float tolerance.
        EXPECT_GE(double(grid.top) * grid.step, double(c.hi) - 1e-3) << c.hi;
        EXPECT_LE(double(grid.bottom) * grid.step, double(c.lo) + 1e-3) << c.hi;
    }
}

// Beyond the widest step the line numbers still overflow, leaving what was
// written before.
TEST(CalcPriceGrid, TopOverflowLeavesOnlyTheNewStep)
{
    const auto high = series({4.0e7f});
    const auto low = series({4.0e7f});
    PriceGrid grid{7, 8, 9};
    // A zero range picks 0.02 from the table, and even the widest step, 1000, would put the top
    // line at 40,000.
    EXPECT_EQ(errorNumberOf([&] { CalculatePriceGrid(high, low, 1, 1, grid); }), rt::ErrOverflow);
    // The step written is the table's 0.02, not a widened one; top and bottom keep their earlier 8
    // and 9.
    EXPECT_EQ(grid.step, 0.02f);
    EXPECT_EQ(grid.top, 8);
    EXPECT_EQ(grid.bottom, 9);
}

TEST(CalcPriceGrid, BottomOverflowLeavesStepAndTop)
{
    const auto high = series({0.0f});
    const auto low = series({-4.0e7f});
    PriceGrid grid{7, 8, 9};
    // A range of 4e7 takes step 1000 and top 0 is written. The bottom line, -40,000, lies below
    // the 16-bit range, so bottom keeps 9.
    EXPECT_EQ(errorNumberOf([&] { CalculatePriceGrid(high, low, 1, 1, grid); }), rt::ErrOverflow);
    EXPECT_EQ(grid.step, 1000.0f);
    EXPECT_EQ(grid.top, 0);
    EXPECT_EQ(grid.bottom, 9);
}
