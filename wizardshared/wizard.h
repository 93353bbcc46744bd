#pragma once
// The page conventions both wizards follow: a fixed sequence of page windows,
// one visible at a time; moving hides the page and then shows its target;
// pages are hidden, never closed, so they keep their contents; Cancel and
// every close request ask the quit question; the check messages carry the
// wizard's title.
//
// The pages are top-level windows shown one at a time instead of nested modal
// loops: the visible page takes all input of the wizard either way, and no
// handler stays suspended underneath it.

#include "wizard_texts.h"

#include "platform/ui/messagebox.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace wizardshared {

class Wizard {
public:
    explicit Wizard(WizardTexts texts);
    Wizard(const Wizard &) = delete;
    Wizard &operator=(const Wizard &) = delete;

    const WizardTexts &texts() const { return texts_; }

    // Hides the visible page, then shows the target and makes it active.
    // Nothing moves once the program has ended.
    void showPage(QWidget *page);
    // The page last shown, or nullptr before the first.
    QWidget *currentPage() const { return current_; }

    // A check's message: OK only, the wizard's title unless another is named.
    void checkMessage(const QString &text, ui::Icon icon = ui::Icon::None,
                      const QString &title = QString()) const;

    // The quit question (Yes and No, no icon). Yes ends the program and
    // returns true; No returns false and leaves everything as it was.
    bool ConfirmQuit();

    // Ends the program at once: every page is hidden, nothing else is asked
    // and the event loop is left.
    void endProgram();
    bool ended() const { return ended_; }

    // What ending the program does after the pages are hidden: leaving the
    // application's event loop, unless a test puts a recorder in its place.
    void setProgramEnd(std::function<void()> end) { end_ = std::move(end); }

private:
    WizardTexts texts_;
    QList<QPointer<QWidget>> shown_; // every page shown so far, to hide at the end
    QPointer<QWidget> current_;
    bool ended_ = false;
    std::function<void()> end_;
};

} // namespace wizardshared
