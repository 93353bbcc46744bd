/*
 * Refills a list widget with the saved set names of one area.
 */
#include "set_name_list.h"

#include "named_sets.h"

namespace wizardshared {

void fillWithSetNames(QListWidget *list, const NamedSets &sets)
{
    list->clear();
    list->addItems(sets.names());
}

} // namespace wizardshared
