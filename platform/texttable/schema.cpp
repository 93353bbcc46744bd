/*
 * Builds a Schema from the schema.ini section named after the file. readSchema reads the ini, and
 * a missing or unreadable one gives empty text and so all defaults. parseSchema seeds the defaults
 * with the locale's decimal point, sectionLines picks out the section's lines, and applyLine sets
 * one part of the schema for each understood key. A later line overrides an earlier one, and ColN
 * lines grow the column list up to the highest number given.
 */
#include "schema.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <optional>

namespace texttable {

namespace {

constexpr int maxColumns = 255;

QString readIniText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The ini text is decoded as Windows-1252 whatever CharacterSet says about the data file.
    QStringDecoder decoder("windows-1252");
    return decoder.decode(file.readAll());
}

// The lines between "[section]" and the next section header. The name in a
// header is read without the blanks around it, so a file name with blanks at
// its ends is compared without them too.
QStringList sectionLines(const QString &iniText, const QString &section)
{
    const QString name = section.trimmed();
    QStringList lines;
    bool inSection = false;
    for (QString line : iniText.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        // Each section header switches inSection on or off, so a section whose name appears twice
        // has the lines of both read.
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
            inSection = trimmed.mid(1, trimmed.size() - 2).trimmed().compare(name, Qt::CaseInsensitive) == 0;
        else if (inSection)
            lines.append(line);
    }
    return lines;
}

// "CSVDelimited" or "Delimited(x)": x is the first character between the "("
// and the last ")", untrimmed; a null QChar when nothing stands between them.
std::optional<QChar> delimiterOf(const QString &format)
{
    static const QString delimitedPrefix = QStringLiteral("Delimited(");
    if (format.compare(QLatin1String("CSVDelimited"), Qt::CaseInsensitive) == 0)
        return u',';
    if (!format.startsWith(delimitedPrefix, Qt::CaseInsensitive))
        return std::nullopt;
    // Example: "Delimited(;)" gives ';', "Delimited( )" a blank, and "Delimited()" a null QChar,
    // which makes each line one field. Without a ')', the first character after '(' is taken.
    QString inner = format.mid(delimitedPrefix.size());
    const qsizetype close = inner.lastIndexOf(u')');
    if (close >= 0)
        inner.truncate(close);
    return inner.isEmpty() ? QChar() : inner.front();
}

std::optional<QByteArray> encodingOf(const QString &characterSet)
{
    if (characterSet.compare(QLatin1String("ANSI"), Qt::CaseInsensitive) == 0)
        return QByteArray("windows-1252");
    if (characterSet.compare(QLatin1String("OEM"), Qt::CaseInsensitive) == 0)
        return QByteArray("IBM437");
    // An unknown character set leaves the encoding as it was.
    return std::nullopt;
}

ColumnType columnTypeOf(const QString &word)
{
    static const struct {
        const char *name;
        ColumnType type;
    } names[] = {
        {"Text", ColumnType::Text},         {"Char", ColumnType::Text},
        {"Memo", ColumnType::Text},         {"LongChar", ColumnType::Text},
        {"Double", ColumnType::Double},     {"Float", ColumnType::Double},
        {"Single", ColumnType::Single},     {"Long", ColumnType::Long},
        {"Integer", ColumnType::Integer},   {"Short", ColumnType::Integer},
        {"Currency", ColumnType::Currency}, {"DateTime", ColumnType::DateTime},
        {"Date", ColumnType::DateTime},
    };
    for (const auto &n : names) {
        if (word.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0)
            return n.type;
    }
    // An unknown type word leaves the column Untyped.
    return ColumnType::Untyped;
}

// "Name Type [Width n]" or "\"Name with blanks\" Type ...".
ColumnSpec columnSpecOf(const QString &value)
{
    QString rest = value.trimmed();
    ColumnSpec column;
    if (rest.startsWith(u'"')) {
        const qsizetype close = rest.indexOf(u'"', 1);
        // An unclosed quote makes the rest of the value the name and leaves no type.
        column.name = rest.mid(1, close < 0 ? -1 : close - 1);
        rest = close < 0 ? QString() : rest.mid(close + 1);
    } else {
        const qsizetype blank = rest.indexOf(u' ');
        // Only a space ends an unquoted name. Without one, left(-1) gives the whole value as the
        // name.
        column.name = rest.left(blank);
        rest = blank < 0 ? QString() : rest.mid(blank);
    }
    // Only the first word after the name is read as the type, so "Width n" is passed over.
    const QStringList words = rest.split(u' ', Qt::SkipEmptyParts);
    if (!words.isEmpty())
        column.type = columnTypeOf(words.front());
    return column;
}

// The column number of a "ColN" key, 0 when the key is no column line.
int columnNumberOf(const QString &key)
{
    static const QRegularExpression colKey(QStringLiteral("^Col([0-9]{1,3})$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = colKey.match(key);
    const int n = match.hasMatch() ? match.captured(1).toInt() : 0;
    // Col0 gives 0 and is ignored, and numbers above 255 are dropped, so the column list never
    // exceeds 255 entries.
    return n <= maxColumns ? n : 0;
}

void setColumn(Schema &schema, int number, const ColumnSpec &column)
{
    // number is at least 1 here, and positions not yet given become default ColumnSpecs. Example:
    // a Col3 line alone gives three columns, the first two unnamed and Untyped.
    if (schema.columns.size() < number)
        schema.columns.resize(number);
    schema.columns[number - 1] = column;
}

void applyLine(Schema &schema, const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return;
    const QString key = line.left(eq).trimmed();
    // The key ends at the first '=', so the value may hold further '=' characters.
    const QString value = line.mid(eq + 1);
    const QString trimmedValue = value.trimmed();
    if (key.compare(QLatin1String("Format"), Qt::CaseInsensitive) == 0) {
        if (const auto delimiter = delimiterOf(trimmedValue))
            schema.delimiter = *delimiter;
    } else if (key.compare(QLatin1String("ColNameHeader"), Qt::CaseInsensitive) == 0) {
        if (trimmedValue.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            schema.header = true;
        else if (trimmedValue.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            schema.header = false;
    } else if (key.compare(QLatin1String("CharacterSet"), Qt::CaseInsensitive) == 0) {
        if (const auto encoding = encodingOf(trimmedValue))
            schema.encoding = *encoding;
    } else if (key.compare(QLatin1String("DecimalSymbol"), Qt::CaseInsensitive) == 0) {
        // Only the first character of the value is used.
        if (!trimmedValue.isEmpty())
            schema.decimalSymbol = trimmedValue.front();
    } else if (const int number = columnNumberOf(key)) {
        setColumn(schema, number, columnSpecOf(value));
    }
}

} // namespace

Schema readSchema(const QString &folder, const QString &fileName)
{
    return parseSchema(readIniText(QDir(folder).filePath(QStringLiteral("schema.ini"))), fileName);
}

Schema parseSchema(const QString &iniText, const QString &fileName)
{
    Schema schema;
    // front() takes the first character of the locale's decimal point string.
    schema.decimalSymbol = QLocale().decimalPoint().front();
    for (const QString &line : sectionLines(iniText, fileName))
        applyLine(schema, line);
    return schema;
}

} // namespace texttable
