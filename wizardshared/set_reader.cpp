/*
 * Reads typed values from one saved settings set, refusing text that does not convert or is out of
 * range. Each getter reads the key's text, with a default, through NamedSets and converts it with
 * the runtime's conversion functions. Any conversion failure becomes one type-mismatch error from
 * refuse, which names the set, key and text.
 */
#include "set_reader.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"

namespace wizardshared {

SetReader::SetReader(const NamedSets &sets, QString setName) : sets_(sets), setName_(std::move(setName)) {}

bool SetReader::switchValue(const QString &key, const QString &def)
{
    const QString text = sets_.read(setName_, key, def);
    try {
        // Any value other than SwitchOff counts as true; a failed conversion goes to refuse, which
        // never returns.
        return rt::textToSwitch(text) != rt::SwitchOff;
    } catch (const rt::RuntimeError &) {
        refuse(key, text, QStringLiteral("not True or False"));
    }
}

rt::Integer SetReader::number(const QString &key, const QString &def, int low, int high)
{
    const QString text = sets_.read(setName_, key, def);
    rt::Integer value = 0;
    try {
        value = rt::textToInteger(text);
    } catch (const rt::RuntimeError &) {
        refuse(key, text, QStringLiteral("not a number"));
    }
    // The range is checked after parsing: with low 0 and high 2, "3" parses but is refused as no
    // choice of the page.
    if (value < low || value > high)
        refuse(key, text, QStringLiteral("not a choice of the settings page"));
    return value;
}

rt::DateValue SetReader::date(const QString &key, const QString &def)
{
    const QString text = sets_.read(setName_, key, def);
    try {
        return rt::textToDate(text);
    } catch (const rt::RuntimeError &) {
        refuse(key, text, QStringLiteral("not a date"));
    }
}

void SetReader::refuse(const QString &key, const QString &text, const QString &why) const
{
    rt::raiseError(rt::ErrTypeMismatch,
                   QStringLiteral("The saved settings \"%1\" cannot be used: the value \"%2\" of \"%3\" is %4.")
                       .arg(setName_, text, key, why));
}

} // namespace wizardshared
