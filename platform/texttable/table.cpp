/*
 * Reads rows of fields forward only: current_ is the row that value reads and moveNext advances
 * it, and each read checks the column index before the row.
 */
#include "table.h"

#include "cell_reading.h"

#include "platform/runtime/errors.h"

namespace texttable {

Table::Table(QList<Column> columns, QList<QStringList> rows, QChar decimalSymbol)
    : columns_(std::move(columns)), rows_(std::move(rows)), decimalSymbol_(decimalSymbol)
{
}

const QString &Table::columnName(int index) const
{
    if (index < 0 || index >= columnCount())
        rt::raiseError(rt::ErrSubscript);
    return columns_[index].name;
}

void Table::moveNext()
{
    requireRow();
    ++current_;
}

Cell Table::value(int index) const
{
    if (index < 0 || index >= columnCount())
        rt::raiseError(rt::ErrSubscript);
    requireRow();
    const QStringList &fields = rows_[current_];
    // A row with fewer fields than columns gives empty text for each missing one, which readCell
    // then reads by the column's type.
    const QString characters = index < fields.size() ? fields[index] : QString();
    return readCell(characters, columns_[index].type, decimalSymbol_);
}

Cell Table::value(const QString &name) const
{
    for (int i = 0; i < columnCount(); ++i) {
        // The first column that matches in any letter case wins, so a later duplicate name is
        // never read.
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return value(i);
    }
    rt::raiseError(rt::ErrSubscript, QStringLiteral("No column named \"%1\"").arg(name));
}

void Table::requireRow() const
{
    if (eof())
        rt::raiseError(rt::ErrInvalidCall, QStringLiteral("No current row: the table is past its last row"));
}

} // namespace texttable
