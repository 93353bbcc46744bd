// Importing quote files: 100 generated files of 10,000 lines each (1,000,000
// rows; Yahoo-like columns with a header line, one symbol per file, the symbol
// from the file name) into a fresh hist.mdb, against loading the same files
// with the sqlite3 command line's .import into a plain table of the same
// columns, in the same run.
// Target: the import takes at most twice as long as .import, and its memory
// stays flat as files go by.
//
// Many symbols in one file: 200,000 lines with a Symbol column, of one symbol
// (BM_ImportOneSymbolFile), and of 5,000 symbols on 40 days, the symbols
// shuffled within each day as a file per trading day of a whole exchange
// holds them, into a fresh hist.mdb (BM_ImportShuffledSymbolsFile) and once
// more over the stored prices with Overwrite All
// (BM_ImportShuffledSymbolsOverwriteAll).
// Target: each many-symbol row within twice the one-symbol file.

#include "bench/smoke_run.h"
#include "importwizard/core/import_engine.h"
#include "importwizard/core/modmain.h"
#include "importwizard/core/overwrite_prompt.h"
#include "platform/runtime/dates.h"
#include "platform/settings/settings.h"
#include "tests/importwizard/core/fake_page.h"
#include "tools/makedb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <sys/resource.h>

namespace {

const int kFiles = bench::sized(100, 12);
const int kLines = bench::sized(10000, 100);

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

// Closes the run's database and starts the settings afresh. A run that did
// not import reports the start of its log as the error and gives false: the
// benchmark's loop must end then.
bool endRun(benchmark::State &state, bool imported)
{
    const QByteArray log = importwizard::gLog.left(300).toLocal8Bit();
    importwizard::gConn.reset();
    importwizard::renewSettings();
    if (!imported)
        state.SkipWithError(log.constData());
    return imported;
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
        if (!endRun(state, importwizard::gLog.count(QStringLiteral("imported successfully")) == kFiles))
            break;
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
        if (count.readAllStandardOutput().trimmed() != QByteArray::number(kFiles * kLines)) {
            state.SkipWithError("sqlite3 did not load every row");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["rows/s"] = benchmark::Counter(double(kFiles) * kLines * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SqliteCommandLineImport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Symbol,Date,Open,High,Low,Close,Volume files of kSymbolFileLines lines.
const int kSymbolFileLines = bench::sized(200000, 2000);
const int kManySymbols = bench::sized(5000, 50);

QByteArray symbolLine(const QString &symbol, rt::DateValue day, int k)
{
    int y = 0, m = 0, d = 0;
    rt::splitDate(day, y, m, d);
    const double close = 20 + (k % 97) * 0.25;
    return QString::asprintf("%s,%04d-%02d-%02d,%.2f,%.2f,%.2f,%.2f,%d\r\n", qPrintable(symbol), y, m, d, close - 0.5,
                             close + 1.25, close - 1.5, close, 100000 + 37 * k)
        .toLatin1();
}

struct SymbolFiles {
    QTemporaryDir dir;
    const QString one = QStringLiteral("one.csv");
    const QString many = QStringLiteral("many.csv");

    SymbolFiles()
    {
        const rt::DateValue first = rt::dateSerial(1980, 1, 1);
        QByteArray text = "Symbol,Date,Open,High,Low,Close,Volume\r\n";
        for (int k = 0; k < kSymbolFileLines; ++k)
            text += symbolLine(QStringLiteral("ONE"), first + k, k);
        writeFile(one, text);

        text = "Symbol,Date,Open,High,Low,Close,Volume\r\n";
        std::vector<int> order(kManySymbols);
        for (int i = 0; i < kManySymbols; ++i)
            order[std::size_t(i)] = i;
        std::mt19937 random(27);
        for (int day = 0; day < kSymbolFileLines / kManySymbols; ++day) {
            std::shuffle(order.begin(), order.end(), random);
            for (const int i : order)
                text += symbolLine(QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0')), first + day, i + day);
        }
        writeFile(many, text);
    }
    void writeFile(const QString &name, const QByteArray &text)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
};

SymbolFiles &symbolFiles()
{
    static SymbolFiles files;
    return files;
}

// Answers the first question with Overwrite All.
class OverwriteAllPrompt : public importwizard::OverwritePrompt {
public:
    bool Ask(const QString &) override
    {
        importwizard::gSettings().OverwriteAll = true;
        return false;
    }
};

// A fresh run on hist.mdb in app: the symbol from the Symbol column, dates
// as YYYY-MM-DD, a header line.
void startRun(const QString &appPath)
{
    static importtest::FakePage page;
    page.useFileName = 0;
    page.fields = {1, 2, 3, 4, 5, 6, 7, 0, 0, 0};
    page.separator = 0;
    page.dateSeparator = 0;
    page.dateFormat = 5;
    page.skipLines = "1";
    settings::SaveSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath"), appPath);
    importwizard::gConn.reset();
    importwizard::renewSettings().GetFromForm(page);
    importwizard::gLog.clear();
}

// Imports file into a fresh hist.mdb, or (overwrite) into one that holds
// the file's prices already, answering the question with Overwrite All.
void importSymbolFile(benchmark::State &state, const QString &file, bool overwrite)
{
    SymbolFiles &files = symbolFiles();
    OverwriteAllPrompt prompt;
    importwizard::setOverwritePrompt(&prompt);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir app;
        makedb::createQuoteDatabase(app.filePath(QStringLiteral("hist.mdb")));
        if (overwrite) {
            startRun(app.path());
            importwizard::ImportFile(file, importwizard::gSettings(), files.dir.path());
        }
        startRun(app.path());
        state.ResumeTiming();

        importwizard::ImportFile(file, importwizard::gSettings(), files.dir.path());

        state.PauseTiming();
        if (!endRun(state, importwizard::gLog == file + QStringLiteral(" - imported successfully\r\n")))
            break;
        state.ResumeTiming();
    }
    importwizard::setOverwritePrompt(nullptr);
    state.counters["rows/s"] = benchmark::Counter(double(kSymbolFileLines) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

void BM_ImportOneSymbolFile(benchmark::State &state)
{
    importSymbolFile(state, symbolFiles().one, false);
}
BENCHMARK(BM_ImportOneSymbolFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ImportShuffledSymbolsFile(benchmark::State &state)
{
    importSymbolFile(state, symbolFiles().many, false);
}
BENCHMARK(BM_ImportShuffledSymbolsFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ImportShuffledSymbolsOverwriteAll(benchmark::State &state)
{
    importSymbolFile(state, symbolFiles().many, true);
}
BENCHMARK(BM_ImportShuffledSymbolsOverwriteAll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
