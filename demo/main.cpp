// The demo host: opens the chart control on the database named by the
// settings value Config/AppPath. With --capture FILE it shows GOOG (or the
// symbol given with --symbol), saves the chart picture to FILE and quits:
// that is how the demo runs without a display.

#include "host_window.h"

#include "chart/core/pic_chart.h"
#include "chart/core/plotvane.h"
#include "platform/settings/settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"capture", "Save the chart picture to <file> and quit.", "file"});
    parser.addOption({"symbol", "Symbol to show first.", "symbol", "GOOG"});
    parser.addOption({"chart-style", "Chart style 0, 1 or 2.", "style"});
    parser.addHelpOption();
    parser.process(app);

    const QString appPath = settings::GetSetting(settings::appName(), "Config", "AppPath");
    HostWindow window(QDir(appPath).filePath("hist.mdb"));
    window.resize(1000, 760);
    window.show();
    if (parser.isSet("chart-style"))
        window.chart()->setChartType(parser.value("chart-style").toInt());
    window.showSymbol(parser.value("symbol"));

    if (parser.isSet("capture")) {
        app.processEvents();
        const QString file = parser.value("capture");
        if (!window.chart()->picChart()->surface().image().save(file)) {
            QTextStream(stderr) << "could not write " << file << "\n";
            return 1;
        }
        QTextStream(stdout) << "chart picture saved to " << QFileInfo(file).absoluteFilePath() << "\n";
        return 0;
    }
    return app.exec();
}
