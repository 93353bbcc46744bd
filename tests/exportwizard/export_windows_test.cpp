// histdump's real windows, offscreen, driven as a person would: message boxes
// and the folder dialog answered through the platform's interfaces.

#include "export_fixture.h"

#include "exportwizard/app/export_wizard.h"
#include "exportwizard/core/export_settings.h"

#include "platform/ui/folderdialogs.h"
#include "platform/ui/messagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace exportwizard;

namespace {

class WindowsTest : public exporttest::ExportTest {
protected:
    // The base class is set up first; then every message box and folder dialog the wizard opens
    // goes to the scripted objects, which record it in their shown list and answer from their
    // queue. gSettings is reset so no test starts with another test's export settings.
    void SetUp() override
    {
        ExportTest::SetUp();
        ui::setMessageBoxes(&boxes);
        ui::setFolderDialogs(&folders);
        gSettings = clsExportSettings();
    }
    // The hooks are cleared before the fixture's members are destroyed, so the platform keeps no
    // pointer to boxes or folders once this test has ended.
    void TearDown() override
    {
        ui::setMessageBoxes(nullptr);
        ui::setFolderDialogs(nullptr);
        ExportTest::TearDown();
    }

    // The wizard as the program starts it.
    ExportWizard &start()
    {
        // Assigning w destroys any earlier wizard, so a test may call start more than once, as
        // FinishWithoutANameOrTickSavesNothing does in its loop.
        w = std::make_unique<ExportWizard>();
        // The program-end hook only counts, so a test checks how many times the wizard asked to
        // end the program by reading ends.
        w->wiz.setProgramEnd([this] { ++ends; });
        w->start();
        return *w;
    }
    // A real mouse click on the button, so it emits clicked as it would for a user; a disabled
    // button does not react.
    void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Ticks the first-column checkbox of the given row on the item itself, without a mouse click.
    void tick(int row) { w->frmSelectCompanies.ListView1->topLevelItem(row)->setCheckState(0, Qt::Checked); }
    // The four columns of a row: symbol, company name, and the two dates shown for it.
    QStringList rowTexts(int row) const
    {
        const QTreeWidgetItem *item = w->frmSelectCompanies.ListView1->topLevelItem(row);
        return {item->text(0), item->text(1), item->text(2), item->text(3)};
    }
    // Each recorded box becomes "title: text" in the order shown, so one comparison checks the
    // number of boxes, their titles and their texts.
    QStringList messages() const
    {
        QStringList out;
        for (const auto &m : boxes.shown)
            out << m.title + ": " + m.text;
        return out;
    }

    // Boxes and dialogs that find their queue empty take no scripted answer; the cancelled second
    // browse below relies on this.
    ui::ScriptedMessageBoxes boxes;
    ui::ScriptedFolderDialogs folders;
    std::unique_ptr<ExportWizard> w;
    // Incremented by the program-end hook installed in start.
    int ends = 0;
};

} // namespace

// A database with no symbols gives an empty list, and Next is refused with a box while the first
// page stays up.
TEST_F(WindowsTest, DatabaseWithoutSymbolsAsksForATick)
{
    ExportWizard &wz = start();
    EXPECT_EQ(wz.frmSelectCompanies.windowTitle(), "Viriv Quillmark - Data Export Module - v.1.0.0");
    EXPECT_TRUE(wz.frmSelectCompanies.isVisible());
    EXPECT_FALSE(wz.frmSelectCompanies.butBack->isEnabled());
    EXPECT_EQ(wz.frmSelectCompanies.ListView1->topLevelItemCount(), 0);
    click(wz.frmSelectCompanies.butNext);
    EXPECT_EQ(messages(), QStringList{"Select symbol: Please select at least one symbol to export company data."});
    EXPECT_TRUE(wz.frmSelectCompanies.isVisible());
    EXPECT_FALSE(wz.frmExportSettings.isVisible());
}

TEST_F(WindowsTest, MissingDatabaseIsReportedAndTheListStaysEmpty)
{
    // The database file is removed before start, so the error comes from loading the list at
    // start, not from a click.
    QFile::remove(dbPath);
    ExportWizard &wz = start();
    // The critical box is shown during start, before any click.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(messages(), QStringList{"Error: File hist.mdb not found"});
    EXPECT_EQ(boxes.shown[0].icon, ui::Icon::Critical);
    EXPECT_EQ(wz.frmSelectCompanies.ListView1->topLevelItemCount(), 0);
    EXPECT_TRUE(wz.frmSelectCompanies.isVisible());
}

