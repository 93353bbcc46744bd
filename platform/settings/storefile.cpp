#include "storefile.h"

#include "diskfile.h"
#include "fileformat.h"
#include "filelock.h"
#include "platform/runtime/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <mutex>

namespace settings::detail {

namespace {

struct CachedFile {
    FileStamp stamp;
    std::shared_ptr<const SettingsStore> store;
};

class FileCache {
public:
    std::shared_ptr<const SettingsStore> find(const QString &path, const FileStamp &stamp)
    {
        const std::lock_guard<std::mutex> guard(mutex_);
        const auto it = files_.constFind(path);
        if (it == files_.constEnd() || it->stamp != stamp)
            return nullptr;
        return it->store;
    }

    // What was last read or written at path, however the file stands now.
    std::shared_ptr<const SettingsStore> last(const QString &path)
    {
        const std::lock_guard<std::mutex> guard(mutex_);
        const auto it = files_.constFind(path);
        return it == files_.constEnd() ? nullptr : it->store;
    }

    void remember(const QString &path, const FileStamp &stamp,
                  std::shared_ptr<const SettingsStore> store)
    {
        const std::lock_guard<std::mutex> guard(mutex_);
        files_.insert(path, CachedFile{stamp, std::move(store)});
    }

private:
    std::mutex mutex_;
    QHash<QString, CachedFile> files_;
};

FileCache &cache()
{
    static FileCache instance;
    return instance;
}

[[noreturn]] void failAccess()
{
    rt::raiseError(rt::ErrPathFileAccess);
}

// The read batches open in this thread and the files looked at under them.
struct ReadBatches {
    int open = 0;
    QSet<QString> lookedAt;
};

ReadBatches &readBatches()
{
    thread_local ReadBatches batches;
    return batches;
}

} // namespace

void beginReadBatch()
{
    ++readBatches().open;
}

void endReadBatch()
{
    ReadBatches &batches = readBatches();
    if (--batches.open == 0)
        batches.lookedAt.clear();
}

std::shared_ptr<const SettingsStore> loadStore(const QString &path)
{
    ReadBatches &batches = readBatches();
    if (batches.open > 0 && batches.lookedAt.contains(path)) {
        if (auto last = cache().last(path))
            return last;
    }
    if (batches.open > 0)
        batches.lookedAt.insert(path);
    if (auto cached = cache().find(path, fileStamp(path)))
        return cached;
    const FileContents file = readFile(path);
    // An unreadable file reads as no settings. That is remembered under the
    // stamp of a missing file, for the reads of a batch, so any read outside
    // one looks at the file again.
    auto store = std::make_shared<const SettingsStore>(file.ok ? parseSettings(file.bytes) : SettingsStore());
    cache().remember(path, file.ok ? file.stamp : FileStamp(), store);
    return store;
}

void updateStore(const QString &path, const std::function<void(SettingsStore &)> &change)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        failAccess();
    const ExclusiveFileLock lock(path + QStringLiteral(".lock"));
    if (!lock.held())
        failAccess();
    // Another process may have saved since this one last read: always start
    // from what is on disk now. A file that exists but cannot be read must not
    // be replaced by this one change alone.
    const FileContents file = readFile(path);
    if (!file.ok)
        failAccess();
    auto store = std::make_shared<SettingsStore>(parseSettings(file.bytes));
    change(*store);
    if (!replaceFile(path, formatSettings(*store)))
        failAccess();
    // Still under the lock, so the stamp is that of the file just written.
    cache().remember(path, fileStamp(path), std::move(store));
}

} // namespace settings::detail
