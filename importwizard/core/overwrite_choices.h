#pragma once
// What the overwrite question settled for the symbols of one file: whose
// stored prices the file's lines replace, and which symbols keep theirs.

#include "platform/db/symbols.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace importwizard {

class clsImportSettings;

class OverwriteChoices {
public:
    // Symbols compare as their Stock_Info_t rows are found (db::symbolKey).
    void replace(const QString &symbol) { replace_.insert(db::symbolKey(symbol)); }
    void keep(const QString &symbol)
    {
        keep_.insert(db::symbolKey(symbol));
        kept_.append(symbol);
    }

    bool keepsAny() const { return !keep_.isEmpty(); }
    // The symbols that keep their stored prices, as given to keep, in order.
    const QStringList &kept() const { return kept_; }
    bool keeps(const QString &symbol) const { return keep_.contains(db::symbolKey(symbol)); }
    // True when every one of symbols (none: false) keeps its stored prices.
    bool keepsEvery(const QStringList &symbols) const;
    // True the first time it is asked for a symbol whose stored prices are to
    // be replaced: its old prices are deleted then, just before its first line
    // is stored, so that a symbol of which the file stores no line keeps them.
    bool takeReplacement(const QString &symbol);

private:
    QSet<QString> replace_;
    QSet<QString> keep_;
    QStringList kept_;
};

// Asks about each of symbols (each by its own name, in order) that already has
// prices in conn (its row found through rst_stock of Settings, which is open on
// conn), unless OverwriteAll of Settings holds; an "overwrite all"
// answer stops the asking for the rest of the run. Symbols without stored
// prices are not asked about and have nothing to replace.
OverwriteChoices askAboutStoredPrices(const QStringList &symbols, clsImportSettings &Settings,
                                      db::Connection &conn);

} // namespace importwizard