// An empty hist.mdb opens as a database without the quote tables.
TEST_F(WindowsTest, ADatabaseWithoutTheQuoteTablesIsReportedWithTheReason)
{
    // Truncating to zero bytes leaves an empty file, which opens but has no Stock_Info_t table.
    QFile file(dbPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    ExportWizard &wz = start();
    EXPECT_EQ(messages(), QStringList{"Error: Cannot run \"SELECT Stock_Info_t.[Symbol] as Symbol, "
                                      "Stock_Info_t.[CompanyName], Stock_Info_t.[ID] as ID FROM Stock_Info_t\": no "
                                      "such table: Stock_Info_t"});
    EXPECT_EQ(wz.frmSelectCompanies.ListView1->topLevelItemCount(), 0);
}

TEST_F(WindowsTest, ALockedDatabaseIsNamedAsInUseNotAsMissing)
{
    addSymbol("MSFT", "Microsoft");
    // A second connection holds an exclusive lock for the whole of start; the rollback afterwards
    // releases it before the checks.
    db::Connection other(dbPath);
    other.execute("BEGIN EXCLUSIVE"); // another program in the middle of its writing
    ExportWizard &wz = start();
    other.rollback();
    // The message names the canonical path, so the expected text is built with canonicalFilePath
    // rather than dbPath as given.
    EXPECT_EQ(messages(), QStringList{"Error: The database " + QFileInfo(dbPath).canonicalFilePath() +
                                      " is locked: another program is using it, so the symbols could not be read."});
    EXPECT_EQ(wz.frmSelectCompanies.ListView1->topLevelItemCount(), 0);
}

// While the export runs, the settings page stays on the screen as it was, with
// the wait cursor, and takes no input; the log page then takes its place.
TEST_F(WindowsTest, TheSettingsPageStaysOnTheScreenWhileTheExportRuns)
{
    // Two symbols with one price each, so a single run logs exactly two lines.
    addPrice(addSymbol("A"), rt::dateSerial(2008, 1, 1));
    addPrice(addSymbol("B"), rt::dateSerial(2008, 1, 2));
    ExportWizard &wz = start();
    click(wz.frmSelectCompanies.chSelectAll);
    click(wz.frmSelectCompanies.butNext);
    SettingsPage &s = wz.frmExportSettings;
    LogPage &log = wz.frmSaveExportSettings;
    // Counts the timer's runs; 1 at the end shows it ran once, inside the export.
    int looks = 0;
    // Runs inside "Start Export", where the run lets pending events run.
    QTimer::singleShot(0, &s, [&] {
        ++looks;
        EXPECT_TRUE(s.isVisible());
        EXPECT_FALSE(log.isVisible());
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        click(s.butNext);
        click(s.butCancel);
        EXPECT_FALSE(s.close());
    });
    click(s.butNext);
    // The timer ran before the click returned, so its checks saw the settings page mid-export.
    EXPECT_EQ(looks, 1);
    EXPECT_TRUE(boxes.shown.empty()) << "no quit question while exporting";
    EXPECT_EQ(wz.wiz.currentPage(), &log);
    EXPECT_TRUE(log.isVisible());
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(log.txtLog->toPlainText(), "A - imported successfully\nB - imported successfully\n") << "one run";
    // The wait cursor is removed once the run ends.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WindowsTest, ListShowsEveryRowWithItsDates)
{
    const auto msft = addSymbol("MSFT", "Microsoft");
    // Prices are added latest first; the row still shows the earliest date, then the latest, as
    // 1/2/2003 and 9/19/2003.
    addPrice(msft, rt::dateSerial(2003, 9, 19));
    addPrice(msft, rt::dateSerial(2003, 1, 2));
    addSymbol("NONAME", std::nullopt); // no company name: the rows after it still load
    addPrice(addSymbol("GOOG", "Google"), rt::dateSerial(2008, 10, 14));
    start();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(rowTexts(0), QStringList({"MSFT", "Microsoft", "1/2/2003", "9/19/2003"}));
    // A symbol without prices shows "Data is not loaded" in both date columns, and its missing
    // name as empty text.
    EXPECT_EQ(rowTexts(1), QStringList({"NONAME", "", "Data is not loaded", "Data is not loaded"}));
    EXPECT_EQ(rowTexts(2), QStringList({"GOOG", "Google", "10/14/2008", "10/14/2008"}));
}

TEST_F(WindowsTest, WholeRunExportsBackAndAgainThenFinishSaves)
{
    addPrice(addSymbol("MSFT", "Microsoft"), rt::dateSerial(2007, 12, 31));
    addSymbol("EMPTY", "No prices");
    ExportWizard &wz = start();
    // Select All ticks both rows, including the symbol that has no prices.
    click(wz.frmSelectCompanies.chSelectAll);
    click(wz.frmSelectCompanies.butNext);
    SettingsPage &s = wz.frmExportSettings;
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(wz.frmSelectCompanies.isVisible());
    EXPECT_EQ(s.txtOutputFolder->text(), appPath + "/Export");
    EXPECT_TRUE(s.opt1->isChecked());
    EXPECT_EQ(s.cbSeparator->currentText(), "Semicolumn (;)");
    EXPECT_EQ(s.cbYearsSelector->currentText(), "Year to date");
    // With "Year to date" the begin picker sits exactly one year before the end picker.
    EXPECT_EQ(s.dBegin->dateTime().addYears(1), s.dEnd->dateTime());

    // Browse: the dialog opens on the typed folder; a cancel keeps it.
    folders.queue(outDir);
    s.txtOutputFolder->setText("typed");
    click(s.cmdBrowse);
    click(s.cmdBrowse);
    ASSERT_EQ(folders.shown.size(), 2u);
    EXPECT_EQ(folders.shown[0].startFolder, "typed");
    EXPECT_EQ(folders.shown[0].prompt, "&Select a directory:");
    // The dialog is owned by the settings page.
    EXPECT_EQ(folders.shown[0].owner, &s);
    EXPECT_EQ(s.txtOutputFolder->text(), outDir);

    click(s.butNext);
    LogPage &log = wz.frmSaveExportSettings;
    EXPECT_TRUE(log.isVisible());
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(log.txtLog->toPlainText(), "MSFT - imported successfully\nEMPTY - imported successfully\n");
    // The MSFT line has ";" between fields, the date as dd/mm/yyyy, an empty last field and CRLF;
    // the symbol without prices gets an empty file but is still logged as a success.
    EXPECT_EQ(fileBytes("MSFT"), "MSFT;31/12/2007;35.5;36;35;35.6;900;\r\n");
    EXPECT_EQ(fileBytes("EMPTY"), "");
    // The log page's list of saved sets stays empty, since nothing has been saved yet.
    EXPECT_EQ(log.lstSettings->count(), 0);

    // Back, one column less, and a second export overwrites the files.
    click(log.cmdBack);
    EXPECT_TRUE(s.isVisible());
    // Row 1 is ticked and then unticked on the hidden symbol page, so only MSFT is exported on the
    // next run.
    tick(1);
    wz.frmSelectCompanies.ListView1->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    // With index 0 in the seventh column's list, that field comes out empty: the 900 volume is
    // gone from the line below.
    s.cbDataField[6]->setCurrentIndex(0);
    click(s.butNext);
    // The log holds only the second run, so its text is replaced rather than appended.
    EXPECT_EQ(log.txtLog->toPlainText(), "MSFT - imported successfully\n");
    EXPECT_EQ(fileBytes("MSFT"), "MSFT;31/12/2007;35.5;36;35;35.6;;\r\n");

    // Finish with the box ticked and a name given stores the name under Export\NamesOfSettings,
    // key "1", and the set's values under Export\Mine, then ends the program once.
    log.chSaveSettings->setChecked(true);
    log.txtSetName->setText("Mine");
    click(log.cmdFinish);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(settings::GetSetting(settings::appName(), "Export\\NamesOfSettings", "1"), "Mine");
    EXPECT_EQ(settings::GetSetting(settings::appName(), "Export\\Mine", "ListIndexDataField6"), "0");
    EXPECT_EQ(settings::GetSetting(settings::appName(), "Export\\Mine", "OutputFolder"), outDir);
}

TEST_F(WindowsTest, FromLaterThanToByADayOrATimeOfDayIsRefused)
{
    addPrice(addSymbol("A"), rt::dateSerial(2008, 1, 1));
    ExportWizard &wz = start();
    tick(0);
    click(wz.frmSelectCompanies.butNext);
    SettingsPage &s = wz.frmExportSettings;
    s.opt2->setChecked(true);
    const QDateTime to(QDate(2008, 1, 2), QTime(12, 0));
    s.dEnd->setDateTime(to);
    // The first From is a day after To, the second only 60 seconds after it; both are refused, so
    // the time of day counts, not just the date.
    for (const QDateTime &from : {to.addDays(1), to.addSecs(60)}) {
        s.dBegin->setDateTime(from);
        click(s.butNext);
        EXPECT_TRUE(s.isVisible());
    }
    EXPECT_EQ(messages(), QStringList({"histdump: Incorrect data range.", "histdump: Incorrect data range."}));
    // A refused range writes no file.
    EXPECT_FALSE(QFile::exists(exportFile("A")));

    // With "Year to date" the refused pickers are ignored and the export goes through.
    s.opt1->setChecked(true); // the pickers count only for "From"
    click(s.butNext);
    EXPECT_TRUE(wz.frmSaveExportSettings.isVisible());
    click(wz.frmSaveExportSettings.cmdBack);
    s.opt2->setChecked(true);
    // From equal to To passes; the box count stays at the two refusals.
    s.dBegin->setDateTime(to); // equal values pass
    click(s.butNext);
    EXPECT_TRUE(wz.frmSaveExportSettings.isVisible());
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(WindowsTest, SavedSetIsAppliedOnlyWhenHighlighted)
{
    addPrice(addSymbol("A"), rt::dateSerial(2008, 1, 1));
    // A set is built from a preset form with a tab separator, "." between date parts and the Last
    // range at years index 4, and then saved as "Tabbed".
    ExportForm saved = presetForm(appPath, rt::dateSerial(2008, 1, 1));
    saved.cbSeparator = 2;     // Tab
    saved.cbDateSeparator = 0; // "."
    saved.range = RangeOption::Last;
    saved.cbYearsSelector = 4;
    clsExportSettings set;
    set.GetFromForm(saved);
    set.Save("Tabbed");

    ExportWizard &wz = start();
    tick(0);
    SymbolPage &p = wz.frmSelectCompanies;
    // Ticking the box fills the list with the one saved name.
    click(p.chUseSaveSettings);
    EXPECT_EQ(p.lstSettings->count(), 1);
    // With no row highlighted, Next keeps the settings page's own values.
    click(p.butNext); // nothing highlighted: the page's own values
    SettingsPage &s = wz.frmExportSettings;
    EXPECT_EQ(s.cbSeparator->currentText(), "Semicolumn (;)");

    click(s.butBack);
    EXPECT_TRUE(p.isVisible());
    // Highlighting the row applies the set on Next: Last shows as opt3, and years index 4 shows as
    // "10 Years".
    p.lstSettings->setCurrentRow(0);
    click(p.butNext);
    EXPECT_EQ(s.cbSeparator->currentText(), "Tab");
    EXPECT_EQ(s.cbDateSeparator->currentText(), ".");
    EXPECT_TRUE(s.opt3->isChecked());
    EXPECT_EQ(s.cbYearsSelector->currentText(), "10 Years");

    click(s.butBack);
    // Unticking empties the list again.
    click(p.chUseSaveSettings); // unticked: the list empties
    EXPECT_EQ(p.lstSettings->count(), 0);
}

TEST_F(WindowsTest, SavedFromSetShowsBothPickersWithTheirTimesInTheLocale)
{
    // Under a Japanese locale the saved From keeps its time to the second, and the To picker shows
    // midnight; no box is raised.
    testenv::LocaleGuard locale("ja_JP"); // "2008/03/05 13時45分10秒"
    addPrice(addSymbol("A"), rt::dateSerial(2008, 1, 1));
    ExportForm saved = presetForm(appPath, rt::dateSerial(2008, 1, 1));
    saved.range = RangeOption::FromTo;
    saved.dBegin = rt::dateSerial(2008, 3, 5) + rt::timeSerial(13, 45, 10);
    saved.dEnd = rt::dateSerial(2009, 1, 2);
    clsExportSettings set;
    set.GetFromForm(saved);
    set.Save("Spring");

    ExportWizard &wz = start();
    tick(0);
    click(wz.frmSelectCompanies.chUseSaveSettings);
    wz.frmSelectCompanies.lstSettings->setCurrentRow(0);
    click(wz.frmSelectCompanies.butNext);
    EXPECT_EQ(messages(), QStringList());
    SettingsPage &s = wz.frmExportSettings;
    ASSERT_TRUE(s.isVisible());
    EXPECT_TRUE(s.opt2->isChecked());
    EXPECT_EQ(s.dBegin->dateTime(), QDateTime(QDate(2008, 3, 5), QTime(13, 45, 10)));
    EXPECT_EQ(s.dEnd->dateTime(), QDateTime(QDate(2009, 1, 2), QTime(0, 0)));
}

TEST_F(WindowsTest, UnreadableSavedSetIsReportedAndTheWizardStaysOpen)
{
    // The set is listed under NamesOfSettings, but its section lacks ListIndexDateFormat, so
    // reading it yields the empty value named in the box.
    settings::SaveSetting(settings::appName(), "Export\\NamesOfSettings", "1", "Broken");
    settings::SaveSetting(settings::appName(), "Export\\Broken", "Filter", "2");
    addSymbol("A");
    ExportWizard &wz = start();
    tick(0);
    click(wz.frmSelectCompanies.chUseSaveSettings);
    wz.frmSelectCompanies.lstSettings->setCurrentRow(0);
    click(wz.frmSelectCompanies.butNext);
    EXPECT_EQ(messages(), QStringList{"histdump: The saved settings \"Broken\" cannot be used: the value \"\" of "
                                      "\"ListIndexDateFormat\" is not a number."});
    // After the refused set, the wizard stays on the symbol page and does not end.
    EXPECT_TRUE(wz.frmSelectCompanies.isVisible());
    EXPECT_EQ(ends, 0);
}

TEST_F(WindowsTest, FinishWithoutANameOrTickSavesNothing)
{
    addSymbol("A");
    // One run ticks Save but clears the name, the other leaves Save unticked; each starts a fresh
    // wizard, both end the program, and neither stores a name.
    for (const bool ticked : {true, false}) {
        ExportWizard &wz = start();
        tick(0);
        click(wz.frmSelectCompanies.butNext);
        click(wz.frmExportSettings.butNext);
        wz.frmSaveExportSettings.chSaveSettings->setChecked(ticked);
        if (ticked)
            wz.frmSaveExportSettings.txtSetName->clear();
        click(wz.frmSaveExportSettings.cmdFinish);
    }
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(settings::GetAllSettings(settings::appName(), "Export\\NamesOfSettings").isEmpty());
}

TEST_F(WindowsTest, CloseAnsweredNoKeepsTheWindowCancelYesEnds)
{
    addSymbol("A");
    ExportWizard &wz = start();
    tick(0);
    click(wz.frmSelectCompanies.butNext);
    // Answered No, the close is refused and the page stays; answered Yes, Cancel ends the program.
    // Both boxes ask the same Yes/No question.
    boxes.queue(ui::Answer::No);
    EXPECT_FALSE(wz.frmExportSettings.close());
    EXPECT_TRUE(wz.frmExportSettings.isVisible());
    EXPECT_EQ(ends, 0);
    boxes.queue(ui::Answer::Yes);
    click(wz.frmExportSettings.butCancel);
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(messages()[0], "histdump: Do you really want to quit data export wizard?");
    EXPECT_EQ(boxes.shown[0].buttons, ui::Buttons::YesNo);
}

TEST_F(WindowsTest, TextTypedIntoTheYearsListIsAChoiceOrRefused)
{
    const auto a = addSymbol("A");
    // Prices on 13 and 14 March 2005 and 14 March 2008 show where a years range starts.
    addPrice(a, rt::dateSerial(2005, 3, 13));
    addPrice(a, rt::dateSerial(2005, 3, 14));
    addPrice(a, rt::dateSerial(2008, 3, 14));
    ExportWizard &wz = start();
    tick(0);
    click(wz.frmSelectCompanies.butNext);
    SettingsPage &s = wz.frmExportSettings;
    click(s.opt3);
    QLineEdit *box = s.cbYearsSelector->lineEdit();
    // Clicks into the combo's editor, selects all with Ctrl+A and types, so the text replaces
    // whatever was there.
    auto type = [&](const QString &text) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    };

    // The typed "2 Years" is refused with the range error: the page stays up, and no file is
    // written.
    type("2 Years");
    EXPECT_EQ(s.cbYearsSelector->currentText(), "2 Years");
    click(s.butNext);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(messages(), QStringList({"histdump: Incorrect data range."}));
    EXPECT_FALSE(QFile::exists(exportFile("A")));
    EXPECT_FALSE(wz.frmSaveExportSettings.isVisible());

    // With "3 Years" the output starts at 14/03/2005: the 13/03/2005 price is left out, and the
    // two later ones are kept.
    type("3 Years"); // the text of a choice is that choice, the list's position aside
    click(s.butNext);
    EXPECT_TRUE(wz.frmSaveExportSettings.isVisible());
    EXPECT_EQ(fileBytes("A"), "A;14/03/2005;35.5;36;35;35.6;900;\r\nA;14/03/2008;35.5;36;35;35.6;900;\r\n");
    // Only the one refusal box was shown in the whole test.
    EXPECT_EQ(boxes.shown.size(), 1u);
}
