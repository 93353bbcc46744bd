#pragma once
// The import wizard's own texts for the shared page conventions.

#include "wizardshared/wizard_texts.h"

namespace importwizard {

const wizardshared::WizardTexts &importWizardTexts();

} // namespace importwizard
