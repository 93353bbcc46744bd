#pragma once
// Loading a saved settings set onto the settings page.

#include <QString>

namespace importwizard {

class clsImportSettings;
class ImportWizard;

// Reads the set name into settings and shows it on page 2 (created first when
// needed). A set that cannot be read or shown is reported in a message with
// the failure's text; the result is then false and nothing moves.
bool loadSavedSet(ImportWizard &wizard, clsImportSettings &settings, const QString &name);

} // namespace importwizard
