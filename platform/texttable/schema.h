#pragma once
// The description of one text file in the schema.ini of its folder.

#include "cell.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

namespace texttable {

struct ColumnSpec {
    QString name; // empty: taken from the header line, or "F" and the column number
    ColumnType type = ColumnType::Untyped;
};

struct Schema {
    // The field delimiter; a null QChar ("Delimited()"): each line is one field.
    QChar delimiter = u',';
    bool header = true;                   // the first line names the columns
    QByteArray encoding = "windows-1252"; // the character set of the file
    QChar decimalSymbol;                  // the decimal point of numbers
    QList<ColumnSpec> columns;            // from the ColN lines, by position
};

// The file's section ([fileName], any letter case) of folder/schema.ini. What
// the section does not say, or all of it when there is no such file or section,
// takes the defaults: comma-separated, a header line, ANSI (Windows-1252), the
// locale's decimal point. Understood lines:
//   Format = CSVDelimited | Delimited(x)   x taken as it stands, a blank included
//   ColNameHeader = True | False
//   CharacterSet = ANSI | OEM             OEM is code page 437; a file beginning with
//                                         the UTF-8 byte order mark is UTF-8 whatever
//                                         it says (text_decoder.h)
//   DecimalSymbol = x
//   ColN = Name [Type] [Width n]          Name may be in double quotes; Width is ignored
// Unknown lines and values are ignored.
Schema readSchema(const QString &folder, const QString &fileName);

// The same read from iniText, the text of a schema.ini, for a description
// handed to the reader directly instead of written into the file's folder.
Schema parseSchema(const QString &iniText, const QString &fileName);

} // namespace texttable
