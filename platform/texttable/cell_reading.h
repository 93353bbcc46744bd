#pragma once
// Turning the characters of a field into a cell of its column's type.

#include "cell.h"

#include <QChar>

namespace texttable {

// characters read as type, numbers with decimalSymbol as their decimal point.
// No characters give Null; characters that are not of the type give a text
// cell, so that reading its number fails with type mismatch.
Cell readCell(const QString &characters, ColumnType type, QChar decimalSymbol);

} // namespace texttable
