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

void raiseSqlError(sqlite3 *handle, int resultCode, const QString &what)
{
    const char *message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(resultCode);
    rt::raiseError(errorNumberFor(resultCode), what + QStringLiteral(": ") + QString::fromUtf8(message));
}

} // namespace db
