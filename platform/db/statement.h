#pragma once
// Preparing one statement and binding its parameters.

#include "database.h"

namespace db {

using StatementPtr = std::unique_ptr<sqlite3_stmt, detail::StatementCloser>;

// One statement of sql with every "?" bound to params, in order. Fails with
// ErrStatementFailed on a statement the database refuses, on text after the
// first statement, or when the number of parameters does not match.
StatementPtr prepareBound(sqlite3 *handle, const QString &sql, const std::vector<Value> &params);

// One statement of sql, not yet bound; fails as prepareBound does.
StatementPtr prepare(sqlite3 *handle, const QString &sql);
// Binds every "?" of stmt to params, in order; fails as prepareBound does.
void bindAll(sqlite3_stmt *stmt, const QString &sql, const std::vector<Value> &params);

} // namespace db
