// The demo host without a display: it never waits on a dialog that nobody can
// see, and a run that cannot show its chart ends with a status and a reason.

#include "tests/support/testenv.h"
#include "platform/settings/settings.h"
#include "tools/makedb.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct DemoRun {
    bool finished = false;
    int status = -1;
    QString errors;
};

enum class Platform { Offscreen, NoDisplayNamed };

// The demo, headless, on a settings folder of its own: started on the
// offscreen platform, or with no platform and no display named at all.
DemoRun runDemo(const QString &configFolder, const QStringList &arguments, Platform platform = Platform::Offscreen)
{
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (platform == Platform::Offscreen) {
        env.insert("QT_QPA_PLATFORM", "offscreen");
    } else {
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(name);
    }
    env.insert("XDG_CONFIG_HOME", configFolder);
    demo.setProcessEnvironment(env);
    demo.start(QStringLiteral(QM_DEMO_PROGRAM), arguments);
    DemoRun run;
    run.finished = demo.waitForFinished(60000);
    if (!run.finished)
        demo.kill();
    run.status = demo.exitCode();
    run.errors = QString::fromLocal8Bit(demo.readAllStandardError());
    return run;
}

} // namespace

TEST(HeadlessDemo, EndsWithStatusAndReasonInsteadOfWaitingOnAMessageBox)
{
    const QString picture = testenv::makeTempDir() + "/chart.png";

    // No "AppPath": the message and a reason, no picture.
    const DemoRun noAppPath = runDemo(testenv::makeTempDir(), {"--capture", picture});
    ASSERT_TRUE(noAppPath.finished);
    EXPECT_EQ(noAppPath.status, 2);
    EXPECT_TRUE(noAppPath.errors.contains("Chart host: The setting \"AppPath\" of section \"Config\" is not set"))
        << noAppPath.errors.toStdString();
    EXPECT_TRUE(noAppPath.errors.endsWith("plotvane-demo stopped: the setting Config/AppPath is not set\n"))
        << noAppPath.errors.toStdString();
    EXPECT_FALSE(QFile::exists(picture));

    // A sample database: a symbol it lacks is offered for download, which
    // cannot reach its service here (no address answers), and the run stops
    // on the last message. GOOG is shown and saved.
    const QString config = testenv::makeTempDir();
    const QString data = testenv::makeTempDir();
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    makedb::createSampleDatabase(data + "/hist.mdb", testenv::dataDir());
    settings::SaveSetting(settings::appName(), "Config", "AppPath", data);
    settings::SaveSetting(settings::appName(), "Settings", "MSNMoneyHost", "http://127.0.0.1:1");

    const DemoRun missing = runDemo(config, {"--symbol", "ZZZ", "--capture", picture});
    ASSERT_TRUE(missing.finished);
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.errors.contains("Missing Data: Database doesn't contain data for symbol: ZZZ Download data?"))
        << missing.errors.toStdString();
    EXPECT_TRUE(missing.errors.endsWith("stopped: Historical quotes for symbol [ZZZ] are not available\n"))
        << missing.errors.toStdString();

    const DemoRun goog = runDemo(config, {"--capture", picture});
    EXPECT_EQ(goog.status, 0) << goog.errors.toStdString();
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_FALSE(goog.errors.contains("This plugin does not support")) << goog.errors.toStdString();

    // Without a display, --capture draws offscreen by itself.
    const QString noDisplayPicture = testenv::makeTempDir() + "/chart.png";
    const DemoRun noDisplay = runDemo(config, {"--capture", noDisplayPicture}, Platform::NoDisplayNamed);
    EXPECT_EQ(noDisplay.status, 0) << noDisplay.errors.toStdString();
    EXPECT_TRUE(QFile::exists(noDisplayPicture));

    // A chart style the control does not draw is refused with a reason.
    for (const char *style : {"7", "-1", "x", "2.5"}) {
        const DemoRun badStyle = runDemo(config, {"--chart-style", style, "--capture", picture});
        EXPECT_EQ(badStyle.status, 2) << style;
        EXPECT_TRUE(badStyle.errors.contains(
            QStringLiteral("plotvane-demo stopped: --chart-style takes 0 (close line), 1 (high/low/close) or 2 "
                           "(candlestick), not \"%1\"\n").arg(style)))
            << badStyle.errors.toStdString();
    }

    // A blank symbol is refused with a reason, without the download offer.
    const DemoRun blank = runDemo(config, {"--symbol", " ", "--capture", picture});
    EXPECT_EQ(blank.status, 2);
    EXPECT_FALSE(blank.errors.contains("Missing Data")) << blank.errors.toStdString();
    EXPECT_TRUE(blank.errors.endsWith("plotvane-demo stopped: the symbol given is blank\n")) << blank.errors.toStdString();
}
