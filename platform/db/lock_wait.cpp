#include "lock_wait.h"

#include "database.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <sqlite3.h>

namespace db {

namespace {

std::atomic<int> waitsRunOut{0};

// The sleep before each try, in ms; the last one repeats.
constexpr int Delays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
constexpr int DelayCount = int(std::size(Delays));

// The time slept before try number tries, in ms.
int sleptBefore(int tries)
{
    int slept = 0;
    for (int i = 0; i < std::min(tries, DelayCount); ++i)
        slept += Delays[i];
    if (tries > DelayCount)
        slept += (tries - DelayCount) * Delays[DelayCount - 1];
    return slept;
}

// The busy handler: data carries the wait in ms (a value, not a pointer, so
// that it stays good for as long as SQLite keeps the handle, which may outlive
// the Connection while a recordset is still open).
int waitForLock(void *data, int tries)
{
    const int ms = int(reinterpret_cast<std::intptr_t>(data));
    const int delay = std::min(Delays[std::min(tries, DelayCount - 1)], ms - sleptBefore(tries));
    if (delay <= 0) {
        ++waitsRunOut;
        return 0;
    }
    sqlite3_sleep(delay);
    return 1;
}

} // namespace

void detail::setLockWait(sqlite3 *handle, int ms)
{
    if (ms > 0)
        sqlite3_busy_handler(handle, waitForLock, reinterpret_cast<void *>(std::intptr_t(ms)));
    else
        sqlite3_busy_handler(handle, nullptr, nullptr);
}

int lockWaitsRunOut()
{
    return waitsRunOut.load();
}

} // namespace db
