#pragma once
// One cell of a text table, as read through its column's type.

#include "platform/runtime/numbers.h"

#include <QString>

namespace texttable {

// The type a column is read as, from its "ColN=Name Type" line.
enum class ColumnType {
    Untyped,  // no type given: each cell is a number, a date or text, as it reads
    Text,     // Text, Char, Memo, LongChar
    Double,   // Double, Float
    Single,
    Long,
    Integer,  // Integer, Short (16-bit)
    Currency, // a number kept to four decimals
    DateTime, // DateTime, Date
};

class Cell {
public:
    enum class Kind { Null, Text, Number, Date };

    Cell() = default; // a cell without characters: Null
    static Cell text(const QString &characters);
    static Cell number(const QString &characters, double value);
    static Cell date(const QString &characters, rt::DateValue value);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    // The characters of the file (quotes removed); empty for Null.
    const QString &characters() const { return characters_; }
    // The value of a number, or a date's date value. A Null cell fails with
    // invalid use of Null (94); a cell that did not read as its column's type,
    // or a text column's cell, with type mismatch (13).
    double number() const;

private:
    Cell(Kind kind, const QString &characters, double value);

    Kind kind_ = Kind::Null;
    QString characters_;
    double value_ = 0;
};

} // namespace texttable
