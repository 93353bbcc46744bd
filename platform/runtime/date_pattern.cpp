/*
 * Cuts a QLocale date or time pattern into runs of one repeated letter and runs of literal text,
 * and joins parts back into a pattern; joining an unchanged split gives the pattern back.
 */
#include "date_pattern.h"

namespace rt {

namespace {

bool isFieldLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

QList<PatternPart> splitPattern(const QString &pattern)
{
    QList<PatternPart> parts;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (!quoted && isFieldLetter(c)) {
            qsizetype end = i;
            while (end < pattern.size() && pattern[end] == c)
                ++end;
            parts.append({pattern.mid(i, end - i), true});
            i = end;
            continue;
        }
        // A quote toggles quoting and stays in the literal, so letters between quotes join the
        // literal text.
        if (c == u'\'')
            quoted = !quoted;
        if (parts.isEmpty() || parts.last().field)
            parts.append({QString(), false});
        parts.last().text += c;
        ++i;
    }
    return parts;
}

QString joinPattern(const QList<PatternPart> &parts)
{
    QString out;
    for (const auto &p : parts)
        out += p.text;
    return out;
}

} // namespace rt
