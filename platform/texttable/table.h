#pragma once
// A delimited text file read as a table, forward only, the way its section of
// the schema.ini in the same folder describes it (see schema.h).

#include "cell.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace texttable {

class Table {
public:
    struct Column {
        QString name;
        ColumnType type = ColumnType::Untyped;
    };

    // rows hold the fields of each data line; a row shorter than columns has
    // Null cells at its end.
    Table(QList<Column> columns, QList<QStringList> rows, QChar decimalSymbol);

    int columnCount() const { return static_cast<int>(columns_.size()); }
    // The name of column index (from 0); subscript out of range (9) outside.
    const QString &columnName(int index) const;

    // True past the last row (at once for a table without rows).
    bool eof() const { return current_ >= rows_.size(); }
    void moveNext();

    // The cell of the current row in column index (from 0), or in the column
    // of that name (any letter case). Subscript out of range (9) for a column
    // that does not exist; invalid procedure call (5) past the last row.
    Cell value(int index) const;
    Cell value(const QString &name) const;

private:
    void requireRow() const;

    QList<Column> columns_;
    QList<QStringList> rows_;
    QChar decimalSymbol_;
    qsizetype current_ = 0;
};

// The table of folder/fileName. Columns are named by the schema's ColN lines,
// else by the header line, else "F1", "F2", ...; there are as many as the
// widest of the ColN lines, the header line and the data lines. Empty lines,
// and lines of nothing but blanks and tabs, are skipped; lines end with CR LF or LF, the last one may lack it. A missing file
// fails with file not found (53), an unreadable one with permission denied (70).
Table open(const QString &folder, const QString &fileName);

} // namespace texttable
