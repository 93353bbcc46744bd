#include "headless_message_boxes.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>

namespace {

QString oneLine(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
}

// The answer that changes nothing: a box's only button, and for a question
// its Cancel, No or Abort, whichever it has. None when a question has none
// of them.
QAbstractButton *answerThatChangesNothing(QMessageBox *box)
{
    const QList<QAbstractButton *> buttons = box->buttons();
    if (buttons.size() == 1)
        return buttons.first();
    for (const QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Abort})
        if (QAbstractButton *button = box->button(b))
            return button;
    return nullptr;
}

} // namespace

HeadlessMessageBoxes::HeadlessMessageBoxes()
{
    qApp->installEventFilter(this);
}

bool HeadlessMessageBoxes::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (box && event->type() == QEvent::Show) {
        const QString text = oneLine(box->text());
        shownTexts_ << text;
        QTextStream(stderr) << box->windowTitle() << ": " << text << Qt::endl;
        // Answered once the box runs its own event loop.
        QTimer::singleShot(0, box, [box] {
            if (QAbstractButton *answer = answerThatChangesNothing(box))
                answer->click();
            else
                box->reject();
        });
    }
    return QObject::eventFilter(watched, event);
}
