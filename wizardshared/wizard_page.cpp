#include "wizard_page.h"

#include "twips.h"
#include "wizard.h"

#include <QCloseEvent>
#include <QFont>

namespace wizardshared {

namespace {
// The pages' captions were laid out for a narrow 8-point screen font: DejaVu
// Sans condensed at that pixel height keeps each within its control.
QFont pageFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setStretch(QFont::Condensed);
    font.setPixelSize(11);
    return font;
}
} // namespace

WizardPage::WizardPage(Wizard &wizard, int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), wizard_(wizard)
{
    setFont(pageFont());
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
