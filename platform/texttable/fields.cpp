#include "fields.h"

namespace texttable {

namespace {

constexpr QChar quote = u'"';

// Reads a quoted piece starting at line[i] (the opening quote) into field;
// returns the position after the closing quote, or the end of the line.
qsizetype readQuoted(const QString &line, qsizetype i, QString &field)
{
    for (++i; i < line.size(); ++i) {
        if (line[i] != quote) {
            field += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == quote) {
            field += quote;
            ++i;
        } else {
            return i + 1;
        }
    }
    return i;
}

} // namespace

QStringList splitFields(const QString &line, QChar delimiter)
{
    // Most lines hold no quote: their fields lie plainly between the delimiters.
    if (!delimiter.isNull() && !line.contains(quote))
        return line.split(delimiter);
    QStringList fields;
    QString field;
    qsizetype i = 0;
    bool fieldStart = true;
    while (i < line.size()) {
        if (fieldStart && line[i] == quote) {
            i = readQuoted(line, i, field);
        } else if (!delimiter.isNull() && line[i] == delimiter) {
            fields.append(field);
            field.clear();
            ++i;
            fieldStart = true;
            continue;
        } else {
            field += line[i++];
        }
        fieldStart = false;
    }
    fields.append(field);
    return fields;
}

bool isEmptyLine(const QString &line)
{
    for (const QChar c : line) {
        if (c != u' ' && c != u'\t')
            return false;
    }
    return true;
}

} // namespace texttable
