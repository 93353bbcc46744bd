/*
 * askAboutStoredPrices sorts each symbol that has stored prices into keep or replace by prompting.
 * The engine then checks keeps and keepsEvery, and calls takeReplacement before storing a symbol's
 * lines.
 */
#include "overwrite_choices.h"

#include "import_engine.h"
#include "import_settings.h"
#include "overwrite_prompt.h"

namespace importwizard {

bool OverwriteChoices::keepsEvery(const QStringList &symbols) const
{
    // An empty list keeps nothing, so a file without symbols never counts as wholly kept.
    if (symbols.isEmpty())
        return false;
    for (const QString &symbol : symbols) {
        if (!keeps(symbol))
            return false;
    }
    return true;
}

bool OverwriteChoices::takeReplacement(const QString &symbol)
{
    // remove is true only while the key is present, so only the first call for a symbol gives true
    // and its prices are deleted once.
    return !replace_.isEmpty() && replace_.remove(db::symbolKey(symbol));
}

OverwriteChoices askAboutStoredPrices(const QStringList &symbols, clsImportSettings &Settings,
                                      db::Connection &conn)
{
    OverwriteChoices choices;
    StoredPricesQuery stored(conn);
    for (const QString &symbol : symbols) {
        if (!stored.SymbolHasPrices(Settings.rst_stock, symbol))
            continue;
        // The prompt's "overwrite all" sets OverwriteAll for the later symbols.
        if (!Settings.OverwriteAll && overwritePrompt().Ask(symbol))
            choices.keep(symbol);
        else
            choices.replace(symbol);
    }
    return choices;
}

} // namespace importwizard
