#pragma once
// Files saved as UTF-16 ("Unicode text" in spreadsheet programs): text, but in
// an encoding the tables here do not read. Read byte by byte as ANSI, every
// character of such a file comes with a NUL byte.

#include <QIODevice>
#include <QString>

namespace texttable {

// True when file, open for reading, begins as UTF-16 text: with a UTF-16 byte
// order mark (FF FE or FE FF), or with characters whose other byte is NUL,
// ASCII characters with NUL bytes between them ("D\0a\0" or "\0D\0a"), in the
// first few characters the file holds. Looks ahead without moving the file.
bool isUtf16Text(QIODevice &file);

// "The file " + fileName + " is UTF-16 text, ..." with what to do about it.
QString utf16TextRefusal(const QString &fileName);

} // namespace texttable
