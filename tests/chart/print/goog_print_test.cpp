// A whole print job of real quotes through the control, written as a PDF
// file (no printer is installed where the tests run). QM_PRINT_DUMP=<folder>
// keeps the file there, to be looked at.

#include "chart/control/plotvane_p.h"
#include "chart/print/print_destination.h"
#include "platform/runtime/format.h"
#include "platform/settings/settings.h"
#include "platform/surface/printer_surface.h"
#include "platform/ui/messagebox.h"
#include "tests/support/testenv.h"
#include "tools/makedb.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(GoogPrint, CandlesWithEveryOverlayToPdf)
{
    if (surface::PrinterSurface::hasDefaultPrinter())
        GTEST_SKIP() << "a printer is installed: the job would go to it";
    testenv::freshSettingsStore();
    ui::ScriptedMessageBoxes boxes;
    ui::setMessageBoxes(&boxes);
    const QString dump = qEnvironmentVariable("QM_PRINT_DUMP");
    const QString folder = dump.isEmpty() ? testenv::makeTempDir() : dump;
    QDir().mkpath(folder);
    settings::SaveSetting(settings::appName(), "Settings", "PrintFolder", folder);
    const QString dbPath = QDir(testenv::makeTempDir()).filePath("hist.mdb");
    makedb::createSampleDatabase(dbPath, testenv::dataDir());

    {
        chart::Plotvane control;
        control.setDataBasePath(dbPath);
        control.setSymbol("GOOG");
        control.setCompanyName("Google Inc.");
        control.setStrategyText("Strategy: buy the dips, sell the rallies");
        control.setMovingAverage1(-1);
        control.setMovingAverage2(-1);
        control.setMovingAverage3(-1);
        control.setBollingerBands(-1);
        control.setEnvelopes(-1);
        const auto &dates = chart::PlotvanePrivate::get(control).state().Series.TradingDates;
        control.setBuyDates(rt::dateText(dates(100)) + " " + rt::dateText(dates(40)));
        control.setSellDates(rt::dateText(dates(70)) + " " + rt::dateText(dates(12)));
        control.DoPrint();
    }
    ui::setMessageBoxes(nullptr);

    const QStringList files = QDir(folder).entryList({"GOOG chart *.pdf"});
    ASSERT_FALSE(files.isEmpty());
    QFile pdf(QDir(folder).filePath(files.last()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    EXPECT_GT(pdf.size(), 10000);
    EXPECT_TRUE(boxes.shown.empty());
}

// A PDF file that cannot be written is a printer that fails every step:
// nothing is printed, nothing is said and nothing leaves the member.
TEST(GoogPrint, UnwritableFolderPrintsNothing)
{
    if (surface::PrinterSurface::hasDefaultPrinter())
        GTEST_SKIP() << "a printer is installed: the job would go to it";
    testenv::freshSettingsStore();
    ui::ScriptedMessageBoxes boxes;
    ui::setMessageBoxes(&boxes);
    const QString file = QDir(testenv::makeTempDir()).filePath("a file");
    QFile(file).open(QIODevice::WriteOnly);
    settings::SaveSetting(settings::appName(), "Settings", "PrintFolder", file + "/inside");
    {
        chart::Plotvane control;
        chart::PlotvanePrivate::get(control).state().Symbol = "GOOG";
        control.DoPrint();
    }
    ui::setMessageBoxes(nullptr);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(QFileInfo::exists(file + "/inside"));
}
