// The message boxes of a program without a display.

#include "messagebox.h"

#include "buttonset.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <cstdio>

namespace ui {

Answer ConsoleMessageBoxes::show(const MessageRequest &request)
{
    shown_.push_back(request);
    const QString title = request.title.isEmpty() ? QGuiApplication::applicationDisplayName() : request.title;
    // One line however the text is broken.
    QString text = request.text;
    text.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    std::fflush(stderr);
    return answersOf(request.buttons).front();
}

} // namespace ui
