/*
 * Loads a saved set in two steps, read then shown on page 2; a runtime error from either becomes a
 * message and a false result.
 */
#include "saved_set_loading.h"

#include "import_settings_page.h"
#include "import_wizard.h"

#include "importwizard/core/import_settings.h"
#include "platform/runtime/errors.h"

namespace importwizard {

bool loadSavedSet(ImportWizard &wizard, clsImportSettings &settings, const QString &name)
{
    try {
        settings.Read(name);
        // Reached only after a successful read; page 2 is created here on its first use.
        settings.SetToForm(wizard.frmImportSettings());
    } catch (const rt::RuntimeError &e) {
        wizard.wizard().checkMessage(e.description());
        return false;
    }
    return true;
}

} // namespace importwizard
