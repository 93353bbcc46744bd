#pragma once
// Answers a modal message box that is still open after a while, so that a
// test whose box should have closed by itself fails instead of hanging.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace testenv {

class ModalBoxRescue {
public:
    explicit ModalBoxRescue(int ms = 5000)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                answered_ = true;
                box->reject();
            }
        });
        timer_.start(ms);
    }

    // Whether a box was still open when the time ran out.
    bool answered() const { return answered_; }

private:
    QTimer timer_;
    bool answered_ = false;
};

} // namespace testenv
