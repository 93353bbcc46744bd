#pragma once
// Page 3 of the import wizard, frmSaveImportSettings: the log of the run, and
// saving the run's settings under a name on "Finish".

#include "wizardshared/wizard_page.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace importwizard {

class ImportWizard;

class SaveImportSettingsPage : public wizardshared::WizardPage {
public:
    explicit SaveImportSettingsPage(ImportWizard &wizard);

    // Shows the log of the run (lines ended by CR LF).
    void setLog(const QString &log);

    QGroupBox *Frame1;
    QPlainTextEdit *txtLog;
    QGroupBox *Frame2;
    QCheckBox *chSaveSettings;
    QLineEdit *txtSetName;
    QListWidget *lstSettings;
    QPushButton *cmdBack;
    QPushButton *cmdFinish;

private:
    void cmdFinish_Click();

    ImportWizard &import_;
};

} // namespace importwizard
