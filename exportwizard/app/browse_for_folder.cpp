/*
 * Passes the start folder, owner window and prompt to the platform folder dialog and returns its
 * answer unchanged.
 */
#include "browse_for_folder.h"

#include "platform/ui/folderdialogs.h"

namespace exportwizard {

QString BrowseForFolder(const QString &startFolder, QWidget *ownerWindow, const QString &prompt)
{
    return ui::folderDialogs().browse({startFolder, ownerWindow, prompt});
}

} // namespace exportwizard
