#pragma once
// One line of an export file: the eight columns' values in column order, each
// followed by the separator, the line's last character then dropped.

#include "export_form.h"
#include "export_settings.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace db {
class Recordset;
}

namespace exportwizard {

enum class ColumnKind { Skip, Date, CompanyName, Field, Number };

struct ExportColumn {
    ColumnKind kind = ColumnKind::Skip;
    QString field; // for Field and Number: the row column, the choice followed by "_" ("Open_")
};

using ExportColumns = std::array<ExportColumn, DataFieldCount>;

// The columns chosen in the page's lists cbDataField(0) to (7).
ExportColumns exportColumns(const ExportForm &page);

// The texts of dates and numbers under the run's date pattern and the locale.
// Symbols share their trading days, so each day is formatted once for the
// whole run.
class ColumnTexts {
public:
    // Forgets the texts held when the pattern, the separator or the locale's
    // conventions changed.
    void prepare(const QString &pattern, const QString &separator);
    const QString &dateText(rt::DateValue date);
    // A number's text in the locale's form, with "." and "-" in place of a
    // decimal symbol or minus sign the file's code page cannot hold or that is
    // the separator itself, so a reader takes the number back.
    QString numberText(QString text) const;

private:
    struct Mark {
        QString locale, written;
    };
    QString pattern_;
    QString separator_;
    QString localeKey_;
    std::unordered_map<std::int64_t, QString> dates_; // by whole day
    QList<Mark> numberMarks_;                          // the locale's marks written otherwise
};

// The line of the current row of the symbol's row source (columns Symbol_,
// CompanyName_, Date_, Open_, High_, Low_, Close_, Volume_). A value with no
// value in an exported column fails with "Invalid use of Null" (94).
QString buildLine(const db::Recordset &row, const ExportColumns &columns, const clsExportSettings &settings,
                  ColumnTexts &texts);

} // namespace exportwizard
