// The demo host: opens the chart control on the database named by the
// settings value Config/AppPath. With --capture FILE it shows GOOG (or the
// symbol given with --symbol), saves the chart picture to FILE and quits:
// that is how the demo runs without a display, where it draws offscreen by
// itself. There, a message box prints its title and text on standard error
// and takes the answer that changes nothing, and a run that met one ends with
// status 2 and a one-line reason (the last message). A control that cannot
// be created, or no display for a run that needs one, stops the demo with
// status 2 and its reason as well.

#include "headless_message_boxes.h"
#include "host_window.h"

#include "platform/settings/settings.h"

#include <plotvane/plotvane.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextStream>
#include <memory>

namespace {

// Warnings of Qt's offscreen platform that say nothing about the demo.
bool isHarmlessOffscreenWarning(const QString &message)
{
    return message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))
        || message.startsWith(QLatin1String("This plugin does not support"));
}

QtMessageHandler qtHandler = nullptr; // the one in place before the demo's

void demoMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isHarmlessOffscreenWarning(message))
        return;
    if (qtHandler)
        qtHandler(type, context, message);
    else
        QTextStream(stderr) << qFormatLogMessage(type, context, message) << "\n";
}

const char *const kNoDisplay = "there is no display: give --capture FILE to save the chart picture";

void addOptions(QCommandLineParser &parser)
{
    parser.addOption({"capture", "Save the chart picture to <file> and quit.", "file"});
    parser.addOption({"symbol", "Symbol to show first.", "symbol", "GOOG"});
    parser.addOption({"chart-style", "Chart style 0, 1 or 2.", "style"});
    parser.addHelpOption();
}

// Whether Qt is told which platform to use or which display to open. Read
// from the environment, before the application object exists: a platform
// that finds no display to open aborts the program there.
bool platformOrDisplayNamed()
{
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Whether the command line asks for nothing that needs a window: a picture
// saved to a file, the help text, or a wrong argument to report.
bool needsNoWindow(QCommandLineParser &parser, int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return !parser.parse(arguments) || parser.isSet("capture") || parser.isSet("help") || parser.isSet("help-all");
}

int stopped(const QString &reason)
{
    QTextStream(stderr) << "plotvane-demo stopped: " << reason << "\n";
    return 2;
}

// The control could not be created (a stored chart setting it cannot read):
// the reason in a box where somebody can see it, then on standard error.
int stoppedWithoutControl(const chart::Plotvane::Error &e, bool headless)
{
    if (!headless)
        QMessageBox::critical(nullptr, "Chart host", e.description());
    return stopped(e.description());
}

} // namespace

int main(int argc, char **argv)
{
    qtHandler = qInstallMessageHandler(demoMessageHandler);
    QCommandLineParser parser;
    addOptions(parser);
    if (!platformOrDisplayNamed()) {
        if (!needsNoWindow(parser, argc, argv))
            return stopped(kNoDisplay);
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    parser.process(app);

    int chartStyle = -1; // the control's own until one is given
    if (parser.isSet("chart-style")) {
        bool number = false;
        chartStyle = parser.value("chart-style").toInt(&number);
        if (!number || chartStyle < 0 || chartStyle > 2)
            return stopped("--chart-style takes 0 (close line), 1 (high/low/close) or 2 (candlestick), not \""
                           + parser.value("chart-style") + "\"");
    }

    const bool headless = QGuiApplication::platformName() == QLatin1String("offscreen")
        || QGuiApplication::platformName() == QLatin1String("minimal");
    std::unique_ptr<HeadlessMessageBoxes> console;
    if (headless) {
        if (!parser.isSet("capture"))
            return stopped(kNoDisplay);
        console = std::make_unique<HeadlessMessageBoxes>();
    }

    const QString appPath = settings::GetSetting(settings::appName(), "Config", "AppPath");
    if (appPath.isEmpty()) {
        QMessageBox::warning(nullptr, "Chart host",
                             "The setting \"AppPath\" of section \"Config\" is not set: it names the folder of the "
                             "quote database hist.mdb (scripts/demo sets it to its sample database).");
        return stopped("the setting Config/AppPath is not set");
    }
    std::unique_ptr<HostWindow> window;
    try {
        window = std::make_unique<HostWindow>(QDir(appPath).filePath("hist.mdb"));
    } catch (const chart::Plotvane::Error &e) {
        return stoppedWithoutControl(e, headless);
    }
    window->resize(1000, 760);
    window->show();
    if (chartStyle >= 0)
        window->setChartStyle(chartStyle);
    const bool shown = window->showSymbol(parser.value("symbol"));

    if (parser.isSet("capture")) {
        if (!shown)
            return stopped("the symbol given is blank");
        app.processEvents();
        if (console && !console->shownTexts().isEmpty())
            return stopped(console->shownTexts().back());
        const QString file = parser.value("capture");
        if (!window->chart()->grab().save(file)) {
            QTextStream(stderr) << "could not write " << file << "\n";
            return 1;
        }
        QTextStream(stdout) << "chart picture saved to " << QFileInfo(file).absoluteFilePath() << "\n";
        return 0;
    }
    return app.exec();
}
