#pragma once
// The import engine: one delimited quote file into hist.mdb.

#include <QString>

namespace db {
class Connection;
}

namespace importwizard {

class clsImportSettings;

// Imports Directory/FileName with Settings (which is gSettings) and adds one
// entry to gLog. Writes schema.ini beside the file, checks the file's
// columns, asks before replacing stored prices (overwritePrompt()), finds or
// inserts the symbol's row, deletes its old prices and stores the lines; the
// writes of one file go through one transaction, committed also after a
// failure, so what was done before it stays. A failure ends the work on this
// file only and becomes its log entry; nothing escapes.
void ImportFile(const QString &FileName, clsImportSettings &Settings, const QString &Directory);

// True when Hist_Prices_t holds a row of a Stock_Info_t row whose Symbol
// equals Symbol of gSettings (the database's comparison, letter case ignored).
bool SymbolHasPrices(db::Connection &Conn);

// The log's text when hist.mdb cannot be opened.
QString connectionFailureMessage();

} // namespace importwizard
