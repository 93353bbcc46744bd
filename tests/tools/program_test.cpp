#include "platform/db/database.h"
#include "platform/settings/settings.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode;
    QString errors;
};

Outcome runMakeDb(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(QM_MAKEDB_PROGRAM), args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

TEST(MakeDbProgram, EmptyDatabaseOnceOnly)
{
    const QString path = QDir(testenv::makeTempDir()).filePath(QStringLiteral("hist.mdb"));
    EXPECT_EQ(runMakeDb({QStringLiteral("--empty"), path}).exitCode, 0);
    db::Connection conn(path);
    EXPECT_TRUE(conn.query(QStringLiteral("SELECT * FROM Hist_Prices_t")).eof());

    const Outcome again = runMakeDb({QStringLiteral("--empty"), path});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.errors.contains(path)) << again.errors.toStdString();
}

TEST(MakeDbProgram, SampleDatabaseAndInstallationFolder)
{
    const QString folder = testenv::makeTempDir();
    const QString path = QDir(folder).filePath(QStringLiteral("hist.mdb"));
    const Outcome made =
        runMakeDb({QStringLiteral("--sample"), path, testenv::dataDir(), QStringLiteral("--appPath"), folder});
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    db::Connection conn(path);
    EXPECT_EQ(conn.query(QStringLiteral("SELECT COUNT(*) AS n FROM Hist_Prices_t")).longValue(QStringLiteral("n")),
              1047 + 65);
    EXPECT_EQ(settings::GetSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath")), folder);
}

TEST(MakeDbProgram, AppPathAloneRecordsTheFolderOfAnExistingDatabase)
{
    const QString folder = testenv::makeTempDir();
    const Outcome recorded = runMakeDb({QStringLiteral("--appPath"), folder});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors.toStdString();
    EXPECT_EQ(settings::GetSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath")), folder);
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST(MakeDbProgram, WrongArgumentsShowTheUsage)
{
    const QString path = QDir(testenv::makeTempDir()).filePath(QStringLiteral("hist.mdb"));
    const QStringList wrong[] = {{},
                                 {QStringLiteral("--empty")},
                                 {QStringLiteral("--sample"), path},
                                 {QStringLiteral("--create"), path},
                                 {QStringLiteral("--empty"), path, QStringLiteral("--appPath")},
                                 {QStringLiteral("--appPath"), QString()}};
    for (const QStringList &args : wrong) {
        const Outcome outcome = runMakeDb(args);
        EXPECT_EQ(outcome.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(outcome.errors.startsWith(QStringLiteral("usage:")));
    }
    EXPECT_FALSE(QFile::exists(path));
}
