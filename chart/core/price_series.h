#pragma once
// The loaded history of one symbol, newest day first (index 1 is the latest
// trading day), in six parallel arrays 1..10000.

#include "platform/runtime/array.h"
#include "platform/runtime/numbers.h"

#include <algorithm>

namespace chart {

constexpr int kSeriesSize = 10000;

struct PriceSeries {
    rt::Array<rt::DateValue> TradingDates{1, kSeriesSize};
    rt::Array<rt::Single> OpenPrices{1, kSeriesSize};
    rt::Array<rt::Single> HighPrices{1, kSeriesSize};
    rt::Array<rt::Single> LowPrices{1, kSeriesSize};
    rt::Array<rt::Single> ClosePrices{1, kSeriesSize};
    rt::Array<rt::Long> TradingVolumes{1, kSeriesSize};
};

// Sets the entries of every array from day `first` on to 0, as a fresh
// control holds them; a first day past the arrays clears nothing.
inline void ClearDaysFrom(PriceSeries &series, int first)
{
    const auto clear = [first](auto &a) {
        for (int i = std::max(first, a.lbound()); i <= a.ubound(); ++i)
            a(i) = {};
    };
    clear(series.TradingDates);
    clear(series.OpenPrices);
    clear(series.HighPrices);
    clear(series.LowPrices);
    clear(series.ClosePrices);
    clear(series.TradingVolumes);
}

} // namespace chart
