#include "filedialogs.h"

namespace ui {

namespace {
FileDialogs *&installedDialogs()
{
    static FileDialogs *dialogs = nullptr;
    return dialogs;
}
} // namespace

QStringList ScriptedFileDialogs::openFiles(const OpenFilesRequest &request)
{
    shown.push_back(request);
    if (answers_.empty())
        return {};
    const QStringList answer = answers_.front();
    answers_.erase(answers_.begin());
    return answer;
}

FileDialogs &fileDialogs()
{
    static QtFileDialogs qtDialogs;
    FileDialogs *installed = installedDialogs();
    return installed ? *installed : qtDialogs;
}

void setFileDialogs(FileDialogs *dialogs)
{
    installedDialogs() = dialogs;
}

QString qtNameFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    QString patterns = filter.mid(bar + 1);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return filter.left(bar) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

} // namespace ui
