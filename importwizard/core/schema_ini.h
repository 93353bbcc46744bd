#pragma once
// The schema.ini the engine writes beside a source file, describing it to the
// text reader, and deletes again after the import.

#include <QString>

namespace importwizard {

class clsImportSettings;

// The text of schema.ini for fileName: the section, the format with the
// separator character, no header, ANSI, "." as decimal symbol, and a ColN line
// (N = the column number + 1) for each column mapped to a field other than
// "Skip" and "Company Name". Lines end with CR LF.
QString schemaIniText(const QString &fileName, const clsImportSettings &settings);

// folder + "/schema.ini".
QString schemaIniPath(const QString &folder);

// Writes the text as Windows-1252, replacing any file of that name. A folder
// that cannot be written, or a text the code page cannot hold, fails with
// path/file access error (75) naming the file.
void writeSchemaIni(const QString &folder, const QString &fileName, const clsImportSettings &settings);

// Deletes it when it exists.
void deleteSchemaIni(const QString &folder);

} // namespace importwizard
