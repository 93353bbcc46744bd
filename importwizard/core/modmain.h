#pragma once
// The import wizard's module globals: the current settings object, the
// connection to hist.mdb kept across the files of a run, the source row set of
// the current file and the run's log.

#include "import_settings.h"
#include "import_source.h"

#include "platform/db/database.h"

#include <QString>
#include <memory>

namespace importwizard {

// The current settings object, created on first use.
clsImportSettings &gSettings();
// Replaces it by a fresh one (each Start Import) and returns it.
clsImportSettings &renewSettings();

// The connection to hist.mdb; null while closed.
extern std::unique_ptr<db::Connection> gConn;
// The source row set of the current file; null when none is open.
extern std::unique_ptr<ImportSource> gTextRs;
// The log of the run: one entry per file.
extern QString gLog;

} // namespace importwizard
