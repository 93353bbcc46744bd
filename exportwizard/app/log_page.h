#pragma once
// frmSaveExportSettings: the export wizard's last page: the log of the run
// and the name to save the run's settings under. Its list of set names stays
// empty: a set is named only by typing.

#include "wizardshared/wizard_page.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace exportwizard {

class LogPage : public wizardshared::WizardPage {
public:
    explicit LogPage(wizardshared::Wizard &wizard);

    QPlainTextEdit *txtLog;
    QCheckBox *chSaveSettings;
    QLineEdit *txtSetName;
    QListWidget *lstSettings;
    QPushButton *cmdBack;
    QPushButton *cmdFinish;
};

} // namespace exportwizard
