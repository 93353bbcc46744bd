#pragma once
// The rows of the symbol page: every stored symbol with its company name and
// the first and last date of its prices.

#include <QString>
#include <vector>

namespace exportwizard {

struct SymbolRow {
    QString symbol;
    QString companyName;  // empty when the stored name has no value
    QString startingDate; // the locale's short date, or "Data is not loaded"
    QString endingDate;
};

// Opens a fresh gConn, reads the symbols in the order the database gives them,
// then each row's dates, and closes and discards gConn. A failure passes to
// the caller with rows holding what was loaded so far (and gConn as it was).
void LoadSymbolRows(std::vector<SymbolRow> &rows);

} // namespace exportwizard
