/*
 * Passes each public call to the store layer. The path is rebuilt from the environment on every
 * call, reads go through the caching loader, saves go through the locked read-modify-write, and a
 * ReadBatch only raises and lowers the thread's batch count.
 */
#include "settings.h"

#include "storefile.h"

#include <QDir>

namespace settings {

namespace {

// $XDG_CONFIG_HOME, or ~/.config when it is unset, empty or not absolute
// (the XDG rule for a relative path).
QString configFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

} // namespace

QString settingsFilePath(const QString &application)
{
    // With XDG_CONFIG_HOME=/tmp/c and application "App", this gives /tmp/c/App/settings.txt.
    return configFolder() + u'/' + application + QStringLiteral("/settings.txt");
}

QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &def)
{
    const auto store = detail::loadStore(settingsFilePath(application));
    // The shared store lives while `store` holds it, so the pointer stays valid for the copy
    // below.
    const QString *value = store->value(section, key);
    return value ? *value : def;
}

void SaveSetting(const QString &application, const QString &section, const QString &key,
                 const QString &value)
{
    detail::updateStore(settingsFilePath(application),
                        [&](detail::SettingsStore &store) { store.set(section, key, value); });
}

ReadBatch::ReadBatch()
{
    detail::beginReadBatch();
}

ReadBatch::~ReadBatch()
{
    detail::endReadBatch();
}

QList<QPair<QString, QString>> GetAllSettings(const QString &application, const QString &section)
{
    return detail::loadStore(settingsFilePath(application))->entries(section);
}

} // namespace settings
