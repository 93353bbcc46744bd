/*
 * Holds the fixed item lists of the settings page's drop-downs, whose positions are what
 * ExportForm stores, and builds the preset form. Each list is built once as a function-local
 * static and returned by reference. itemText turns a stored position back into text.
 */
#include "export_form.h"

#include "platform/runtime/dates.h"

namespace exportwizard {

const QStringList &separatorItems()
{
    static const QStringList items{QStringLiteral("Comma (,)"), QStringLiteral("Semicolumn (;)"),
                                   QStringLiteral("Tab"), QStringLiteral("Space ( )")};
    return items;
}

const QStringList &dateFormatItems()
{
    static const QStringList items{QStringLiteral("DD/MM/YY"), QStringLiteral("DD/MM/YYYY"),
                                   QStringLiteral("MM/DD/YY"), QStringLiteral("MM/DD/YYYY")};
    return items;
}

const QStringList &dateSeparatorItems()
{
    static const QStringList items{QStringLiteral("."), QStringLiteral("/"), QStringLiteral("NONE")};
    return items;
}

const QStringList &dataFieldItems()
{
    static const QStringList items{QStringLiteral("Skip"),  QStringLiteral("Symbol"),
                                   QStringLiteral("Date"),  QStringLiteral("Open"),
                                   QStringLiteral("High"),  QStringLiteral("Low"),
                                   QStringLiteral("Close"), QStringLiteral("Volume"),
                                   QStringLiteral("Company Name")};
    return items;
}

const QStringList &yearsItems()
{
    static const QStringList items{QStringLiteral("Year to date"), QStringLiteral("1 Year"),
                                   QStringLiteral("3 Years"), QStringLiteral("5 Years"),
                                   QStringLiteral("10 Years")};
    return items;
}

QString itemText(const QStringList &items, int position)
{
    // Positions outside the list give empty text; for example, -1 or 4 in separatorItems.
    return position >= 0 && position < items.size() ? items[position] : QString();
}

ExportForm presetForm(const QString &appPath, rt::DateValue now)
{
    ExportForm form;
    for (int i = 0; i < DataFieldCount; ++i)
        form.cbDataField[i] = i < 7 ? i + 1 : 0;
    form.cbYearsSelector = 0;
    // Position 1 picks the second item of each list.
    form.cbSeparator = 1;
    form.cbDateFormat = 1;
    form.txtOutputFolder = appPath + QStringLiteral("/Export");
    form.cbDateSeparator = 1;
    // Begin is the day one year before now, at now's time of day. On 29 February, addYears lands
    // on 28 February.
    form.dBegin = rt::dateAtTime(rt::fromQDate(rt::toQDate(now).addYears(-1)), now);
    form.dEnd = now;
    form.range = RangeOption::AllData;
    return form;
}

} // namespace exportwizard
