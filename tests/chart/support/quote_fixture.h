#pragma once
// A temporary quote database for the chart tests, filled with generated days.

#include "platform/db/database.h"

#include <QString>

namespace chart_test {

struct QuoteDb {
    QString path;
    // Creates an empty hist.mdb with the quote tables in a fresh folder.
    static QuoteDb create();
    // Adds a symbol row; returns its ID.
    qint64 addSymbol(const QString &symbol, const QVariant &companyName) const;
    // Adds `days` trading days for the symbol, newest on `newest` (a date
    // value), one calendar day apart; prices are derived from the day number
    // and `base` so that symbols differ.
    void addDays(qint64 id, int days, double newest, float base = 100.0f) const;
};

// The close stored for day k (1 = newest) by addDays with the given base.
float closeOf(int k, float base = 100.0f);

} // namespace chart_test
