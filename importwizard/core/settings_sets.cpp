// Save and Read of clsImportSettings: the import wizard's named settings sets.

#include "import_settings.h"

#include "wizardshared/named_sets.h"
#include "wizardshared/set_reader.h"

namespace importwizard {

using wizardshared::dataFieldKey;
using wizardshared::importSets;

namespace {

// Booleans are written as True or False, and Read's switchValue is given False as its default.
QString switchText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

void clsImportSettings::Save(const QString &SetName)
{
    const auto &sets = importSets();
    sets.registerName(SetName);
    // All ColumnCount positions are written, mapped or not, and Read reads back the same number.
    for (int i = 0; i < ColumnCount; ++i)
        sets.write(SetName, dataFieldKey(i), QString::number(idxField[static_cast<std::size_t>(i)]));
    sets.write(SetName, QStringLiteral("UseFileName"), switchText(UseFileName));
    sets.write(SetName, QStringLiteral("ListIndexDateFormat"), QString::number(idxDateFormat));
    // Key names must match Read's exactly, spelling included; a key that is renamed on one side is
    // no longer found by the other.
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
    wizardshared::SetReader in(importSets(), SetName);
    const bool useFileName = in.switchValue(QStringLiteral("UseFileName"), QStringLiteral("False"));
    const bool getCN = in.switchValue(QStringLiteral("GetCNFromInternet"), QStringLiteral("False"));
    // Each bound runs from -1, for no selection, to the last list entry: 5 for the six date
    // formats, 3 for the four date separators and 6 for the seven field separators.
    const rt::Integer dateFormat = in.number(QStringLiteral("ListIndexDateFormat"), QString(), -1, 5);
    const rt::Integer dateSep = in.number(QStringLiteral("ListIndexDateSepearator"), QString(), -1, 3);
    const rt::Integer dataSep = in.number(QStringLiteral("ListIndexDataSepearator"), QString(), -1, 6);
    const rt::Integer signDelimited = in.number(QStringLiteral("ListIndexSignDelimited"), QString(), -32768, 32767);
    // A missing value reads as 0, within the same range the page's box accepts.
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
    // Only the list indexes are restored; mFields, mColumnOf and DataFieldsCount change only when
    // SetToForm has filled the page and GetFromForm has read it back.
    idxField = fields;
}

} // namespace importwizard
