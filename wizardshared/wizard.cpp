/*
 * Shows a wizard's pages one at a time and ends the program. showPage hides the previous page and
 * records every page shown. ConfirmQuit asks before ending, and endProgram hides every recorded
 * page still alive and then exits the event loop with code 0. After the end, showPage does nothing
 * and ConfirmQuit returns true without asking.
 */
#include "wizard.h"

#include <QCoreApplication>

namespace wizardshared {

Wizard::Wizard(WizardTexts texts)
    : texts_(std::move(texts)), end_([] { QCoreApplication::exit(0); })
{
}

void Wizard::showPage(QWidget *page)
{
    if (ended_ || !page)
        return;
    if (current_ && current_ != page)
        current_->hide();
    // Recorded once each, so endProgram can hide every page ever shown.
    if (!shown_.contains(page))
        shown_.append(page);
    current_ = page;
    page->show();
    page->raise();
    page->activateWindow();
}

void Wizard::checkMessage(const QString &text, ui::Icon icon, const QString &title) const
{
    ui::MsgBox(text, ui::Buttons::OK, icon, title.isEmpty() ? texts_.messageTitle : title);
}

bool Wizard::ConfirmQuit()
{
    if (ended_)
        return true;
    // Any answer other than Yes keeps the wizard running.
    if (ui::MsgBox(texts_.quitQuestion, ui::Buttons::YesNo, ui::Icon::None, texts_.quitTitle)
        != ui::Answer::Yes)
        return false;
    endProgram();
    return true;
}

void Wizard::endProgram()
{
    // Guarded so that a second call neither hides the pages again nor exits twice.
    if (ended_)
        return;
    ended_ = true;
    for (const QPointer<QWidget> &page : std::as_const(shown_))
        if (page)
            page->hide();
    end_();
}

} // namespace wizardshared
