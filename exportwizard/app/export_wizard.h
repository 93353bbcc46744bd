#pragma once
// The export wizard histdump: its three pages and the moves between them.
// symbol page -> Next -> settings page -> "Start Export" (runs the export) ->
// log page; Back goes one page back; Finish saves the settings of the last
// run when asked to and ends the program; Cancel and closing ask first.

#include "log_page.h"
#include "settings_page.h"
#include "symbol_page.h"

#include "wizardshared/wizard.h"

namespace exportwizard {

// The texts of the export wizard's page conventions.
wizardshared::WizardTexts exportWizardTexts();

class ExportWizard {
public:
    ExportWizard();

    // Program start: loads and shows the symbol page.
    void start();

    wizardshared::Wizard wiz{exportWizardTexts()};
    SymbolPage frmSelectCompanies{wiz};
    SettingsPage frmExportSettings{wiz};
    LogPage frmSaveExportSettings{wiz};

private:
    // Each handler reports a failure it does not trap in a message box with
    // the program's title; the wizard stays open.
    template <class Handler>
    void handle(Handler &&handler);

    void symbolPage_Next();
    void settingsPage_StartExport();
    void logPage_Finish();
};

} // namespace exportwizard
