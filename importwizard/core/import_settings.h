#pragma once
// clsImportSettings: the choices of one import run (column map, separators,
// date format, lines to skip, switches) carried from the settings page to the
// import engine and to and from the named settings sets of the store; and the
// per-run and per-file state the engine and the conversions share.

#include "stock_rowset.h"

#include "platform/runtime/numbers.h"
#include "wizardshared/run_lock_wait.h"

#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <optional>

namespace importwizard {

class ImportSettingsPageView;
class SourceRow;

// The field names of the page's field lists, by list index.
enum FieldListIndex : rt::Integer {
    FieldSkip = 0,
    FieldSymbol = 1,
    FieldDate = 2,
    FieldOpen = 3,
    FieldHigh = 4,
    FieldLow = 5,
    FieldClose = 6,
    FieldVolume = 7,
    FieldCompanyName = 8,
};
// "Skip", "Symbol", ..., "Company Name": the entry of a field list index.
const QString &fieldListEntry(int index);

class clsImportSettings {
public:
    // Number of source columns the page maps (cbDataField(0..9)).
    static constexpr int ColumnCount = 10;

    clsImportSettings();
    ~clsImportSettings();
    clsImportSettings(const clsImportSettings &) = delete;
    clsImportSettings &operator=(const clsImportSettings &) = delete;

    // ---- public fields, in the order of the interface ----
    // The symbol of each file is its name before the first "."; otherwise each
    // line's Symbol cell.
    bool UseFileName = false;
    // "-", "." or "/", or empty for "NONE".
    QString DateSeparator;
    // "," ";" tab or " "; empty for the separator choices without a character.
    QString SignDelimited;
    // Columns mapped to a field other than "Skip" and "Company Name".
    rt::Integer DataFieldsCount = 0;
    rt::Integer SkipFirstLines = 0;
    bool GetCNFromInternet = false;
    QString Symbol;
    // Stock_Info_t.ID of the current symbol (16-bit: identifiers above 32,767 fail).
    rt::Integer StockID = 0;
    QString CompanyName;
    // No further overwrite prompts in this run.
    bool OverwriteAll = false;
    // The run's wait for another program's lock on hist.mdb: waited once.
    wizardshared::RunLockWait DatabaseLockWait;
    // The last conversion (GetDate, GetSingle) failed.
    bool IsError = false;
    // Warning lines of the current file, each ended by CR LF.
    QString Comment;
    // The symbol look-up over Stock_Info_t, opened by the engine on the run's
    // connection and kept open across the files of the run.
    StockRowset rst_stock;

    // ---- operations ----
    // Saves the set under SetName (names list, then the set's keys). Refuses
    // the name "NamesOfSettings" (any letter case) before writing anything.
    void Save(const QString &SetName);
    // Reads the set SetName into the list positions, switches and skip count.
    // A set whose values are not numbers or switches, or are outside the
    // page's lists (only after changes made outside the system), is refused
    // with type mismatch (13) and a text naming the set and key; nothing is
    // changed then. A missing key with a default reads as the default.
    void Read(const QString &SetName);
    // Copies the settings page into the object. A skip count that is not a
    // whole number from 0 to 32767 fails with type mismatch (13) before
    // anything is changed; so does a field chosen for two columns.
    void GetFromForm(const ImportSettingsPageView &page);
    // Shows the object on the settings page.
    void SetToForm(ImportSettingsPageView &page);

    // The field name shown for column (0..9); subscript out of range (9) outside.
    const QString &Fields(rt::Integer column) const;
    // The last column index: 9 once the page was read.
    rt::Integer FieldsCount() const { return mFieldsCount; }
    // The columns the page describes as a user counts them: "Column #1" up to
    // its last column not on "Skip", the "Skip" columns before that included.
    int PageColumns() const;
    // "Text" for "Symbol", "Company Name" and "Date", "Float" for any other field.
    QString JetType(rt::Integer column) const;

