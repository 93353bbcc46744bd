#pragma once
// How the bytes of a text file become text: in the character set its schema.ini
// names (Windows-1252 for ANSI), except that a file beginning with the UTF-8
// byte order mark is UTF-8. Spreadsheet programs save "CSV UTF-8" files so;
// read as ANSI, the mark would become "ï»¿" in front of the first cell.

#include <QByteArray>
#include <QIODevice>
#include <QStringDecoder>

namespace texttable {

// The decoder for file, open for reading and standing at its start. When the
// file begins with the mark, the three bytes are passed over (file then stands
// after them: the mark is no part of the text) and the decoder is UTF-8;
// otherwise the file stays at its start and the decoder is of encoding.
QStringDecoder textDecoderFor(QIODevice &file, const QByteArray &encoding);

} // namespace texttable
