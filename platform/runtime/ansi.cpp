#include "ansi.h"

#include <array>

namespace rt {

namespace {

// The characters of the bytes 0x80 to 0x9F. The five bytes the code page leaves
// undefined stand for the C1 controls of their own value, as reading the code
// page gives them, so a text read from an ANSI file is written back unchanged.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char Unheld = '?';

// The byte of a character, or Unheld.
char ansiByte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c)
            return char(0x80 + i);
    }
    return Unheld;
}

bool holds(char32_t c)
{
    return c == char32_t(Unheld) || ansiByte(c) != Unheld;
}

// Calls f with each character of text: a pair of surrogates as one character
// beyond the 16-bit range, a lone surrogate as itself.
template <class F>
void forEachCharacter(QStringView text, F f)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            f(QChar::surrogateToUcs4(c, text[++i]));
            continue;
        }
        f(char32_t(c.unicode()));
    }
}

} // namespace

QByteArray toAnsi(QStringView text)
{
    // One byte a character at most: written in place, then cut to length.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    forEachCharacter(text, [&](char32_t c) { *out++ = ansiByte(c); });
    bytes.truncate(out - bytes.constData());
    return bytes;
}

bool ansiHolds(QStringView text)
{
    bool held = true;
    forEachCharacter(text, [&](char32_t c) { held = held && holds(c); });
    return held;
}

} // namespace rt
