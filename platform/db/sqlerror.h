#pragma once
// Turns a SQLite result code into the run-time error the system expects.

#include <QString>
#include <cstdint>

struct sqlite3;

namespace db {

// The error number for a SQLite result code: rt::ErrGeneralFailure when the
// file itself cannot be used, ErrStatementFailed for a refused statement.
std::int32_t errorNumberFor(int resultCode);

// True for the codes of a file that another connection holds locked.
bool isLockedCode(int resultCode);

// Raises the error for resultCode with the connection's message, after what;
// for a locked file DatabaseInUse, whose description names the connection's
// file as locked by another program.
[[noreturn]] void raiseSqlError(sqlite3 *handle, int resultCode, const QString &what);

} // namespace db
