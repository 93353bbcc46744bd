/*
 * Builds page 1 from controls placed in twips and wires its buttons. The file dialog fills files_,
 * directory_ and the text box, then passes up to three names to page 2 as samples. The saved-set
 * box fills or empties the list, and Next checks the text box, loads the selected set when asked,
 * then moves to page 2. lastAnswer_ keeps the previous dialog result, so a cancelled dialog
 * repeats it.
 */
#include "select_files_page.h"

#include "import_settings_page.h"
#include "import_texts.h"
#include "import_wizard.h"
#include "saved_set_loading.h"

#include "importwizard/core/modmain.h"
#include "platform/settings/settings.h"
#include "platform/ui/filedialogs.h"
#include "wizardshared/page_controls.h"
#include "wizardshared/program_version.h"
#include "wizardshared/set_name_list.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace importwizard {

using wizardshared::TwipsRect;

namespace {
// A label before '|', then the ';'-separated patterns after it.
const QString FileFilter = QStringLiteral(
    "ASCII Files (*.txt,*.csv,*.prn,*.dn,*.stc,*.stk)|*.txt;*.csv;*.prn;*.dn;*.stc;*.stk");
}

SelectFilesPage::SelectFilesPage(ImportWizard &wizard)
    : WizardPage(wizard.wizard(), 6645, 6045), import_(wizard)
{
    setObjectName(QStringLiteral("frmSelectFiles"));
    setWindowTitle(wizardshared::titleWithVersion(importWizardTexts().titlePrefix, QM_PROGRAM_VERSION));

    using namespace wizardshared;
    Frame1 = addFrame(this, QStringLiteral("Frame1"), QString(), TwipsRect{135, 45, 6360, 3075});
    cmdSelectFiles = addButton(Frame1, QStringLiteral("cmdSelectFiles"),
                               QStringLiteral("Select Data Source Files"), TwipsRect{1620, 315, 2895, 555});
    txtListFiles = addMultiLineTextBox(Frame1, QStringLiteral("txtListFiles"), TwipsRect{180, 1035, 5955, 1860});
    Frame2 = addFrame(this, QStringLiteral("Frame2"), QStringLiteral("Load Saved Data Import Settings"),
                      TwipsRect{135, 3240, 6360, 1995});
    chUseSaveSettings = addCheckBox(
        Frame2, QStringLiteral("chUseSaveSettings"),
        QStringLiteral("Show saved import settings, highlight item from the list below to apply"), false,
        TwipsRect{180, 315, 5505, 285});
    lstSettings = addListBox(Frame2, QStringLiteral("lstSettings"), TwipsRect{180, 765, 5955, 1035});
    butBack = addButton(this, QStringLiteral("butBack"), QStringLiteral("< Back"), TwipsRect{1170, 5445, 1215, 375});
    // Page 1 is the first page, so Back stays disabled.
    butBack->setEnabled(false);
    butNext = addButton(this, QStringLiteral("butNext"), QStringLiteral("Next >"), TwipsRect{2715, 5445, 1215, 375});
    butCancel = addButton(this, QStringLiteral("butCancel"), QStringLiteral("Cancel"),
                          TwipsRect{4275, 5445, 1215, 375});

    connect(cmdSelectFiles, &QPushButton::clicked, this, [this] { cmdSelectFiles_Click(); });
    connect(chUseSaveSettings, &QCheckBox::clicked, this, [this] { chUseSaveSettings_Click(); });
    connect(butNext, &QPushButton::clicked, this, [this] { butNext_Click(); });
    connect(butCancel, &QPushButton::clicked, this, [this] { this->wizard().ConfirmQuit(); });
}

QString SelectFilesPage::dialogFolder() const
{
    const QString programFolder = settings::GetSetting(settings::appName(), QStringLiteral("Settings"),
                                                       QStringLiteral("AppPath"),
                                                       QCoreApplication::applicationDirPath());
    const QString importFolder = programFolder + QStringLiteral("/Import");
    // The dialog cannot open in a folder that is not there; the program's
    // folder is the nearest one the user knows.
    return QFileInfo(importFolder).isDir() ? importFolder : programFolder;
}

void SelectFilesPage::cmdSelectFiles_Click()
{
    QStringList answer = ui::fileDialogs().openFiles(ui::OpenFilesRequest{dialogFolder(), FileFilter, QString()});
    // An empty answer falls back to the previous one, so a cancel keeps the earlier choice; a
    // non-empty answer replaces it.
    if (answer.isEmpty())
        answer = lastAnswer_;
    else
        lastAnswer_ = answer;

    // Cleared before the check below: with no answer now or before, files_ ends empty while the
    // text box and page 2 keep what they showed.
    files_.clear();
    if (answer.isEmpty())
        return;
    // Every file of one answer lies in the folder the dialog was showing.
    directory_ = QFileInfo(answer.front()).absolutePath();
    // Each listed line is the folder joined with a bare name, e.g. /data and a.txt give
    // /data/a.txt.
    const QDir folder(directory_);
    QStringList lines;
    for (const QString &path : std::as_const(answer)) {
        // files_ keeps only bare names; the import takes the folder from Directory().
        files_.append(QFileInfo(path).fileName());
        lines.append(folder.filePath(files_.back()));
    }
    txtListFiles->setPlainText(lines.join(QLatin1Char('\n')));

    ImportSettingsPage &settingsPage = import_.frmImportSettings();
    // At most the first three names: five files give samples of the first three, two files give
    // two.
    settingsPage.setSampleFiles(files_.mid(0, 3));
    settingsPage.selectFirstSampleFile();
}

void SelectFilesPage::chUseSaveSettings_Click()
{
    // Ticked refills the list with the saved set names; unticked empties it, so no stale names
    // stay.
    if (chUseSaveSettings->isChecked())
        wizardshared::fillWithSetNames(lstSettings, import_.namedSets());
    else
        lstSettings->clear();
}

void SelectFilesPage::butNext_Click()
{
    // The box's text, not Files: names typed by hand pass as well.
    if (txtListFiles->toPlainText().size() < 2) {
        // Fewer than two characters counts as no files: an empty box or one stray character.
        wizard().checkMessage(QStringLiteral("Please select files to import into the database"));
        return;
    }
    // A set loads only when the box is ticked and an entry is selected; the first selected entry's
    // text is the set name.
    if (chUseSaveSettings->isChecked() && !lstSettings->selectedItems().isEmpty()) {
        // A failed load has already shown its message; the page stays, so another set can be
        // picked or the box unticked.
        if (!loadSavedSet(import_, gSettings(), lstSettings->selectedItems().front()->text()))
            return;
    }
    wizard().showPage(&import_.frmImportSettings());
}

} // namespace importwizard
