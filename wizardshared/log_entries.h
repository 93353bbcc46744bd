#pragma once
// The wording of the wizards' log entries, one entry per source file (import)
// or symbol (export), each ended by CR LF. name is the file name or symbol.

#include <QString>

namespace wizardshared {

// name + " - imported successfully" + CR LF
QString logImportedSuccessfully(const QString &name);
// name + " - imported with warnings:" + CR LF + warnings (each line already
// ended by CR LF)
QString logImportedWithWarnings(const QString &name, const QString &warnings);
// name + " - skipped" + CR LF
QString logSkipped(const QString &name);
// name + " - parser error. " + description + CR LF
QString logParserError(const QString &name, const QString &description);
// The failure of a file for its warnings, when not one line could be stored:
// logParserError(name, why), then the first few warning lines of warnings
// (each already ended by CR LF) and, when there are more, a line saying how
// many more: a file that warns about every line warns thousands of times.
QString logParserErrorWithWarnings(const QString &name, const QString &why, const QString &warnings);

} // namespace wizardshared
