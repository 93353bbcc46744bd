#pragma once
// The description of a source file for the text reader, in the form of its
// schema.ini section. It is handed to the reader directly: nothing is written
// into, changed in or deleted from the folder of the user's files, which may
// be one the user can only read and may hold a schema.ini of the user's own.

#include "platform/texttable/schema.h"

#include <QString>

namespace importwizard {

class clsImportSettings;

// The section for fileName: the section header, the format with the
// separator character, no header, ANSI, "." as decimal symbol, and a ColN line
// (N = the column number + 1) for each column mapped to a field other than
// "Skip" and "Company Name". Lines end with CR LF.
QString schemaIniText(const QString &fileName, const clsImportSettings &settings);

// The reader's description of fileName, read from schemaIniText.
texttable::Schema importSchema(const QString &fileName, const clsImportSettings &settings);

} // namespace importwizard
