#pragma once
// The settings page's sorted lists: the date separators and the date formats
// built with the chosen separator.

#include <QString>

class QComboBox;

namespace importwizard {

// Adds text to a list that keeps its entries in alphabetical order (letter
// case ignored), whatever order they come in.
void addSorted(QComboBox *list, const QString &text);

// Empties the list and adds the six date formats built with separator s:
// DD s MM s YY, DD s MM s YYYY, MM s DD s YY, MM s DD s YYYY, YYYY s DD s MM,
// YYYY s MM s DD; being sorted, they take these positions for every s.
void fillDateFormats(QComboBox *list, const QString &s);

} // namespace importwizard
