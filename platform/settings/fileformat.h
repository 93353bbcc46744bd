#pragma once
// The text of the settings file (the format is described in settings.h).

#include "store.h"

#include <QByteArray>
#include <QString>

namespace settings::detail {

// Reads as much of the text as can be read: lines that are neither a section
// line nor an entry line, and entries before the first good section line or
// after a damaged one, are skipped (but kept in the store's text). A repeated
// key keeps its first place and takes the last value.
SettingsStore parseSettings(const QByteArray &text);

// The whole file text for a store (UTF-8; LF line ends on lines it adds).
QByteArray formatSettings(const SettingsStore &store);

// The lines the writer makes, without their line end.
QByteArray sectionLine(const QString &name);
QByteArray entryLine(const QString &key, const QString &value);

} // namespace settings::detail
