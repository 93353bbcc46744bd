#include "export_line.h"

#include "platform/db/database.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"

#include <QLocale>
#include <cmath>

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

void DateTexts::prepare(const QString &pattern)
{
    const QString localeKey = QLocale().name() + QLatin1Char(' ') + rt::dateSeparator();
    if (pattern == pattern_ && localeKey == localeKey_)
        return;
    pattern_ = pattern;
    localeKey_ = localeKey;
    texts_.clear();
}

const QString &DateTexts::text(rt::DateValue date)
{
    // The patterns hold no time codes, so a day's text is the same at any time.
    const auto day = static_cast<std::int64_t>(std::trunc(date));
    auto it = texts_.find(day);
    if (it == texts_.end())
        it = texts_.emplace(day, rt::formatDate(date, pattern_)).first;
    return it->second;
}

QString buildLine(const db::Recordset &row, const ExportColumns &columns, const clsExportSettings &settings,
                  DateTexts &dates)
{
    QString line;
    line.reserve(128);
    for (const ExportColumn &c : columns) {
        switch (c.kind) {
        case ColumnKind::Skip:
            break;
        case ColumnKind::Date:
            // Numbers and dates follow the default locale: "/" in the pattern
            // is the locale's date separator.
            line += dates.text(row.date(QStringLiteral("Date_")));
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
