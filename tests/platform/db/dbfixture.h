#pragma once
// A fresh hist.mdb-shaped SQLite file for each test.

#include "platform/db/database.h"
#include "platform/runtime/errors.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace dbtest {

// The error number a call fails with, 0 when it does not fail.
template <class F>
std::int32_t errorOf(F &&f)
{
    try {
        f();
    } catch (const rt::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

// Creates a database file with the quote tables, by SQLite directly, as the
// layer under test never creates one.
inline QString makeQuoteFile()
{
    const QString path = QDir(testenv::makeTempDir()).filePath(QStringLiteral("hist.mdb"));
    sqlite3 *handle = nullptr;
    sqlite3_open(path.toUtf8().constData(), &handle);
    const char *schema =
        "CREATE TABLE Stock_Info_t(ID INTEGER PRIMARY KEY AUTOINCREMENT, Symbol TEXT COLLATE NOCASE,"
        " Exchange TEXT, CompanyName TEXT);"
        "CREATE TABLE Hist_Prices_t(Stock_Info_ID INTEGER, Date TEXT, Open REAL, High REAL, Low REAL,"
        " Close REAL, Volume INTEGER DEFAULT 0);";
    const int rc = sqlite3_exec(handle, schema, nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    EXPECT_EQ(rc, SQLITE_OK);
    return path;
}

class DbTest : public ::testing::Test {
protected:
    QString path = makeQuoteFile();
    db::Connection conn{path};
};

} // namespace dbtest
