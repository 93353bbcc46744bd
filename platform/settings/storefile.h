#pragma once
// A settings file shared by several processes: reads served from a per-file
// cache while the file is unchanged on disk, and changes applied under an
// exclusive lock to the file's latest contents, then written atomically.

#include "store.h"

#include <QString>
#include <functional>
#include <memory>

namespace settings::detail {

// The settings in the file at path, re-read only when the file changed on
// disk (looked at once per read batch while one is open). A missing or
// unreadable file reads as no settings.
std::shared_ptr<const SettingsStore> loadStore(const QString &path);

// Opening and closing read batches in the calling thread (nested ones count).
void beginReadBatch();
void endReadBatch();

// Creates the file's folder when missing, takes the lock, re-reads the file,
// applies change and replaces the file. Fails with "Path/File access error"
// (75) when the folder, lock or file cannot be made, read or written; the
// file is then left as it was.
void updateStore(const QString &path, const std::function<void(SettingsStore &)> &change);

} // namespace settings::detail
