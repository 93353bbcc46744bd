#pragma once
// Where both wizards find the quote database: hist.mdb in the folder the
// settings store names under "Config"/"AppPath".

#include <QString>

namespace wizardshared {

// AppPath + "\hist.mdb" (the database layer reads "\" as a folder separator).
QString databasePath();

} // namespace wizardshared
