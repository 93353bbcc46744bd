#pragma once
// hist.mdb locked by another program costs one run of a wizard (the files of
// an import, the symbols of an export) one wait, not one each: once a file or
// symbol has failed on the lock, the run's connection waits for it no more, so
// every later one fails at once while the lock lasts, and goes ahead once it
// has gone.

#include "platform/db/database.h"

namespace wizardshared {

class RunLockWait {
public:
    // The wait, in ms, of the connection for the run's next file or symbol:
    // one opened for it, or one kept from before (perhaps from an earlier run
    // that stopped waiting), which must be given it.
    int ms() const { return lockMet_ ? 0 : db::LockWaitMs; }

    // A file or symbol of the run failed on the lock (db::DatabaseInUse).
    void lockMet() { lockMet_ = true; }

private:
    bool lockMet_ = false;
};

} // namespace wizardshared
