#include "wide_cache.h"

namespace db {

WideCache::WideCache(Connection &conn, int kibibytes) : conn_(conn)
{
    Recordset size = conn.query(QStringLiteral("PRAGMA cache_size"));
    before_ = static_cast<std::int64_t>(size.number(size.fieldName(0)));
    size.close();
    conn.execute(QStringLiteral("PRAGMA cache_size = %1").arg(-std::int64_t(kibibytes)));
}

WideCache::~WideCache()
{
    try {
        if (conn_.isOpen())
            conn_.execute(QStringLiteral("PRAGMA cache_size = %1").arg(before_));
    } catch (...) {
        // A connection that fails here is closed by its owner, which frees the cache too.
    }
}

} // namespace db
