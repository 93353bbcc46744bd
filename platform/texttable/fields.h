#pragma once
// Splitting one line of a delimited text file into its fields.

#include <QChar>
#include <QStringList>

namespace texttable {

// The fields of line, separated by delimiter; a null delimiter makes the whole
// line one field. A field that begins with a double quote runs to the matching
// closing quote, delimiters inside included, with "" standing for one quote;
// the quotes are removed. Text after the closing quote stays part of the field.
QStringList splitFields(const QString &line, QChar delimiter);

// True for a line that holds nothing but blanks and tabs (or nothing at all):
// such a line is an empty line, not a row of empty cells.
bool isEmptyLine(const QString &line);

} // namespace texttable