    // The column (0..9) mapped to fieldName; invalid procedure call (5) when
    // no column is.
    int FieldColumn(const QString &fieldName) const;
    int FieldColumn(FieldListIndex field) const;
    // The mapped fields with their columns, in column order.
    const QList<QPair<QString, int>> &FieldColumns() const { return mFieldColumns; }

    // The list positions as the page shows them (read by the engine and the tests).
    rt::Integer DataFieldListIndex(int column) const { return idxField.at(column); }
    rt::Integer DateFormatListIndex() const { return idxDateFormat; }
    rt::Integer DateSeparatorListIndex() const { return idxDateSep; }
    rt::Integer DataSeparatorListIndex() const { return idxDataSep; }

    // The trading date of the source line, read from its Date cell by the
    // chosen date format and separator. A date that does not convert, or names
    // no real day (a month outside 1..12, a day outside its month), sets
    // IsError and gives 10 October 1910. An empty Date cell appends the
    // warning "No data for field 'Date' for date " + CR LF, leaves IsError
    // clear and gives no date: the line is dropped, the file goes on.
    std::optional<rt::DateValue> GetDate(const SourceRow &source);
    // One price or volume field of the source line (fld: "Open", "High",
    // "Low", "Close" or "Volume"). An empty cell gives -1, a cell that is no
    // number (or beyond a Single) 0; either sets IsError and appends its
    // warning line to Comment.
    rt::Single GetSingle(const QString &fld, const SourceRow &source);
    // The same for a field named by its list index (FieldOpen .. FieldVolume).
    rt::Single GetSingle(FieldListIndex fld, const SourceRow &source);

    // Appends to Comment the warning for a line whose symbol and trading day
    // the file has stored already: "Repeated data for symbol '" + Symbol +
    // "' for date " + the line's date text + CR LF.
    void AddRepeatedDayWarning(const SourceRow &source);

    // Sets Symbol (from the file name, or from the source line's Symbol cell),
    // finds the symbol's row in rst_stock, inserting it when missing, and sets
    // StockID and CompanyName. A found row whose stored company name is empty
    // or the symbol itself gets the name GetCompanyName gives.
    void GetStockParameters(const QString &FileName, const SourceRow &source);
    // Inserts the row of Symbol (in its stored form, db::storedSymbol;
    // Exchange "N/A"; the company name) and sets StockID to the new row's
    // identifier.
    void CreateStockParameters();
    // The company name of Symbol, also kept in CompanyName: with the look-up on,
    // the name fetched once per file (the reply without its last two
    // characters), or Symbol when the reply gave no name (two characters or
    // fewer, a status that is not 2xx, "CompanyNameHost" empty), which is
    // not asked again for the file either; with the look-up off, Symbol.
    QString GetCompanyName();
    // The text of the source line's Symbol cell without the blanks around it;
    // invalid use of Null (94) when the cell holds nothing else.
    QString SymbolOfLine(const SourceRow &source) const;
    // The text of FileName before its first "."; invalid procedure call (5)
    // when it has none.
    static QString SymbolOfFileName(const QString &FileName);

    // The company name fetched for the current file: empty before the look-up
    // and when its reply gave none. Setting it empty (as each file begins)
    // lets the next GetCompanyName ask again.
    QString InternetCompanyName() const { return mFetchedName.value_or(QString()); }
    void setInternetCompanyName(const QString &name)
    {
        mFetchedName = name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    }

private:
    rt::DateValue ParseDate(const QString &text);
    QString DateCellText(const SourceRow &source) const;
    void AddWarning(const char *what, const QString &fld, const SourceRow &source);

    std::array<rt::Integer, ColumnCount> idxField{};
    std::array<QString, ColumnCount> mFields;
    rt::Integer mFieldsCount = 0;
    QList<QPair<QString, int>> mFieldColumns;
    // The same map by field list index: the column of each field, -1 when none.
    std::array<int, 9> mColumnOf{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    rt::Integer idxDateFormat = 0;
    rt::Integer idxDateSep = 0;
    rt::Integer idxDataSep = 0;
    rt::Integer idxSignDelimited = 0;
    // The look-up's answer for the current file, once it was asked.
    std::optional<QString> mFetchedName;
};

} // namespace importwizard
