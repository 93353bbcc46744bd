// Whole runs of histload through its windows: files chosen, settings picked,
// "Start Import" into a real hist.mdb, the log page, the saved set, and a
// second run from that set.

#include "wizard_fixture.h"

#include "importwizard/core/modmain.h"
#include "importwizard/core/overwrite_prompt.h"
#include "platform/db/database.h"
#include "platform/settings/settings.h"
#include "tests/importwizard/core/engine_fixture.h"
#include "tools/makedb.h"
#include "wizardshared/named_sets.h"

#include <QApplication>
#include <QGuiApplication>
#include <functional>

using namespace importtest;

namespace {

// The overwrite question answered by the test, with a look at the wizard
// while the question is open.
class WatchedPrompt : public OverwritePrompt {
public:
    // Records each symbol asked about, runs the test's hook while the question is open, and can
    // set OverwriteAll on the global settings so the rest of the run is not asked; it answers
    // false every time.
    bool Ask(const QString &symbol) override
    {
        asked.append(symbol);
        if (whileAsked)
            whileAsked();
        if (overwriteAll)
            gSettings().OverwriteAll = true;
        return false;
    }
    QStringList asked;
    bool overwriteAll = false;
    // Runs inside Ask, that is in the middle of an import, so a test can look at the windows and
    // the cursor while the import is still going.
    std::function<void()> whileAsked;
};

// Clears the text recordset, the connection and the log and makes a new settings object, so
// nothing from an earlier run or test reaches the next; SetUp, TearDown and restartProgram all
// call it.
void resetImportGlobals()
{
    gTextRs.reset();
    gConn.reset();
    gLog.clear();
    renewSettings();
}

class ImportRunTest : public HistloadTest {
protected:
    void SetUp() override
    {
        HistloadTest::SetUp();
        resetImportGlobals();
        // The prompt is a fixture member, so TearDown removes it again before the fixture is
        // destroyed.
        setOverwritePrompt(&prompt);
        const QString appFolder = testenv::makeTempDir();
        dbPath = QDir(appFolder).filePath(QStringLiteral("hist.mdb"));
        // Each test gets a new quote database in its own temporary folder; priceCount reads the
        // imported prices back from this file.
        makedb::createQuoteDatabase(dbPath);
        // AppPath is stored under Config and names the folder that holds hist.mdb.
        settings::SaveSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath"), appFolder);
        // The quote files go in a second temporary folder, apart from the database.
        folder = testenv::makeTempDir();
    }
    void TearDown() override
    {
        setOverwritePrompt(nullptr);
        resetImportGlobals();
        HistloadTest::TearDown();
    }

    // A new run of the program on the same database and settings store.
    void restartProgram()
    {
        // The old wizard is destroyed before the globals are reset and a new one built; ends is
        // not reset, so program ends add up over restarts.
        wizard.reset();
        resetImportGlobals();
        // Cleared so the message boxes of the new run are counted from zero.
        boxes.shown.clear();
        wizard = std::make_unique<ImportWizard>();
        wizard->wizard().setProgramEnd([this] { ++ends; });
        wizard->start();
    }

    // Page 2 set for comma-separated MM/DD/YYYY lines (the engine tests' quote lines).
    void chooseCommaMonthFirst()
    {
        pick(page2().cbDateSeparator, 2); // "/"
        pick(page2().cbDateFormat, 3);    // MM/DD/YYYY
        pick(page2().cbSeparator, 0);     // "Comma (,)"
    }

    QStringList quoteFiles(const QStringList &names, int days = 5)
    {
        QStringList paths;
        // Every file gets the same quoteLines(days) content, so with the default of 5 each symbol
        // ends up with five price rows.
        for (const QString &name : names)
            paths.append(writeFile(folder, name, quoteLines(days)));
        return paths;
    }

    qint64 priceCount(const QString &symbol) const
    {
        // Opens a fresh connection per call and binds the symbol as a parameter; the count is of
        // price rows joined to that symbol's stock row.
        db::Connection conn(dbPath);
        return static_cast<qint64>(conn.query(QStringLiteral("SELECT count(*) AS n FROM Hist_Prices_t INNER JOIN "
                                                             "Stock_Info_t ON ID = Stock_Info_ID WHERE Symbol = ?"),
                                              {symbol})
                                       .number(QStringLiteral("n")));
    }

    QStringList savedNames() const { return wizardshared::NamedSets(QStringLiteral("Import")).names(); }

