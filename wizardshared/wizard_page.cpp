#include "wizard_page.h"

#include "twips.h"
#include "wizard.h"

#include <QCloseEvent>

namespace wizardshared {

WizardPage::WizardPage(Wizard &wizard, int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), wizard_(wizard)
{
    setFixedSize(twipsToPixelsX(this, clientWidthTwips), twipsToPixelsY(this, clientHeightTwips));
}

void WizardPage::closeEvent(QCloseEvent *event)
{
    // Once the program has ended nothing asks any more.
    if (!wizard_.ended())
        wizard_.ConfirmQuit();
    event->ignore();
}

} // namespace wizardshared
