#pragma once
// ExportSymbol: writes one symbol's stored prices to its export file and adds
// one entry to gLog. Failures never leave it: they become the entry
// symbol + " - parser error. " + description, gConn is closed (the next
// symbol opens it again) and the file keeps the lines written so far. A
// database locked by another program is named as such in the entry, and
// costs the run one wait (lockWait).

#include "export_form.h"
#include "export_settings.h"

#include "wizardshared/run_lock_wait.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace exportwizard {

// page: the settings page's columns, range and output folder, which agree with
// settings (filled from the same page at the start of the run). lockWait: the
// run's wait for another program's lock, marked when the symbol fails on it.
void ExportSymbol(const QString &symbol, const clsExportSettings &settings, const ExportForm &page,
                  wizardshared::RunLockWait &lockWait);

// One export run from the settings page: gSettings replaced by a fresh object
// filled from the page, gLog emptied, then ExportSymbol for each symbol in
// order, each after beforeEachSymbol (the windows let their pending events run
// there).
void RunExport(const QStringList &symbols, const ExportForm &page,
               const std::function<void()> &beforeEachSymbol = {});

} // namespace exportwizard
