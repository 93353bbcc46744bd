/*
 * Turns the page's column choices into ExportColumns, then writes each price row as one text line.
 * exportColumns runs once per symbol. ColumnTexts is prepared with the run's date pattern and
 * separator before buildLine uses it. It keeps the formatted days and the number marks to rewrite,
 * so its state outlives a single row. buildLine reads the row's aliased fields, passing dates
 * through the day cache and numbers through the mark replacement.
 */
#include "export_line.h"

#include "platform/db/database.h"
#include "platform/runtime/ansi.h"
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
        // Only Symbol is copied as plain text. Any other entry, Open to Volume, is a number that
        // numberText rewrites, and its row field is the entry plus "_", so "Close" reads Close_.
        if (choice == QLatin1String("Skip"))
            c.kind = ColumnKind::Skip;
        else if (choice == QLatin1String("Date"))
            c.kind = ColumnKind::Date;
        else if (choice == QLatin1String("Company Name"))
            c.kind = ColumnKind::CompanyName;
        else
            c = {choice == QLatin1String("Symbol") ? ColumnKind::Field : ColumnKind::Number, choice + QLatin1Char('_')};
    }
    return columns;
}

void ColumnTexts::prepare(const QString &pattern, const QString &separator)
{
    // The key joins the locale name and the system date separator, so a change in either between
    // runs empties the day cache even under the same pattern.
    const QString localeKey = QLocale().name() + QLatin1Char(' ') + rt::dateSeparator();
    if (pattern == pattern_ && separator == separator_ && localeKey == localeKey_)
        return;
    pattern_ = pattern;
    separator_ = separator;
    localeKey_ = localeKey;
    dates_.clear();
    numberMarks_.clear();
    const QLocale locale;
    const Mark marks[] = {{locale.decimalPoint(), QStringLiteral(".")}, {locale.negativeSign(), QStringLiteral("-")}};
    // Marks that the code page holds and that differ from the separator are left out, so they are
    // written as the locale writes them.
    for (const Mark &m : marks) {
        // A decimal symbol that is the separator ("," under de_DE with "Comma
        // (,)") would split each number into two fields.
        if (!rt::ansiHolds(m.locale) || m.locale == separator)
            numberMarks_.append(m);
    }
}

const QString &ColumnTexts::dateText(rt::DateValue date)
{
    // The patterns hold no time codes, so a day's text is the same at any time.
    const auto day = static_cast<std::int64_t>(std::trunc(date));
    // The returned reference stays valid across later inserts, because the map's elements do not
    // move; only a prepare that clears the map ends it.
    auto it = dates_.find(day);
    if (it == dates_.end())
        it = dates_.emplace(day, rt::formatDate(date, pattern_)).first;
    return it->second;
}

QString ColumnTexts::numberText(QString text) const
{
    for (const Mark &m : numberMarks_)
        text.replace(m.locale, m.written);
    return text;
}

QString buildLine(const db::Recordset &row, const ExportColumns &columns, const clsExportSettings &settings,
                  ColumnTexts &texts)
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
            line += texts.dateText(row.date(QStringLiteral("Date_")));
            break;
        case ColumnKind::CompanyName:
            line += row.text(QStringLiteral("CompanyName_"));
            break;
        case ColumnKind::Field:
            line += row.text(c.field);
            break;
        case ColumnKind::Number:
            line += texts.numberText(row.text(c.field));
            break;
        }
        // Skip still adds a separator, leaving an empty field. Example with ";" and Symbol to
        // Volume then Skip: "S;D;O;H;L;C;V;;" loses its last ";" at the chop and becomes
        // "S;D;O;H;L;C;V;".
        line += settings.SignDelimited;
    }
    line.chop(1);
    return line;
}

} // namespace exportwizard
