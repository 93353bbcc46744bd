/*
 * Composes the wizards' per-file and per-symbol log entries, each ended by CR LF.
 */
#include "log_entries.h"

#include <QStringList>

namespace wizardshared {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// The warning lines a failed file shows of its own.
constexpr qsizetype kWarningsShown = 5;
}

QString logImportedSuccessfully(const QString &name)
{
    return name + QStringLiteral(" - imported successfully") + kCrLf;
}

QString logImportedWithWarnings(const QString &name, const QString &warnings)
{
    return name + QStringLiteral(" - imported with warnings:") + kCrLf + warnings;
}

QString logSkipped(const QString &name)
{
    return name + QStringLiteral(" - skipped") + kCrLf;
}

QString logParserError(const QString &name, const QString &description)
{
    return name + QStringLiteral(" - parser error. ") + description + kCrLf;
}

QString logParserErrorWithWarnings(const QString &name, const QString &why, const QString &warnings)
{
    // SkipEmptyParts drops the empty piece after the final CR LF, so lines counts only real
    // warnings.
    const QStringList lines = warnings.split(kCrLf, Qt::SkipEmptyParts);
    QString entry = logParserError(name, why);
    for (qsizetype i = 0; i < lines.size() && i < kWarningsShown; ++i)
        entry += lines[i] + kCrLf;
    // With 7 warning lines, 5 are shown and more is 2, giving "... and 2 more warnings"; with 6
    // lines, it gives "... and 1 more warning"; with 5 or fewer, no count line is added.
    const qsizetype more = lines.size() - kWarningsShown;
    if (more > 0)
        entry += QStringLiteral("... and %1 more %2").arg(more).arg(more == 1 ? QStringLiteral("warning")
                                                                             : QStringLiteral("warnings")) +
                 kCrLf;
    return entry;
}

} // namespace wizardshared
