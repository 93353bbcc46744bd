#pragma once
// The files of a quote download: the downloaded quote file and the schema.ini
// that describes it to the text table reader, both in the download folder.

#include <QString>

namespace chart {

// The user's own folder for the files a download hands over to the text
// table reader: "Quillmark/downloads" in the user's cache folder
// ($XDG_CACHE_HOME, else ~/.cache), which the user can always write and no
// other user shares (not the library's folder, which users cannot write once
// installed). It may not exist yet.
QString userDownloadFolder();

// Where downloads write their files: the user's download folder, unless
// tests pointed them elsewhere (an empty folder restores the default).
QString downloadFolder();
void setDownloadFolder(const QString &folder);

// The quote file's name for a file form: upper-cased, then ".csv".
QString downloadFileName(const QString &fileForm);

// Writes folder/schema.ini anew with the one section that describes the quote
// file of fileForm (comma-delimited, a header line, ANSI, "." as the decimal
// point). Fails with "Path/File access error" (75) when it cannot be written.
void writeDownloadSchema(const QString &folder, const QString &fileForm);

// Writes text to path in the Windows ANSI code page, replacing an older file.
// Returns false, leaving an older file as it was, when the file cannot be written.
bool writeAnsiFile(const QString &path, const QString &text);

} // namespace chart
