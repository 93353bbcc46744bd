#pragma once
// An exclusive advisory lock (flock) on a lock file, held for the life of the
// object. Processes that take it around a read-modify-write of a shared file
// see each other's changes and lose none of them.

#include <QString>

namespace settings::detail {

class ExclusiveFileLock {
public:
    // Creates the lock file when missing and waits until the lock is held.
    explicit ExclusiveFileLock(const QString &lockPath);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock &) = delete;
    ExclusiveFileLock &operator=(const ExclusiveFileLock &) = delete;

    // False when the lock file could not be opened or locked.
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

} // namespace settings::detail
