// Where the series of the printed panels end near the oldest loaded day: at
// the same days as on the screen. A line ends at its oldest whole day, a box
// series stops there, and the scale is taken over the days printed, so the
// entries after the oldest loaded day never show. A window that ends before
// those days prints as if the history went on.

#include "print_panel_fixture.h"
#include "tests/chart/support/drawn_part.h"

#include "chart/draw/indicator_panel.h"
#include "chart/print/print_colors.h"

#include <algorithm>

using namespace print_test;
using namespace chart::draw;
namespace Colors = chart::print::PrintColors;

namespace {

struct Series {
    surface::Color colour;
    int oldestDay; // the oldest day whose value is printed
};

struct Kind {
    const char *name;
    rt::Integer kind;
    std::vector<Series> series;
    bool boxes;
};

// With the default periods and 80 loaded days.
const Kind kKinds[] = {
    {"RSI", PanelRSI, {{Colors::RSI, 72}}, false},
    {"fast stochastic", PanelFastStochastic, {{Colors::StochasticK, 76}, {Colors::StochasticD, 72}}, false},
    {"slow stochastic", PanelSlowStochastic, {{Colors::StochasticK, 74}, {Colors::StochasticD, 70}}, false},
    {"directional movement", PanelDirectionalMovementIndex, {{Colors::PlusDI, 66}, {Colors::MinusDI, 66}}, false},
    {"Williams", PanelWilliamsR, {{Colors::WilliamsR, 66}}, false},
    {"Chaikin", PanelChaikinOscillator, {{Colors::ChaikinOscillator, 80}}, false},
    {"MACD lines", PanelMACD, {{Colors::MACDLine, 53}, {Colors::MACDSignal, 44}}, false},
    {"MACD histogram", PanelMACD, {{Colors::MACDHistogram, 43}}, true},
    {"MA oscillator", PanelMovingAverageOscillator, {{Colors::MovingAverageOscillator, 69}}, true},
    // The printed On Balance Volume starts from 0 on the window's oldest day.
    {"on balance volume", PanelOnBalanceVolume, {{Colors::OnBalanceVolume, 80}}, true},
    {"accumulation/distribution", PanelAccumulationDistribution, {{Colors::AccumulationDistribution, 80}}, true},
    {"volume", PanelVolume, {{Colors::Volume, 80}}, true},
};

using charttest::drawnParts;
using charttest::leftmostMark;

class PrintLineEnds : public PrintPanelTest {
protected:
    // 200 days of which the oldest 120 are not loaded: their entries still
    // hold days (as another symbol's would) unless cleared.
    PrintLineEnds()
    {
        waveDays(200);
        endingIndexLimit = 80;
    }
    void clearUnloadedDays()
    {
        for (int i = 81; i <= 200; ++i)
            day(i, 0, 0, 0, 0);
    }
    std::vector<surface::Record> marksIn(surface::Color c, bool boxSeries) const
    {
        std::vector<surface::Record> out;
        for (const surface::Record &r : boxSeries ? boxes() : segments())
            if (r.color == c)
                out.push_back(r);
        return out;
    }
    std::vector<std::string> printed(rt::Integer kind, rt::Integer start, rt::Integer end)
    {
        rec.clear();
        EXPECT_EQ(print(kind, start, end), 0);
        return drawnParts(rec);
    }
};

} // namespace

TEST_F(PrintLineEnds, EachSeriesEndsAtItsOldestWholeDay)
{
    for (const Kind &k : kKinds) {
        SCOPED_TRACE(k.name);
        rec.clear();
        ASSERT_EQ(print(k.kind, 1, 80), 0);
        const auto g = geometry(1, 80);
        for (const Series &series : k.series) {
            SCOPED_TRACE(series.oldestDay);
            const auto marks = marksIn(series.colour, k.boxes);
            ASSERT_EQ(marks.size(), std::size_t(k.boxes ? series.oldestDay : series.oldestDay - 1));
            EXPECT_NEAR(leftmostMark(marks, k.boxes), g.X(rt::Integer(series.oldestDay)), 1e-2);
        }
    }
}

TEST_F(PrintLineEnds, WhatIsPrintedNeverDependsOnTheDaysAfterTheOldestLoadedOne)
{
    // Zeros there used to end the stochastics at their first window without a
    // range, and shifted every MACD value.
    for (const Kind &k : kKinds) {
        for (const auto &[start, end] : {std::pair<int, int>{1, 80}, {40, 80}, {70, 80}}) {
            SCOPED_TRACE(testing::Message() << k.name << " " << start << ".." << end);
            waveDays(200);
            const auto withDays = printed(k.kind, rt::Integer(start), rt::Integer(end));
            clearUnloadedDays();
            EXPECT_EQ(printed(k.kind, rt::Integer(start), rt::Integer(end)), withDays);
        }
    }
}

TEST_F(PrintLineEnds, WindowsBeforeTheOldestWholeDaysPrintAsBefore)
{
    for (const Kind &k : kKinds) {
        SCOPED_TRACE(k.name);
        int oldest = 80;
        for (const Series &series : k.series)
            oldest = std::min(oldest, series.oldestDay);
        const auto end = rt::Integer(oldest - 1);
        endingIndexLimit = 80;
        const auto limited = printed(k.kind, 1, end);
        endingIndexLimit = 199;
        EXPECT_EQ(printed(k.kind, 1, end), limited);
        if (!k.boxes) {
            for (const Series &series : k.series)
                EXPECT_EQ(marksIn(series.colour, false).size(), std::size_t(end));
        }
    }
}
