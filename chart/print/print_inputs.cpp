/*
 * Fills a PrintInputs value from the control's state, field by field, so the page reads only this
 * value.
 */
#include "print_inputs.h"

#include "platform/runtime/errors.h"

namespace chart::print {

PrintInputs GatherPrintInputs(const ChartState &s)
{
    PrintInputs in;
    in.Symbol = s.Symbol;
    // If the conversion fails, ChartType keeps the default set in PrintInputs.
    rt::skipOnError([&] { in.ChartType = rt::toInteger(s.ChartType); });
    in.OpenPrices = s.Series.OpenPrices;
    in.HighPrices = s.Series.HighPrices;
    in.LowPrices = s.Series.LowPrices;
    in.ClosePrices = s.Series.ClosePrices;
    in.TradingVolumes = s.Series.TradingVolumes;
    in.TradingDates = s.Series.TradingDates;
    in.StartingIndex = s.StartingIndex;
    in.EndingIndex = s.EndingIndex;
    in.EndingIndexLimit = s.EndingIndexLimit;
    in.PriceGridTop = s.PriceGrid.top;
    in.PriceGridBottom = s.PriceGrid.bottom;
    in.PriceGridStep = s.PriceGrid.step;
    in.CompanyName = s.CompanyName;
    // Any nonzero switch counts as on, so -1 gives true, just as 1 does.
    in.MovingAverage1 = s.MovingAverage1 != 0;
    in.MovingAverage2 = s.MovingAverage2 != 0;
    in.MovingAverage3 = s.MovingAverage3 != 0;
    in.BollingerBands = s.BollingerBands != 0;
    in.Envelopes = s.Envelopes != 0;
    in.BuyDates = s.BuyDates;
    in.SellDates = s.SellDates;
    in.StrategyText = s.StrategyText;
    return in;
}

} // namespace chart::print
