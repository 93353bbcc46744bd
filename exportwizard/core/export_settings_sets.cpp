// Save and Read of clsExportSettings: the export wizard's named settings sets,
// section "Export\" + set name.

#include "export_settings.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "wizardshared/named_sets.h"

namespace exportwizard {

using wizardshared::dataFieldKey;
using wizardshared::exportSets;

namespace {

// A key read without a default that is missing reads as empty text, which is
// no number and fails with type mismatch (13).
rt::Integer readInteger(const QString &setName, const QString &key, const QString &def = QString())
{
    return rt::textToInteger(exportSets().read(setName, key, def));
}

} // namespace

void clsExportSettings::Save(const QString &setName) const
{
    const auto &sets = exportSets();
    sets.registerName(setName);
    for (int i = 0; i < DataFieldCount; ++i)
        sets.write(setName, dataFieldKey(i), QString::number(idxField[i]));
    sets.write(setName, QStringLiteral("ListIndexDateFormat"), QString::number(idxDateFormat));
    sets.write(setName, QStringLiteral("ListIndexDateSepearator"), QString::number(idxDateSep));
    sets.write(setName, QStringLiteral("ListIndexDataSepearator"), QString::number(idxDataSep));
    sets.write(setName, QStringLiteral("ListIndexSignDelimited"), QString::number(idxSignDelimited));
    sets.write(setName, QStringLiteral("Filter"), QString::number(mFilter));
    sets.write(setName, QStringLiteral("ListIndexYearsSelector"), QString::number(idxYears));
    // The locale's date text: the short date, and the time when not midnight.
    sets.write(setName, QStringLiteral("dBegin"), rt::dateText(mBegin));
    sets.write(setName, QStringLiteral("dEnd"), rt::dateText(mEnd));
    sets.write(setName, QStringLiteral("OutputFolder"), mOutputFolder);
}

void clsExportSettings::Read(const QString &setName)
{
    idxDateFormat = readInteger(setName, QStringLiteral("ListIndexDateFormat"));
    idxDateSep = readInteger(setName, QStringLiteral("ListIndexDateSepearator"));
    idxDataSep = readInteger(setName, QStringLiteral("ListIndexDataSepearator"));
    idxSignDelimited = readInteger(setName, QStringLiteral("ListIndexSignDelimited"));
    for (int i = 0; i < DataFieldCount; ++i)
        idxField[i] = readInteger(setName, dataFieldKey(i), QStringLiteral("0"));
    mFilter = readInteger(setName, QStringLiteral("Filter"));
    mOutputFolder = exportSets().read(setName, QStringLiteral("OutputFolder"));
    if (mFilter == 2) {
        mBegin = rt::textToDate(exportSets().read(setName, QStringLiteral("dBegin")));
        mEnd = rt::textToDate(exportSets().read(setName, QStringLiteral("dEnd")));
    } else if (mFilter == 3) {
        idxYears = readInteger(setName, QStringLiteral("ListIndexYearsSelector"), QStringLiteral("0"));
    }
}

} // namespace exportwizard
