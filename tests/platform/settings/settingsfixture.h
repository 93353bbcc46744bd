#pragma once
// Helpers for the settings tests: the store file of the test's application,
// written raw or carried to a fresh folder so it is read back without any
// cached state.

#include "platform/settings/settings.h"
#include "tests/support/testenv.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace settingstest {

using settings::appName;

inline QString storePath()
{
    return settings::settingsFilePath(appName());
}

// Replaces the store file with raw bytes, as a hand edit would.
inline void writeRawStore(const QByteArray &bytes)
{
    const QString path = storePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray readRawStore()
{
    QFile file(storePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Copies the store file into a fresh settings folder and switches to it: what
// is read afterwards comes from the file alone.
inline void moveToFreshFolder()
{
    const QByteArray bytes = readRawStore();
    testenv::freshSettingsStore();
    writeRawStore(bytes);
}

// Each test starts on an empty store.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::freshSettingsStore(); }
};

} // namespace settingstest
