/*
 * Defines the module globals; the settings object is reached only through gSettings and
 * renewSettings, which create it when needed.
 */
#include "modmain.h"

namespace importwizard {

namespace {
std::unique_ptr<clsImportSettings> currentSettings;
}

std::unique_ptr<db::Connection> gConn;
std::unique_ptr<ImportSource> gTextRs;
QString gLog;

clsImportSettings &gSettings()
{
    if (!currentSettings)
        currentSettings = std::make_unique<clsImportSettings>();
    return *currentSettings;
}

clsImportSettings &renewSettings()
{
    // Destroys the previous object, so a reference that gSettings returned earlier must not be
    // used after this call.
    currentSettings = std::make_unique<clsImportSettings>();
    return *currentSettings;
}

} // namespace importwizard
