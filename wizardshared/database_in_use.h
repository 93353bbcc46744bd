#pragma once
// What both wizards say when hist.mdb is locked by another program
// (db::DatabaseInUse): that the database, by its path, is in use, and what did
// not happen because of it. Said in place of the failure's own description,
// and in place of the message for a database that cannot be found, which would
// send the user to install the product again.

#include <QString>

namespace db {
class DatabaseInUse;
}

namespace wizardshared {

// "The database " + path + " is locked: another program is using it, so " +
// outcome + "."; outcome such as "nothing was imported".
QString databaseInUseText(const db::DatabaseInUse &failure, const QString &outcome);

} // namespace wizardshared
