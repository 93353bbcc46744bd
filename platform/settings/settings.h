#pragma once
// The per-user settings store: string values addressed by application,
// section and key. Sections nest with "\" ("Import\NamesOfSettings").
//
// One text file per application under the XDG config folder
// ($XDG_CONFIG_HOME, else ~/.config): <config>/<application>/settings.txt.
// Every save is written to disk at once, atomically; the file is re-read when
// it changed on disk, so several programs can share it.
//
// Section and key names are compared case-blind ("MA1" and "ma1" are one key;
// the spelling first saved is kept), but otherwise exactly: " 1" and "1" are
// two keys. Nothing deletes a value.
//
// The file is UTF-8 text, one line per entry:
//
//     [Import\NamesOfSettings]
//     1=First set
//     %201=Second set
//
// A section line is "[" name "]"; an entry line is key "=" value, split at the
// first "=". Sections and keys keep the order in which they were first saved.
// In names and values, "%" followed by two hex digits stands for that
// character, and "%u" followed by four hex digits for that UTF-16 code unit;
// the writer escapes "%", "=", "[", "]", control characters (CR, LF, tab, ...),
// a blank at either end of a text and, with "%u", a surrogate that is not half
// of a pair, so every text reads back exactly. Unreadable lines of a
// hand-edited file are skipped; a "%" not followed by an escape stands for
// itself. A save rewrites or adds only the lines of what it changes: every
// other line stays byte for byte as it was (a line that is not UTF-8 too).

#include <QList>
#include <QPair>
#include <QString>

namespace settings {

// The value, or def when the section or key is missing.
QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &def = QString());

// Stores the value (creating section and key as needed) and writes the file.
// A file that cannot be written fails with "Path/File access error" (75).
void SaveSetting(const QString &application, const QString &section, const QString &key,
                 const QString &value);

// The file that holds the settings of an application, for the current
// XDG_CONFIG_HOME (read at each call).
QString settingsFilePath(const QString &application);

// Every key and value of one section (not of nested sections), in the order
// the keys were first saved. Empty when the section is missing.
QList<QPair<QString, QString>> GetAllSettings(const QString &application, const QString &section);

// While one exists in the calling thread, a file read once under it is taken
// as unchanged until the last one ends, instead of being looked at again on
// every read: for work that reads many settings in one go (a drawing of the
// chart reads a dozen), which then sees them all as the file stood at its
// first read. Saves go to the file as always and are read back.
class ReadBatch {
public:
    ReadBatch();
    ~ReadBatch();
    ReadBatch(const ReadBatch &) = delete;
    ReadBatch &operator=(const ReadBatch &) = delete;
};

// The application name the whole system shares.
inline const QString &appName()
{
    static const QString name = QStringLiteral("Quillmark");
    return name;
}

} // namespace settings
