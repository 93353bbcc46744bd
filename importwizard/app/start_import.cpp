// "Start Import" on the settings page: the checks, a fresh settings object
// copied from the page, an empty log, every chosen file imported in order,
// then the log page.

#include "import_settings_page.h"
#include "import_wizard.h"
#include "save_settings_page.h"
#include "select_files_page.h"
#include "start_import_checks.h"

#include "importwizard/core/import_engine.h"
#include "importwizard/core/import_settings.h"
#include "importwizard/core/modmain.h"
#include "platform/runtime/errors.h"
#include "wizardshared/input_block.h"

#include <QComboBox>
#include <QCheckBox>

namespace importwizard {

bool ImportSettingsPage::startImportChecksPass() const
{
    StartImportChoices choices;
    choices.dateFormatChosen = cbDateFormat->currentIndex() >= 0;
    choices.dateSeparatorChosen = cbDateSeparator->currentIndex() >= 0;
    choices.dataSeparatorChosen = cbSeparator->currentIndex() >= 0;
    for (const QComboBox *list : cbDataField)
        choices.columnFields.append(list->currentText());
    choices.useFileName = chUseFileName->isChecked();
    if (const std::optional<CheckFailure> failure = firstFailedCheck(choices)) {
        wizard().checkMessage(failure->text, failure->icon);
        return false;
    }
    return true;
}

void ImportSettingsPage::butNext_Click()
{
    if (!startImportChecksPass())
        return;
    try {
        // A trial copy first, so that a refused page leaves the current
        // settings object as it was.
        clsImportSettings trial;
        trial.GetFromForm(*this);
    } catch (const rt::RuntimeError &) {
        // The checks above leave only the skip count for the copy to refuse.
        wizard().checkMessage(QStringLiteral("Please enter the number of lines to skip as a whole number"));
        return;
    }
    clsImportSettings &settings = renewSettings();
    settings.GetFromForm(*this);
    gLog.clear();
    {
        const wizardshared::InputBlock block(import_.pages());
        const SelectFilesPage &files = import_.frmSelectFiles();
        for (const QString &name : files.Files()) {
            block.runPendingEvents();
            ImportFile(name, settings, files.Directory());
        }
    }
    SaveImportSettingsPage &logPage = import_.frmSaveImportSettings();
    logPage.setLog(gLog);
    wizard().showPage(&logPage);
}

} // namespace importwizard
