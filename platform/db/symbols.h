#pragma once
// How symbols compare and how they are stored: one way for every program and
// every letter.
//
// Two symbols are the same when they differ only in the case of their
// letters, any letter (ä and Ä, é and É, Σ, σ and ς), not only A-Z. The
// comparison folds each character on its own (Unicode's simple case folding),
// so it never changes the number of letters: ß stays ß and is not the same as
// "ss", so "STRASSEß" matches "strasseß" but not "STRASSESS".
//
// In memory the comparison is symbolKey(); in a statement it is the collation
// that every Connection registers: "WHERE Symbol = ? COLLATE SYMBOLCASE".
// The collation lives in the statements only, never in the file's schema, so
// other programs read and write hist.mdb without it and the column's own
// NOCASE (and any index built on it) keeps its meaning.

#include <QString>
#include <QStringView>

struct sqlite3;

namespace db {

// The name of the collation that compares symbols, registered on every connection.
inline constexpr const char SymbolCollation[] = "SYMBOLCASE";

// The form two symbols are compared in: each character by its simple case
// fold. Two symbols are the same when their keys are equal.
QString symbolKey(QStringView symbol);

// The form in which a symbol is stored: each letter by its simple capital
// (ß and other letters without a one-letter capital stay as they are), except
// a letter whose capital would not compare as the same letter (the dotless ı,
// whose capital I is the capital of i); so the stored form always finds the
// symbol as it was written, and has as many letters.
QString storedSymbol(QStringView symbol);

namespace detail {
// Registers the collation on handle; called by every Connection.
void registerSymbolCollation(sqlite3 *handle);
} // namespace detail

} // namespace db
