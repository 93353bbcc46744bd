/*
 * Holds the export wizard's globals and opens its connection, reusing an open one and changing
 * only its lock wait.
 */
#include "modmain.h"

#include "wizardshared/database_path.h"

namespace exportwizard {

clsExportSettings gSettings;
std::unique_ptr<db::Connection> gConn;
QString gLog;

void openConnection(int lockWaitMs)
{
    if (!gConn || !gConn->isOpen())
        gConn = std::make_unique<db::Connection>(wizardshared::databasePath(), lockWaitMs);
    else
        gConn->setLockWait(lockWaitMs);
}

} // namespace exportwizard
