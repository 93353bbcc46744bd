/*
 * Exports each chosen symbol to its own file and records one log entry per symbol. RunExport fills
 * gSettings from the page, then runs ExportSymbol for each symbol. ExportSymbol hands the work to
 * exportRows and turns any failure into a log entry. It also closes gConn so the next symbol opens
 * it again. One RunLockWait is shared by the whole run.
 */
#include "export_symbol.h"

#include "export_file.h"
#include "export_line.h"
#include "export_range.h"
#include "modmain.h"

#include "platform/db/database.h"
#include "platform/runtime/errors.h"
#include "wizardshared/database_in_use.h"
#include "wizardshared/log_entries.h"

#include <optional>

namespace exportwizard {

namespace {

// Returns one row per stored price of the symbol, aliased with the "_" names that exportColumns
// and buildLine read.
const QString RowSourceSql = QStringLiteral(
    "SELECT Stock_Info_t.Symbol AS Symbol_, Stock_Info_t.CompanyName AS CompanyName_, "
    "Hist_Prices_t.Date AS Date_, Hist_Prices_t.Open AS Open_, Hist_Prices_t.High AS High_, "
    "Hist_Prices_t.Low AS Low_, Hist_Prices_t.Close AS Close_, Hist_Prices_t.Volume AS Volume_ "
    "FROM Stock_Info_t INNER JOIN Hist_Prices_t ON Stock_Info_t.ID = Hist_Prices_t.Stock_Info_ID "
    "WHERE Stock_Info_t.Symbol = ? COLLATE SYMBOLCASE");

void exportRows(const QString &symbol, const clsExportSettings &settings, const ExportForm &page,
                int lockWaitMs, std::optional<ExportFile> &file)
{
    openConnection(lockWaitMs);
    const RowFilter filter = rowFilterOf(page, *gConn);
    db::Recordset rows = gConn->query(RowSourceSql, {symbol});
    // The filter and the row query come first, so a failure in either leaves file empty and no
    // file is made.
    file.emplace(exportFilePath(page.txtOutputFolder, symbol));
    const ExportColumns columns = exportColumns(page);
    // Static, so day texts stay cached across symbols and runs; prepare empties them when the
    // pattern, the separator or the locale changes.
    static ColumnTexts texts;
    texts.prepare(settings.DateFormat, settings.SignDelimited);
    const QString dateField = QStringLiteral("Date_");
    for (; !rows.eof(); rows.moveNext()) {
        // Under None or AllData the row's date is never read.
        if (filter.usesDate() && !filter.passes(rows.date(dateField)))
            continue;
        file->writeLine(buildLine(rows, columns, settings, texts));
    }
    file->close();
    rows.close();
}

} // namespace

void ExportSymbol(const QString &symbol, const clsExportSettings &settings, const ExportForm &page,
                  wizardshared::RunLockWait &lockWait)
{
    std::optional<ExportFile> file;
    QString failure;
    try {
        exportRows(symbol, settings, page, lockWait.ms(), file);
        gLog += wizardshared::logImportedSuccessfully(symbol);
        return;
    } catch (const db::DatabaseInUse &e) {
        lockWait.lockMet();
        // The rows are read before the file is made: a lock leaves an earlier
        // export's file as it was.
        failure = file ? e.description() : wizardshared::databaseInUseText(e, QStringLiteral("nothing was exported"));
    } catch (const rt::RuntimeError &e) {
        failure = e.description();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    gLog += wizardshared::logParserError(symbol, failure);
    // gConn is null when the failure came before any connection was made.
    if (gConn && gConn->isOpen())
        gConn->close();
    file.reset(); // closed with what was written
}

void RunExport(const QStringList &symbols, const ExportForm &page, const std::function<void()> &beforeEachSymbol)
{
    // A fresh object keeps an earlier run's separator and range values from carrying over when the
    // page leaves a list or the range unselected.
    gSettings = clsExportSettings();
    gSettings.GetFromForm(page);
    gLog.clear();
    wizardshared::RunLockWait lockWait;
    for (const QString &symbol : symbols) {
        if (beforeEachSymbol)
            beforeEachSymbol();
        ExportSymbol(symbol, gSettings, page, lockWait);
    }
}

} // namespace exportwizard
