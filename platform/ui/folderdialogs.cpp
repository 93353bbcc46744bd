/*
 * Holds the scripted folder dialog, the process-wide folder dialogs and the caption of a prompt.
 */
#include "folderdialogs.h"

#include "process_wide.h"

namespace ui {

namespace {
using ProcessWideDialogs = ProcessWide<FolderDialogs, QtFolderDialogs>;
} // namespace

QString ScriptedFolderDialogs::browse(const FolderRequest &request)
{
    shown.push_back(request);
    return takeFirstAnswer(answers_, QString());
}

FolderDialogs &folderDialogs()
{
    return ProcessWideDialogs::get();
}

void setFolderDialogs(FolderDialogs *dialogs)
{
    ProcessWideDialogs::install(dialogs);
}

QString captionOfPrompt(const QString &prompt)
{
    QString caption;
    // A lone "&" is dropped; in "&&" the second is kept and skipped over, so "A&&B &Go" gives "A&B
    // Go".
    for (qsizetype i = 0; i < prompt.size(); ++i) {
        if (prompt[i] != QLatin1Char('&'))
            caption += prompt[i];
        else if (i + 1 < prompt.size() && prompt[i + 1] == QLatin1Char('&'))
            caption += prompt[++i];
    }
    return caption;
}

} // namespace ui
