#pragma once
// The first lines of a quote file as they stand, for the sample view.

#include <QString>
#include <QStringList>

namespace importwizard {

// Up to maxLines lines of the file, read as Windows-1252, or as UTF-8 without
// its mark when it begins with the UTF-8 byte order mark; a line ends at CR
// LF, LF or CR. A file that cannot be opened or read gives no lines; a UTF-16
// file, which the import refuses, gives the one line that says so
// (texttable::utf16TextRefusal with the file's name) in place of its bytes.
QStringList readSampleLines(const QString &path, int maxLines);

} // namespace importwizard
