#include "chart/control/plotvane_p.h"
#include "chart/print/print_destination.h"
#include "print_fixture.h"
#include "platform/settings/settings.h"
#include "platform/ui/messagebox.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

using namespace print_test;

namespace {

class DoPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::freshSettingsStore();
        ui::setMessageBoxes(&boxes);
        chart::print::setPrinterOpener([this](const QString &symbol) {
            openedFor << symbol;
            return std::make_unique<surface::RecordingSurface>(SW, SH);
        });
        control = std::make_unique<chart::Plotvane>();
        chart::PlotvanePrivate::get(*control).setChartSurface(std::make_unique<surface::RecordingSurface>(6735, 5430));
    }
    void TearDown() override
    {
        chart::print::setPrinterOpener({});
        ui::setMessageBoxes(nullptr);
    }

    ui::ScriptedMessageBoxes boxes;
    QStringList openedFor;
    std::unique_ptr<chart::Plotvane> control;
};

} // namespace

TEST_F(DoPrintTest, EmptySymbolOnlySaysSo)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(control.get(), "DoPrint"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "There is no chart to print");
    EXPECT_EQ(boxes.shown[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(boxes.shown[0].buttons, ui::Buttons::OK);
    EXPECT_TRUE(openedFor.isEmpty());
}

// A symbol without prices still prints a whole page, which the job ends; the
// control and its screen picture stay as they were.
TEST_F(DoPrintTest, SymbolPrintsOnePageAndLeavesTheControlAlone)
{
    chart::ChartState &s = chart::PlotvanePrivate::get(*control).state();
    s.Symbol = QStringLiteral("MSFT");
    s.CompanyName = QStringLiteral("Microsoft");
    std::vector<Record> page;
    chart::print::setPrinterOpener([&](const QString &symbol) {
        openedFor << symbol;
        // The page lives only during the job: its records are kept at its end.
        struct Kept : surface::RecordingSurface {
            std::vector<Record> &out;
            explicit Kept(std::vector<Record> &o) : RecordingSurface(SW, SH), out(o) { setTwipsPerPixel(1, 1); }
            ~Kept() override { out = records(); }
        };
        return std::make_unique<Kept>(page);
    });
    control->DoPrint();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(openedFor, QStringList{"MSFT"});
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.back().kind, RecordKind::EndDoc);
    bool titled = false;
    for (const Record &r : page)
        titled |= r.kind == RecordKind::Print && r.text.startsWith("Price History - Microsoft");
    EXPECT_TRUE(titled);
    auto &screen = static_cast<surface::RecordingSurface &>(chart::PlotvanePrivate::get(*control).chartSurface());
    EXPECT_TRUE(screen.records().empty());
    EXPECT_EQ(s.StartingIndex, 0);
}

// Without a printer the page goes to a PDF file named after the symbol and
// the time, in the folder of "PrintFolder" when it is set.
TEST(PrintDestination, PdfFileNamedAfterSymbolAndTime)
{
    testenv::freshSettingsStore();
    const QDateTime when(QDate(2026, 12, 14), QTime(9, 5, 7));
    const QString docs = QFileInfo(chart::print::PrintPdfPath("GOOG", when)).absolutePath();
    EXPECT_EQ(QFileInfo(chart::print::PrintPdfPath("GOOG", when)).fileName(), "GOOG chart 2026-12-14 09-05-07.pdf");
    EXPECT_EQ(QFileInfo(chart::print::PrintPdfPath("A/B\\C:D*?\"<>|\n", when)).fileName(),
              "A_B_C_D_______ chart 2026-12-14 09-05-07.pdf");
    EXPECT_EQ(QFileInfo(chart::print::PrintPdfPath("../x", when)).absolutePath(), docs);

    const QString folder = testenv::makeTempDir();
    settings::SaveSetting(settings::appName(), "Settings", "PrintFolder", folder);
    EXPECT_EQ(chart::print::PrintPdfPath("^GSPC", when), QDir(folder).filePath("^GSPC chart 2026-12-14 09-05-07.pdf"));
}

// A name already taken gets the next free number: " (2)", " (3)", ... before
// ".pdf". A symbol too long for a file name is cut short to the 255 bytes of
// UTF-8 a name may take, never inside a character.
TEST(PrintDestination, TakenNamesAreNumberedAndLongSymbolsCutShort)
{
    testenv::freshSettingsStore();
    const QString folder = testenv::makeTempDir();
    settings::SaveSetting(settings::appName(), "Settings", "PrintFolder", folder);
    const QDateTime when(QDate(2026, 12, 14), QTime(9, 5, 7));
    EXPECT_EQ(QFileInfo(chart::print::PrintPdfPath("GOOG", when, 12)).fileName(),
              "GOOG chart 2026-12-14 09-05-07 (12).pdf");

    const QString rest = " chart 2026-12-14 09-05-07.pdf"; // 30 bytes
    struct Case {
        QString symbol;
        QString kept;
    };
    const Case cases[] = {
        {QString(300, 'A'), QString(225, 'A')},
        {QString(100, QChar(0x20AC)), QString(75, QChar(0x20AC))},  // 3 bytes each
        {QString(150, QChar(0xC4)), QString(112, QChar(0xC4))},     // 2 bytes each: 224
        {QString::fromUtf8("\U0001F4C8").repeated(70), QString::fromUtf8("\U0001F4C8").repeated(56)}, // 4 each
    };
    for (const Case &c : cases) {
        const QString name = QFileInfo(chart::print::PrintPdfPath(c.symbol, when)).fileName();
        EXPECT_EQ(name, c.kept + rest);
        EXPECT_LE(name.toUtf8().size(), 255);
    }
    const QString numbered = QFileInfo(chart::print::PrintPdfPath(QString(300, 'A'), when, 2)).fileName();
    EXPECT_EQ(numbered, QString(221, 'A') + " chart 2026-12-14 09-05-07 (2).pdf");
}

// The file of a new job is made at once, empty, under the first name no file
// has; a link counts as a file, even one that leads nowhere.
TEST(PrintDestination, NewJobFileNeverReplacesOne)
{
    testenv::freshSettingsStore();
    const QString folder = QDir(testenv::makeTempDir()).filePath("prints");
    settings::SaveSetting(settings::appName(), "Settings", "PrintFolder", folder);
    const QDateTime when(QDate(2026, 12, 14), QTime(9, 5, 7));
    const QString first = chart::print::CreatePrintPdfFile("GOOG", when);
    EXPECT_EQ(first, QDir(folder).filePath("GOOG chart 2026-12-14 09-05-07.pdf"));
    EXPECT_TRUE(QFileInfo::exists(first));
    ASSERT_TRUE(QFile::link(QDir(folder).filePath("nowhere"), chart::print::PrintPdfPath("GOOG", when, 2)));
    EXPECT_EQ(chart::print::CreatePrintPdfFile("GOOG", when), chart::print::PrintPdfPath("GOOG", when, 3));
    EXPECT_EQ(chart::print::CreatePrintPdfFile("GOOG", when), chart::print::PrintPdfPath("GOOG", when, 4));
    EXPECT_EQ(QFileInfo(first).size(), 0);
}
