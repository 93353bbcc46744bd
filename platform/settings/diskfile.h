#pragma once
// Reading a whole file together with what identifies its version on disk,
// and replacing a file atomically.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace settings::detail {

// What changes whenever the file is replaced or rewritten: device, inode,
// size and modification time to the nanosecond. A missing file has the stamp
// of a default FileStamp.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t mtimeSeconds = 0;
    std::int64_t mtimeNanoseconds = 0;

    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file at path now (that of a missing file when it cannot be examined).
FileStamp fileStamp(const QString &path);

struct FileContents {
    bool ok = false; // read completely, or known to be missing
    FileStamp stamp;  // of the version read
    QByteArray bytes;
};

// The whole file. A missing file is read as empty, with ok set; any other
// failure (no permission, not a regular file, read error) leaves ok clear.
FileContents readFile(const QString &path);

// Writes bytes to a new file in the same folder, flushes it to disk and
// renames it over path, so readers see the old or the new file, never a
// partial one. Returns false (leaving path as it was) when any step fails.
bool replaceFile(const QString &path, const QByteArray &bytes);

} // namespace settings::detail
