#include "messagebox.h"

#include "buttonset.h"

namespace ui {

namespace {

MessageBoxes *&installedBoxes()
{
    static MessageBoxes *boxes = nullptr;
    return boxes;
}

} // namespace

Answer ScriptedMessageBoxes::show(const MessageRequest &request)
{
    shown.push_back(request);
    if (answers_.empty())
        return answersOf(request.buttons).front();
    const Answer a = answers_.front();
    answers_.erase(answers_.begin());
    return a;
}

MessageBoxes &messageBoxes()
{
    static QtMessageBoxes qtBoxes;
    MessageBoxes *installed = installedBoxes();
    return installed ? *installed : qtBoxes;
}

void setMessageBoxes(MessageBoxes *boxes)
{
    installedBoxes() = boxes;
}

Answer MsgBox(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    return messageBoxes().show(MessageRequest{text, buttons, icon, title});
}

} // namespace ui
