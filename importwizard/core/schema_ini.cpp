#include "schema_ini.h"

#include "import_settings.h"

#include "platform/runtime/ansi.h"
#include "platform/runtime/errors.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace importwizard {

QString schemaIniText(const QString &fileName, const clsImportSettings &settings)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = u'[' + fileName + u']' + crlf;
    text += QStringLiteral("Format = Delimited(") + settings.SignDelimited + u')' + crlf;
    text += QStringLiteral("ColNameHeader = False") + crlf;
    text += QStringLiteral("CharacterSet = ANSI") + crlf;
    text += QStringLiteral("DecimalSymbol=.") + crlf;
    for (rt::Integer i = 0; i <= settings.FieldsCount(); ++i) {
        const QString &field = settings.Fields(i);
        if (field == fieldListEntry(FieldSkip) || field == fieldListEntry(FieldCompanyName))
            continue;
        text += QStringLiteral("Col") + QString::number(i + 1) + u'=' + field + u' ' + settings.JetType(i) + crlf;
    }
    return text;
}

QString schemaIniPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("schema.ini"));
}

void writeSchemaIni(const QString &folder, const QString &fileName, const clsImportSettings &settings)
{
    const QString path = schemaIniPath(folder);
    const QString text = schemaIniText(fileName, settings);
    if (!rt::ansiHolds(text))
        rt::raiseError(rt::ErrPathFileAccess,
                       QStringLiteral("Cannot write %1: the file name %2 has characters the ANSI code page cannot hold.")
                           .arg(path, fileName));
    const QByteArray bytes = rt::toAnsi(text);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        rt::raiseError(rt::ErrPathFileAccess, QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

void deleteSchemaIni(const QString &folder)
{
    QFile::remove(schemaIniPath(folder));
}

} // namespace importwizard
