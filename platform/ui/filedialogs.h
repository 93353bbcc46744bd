#pragma once
// The file-open dialog behind a small interface, so that tests can answer it.

#include <QString>
#include <QStringList>
#include <vector>

namespace ui {

struct OpenFilesRequest {
    QString folder; // where the dialog starts
    // The dialog's filter, one entry: description "|" patterns separated by
    // ";" ("ASCII Files (*.txt,*.csv)|*.txt;*.csv").
    QString filter;
    QString title; // empty: the system's own
};

// A dialog in which several files can be chosen at once.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen files as full paths, in the order the dialog lists them;
    // empty when the user cancels.
    virtual QStringList openFiles(const OpenFilesRequest &request) = 0;
};

// The Qt implementation: a modal QFileDialog.
class QtFileDialogs : public FileDialogs {
public:
    QStringList openFiles(const OpenFilesRequest &request) override;
};

// For tests: records every request and answers from a queue (an empty list
// stands for Cancel, and so does an empty queue).
class ScriptedFileDialogs : public FileDialogs {
public:
    QStringList openFiles(const OpenFilesRequest &request) override;
    void queue(const QStringList &answer) { answers_.push_back(answer); }
    std::vector<OpenFilesRequest> shown;

private:
    std::vector<QStringList> answers_;
};

// The process-wide file dialogs (the Qt one unless a test installs another).
FileDialogs &fileDialogs();
void setFileDialogs(FileDialogs *dialogs); // nullptr restores the Qt one

// The dialog's filter in Qt's form: "description (pattern pattern ...)".
QString qtNameFilter(const QString &filter);

} // namespace ui
