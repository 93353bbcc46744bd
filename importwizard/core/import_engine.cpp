#include "import_engine.h"

#include "file_symbols.h"
#include "import_settings.h"
#include "modmain.h"
#include "overwrite_choices.h"
#include "stored_days.h"

#include "platform/db/command.h"
#include "platform/db/wide_cache.h"
#include "platform/runtime/errors.h"
#include "wizardshared/database_in_use.h"
#include "wizardshared/database_path.h"
#include "wizardshared/log_entries.h"

#include <new>

namespace importwizard {

namespace {

// The engine's own failure: a date that does not fit the chosen format.
constexpr std::int32_t ErrDateFormat = 999;

// The page cache while a file is written (db::WideCache): room for the pages
// that a file of a few hundred thousand lines of many symbols changes.
constexpr int kFileCacheKiB = 128 * 1024;

const QString kCrLf = QStringLiteral("\r\n");

// Opening hist.mdb failed: the whole log is replaced, not added to.
struct ConnectionFailure {};

// Not one line of the file was stored: the file is no import, and what its
// writes did is rolled back.
struct NothingStored {};

// Opens gConn when it is not open; either way with the run's lock wait.
void openDatabase(int lockWaitMs)
{
    if (gConn) {
        gConn->setLockWait(lockWaitMs);
        return;
    }
    try {
        gConn = std::make_unique<db::Connection>(wizardshared::databasePath(), lockWaitMs);
    } catch (const db::DatabaseInUse &) {
        throw; // the database is there: another program holds it locked
    } catch (const rt::RuntimeError &) {
        throw ConnectionFailure{};
    }
}

void skipLines(ImportSource &source, rt::Integer count)
{
    for (rt::Integer i = 0; i < count && !source.eof(); ++i)
        source.moveNext();
}

// The columns of a line, for the structure check (ImportSource::columnCount)
// and as a user counts them (ImportSource::fieldCount).
struct LineColumns {
    int imported = 0;
    int all = 0;
};

LineColumns columnsOf(const ImportSource &source, const clsImportSettings &Settings)
{
    return {source.columnCount(Settings), source.fieldCount()};
}

// The columns of the first line the import reads, the first one after the
// lines to skip (a title line above a header line is no quote line); of the
// file's first line when none is left after them. Leaves source on that line.
LineColumns importedLineColumns(ImportSource &source, const clsImportSettings &Settings)
{
    const LineColumns first = columnsOf(source, Settings);
    skipLines(source, Settings.SkipFirstLines);
    return source.eof() ? first : columnsOf(source, Settings);
}

// The symbols whose stored prices the file may replace: the one of the file
// name, or every symbol its lines name (read in a pass of their own, so that
// each is asked about before anything is written).
QStringList symbolsOfFile(const QString &FileName, const clsImportSettings &Settings, const QString &Directory)
{
    if (Settings.UseFileName)
        return {Settings.Symbol};
    ImportSource lines(Directory, FileName, Settings);
    skipLines(lines, Settings.SkipFirstLines);
    return symbolsOfLines(lines, Settings);
}

// Steps on the database, from the current line of gTextRs on: the symbol rows,
// the old prices of the symbols to replace, the new ones. Returns the number of
// lines stored.
int storeLines(const QString &FileName, clsImportSettings &Settings, OverwriteChoices &choices)
{
    ImportSource &source = *gTextRs;
    db::Command insert(*gConn, QStringLiteral("INSERT INTO Hist_Prices_t "
                                              "(Stock_Info_ID, Date, Open, High, Low, Close, Volume) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    db::Command deleteOld(*gConn, QStringLiteral("DELETE FROM Hist_Prices_t WHERE Stock_Info_ID = ?"));

    std::vector<db::Value> row(7);
    StoredDays days;
    int stored = 0;
    for (; !source.eof(); source.moveNext()) {
        // The lines of a symbol that keeps its prices are not even read.
        if (choices.keepsAny() && choices.keeps(Settings.SymbolOfLine(source)))
            continue;
        bool bad = false;
        Settings.GetStockParameters(FileName, source);
        row[0] = std::int64_t(Settings.StockID);
        const std::optional<rt::DateValue> d = Settings.GetDate(source);
        if (!d)
            bad = true;
        else if (Settings.IsError)
            rt::raiseError(ErrDateFormat, QStringLiteral("Date Format in file ") + FileName +
                                              QStringLiteral(" is mismatched to the date chosen date format."));
        else
            row[1] = db::Date{*d};
        for (int field = FieldOpen; field <= FieldVolume; ++field) {
            const rt::Single v = Settings.GetSingle(static_cast<FieldListIndex>(field), source);
            if (Settings.IsError)
                bad = true;
            else
                row[std::size_t(field - FieldOpen + 2)] = double(v);
        }
        if (bad)
            continue;
        if (!days.add(Settings.StockID, *d)) {
            Settings.AddRepeatedDayWarning(source);
            continue;
        }
        if (choices.takeReplacement(Settings.Symbol))
            deleteOld.execute({std::int64_t(Settings.StockID)});
        insert.execute(row);
        ++stored;
    }
    return stored;
}

// The fixed sentence, then the columns as a user counts them: the fields of
// the file's line that the check read, and the page's columns up to its last
// one not on "Skip" (clsImportSettings::PageColumns).
QString structureMismatchEntry(const QString &FileName, int fileColumns, int pageColumns)
{
    const QString file = fileColumns == 1 ? QStringLiteral("1 column") : QStringLiteral("%1 columns").arg(fileColumns);
    const QString page = pageColumns == 1
                             ? QStringLiteral("1 (Column #1)")
                             : QStringLiteral("%1 (Column #1 to Column #%1)").arg(pageColumns);
    const QString counts =
        fileColumns > clsImportSettings::ColumnCount
            ? QStringLiteral("The file has %1, more than the %2 the settings page can describe; the page "
                             "describes %3.")
                  .arg(file)
                  .arg(clsImportSettings::ColumnCount)
                  .arg(page)
            : QStringLiteral("The file has %1, the settings page describes %2.").arg(file, page);
    return QStringLiteral("Data structure of file ") + FileName +
           QStringLiteral(" mismatch data structure you choose. ") + counts + kCrLf;
}

// The warning lines of the symbols the user answered with Skip, in the order
// asked: their stored prices stay as they were.
QString skippedSymbolWarnings(const QStringList &skipped)
{
    QString lines;
    for (const QString &symbol : skipped)
        lines += QStringLiteral("Skipped symbol '") + symbol + QStringLiteral("': its stored prices were kept") + kCrLf;
    return lines;
}

// Why a file stored no line: every line it had left was dropped for its
// warnings, or the lines to skip left none.
QString nothingStoredEntry(const QString &FileName, const QString &warnings)
{
    if (warnings.isEmpty())
        return wizardshared::logParserError(
            FileName, QStringLiteral("No line is left after the lines to skip; nothing in the database changed."));
    return wizardshared::logParserErrorWithWarnings(
        FileName, QStringLiteral("No line could be stored; nothing in the database changed:"), warnings);
}

void importSteps(const QString &FileName, clsImportSettings &Settings, const QString &Directory)
{
    gTextRs.reset();
    if (Settings.UseFileName)
        Settings.Symbol = clsImportSettings::SymbolOfFileName(FileName);
    gTextRs = std::make_unique<ImportSource>(Directory, FileName, Settings);

    if (gTextRs->eof()) {
        gLog += wizardshared::logParserError(FileName, QStringLiteral("The file is empty."));
        gTextRs.reset();
        return;
    }
    const LineColumns columns = importedLineColumns(*gTextRs, Settings);
    if (columns.imported != Settings.DataFieldsCount) {
        gLog += structureMismatchEntry(FileName, columns.all, Settings.PageColumns());
        gTextRs.reset();
        return;
    }

    openDatabase(Settings.DatabaseLockWait.ms());
    if (!Settings.rst_stock.isOpen())
        Settings.rst_stock.open(*gConn);
    else
        Settings.rst_stock.refresh();
    const QStringList symbols = symbolsOfFile(FileName, Settings, Directory);
    OverwriteChoices choices = askAboutStoredPrices(symbols, Settings, *gConn);
    if (choices.keepsEvery(symbols)) {
        gLog += wizardshared::logSkipped(FileName);
        gTextRs.reset();
        return;
    }
    Settings.Comment.clear();
    Settings.setInternetCompanyName(QString());

    const db::WideCache cache(*gConn, kFileCacheKiB);
    // All or nothing: a file that fails, or stores no line, leaves the symbol
    // rows and the prices as they were before it (and failFile closes
    // rst_stock, which may hold rows of it).
    db::allOrNothing(*gConn, [&] {
        // Inside the transaction no other program writes: rst_stock read
        // again here, if need be, holds the table exactly while the file runs.
        Settings.rst_stock.refresh();
        if (storeLines(FileName, Settings, choices) == 0)
            throw NothingStored{};
        return true;
    });

    gTextRs.reset();
    const QString warnings = skippedSymbolWarnings(choices.kept()) + Settings.Comment;
    if (!warnings.isEmpty())
        gLog += wizardshared::logImportedWithWarnings(FileName, warnings);
    else
        gLog += wizardshared::logImportedSuccessfully(FileName);
}

// Ends the work on a failed file with its entry.
void failFile(clsImportSettings &Settings, const QString &entry)
{
    gLog += entry;
    gTextRs.reset();
    if (gConn) {
        Settings.rst_stock.close();
        gConn.reset();
    }
}

} // namespace

QString connectionFailureMessage()
{
    return QStringLiteral("Connection to Viriv Quillmark database could not be established.") + kCrLf +
           QStringLiteral("It is likely that Viriv Quillmark is not installed on this computer");
}

void ImportFile(const QString &FileName, clsImportSettings &Settings, const QString &Directory)
{
    using wizardshared::logParserError;
    try {
        importSteps(FileName, Settings, Directory);
    } catch (const ConnectionFailure &) {
        gTextRs.reset();
        gLog = connectionFailureMessage();
    } catch (const NothingStored &) {
        failFile(Settings, nothingStoredEntry(FileName, Settings.Comment));
    } catch (const db::DatabaseInUse &e) {
        Settings.DatabaseLockWait.lockMet();
        failFile(Settings,
                 logParserError(FileName, wizardshared::databaseInUseText(e, QStringLiteral("nothing was imported"))));
    } catch (const rt::RuntimeError &e) {
        failFile(Settings, logParserError(FileName, e.description()));
    } catch (const std::bad_alloc &) {
        failFile(Settings, logParserError(FileName, rt::errorText(rt::ErrOutOfMemory)));
    } catch (const std::exception &e) {
        failFile(Settings, logParserError(FileName, QString::fromLocal8Bit(e.what())));
    } catch (...) {
        failFile(Settings, logParserError(FileName, QStringLiteral("Unexpected failure")));
    }
}

bool SymbolHasPrices(db::Connection &Conn)
{
    return SymbolHasPrices(Conn, gSettings().rst_stock, gSettings().Symbol);
}

bool SymbolHasPrices(db::Connection &Conn, StockRowset &stocks, const QString &symbol)
{
    return StoredPricesQuery(Conn).SymbolHasPrices(stocks, symbol);
}

StoredPricesQuery::StoredPricesQuery(db::Connection &conn)
    : hasPrices_(conn, QStringLiteral("SELECT Stock_Info_ID FROM Hist_Prices_t WHERE Stock_Info_ID = ? LIMIT 1"))
{
}

bool StoredPricesQuery::SymbolHasPrices(StockRowset &stocks, const QString &symbol)
{
    const StockRowset::Row *row = stocks.find(symbol);
    return row && hasPrices_.hasRow({row->id});
}

} // namespace importwizard
