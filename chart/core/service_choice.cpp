/*
 * Picks the service: a dot forces Yahoo, as does "^"; server 1 without a dot becomes 2, MSN Money;
 * every other value means Google Finance.
 */
#include "service_choice.h"

namespace chart {

ServiceChoice chooseService(rt::Integer server, const QString &symbol)
{
    const bool hasDot = symbol.contains(QLatin1Char('.'));
    rt::Integer s = server;
    if (s == 1 && !hasDot)
        s = 2;
    if (hasDot)
        s = 1;
    if (symbol.contains(QLatin1Char('^')) || s == 1)
        return {HistoryService::Yahoo, 1};
    if (s == 2)
        return {HistoryService::MsnMoney, 2};
    return {HistoryService::GoogleFinance, 1};
}

} // namespace chart
