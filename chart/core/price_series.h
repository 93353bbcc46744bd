#pragma once
// The loaded history of one symbol, newest day first (index 1 is the latest
// trading day), in six parallel arrays 1..10000.

#include "platform/runtime/array.h"
#include "platform/runtime/numbers.h"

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

} // namespace chart
