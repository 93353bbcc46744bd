#include "import_source.h"

#include "import_settings.h"
#include "schema_ini.h"

#include "platform/texttable/fields.h"

#include <QRegularExpression>

namespace importwizard {

namespace {

// The fields between the separators that re matches, blanks at either end of
// the line ignored, double quotes around a field removed.
QStringList splitAt(const QString &line, const QRegularExpression &re)
{
    QStringList fields = line.trimmed().split(re);
    for (QString &f : fields) {
        if (f.size() >= 2 && f.startsWith(u'"') && f.endsWith(u'"'))
            f = f.mid(1, f.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return fields;
}

} // namespace

texttable::Reader::Splitter splitterFor(int listIndex)
{
    switch (listIndex) {
    case 4: { // "Tab or Space": any run of tabs and blanks
        static const QRegularExpression run(QStringLiteral("[\\t ]+"));
        return [](const QString &line) { return splitAt(line, run); };
    }
    case 5: { // "Comma or Space": a comma (blanks around it included) or any run of blanks
        static const QRegularExpression commaOrRun(QStringLiteral(" *, *| +"));
        return [](const QString &line) { return splitAt(line, commaOrRun); };
    }
    case 6: // "Dash"
        return [](const QString &line) { return texttable::splitFields(line, u'-'); };
    default:
        return {};
    }
}

ImportSource::ImportSource(const QString &folder, const QString &fileName, const clsImportSettings &settings)
    : reader_(folder, fileName, importSchema(fileName, settings), splitterFor(settings.DataSeparatorListIndex()))
{
}

int ImportSource::columnCount(const clsImportSettings &settings) const
{
    const int cells = reader_.fieldCount();
    int count = cells;
    for (int i = 0; i < cells && i <= settings.FieldsCount(); ++i) {
        const QString &field = settings.Fields(static_cast<rt::Integer>(i));
        if (field == fieldListEntry(FieldSkip) || field == fieldListEntry(FieldCompanyName))
            --count;
    }
    return count;
}

} // namespace importwizard
