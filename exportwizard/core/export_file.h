#pragma once
// The export file of one symbol: folder + "/" + symbol + ".txt", Windows-1252
// text ("?" for a character it cannot hold), every line ended by CR LF, no header. Lines are collected and written
// in blocks; closing writes what is held, so a run that fails part-way keeps
// every line handed over before the failure.

#include <QFile>
#include <QString>

namespace exportwizard {

// The path of a symbol's export file. The folder text is used unchanged (it is
// neither created nor trimmed). A symbol that would name a file outside the
// folder ("/", "\" or NUL in it, or "." or "..") fails with "Bad file name or
// number" (52).
QString exportFilePath(const QString &folder, const QString &symbol);

class ExportFile {
public:
    // Creates the file or replaces an existing one. A folder that does not
    // exist fails with "Path not found" (76), a file that cannot be created
    // with "Path/File access error" (75).
    explicit ExportFile(const QString &path);
    ~ExportFile(); // closes, keeping what was written
    ExportFile(const ExportFile &) = delete;
    ExportFile &operator=(const ExportFile &) = delete;

    void writeLine(const QString &line);
    // Writes what is held and closes; a failed write fails with 75.
    void close();

private:
    void flush();

    QFile file_;
    QString pending_;
};

} // namespace exportwizard
