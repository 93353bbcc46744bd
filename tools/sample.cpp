/*
 * Builds a sample quote database: it creates the empty schema, then loads two bundled CSV files
 * for GOOG and MSFT in one transaction. If the load fails, the new file is deleted and the failure
 * passes on, so no half-filled database is left behind.
 */
#include "makedb.h"

#include "platform/db/database.h"

#include <QDir>
#include <QFile>

namespace makedb {

namespace {

void loadSampleQuotes(const QString &path, const QString &dataFolder)
{
    const QDir data(dataFolder);
    db::Connection conn(path);
    // Both files go in one transaction, committed only after the second has loaded.
    conn.begin();
    loadQuoteFile(conn, data.filePath(QStringLiteral("goog-2004-2008.csv")), QStringLiteral("GOOG"),
                  QStringLiteral("Google Inc."));
    loadQuoteFile(conn, data.filePath(QStringLiteral("msft-2003.csv")), QStringLiteral("MSFT"),
                  QStringLiteral("Microsoft Corporation"));
    conn.commit();
}

} // namespace

void createSampleDatabase(const QString &path, const QString &dataFolder)
{
    // If this throws, it has already removed its own file, so only the load below needs the
    // cleanup.
    createQuoteDatabase(path);
    try {
        loadSampleQuotes(path, dataFolder);
    } catch (...) {
        QFile::remove(path);
        throw;
    }
}

} // namespace makedb
