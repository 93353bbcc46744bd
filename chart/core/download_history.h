#pragma once
// Fetching a symbol's history from the chosen service and writing it as the
// quote file of the download.

#include "chart/core/after_wait.h"
#include "chart/core/service_choice.h"
#include "platform/runtime/numbers.h"

#include <QString>

namespace chart {

enum class HistoryOutcome {
    Written, // the reply was repaired into folder/FILE.csv; symbol holds its file form
    NoData,  // the service has no data for the symbol (its no-data page counts whatever the HTTP status)
    NoReply, // the service gave an empty reply, or one whose status is not 2xx
};

// Requests the history of symbol up to the day of now and writes the reply's
// quote file into folder. On Written, symbol has been rewritten to its file
// form (a symbol that cannot name a file fails there, before anything is
// written). afterWait runs right after each request, before anything else.
HistoryOutcome fetchHistory(const ServiceChoice &choice, QString &symbol, rt::DateValue now, const QString &folder,
                            const AfterWait &afterWait);

} // namespace chart
