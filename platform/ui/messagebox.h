#pragma once
// Message boxes behind a small interface, so that tests can answer them.

#include <QString>
#include <functional>
#include <vector>

class QObject;

namespace ui {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { OK, Cancel, Yes, No, Abort, Retry, Ignore };

struct MessageRequest {
    QString text;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    QString title;
    // The object the box belongs to, if any: when it is destroyed while the
    // box is open, the box closes at once, as if cancelled, so no box
    // outlives what showed it. A widget's box opens as a dialog of the window
    // that holds the widget (over it, and transient for it).
    QObject *owner = nullptr;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual Answer show(const MessageRequest &request) = 0;
};

// The Qt implementation: a modal QMessageBox.
class QtMessageBoxes : public MessageBoxes {
public:
    Answer show(const MessageRequest &request) override;
};

// For a program that runs without a display, where nobody could see or answer
// a dialog: each message goes to standard error as one line, "title: text",
// and the box takes its default answer (the first button of the set). The
// messages shown are kept, so the program can tell why it stopped.
class ConsoleMessageBoxes : public MessageBoxes {
public:
    Answer show(const MessageRequest &request) override;
    const std::vector<MessageRequest> &shown() const { return shown_; }

private:
    std::vector<MessageRequest> shown_;
};

// For tests: records every request and answers from a queue (or with a default
// answer: the first button of the set when the queue is empty).
class ScriptedMessageBoxes : public MessageBoxes {
public:
    Answer show(const MessageRequest &request) override;
    void queue(Answer a) { answers_.push_back(a); }
    std::vector<MessageRequest> shown;

private:
    std::vector<Answer> answers_;
};

// The process-wide message boxes (the Qt one unless a test installs another).
MessageBoxes &messageBoxes();
void setMessageBoxes(MessageBoxes *boxes); // nullptr restores the Qt one

// Shows a message box through messageBoxes(); owner as in MessageRequest.
Answer MsgBox(const QString &text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
              const QString &title = QString(), QObject *owner = nullptr);

} // namespace ui
