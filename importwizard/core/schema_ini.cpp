/*
 * Writes the schema.ini section from the settings as text and parses that text into a
 * texttable::Schema, so the reader gets its description without any file being written.
 */
#include "schema_ini.h"

#include "import_settings.h"

namespace importwizard {

QString schemaIniText(const QString &fileName, const clsImportSettings &settings)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = u'[' + fileName + u']' + crlf;
    text += QStringLiteral("Format = Delimited(") + settings.SignDelimited + u')' + crlf;
    text += QStringLiteral("ColNameHeader = False") + crlf;
    text += QStringLiteral("CharacterSet = ANSI") + crlf;
    text += QStringLiteral("DecimalSymbol=.") + crlf;
    // Skipped columns still advance i, so each ColN keeps its column's place in the line: with
    // Skip at column 0 and Date at column 1, the first entry written is Col2.
    for (rt::Integer i = 0; i <= settings.FieldsCount(); ++i) {
        const QString &field = settings.Fields(i);
        if (field == fieldListEntry(FieldSkip) || field == fieldListEntry(FieldCompanyName))
            continue;
        text += QStringLiteral("Col") + QString::number(i + 1) + u'=' + field + u' ' + settings.JetType(i) + crlf;
    }
    return text;
}

texttable::Schema importSchema(const QString &fileName, const clsImportSettings &settings)
{
    return texttable::parseSchema(schemaIniText(fileName, settings), fileName);
}

} // namespace importwizard
