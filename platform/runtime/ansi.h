#pragma once
// Text in the Windows ANSI code page (Windows-1252), the code page of the text
// files the programs write. A character the code page cannot hold is written
// as "?", as the system's own conversion writes it, never as a control byte
// that a reader would take for data.

#include <QByteArray>
#include <QStringView>

namespace rt {

// The bytes of text in the code page; each character it cannot hold (a pair of
// surrogates counts as one character) becomes "?".
QByteArray toAnsi(QStringView text);
// Whether the code page holds every character of text.
bool ansiHolds(QStringView text);

} // namespace rt
