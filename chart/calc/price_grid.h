#pragma once
// The price grid of a window: a round price step and the grid lines just above
// the highest High and just below the lowest Low. Line k lies at price
// k x step, for every whole k from bottom to top.

#include "platform/runtime/array.h"
#include "platform/runtime/numbers.h"

namespace calc {

struct PriceGrid {
    float step = 0;   // price units between neighbouring grid lines
    float top = 0;    // number of the highest grid line, in steps from price 0
    float bottom = 0; // number of the lowest grid line
};

// The largest HighPrices(i) / smallest LowPrices(i) for i = start_index to
// end_index, starting at start_index (the value there when start_index is
// greater than end_index).
rt::Single GetHighestHigh(const rt::Array<rt::Single> &HighPrices, rt::Integer start_index, rt::Integer end_index);
rt::Single GetLowestLow(const rt::Array<rt::Single> &LowPrices, rt::Integer start_index, rt::Integer end_index);

// Writes grid.step, then grid.top, then grid.bottom. Fails with subscript out
// of range before writing anything when an index lies outside the arrays; a
// line number outside the 16-bit range fails with overflow, leaving the fields
// written before it.
void CalculatePriceGrid(const rt::Array<rt::Single> &HighPrices, const rt::Array<rt::Single> &LowPrices,
                        rt::Integer start_index, rt::Integer end_index, PriceGrid &grid);

} // namespace calc
