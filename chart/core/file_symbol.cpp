/*
 * Converts symbols to and from the names of downloaded quote files. Each direction first maps the
 * market indexes through an exact, case-sensitive table. It then rewrites characters by replacing
 * every occurrence, ignoring case. The two file-form functions reject symbols that cannot be file
 * names before any mapping.
 */
#include "file_symbol.h"

#include "platform/runtime/errors.h"

#include <initializer_list>
#include <utility>

namespace chart {

namespace {

using Mapping = std::pair<const char *, const char *>;

// The first mapping whose text equals the whole symbol (letter case counts).
QString mapExact(const QString &symbol, std::initializer_list<Mapping> mappings)
{
    for (const auto &[from, to] : mappings) {
        if (symbol == QLatin1String(from))
            return QString::fromLatin1(to);
    }
    return symbol;
}

QString replaceEvery(QString text, const char *from, const char *to)
{
    // Replacement ignores case: the "index" rule also matches "INDEX" or "Index" inside a text.
    return text.replace(QLatin1String(from), QLatin1String(to), Qt::CaseInsensitive);
}

void requireFileName(const QString &symbol)
{
    for (const QChar c : symbol) {
        // ':', '^', '%' and '.' all pass this check; the mappings that follow rewrite some of
        // them.
        if (c == u'\\' || c == u'/' || c == u'"' || c == QChar(0))
            rt::raiseError(52, QStringLiteral("Bad file name or number"));
    }
}

} // namespace

QString yahooFileForm(const QString &symbol)
{
    requireFileName(symbol);
    // The table runs before the '^' rule. Otherwise ^GSPC would become indexGSPC; ^N.225, which is
    // not in the table, becomes indexN_225.
    QString form = mapExact(symbol, {{"^IXIC", "IXIC"}, {"^DJI", "DJI"}, {"^GSPC", "GSPC"}});
    form = replaceEvery(form, ".", "_");
    return replaceEvery(form, "^", "index");
}

QString msnFileForm(const QString &symbol)
{
    requireFileName(symbol);
    QString form = mapExact(symbol, {{"%24COMPX", "COMPX_index"}, {"%24INDU", "INDU_index"}, {"%24INX", "INX_index"}});
    // Example: CA:RY.A has '.' replaced first, giving CA:RY_A, and the prefix rule then gives
    // CA_RY_A.
    form = replaceEvery(form, ".", "_");
    return replaceEvery(form, "CA:", "CA_");
}

QString symbolFromFileForm(const QString &fileForm)
{
    // The index forms of both services map back to the same three symbols: INX_index and GSPC both
    // give ^GSPC.
    QString symbol = mapExact(fileForm, {{"COMPX_index", "^IXIC"},
                                         {"INDU_index", "^DJI"},
                                         {"INX_index", "^GSPC"},
                                         {"IXIC", "^IXIC"},
                                         {"DJI", "^DJI"},
                                         {"GSPC", "^GSPC"}});
    symbol = replaceEvery(symbol, "_", ".");
    symbol = replaceEvery(symbol, "CA_", "CA:");
    // Because replacement ignores case, a file form holding "Index" or "INDEX" also gains a '^';
    // indexFTSE gives ^FTSE.
    return replaceEvery(symbol, "index", "^");
}

} // namespace chart
