#pragma once
// One line of an export file: the eight columns' values in column order, each
// followed by the separator, the line's last character then dropped.

#include "export_form.h"
#include "export_settings.h"

#include <QString>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace db {
class Recordset;
}

namespace exportwizard {

enum class ColumnKind { Skip, Date, CompanyName, Field };

struct ExportColumn {
    ColumnKind kind = ColumnKind::Skip;
    QString field; // for Field: the row column, the choice followed by "_" ("Open_")
};

using ExportColumns = std::array<ExportColumn, DataFieldCount>;

// The columns chosen in the page's lists cbDataField(0) to (7).
ExportColumns exportColumns(const ExportForm &page);

// The texts of stored days under the run's date pattern. Symbols share their
// trading days, so each day is formatted once for the whole run.
class DateTexts {
public:
    // Forgets the texts held when the pattern or the locale's conventions changed.
    void prepare(const QString &pattern);
    const QString &text(rt::DateValue date);

private:
    QString pattern_;
    QString localeKey_;
    std::unordered_map<std::int64_t, QString> texts_; // by whole day
};

// The line of the current row of the symbol's row source (columns Symbol_,
// CompanyName_, Date_, Open_, High_, Low_, Close_, Volume_). A value with no
// value in an exported column fails with "Invalid use of Null" (94).
QString buildLine(const db::Recordset &row, const ExportColumns &columns, const clsExportSettings &settings,
                  DateTexts &dates);

} // namespace exportwizard
