#pragma once
// The symbols a quote file names when each line carries its own symbol.

#include <QStringList>

namespace importwizard {

class ImportSource;
class clsImportSettings;

// Reads source from its current line to its end and gives the symbols of the
// lines' Symbol cells in the order they first appear, each once (letter case
// ignored, as db::symbolKey compares; the first spelling is kept). A line
// without a symbol fails the way GetStockParameters fails on it.
QStringList symbolsOfLines(ImportSource &source, const clsImportSettings &Settings);

} // namespace importwizard
