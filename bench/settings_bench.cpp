// Reading the settings store: a 50 MB settings file (25,000 sections of 20
// keys) loaded from disk by the first GetSetting after it changed, and a look-up
// of its last key. Target: under 1 s.

#include "bench/smoke_run.h"
#include "platform/settings/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

const int kSections = bench::sized(25000, 250);
constexpr int kKeys = 20;

// About 2 KB per section: 20 lines of about 100 bytes.
QByteArray bigSettingsFile()
{
    QByteArray text;
    text.reserve(kSections * (kKeys * 101 + 40));
    const QByteArray filler(72, 'v');
    for (int s = 0; s < kSections; ++s) {
        text += "[Import\\Set " + QByteArray::number(s) + "]\n";
        for (int k = 0; k < kKeys; ++k)
            text += "Key" + QByteArray::number(k) + "=" + QByteArray::number(s) + filler + "\n";
        text += '\n';
    }
    return text;
}

void BM_SettingsLoad50MB(benchmark::State &state)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString path = settings::settingsFilePath(settings::appName());
    const QByteArray text = bigSettingsFile();
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            state.SkipWithError("could not write the settings file");
            return;
        }
    }
    const QString lastSection = QStringLiteral("Import\\Set %1").arg(kSections - 1);
    long stamp = 0;
    for (auto _ : state) {
        // A new modification time: the store reads the file again.
        state.PauseTiming();
        const struct timespec times[2] = {{0, UTIME_OMIT}, {1000000000L + ++stamp, 0}};
        utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
        state.ResumeTiming();
        const QString value = settings::GetSetting(settings::appName(), lastSection, QStringLiteral("key19"));
        if (!value.startsWith(QString::number(kSections - 1))) {
            state.SkipWithError("the last key was not found");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_SettingsLoad50MB)->Unit(benchmark::kMillisecond);

} // namespace
