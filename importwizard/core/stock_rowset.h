#pragma once
// rst_stock: the symbol look-up over the rows of Stock_Info_t, kept for a
// whole import run. It reads the table once when opened and then finds a
// symbol in memory by its comparison key (db::symbolKey), so a look-up costs
// the same however many symbols are stored and in whatever order a file's
// lines name them; the same symbol line after line costs not even that.
//
// It stays true to the table: the rows the run inserts and the company names
// it writes are put into it as they go into the table (add,
// updateCompanyName); refresh() reads the table again when another program
// changed the file meanwhile; and a file whose writes are rolled back closes
// it, so that it never holds a row the table lost.

#include "platform/db/database.h"

#include <QHash>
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

    // Reads every row of Stock_Info_t on conn.
    void open(db::Connection &conn);
    bool isOpen() const { return conn_ != nullptr; }
    void close();
    // Reads the table again on the same connection.
    void reopen();
    // Reads the table again when another connection has changed the file
    // since it was read.
    void refresh();

    // The row whose Symbol equals symbol (letter case ignored); of several
    // such rows the one with the smallest ID. Null when there is none. The
    // row stays valid until the next add, open, reopen, refresh or close.
    const Row *find(const QString &symbol);
    // A row just inserted into the table.
    void add(const Row &row);
    // Writes companyName into the table's row of row and into row.
    void updateCompanyName(const Row &row, const QString &companyName);

    db::Connection &connection() const;

private:
    void load();
    std::int64_t dataVersion() const;

    db::Connection *conn_ = nullptr;
    std::int64_t dataVersion_ = 0;
    // The rows by symbolKey of their Symbol.
    QHash<QString, Row> rows_;
    // The symbol last asked for, as written, and its row (lines of one symbol
    // usually come together).
    QString lastSymbol_;
    const Row *lastRow_ = nullptr;
};

} // namespace importwizard
