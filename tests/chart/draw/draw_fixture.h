#pragma once
// A chart state with distinct colours and a small hand-made series, for the
// drawing tests on the recording surface.

#include "chart/core/chart_state.h"
#include "platform/runtime/errors.h"
#include "platform/surface/recording_surface.h"
#include "tests/support/runtime_checks.h"

#include <functional>
#include <vector>

namespace draw_test {

using testenv::errorNumberOf;

struct Day {
    float open, high, low, close;
    int volume = 1000;
};

// Colours: each MAIN colour a distinct value (its interface index + 1).
inline void distinctColours(chart::clsChartColors &c)
{
    for (int id = 0; id < chart::clsChartColors::Count; ++id)
        c.setValue(chart::clsChartColors::Id(id), 0x100 * (id + 1));
}

// Days 1.. newest first, dates one day apart ending at `newest`.
inline void fillSeries(chart::ChartState &s, const std::vector<Day> &days, double newest = 41075)
{
    for (int i = 0; i < int(days.size()); ++i) {
        const int k = i + 1;
        s.Series.TradingDates(k) = newest - i;
        s.Series.OpenPrices(k) = days[i].open;
        s.Series.HighPrices(k) = days[i].high;
        s.Series.LowPrices(k) = days[i].low;
        s.Series.ClosePrices(k) = days[i].close;
        s.Series.TradingVolumes(k) = days[i].volume;
    }
    s.EndingIndexLimit = rt::Integer(days.size());
}

} // namespace draw_test
