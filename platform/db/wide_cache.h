#pragma once
// A connection's page cache widened for as long as the guard lives.
//
// SQLite holds every page a transaction changes until the commit; when they
// outgrow its cache (2 MB by default) it writes them out early and reads them
// back, syncing its journal each time. One imported file is one transaction,
// and a file of many symbols changes pages all over the price table and its
// index. Narrowing the cache again afterwards frees the pages above the old
// size, so the memory is held only while the transaction runs.

#include "database.h"

namespace db {

class WideCache {
public:
    WideCache(Connection &conn, int kibibytes);
    ~WideCache();
    WideCache(const WideCache &) = delete;
    WideCache &operator=(const WideCache &) = delete;

private:
    Connection &conn_;
    std::int64_t before_; // "PRAGMA cache_size" as it was: pages, or KiB when negative
};

} // namespace db
