/*
 * Creates each of the three pages on its first request and owns it through a unique pointer until
 * the wizard is destroyed. pages() lists only the pages made so far, and start() shows the
 * file-selection page, creating it if needed.
 */
#include "import_wizard.h"

#include "import_settings_page.h"
#include "import_texts.h"
#include "save_settings_page.h"
#include "select_files_page.h"

namespace importwizard {

ImportWizard::ImportWizard() : wizard_(importWizardTexts()) {}

ImportWizard::~ImportWizard() = default;

SelectFilesPage &ImportWizard::frmSelectFiles()
{
    if (!selectFiles_)
        selectFiles_ = std::make_unique<SelectFilesPage>(*this);
    return *selectFiles_;
}

ImportSettingsPage &ImportWizard::frmImportSettings()
{
    if (!importSettings_)
        importSettings_ = std::make_unique<ImportSettingsPage>(*this);
    return *importSettings_;
}

SaveImportSettingsPage &ImportWizard::frmSaveImportSettings()
{
    if (!saveSettings_)
        saveSettings_ = std::make_unique<SaveImportSettingsPage>(*this);
    return *saveSettings_;
}

QList<QWidget *> ImportWizard::pages() const
{
    QList<QWidget *> all;
    // Fixed order: selection, settings, save pages; a page not yet made is skipped, so the list
    // may hold fewer than three.
    for (QWidget *page : {static_cast<QWidget *>(selectFiles_.get()),
                          static_cast<QWidget *>(importSettings_.get()),
                          static_cast<QWidget *>(saveSettings_.get())})
        if (page)
            all.append(page);
    return all;
}

void ImportWizard::start()
{
    wizard_.showPage(&frmSelectFiles());
}

} // namespace importwizard
