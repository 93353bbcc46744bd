#pragma once
// The texts that make a wizard's page conventions its own: the first page's
// title, the quit question and the titles of its message boxes.

#include <QString>

namespace wizardshared {

struct WizardTexts {
    QString titlePrefix;  // first page's title, followed by the version numbers
    QString quitQuestion; // asked by ConfirmQuit
    QString quitTitle;    // title of the quit question
    QString messageTitle; // title of the pages' check messages
};

} // namespace wizardshared
