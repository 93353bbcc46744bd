/*
 * Keeps the settings page's combo boxes sorted by inserting each entry at its place. The date
 * format list is emptied and rebuilt for each separator.
 */
#include "date_format_list.h"

#include <QComboBox>

namespace importwizard {

void addSorted(QComboBox *list, const QString &text)
{
    int at = 0;
    // Inserting after equal entries keeps them in the order they came. Example: in ["DD/MM/YY",
    // "MM/DD/YY"], "DD/MM/YYYY" stops at position 1.
    while (at < list->count() && list->itemText(at).compare(text, Qt::CaseInsensitive) <= 0)
        ++at;
    list->insertItem(at, text);
}

void fillDateFormats(QComboBox *list, const QString &s)
{
    list->clear();
    // Added year first, so the list's own order is what places them.
    const QString formats[] = {
        QStringLiteral("YYYY") + s + QStringLiteral("MM") + s + QStringLiteral("DD"),
        QStringLiteral("YYYY") + s + QStringLiteral("DD") + s + QStringLiteral("MM"),
        QStringLiteral("MM") + s + QStringLiteral("DD") + s + QStringLiteral("YYYY"),
        QStringLiteral("MM") + s + QStringLiteral("DD") + s + QStringLiteral("YY"),
        QStringLiteral("DD") + s + QStringLiteral("MM") + s + QStringLiteral("YYYY"),
        QStringLiteral("DD") + s + QStringLiteral("MM") + s + QStringLiteral("YY"),
    };
    for (const QString &format : formats)
        addSorted(list, format);
}

} // namespace importwizard
