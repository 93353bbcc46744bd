/*
 * Checks the settings page's choices in a fixed order and returns the first failure. The three
 * lists must each have a selection. The column fields are then joined into one
 * underscore-delimited string, and each field from FieldSymbol to FieldVolume must occur in it
 * exactly once. A symbol taken from the file name counts as one occurrence and cannot be combined
 * with a Symbol column.
 */
#include "start_import_checks.h"

#include "importwizard/core/import_settings.h"

namespace importwizard {

namespace {

const QString Underscore = QStringLiteral("_");

// "_" then "_" + field for every column, then a closing "_": a field is named
// when "_" + field + "_" occurs in it.
QString fieldText(const QStringList &columnFields)
{
    // E.g. columns Date, Open give "__Date_Open_", with each field between underscores.
    QString text = Underscore;
    for (const QString &field : columnFields)
        text += Underscore + field;
    return text + Underscore;
}

} // namespace

std::optional<CheckFailure> firstFailedCheck(const StartImportChoices &choices)
{
    if (!choices.dateFormatChosen)
        return CheckFailure{QStringLiteral("Please select Date format prior to importing data")};
    if (!choices.dateSeparatorChosen)
        return CheckFailure{QStringLiteral("Please select Date Separator prior to importing data")};
    if (!choices.dataSeparatorChosen)
        return CheckFailure{QStringLiteral("Please select Quotes Separator prior to importing data")};

    QString fields = fieldText(choices.columnFields);
    if (choices.useFileName) {
        // A symbol from both file name and a column is refused; otherwise Symbol and Company Name
        // are appended once.
        if (fields.contains(QStringLiteral("_Symbol_")))
            return CheckFailure{
                QStringLiteral("You have selected field 'Symbol' to be imported from file name and file data at "
                               "the same time. You must choose one source to import."),
                ui::Icon::Information};
        // The symbol then counts as present once.
        fields += QStringLiteral("_Symbol_Company Name_");
    }

    for (int entry = FieldSymbol; entry <= FieldVolume; ++entry) {
        const QString &field = fieldListEntry(entry);
        const QString named = Underscore + field + Underscore;
        // For "__Date_Date_", "_Date_" is found at 1; the repeat search starts at 1+1+4=6, the
        // shared underscore, and finds the second column there.
        const qsizetype at = fields.indexOf(named);
        if (at < 0)
            return CheckFailure{QStringLiteral("Viriv Quillmark requires '") + field
                                    + QStringLiteral("' field in order for the data to be imported in the database"),
                                ui::Icon::Information};
        // Searched again from the underscore that closes the name, which a
        // following column shares.
        if (fields.indexOf(named, at + 1 + field.size()) >= 0)
            return CheckFailure{QStringLiteral("For the field '") + field
                                    + QStringLiteral("' you have selected 2 columns as a source.\r\n"
                                                     "Please select a single source column for this field."),
                                ui::Icon::Information};
    }
    return std::nullopt;
}

} // namespace importwizard
