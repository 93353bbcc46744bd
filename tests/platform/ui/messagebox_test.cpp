// Message boxes answered by a script, and the switch that puts the script in
// place of the dialogs the user sees.

#include "platform/ui/messagebox.h"
#include "tests/support/modal_box_rescue.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace ui;

namespace {
MessageRequest request(const char *text, Buttons buttons)
{
    MessageRequest r;
    r.text = QString::fromUtf8(text);
    r.buttons = buttons;
    return r;
}
} // namespace

TEST(ScriptedMessageBoxes, AnswersFromItsQueueThenWithTheFirstButton)
{
    ScriptedMessageBoxes boxes;
    boxes.queue(Answer::No);
    boxes.queue(Answer::Cancel);
    EXPECT_EQ(boxes.show(request("first", Buttons::YesNoCancel)), Answer::No);
    EXPECT_EQ(boxes.show(request("second", Buttons::YesNoCancel)), Answer::Cancel);

    const struct {
        Buttons buttons;
        Answer first;
    } cases[] = {
        {Buttons::OK, Answer::OK},
        {Buttons::OKCancel, Answer::OK},
        {Buttons::YesNo, Answer::Yes},
        {Buttons::YesNoCancel, Answer::Yes},
        {Buttons::AbortRetryIgnore, Answer::Abort},
        {Buttons::RetryCancel, Answer::Retry},
    };
    for (const auto &c : cases)
        EXPECT_EQ(boxes.show(request("default", c.buttons)), c.first) << int(c.buttons);
    EXPECT_EQ(boxes.shown.size(), 2u + std::size(cases));
}

TEST(ScriptedMessageBoxes, MsgBoxGoesThroughTheInstalledBoxes)
{
    EXPECT_NE(dynamic_cast<QtMessageBoxes *>(&messageBoxes()), nullptr);

    ScriptedMessageBoxes boxes;
    setMessageBoxes(&boxes);
    EXPECT_EQ(&messageBoxes(), &boxes);
    boxes.queue(Answer::Ignore);
    EXPECT_EQ(MsgBox(QStringLiteral("Download data?"), Buttons::AbortRetryIgnore, Icon::Question,
                     QStringLiteral("Data Import Module")),
              Answer::Ignore);
    EXPECT_EQ(MsgBox(QStringLiteral("Done")), Answer::OK);
    setMessageBoxes(nullptr);
    EXPECT_NE(dynamic_cast<QtMessageBoxes *>(&messageBoxes()), nullptr);

    ASSERT_EQ(boxes.shown.size(), 2u);
    const MessageRequest &r = boxes.shown[0];
    EXPECT_EQ(r.text, QStringLiteral("Download data?"));
    EXPECT_EQ(r.buttons, Buttons::AbortRetryIgnore);
    EXPECT_EQ(r.icon, Icon::Question);
    EXPECT_EQ(r.title, QStringLiteral("Data Import Module"));
    EXPECT_EQ(boxes.shown[1].buttons, Buttons::OK);
    EXPECT_EQ(boxes.shown[1].icon, Icon::None);
    EXPECT_TRUE(boxes.shown[1].title.isEmpty());
}

TEST(ConsoleMessageBoxes, PrintEachMessageAsOneLineAndTakeTheDefaultAnswer)
{
    ConsoleMessageBoxes boxes;
    MessageRequest missing = request("Database doesn't contain data for symbol: ZZZ\rDownload data?", Buttons::OKCancel);
    missing.title = QStringLiteral("Missing Data");
    testing::internal::CaptureStderr();
    EXPECT_EQ(boxes.show(missing), Answer::OK);
    EXPECT_EQ(boxes.show(request("Retry?", Buttons::RetryCancel)), Answer::Retry);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.substr(0, printed.find('\n') + 1),
              "Missing Data: Database doesn't contain data for symbol: ZZZ Download data?\n");
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].text, "Retry?");
}

// A box whose owner is destroyed while it is open closes then and there, with
// or without an escape button, and show() returns; the box is gone. (Boxes
// still open later are answered by the test itself, which then fails.)
TEST(QtMessageBoxes, CloseWhenTheirOwnerIsDestroyed)
{
    for (const Buttons buttons : {Buttons::OK, Buttons::OKCancel, Buttons::YesNo}) {
        SCOPED_TRACE(int(buttons));
        auto *owner = new QObject;
        MessageRequest r = request("Download data?", buttons);
        r.owner = owner;
        bool openWhenDestroyed = false;
        QTimer::singleShot(50, [&] {
            openWhenDestroyed = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr;
            delete owner;
        });
        const testenv::ModalBoxRescue rescue;

        QtMessageBoxes().show(r);

        EXPECT_TRUE(openWhenDestroyed);
        EXPECT_FALSE(rescue.answered());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// A widget's box opens as a dialog of the window that holds the widget: over
// it and transient for it. Deleting the widget, or the window with the box in
// it, while the box is open closes the box, which goes, answered as if
// cancelled (its last button).
TEST(QtMessageBoxes, AWidgetsBoxIsADialogOfItsWindow)
{
    for (const bool windowDeleted : {false, true}) {
        SCOPED_TRACE(windowDeleted ? "window deleted" : "widget deleted");
        const QRect place(100, 100, 600, 400);
        QPointer<QWidget> window = new QWidget;
        window->setGeometry(place);
        auto *owner = new QWidget(window);
        window->show();
        QWidget *const windowWidget = window.data();
        QWindow *const windowHandle = window->windowHandle();
        MessageRequest r = request("Download data?", Buttons::OKCancel);
        r.owner = owner;
        QPointer<QMessageBox> box;
        QWidget *parent = nullptr;
        QWindow *transientParent = nullptr;
        QPoint centre;
        QTimer::singleShot(50, [&] {
            box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box) {
                parent = box->parentWidget();
                transientParent = box->windowHandle()->transientParent();
                centre = box->geometry().center();
            }
            if (windowDeleted)
                delete window.data();
            else
                delete owner;
        });
        const testenv::ModalBoxRescue rescue;

        EXPECT_EQ(QtMessageBoxes().show(r), Answer::Cancel);

        EXPECT_EQ(parent, windowWidget);
        EXPECT_EQ(transientParent, windowHandle);
        EXPECT_TRUE(place.contains(centre)) << centre.x() << ", " << centre.y();
        EXPECT_FALSE(rescue.answered());
        EXPECT_TRUE(box.isNull());
        EXPECT_EQ(window.isNull(), windowDeleted);
        delete window.data();
    }
}

// A box of any other owner, or of none, is a window of its own.
TEST(QtMessageBoxes, ABoxOfNoWidgetHasNoParent)
{
    QObject owner;
    for (QObject *o : {static_cast<QObject *>(nullptr), &owner}) {
        MessageRequest r = request("Done", Buttons::OK);
        r.owner = o;
        bool opened = false;
        QWidget *parent = nullptr;
        QTimer::singleShot(50, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                opened = true;
                parent = box->parentWidget();
                box->reject();
            }
        });
        const testenv::ModalBoxRescue rescue;
        QtMessageBoxes().show(r);
        EXPECT_TRUE(opened);
        EXPECT_EQ(parent, nullptr);
        EXPECT_FALSE(rescue.answered());
    }
}
