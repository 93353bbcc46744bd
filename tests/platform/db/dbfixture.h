#pragma once
// A fresh hist.mdb-shaped SQLite file for each test.

#include "platform/db/database.h"
#include "platform/runtime/errors.h"
#include "tests/support/runtime_checks.h"
#include "tests/support/testenv.h"
#include "tools/makedb.h"

#include <QDir>
#include <gtest/gtest.h>

namespace dbtest {

using testenv::errorNumberOf;

// A new database file with the quote tables.
inline QString makeQuoteFile()
{
    const QString path = QDir(testenv::makeTempDir()).filePath(QStringLiteral("hist.mdb"));
    makedb::createQuoteDatabase(path);
    return path;
}

class DbTest : public ::testing::Test {
protected:
    QString path = makeQuoteFile();
    db::Connection conn{path};
};

} // namespace dbtest
