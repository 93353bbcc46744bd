#pragma once
// The trading days of each symbol that one file has stored: Hist_Prices_t
// holds one row per symbol and trading day, so a file's later line of a day
// it has already stored for the symbol is not stored again.

#include "platform/runtime/numbers.h"

#include <QSet>
#include <cmath>
#include <cstdint>

namespace importwizard {

class StoredDays {
public:
    // Records the day of d (its time of day ignored) for the symbol of
    // stockId; false when it was recorded before.
    bool add(rt::Integer stockId, rt::DateValue d)
    {
        const auto day = static_cast<std::int32_t>(std::floor(d));
        const quint64 key = (quint64(quint16(stockId)) << 32) | quint32(day);
        const qsizetype before = days_.size();
        days_.insert(key);
        return days_.size() != before;
    }

private:
    QSet<quint64> days_;
};

} // namespace importwizard
