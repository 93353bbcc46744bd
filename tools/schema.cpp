/*
 * Creates a new, empty quote database: an empty file first, then the stock and price tables and
 * their index in one transaction. A file that already exists is refused, so an existing database
 * is never overwritten. If the tables cannot be made, the file is removed again, so a retry does
 * not fail on the file existing.
 */
#include "makedb.h"

#include "platform/db/database.h"
#include "platform/runtime/errors.h"

#include <QFile>

namespace makedb {

namespace {

constexpr std::int32_t ErrFileAlreadyExists = 58;
constexpr std::int32_t ErrPathFileAccess = 75;

// Symbols compare regardless of case, as the programs expect of a look-up.
const char *const schema[] = {
    "CREATE TABLE Stock_Info_t (ID INTEGER PRIMARY KEY AUTOINCREMENT, Symbol TEXT COLLATE NOCASE, "
    "Exchange TEXT, CompanyName TEXT)",
    "CREATE TABLE Hist_Prices_t (Stock_Info_ID INTEGER, Date TEXT, Open REAL, High REAL, Low REAL, "
    "Close REAL, Volume INTEGER DEFAULT 0)",
    "CREATE INDEX Hist_Prices_Stock_Date ON Hist_Prices_t (Stock_Info_ID, Date)",
};

// An empty file is an empty SQLite database, which the connection then opens.
void createEmptyFile(const QString &path)
{
    QFile file(path);
    if (file.exists())
        rt::raiseError(ErrFileAlreadyExists, QStringLiteral("The file '%1' exists already").arg(path));
    // NewOnly also refuses a file that appears between the check above and this open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        rt::raiseError(ErrPathFileAccess, QStringLiteral("Cannot create the file '%1': %2").arg(path, file.errorString()));
}

void createTables(const QString &path)
{
    db::Connection conn(path);
    conn.begin();
    // The index orders prices by stock and then date, which serves look-ups of one symbol's days.
    for (const char *statement : schema)
        conn.execute(QString::fromUtf8(statement));
    conn.commit();
}

} // namespace

void createQuoteDatabase(const QString &path)
{
    createEmptyFile(path);
    try {
        createTables(path);
    } catch (...) {
        // Removed before rethrowing, so a later call can create the file again.
        QFile::remove(path);
        throw;
    }
}

} // namespace makedb
