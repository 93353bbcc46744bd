/*
 * Routes MsgBox through the process-wide message boxes and gives the scripted boxes their queued
 * or default answers.
 */
#include "messagebox.h"

#include "buttonset.h"
#include "process_wide.h"

namespace ui {

namespace {
using ProcessWideBoxes = ProcessWide<MessageBoxes, QtMessageBoxes>;
} // namespace

Answer ScriptedMessageBoxes::show(const MessageRequest &request)
{
    shown.push_back(request);
    // With no answer queued the default is the set's first button, so YesNo gives Yes.
    return takeFirstAnswer(answers_, answersOf(request.buttons).front());
}

MessageBoxes &messageBoxes()
{
    return ProcessWideBoxes::get();
}

void setMessageBoxes(MessageBoxes *boxes)
{
    ProcessWideBoxes::install(boxes);
}

Answer MsgBox(const QString &text, Buttons buttons, Icon icon, const QString &title, QObject *owner)
{
    return messageBoxes().show(MessageRequest{text, buttons, icon, title, owner});
}

} // namespace ui
