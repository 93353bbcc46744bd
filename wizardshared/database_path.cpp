#include "database_path.h"

#include "platform/settings/settings.h"

namespace wizardshared {

QString databasePath()
{
    return settings::GetSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath")) +
           QStringLiteral("\\hist.mdb");
}

} // namespace wizardshared
