#include "folderdialogs.h"

namespace ui {

namespace {

FolderDialogs *&installedDialogs()
{
    static FolderDialogs *dialogs = nullptr;
    return dialogs;
}

} // namespace

QString ScriptedFolderDialogs::browse(const FolderRequest &request)
{
    shown.push_back(request);
    if (answers_.empty())
        return QString();
    const QString a = answers_.front();
    answers_.erase(answers_.begin());
    return a;
}

FolderDialogs &folderDialogs()
{
    static QtFolderDialogs qtDialogs;
    FolderDialogs *installed = installedDialogs();
    return installed ? *installed : qtDialogs;
}

void setFolderDialogs(FolderDialogs *dialogs)
{
    installedDialogs() = dialogs;
}

QString captionOfPrompt(const QString &prompt)
{
    QString caption;
    for (qsizetype i = 0; i < prompt.size(); ++i) {
        if (prompt[i] != QLatin1Char('&'))
            caption += prompt[i];
        else if (i + 1 < prompt.size() && prompt[i + 1] == QLatin1Char('&'))
            caption += prompt[++i];
    }
    return caption;
}

} // namespace ui
