// The demo's database step (scripts/demo-database) run twice, as two runs of
// scripts/demo run it: the first makes the sample database, a symbol imported
// in between is still there after the second, and the export wizard's preset
// output folder exists after each.

#include "tests/importwizard/core/engine_fixture.h"

#include <QFileInfo>
#include <QProcess>

namespace {

struct StepRun {
    int status = -1;
    QString output;
    QString errors;
};

StepRun runDatabaseStep(const QString &dataFolder)
{
    QProcess step;
    step.start(QStringLiteral(QM_SOURCE_DIR "/scripts/demo-database"),
               {QStringLiteral(QM_MAKEDB_PROGRAM), dataFolder});
    StepRun run;
    if (!step.waitForFinished(60000)) {
        step.kill();
        return run;
    }
    run.status = step.exitStatus() == QProcess::NormalExit ? step.exitCode() : -1;
    run.output = QString::fromLocal8Bit(step.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(step.readAllStandardError());
    return run;
}

QString appPath()
{
    return settings::GetSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath"));
}

class DemoDatabaseTest : public importtest::EngineTest {};

TEST_F(DemoDatabaseTest, SecondRunKeepsWhatWasImportedAndTheExportFolderExists)
{
    // A fresh build has no demo-data folder yet.
    const QString data = QDir(testenv::makeTempDir()).filePath(QStringLiteral("demo-data"));
    const QString exportFolder = QDir(data).filePath(QStringLiteral("Export"));
    dbPath = QDir(data).filePath(QStringLiteral("hist.mdb"));

    const StepRun first = runDatabaseStep(data);
    ASSERT_EQ(first.status, 0) << first.errors.toStdString();
    EXPECT_EQ(first.output, QStringLiteral("quote database: made the sample ") + dbPath + u'\n');
    EXPECT_TRUE(QFileInfo(exportFolder).isDir());
    EXPECT_EQ(appPath(), data);

    // The user imports a symbol into the demo's database, removes the
    // export folder and points the settings elsewhere.
    write(QStringLiteral("XYZ.csv"), importtest::quoteLines(3));
    run({QStringLiteral("XYZ.csv")});
    ASSERT_EQ(importwizard::gLog, QStringLiteral("XYZ.csv - imported successfully\r\n"));
    const std::vector<importtest::PriceRow> imported = prices(QStringLiteral("XYZ"));
    ASSERT_EQ(imported.size(), 3u);
    ASSERT_TRUE(QDir(exportFolder).removeRecursively());
    settings::SaveSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath"), appFolder);

    const StepRun second = runDatabaseStep(data);
    ASSERT_EQ(second.status, 0) << second.errors.toStdString();
    EXPECT_EQ(second.output, QStringLiteral("quote database: using the existing ") + dbPath +
                                 QStringLiteral(" (remove it to start again from the sample)\n"));
    EXPECT_EQ(symbols(), (QStringList{QStringLiteral("GOOG"), QStringLiteral("MSFT"), QStringLiteral("XYZ")}));
    EXPECT_EQ(prices(QStringLiteral("XYZ")), imported);
    EXPECT_TRUE(QFileInfo(exportFolder).isDir());
    EXPECT_EQ(appPath(), data);
}

} // namespace
