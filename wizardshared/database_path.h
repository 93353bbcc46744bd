#pragma once
// Where both wizards find the product's folder and the quote database in it:
// the folder the settings store names under "Config"/"AppPath".

#include <QString>

namespace wizardshared {

// The value of "Config"/"AppPath" (empty when it is not set).
QString productFolder();

// productFolder() + "\hist.mdb" (the database layer reads "\" as a folder separator).
QString databasePath();

} // namespace wizardshared
