// Save and Read of clsExportSettings: the export wizard's named settings sets,
// section "Export\" + set name.

#include "export_settings.h"

#include "platform/runtime/format.h"
#include "wizardshared/named_sets.h"
#include "wizardshared/set_reader.h"

namespace exportwizard {

using wizardshared::dataFieldKey;
using wizardshared::exportSets;

namespace {

// The last position of a page's list.
int lastPosition(const QStringList &items)
{
    return int(items.size()) - 1;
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
    // Everything is read and checked first, then assigned, so a refused set
    // leaves the object as it was. Save writes positions within the page's
    // lists (the years list alone may have none, -1, after typed text); any
    // other position would export lines without separators or dates.
    wizardshared::SetReader in(exportSets(), setName);
    const rt::Integer dateFormat =
        in.number(QStringLiteral("ListIndexDateFormat"), QString(), 0, lastPosition(dateFormatItems()));
    const rt::Integer dateSep =
        in.number(QStringLiteral("ListIndexDateSepearator"), QString(), 0, lastPosition(dateSeparatorItems()));
    const rt::Integer dataSep =
        in.number(QStringLiteral("ListIndexDataSepearator"), QString(), 0, lastPosition(separatorItems()));
    const rt::Integer signDelimited = in.number(QStringLiteral("ListIndexSignDelimited"), QString(), -32768, 32767);
    std::array<rt::Integer, DataFieldCount> fields{};
    for (int i = 0; i < DataFieldCount; ++i)
        fields[i] = in.number(dataFieldKey(i), QStringLiteral("0"), 0, lastPosition(dataFieldItems()));
    // Options other than 1 to 3 select nothing on the page.
    const rt::Integer filter = in.number(QStringLiteral("Filter"), QString(), -32768, 32767);
    const QString outputFolder = exportSets().read(setName, QStringLiteral("OutputFolder"));
    rt::DateValue begin = mBegin;
    rt::DateValue end = mEnd;
    rt::Integer years = idxYears;
    if (filter == 2) {
        begin = in.date(QStringLiteral("dBegin"), QString());
        end = in.date(QStringLiteral("dEnd"), QString());
    } else if (filter == 3) {
        years = in.number(QStringLiteral("ListIndexYearsSelector"), QStringLiteral("0"), -1, lastPosition(yearsItems()));
    }

    idxDateFormat = dateFormat;
    idxDateSep = dateSep;
    idxDataSep = dataSep;
    idxSignDelimited = signDelimited;
    idxField = fields;
    mFilter = filter;
    mOutputFolder = outputFolder;
    mBegin = begin;
    mEnd = end;
    idxYears = years;
}

} // namespace exportwizard
