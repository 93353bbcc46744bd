// The export wizard's engine against the sqlite3 command line: 100 symbols of
// 10,000 days each, every column ("All Avialable Data"), one file per symbol.
// The sqlite3 run dumps the same join in CSV mode to one file per symbol, in
// one process. Target: the export at most twice sqlite3's time.

#include "bench/smoke_run.h"
#include "exportwizard/core/export_symbol.h"
#include "exportwizard/core/modmain.h"
#include "platform/settings/settings.h"
#include "tests/chart/support/random_history.h"
#include "tools/makedb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int kSymbols = bench::sized(100, 3);
const int kDays = bench::sized(chart::kSeriesSize, 200);

QString symbolName(int i)
{
    // Pads the number to three digits (7 gives "S007", 42 gives "S042"), and both benchmarks use
    // it for the stored symbol, the WHERE value and the output file name, so they select the same
    // rows.
    return QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
}

// The generated database, made once for both benchmarks, recorded as the
// product folder's hist.mdb.
struct ExportDatabase {
    QTemporaryDir dir;
    // These initializers read dir, so dir must stay declared before them: members are built in
    // declaration order.
    QString path = dir.filePath(QStringLiteral("hist.mdb"));
    QString outDir = dir.filePath(QStringLiteral("Export"));

    ExportDatabase()
    {
        makedb::createQuoteDatabase(path);
        // A single heap series is refilled for each symbol, with its own seed (1000 + i), so every
        // symbol gets a different history.
        auto history = std::make_unique<chart::PriceSeries>();
        for (int i = 0; i < kSymbols; ++i) {
            chart_test::fillRandomHistory(*history, kDays, 1000u + std::uint32_t(i));
            chart_test::storeHistory(path, symbolName(i), *history, kDays);
        }
        QDir().mkpath(outDir);
        settings::SaveSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath"), dir.path());
    }
};

ExportDatabase &database()
{
    // Built on the first call, which comes before either timed loop, so generating the data is
    // never timed.
    static ExportDatabase db;
    return db;
}

void BM_ExportSymbols(benchmark::State &state)
{
    using namespace exportwizard;
    ExportDatabase &db = database();
    ExportForm page = presetForm(db.dir.path(), 0);
    page.txtOutputFolder = db.outDir;
    page.cbDataField = {1, 2, 3, 4, 5, 6, 7, 8}; // every column, company name last
    page.range = RangeOption::AllData;
    QStringList symbols;
    for (int i = 0; i < kSymbols; ++i)
        symbols << symbolName(i);
    for (auto _ : state)
        RunExport(symbols, page);
    // Closes the wizard's connection before its log is checked.
    gConn.reset();
    if (gLog.count(QStringLiteral(" - imported successfully")) != kSymbols)
        state.SkipWithError("not every symbol was exported");
    // With one iteration at full size this counts 1 × 100 × 10,000 = 1,000,000 rows.
    state.SetItemsProcessed(state.iterations() * kSymbols * kDays);
}
// Real time is measured because part of the work may happen outside the calling thread's CPU time.
BENCHMARK(BM_ExportSymbols)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sqlite3CsvDump(benchmark::State &state)
{
    ExportDatabase &db = database();
    const QString outDir = db.dir.filePath(QStringLiteral("sqlite3"));
    QDir().mkpath(outDir);
    // .once sends only the next query's output to the named file, so each symbol's SELECT lands in
    // its own file.
    QString script = QStringLiteral(".mode csv\n");
    for (int i = 0; i < kSymbols; ++i)
        script += QStringLiteral(".once '%1/%2.txt'\n").arg(outDir, symbolName(i))
                  + QStringLiteral("SELECT Stock_Info_t.Symbol, Hist_Prices_t.Date, Hist_Prices_t.Open, "
                                   "Hist_Prices_t.High, Hist_Prices_t.Low, Hist_Prices_t.Close, "
                                   "Hist_Prices_t.Volume, Stock_Info_t.CompanyName FROM Stock_Info_t INNER JOIN "
                                   "Hist_Prices_t ON Stock_Info_t.ID = Hist_Prices_t.Stock_Info_ID "
                                   "WHERE Stock_Info_t.Symbol = '%1';\n")
                        .arg(symbolName(i));
    const QString scriptPath = db.dir.filePath(QStringLiteral("dump.sql"));
    QFile f(scriptPath);
    // A failed write returns -1, which is caught here along with a failed open.
    if (!f.open(QIODevice::WriteOnly) || f.write(script.toUtf8()) < 0) {
        state.SkipWithError("cannot write the sqlite3 script");
        return;
    }
    f.close();
    for (auto _ : state) {
        QProcess sqlite;
        sqlite.setStandardInputFile(scriptPath);
        // -batch runs the script without interactive prompts, reading it from the file set as
        // standard input.
        sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), db.path});
        // Waits with no timeout; if sqlite3 cannot start, waitForFinished returns false and the
        // run is skipped.
        if (!sqlite.waitForFinished(-1) || sqlite.exitCode() != 0) {
            state.SkipWithError("sqlite3 failed (is the package sqlite3 installed?)");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kSymbols * kDays);
}
// The dump runs in a child process, whose CPU time the benchmark thread would not count, so real
// time is used.
BENCHMARK(BM_Sqlite3CsvDump)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
