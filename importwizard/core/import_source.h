#pragma once
// gTextRs: the source row set of one quote file, read forward through the text
// reader with the description of the settings (schema_ini.h).

#include "source_row.h"

#include "platform/texttable/reader.h"

#include <QString>

namespace importwizard {

class clsImportSettings;

class ImportSource : public SourceRow {
public:
    // Opens folder/fileName, described by the settings whatever schema.ini the
    // folder holds; the three separator choices without a character
    // (list positions 4 "Tab or Space", 5 "Comma or Space", 6 "Dash") split
    // the lines themselves. Fails as texttable::Reader does.
    ImportSource(const QString &folder, const QString &fileName, const clsImportSettings &settings);

    bool eof() const { return reader_.eof(); }
    void moveNext() { reader_.moveNext(); }
    texttable::Cell cell(int column) const override { return reader_.value(column); }

    // The fields of the current line, as a user counts the columns of the
    // file; 0 past the last line.
    int fieldCount() const { return reader_.fieldCount(); }
    // The columns of the current line for the structure check: its fields,
    // less the "Skip" and "Company Name" columns among them. 0 past the last
    // line (a file without lines).
    int columnCount(const clsImportSettings &settings) const;

private:
    texttable::Reader reader_;
};

// How the lines are split for the separator list position listIndex; empty
// for the choices with a character, which the description gives.
texttable::Reader::Splitter splitterFor(int listIndex);

} // namespace importwizard
