/*
 * Locates the download folder, names the quote file and writes the schema.ini that describes it,
 * all as ANSI text. downloadFolder reads a function-local override that setDownloadFolder fills.
 * writeDownloadSchema writes through writeAnsiFile, so the schema file is replaced whole or not at
 * all.
 */
#include "download_files.h"

#include "platform/runtime/ansi.h"
#include "platform/runtime/errors.h"
#include "platform/settings/settings.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace chart {

namespace {
QString &folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString userDownloadFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // With a cache location of /home/u/.cache and an app name A, this gives
    // /home/u/.cache/A/downloads; nothing here creates the folder.
    return cache + u'/' + settings::appName() + QStringLiteral("/downloads");
}

QString downloadFolder()
{
    return folderOverride().isEmpty() ? userDownloadFolder() : folderOverride();
}

void setDownloadFolder(const QString &folder)
{
    folderOverride() = folder;
}

QString downloadFileName(const QString &fileForm)
{
    // Example: a file form of brk_b gives BRK_B.csv. The schema section header is built from this
    // same name, so the two always agree.
    return fileForm.toUpper() + QStringLiteral(".csv");
}

void writeDownloadSchema(const QString &folder, const QString &fileForm)
{
    const QString text = QLatin1Char('[') + downloadFileName(fileForm) + QStringLiteral("]\r\n") +
                         QStringLiteral("Format = CSVDelimited\r\n"
                                        "ColNameHeader = True\r\n"
                                        "CharacterSet = ANSI\r\n"
                                        "DecimalSymbol=.\r\n");
    // Each line ends in CRLF. A failed write raises the path/file access error instead of
    // returning a result.
    if (!writeAnsiFile(QDir(folder).filePath(QStringLiteral("schema.ini")), text))
        rt::raiseError(rt::ErrPathFileAccess);
}

bool writeAnsiFile(const QString &path, const QString &text)
{
    const QByteArray bytes = rt::toAnsi(text);
    // Written aside and renamed, so a reader never sees half a file and a
    // failed write leaves the older file whole.
    QSaveFile file(path);
    // A folder that is missing or not writable makes the open fail, so false comes back before any
    // byte is written.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    // commit also reports a failed write or rename, and in that case the older file stays in
    // place.
    return file.commit();
}

} // namespace chart
