/*
 * Runs the built qm-makedb program, named by the QM_MAKEDB_PROGRAM macro, as a child process. Each
 * run is checked for its exit code (0 for success, 1 for a refused run, 2 for bad arguments), its
 * standard output and error text, the files and folders it leaves, and the Config/AppPath setting
 * it writes. The test reads that setting through the same settings store the program writes to.
 */
#include "platform/db/database.h"
#include "platform/settings/settings.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// exitCode is -1 when the process did not exit normally, which keeps a crash apart from the
// program's own codes 0, 1 and 2.
struct Outcome {
    int exitCode;
    QString output;
    QString errors;
};

Outcome runMakeDb(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(QM_MAKEDB_PROGRAM), args);
    // Waits at most 60000 ms for the child to finish.
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QString appPathSetting()
{
    // The key the program writes when given --appPath.
    return settings::GetSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath"));
}

QString exportFolder(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("Export"));
}

} // namespace

TEST(MakeDbProgram, EmptyDatabaseOnceOnly)
{
    const QString path = QDir(testenv::makeTempDir()).filePath(QStringLiteral("hist.mdb"));
    // A second --empty run on the same path must be refused with exit code 1 and must name the
    // path on standard error.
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
    EXPECT_EQ(appPathSetting(), folder);
    EXPECT_TRUE(QFileInfo(exportFolder(folder)).isDir());
}

TEST(MakeDbProgram, AppPathAloneRecordsTheFolderAndMakesItsExportFolder)
{
    const QString folder = testenv::makeTempDir();
    const Outcome recorded = runMakeDb({QStringLiteral("--appPath"), folder});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors.toStdString();
    EXPECT_EQ(appPathSetting(), folder);
    // With --appPath alone no database is made, so Export is the only entry in the folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Export")});
    EXPECT_TRUE(QFileInfo(exportFolder(folder)).isDir());
    EXPECT_EQ(recorded.output, QStringLiteral("Created the export folder ") + exportFolder(folder) + u'\n');

    // An export folder that is there is kept as it is, and nothing is said.
    QFile exported(QDir(exportFolder(folder)).filePath(QStringLiteral("GOOG.txt")));
    ASSERT_TRUE(exported.open(QIODevice::WriteOnly));
    exported.close();
    // makeExportFolder finds the folder already there, so this run prints nothing, and the file
    // inside Export stays.
    const Outcome again = runMakeDb({QStringLiteral("--appPath"), folder});
    ASSERT_EQ(again.exitCode, 0) << again.errors.toStdString();
    EXPECT_TRUE(again.output.isEmpty()) << again.output.toStdString();
    EXPECT_TRUE(exported.exists());
}

TEST(MakeDbProgram, ExportFolderOfANewFolderAndBesideANewDatabase)
{
    // A folder that is not there yet is made with its export folder, so the
    // database can then be made in it.
    const QString folder = QDir(testenv::makeTempDir()).filePath(QStringLiteral("quotes"));
    const QString path = QDir(folder).filePath(QStringLiteral("hist.mdb"));
    // The export folder is made first, together with its missing parent. The database is then
    // created inside that parent, so the output lists the folder line before the Created line.
    const Outcome made = runMakeDb({QStringLiteral("--empty"), path, QStringLiteral("--appPath"), folder});
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    EXPECT_TRUE(QFileInfo(exportFolder(folder)).isDir());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(made.output, QStringLiteral("Created the export folder ") + exportFolder(folder) +
                               QStringLiteral("\nCreated ") + path + u'\n');
    EXPECT_EQ(appPathSetting(), folder);
}

TEST(MakeDbProgram, AFileInTheWayOfTheExportFolderStopsTheRun)
{
    const QString folder = testenv::makeTempDir();
    const QString path = QDir(folder).filePath(QStringLiteral("hist.mdb"));
    // A plain file named Export sits where the export folder would go.
    QFile inTheWay(exportFolder(folder));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.write("the user's own file");
    inTheWay.close();
    // Saves an earlier value, so the test can show that a refused run leaves the setting alone.
    settings::SaveSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath"),
                          QStringLiteral("/earlier/folder"));

    // Both runs, with and without a database, fail the same way. The program makes the export
    // folder before the database and before the setting.
    const QStringList runs[] = {{QStringLiteral("--appPath"), folder},
                                {QStringLiteral("--empty"), path, QStringLiteral("--appPath"), folder}};
    for (const QStringList &args : runs) {
        const Outcome refused = runMakeDb(args);
        EXPECT_EQ(refused.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_EQ(refused.errors, QStringLiteral("qm-makedb: Cannot make the export folder '") + exportFolder(folder) +
                                      QStringLiteral("': a file of that name is in the way\n"));
        EXPECT_TRUE(refused.output.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(appPathSetting(), QStringLiteral("/earlier/folder"));
    ASSERT_TRUE(inTheWay.open(QIODevice::ReadOnly));
    EXPECT_EQ(inTheWay.readAll(), QByteArray("the user's own file"));
}

TEST(MakeDbProgram, WrongArgumentsShowTheUsage)
{
    const QString path = QDir(testenv::makeTempDir()).filePath(QStringLiteral("hist.mdb"));
    // In order: no arguments; --empty without a path; --sample without a data folder; an unknown
    // option; --appPath without a folder; --appPath with an empty folder. Each must get the usage
    // text and exit code 2.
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
    // Argument errors stop the run before any file is made.
    EXPECT_FALSE(QFile::exists(path));
}
