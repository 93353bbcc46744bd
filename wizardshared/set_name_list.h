#pragma once
// A list box showing the names of a wizard's saved settings sets.

#include <QListWidget>

namespace wizardshared {

class NamedSets;

// Empties the list and fills it with the names of the saved sets, in the
// order the settings store lists them.
void fillWithSetNames(QListWidget *list, const NamedSets &sets);

} // namespace wizardshared
