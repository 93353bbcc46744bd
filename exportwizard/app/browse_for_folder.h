#pragma once
// The output folder picked in a folder dialog opened on the folder typed so far.

#include <QString>

class QWidget;

namespace exportwizard {

// The chosen folder's full path, or empty text when the user cancels. The
// start folder is preselected when it exists; the prompt is the dialog's caption.
QString BrowseForFolder(const QString &startFolder, QWidget *ownerWindow, const QString &prompt);

} // namespace exportwizard
