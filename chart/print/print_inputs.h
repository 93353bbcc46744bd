#pragma once
// What a print job is given: the control's state at the moment of printing,
// gathered by DoPrint. The page reads nothing else of the control and nothing
// the screen drawing produced apart from the three price-grid fields.

#include "chart/core/chart_state.h"
#include "platform/runtime/array.h"
#include "platform/runtime/numbers.h"

#include <QString>

namespace chart::print {

// The inputs of PrintChart, in the order DoPrint hands them over. The arrays
// are copies of the whole price series (1..10000, newest day at index 1).
struct PrintInputs {
    QString Symbol;
    rt::Integer ChartType = Standard;
    rt::Array<rt::Single> OpenPrices;
    rt::Array<rt::Single> HighPrices;
    rt::Array<rt::Single> LowPrices;
    rt::Array<rt::Single> ClosePrices;
    rt::Array<rt::Long> TradingVolumes;
    rt::Array<rt::DateValue> TradingDates;
    rt::Integer StartingIndex = 0;
    rt::Integer EndingIndex = 0;
    rt::Integer EndingIndexLimit = 0;
    rt::Single PriceGridTop = 0;
    rt::Single PriceGridBottom = 0;
    rt::Single PriceGridStep = 0;
    QString CompanyName;
    bool MovingAverage1 = false;
    bool MovingAverage2 = false;
    bool MovingAverage3 = false;
    bool BollingerBands = false;
    bool Envelopes = false;
    QString BuyDates;
    QString SellDates;
    QString StrategyText;
};

// Reads the inputs from the control's state. A value that cannot be read (a
// chart style beyond the 16-bit range) keeps its default; nothing fails.
PrintInputs GatherPrintInputs(const ChartState &s);

} // namespace chart::print
