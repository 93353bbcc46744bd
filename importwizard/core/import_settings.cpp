/*
 * Maps field-list indexes to their names and answers column questions for clsImportSettings: the
 * field shown in a column, its column type, how many page columns count, and which column holds a
 * field. Input out of range raises runtime errors.
 */
#include "import_settings.h"

#include "platform/runtime/errors.h"

namespace importwizard {

const QString &fieldListEntry(int index)
{
    static const std::array<QString, 9> entries = {
        QStringLiteral("Skip"), QStringLiteral("Symbol"), QStringLiteral("Date"),
        QStringLiteral("Open"), QStringLiteral("High"),   QStringLiteral("Low"),
        QStringLiteral("Close"), QStringLiteral("Volume"), QStringLiteral("Company Name"),
    };
    if (index < 0 || index >= static_cast<int>(entries.size()))
        rt::raiseError(rt::ErrSubscript);
    return entries[static_cast<std::size_t>(index)];
}

clsImportSettings::clsImportSettings() = default;
clsImportSettings::~clsImportSettings() = default;

const QString &clsImportSettings::Fields(rt::Integer column) const
{
    if (column < 0 || column >= ColumnCount)
        rt::raiseError(rt::ErrSubscript);
    return mFields[static_cast<std::size_t>(column)];
}

QString clsImportSettings::JetType(rt::Integer column) const
{
    const QString &field = Fields(column);
    if (field == fieldListEntry(FieldSymbol) || field == fieldListEntry(FieldCompanyName) ||
        field == fieldListEntry(FieldDate))
        return QStringLiteral("Text");
    return QStringLiteral("Float");
}

int clsImportSettings::PageColumns() const
{
    int last = mFieldsCount;
    // Walks back from mFieldsCount past the "Skip" columns. For example, with mFieldsCount 9 and
    // columns 7 to 9 on "Skip", last stops at 6 and 7 columns count; when every column is "Skip",
    // the result is 0.
    while (last >= 0 && Fields(static_cast<rt::Integer>(last)) == fieldListEntry(FieldSkip))
        --last;
    return last + 1;
}

int clsImportSettings::FieldColumn(const QString &fieldName) const
{
    for (const auto &entry : mFieldColumns) {
        if (entry.first == fieldName)
            return entry.second;
    }
    rt::raiseError(rt::ErrInvalidCall, QStringLiteral("No column holds the field '%1'.").arg(fieldName));
}

int clsImportSettings::FieldColumn(FieldListIndex field) const
{
    // at() throws on an index past the array, and -1 marks an unmapped field; the string overload
    // then raises its error naming the field.
    const int column = mColumnOf.at(static_cast<std::size_t>(field));
    if (column < 0)
        return FieldColumn(fieldListEntry(field)); // fails, naming the field
    return column;
}

} // namespace importwizard
