/*
 * Prepares a single SQL statement and binds its "?" parameters from Values, turning each refusal
 * into a run-time error; prepareBound runs prepare, then bindAll. Statements are owned through
 * StatementPtr, whose closer finalizes them.
 */
#include "statement.h"

#include "datetext.h"
#include "sqlerror.h"
#include "platform/runtime/errors.h"

#include <sqlite3.h>

namespace db {

void detail::StatementCloser::operator()(sqlite3_stmt *stmt) const noexcept
{
    sqlite3_finalize(stmt);
}

namespace {

// Whitespace and semicolons only: "SELECT 1; " passes as one statement, while a second statement
// or a comment after the first does not.
bool onlyBlanks(const char *text)
{
    for (; *text; ++text) {
        if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n' && *text != ';')
            return false;
    }
    return true;
}

} // namespace

StatementPtr prepare(sqlite3 *handle, const QString &sql)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *raw = nullptr;
    const char *tail = nullptr;
    // The byte length is given, so SQLite does not scan for a nul; tail points into utf8, which
    // lives until this function returns.
    const int rc = sqlite3_prepare_v2(handle, utf8.constData(), static_cast<int>(utf8.size()), &raw, &tail);
    // Owned before rc is checked, so whatever was prepared is finalized when the raise below
    // throws.
    StatementPtr stmt(raw);
    if (rc != SQLITE_OK)
        raiseSqlError(handle, rc, QStringLiteral("Cannot run \"%1\"").arg(sql));
    // Empty or comment-only text prepares no statement and fails here too.
    if (!stmt || !onlyBlanks(tail))
        rt::raiseError(ErrStatementFailed, QStringLiteral("Cannot run \"%1\": one statement expected").arg(sql));
    return stmt;
}

namespace {

int bindOne(sqlite3_stmt *stmt, int index, const Value &value)
{
    struct Binder {
        sqlite3_stmt *stmt;
        int index;
        int operator()(Null) const { return sqlite3_bind_null(stmt, index); }
        int operator()(std::int64_t v) const { return sqlite3_bind_int64(stmt, index, v); }
        // SQLite would store a NaN as Null: a value that is no number fails instead.
        int operator()(double v) const { return sqlite3_bind_double(stmt, index, rt::checkedDouble(v)); }
        int operator()(const QString &v) const
        {
            const QByteArray utf8 = v.toUtf8();
            // A null QString gives a null array, and binding "" keeps it an empty text rather than
            // NULL; SQLITE_TRANSIENT copies the bytes before utf8 is destroyed.
            return sqlite3_bind_text64(stmt, index, utf8.isNull() ? "" : utf8.constData(),
                                       static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        // Straight from the digits: no text object for the date of every row.
        int operator()(Date v) const
        {
            char text[19];
            // Bound with the length writeDateText returns, so the buffer needs no terminating nul;
            // SQLITE_TRANSIENT copies it off the stack.
            return sqlite3_bind_text(stmt, index, text, writeDateText(v.value, text), SQLITE_TRANSIENT);
        }
    };
    return std::visit(Binder{stmt, index}, value);
}

} // namespace

void bindAll(sqlite3_stmt *stmt, const QString &sql, const std::vector<Value> &params)
{
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != static_cast<int>(params.size()))
        rt::raiseError(ErrStatementFailed, QStringLiteral("Cannot run \"%1\": %2 parameters expected, %3 given")
                                               .arg(sql)
                                               .arg(expected)
                                               .arg(params.size()));
    for (int i = 0; i < expected; ++i) {
        // SQLite numbers parameters from 1: params[0] binds ?1.
        const int rc = bindOne(stmt, i + 1, params[static_cast<std::size_t>(i)]);
        if (rc != SQLITE_OK)
            raiseSqlError(sqlite3_db_handle(stmt), rc, QStringLiteral("Cannot bind parameter %1 of \"%2\"").arg(i + 1).arg(sql));
    }
}

StatementPtr prepareBound(sqlite3 *handle, const QString &sql, const std::vector<Value> &params)
{
    StatementPtr stmt = prepare(handle, sql);
    bindAll(stmt.get(), sql, params);
    return stmt;
}

} // namespace db
