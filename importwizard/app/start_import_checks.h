#pragma once
// The checks "Start Import" runs on the settings page's choices, in their
// order; the first that fails gives the message the page shows.

#include "platform/ui/messagebox.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace importwizard {

struct StartImportChoices {
    bool dateFormatChosen = false;
    bool dateSeparatorChosen = false;
    bool dataSeparatorChosen = false;
    QStringList columnFields; // the field shown in each column's list, column 1 first
    bool useFileName = false;
};

struct CheckFailure {
    QString text;
    ui::Icon icon = ui::Icon::None;
};

std::optional<CheckFailure> firstFailedCheck(const StartImportChoices &choices);

} // namespace importwizard
