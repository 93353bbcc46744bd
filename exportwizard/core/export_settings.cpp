/*
 * Copies the page's choices into the settings object and back. GetFromForm also derives the
 * separator sign and the lower-case date pattern that the export engine uses. SetToForm moves back
 * only the positions, the folder and the range.
 */
#include "export_settings.h"

namespace exportwizard {

void clsExportSettings::GetFromForm(const ExportForm &form)
{
    idxDataSep = rt::toInteger(form.cbSeparator);
    static const QString signs[] = {QStringLiteral(","), QStringLiteral(";"), QStringLiteral("\t"),
                                    QStringLiteral(" ")};
    // A position outside the four signs leaves SignDelimited as it was, which is empty in the
    // fresh object RunExport makes.
    if (idxDataSep >= 0 && idxDataSep < 4)
        SignDelimited = signs[idxDataSep];

    idxDateFormat = rt::toInteger(form.cbDateFormat);
    idxDateSep = rt::toInteger(form.cbDateSeparator);
    const QString separatorText = itemText(dateSeparatorItems(), form.cbDateSeparator);
    DateSeparator = separatorText == QLatin1String("NONE") ? QString() : separatorText;
    // Example: "DD/MM/YYYY" with "." gives "dd.mm.yyyy", and with "NONE" it gives "ddmmyyyy".
    DateFormat = itemText(dateFormatItems(), form.cbDateFormat).toLower().replace(QLatin1Char('/'), DateSeparator);

    for (int i = 0; i < DataFieldCount; ++i)
        idxField[i] = rt::toInteger(form.cbDataField[i]);

    // When no option is selected, mFilter and the stored range values stay as they were; each
    // option writes only its own values.
    switch (form.range) {
    case RangeOption::AllData:
        mFilter = 1;
        break;
    case RangeOption::FromTo:
        mFilter = 2;
        mBegin = form.dBegin;
        mEnd = form.dEnd;
        break;
    case RangeOption::Last:
        mFilter = 3;
        idxYears = rt::toInteger(form.cbYearsSelector);
        break;
    case RangeOption::None:
        break;
    }
    mOutputFolder = form.txtOutputFolder;
}

void clsExportSettings::SetToForm(ExportForm &form) const
{
    form.cbSeparator = idxDataSep;
    form.cbDateFormat = idxDateFormat;
    form.cbDateSeparator = idxDateSep;
    for (int i = 0; i < DataFieldCount; ++i)
        form.cbDataField[i] = idxField[i];
    form.txtOutputFolder = mOutputFolder;
    // Positions are copied as stored, so -1 leaves that list with no choice on the page.
    switch (mFilter) {
    case 1:
        form.range = RangeOption::AllData;
        break;
    case 2:
        form.range = RangeOption::FromTo;
        form.dBegin = mBegin;
        form.dEnd = mEnd;
        break;
    case 3:
        form.range = RangeOption::Last;
        form.cbYearsSelector = idxYears;
        break;
    default:
        // Filter 0 (saved with no option selected) keeps the range the page shows.
        break;
    }
}

} // namespace exportwizard
