#include "download_files.h"

#include "platform/runtime/ansi.h"
#include "platform/runtime/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <dlfcn.h>

namespace chart {

namespace {
QString &folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString controlLibraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void *>(&controlLibraryFolder), &info) == 0 || !info.dli_fname)
        return QDir::currentPath();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

QString downloadFolder()
{
    return folderOverride().isEmpty() ? controlLibraryFolder() : folderOverride();
}

void setDownloadFolder(const QString &folder)
{
    folderOverride() = folder;
}

QString downloadFileName(const QString &fileForm)
{
    return fileForm.toUpper() + QStringLiteral(".csv");
}

void writeDownloadSchema(const QString &folder, const QString &fileForm)
{
    const QString text = QLatin1Char('[') + downloadFileName(fileForm) + QStringLiteral("]\r\n") +
                         QStringLiteral("Format = CSVDelimited\r\n"
                                        "ColNameHeader = True\r\n"
                                        "CharacterSet = ANSI\r\n"
                                        "DecimalSymbol=.\r\n");
    if (!writeAnsiFile(QDir(folder).filePath(QStringLiteral("schema.ini")), text))
        rt::raiseError(rt::ErrPathFileAccess);
}

bool writeAnsiFile(const QString &path, const QString &text)
{
    const QByteArray bytes = rt::toAnsi(text);
    // Written aside and renamed, so a reader never sees half a file and a
    // failed write leaves the older file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

} // namespace chart
