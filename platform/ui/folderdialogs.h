#pragma once
// Folder dialogs behind a small interface, so that tests can answer them.

#include <QString>
#include <vector>

class QWidget;

namespace ui {

struct FolderRequest {
    QString startFolder; // the folder to open on and preselect; ignored when it does not exist
    QWidget *owner = nullptr;
    QString prompt;      // may carry a mnemonic "&", which the dialog does not show
};

class FolderDialogs {
public:
    virtual ~FolderDialogs() = default;
    // The full path of the chosen folder, or empty text when the user cancels.
    virtual QString browse(const FolderRequest &request) = 0;
};

// The Qt implementation: a modal QFileDialog that picks directories only.
class QtFolderDialogs : public FolderDialogs {
public:
    QString browse(const FolderRequest &request) override;
};

// For tests: records every request and answers from a queue (empty text, as a
// cancel, when the queue is empty).
class ScriptedFolderDialogs : public FolderDialogs {
public:
    QString browse(const FolderRequest &request) override;
    void queue(const QString &answer) { answers_.push_back(answer); }
    std::vector<FolderRequest> shown;

private:
    std::vector<QString> answers_;
};

// The process-wide folder dialogs (the Qt one unless a test installs another).
FolderDialogs &folderDialogs();
void setFolderDialogs(FolderDialogs *dialogs); // nullptr restores the Qt one

// A prompt as a caption: mnemonic "&" dropped, "&&" shown as one "&".
QString captionOfPrompt(const QString &prompt);

} // namespace ui
