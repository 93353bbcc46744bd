#pragma once
// What the export settings page holds, as plain values: the page shows and
// edits one ExportForm, the settings object and the export engine read and
// set it by the controls' names. List choices are list positions (-1: none).

#include "platform/runtime/numbers.h"

#include <QString>
#include <QStringList>
#include <array>

namespace exportwizard {

// The range options opt1 to opt3; None when no option is selected.
enum class RangeOption { None = 0, AllData = 1, FromTo = 2, Last = 3 };

constexpr int DataFieldCount = 8;

struct ExportForm {
    int cbSeparator = -1;
    int cbDateFormat = -1;
    int cbDateSeparator = -1;
    std::array<int, DataFieldCount> cbDataField{}; // columns 0 to 7
    QString txtOutputFolder;
    RangeOption range = RangeOption::None;
    rt::DateValue dBegin = 0; // the pickers carry a time of day
    rt::DateValue dEnd = 0;
    int cbYearsSelector = -1; // -1 after typed text that is none of the choices

    bool operator==(const ExportForm &) const = default;
};

// The items of the page's lists, in list order.
const QStringList &separatorItems();      // "Comma (,)", "Semicolumn (;)", "Tab", "Space ( )"
const QStringList &dateFormatItems();     // "DD/MM/YY", "DD/MM/YYYY", "MM/DD/YY", "MM/DD/YYYY"
const QStringList &dateSeparatorItems();  // ".", "/", "NONE"
const QStringList &dataFieldItems();      // "Skip", "Symbol", "Date", ..., "Company Name"
const QStringList &yearsItems();          // "Year to date", "1 Year", ..., "10 Years"

// The text a list shows at a position; empty text for no position.
QString itemText(const QStringList &items, int position);

// The page as its first Load presets it: the product folder's "Export"
// folder, columns Symbol to Volume then Skip, ";" and DD/MM/YYYY with "/",
// "Year to date", From one calendar year before now (29 February gives
// 28 February) and To now, and "All Avialable Data" selected.
ExportForm presetForm(const QString &appPath, rt::DateValue now);

} // namespace exportwizard
