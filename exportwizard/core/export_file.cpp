/*
 * Writes one symbol's export file through a buffer. Lines with CR LF endings collect in pending_,
 * and the held text is converted to ANSI bytes and written once a block is full, at close, or in
 * the destructor. Failures raise runtime errors with path and file-access numbers. The destructor
 * runs close through rt::skipOnError so that destruction goes on after a failed close.
 */
#include "export_file.h"

#include "platform/runtime/ansi.h"
#include "platform/runtime/errors.h"

#include <QFileInfo>

namespace exportwizard {

namespace {

// 1 << 16 is 65536 characters.
constexpr qsizetype BlockSize = 1 << 16; // characters held before they are written

bool escapesFolder(const QString &symbol)
{
    // "." and ".." name the folder itself or its parent. Either slash would reach into another
    // folder.
    return symbol == QLatin1String(".") || symbol == QLatin1String("..") || symbol.contains(QLatin1Char('/'))
           || symbol.contains(QLatin1Char('\\')) || symbol.contains(QChar(u'\0'));
}

} // namespace

QString exportFilePath(const QString &folder, const QString &symbol)
{
    if (escapesFolder(symbol))
        rt::raiseError(rt::ErrBadFileName);
    return folder + QLatin1Char('/') + symbol + QStringLiteral(".txt");
}

ExportFile::ExportFile(const QString &path) : file_(path)
{
    // The parent folder is checked before opening, so a missing folder gives 76 rather than 75.
    // For example, "C:/x/Export/ABC.txt" checks "C:/x/Export".
    if (!QFileInfo(QFileInfo(path).path()).isDir())
        rt::raiseError(rt::ErrPathNotFound);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        rt::raiseError(rt::ErrPathFileAccess);
}

ExportFile::~ExportFile()
{
    rt::skipOnError([this] { close(); });
}

void ExportFile::writeLine(const QString &line)
{
    pending_ += line;
    pending_ += QStringLiteral("\r\n");
    // The size is checked after appending, so a block can pass 65536 characters by up to one line.
    if (pending_.size() >= BlockSize)
        flush();
}

void ExportFile::flush()
{
    const QByteArray bytes = rt::toAnsi(pending_);
    // The buffer is cleared before writing, so a failed write is not written again at close.
    pending_.clear();
    if (file_.write(bytes) != bytes.size())
        rt::raiseError(rt::ErrPathFileAccess);
}

void ExportFile::close()
{
    if (!file_.isOpen())
        return;
    try {
        flush();
    } catch (...) {
        // The file is closed before the error is rethrown, so it is not left open.
        file_.close();
        throw;
    }
    file_.close();
    // Catches an error that only shows up while closing.
    if (file_.error() != QFileDevice::NoError)
        rt::raiseError(rt::ErrPathFileAccess);
}

} // namespace exportwizard
