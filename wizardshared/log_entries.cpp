#include "log_entries.h"

namespace wizardshared {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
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

} // namespace wizardshared
