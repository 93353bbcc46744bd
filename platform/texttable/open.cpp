/*
 * Reads a whole delimited text file into a Table in one go. The schema is read first, then the
 * file is decoded by its encoding and each non-empty line is split into fields. The first row
 * becomes the header when the schema asks for one. Columns are then named and typed for the widest
 * of the schema, the header and the rows. Columns past the schema are Untyped, and names come from
 * the schema, then the header, then "F" and the position.
 */
#include "fields.h"
#include "schema.h"
#include "table.h"
#include "text_decoder.h"

#include "platform/runtime/errors.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace texttable {

namespace {

QString readFileText(const QString &path, const QByteArray &encoding)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        rt::raiseError(file.exists() ? rt::ErrPermissionDenied : rt::ErrFileNotFound);
    QStringDecoder decoder = textDecoderFor(file, encoding);
    return decoder.decode(file.readAll());
}

// The fields of every line that is not empty (isEmptyLine).
QList<QStringList> splitLines(const QString &text, QChar delimiter)
{
    QList<QStringList> rows;
    // Lines are split at LF and a CR before it is dropped, so CRLF and LF files read alike.
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!isEmptyLine(line))
            rows.append(splitFields(line, delimiter));
    }
    return rows;
}

qsizetype widestRow(const QList<QStringList> &rows)
{
    qsizetype widest = 0;
    for (const QStringList &row : rows)
        widest = std::max(widest, row.size());
    return widest;
}

QString columnNameOf(qsizetype i, const Schema &schema, const QStringList &header)
{
    if (i < schema.columns.size() && !schema.columns[i].name.isEmpty())
        return schema.columns[i].name;
    if (i < header.size() && !header[i].trimmed().isEmpty())
        return header[i].trimmed();
    // Example: the third column, i = 2, with no name in the schema or the header gets "F3".
    return QStringLiteral("F%1").arg(i + 1);
}

QList<Table::Column> columnsOf(const Schema &schema, const QStringList &header, qsizetype count)
{
    QList<Table::Column> columns;
    for (qsizetype i = 0; i < count; ++i) {
        const ColumnType type = i < schema.columns.size() ? schema.columns[i].type : ColumnType::Untyped;
        columns.append({columnNameOf(i, schema, header), type});
    }
    return columns;
}

} // namespace

Table open(const QString &folder, const QString &fileName)
{
    const Schema schema = readSchema(folder, fileName);
    const QString text = readFileText(QDir(folder).filePath(fileName), schema.encoding);
    QList<QStringList> rows = splitLines(text, schema.delimiter);
    const QStringList header = schema.header && !rows.isEmpty() ? rows.takeFirst() : QStringList();
    // A row longer than the header and the schema still gets a column for each of its fields, so
    // none of its fields is dropped.
    const qsizetype count = std::max({schema.columns.size(), header.size(), widestRow(rows)});
    return Table(columnsOf(schema, header, count), std::move(rows), schema.decimalSymbol);
}

} // namespace texttable
