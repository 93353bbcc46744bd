#pragma once
// clsImportSettings: the choices of one import run (column map, separators,
// date format, lines to skip, switches) carried from the settings page to the
// import engine and to and from the named settings sets of the store; and the
// per-run and per-file state the engine and the conversions share.

#include "platform/runtime/numbers.h"

#include <QList>
#include <QPair>
#include <QString>
#include <array>

namespace importwizard {

class ImportSettingsPageView;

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
    // The last conversion (GetDate, GetSingle) failed.
    bool IsError = false;
    // Warning lines of the current file, each ended by CR LF.
    QString Comment;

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
    // "Text" for "Symbol", "Company Name" and "Date", "Float" for any other field.
    QString JetType(rt::Integer column) const;

    // The column (0..9) mapped to fieldName; invalid procedure call (5) when
    // no column is.
    int FieldColumn(const QString &fieldName) const;
    // The mapped fields with their columns, in column order.
    const QList<QPair<QString, int>> &FieldColumns() const { return mFieldColumns; }

    // The list positions as the page shows them (read by the engine and the tests).
    rt::Integer DataFieldListIndex(int column) const { return idxField.at(column); }
    rt::Integer DateFormatListIndex() const { return idxDateFormat; }
    rt::Integer DateSeparatorListIndex() const { return idxDateSep; }
    rt::Integer DataSeparatorListIndex() const { return idxDataSep; }

    // The cache of the company name fetched for the current file.
    const QString &InternetCompanyName() const { return mInternetCompanyName; }
    void setInternetCompanyName(const QString &name) { mInternetCompanyName = name; }

private:
    std::array<rt::Integer, ColumnCount> idxField{};
    std::array<QString, ColumnCount> mFields;
    rt::Integer mFieldsCount = 0;
    QList<QPair<QString, int>> mFieldColumns;
    rt::Integer idxDateFormat = 0;
    rt::Integer idxDateSep = 0;
    rt::Integer idxDataSep = 0;
    rt::Integer idxSignDelimited = 0;
    QString mInternetCompanyName;
};

} // namespace importwizard
