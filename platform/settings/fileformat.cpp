#include "fileformat.h"

#include <QStringDecoder>
#include <QStringView>
#include <optional>

namespace settings::detail {

namespace {

constexpr QChar EscapeMark = u'%';
constexpr char16_t Hex[] = u"0123456789ABCDEF";

bool needsEscape(QChar c, bool atEdge)
{
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7f || c == EscapeMark || c == u'=' || c == u'[' || c == u']'
           || (atEdge && c == u' ');
}

// A surrogate that is not half of a pair has no UTF-8 form: it is written as
// "%u" and its four hex digits.
bool isLoneSurrogate(const QString &text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

QString escapeText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype last = text.size() - 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (isLoneSurrogate(text, i)) {
            out += EscapeMark;
            out += u'u';
            for (int shift = 12; shift >= 0; shift -= 4)
                out += QChar(Hex[(u >> shift) & 0xf]);
        } else if (needsEscape(c, i == 0 || i == last)) {
            // Every other escaped character is ASCII: two hex digits hold it.
            out += EscapeMark;
            out += QChar(Hex[u >> 4]);
            out += QChar(Hex[u & 0xf]);
        } else {
            out += c;
        }
    }
    return out;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The value of the `count` hex digits at text[i], if they are that.
std::optional<char16_t> hexValue(QStringView text, qsizetype i, int count)
{
    if (i + count > text.size())
        return std::nullopt;
    char16_t value = 0;
    for (int k = 0; k < count; ++k) {
        const int digit = hexDigit(text[i + k]);
        if (digit < 0)
            return std::nullopt;
        value = static_cast<char16_t>(value * 16 + digit);
    }
    return value;
}

QString unescapeText(QStringView text)
{
    if (!text.contains(EscapeMark))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == EscapeMark) {
            if (const auto c = hexValue(text, i + 1, 2)) {
                out += QChar(*c);
                i += 2;
                continue;
            }
            if (i + 1 < text.size() && text[i + 1] == u'u') {
                if (const auto c = hexValue(text, i + 2, 4)) {
                    out += QChar(*c);
                    i += 5;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

// A piece of a line as text. A U+FEFF at its start is a character of the
// name or value, not a byte order mark to drop.
QString decoded(QByteArrayView bytes)
{
    thread_local QStringDecoder utf8(QStringConverter::Utf8,
                                     QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bytes);
    return unescapeText(text);
}

} // namespace

SettingsStore parseSettings(const QByteArray &text)
{
    SettingsStore store(text);
    // A byte order mark of a hand-edited file is no part of its first line.
    const qsizetype bom = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    bool inSection = false;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype lf = text.indexOf('\n', start);
        const qsizetype end = lf < 0 ? text.size() : lf + 1;
        const qsizetype lineNo = store.addFileLine(start, end - start);
        QByteArrayView line(text.constData() + start, end - start);
        if (start == 0)
            line = line.sliced(bom);
        start = end;
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (line.front() == '[') {
            // A damaged section line orphans the entries after it, so they are
            // not filed into the section before it.
            inSection = line.size() >= 2 && line.back() == ']';
            if (inSection)
                store.openSection(decoded(line.sliced(1, line.size() - 2)), lineNo);
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!inSection || eq < 0)
            continue;
        store.readEntry(decoded(line.first(eq)), decoded(line.sliced(eq + 1)), lineNo);
    }
    return store;
}

QByteArray formatSettings(const SettingsStore &store)
{
    return store.text();
}

QByteArray sectionLine(const QString &name)
{
    return (u'[' + escapeText(name) + u']').toUtf8();
}

QByteArray entryLine(const QString &key, const QString &value)
{
    return (escapeText(key) + u'=' + escapeText(value)).toUtf8();
}

} // namespace settings::detail
