#include "sqlerror.h"

#include "database.h"
#include "platform/runtime/errors.h"

#include <sqlite3.h>

namespace db {

std::int32_t errorNumberFor(int resultCode)
{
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
    const char *message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(resultCode);
    const QString description = what + QStringLiteral(": ") + QString::fromUtf8(message);
    if (handle && isLockedCode(resultCode))
        throw DatabaseInUse(QString::fromUtf8(sqlite3_db_filename(handle, "main")), description);
    rt::raiseError(errorNumberFor(resultCode), description);
}

DatabaseInUse::DatabaseInUse(const QString &path, const QString &description)
    : rt::RuntimeError(rt::ErrGeneralFailure, description), path_(path)
{
}

} // namespace db
