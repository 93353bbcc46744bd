/*
 * Reads and replaces files through POSIX calls, identifying a file's version by device, inode,
 * size and nanosecond modification time. readFile opens the file and takes the stamp from fstat on
 * that same descriptor before reading to end of file. replaceFile writes a temporary sibling,
 * syncs it and renames it over the target.
 */
#include "diskfile.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace settings::detail {

namespace {

FileStamp stampOf(const struct stat &st)
{
    FileStamp s;
    s.exists = true;
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::int64_t>(st.st_size);
    s.mtimeSeconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    s.mtimeNanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    return s;
}

// Closes the descriptor when it goes out of scope.
class FdCloser {
public:
    explicit FdCloser(int fd) : fd_(fd) {}
    ~FdCloser() { ::close(fd_); }
    FdCloser(const FdCloser &) = delete;
    FdCloser &operator=(const FdCloser &) = delete;

private:
    int fd_;
};

// Reads until read returns 0, retrying calls interrupted by a signal; on an error, the bytes
// already read stay in out.
bool readAll(int fd, QByteArray &out)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        out.append(buffer, static_cast<qsizetype>(n));
    }
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as a failure, so the loop cannot spin without progress.
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

FileStamp fileStamp(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return FileStamp();
    return stampOf(st);
}

FileContents readFile(const QString &path)
{
    FileContents result;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file, or a path running through something that is not a folder, counts as
        // read, with empty bytes and the default stamp.
        result.ok = errno == ENOENT || errno == ENOTDIR;
        return result;
    }
    const FdCloser closer(fd);
    // The stamp of the open file is that of the version read: a replacement
    // renamed over path meanwhile is a different inode.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return result;
    result.stamp = stampOf(st);
    result.ok = readAll(fd, result.bytes);
    return result;
}

bool replaceFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    // mkostemp replaces the six X's in place with a unique suffix, keeping the temporary file in
    // the target's folder so the rename stays within one filesystem.
    QByteArray temp = target + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // The descriptor is closed even after a failed write, and a failed close also fails the
    // replacement.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.constData(), target.constData()) == 0;
    if (!ok)
        ::unlink(temp.constData());
    return ok;
}

} // namespace settings::detail
