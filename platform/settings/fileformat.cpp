#include "fileformat.h"

#include <QStringView>
#include <optional>

namespace settings::detail {

namespace {

constexpr QChar EscapeMark = u'%';

bool needsEscape(QChar c, bool atEdge)
{
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7f || c == EscapeMark || c == u'=' || c == u'[' || c == u']'
           || (atEdge && c == u' ');
}

QString escapeText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype last = text.size() - 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (needsEscape(c, i == 0 || i == last)) {
            // Every escaped character is ASCII: two hex digits hold it.
            static constexpr char16_t hex[] = u"0123456789ABCDEF";
            out += EscapeMark;
            out += QChar(hex[c.unicode() >> 4]);
            out += QChar(hex[c.unicode() & 0xf]);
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

// The character of an escape "%XX" starting at text[i], if it is one.
std::optional<QChar> escapedChar(QStringView text, qsizetype i)
{
    if (text[i] != EscapeMark || i + 2 >= text.size())
        return std::nullopt;
    const int high = hexDigit(text[i + 1]);
    const int low = hexDigit(text[i + 2]);
    if (high < 0 || low < 0)
        return std::nullopt;
    return QChar(static_cast<char16_t>(high * 16 + low));
}

QString unescapeText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const auto c = escapedChar(text, i)) {
            out += *c;
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool isSectionLine(QStringView line)
{
    return line.size() >= 2 && line.front() == u'[' && line.back() == u']';
}

} // namespace

SettingsStore parseSettings(const QByteArray &text)
{
    SettingsStore store;
    QString all = QString::fromUtf8(text);
    if (all.startsWith(QChar(0xfeff))) // byte order mark of a hand-edited file
        all.remove(0, 1);
    std::optional<QString> section;
    for (QStringView line : QStringView(all).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (line.front() == u'[') {
            // A damaged section line orphans the entries after it, so they are
            // not filed into the section before it.
            section.reset();
            if (isSectionLine(line))
                section = unescapeText(line.mid(1, line.size() - 2));
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!section || eq < 0)
            continue;
        store.set(*section, unescapeText(line.left(eq)), unescapeText(line.mid(eq + 1)));
    }
    return store;
}

QByteArray formatSettings(const SettingsStore &store)
{
    QString out;
    for (const SettingsStore::Section &s : store.sections()) {
        if (!out.isEmpty())
            out += u'\n';
        out += u'[' + escapeText(s.name) + QStringLiteral("]\n");
        for (const SettingsStore::Entry &e : s.entries)
            out += escapeText(e.key) + u'=' + escapeText(e.value) + u'\n';
    }
    return out.toUtf8();
}

} // namespace settings::detail
