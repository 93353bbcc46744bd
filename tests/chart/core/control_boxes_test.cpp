// The control's message boxes as the user sees them: each opens as a dialog
// of the window that holds the control, over it and transient for it, and
// goes when the control, or that window with it, is deleted while it is open.

#include "chart/control/plotvane.h"
#include "platform/ui/messagebox.h"
#include "tests/chart/support/quote_fixture.h"
#include "tests/support/modal_box_rescue.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Where the host's window stands on the screen.
const QRect kPlace(100, 100, 640, 400);

// What the box open a moment after the member was called showed.
struct OpenBox {
    QPointer<QMessageBox> box;
    QString title;
    QWidget *parent = nullptr;
    QWindow *transientParent = nullptr;
    QPoint centre;
};

class ControlBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::setMessageBoxes(nullptr); // the boxes the user sees
        db = chart_test::QuoteDb::create();
        db.addSymbol("EMPTY", "Empty Inc."); // a symbol without prices
        makeHost();
    }
    void TearDown() override { delete window.data(); }

    // A fresh host window holding a fresh control, in place of any before.
    void makeHost()
    {
        delete window.data();
        window = new QWidget;
        window->setGeometry(kPlace);
        control = new chart::Plotvane(window);
        control->setDataBasePath(db.path);
        control->setGeometry(0, 0, 640, 400);
        window->show();
    }

    // Calls `member` and notes the box open a moment later, then does `then`
    // to it (answers it when none is given).
    OpenBox boxOf(const std::function<void()> &member, const std::function<void()> &then = {})
    {
        OpenBox seen;
        QTimer::singleShot(50, [&] {
            seen.box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!seen.box)
                return;
            seen.title = seen.box->windowTitle();
            seen.parent = seen.box->parentWidget();
            seen.transientParent = seen.box->windowHandle()->transientParent();
            seen.centre = seen.box->frameGeometry().center();
            if (then)
                then();
            else
                seen.box->reject();
        });
        const testenv::ModalBoxRescue rescue; // a box left open fails the test
        member();
        EXPECT_FALSE(rescue.answered());
        return seen;
    }

    chart_test::QuoteDb db;
    QPointer<QWidget> window;
    QPointer<chart::Plotvane> control;
};

} // namespace

TEST_F(ControlBoxesTest, EveryBoxIsADialogOfTheHostsWindow)
{
    const struct {
        const char *name;
        std::function<void(chart::Plotvane &)> member;
        const char *title;
    } cases[] = {
        {"no chart to print", [](chart::Plotvane &c) { c.DoPrint(); }, "PlotvaneLib"},
        {"symbol not stored", [](chart::Plotvane &c) { c.setSymbol("NEWCO"); }, "Missing Data"},
        {"symbol without prices", [](chart::Plotvane &c) { c.setSymbol("EMPTY"); }, "Missing Data"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        const OpenBox seen = boxOf([&] { k.member(*control); });
        EXPECT_EQ(seen.title, k.title);
        EXPECT_EQ(seen.parent, window.data());
        EXPECT_EQ(seen.transientParent, window->windowHandle());
        EXPECT_TRUE(kPlace.contains(seen.centre)) << seen.centre.x() << ", " << seen.centre.y();
        EXPECT_TRUE(seen.box.isNull()); // gone once answered
    }
}

// The host deletes the control, or the window that holds it and its box,
// while "Missing Data" is open: the box closes and goes, and setting the
// symbol returns to the host.
TEST_F(ControlBoxesTest, BoxGoesWhenTheControlOrItsWindowIsDeleted)
{
    for (const bool windowDeleted : {false, true}) {
        SCOPED_TRACE(windowDeleted ? "window deleted" : "control deleted");
        makeHost();
        chart::Plotvane *const c = control;
        const OpenBox seen = boxOf([&] { c->setSymbol("NEWCO"); },
                                   [&] { windowDeleted ? delete window.data() : delete control.data(); });
        EXPECT_EQ(seen.title, "Missing Data");
        EXPECT_TRUE(seen.box.isNull());
        EXPECT_TRUE(control.isNull());
        EXPECT_EQ(window.isNull(), windowDeleted);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}
