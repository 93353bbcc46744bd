#pragma once
// The import wizard histload: its three pages, each created on first use and
// kept, hidden, until the program ends, and the page controller that moves
// between them.

#include "wizardshared/named_sets.h"
#include "wizardshared/wizard.h"

#include <QList>
#include <memory>

class QWidget;

namespace importwizard {

class SelectFilesPage;
class ImportSettingsPage;
class SaveImportSettingsPage;

class ImportWizard {
public:
    ImportWizard();
    ~ImportWizard();
    ImportWizard(const ImportWizard &) = delete;
    ImportWizard &operator=(const ImportWizard &) = delete;

    wizardshared::Wizard &wizard() { return wizard_; }
    // "Import": the area of the saved import settings sets.
    const wizardshared::NamedSets &namedSets() const { return wizardshared::importSets(); }

    SelectFilesPage &frmSelectFiles();
    ImportSettingsPage &frmImportSettings();
    SaveImportSettingsPage &frmSaveImportSettings();

    // The pages created so far.
    QList<QWidget *> pages() const;

    // Shows the start-up page.
    void start();

private:
    wizardshared::Wizard wizard_;
    std::unique_ptr<SelectFilesPage> selectFiles_;
    std::unique_ptr<ImportSettingsPage> importSettings_;
    std::unique_ptr<SaveImportSettingsPage> saveSettings_;
};

} // namespace importwizard
