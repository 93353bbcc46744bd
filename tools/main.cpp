// qm-makedb: creates the quote database hist.mdb for an installation.
//
//   qm-makedb --empty <path/hist.mdb> [--appPath <folder>]
//   qm-makedb --sample <path/hist.mdb> <data folder> [--appPath <folder>]
//   qm-makedb --appPath <folder>
//
// An existing file is never overwritten. --appPath also records the folder as
// the installation folder ("Config"/"AppPath") in the settings store and makes
// its Export subfolder, the export wizard's preset output folder, when it is
// missing; alone it does only that, for a database that exists already.

#include "makedb.h"

#include "platform/runtime/errors.h"
#include "platform/settings/settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <optional>

namespace {

struct Request {
    enum class Make { Nothing, Empty, Sample };
    Make make = Make::Nothing;
    QString databasePath;
    QString dataFolder;
    QString appPath; // empty: no setting written
};

std::optional<Request> parseArguments(QStringList args)
{
    Request request;
    const qsizetype appPathAt = args.indexOf(QStringLiteral("--appPath"));
    if (appPathAt >= 0) {
        if (appPathAt + 1 >= args.size() || args[appPathAt + 1].isEmpty())
            return std::nullopt;
        request.appPath = args[appPathAt + 1];
        args.remove(appPathAt, 2);
    }
    if (args.isEmpty() && !request.appPath.isEmpty())
        return request;
    if (args.size() == 2 && args[0] == QLatin1String("--empty")) {
        request.make = Request::Make::Empty;
        request.databasePath = args[1];
    } else if (args.size() == 3 && args[0] == QLatin1String("--sample")) {
        request.make = Request::Make::Sample;
        request.databasePath = args[1];
        request.dataFolder = args[2];
    } else {
        return std::nullopt;
    }
    if (request.databasePath.isEmpty())
        return std::nullopt;
    return request;
}

void say(const QString &line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
}

// The export folder comes first: a file in its way then stops the run before
// a database is made or the setting written.
void run(const Request &request)
{
    if (!request.appPath.isEmpty() && makedb::makeExportFolder(request.appPath))
        say(QStringLiteral("Created the export folder %1").arg(makedb::exportFolderPath(request.appPath)));
    if (request.make == Request::Make::Sample)
        makedb::createSampleDatabase(request.databasePath, request.dataFolder);
    else if (request.make == Request::Make::Empty)
        makedb::createQuoteDatabase(request.databasePath);
    if (request.make != Request::Make::Nothing)
        say(QStringLiteral("Created %1").arg(request.databasePath));
    if (!request.appPath.isEmpty())
        settings::SaveSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath"),
                              QFileInfo(request.appPath).absoluteFilePath());
}

void printUsage()
{
    std::fputs("usage: qm-makedb --empty <path/hist.mdb> [--appPath <folder>]\n"
               "       qm-makedb --sample <path/hist.mdb> <data folder> [--appPath <folder>]\n"
               "       qm-makedb --appPath <folder>\n",
               stderr);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::optional<Request> request = parseArguments(app.arguments().mid(1));
    if (!request) {
        printUsage();
        return 2;
    }
    try {
        run(*request);
    } catch (const rt::RuntimeError &e) {
        std::fprintf(stderr, "qm-makedb: %s\n", e.description().toLocal8Bit().constData());
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "qm-makedb: %s\n", e.what());
        return 1;
    }
    return 0;
}
