#pragma once
// rst_stock: the symbol look-up over the rows of Stock_Info_t, kept open for a
// whole import run. It stands on one row, or past the last row, as a row set
// read in table order would; but it holds only the row it stands on and finds
// a row by a query, so looking up the same symbol line after line costs no
// read at all and a new symbol one query, however long the table.

#include "platform/db/database.h"

#include <QString>
#include <cstdint>

namespace importwizard {

class StockRowset {
public:
    struct Row {
        std::int64_t id = 0;
        QString symbol;
        QString companyName; // empty when the row holds no value
    };

    // Opens on conn, standing on the first row (past the last when the table is empty).
    void open(db::Connection &conn);
    bool isOpen() const { return conn_ != nullptr; }
    void close();
    // Closes and opens again on the same connection, standing on the first row.
    void reopen();

    bool eof() const { return !hasRow_; }
    // The row it stands on; no current row (3021) past the last row or when closed.
    const Row &current() const;

    // Moves to the first row from the current one on (the current included)
    // whose Symbol equals symbol by the database's comparison (letter case
    // ignored); past the last row when there is none.
    void findFrom(const QString &symbol);
    // The same from the first row.
    void findFirst(const QString &symbol);

    // Writes companyName into the current row.
    void updateCompanyName(const QString &companyName);

    db::Connection &connection() const;

private:
    void readOne(db::Recordset rows);

    db::Connection *conn_ = nullptr;
    bool hasRow_ = false;
    Row row_;
};

} // namespace importwizard
