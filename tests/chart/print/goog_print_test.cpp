// A whole print job of real quotes through the control, written as a PDF
// file (no printer is installed where the tests run). QM_PRINT_DUMP=<folder>
// keeps the file there, to be looked at.

#include "chart/control/plotvane_p.h"
#include "chart/print/print_destination.h"
#include "platform/runtime/format.h"
#include "platform/settings/settings.h"
#include "platform/surface/printer_surface.h"
#include "platform/ui/messagebox.h"
#include "tests/support/file_size_limit.h"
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
namespace {

// The control's message box for a page that was not written: it names the
// file, below `folder`, and why.
void expectNotPrintedMessage(const std::vector<ui::MessageRequest> &shown, const QString &folder,
                             const QString &reason)
{
    ASSERT_EQ(shown.size(), 1u);
    const QString &text = shown[0].text;
    EXPECT_TRUE(text.startsWith("The chart was not printed.\r\nCannot write \"" + folder + "/GOOG chart "))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(".pdf\": " + reason)) << text.toStdString();
    EXPECT_EQ(shown[0].title, "PlotvaneLib");
    EXPECT_EQ(shown[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(shown[0].buttons, ui::Buttons::OK);
}

} // namespace

// A folder that takes no file (it would lie below a file): nothing is
// written, and the message says where and why.
TEST(GoogPrint, UnwritableFolderPrintsNothingAndSaysSo)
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
    expectNotPrintedMessage(boxes.shown, file + "/inside", "Not a directory");
    EXPECT_FALSE(QFileInfo::exists(file + "/inside"));
}

namespace {

// Prints the chart of a control holding only `symbol` (a symbol without
// prices still prints a page) into a fresh folder; returns the folder.
QString printInFreshFolder(const QString &symbol, int jobs = 1)
{
    testenv::freshSettingsStore();
    const QString folder = testenv::makeTempDir();
    settings::SaveSetting(settings::appName(), "Settings", "PrintFolder", folder);
    chart::Plotvane control;
    chart::PlotvanePrivate::get(control).state().Symbol = symbol;
    for (int k = 0; k < jobs; ++k)
        control.DoPrint();
    return folder;
}

bool wholePdf(const QString &path)
{
    QFile pdf(path);
    if (!pdf.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = pdf.readAll();
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

} // namespace

// Two jobs in one second each leave a whole file: the second is numbered
// when the first took the name.
TEST(GoogPrint, TwoPrintsInOneSecondLeaveTwoFiles)
{
    if (surface::PrinterSurface::hasDefaultPrinter())
        GTEST_SKIP() << "a printer is installed: the job would go to it";
    ui::ScriptedMessageBoxes boxes;
    ui::setMessageBoxes(&boxes);
    const QString folder = printInFreshFolder("GOOG", 2);
    ui::setMessageBoxes(nullptr);
    const QStringList files = QDir(folder).entryList({"GOOG chart *.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2);
    if (files[0].size() != files[1].size()) { // both in the same second
        const bool numberedFirst = files[0].size() > files[1].size();
        EXPECT_EQ(files[numberedFirst ? 0 : 1], files[numberedFirst ? 1 : 0].chopped(4) + " (2).pdf");
    }
    for (const QString &f : files)
        EXPECT_TRUE(wholePdf(QDir(folder).filePath(f))) << f.toStdString();
    EXPECT_TRUE(boxes.shown.empty());
}

// A page that could not be written whole (the file may not grow past 2 KB,
// as on a full disk) leaves no file, and nothing is said.
// A page that could not be written whole (the file may not grow, as on a
// full disk) leaves no file, and the message says so.
TEST(GoogPrint, PageNotWrittenWholeLeavesNoFileAndSaysSo)
{
    if (surface::PrinterSurface::hasDefaultPrinter())
        GTEST_SKIP() << "a printer is installed: the job would go to it";
    ui::ScriptedMessageBoxes boxes;
    ui::setMessageBoxes(&boxes);
    QString folder;
    {
        const testenv::FileSizeLimit limit(2048);
        folder = printInFreshFolder("GOOG");
    }
    ui::setMessageBoxes(nullptr);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    expectNotPrintedMessage(boxes.shown, folder, "the file could not be written whole");
}

// A symbol too long for a file name still prints, under a name cut short.
TEST(GoogPrint, LongSymbolStillGivesAPdf)
{
    if (surface::PrinterSurface::hasDefaultPrinter())
        GTEST_SKIP() << "a printer is installed: the job would go to it";
    const QString symbol = QString(400, QChar(0x20AC));
    const QString folder = printInFreshFolder(symbol);
    const QStringList files = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(symbol.left(70)));
    EXPECT_TRUE(wholePdf(QDir(folder).filePath(files[0])));
}
