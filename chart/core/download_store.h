#pragma once
// Storing a download: the symbol's current quote, then the days of the
// downloaded quote file, as rows of Hist_Prices_t.

#include "platform/runtime/numbers.h"

#include <QString>

namespace db {
class Connection;
}
namespace texttable {
class Table;
}

namespace chart {

// Fetches the current quote of symbol and stores it (when it has a date and a
// high) followed by every row of quotes, newest first as the file holds them,
// under stockId. When a quote row was stored, a file row whose date equals the
// row stored just before it is skipped, so the day of the quote is not stored
// twice. The market indexes ^IXIC, ^DJI and ^GSPC are stored without volume.
// All rows go into one transaction that is committed also after a failure:
// the rows stored before it stay, and the failure passes on.
void storeDownload(db::Connection &conn, texttable::Table &quotes, const QString &symbol, rt::Long stockId);

} // namespace chart
