#pragma once
// While an import or export runs on the window thread, the wizard's pages
// take no input: clicks, keys and close requests that reach them meanwhile
// (a web look-up lets pending events run while it waits) are dropped. Other
// windows, such as a prompt the work shows, are not touched. The wait cursor
// shows for as long as the block lasts.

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<QWidget>> pages_;
    ui::WaitCursor wait_;
};

} // namespace wizardshared