    WatchedPrompt prompt;
    QString dbPath;
    QString folder;
};

// Ticks a check box or list entry with the mouse.
void clickItem(QListWidget *list, int row)
{
    // Clicks the centre of the item's rectangle on the viewport, so the selection arrives through
    // mouse events as a person's click would.
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

TEST_F(ImportRunTest, GoogSampleImportedSavedAndLoadedAgainInASecondRun)
{
    const QString goog = QDir(folder).filePath(QStringLiteral("goog.csv"));
    // The sample is copied under a shorter name, and the symbol asked about in the second run
    // comes from this name.
    ASSERT_TRUE(QFile::copy(QDir(testenv::dataDir()).filePath(QStringLiteral("goog-2004-2008.csv")), goog));
    chooseFiles({goog});
    click(page1().butNext);
    ASSERT_EQ(wizard->wizard().currentPage(), &page2());
    // The first line is the column header, which the skip count of 1 typed below leaves out of the
    // import.
    EXPECT_EQ(page2().lstSample->item(0)->text(), QStringLiteral("Date,Open,High,Low,Close,Volume,Adj Close"));
    pick(page2().cbDateSeparator, 0); // "-"
    pick(page2().cbDateFormat, 5);    // YYYY-MM-DD
    pick(page2().cbSeparator, 0);
    QTest::keyClicks(page2().txtSkipLines, QStringLiteral("1"));
    click(page2().butNext);

    ASSERT_EQ(wizard->wizard().currentPage(), &page3());
    EXPECT_FALSE(page2().isVisible());
    // The log page shows lines ending in a newline, while gLog keeps CRLF endings.
    EXPECT_EQ(page3().txtLog->toPlainText(), QStringLiteral("goog.csv - imported successfully\n"));
    EXPECT_EQ(gLog, QStringLiteral("goog.csv - imported successfully\r\n"));
    EXPECT_TRUE(boxes.shown.empty());
    // 1047 is the expected row count for that symbol once the header line is skipped.
    EXPECT_EQ(priceCount(QStringLiteral("GOOG")), 1047);

    click(page3().chSaveSettings);
    // The name box starts with a default name, so it is cleared before typing.
    page3().txtSetName->clear();
    QTest::keyClicks(page3().txtSetName, QStringLiteral("Yahoo daily"));
    click(page3().cmdFinish);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(savedNames(), QStringList{QStringLiteral("Yahoo daily")});

    // A second program on the same database and settings store must list the saved set, and
    // highlighting it must restore page 2 as it was saved.
    restartProgram();
    chooseFiles({goog});
    click(page1().chUseSaveSettings);
    ASSERT_EQ(page1().lstSettings->count(), 1);
    clickItem(page1().lstSettings, 0);
    click(page1().butNext);
    ASSERT_EQ(wizard->wizard().currentPage(), &page2());
    EXPECT_EQ(page2().cbDateSeparator->currentText(), QStringLiteral("-"));
    EXPECT_EQ(page2().cbDateFormat->currentText(), QStringLiteral("YYYY-MM-DD"));
    EXPECT_EQ(page2().cbSeparator->currentIndex(), 0);
    EXPECT_EQ(page2().txtSkipLines->text(), QStringLiteral("1"));
    click(page2().butNext);
    // The symbol now exists, so the import asks about it, in the case the file name uses; the
    // count below is the same as after the first run.
    EXPECT_EQ(prompt.asked, QStringList{QStringLiteral("goog")}); // the symbol as the file names it
    EXPECT_EQ(gLog, QStringLiteral("goog.csv - imported successfully\r\n"));
    EXPECT_EQ(priceCount(QStringLiteral("GOOG")), 1047);
}

TEST_F(ImportRunTest, FiveChosenFilesAreImportedInTheirOrder)
{
    const QStringList names = {QStringLiteral("EEE.csv"), QStringLiteral("BBB.csv"), QStringLiteral("DDD.csv"),
                               QStringLiteral("AAA.csv"), QStringLiteral("CCC.csv")};
    // The files are chosen out of alphabetical order, and the log lines must follow the chosen
    // order.
    chooseFiles(quoteFiles(names));
    click(page1().butNext);
    chooseCommaMonthFirst();
    click(page2().butNext);
    QString expected;
    for (const QString &name : names)
        expected += name + QStringLiteral(" - imported successfully\r\n");
    EXPECT_EQ(gLog, expected);
    for (const QString &name : names)
        EXPECT_EQ(priceCount(name.left(3)), 5) << name.toStdString();
}

TEST_F(ImportRunTest, BackAndAnotherStartImportRunWithAFreshLogAndSettings)
{
    chooseFiles(quoteFiles({QStringLiteral("AAA.csv"), QStringLiteral("BBB.csv")}));
    click(page1().butNext);
    chooseCommaMonthFirst();
    click(page2().butNext); // new symbols: nothing asked
    EXPECT_TRUE(prompt.asked.isEmpty());

    // Back from the log page and a second Start Import over the same files, whose symbols now
    // exist in the database.
    click(page3().cmdBack);
    prompt.overwriteAll = true;
    click(page2().butNext);
    // Only AAA is asked: the prompt sets OverwriteAll at the first question, and BBB goes through
    // without one.
    EXPECT_EQ(prompt.asked, QStringList{QStringLiteral("AAA")}) << "overwrite all holds for the rest of the run";

    click(page3().cmdBack);
    prompt.overwriteAll = false;
    // The address of the current settings object is kept to show that each Start Import makes a
    // new one.
    clsImportSettings *before = &gSettings();
    click(page2().butNext);
    EXPECT_EQ(prompt.asked, (QStringList{"AAA", "AAA", "BBB"})) << "a new run asks again";
    // gLog holds only the last run's two lines, so each run starts a new log.
    EXPECT_EQ(gLog, QStringLiteral("AAA.csv - imported successfully\r\nBBB.csv - imported successfully\r\n"));
    EXPECT_EQ(page3().txtLog->toPlainText(),
              QStringLiteral("AAA.csv - imported successfully\nBBB.csv - imported successfully\n"));
    EXPECT_NE(&gSettings(), before);
}

TEST_F(ImportRunTest, PagesTakeNoInputAndShowTheWaitCursorWhileTheImportRuns)
{
    // The first run puts AAA into the database, so the second run asks about it and the hook gets
    // to look at the wizard during the import.
    chooseFiles(quoteFiles({QStringLiteral("AAA.csv")}));
    click(page1().butNext);
    chooseCommaMonthFirst();
    click(page2().butNext);
    click(page3().cmdBack);

    bool looked = false;
    prompt.whileAsked = [&] {
        looked = true;
        EXPECT_TRUE(page2().isVisible()) << "the settings page stays on the screen";
        EXPECT_FALSE(page3().isVisible());
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Cancel, Back and a close request are tried while the import runs; none may show a box,
        // and the close must be refused.
        click(page2().butCancel);
        click(page2().butBack);
        EXPECT_FALSE(page2().close());
    };
    click(page2().butNext);
    EXPECT_TRUE(looked);
    EXPECT_TRUE(boxes.shown.empty()) << "no quit question while importing";
    EXPECT_EQ(wizard->wizard().currentPage(), &page3());
    // After the run the wait cursor is taken off again.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ImportRunTest, AFileBoxFilledByHandImportsNothingAndShowsAnEmptyLog)
{
    // A path typed by hand is not a chosen file, so the import has nothing to read and writes no
    // log line.
    QTest::keyClicks(page1().txtListFiles, QStringLiteral("/q/a.csv"));
    click(page1().butNext);
    chooseCommaMonthFirst();
    click(page2().butNext);
    EXPECT_EQ(wizard->wizard().currentPage(), &page3());
    EXPECT_TRUE(page3().txtLog->toPlainText().isEmpty());
    EXPECT_TRUE(gLog.isEmpty());
}

TEST_F(ImportRunTest, FinishSavesOnlyWithTheBoxTickedAndANameGiven)
{
    // Each case restarts the program first; the second case ticks the box but gives an empty name
    // and saves nothing.
    const struct {
        bool tick;
        const char *name;
        QStringList saved;
    } cases[] = {
        {false, "Unticked", {}},
        {true, "", {}},
        {true, "Mine", {"Mine"}},
    };
    for (const auto &c : cases) {
        restartProgram();
        wizard->wizard().showPage(&page3());
        if (c.tick)
            click(page3().chSaveSettings);
        page3().txtSetName->setText(QString::fromLatin1(c.name));
        click(page3().cmdFinish);
        // &c - cases is the case's index, and ends grows by one per Finish across restarts, so the
        // first case expects 1 and the third 3.
        EXPECT_EQ(ends, int(&c - cases) + 1) << c.name;
        EXPECT_EQ(savedNames(), c.saved) << c.name;
    }
}

TEST_F(ImportRunTest, AReservedSetNameIsRefusedWithItsReasonAndThePageStays)
{
    wizard->wizard().showPage(&page3());
    click(page3().chSaveSettings);
    // NamesOfSettings is the key the saved names are listed under, as the unreadable-set test
    // writes it, so it is refused as a set's name.
    page3().txtSetName->setText(QStringLiteral("NamesOfSettings"));
    click(page3().cmdFinish);
    EXPECT_EQ(ends, 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Data Import Module"));
    EXPECT_TRUE(page3().isVisible());
    EXPECT_TRUE(savedNames().isEmpty());
}

TEST_F(ImportRunTest, SavedSetListsOnBothPagesAndANameClickedIntoTheNameBox)
{
    // GetFromForm copies the page 2 controls into the new settings object, which is then saved
    // under two names.
    renewSettings().GetFromForm(page2());
    gSettings().Save(QStringLiteral("First"));
    gSettings().Save(QStringLiteral("Second"));

    // Ticking fills the page 1 list with the saved names, and unticking empties it.
    click(page1().chUseSaveSettings);
    EXPECT_EQ(page1().lstSettings->count(), 2);
    click(page1().chUseSaveSettings);
    EXPECT_EQ(page1().lstSettings->count(), 0);
    // Ticked, nothing highlighted: page 2 as it was.
    click(page1().chUseSaveSettings);
    QTest::keyClicks(page1().txtListFiles, QStringLiteral("/q/a.csv"));
    click(page1().butNext);
    // A ticked box with no highlighted set leaves page 2 as loaded, so its date format is still
    // unchosen.
    EXPECT_EQ(page2().cbDateFormat->currentIndex(), -1);

    wizard->wizard().showPage(&page3());
    click(page3().chSaveSettings);
    EXPECT_EQ(page3().lstSettings->count(), 2);
    // Saved while page 3 already lists two names; the list shows the third only after it is filled
    // again.
    gSettings().Save(QStringLiteral("Third"));
    click(page3().chSaveSettings); // unticking refills as well
    ASSERT_EQ(page3().lstSettings->count(), 3);
    // Clicking a saved name copies it into the name box.
    clickItem(page3().lstSettings, 1);
    EXPECT_EQ(page3().txtSetName->text(), QStringLiteral("Second"));
}

TEST_F(ImportRunTest, TabIntoTheSavedSetListKeepsTheTypedNameAndTheArrowKeysPickOne)
{
    renewSettings().GetFromForm(page2());
    gSettings().Save(QStringLiteral("First"));
    gSettings().Save(QStringLiteral("Second"));
    wizard->wizard().showPage(&page3());
    // Page 3 must be the active window for focus and Tab to behave as they do for a person.
    page3().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page3()));
    click(page3().chSaveSettings);
    page3().txtSetName->setFocus();
    page3().txtSetName->clear();
    QTest::keyClicks(page3().txtSetName, QStringLiteral("Mine"));

    // Tab moves focus into the list without replacing the typed name with a saved one.
    QTest::keyClick(page3().txtSetName, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), page3().lstSettings);
    EXPECT_EQ(page3().txtSetName->text(), QStringLiteral("Mine"));

    // The arrow keys move the current entry, and each move writes that entry's name into the name
    // box.
    QTest::keyClick(page3().lstSettings, Qt::Key_Down);
    EXPECT_EQ(page3().txtSetName->text(), QStringLiteral("Second"));
    QTest::keyClick(page3().lstSettings, Qt::Key_Up);
    EXPECT_EQ(page3().txtSetName->text(), QStringLiteral("First"));

    page3().txtSetName->setFocus();
    page3().txtSetName->selectAll();
    // After retyping and a second Tab the typed name still stands, so Finish saves Mine after the
    // two others.
    QTest::keyClicks(page3().txtSetName, QStringLiteral("Mine"));
    QTest::keyClick(page3().txtSetName, Qt::Key_Tab);
    click(page3().cmdFinish);
    EXPECT_EQ(savedNames(), (QStringList{"First", "Second", "Mine"}));
}

TEST_F(ImportRunTest, ASavedSetThatCannotBeReadIsReportedAndPageOneStays)
{
    // Writes a saved-set list naming Broken and gives that set a date format entry that is not a
    // number.
    settings::SaveSetting(settings::appName(), QStringLiteral("Import\\NamesOfSettings"), QStringLiteral("1"),
                          QStringLiteral("Broken"));
    settings::SaveSetting(settings::appName(), QStringLiteral("Import\\Broken"), QStringLiteral("ListIndexDateFormat"),
                          QStringLiteral("tomorrow"));
    QTest::keyClicks(page1().txtListFiles, QStringLiteral("/q/a.csv"));
    click(page1().chUseSaveSettings);
    clickItem(page1().lstSettings, 0);
    click(page1().butNext);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Only the presence of a message text is checked, not its wording.
    EXPECT_FALSE(boxes.shown[0].text.isEmpty());
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Data Import Module"));
    EXPECT_EQ(wizard->wizard().currentPage(), &page1());
    EXPECT_TRUE(page1().isVisible());
}
