/*
 * Reads settings under the application's name and rethrows conversion failures.
 */
#include "stored_setting.h"

#include "platform/settings/settings.h"

namespace chart {

QString storedSettingText(const QString &section, const QString &key, const QString &def)
{
    return settings::GetSetting(settings::appName(), section, key, def);
}

void raiseSettingError(const rt::RuntimeError &failure, const QString &section, const QString &key,
                       const QString &text)
{
    // Keeps the original error number and only widens its description with the key, the section
    // and the offending text.
    rt::raiseError(failure.number(), QStringLiteral("%1: the setting \"%2\" of section \"%3\" holds \"%4\"")
                                         .arg(failure.description(), key, section, text));
}

} // namespace chart
