/*
 * Opens the SQLite file holding the quote database and runs statements on it. The constructor
 * normalises the path, opens the file read-write without creating it, installs the lock-wait busy
 * handler, proves the file is a database and registers the symbol collation. The connection takes
 * ownership of the handle only after all of these succeed. execute and query prepare and bind each
 * statement anew through openHandle, which fails once close has dropped the handle. The failure
 * paths of commitAlways and allOrNothing rely on the noexcept helpers at the end.
 */
#include "database.h"

#include "lock_wait.h"
#include "sqlerror.h"
#include "statement.h"
#include "symbols.h"
#include "platform/runtime/errors.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace db {

namespace {

QString fileSystemPath(const QString &path)
{
    // Backslashes become slashes before the path is made absolute, so "data\\quotes.db" becomes
    // "<current folder>/data/quotes.db".
    QString unified = path;
    unified.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(unified).absoluteFilePath();
}

[[noreturn]] void raiseOpenFailure(const QString &path, const QString &reason)
{
    rt::raiseError(rt::ErrGeneralFailure, QStringLiteral("Cannot open the database file '%1': %2").arg(path, reason));
}

// Reading the schema is the cheapest statement that fails on a file that is no database.
void checkIsDatabase(sqlite3 *handle, const QString &path)
{
    sqlite3_stmt *raw = nullptr;
    int rc = sqlite3_prepare_v2(handle, "SELECT count(*) FROM sqlite_master", -1, &raw, nullptr);
    StatementPtr stmt(raw);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt.get());
    // A lock failure goes through raiseSqlError so it can be reported as a database in use. Any
    // other failure, such as a text file given as the database, is reported as an unusable file.
    if (rc != SQLITE_ROW && isLockedCode(rc))
        raiseSqlError(handle, rc, QStringLiteral("Cannot open the database file '%1'").arg(path));
    if (rc != SQLITE_ROW)
        raiseOpenFailure(path, QString::fromUtf8(sqlite3_errmsg(handle)));
}

} // namespace

void detail::ConnectionCloser::operator()(sqlite3 *handle) const noexcept
{
    sqlite3_close_v2(handle);
}

Connection::Connection(const QString &path, int lockWaitMs)
{
    if (path.isEmpty())
        raiseOpenFailure(path, QStringLiteral("no file name given"));
    sqlite3 *raw = nullptr;
    // Without SQLITE_OPEN_CREATE, a missing file fails here instead of being created empty.
    const int rc = sqlite3_open_v2(fileSystemPath(path).toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Owning the raw handle at once closes it on every failure below.
    std::unique_ptr<sqlite3, detail::ConnectionCloser> handle(raw);
    if (rc != SQLITE_OK)
        raiseOpenFailure(path, raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QString::fromUtf8(sqlite3_errstr(rc)));
    // Set before the schema read, so that first read already waits lockWaitMs for another
    // program's lock.
    detail::setLockWait(handle.get(), lockWaitMs);
    checkIsDatabase(handle.get(), path);
    detail::registerSymbolCollation(handle.get());
    handle_ = std::move(handle);
}

void Connection::setLockWait(int ms)
{
    detail::setLockWait(openHandle(), ms);
}

sqlite3 *Connection::openHandle() const
{
    if (!handle_)
        rt::raiseError(rt::ErrGeneralFailure, QStringLiteral("The database connection is closed"));
    return handle_.get();
}

int Connection::execute(const QString &sql, const std::vector<Value> &params)
{
    sqlite3 *handle = openHandle();
    StatementPtr stmt = prepareBound(handle, sql, params);
    int rc;
    // Rows a statement yields are stepped past; only SQLITE_DONE counts as success.
    // sqlite3_changes reports the last INSERT, UPDATE or DELETE, so after other statements it
    // repeats an earlier count.
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        raiseSqlError(handle, rc, QStringLiteral("Cannot run \"%1\"").arg(sql));
    return sqlite3_changes(handle);
}

Recordset Connection::query(const QString &sql, const std::vector<Value> &params)
{
    return Recordset(prepareBound(openHandle(), sql, params));
}

void Connection::begin()
{
    // IMMEDIATE takes the write lock at once, so two programs appending at the
    // same time wait for each other instead of failing halfway.
    execute(QStringLiteral("BEGIN IMMEDIATE"));
}

void Connection::commit()
{
    try {
        execute(QStringLiteral("COMMIT"));
    } catch (const rt::RuntimeError &) {
        // Leave no transaction open behind a failed commit: later statements
        // would otherwise silently join it.
        if (inTransaction())
            sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Connection::rollback()
{
    execute(QStringLiteral("ROLLBACK"));
}

bool Connection::inTransaction() const
{
    // Autocommit is off exactly while a transaction is open. A closed connection reports false.
    return handle_ && sqlite3_get_autocommit(handle_.get()) == 0;
}

void Connection::close()
{
    // sqlite3_close_v2 delays the real close until statements still open, such as a recordset's,
    // are finalised.
    handle_.reset();
}

void detail::commitAfterFailure(Connection &conn) noexcept
{
    // Runs inside a catch block while the work's exception is passed on, so every failure here is
    // swallowed rather than replacing that exception.
    try {
        if (conn.inTransaction())
            conn.commit();
    } catch (...) {
    }
}

void detail::rollbackAfterFailure(Connection &conn) noexcept
{
    try {
        if (conn.inTransaction())
            conn.rollback();
    } catch (...) {
    }
}

} // namespace db
