// The folder dialog the user sees: Qt's own directory picker, so that it looks
// the same everywhere and tests can drive it.

#include "folderdialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace ui {

QString QtFolderDialogs::browse(const FolderRequest &request)
{
    QFileDialog dialog(request.owner, captionOfPrompt(request.prompt));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // Opened inside the start folder, the dialog answers that folder itself
    // when the user accepts at once.
    if (!request.startFolder.isEmpty() && QFileInfo(request.startFolder).isDir())
        dialog.setDirectory(request.startFolder);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : QDir::toNativeSeparators(chosen.front());
}

} // namespace ui
