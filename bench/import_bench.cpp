// Importing quote files: 100 generated files of 10,000 lines each (1,000,000
// rows; Yahoo-like columns with a header line, one symbol per file, the symbol
// from the file name) into a fresh hist.mdb, against loading the same files
// with the sqlite3 command line's .import into a plain table of the same
// columns, in the same run.
// Target: the import takes at most twice as long as .import, and its memory
// stays flat as files go by.

#include "importwizard/core/import_engine.h"
#include "importwizard/core/modmain.h"
#include "platform/runtime/dates.h"
#include "platform/settings/settings.h"
#include "tests/importwizard/core/fake_page.h"
#include "tools/makedb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int kFiles = 100;
constexpr int kLines = 10000;

// Resident memory high-water mark in kB.
long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The generated files, made once for both benchmarks.
struct QuoteFiles {
    QTemporaryDir dir;
    QStringList names;

    QuoteFiles()
    {
        const rt::DateValue first = rt::dateSerial(1980, 1, 1);
        for (int f = 0; f < kFiles; ++f) {
            const QString name = QStringLiteral("S%1.csv").arg(f, 3, 10, QLatin1Char('0'));
            QByteArray text = "Date,Open,High,Low,Close,Volume,Adj Close\r\n";
            text.reserve(kLines * 64);
            for (int k = 0; k < kLines; ++k) {
                int y = 0, m = 0, d = 0;
                rt::splitDate(first + k, y, m, d);
                const double close = 20 + f + (k % 97) * 0.25;
                text += QString::asprintf("%04d-%02d-%02d,%.2f,%.2f,%.2f,%.2f,%d,%.2f\r\n", y, m, d, close - 0.5,
                                          close + 1.25, close - 1.5, close, 100000 + 37 * k, close)
                            .toLatin1();
            }
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(text);
            names.append(name);
        }
    }
};

QuoteFiles &quoteFiles()
{
    static QuoteFiles files;
    return files;
}

void BM_ImportFiles(benchmark::State &state)
{
    QuoteFiles &files = quoteFiles();
    importtest::FakePage page; // Date..Volume in columns 1-6, the seventh skipped
    page.separator = 0;
    page.dateSeparator = 0;
    page.dateFormat = 5;
    page.skipLines = "1";
    long growthKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir app;
        makedb::createQuoteDatabase(app.filePath(QStringLiteral("hist.mdb")));
        settings::SaveSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath"), app.path());
        importwizard::gConn.reset();
        importwizard::renewSettings().GetFromForm(page);
        importwizard::gLog.clear();
        state.ResumeTiming();

        long afterTenth = 0;
        for (int f = 0; f < kFiles; ++f) {
            importwizard::ImportFile(files.names[f], importwizard::gSettings(), files.dir.path());
            if (f == 9)
                afterTenth = peakKb();
        }
        growthKb = peakKb() - afterTenth;

        state.PauseTiming();
        if (importwizard::gLog.count(QStringLiteral("imported successfully")) != kFiles)
            state.SkipWithError(importwizard::gLog.left(300).toLocal8Bit().constData());
        importwizard::gConn.reset();
        importwizard::renewSettings();
        state.ResumeTiming();
    }
    state.counters["rows/s"] = benchmark::Counter(double(kFiles) * kLines * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
    state.counters["peak kB growth, files 11-100"] = double(growthKb);
}
BENCHMARK(BM_ImportFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_SqliteCommandLineImport(benchmark::State &state)
{
    QuoteFiles &files = quoteFiles();
    QByteArray script = "CREATE TABLE prices(Date TEXT, Open REAL, High REAL, Low REAL, Close REAL, "
                        "Volume INTEGER, AdjClose REAL);\n.mode csv\n";
    for (const QString &name : files.names)
        script += ".import --skip 1 '" + files.dir.filePath(name).toUtf8() + "' prices\n";
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("plain.db"));
        QProcess sqlite;
        state.ResumeTiming();

        sqlite.start(QStringLiteral("sqlite3"), {db});
        sqlite.write(script);
        sqlite.closeWriteChannel();
        if (!sqlite.waitForFinished(-1) || sqlite.exitCode() != 0) {
            state.SkipWithError("sqlite3 failed (is the sqlite3 package installed?)");
            break;
        }

        state.PauseTiming();
        QProcess count;
        count.start(QStringLiteral("sqlite3"), {db, QStringLiteral("SELECT count(*) FROM prices")});
        count.waitForFinished(-1);
        if (count.readAllStandardOutput().trimmed() != QByteArray::number(kFiles * kLines))
            state.SkipWithError("sqlite3 did not load every row");
        state.ResumeTiming();
    }
    state.counters["rows/s"] = benchmark::Counter(double(kFiles) * kLines * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SqliteCommandLineImport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
