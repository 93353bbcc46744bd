#pragma once
// The fields of the chart control that drawing, interaction and printing work
// on. The control owns one ChartState for its whole life.

#include "chart/calc/price_grid.h"
#include "chart/core/chart_colors.h"
#include "chart/core/price_series.h"
#include "platform/runtime/numbers.h"

#include <QString>

namespace chart {

enum enumCHARTTYPE : rt::Long { Standard = 0, HighLowClose = 1, Candlestick = 2 };

struct ChartState {
    // Overlay switches: on = -1, off = 0.
    rt::Integer MovingAverage1 = 0;
    rt::Integer MovingAverage2 = 0;
    rt::Integer MovingAverage3 = 0;
    rt::Integer Envelopes = 0;
    rt::Integer BollingerBands = 0;

    clsChartColors ChartColors;

    QString PreRecordCloseText;
    QString PreRecordDateText;
    QString Symbol;
    QString DataBasePath;
    QString StrategyText;
    QString BuyDates;
    QString SellDates;

    // The visible window and the loaded range.
    rt::DateValue StartingDate = 0;
    rt::DateValue EndingDate = 0;
    rt::DateValue StartingRangeDate = 0;
    rt::DateValue EndingRangeDate = 0;
    rt::Integer StartingIndex = 0;
    rt::Integer EndingIndex = 0;
    rt::Integer EndingIndexLimit = 0;

    rt::Long BKGcolor = 0;

    // Written by every drawing of a window; read by the mouse handling and printing.
    calc::PriceGrid PriceGrid; // PriceGridStep, PriceGridTop, PriceGridBottom
    rt::Single BarWidth = 0;
    rt::Single PriceScale = 0;

    QString CompanyName;

    // Cursor lines last drawn (0 = none).
    rt::Single CrossHairX = 0;
    rt::Single CrossHairY = 0;
    rt::Integer CrossHairXDrawn = 0;
    rt::Integer CrossHairYDrawn = 0;

    rt::Long ID = 0;
    // The Stock_Info_t key whose days the series holds (0 when it holds none),
    // whatever a host set ID to since.
    rt::Long LoadedID = 0;

    PriceSeries Series;

    rt::Long ChartType = Standard;
};

} // namespace chart
