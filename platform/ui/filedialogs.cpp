/*
 * Holds the scripted file dialog, the process-wide file dialogs and the conversion of a filter
 * into Qt's form.
 */
#include "filedialogs.h"

#include "process_wide.h"

namespace ui {

namespace {
using ProcessWideDialogs = ProcessWide<FileDialogs, QtFileDialogs>;
} // namespace

QStringList ScriptedFileDialogs::openFiles(const OpenFilesRequest &request)
{
    shown.push_back(request);
    return takeFirstAnswer(answers_, QStringList());
}

FileDialogs &fileDialogs()
{
    return ProcessWideDialogs::get();
}

void setFileDialogs(FileDialogs *dialogs)
{
    ProcessWideDialogs::install(dialogs);
}

QString qtNameFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    // A filter without "|" is passed on unchanged.
    if (bar < 0)
        return filter;
    // Semicolons become spaces, so "Text|*.txt;*.csv" gives "Text (*.txt *.csv)".
    QString patterns = filter.mid(bar + 1);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return filter.left(bar) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

} // namespace ui
