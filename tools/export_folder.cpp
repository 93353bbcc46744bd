#include "makedb.h"

#include "platform/runtime/errors.h"

#include <QDir>
#include <QFileInfo>

namespace makedb {

QString exportFolderPath(const QString &appPath)
{
    return QDir(QFileInfo(appPath).absoluteFilePath()).filePath(QStringLiteral("Export"));
}

bool makeExportFolder(const QString &appPath)
{
    const QString folder = exportFolderPath(appPath);
    const QFileInfo found(folder);
    if (found.isDir())
        return false;
    // The export would write its files into a folder of that name: a file
    // there is the user's, and stays.
    if (found.exists() || found.isSymLink())
        rt::raiseError(rt::ErrPathFileAccess,
                       QStringLiteral("Cannot make the export folder '%1': a file of that name is in the way")
                           .arg(folder));
    if (!QDir().mkpath(folder))
        rt::raiseError(rt::ErrPathFileAccess, QStringLiteral("Cannot make the export folder '%1'").arg(folder));
    return true;
}

} // namespace makedb
