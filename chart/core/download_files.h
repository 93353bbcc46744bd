#pragma once
// The files of a quote download: the downloaded quote file and the schema.ini
// that describes it to the text table reader, both in the download folder.

#include <QString>

namespace chart {

// The folder from which the chart control library was loaded.
QString controlLibraryFolder();

// Where downloads write their files: the control library's folder, unless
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
