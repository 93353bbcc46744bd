#pragma once
// The import engine: one delimited quote file into hist.mdb.

#include "platform/db/command.h"

#include <QString>

namespace db {
class Connection;
}

namespace importwizard {

class clsImportSettings;
class StockRowset;

// Imports Directory/FileName with Settings (which is gSettings) and adds one
// entry to gLog. Reads the file with the description of the settings, handed
// to the text reader directly: nothing in Directory is written, changed or
// deleted. Refuses a file without lines as empty, checks the columns of its
// first line after the lines to skip, asks about every symbol of the file
// that has stored prices (overwritePrompt(), each by its own name), finds or
// inserts the symbols' rows and stores the lines, each replaced symbol's old
// prices deleted just before its first stored line. Of the lines of one
// symbol and trading day only the first one stored is kept: a later one is
// not stored and adds the warning "Repeated data for symbol '<symbol>' for
// date <the line's date text>". A symbol answered with Skip keeps its prices
// and none of its lines is stored; a file whose symbols were all skipped is
// logged as skipped, and the entry of a file imported without some of its
// symbols names each of them first among its warnings ("Skipped symbol
// '<symbol>': its stored prices were kept"). A file whose first line read has
// columns other than the settings describe is refused with the counts a user
// checks: the fields of that line, and the page's columns up to its last one
// not on "Skip". The writes of one file go through one transaction,
// committed only when the file stores at least one line and ends without a
// failure: a file that fails, or stores no line, leaves Stock_Info_t and
// Hist_Prices_t as they were before it and is logged as failed, never as
// imported. A failure ends the work on this file only and becomes its log
// entry (a database locked by another program is named as such, and costs
// the run one wait: Settings.DatabaseLockWait); nothing escapes.
void ImportFile(const QString &FileName, clsImportSettings &Settings, const QString &Directory);

// True when Hist_Prices_t holds a row of the Stock_Info_t row of Symbol of
// gSettings, found through its rst_stock (open on Conn).
bool SymbolHasPrices(db::Connection &Conn);
// The same for symbol, its row found through stocks (letter case ignored).
bool SymbolHasPrices(db::Connection &Conn, StockRowset &stocks, const QString &symbol);

// SymbolHasPrices for the many symbols of one file: the query is prepared
// once, not once a symbol.
class StoredPricesQuery {
public:
    explicit StoredPricesQuery(db::Connection &conn);
    bool SymbolHasPrices(StockRowset &stocks, const QString &symbol);

private:
    db::Command hasPrices_;
};

// The log's text when hist.mdb cannot be opened.
QString connectionFailureMessage();

} // namespace importwizard
