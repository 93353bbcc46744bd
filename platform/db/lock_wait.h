#pragma once
// Waiting for another program's lock on the file (a writer in the middle of
// its transaction). SQLite asks a connection's busy handler each time a
// statement finds the file locked, and the statement tries again for as long
// as the handler says so; when it stops, the statement fails as locked
// (DatabaseInUse).

struct sqlite3;

namespace db::detail {

// Makes the statements of handle wait up to ms for a lock, with short sleeps
// at first (most locks are released within milliseconds) growing to 100 ms;
// 0 fails them at once. A wait that runs out is counted (lockWaitsRunOut).
void setLockWait(sqlite3 *handle, int ms);

} // namespace db::detail
