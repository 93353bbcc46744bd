// Save and Read of clsImportSettings: the import wizard's named settings sets.

#include "import_settings.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"
#include "wizardshared/named_sets.h"

namespace importwizard {

using wizardshared::dataFieldKey;
using wizardshared::importSets;

namespace {

QString switchText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// Reads the keys of one set, refusing a value that is not what Save writes.
class SetReader {
public:
    explicit SetReader(const QString &setName) : setName_(setName) {}

    bool switchValue(const QString &key, const QString &def)
    {
        const QString text = importSets().read(setName_, key, def);
        try {
            return rt::textToSwitch(text) != rt::SwitchOff;
        } catch (const rt::RuntimeError &) {
            refuse(key, text, QStringLiteral("not True or False"));
        }
    }

    // A whole number from low to high.
    rt::Integer number(const QString &key, const QString &def, int low, int high)
    {
        const QString text = importSets().read(setName_, key, def);
        rt::Integer value = 0;
        try {
            value = rt::textToInteger(text);
        } catch (const rt::RuntimeError &) {
            refuse(key, text, QStringLiteral("not a number"));
        }
        if (value < low || value > high)
            refuse(key, text, QStringLiteral("not a choice of the settings page"));
        return value;
    }

private:
    [[noreturn]] void refuse(const QString &key, const QString &text, const QString &why) const
    {
        rt::raiseError(rt::ErrTypeMismatch,
                       QStringLiteral("The saved settings \"%1\" cannot be used: the value \"%2\" of \"%3\" is %4.")
                           .arg(setName_, text, key, why));
    }

    QString setName_;
};

} // namespace

void clsImportSettings::Save(const QString &SetName)
{
    const auto &sets = importSets();
    sets.registerName(SetName);
    for (int i = 0; i < ColumnCount; ++i)
        sets.write(SetName, dataFieldKey(i), QString::number(idxField[static_cast<std::size_t>(i)]));
    sets.write(SetName, QStringLiteral("UseFileName"), switchText(UseFileName));
    sets.write(SetName, QStringLiteral("ListIndexDateFormat"), QString::number(idxDateFormat));
    sets.write(SetName, QStringLiteral("ListIndexDateSepearator"), QString::number(idxDateSep));
    sets.write(SetName, QStringLiteral("ListIndexDataSepearator"), QString::number(idxDataSep));
    sets.write(SetName, QStringLiteral("ListIndexSignDelimited"), QString::number(idxSignDelimited));
    sets.write(SetName, QStringLiteral("SkipFirstLines"), QString::number(SkipFirstLines));
    sets.write(SetName, QStringLiteral("GetCNFromInternet"), switchText(GetCNFromInternet));
}

void clsImportSettings::Read(const QString &SetName)
{
    // Everything is read and checked first, then assigned, so a refused set
    // leaves the object as it was.
    SetReader in(SetName);
    const bool useFileName = in.switchValue(QStringLiteral("UseFileName"), QStringLiteral("False"));
    const bool getCN = in.switchValue(QStringLiteral("GetCNFromInternet"), QStringLiteral("False"));
    const rt::Integer dateFormat = in.number(QStringLiteral("ListIndexDateFormat"), QString(), -1, 5);
    const rt::Integer dateSep = in.number(QStringLiteral("ListIndexDateSepearator"), QString(), -1, 3);
    const rt::Integer dataSep = in.number(QStringLiteral("ListIndexDataSepearator"), QString(), -1, 6);
    const rt::Integer signDelimited = in.number(QStringLiteral("ListIndexSignDelimited"), QString(), -32768, 32767);
    const rt::Integer skip = in.number(QStringLiteral("SkipFirstLines"), QStringLiteral("0"), 0, 32767);
    std::array<rt::Integer, ColumnCount> fields{};
    for (int i = 0; i < ColumnCount; ++i)
        fields[static_cast<std::size_t>(i)] = in.number(dataFieldKey(i), QStringLiteral("0"), -1, FieldCompanyName);

    UseFileName = useFileName;
    GetCNFromInternet = getCN;
    idxDateFormat = dateFormat;
    idxDateSep = dateSep;
    idxDataSep = dataSep;
    idxSignDelimited = signDelimited;
    SkipFirstLines = skip;
    idxField = fields;
}

} // namespace importwizard
