#pragma once
// The export wizard's globals: the current settings object, the one database
// connection of the run and the run's log.

#include "export_settings.h"

#include "platform/db/database.h"

#include <QString>
#include <memory>

namespace exportwizard {

extern clsExportSettings gSettings;          // replaced by a fresh one at every export
extern std::unique_ptr<db::Connection> gConn; // null until first used
extern QString gLog;                          // one entry per symbol, each ended by CR LF

// Opens gConn on hist.mdb, creating it when missing or reopening it when
// closed; its statements wait lockWaitMs for another program's lock.
void openConnection(int lockWaitMs);

} // namespace exportwizard
