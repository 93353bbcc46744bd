/*
 * Builds a title from a prefix and a version: prefix "Setup " and version 1, 2, 3 give "Setup
 * 1.2.3".
 */
#include "program_version.h"

namespace wizardshared {

QString titleWithVersion(const QString &prefix, const ProgramVersion &version)
{
    return prefix + QString::number(version.major) + QLatin1Char('.') + QString::number(version.minor)
           + QLatin1Char('.') + QString::number(version.revision);
}

} // namespace wizardshared
