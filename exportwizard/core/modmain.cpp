#include "modmain.h"

#include "platform/settings/settings.h"

namespace exportwizard {

clsExportSettings gSettings;
std::unique_ptr<db::Connection> gConn;
QString gLog;

QString productFolder()
{
    return settings::GetSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath"));
}

QString databasePath()
{
    return productFolder() + QStringLiteral("\\hist.mdb");
}

void openConnection()
{
    if (!gConn || !gConn->isOpen())
        gConn = std::make_unique<db::Connection>(databasePath());
}

} // namespace exportwizard
