/*
 * Builds the shared locked-database message from the failure's path and an outcome clause.
 */
#include "database_in_use.h"

#include "platform/db/database.h"

namespace wizardshared {

QString databaseInUseText(const db::DatabaseInUse &failure, const QString &outcome)
{
    return QStringLiteral("The database %1 is locked: another program is using it, so %2.").arg(failure.path(), outcome);
}

} // namespace wizardshared
