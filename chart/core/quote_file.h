#pragma once
// The downloaded quote file of a symbol beside the quote database.

#include <QString>

namespace chart {

// Deletes <folder>/<NAME>.csv, where the folder is dataBasePath with every
// "/hist.mdb" (letter case counts) removed and NAME is name upper-cased, taken
// literally. A name that would not stay a plain file name in that folder, and
// a missing file, delete nothing. Reports nothing.
void deleteQuoteFileBeside(const QString &dataBasePath, const QString &name);

} // namespace chart
