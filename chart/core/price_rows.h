#pragma once
// Rows of Hist_Prices_t, one trading day of one symbol, as the control stores
// and keeps them.

#include "platform/runtime/numbers.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace chart {

struct PriceRow {
    rt::Long stockId = 0;
    rt::DateValue date = 0;
    rt::Single open = 0;
    rt::Single high = 0;
    rt::Single low = 0;
    rt::Single close = 0;
    // Not set for the market indexes, whose volume the table then holds as 0.
    std::optional<rt::Long> volume;
};

void appendPriceRow(db::Connection &conn, const PriceRow &row);

// Fails with the database's general failure when Stock_Info_t has no symbol
// under the key: prices are never stored where nothing could show, export or
// remove them.
void requireSymbolRow(db::Connection &conn, rt::Long stockId);

// Deletes every stored row of a symbol; returns how many there were.
int removePriceRows(db::Connection &conn, rt::Long stockId);

} // namespace chart
