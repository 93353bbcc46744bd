#include "export_line.h"

#include "platform/db/database.h"
#include "platform/runtime/format.h"

namespace exportwizard {

ExportColumns exportColumns(const ExportForm &page)
{
    ExportColumns columns;
    for (int i = 0; i < DataFieldCount; ++i) {
        const QString choice = itemText(dataFieldItems(), page.cbDataField[i]);
        ExportColumn &c = columns[i];
        if (choice == QLatin1String("Skip"))
            c.kind = ColumnKind::Skip;
        else if (choice == QLatin1String("Date"))
            c.kind = ColumnKind::Date;
        else if (choice == QLatin1String("Company Name"))
            c.kind = ColumnKind::CompanyName;
        else
            c = {ColumnKind::Field, choice + QLatin1Char('_')};
    }
    return columns;
}

QString buildLine(const db::Recordset &row, const ExportColumns &columns, const clsExportSettings &settings)
{
    QString line;
    for (const ExportColumn &c : columns) {
        switch (c.kind) {
        case ColumnKind::Skip:
            break;
        case ColumnKind::Date:
            // Numbers and dates follow the default locale: "/" in the pattern
            // is the locale's date separator.
            line += rt::formatDate(row.date(QStringLiteral("Date_")), settings.DateFormat);
            break;
        case ColumnKind::CompanyName:
            line += row.text(QStringLiteral("CompanyName_"));
            break;
        case ColumnKind::Field:
            line += row.text(c.field);
            break;
        }
        line += settings.SignDelimited;
    }
    line.chop(1);
    return line;
}

} // namespace exportwizard
