#pragma once
// Page 1 of the import wizard, frmSelectFiles: the quote files are chosen in
// a file dialog, and a saved settings set may be picked to load onto page 2.

#include "wizardshared/wizard_page.h"

#include <QStringList>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace importwizard {

class ImportWizard;

class SelectFilesPage : public wizardshared::WizardPage {
public:
    explicit SelectFilesPage(ImportWizard &wizard);

    // The chosen files without their folder, in the order the dialog lists
    // them; rebuilt at each use of the dialog.
    const QStringList &Files() const { return files_; }
    // The folder of the chosen files.
    const QString &Directory() const { return directory_; }

    QGroupBox *Frame1;
    QPushButton *cmdSelectFiles;
    QPlainTextEdit *txtListFiles;
    QGroupBox *Frame2;
    QCheckBox *chUseSaveSettings;
    QListWidget *lstSettings;
    QPushButton *butBack;
    QPushButton *butNext;
    QPushButton *butCancel;

private:
    void cmdSelectFiles_Click();
    void chUseSaveSettings_Click();
    void butNext_Click();
    // The folder the file dialog starts in: the program's Import folder, or
    // the program's folder where that has none.
    QString dialogFolder() const;

    ImportWizard &import_;
    QStringList files_;
    QString directory_;
    // The dialog's last answer, taken again when the user cancels it.
    QStringList lastAnswer_;
};

} // namespace importwizard
