// The file dialog the user sees: a modal QFileDialog.

#include "filedialogs.h"

#include <QFileDialog>

namespace ui {

QStringList QtFileDialogs::openFiles(const OpenFilesRequest &request)
{
    QFileDialog dialog(nullptr, request.title);
    // Given to the constructor, a folder that does not exist would have its
    // last part typed into the file-name box; the request names a folder only.
    dialog.setDirectory(request.folder);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The filter's description already names its patterns.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(qtNameFilter(request.filter));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace ui
