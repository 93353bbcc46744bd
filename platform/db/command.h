#pragma once
// One statement prepared once and run again and again with new parameters:
// the many single-row appends of an import.

#include "statement.h"

namespace db {

class Command {
public:
    // Fails as Connection::execute does for a statement the database refuses.
    Command(Connection &conn, const QString &sql);

    // Runs the statement with params; returns the number of rows changed.
    int execute(const std::vector<Value> &params);
    // Runs a query with params; true when it gives at least one row.
    bool hasRow(const std::vector<Value> &params);

private:
    QString sql_;
    StatementPtr stmt_;
};

} // namespace db
