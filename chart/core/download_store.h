#pragma once
// Storing a download: the symbol's current quote, then the days of the
// downloaded quote file, as rows of Hist_Prices_t.

#include "chart/core/after_wait.h"
#include "platform/runtime/numbers.h"

#include <QString>

namespace db {
class Connection;
}
namespace texttable {
class Table;
}

namespace chart {

enum class StoreMode {
    // The rows are added to what is stored; those stored before a failure stay.
    Append,
    // The rows take the place of the symbol's stored ones, all or nothing.
    Replace,
};

// Fetches the current quote of symbol and stores it (when it has a date and a
// high) followed by every row of quotes, newest first as the file holds them,
// under stockId. When a quote row was stored, a file row whose date equals the
// row stored just before it is skipped, so the day of the quote is not stored
// twice. The market indexes ^IXIC, ^DJI and ^GSPC are stored without volume.
// Nothing is stored when Stock_Info_t has no symbol under stockId: that
// fails. All rows go into one transaction. Appended, it is committed also after a
// failure: the rows stored before it stay, and the failure passes on. In
// Replace mode the symbol's stored rows are deleted in the same transaction,
// which is committed only when at least one row was stored and nothing failed;
// otherwise the stored rows stay exactly as they were. afterWait runs right
// after the quote's request, before anything is stored.
void storeDownload(db::Connection &conn, texttable::Table &quotes, const QString &symbol, rt::Long stockId,
                   StoreMode mode, const AfterWait &afterWait);

} // namespace chart
