// Several programs saving into one store at the same time lose nothing.

#include "settingsfixture.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace settingstest;

namespace {

constexpr int Writers = 3;
constexpr int KeysPerWriter = 50;

QString keyOf(int writer, int i)
{
    return QStringLiteral("w%1-k%2").arg(writer).arg(i);
}

// Runs in the child: waits for the start signal, saves its keys, exits.
[[noreturn]] void writerProcess(int writer, int startFd)
{
    char go;
    while (::read(startFd, &go, 1) < 0 && errno == EINTR) {
    }
    int status = 0;
    try {
        for (int i = 0; i < KeysPerWriter; ++i)
            settings::SaveSetting(appName(), QStringLiteral("Race"), keyOf(writer, i), QString::number(i));
    } catch (...) {
        status = 1;
    }
    ::_exit(status);
}

} // namespace

TEST_F(SettingsTest, ConcurrentWritersLoseNothing)
{
    settings::SaveSetting(appName(), QStringLiteral("Race"), QStringLiteral("before"), QStringLiteral("0"));

    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int w = 0; w < Writers; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(start[1]);
            writerProcess(w, start[0]);
        }
        children.push_back(pid);
    }
    // Closing the pipe releases all writers at once.
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const auto all = settings::GetAllSettings(appName(), QStringLiteral("Race"));
    ASSERT_EQ(all.size(), 1 + Writers * KeysPerWriter);
    EXPECT_EQ(all.front().first, QStringLiteral("before"));
    // Each writer's keys are all there, in the order that writer saved them.
    for (int w = 0; w < Writers; ++w) {
        qsizetype previous = -1;
        for (int i = 0; i < KeysPerWriter; ++i) {
            const auto at = std::find_if(all.begin(), all.end(),
                                         [&](const auto &e) { return e.first == keyOf(w, i); });
            ASSERT_NE(at, all.end()) << keyOf(w, i).toStdString();
            EXPECT_EQ(at->second, QString::number(i));
            EXPECT_GT(at - all.begin(), previous);
            previous = at - all.begin();
        }
    }
}
