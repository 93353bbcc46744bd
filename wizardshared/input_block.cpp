/*
 * Keeps the input off the wizard's pages while work runs on the window thread. The constructor
 * installs an application-wide event filter. eventFilter swallows input events whose target
 * belongs to one of the given pages' windows, and everything else passes through. The destructor
 * flushes queued events while the filter is still installed and only then removes it.
 */
#include "input_block.h"

#include <QCoreApplication>
#include <QEvent>

namespace wizardshared {

namespace {
// Close is counted as input, so closing a page's window during the work is dropped too.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}
} // namespace

InputBlock::InputBlock(QList<QWidget *> pages)
{
    for (QWidget *page : pages)
        pages_.append(page);
    // Filtering at the application sees events for every object, including the child controls of
    // the pages.
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlock::~InputBlock()
{
    // Input that came while the work ran is dropped now, not handed to the
    // pages once the block has gone.
    runPendingEvents();
    QCoreApplication::instance()->removeEventFilter(this);
}

void InputBlock::runPendingEvents() const
{
    QCoreApplication::processEvents();
}

bool InputBlock::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType() || !isInput(event->type()))
        return false;
    // Comparing top-level windows catches events aimed at any control inside a page; QPointer
    // makes pages destroyed meanwhile compare as null and be skipped.
    const QWidget *window = static_cast<QWidget *>(watched)->window();
    for (const QPointer<QWidget> &page : std::as_const(pages_)) {
        if (page && page == window) {
            event->ignore();
            return true;
        }
    }
    return false;
}

} // namespace wizardshared
