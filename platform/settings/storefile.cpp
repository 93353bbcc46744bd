#include "storefile.h"

#include "diskfile.h"
#include "fileformat.h"
#include "filelock.h"
#include "platform/runtime/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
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

} // namespace

std::shared_ptr<const SettingsStore> loadStore(const QString &path)
{
    if (auto cached = cache().find(path, fileStamp(path)))
        return cached;
    const FileContents file = readFile(path);
    if (!file.ok)
        return std::make_shared<const SettingsStore>();
    auto store = std::make_shared<const SettingsStore>(parseSettings(file.bytes));
    cache().remember(path, file.stamp, store);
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
