#include "import_engine.h"

#include "import_settings.h"
#include "modmain.h"
#include "overwrite_prompt.h"
#include "schema_ini.h"

#include "platform/db/command.h"
#include "platform/runtime/errors.h"
#include "wizardshared/database_path.h"
#include "wizardshared/log_entries.h"

#include <new>

namespace importwizard {

namespace {

// The engine's own failure: a date that does not fit the chosen format.
constexpr std::int32_t ErrDateFormat = 999;

const QString kCrLf = QStringLiteral("\r\n");

// Opening hist.mdb failed: the whole log is replaced, not added to.
struct ConnectionFailure {};

void openDatabase()
{
    if (gConn)
        return;
    try {
        gConn = std::make_unique<db::Connection>(wizardshared::databasePath());
    } catch (const rt::RuntimeError &) {
        throw ConnectionFailure{};
    }
}

void skipLines(ImportSource &source, rt::Integer count)
{
    for (rt::Integer i = 0; i < count && !source.eof(); ++i)
        source.moveNext();
}

// Steps on the database: the symbol's row, its old prices, the new ones.
void storeLines(const QString &FileName, clsImportSettings &Settings)
{
    ImportSource &source = *gTextRs;
    // With the symbol taken from the data, the symbol of the file is the one
    // of its first line after the lines to skip.
    if (!Settings.UseFileName)
        skipLines(source, Settings.SkipFirstLines);
    if (Settings.UseFileName || !source.eof()) {
        Settings.GetStockParameters(FileName, source);
        if (!Settings.rst_stock.eof())
            gConn->execute(QStringLiteral("DELETE FROM Hist_Prices_t WHERE Stock_Info_ID = ?"),
                           {Settings.rst_stock.current().id});
    }
    db::Command insert(*gConn, QStringLiteral("INSERT INTO Hist_Prices_t "
                                              "(Stock_Info_ID, Date, Open, High, Low, Close, Volume) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    if (Settings.UseFileName)
        skipLines(source, Settings.SkipFirstLines);

    std::vector<db::Value> row(7);
    for (; !source.eof(); source.moveNext()) {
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
        if (!bad)
            insert.execute(row);
    }
}

void importSteps(const QString &FileName, clsImportSettings &Settings, const QString &Directory)
{
    gTextRs.reset();
    if (Settings.UseFileName)
        Settings.Symbol = clsImportSettings::SymbolOfFileName(FileName);
    writeSchemaIni(Directory, FileName, Settings);
    gTextRs = std::make_unique<ImportSource>(Directory, FileName, Settings);

    if (gTextRs->columnCount(Settings) != Settings.DataFieldsCount) {
        gLog += QStringLiteral("Data structure of file ") + FileName +
                QStringLiteral(" mismatch data structure you choose.") + kCrLf;
        gTextRs.reset();
        return;
    }

    openDatabase();
    if (!Settings.OverwriteAll && SymbolHasPrices(*gConn) && overwritePrompt().Ask(Settings.Symbol)) {
        gLog += wizardshared::logSkipped(FileName);
        gTextRs.reset();
        return;
    }
    if (!Settings.rst_stock.isOpen())
        Settings.rst_stock.open(*gConn);
    Settings.Comment.clear();
    Settings.setInternetCompanyName(QString());

    db::commitAlways(*gConn, [&] { storeLines(FileName, Settings); });

    gTextRs.reset();
    deleteSchemaIni(Directory);
    if (!Settings.Comment.isEmpty())
        gLog += wizardshared::logImportedWithWarnings(FileName, Settings.Comment);
    else
        gLog += wizardshared::logImportedSuccessfully(FileName);
}

void failFile(const QString &FileName, clsImportSettings &Settings, const QString &Directory,
              const QString &description)
{
    gLog += wizardshared::logParserError(FileName, description);
    gTextRs.reset();
    if (gConn) {
        Settings.rst_stock.close();
        gConn.reset();
    }
    deleteSchemaIni(Directory);
}

} // namespace

QString connectionFailureMessage()
{
    return QStringLiteral("Connection to Viriv Quillmark database could not be established.") + kCrLf +
           QStringLiteral("It is likely that Viriv Quillmark is not installed on this computer");
}

void ImportFile(const QString &FileName, clsImportSettings &Settings, const QString &Directory)
{
    try {
        importSteps(FileName, Settings, Directory);
    } catch (const ConnectionFailure &) {
        gTextRs.reset();
        deleteSchemaIni(Directory);
        gLog = connectionFailureMessage();
    } catch (const rt::RuntimeError &e) {
        failFile(FileName, Settings, Directory, e.description());
    } catch (const std::bad_alloc &) {
        failFile(FileName, Settings, Directory, rt::errorText(rt::ErrOutOfMemory));
    } catch (const std::exception &e) {
        failFile(FileName, Settings, Directory, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        failFile(FileName, Settings, Directory, QStringLiteral("Unexpected failure"));
    }
}

bool SymbolHasPrices(db::Connection &Conn)
{
    db::Recordset r = Conn.query(QStringLiteral("SELECT Stock_Info_t.ID FROM Stock_Info_t INNER JOIN Hist_Prices_t "
                                                "ON Stock_Info_t.ID = Hist_Prices_t.Stock_Info_ID "
                                                "WHERE Stock_Info_t.Symbol = ? LIMIT 1"),
                                 {gSettings().Symbol});
    return !r.eof();
}

} // namespace importwizard
