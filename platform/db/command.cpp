/*
 * Runs one prepared SQLite statement again and again, resetting and rebinding it on each call so
 * it is compiled only once. execute steps through every row and returns the changed-row count;
 * hasRow steps once to see whether a query yields any row.
 */
#include "command.h"

#include "sqlerror.h"

#include <sqlite3.h>

namespace db {

Command::Command(Connection &conn, const QString &sql) : sql_(sql)
{
    if (!conn.isOpen())
        rt::raiseError(rt::ErrGeneralFailure, QStringLiteral("The database connection is closed"));
    stmt_ = prepare(conn.handle(), sql);
}

int Command::execute(const std::vector<Value> &params)
{
    // Resetting first lets a statement left part-way by an earlier call start over before new
    // values are bound.
    sqlite3_reset(stmt_.get());
    bindAll(stmt_.get(), sql_, params);
    sqlite3 *handle = sqlite3_db_handle(stmt_.get());
    int rc;
    while ((rc = sqlite3_step(stmt_.get())) == SQLITE_ROW) {
    }
    // Reset before the error check, so the statement is finished even when the error is raised.
    sqlite3_reset(stmt_.get());
    if (rc != SQLITE_DONE)
        raiseSqlError(handle, rc, QStringLiteral("Cannot run \"%1\"").arg(sql_));
    return sqlite3_changes(handle);
}

bool Command::hasRow(const std::vector<Value> &params)
{
    sqlite3_reset(stmt_.get());
    bindAll(stmt_.get(), sql_, params);
    const int rc = sqlite3_step(stmt_.get());
    sqlite3_reset(stmt_.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        raiseSqlError(sqlite3_db_handle(stmt_.get()), rc, QStringLiteral("Cannot run \"%1\"").arg(sql_));
    return rc == SQLITE_ROW;
}

} // namespace db
