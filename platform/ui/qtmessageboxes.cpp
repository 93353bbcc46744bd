// The message boxes the user sees: a modal QMessageBox.

#include "messagebox.h"

#include "buttonset.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>

namespace ui {

namespace {

QMessageBox::StandardButton standardButtonOf(Answer a)
{
    switch (a) {
    case Answer::OK: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Ignore: return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon qtIconOf(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The window a widget owner's box is a dialog of; none for any other owner.
QWidget *dialogParentOf(QObject *owner)
{
    auto *widget = qobject_cast<QWidget *>(owner);
    return widget ? widget->window() : nullptr;
}

} // namespace

Answer QtMessageBoxes::show(const MessageRequest &request)
{
    // On the heap: a window that holds the box deletes it with itself, which
    // may happen while it is open. Deleted so, it was closed unanswered.
    const QPointer<QMessageBox> box = new QMessageBox(dialogParentOf(request.owner));
    const auto deleteBox = qScopeGuard([&box] { delete box.data(); });
    box->setText(request.text);
    box->setIcon(qtIconOf(request.icon));
    box->setWindowTitle(request.title.isEmpty() ? QGuiApplication::applicationDisplayName()
                                                : request.title);
    const std::vector<Answer> answers = answersOf(request.buttons);
    for (const Answer a : answers)
        box->addButton(standardButtonOf(a));
    box->setDefaultButton(standardButtonOf(answers.front()));
    // Rejected rather than closed: a box without an escape button ignores
    // the close, and nobody is left to answer it.
    if (request.owner)
        QObject::connect(request.owner, &QObject::destroyed, box.data(), &QDialog::reject);
    box->exec();
    // Closing the window or pressing Esc counts as the box's escape button
    // (Cancel, No, Abort or the only button); the last button stands in for
    // anything else, a box deleted with its window included.
    const QMessageBox::StandardButton clicked =
        box ? box->standardButton(box->clickedButton()) : QMessageBox::NoButton;
    for (const Answer a : answers)
        if (standardButtonOf(a) == clicked)
            return a;
    return answers.back();
}

} // namespace ui
