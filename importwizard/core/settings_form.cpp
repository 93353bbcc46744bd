// GetFromForm and SetToForm of clsImportSettings: the settings page's controls.

#include "import_settings.h"
#include "settings_page_view.h"

#include "platform/runtime/errors.h"

#include <algorithm>

namespace importwizard {

namespace {

// The separator character of each position of the page's separator list that
// stands for one ("Comma (,)", "Semicolumn (;)", "Tab", "Space ( )").
const QString *separatorCharacter(int listIndex)
{
    // Only list positions 0 to 3 carry a character.
    static const std::array<QString, 4> characters = {QStringLiteral(","), QStringLiteral(";"),
                                                      QStringLiteral("\t"), QStringLiteral(" ")};
    // Any other position, including -1 when nothing is selected, gives null, and GetFromForm then
    // keeps the SignDelimited it already held.
    if (listIndex < 0 || listIndex >= static_cast<int>(characters.size()))
        return nullptr;
    return &characters[static_cast<std::size_t>(listIndex)];
}

// The skip-lines box: empty text is 0; otherwise a whole number 0..32767.
rt::Integer skipLinesOf(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    // toInt accepts a leading plus sign, so that case is refused separately: "+5" parses to 5 but
    // fails, while " 5 " is trimmed and gives 5.
    if (!ok || n < 0 || n > 32767 || t.front() == u'+')
        rt::raiseError(rt::ErrTypeMismatch,
                       QStringLiteral("The number of lines to skip must be a whole number from 0 to 32767."));
    return static_cast<rt::Integer>(n);
}

} // namespace

void clsImportSettings::GetFromForm(const ImportSettingsPageView &page)
{
    // The checks come first, so a page that fails them changes nothing.
    const rt::Integer skip = skipLinesOf(page.txtSkipLinesText());
    // A page with no field lists gives -1, so the loops below are skipped and no column is mapped.
    const int lastColumn = page.cbDataFieldCount() - 1;
    // mFields and idxField hold ColumnCount entries, so a page with more field lists is refused
    // before anything is written.
    if (lastColumn >= ColumnCount)
        rt::raiseError(rt::ErrSubscript);
    QList<QPair<QString, int>> columns;
    for (int i = 0; i <= lastColumn; ++i) {
        const QString field = page.cbDataFieldText(i);
        // Skip and Company Name may be chosen for several columns, because they carry no data
        // field, just as schemaIniText leaves them out.
        if (field == fieldListEntry(FieldCompanyName) || field == fieldListEntry(FieldSkip))
            continue;
        // A data field chosen twice fails the page. For example, Date on columns 0 and 3 raises a
        // type mismatch once column 3 is reached.
        for (const auto &entry : columns) {
            if (entry.first == field)
                rt::raiseError(rt::ErrTypeMismatch,
                               QStringLiteral("The field '%1' is chosen for two columns.").arg(field));
        }
        columns.append({field, i});
    }

    idxDataSep = static_cast<rt::Integer>(page.cbSeparatorListIndex());
    if (const QString *c = separatorCharacter(idxDataSep))
        SignDelimited = *c;
    UseFileName = page.chUseFileNameValue() != 0;
    idxDateFormat = static_cast<rt::Integer>(page.cbDateFormatListIndex());
    idxDateSep = static_cast<rt::Integer>(page.cbDateSeparatorListIndex());
    const QString dateSeparatorText = page.cbDateSeparatorText();
    // The NONE entry becomes an empty separator, which cutDate reads as a fixed-width date.
    DateSeparator = dateSeparatorText == QLatin1String("NONE") ? QString() : dateSeparatorText;
    mFieldsCount = static_cast<rt::Integer>(lastColumn);
    for (int i = 0; i <= lastColumn; ++i) {
        mFields[static_cast<std::size_t>(i)] = page.cbDataFieldText(i);
        idxField[static_cast<std::size_t>(i)] = static_cast<rt::Integer>(page.cbDataFieldListIndex(i));
    }
    mFieldColumns = columns;
    // Each field list index maps to the first column whose text equals that entry. -1 marks a
    // field that no column carries, and a column whose text disagrees with its position is not
    // mapped.
    mColumnOf.fill(-1);
    for (int i = 0; i <= lastColumn; ++i) {
        const int index = page.cbDataFieldListIndex(i);
        if (index >= 0 && index < static_cast<int>(mColumnOf.size()) && mColumnOf[std::size_t(index)] < 0 &&
            page.cbDataFieldText(i) == fieldListEntry(index))
            mColumnOf[std::size_t(index)] = i;
    }
    // Only data columns are counted; Skip and Company Name columns are not.
    DataFieldsCount = static_cast<rt::Integer>(columns.size());
    GetCNFromInternet = page.chGetFromInternetValue() != 0;
    SkipFirstLines = skip;
}

void clsImportSettings::SetToForm(ImportSettingsPageView &page)
{
    page.setCbSeparatorListIndex(idxDataSep);
    page.setChUseFileNameValue(UseFileName ? 1 : 0);
    page.setChGetFromInternetValue(GetCNFromInternet ? 1 : 0);
    page.setCbDateFormatListIndex(idxDateFormat);
    // Selecting a separator rebuilds the date formats but keeps the selected position, so the
    // format set just before survives.
    page.setCbDateSeparatorListIndex(idxDateSep);
    page.setCbSeparatorListIndex(idxDataSep);
    // Sets mFieldsCount to the last column index: the page's list count, capped at ColumnCount,
    // minus one. For example, 5 lists give 4 when ColumnCount is at least 5.
    mFieldsCount = static_cast<rt::Integer>(std::min(page.cbDataFieldCount(), static_cast<int>(ColumnCount)) - 1);
    for (int i = 0; i <= mFieldsCount; ++i)
        page.setCbDataFieldListIndex(i, idxField[static_cast<std::size_t>(i)]);
    page.setTxtSkipLinesText(QString::number(SkipFirstLines));
}

} // namespace importwizard
