/*
 * Maps SQLite result codes to run-time errors. A lock held elsewhere becomes DatabaseInUse, naming
 * the file; any other failure becomes an error numbered by errorNumberFor, with SQLite's message
 * appended.
 */
#include "sqlerror.h"

#include "database.h"
#include "platform/runtime/errors.h"

#include <sqlite3.h>

namespace db {

std::int32_t errorNumberFor(int resultCode)
{
    // Extended codes keep the primary code in the low byte: SQLITE_IOERR_READ (266) & 0xff is
    // SQLITE_IOERR (10).
    switch (resultCode & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
        return rt::ErrGeneralFailure;
    default:
        return ErrStatementFailed;
    }
}

bool isLockedCode(int resultCode)
{
    return (resultCode & 0xff) == SQLITE_BUSY || (resultCode & 0xff) == SQLITE_LOCKED;
}

void raiseSqlError(sqlite3 *handle, int resultCode, const QString &what)
{
    if (handle && isLockedCode(resultCode)) {
        // The file opened and is a database: what failed is the wait for
        // another program's lock, whatever statement was waiting.
        const QString path = QString::fromUtf8(sqlite3_db_filename(handle, "main"));
        throw DatabaseInUse(path, QStringLiteral("The database %1 is locked: another program is using it").arg(path));
    }
    // Without a connection only the generic text for the code is available; with one, its latest
    // error message.
    const char *message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(resultCode);
    rt::raiseError(errorNumberFor(resultCode), what + QStringLiteral(": ") + QString::fromUtf8(message));
}

DatabaseInUse::DatabaseInUse(const QString &path, const QString &description)
    : rt::RuntimeError(rt::ErrGeneralFailure, description), path_(path)
{
}

} // namespace db
