// The demo host: opens the chart control on the database named by the
// settings value Config/AppPath. With --capture FILE it shows GOOG (or the
// symbol given with --symbol), saves the chart picture to FILE and quits:
// that is how the demo runs without a display, where it draws offscreen by
// itself. There, a message box prints
// its title and text on standard error and takes its default answer, and a
// run that met one ends with status 2 and a one-line reason (the last message).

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

// With --capture and no display to open, the picture is drawn offscreen: the
// platform must be chosen before the application object exists.
void drawOffscreenWhenCapturingWithoutDisplay(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--capture" || arg.startsWith("--capture=")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return;
        }
    }
}

int stopped(const QString &reason)
{
    QTextStream(stderr) << "plotvane-demo stopped: " << reason << "\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    qtHandler = qInstallMessageHandler(demoMessageHandler);
    drawOffscreenWhenCapturingWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"capture", "Save the chart picture to <file> and quit.", "file"});
    parser.addOption({"symbol", "Symbol to show first.", "symbol", "GOOG"});
    parser.addOption({"chart-style", "Chart style 0, 1 or 2.", "style"});
    parser.addHelpOption();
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
            return stopped("there is no display: give --capture FILE to save the chart picture");
        console = std::make_unique<HeadlessMessageBoxes>();
    }

    const QString appPath = settings::GetSetting(settings::appName(), "Config", "AppPath");
    if (appPath.isEmpty()) {
        QMessageBox::warning(nullptr, "Chart host",
                             "The setting \"AppPath\" of section \"Config\" is not set: it names the folder of the "
                             "quote database hist.mdb (scripts/demo sets it to its sample database).");
        return stopped("the setting Config/AppPath is not set");
    }
    HostWindow window(QDir(appPath).filePath("hist.mdb"));
    window.resize(1000, 760);
    window.show();
    if (chartStyle >= 0)
        window.setChartStyle(chartStyle);
    const bool shown = window.showSymbol(parser.value("symbol"));

    if (parser.isSet("capture")) {
        if (!shown)
            return stopped("the symbol given is blank");
        app.processEvents();
        if (console && !console->shownTexts().isEmpty())
            return stopped(console->shownTexts().back());
        const QString file = parser.value("capture");
        if (!window.chart()->grab().save(file)) {
            QTextStream(stderr) << "could not write " << file << "\n";
            return 1;
        }
        QTextStream(stdout) << "chart picture saved to " << QFileInfo(file).absoluteFilePath() << "\n";
        return 0;
    }
    return app.exec();
}
