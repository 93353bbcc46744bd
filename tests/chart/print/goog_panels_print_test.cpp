// Real quotes printed through the control as PDF files (no printer is
// installed where the tests run), one page for each pair of panel kinds, the
// five pairs holding all eleven kinds. QM_PRINT_DUMP=<folder> keeps the files
// there, one subfolder a pair, to be looked at.

#include "chart/control/plotvane.h"
#include "platform/settings/settings.h"
#include "platform/surface/printer_surface.h"
#include "platform/ui/messagebox.h"
#include "tests/support/testenv.h"
#include "tools/makedb.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(GoogPrint, EveryPanelKindToPdf)
{
    if (surface::PrinterSurface::hasDefaultPrinter())
        GTEST_SKIP() << "a printer is installed: the jobs would go to it";
    testenv::freshSettingsStore();
    ui::ScriptedMessageBoxes boxes;
    ui::setMessageBoxes(&boxes);
    const QString dump = qEnvironmentVariable("QM_PRINT_DUMP");
    const QString root = dump.isEmpty() ? testenv::makeTempDir() : dump;
    const QString dbPath = QDir(testenv::makeTempDir()).filePath("hist.mdb");
    makedb::createSampleDatabase(dbPath, testenv::dataDir());
    const auto save = [](const QString &key, const QString &value) {
        settings::SaveSetting(settings::appName(), "Settings", key, value);
    };

    chart::Plotvane control;
    control.setDataBasePath(dbPath);
    control.setSymbol("GOOG");
    control.setCompanyName("Google Inc.");
    control.setMovingAverage1(-1);
    control.setBollingerBands(-1);
    for (const auto &[top, bottom] : {std::pair{1, 3}, {2, 10}, {7, 8}, {6, 9}, {11, 5}}) {
        const QString folder = QDir(root).filePath(QStringLiteral("panels %1 %2").arg(top).arg(bottom));
        QDir().mkpath(folder);
        save("PrintFolder", folder);
        save("TopIndicator", QString::number(top));
        save("BottomIndicator", QString::number(bottom));
        control.DoPrint();

        const QStringList files = QDir(folder).entryList({"GOOG chart *.pdf"});
        ASSERT_EQ(files.size(), 1) << top << " " << bottom;
        QFile pdf(QDir(folder).filePath(files.first()));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
        EXPECT_GT(pdf.size(), 10000);
    }
    ui::setMessageBoxes(nullptr);
    EXPECT_TRUE(boxes.shown.empty());
}
