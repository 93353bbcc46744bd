#pragma once
// For the demo without a display, where nobody could see or answer a dialog:
// every message box of the process, the chart control's included, goes to
// standard error as one line, "title: text", and is answered at once: a box
// with one button takes it, a question the answer that changes nothing
// (Cancel or No), whatever its default. The texts shown are kept, so the demo
// can tell why it stopped.

#include <QObject>
#include <QStringList>

class HeadlessMessageBoxes : public QObject {
public:
    // Watches every window of the application from now on.
    HeadlessMessageBoxes();
    const QStringList &shownTexts() const { return shownTexts_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList shownTexts_;
};
