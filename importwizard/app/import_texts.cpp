/*
 * One set of the import wizard's texts, built on the first call and returned by reference to every
 * later caller.
 */
#include "import_texts.h"

namespace importwizard {

const wizardshared::WizardTexts &importWizardTexts()
{
    static const wizardshared::WizardTexts texts{
        QStringLiteral("Viriv Quillmark - Data Import Module - v."),
        QStringLiteral("Do you really want to quit data import wizard?"),
        QStringLiteral("Data Import Module"),
        QStringLiteral("Data Import Module"),
    };
    return texts;
}

} // namespace importwizard
