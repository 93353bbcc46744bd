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

// The box's default button, else its first one.
QAbstractButton *defaultAnswer(QMessageBox *box)
{
    if (box->defaultButton())
        return box->defaultButton();
    return box->buttons().isEmpty() ? nullptr : box->buttons().first();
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
            if (QAbstractButton *answer = defaultAnswer(box))
                answer->click();
            else
                box->reject();
        });
    }
    return QObject::eventFilter(watched, event);
}
