/*
 * Collects the distinct symbols of a source's remaining lines in the order they first appear,
 * comparing them by db::symbolKey.
 */
#include "file_symbols.h"

#include "import_settings.h"
#include "import_source.h"

#include "platform/db/symbols.h"

#include <QSet>

namespace importwizard {

QStringList symbolsOfLines(ImportSource &source, const clsImportSettings &Settings)
{
    QStringList symbols;
    QSet<QString> seen;
    QString previous; // lines of one symbol usually come together
    for (; !source.eof(); source.moveNext()) {
        const QString symbol = Settings.SymbolOfLine(source);
        // Comparing the exact spelling with the previous line skips the set look-up for
        // consecutive lines of one symbol; a repeat in different letter case still reaches the key
        // check.
        if (symbol == previous && !symbols.isEmpty())
            continue;
        previous = symbol;
        const QString key = db::symbolKey(symbol);
        if (!seen.contains(key)) {
            seen.insert(key);
            symbols.append(symbol);
        }
    }
    return symbols;
}

} // namespace importwizard
