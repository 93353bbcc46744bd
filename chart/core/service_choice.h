#pragma once
// Which web service a download fetches a symbol's history from.

#include "platform/runtime/numbers.h"

#include <QString>

namespace chart {

enum class HistoryService { Yahoo, MsnMoney, GoogleFinance };

struct ServiceChoice {
    HistoryService service;
    // 1 for the Yahoo and Google Finance replies, 2 for MSN Money: selects the
    // repair and the name of the file removed after the import.
    rt::Integer number;
};

// By the "Server" setting and the symbol: a symbol with "." or "^" always goes
// to Yahoo; any other goes to MSN Money when server is 1 or 2, else to Google
// Finance.
ServiceChoice chooseService(rt::Integer server, const QString &symbol);

} // namespace chart
