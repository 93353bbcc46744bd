#pragma once
// A value of the settings store read by the control and converted as it is
// used: a text that does not convert fails with the conversion's error
// number, described with the setting that holds it, so that whoever meets
// the failure knows which value of the settings file to mend.

#include "platform/runtime/errors.h"

#include <QString>

namespace chart {

// The text of key in section, def when there is none.
QString storedSettingText(const QString &section, const QString &key, const QString &def);

// Raises failure again, described as "Type mismatch: the setting "BKGcolor"
// of section "Settings" holds "abc"".
[[noreturn]] void raiseSettingError(const rt::RuntimeError &failure, const QString &section, const QString &key,
                                    const QString &text);

// The value of key in section (def when there is none) as convert makes it.
template <class Convert>
auto storedSetting(const QString &section, const QString &key, const QString &def, Convert convert)
    -> decltype(convert(QString()))
{
    const QString text = storedSettingText(section, key, def);
    try {
        return convert(text);
    } catch (const rt::RuntimeError &e) {
        raiseSettingError(e, section, key, text);
    }
}

} // namespace chart
