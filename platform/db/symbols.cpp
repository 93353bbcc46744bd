#include "symbols.h"

#include "platform/runtime/errors.h"

#include <QChar>
#include <sqlite3.h>

namespace db {

namespace {

// The simple case fold of one character (ASCII without a table look-up: most
// symbols are ASCII only); a value beyond Unicode stays as it is.
char32_t foldedChar(char32_t c)
{
    if (c < 0x80)
        return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
    return c <= QChar::LastValidCodePoint ? QChar::toCaseFolded(c) : c;
}

// Calls each(code point) for every character of symbol.
template <class Each>
void forEachChar(QStringView symbol, Each &&each)
{
    for (qsizetype i = 0; i < symbol.size(); ++i) {
        const QChar c = symbol[i];
        if (c.isHighSurrogate() && i + 1 < symbol.size() && symbol[i + 1].isLowSurrogate()) {
            each(QChar::surrogateToUcs4(c, symbol[i + 1]));
            ++i;
        } else {
            each(char32_t(c.unicode()));
        }
    }
}

void append(QString &out, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    } else {
        out += QChar(char16_t(c));
    }
}

// Reads UTF-8 text as SQLite hands it to a collation (not nul-terminated). A
// byte that starts no well-formed sequence stands for itself, as a value
// beyond every character, so that different texts never compare equal.
class Utf8Reader {
public:
    Utf8Reader(const void *data, int size)
        : p_(static_cast<const unsigned char *>(data)), end_(p_ + size)
    {
    }
    bool atEnd() const { return p_ == end_; }
    char32_t next()
    {
        const unsigned char b = *p_++;
        if (b < 0x80)
            return b;
        int more = 0;
        char32_t c = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            c = b & 0x07;
        } else {
            return kStrayByte + b;
        }
        if (end_ - p_ < more)
            return kStrayByte + b;
        for (int k = 0; k < more; ++k) {
            if ((p_[k] & 0xC0) != 0x80)
                return kStrayByte + b;
            c = (c << 6) | (p_[k] & 0x3F);
        }
        const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (c < least[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return kStrayByte + b;
        p_ += more;
        return c;
    }

private:
    static constexpr char32_t kStrayByte = 0x110000;
    const unsigned char *p_;
    const unsigned char *end_;
};

// The collation: the two texts' folded characters compared in order.
int compareSymbols(void *, int size1, const void *text1, int size2, const void *text2)
{
    Utf8Reader a(text1, size1);
    Utf8Reader b(text2, size2);
    while (!a.atEnd() && !b.atEnd()) {
        const char32_t x = foldedChar(a.next());
        const char32_t y = foldedChar(b.next());
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.atEnd() ? (b.atEnd() ? 0 : -1) : 1;
}

} // namespace

QString symbolKey(QStringView symbol)
{
    QString key;
    key.reserve(symbol.size());
    forEachChar(symbol, [&](char32_t c) { append(key, foldedChar(c)); });
    return key;
}

QString storedSymbol(QStringView symbol)
{
    QString stored;
    stored.reserve(symbol.size());
    forEachChar(symbol, [&](char32_t c) {
        const char32_t capital = QChar::toUpper(c);
        append(stored, foldedChar(capital) == foldedChar(c) ? capital : c);
    });
    return stored;
}

void detail::registerSymbolCollation(sqlite3 *handle)
{
    const int rc = sqlite3_create_collation_v2(handle, SymbolCollation, SQLITE_UTF8, nullptr, compareSymbols, nullptr);
    if (rc != SQLITE_OK)
        rt::raiseError(rt::ErrGeneralFailure,
                       QStringLiteral("Cannot register the symbol comparison: %1").arg(QString::fromUtf8(sqlite3_errstr(rc))));
}

} // namespace db
