// The demo host without a display: it never waits on a dialog that nobody can
// see, and a run that cannot show its chart ends with a status and a reason.

#include "tests/platform/http/test_server.h"
#include "tests/support/runtime_checks.h"
#include "tests/support/testenv.h"
#include "platform/db/database.h"
#include "platform/settings/settings.h"
#include "tools/makedb.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct DemoRun {
    bool finished = false;
    int status = -1;
    QString output;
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
    // Waited for in an event loop, so that a test's own quote service
    // answers the demo meanwhile.
    QEventLoop loop;
    QObject::connect(&demo, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    demo.start(QStringLiteral(QM_DEMO_PROGRAM), arguments);
    DemoRun run;
    if (demo.waitForStarted())
        loop.exec();
    run.finished = demo.state() == QProcess::NotRunning;
    if (!run.finished) {
        demo.kill();
        demo.waitForFinished();
    }
    run.status = demo.exitStatus() == QProcess::NormalExit ? demo.exitCode() : -1;
    run.output = QString::fromLocal8Bit(demo.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(demo.readAllStandardError());
    return run;
}

// A settings folder of the demo's own, whose "AppPath" names a folder holding
// the sample database; the settings saved in the test go to it from now on.
struct DemoSetup {
    DemoSetup()
    {
        qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
        makedb::createSampleDatabase(dbPath(), testenv::dataDir());
        settings::SaveSetting(settings::appName(), "Config", "AppPath", data);
    }
    QString dbPath() const { return data + "/hist.mdb"; }
    qint64 count(const QString &sql) const { return db::Connection(dbPath()).query(sql).longValue("n"); }

    const QString config = testenv::makeTempDir();
    const QString data = testenv::makeTempDir();
};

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

    // A sample database: GOOG is shown and saved.
    const DemoSetup setup;
    const QString &config = setup.config;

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

TEST(HeadlessDemo, AQuestionNobodyCanAnswerChangesNothing)
{
    // A service that has the days of any symbol asked for: the offer to
    // download a missing one, taken, would store them.
    const DemoSetup setup;
    TestServer history(httpReply(200, "OK",
                                 "Date,Open,High,Low,Close,Volume\n"
                                 "15-Jun-12,1.00,2.00,0.50,1.50,100\n"
                                 "14-Jun-12,1.25,2.00,0.50,1.75,200\n"));
    TestServer quote(httpReply(200, "OK", "\"X\",N/A,\"N/A\",N/A,N/A,N/A,N/A,N/A,N/A\r\n"));
    for (const char *key : {"YahooHistoryHost", "MSNMoneyHost", "GoogleFinanceHost"})
        settings::SaveSetting(settings::appName(), "Settings", key, history.url(""));
    settings::SaveSetting(settings::appName(), "Settings", "YahooQuoteHost", quote.url(""));
    settings::SaveSetting(settings::appName(), "Settings", "Server", "0");
    const qint64 prices = setup.count("SELECT COUNT(*) AS n FROM Hist_Prices_t");
    const QString picture = testenv::makeTempDir() + "/chart.png";

    const DemoRun run = runDemo(setup.config, {"--symbol", "NEW", "--capture", picture});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 2);
    const QString question = "Database doesn't contain data for symbol: NEW Download data?";
    EXPECT_TRUE(run.errors.contains("Missing Data: " + question)) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.endsWith("plotvane-demo stopped: " + question + "\n")) << run.errors.toStdString();
    EXPECT_TRUE(history.requests().isEmpty());
    EXPECT_EQ(setup.count("SELECT COUNT(*) AS n FROM Stock_Info_t WHERE Symbol = 'NEW'"), 0);
    EXPECT_EQ(setup.count("SELECT COUNT(*) AS n FROM Hist_Prices_t"), prices);
    EXPECT_FALSE(QFile::exists(picture));
}

TEST(HeadlessDemo, AChartSettingTheControlCannotReadStopsItWithTheReason)
{
    const struct {
        const char *section;
        const char *key;
        const char *value;
        const char *reason;
        bool atCreation; // false: the control is made, its first drawing fails in a box
    } cases[] = {
        {"Settings", "BKGcolor", "abc", "Type mismatch: the setting \"BKGcolor\" of section \"Settings\" holds \"abc\"",
         true},
        {"Colors", "MAINGridColor", "4294967296",
         "Overflow: the setting \"MAINGridColor\" of section \"Colors\" holds \"4294967296\"", true},
        {"Settings", "TopIndicator", "abc",
         "Type mismatch: the setting \"TopIndicator\" of section \"Settings\" holds \"abc\"", false},
    };
    for (const auto &c : cases) {
        const DemoSetup setup;
        settings::SaveSetting(settings::appName(), c.section, c.key, c.value);
        const QString picture = testenv::makeTempDir() + "/chart.png";
        for (const Platform platform : {Platform::Offscreen, Platform::NoDisplayNamed}) {
            const DemoRun run = runDemo(setup.config, {"--capture", picture}, platform);
            ASSERT_TRUE(run.finished) << c.key;
            EXPECT_EQ(run.status, 2) << c.key;
            // One line, after the box of the host's failed drawing only.
            const QString box = c.atCreation ? QString() : QStringLiteral("Chart: %1\n").arg(c.reason);
            EXPECT_EQ(run.errors, box + QStringLiteral("plotvane-demo stopped: %1\n").arg(c.reason)) << c.key;
            EXPECT_FALSE(QFile::exists(picture)) << c.key;
        }
    }
}

TEST(HeadlessDemo, WithoutADisplayOnlyARunThatNeedsNoWindowStarts)
{
    const DemoSetup setup;

    const DemoRun window = runDemo(setup.config, {}, Platform::NoDisplayNamed);
    ASSERT_TRUE(window.finished);
    EXPECT_EQ(window.status, 2);
    EXPECT_EQ(window.errors,
              QStringLiteral("plotvane-demo stopped: there is no display: give --capture FILE to save the chart "
                             "picture\n"));

    const DemoRun help = runDemo(setup.config, {"--help"}, Platform::NoDisplayNamed);
    EXPECT_EQ(help.status, 0) << help.errors.toStdString();
    EXPECT_TRUE(help.output.contains("--capture <file>")) << help.output.toStdString();

    const DemoRun unknown = runDemo(setup.config, {"--colour"}, Platform::NoDisplayNamed);
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.errors.contains("Unknown option 'colour'")) << unknown.errors.toStdString();
}
