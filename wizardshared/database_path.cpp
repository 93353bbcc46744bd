/*
 * Finds the product folder in the settings store and the quote database path inside it.
 */
#include "database_path.h"

#include "platform/settings/settings.h"

namespace wizardshared {

QString productFolder()
{
    return settings::GetSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath"));
}

QString databasePath()
{
    // With AppPath unset, this gives just "\hist.mdb".
    return productFolder() + QStringLiteral("\\hist.mdb");
}

} // namespace wizardshared
