/*
 * Creates empty temporary folders that last until the process exits, finds the bundled quote
 * files, and gives tests an empty settings store by pointing XDG_CONFIG_HOME at a new folder.
 */
#include "testenv.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace testenv {

namespace {
std::vector<std::unique_ptr<QTemporaryDir>> &dirs()
{
    // Each QTemporaryDir is kept here so its folder is not deleted when makeTempDir returns.
    static std::vector<std::unique_ptr<QTemporaryDir>> all;
    return all;
}
} // namespace

QString makeTempDir()
{
    auto dir = std::make_unique<QTemporaryDir>();
    const QString path = dir->path();
    dirs().push_back(std::move(dir));
    return path;
}

QString dataDir()
{
    const QByteArray env = qgetenv("QM_TEST_DATA");
    return env.isEmpty() ? QStringLiteral(QM_SOURCE_DIR "/data") : QString::fromLocal8Bit(env);
}

void freshSettingsStore()
{
    qputenv("XDG_CONFIG_HOME", makeTempDir().toLocal8Bit());
}

} // namespace testenv
