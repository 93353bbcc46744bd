#pragma once
// While an import or export runs on the window thread, the wizard's pages
// take no input: clicks, keys and close requests that reach them meanwhile
// (the run lets pending events run between its files or symbols, and a web
// look-up while it waits) are dropped, up to the block's end. Other windows,
// such as a prompt the work shows, are not touched. The wait cursor shows for
// as long as the block lasts.

#include "platform/ui/wait_cursor.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace wizardshared {

class InputBlock : public QObject {
public:
    explicit InputBlock(QList<QWidget *> pages);
    ~InputBlock() override;
    InputBlock(const InputBlock &) = delete;
    InputBlock &operator=(const InputBlock &) = delete;

    // Lets the pending window events run, input to the pages dropped: the
    // pages stay drawn on the screen as the user left them, with the wait
    // cursor, and answer the window manager while the work goes on.
    void runPendingEvents() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<QWidget>> pages_;
    ui::WaitCursor wait_;
};

} // namespace wizardshared
