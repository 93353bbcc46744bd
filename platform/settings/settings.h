#pragma once
// The per-user settings store: string values addressed by application,
// section and key. Sections nest with "\" ("Import\NamesOfSettings").
//
// One text file per application under the XDG config folder
// ($XDG_CONFIG_HOME, else ~/.config): <config>/<application>/settings.txt.
// Every save is written to disk at once, atomically; the file is re-read when
// it changed on disk, so several programs can share it.

#include <QList>
#include <QPair>
#include <QString>

namespace settings {

// The value, or def when the section or key is missing.
QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &def = QString());

// Stores the value (creating section and key as needed) and writes the file.
void SaveSetting(const QString &application, const QString &section, const QString &key,
                 const QString &value);

// Every key and value of one section (not of nested sections), in the order
// the keys were first saved. Empty when the section is missing.
QList<QPair<QString, QString>> GetAllSettings(const QString &application, const QString &section);

// The application name the whole system shares.
inline const QString &appName()
{
    static const QString name = QStringLiteral("Quillmark");
    return name;
}

} // namespace settings
