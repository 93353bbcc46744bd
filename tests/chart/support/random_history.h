#pragma once
// A long generated price history: a seeded random walk over weekdays, the same
// on every machine and compiler, for the full-drawing test and the benchmarks.
// The drawing test compares against recordings made from this exact series,
// so changing the walk means regenerating those recordings.

#include "chart/core/price_series.h"

#include <QString>
#include <cstdint>

namespace chart_test {

// Fills days 1..days of the series (newest first): weekdays only, day 1 on
// 2012-06-15, closes wandering from 100 with daily moves of up to 3 %, each
// day's open, high and low around its close, volumes from 100,000 to 1,000,000.
// days may not exceed kSeriesSize.
void fillRandomHistory(chart::PriceSeries &series, int days, std::uint32_t seed = 20120615);

// Stores days 1..days of the series in the hist.mdb at dbPath as the rows of
// a new symbol; returns its ID.
std::int64_t storeHistory(const QString &dbPath, const QString &symbol, const chart::PriceSeries &series, int days);

} // namespace chart_test
