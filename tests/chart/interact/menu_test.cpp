// The release of a mouse button on the chart and the pop-up menu: check
// marks, the 30 choices, and hosts with and without the combo boxes.

#include "mouse_fixture.h"
#include "platform/settings/settings.h"
#include "platform/surface/color.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace mouse_test;

namespace {

QString setting(const QString &key) { return settings::GetSetting(settings::appName(), "Settings", key, "none"); }
void save(const QString &key, const QString &value)
{
    settings::SaveSetting(settings::appName(), "Settings", key, value);
}

// The checked leaf items of the open menu, by name, in menu order.
QStringList checkedItems(QMenu *menu)
{
    QStringList names;
    for (QAction *a : menu->findChildren<QAction *>())
        if (a->isChecked())
            names << a->objectName();
    return names;
}

} // namespace

// Any release stops both timers and draws the triangles of the scroll buttons
// again; a right release also opens the menu, a left or middle one does not.
TEST_F(MouseFixture, ReleaseStopsTheTimersAndRedrawsTheTriangles)
{
    makeControl();
    const QRgb triangle = surface::toRgb(d().state().ChartColors.MAINRulersTextColor());
    // The base of the backward triangle at 20 px, of the forward one at 30 px.
    const QPoint bases[] = {{20, kTwoThirds - 10}, {30, kTwoThirds - 10}};
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton}) {
        press(button, {10, kScrollRow});
        d().TimerForward()->setTickInterval(10);
        d().chartSurface().filledBox(0, 0, 50 * tpp(), kH * tpp(), 0x0000FF);
        release(button, {10, kScrollRow});
        EXPECT_FALSE(d().TimerBackward()->isActive());
        EXPECT_FALSE(d().TimerForward()->isActive());
        for (const QPoint p : bases)
            EXPECT_EQ(picture().pixel(p), triangle) << button;
        EXPECT_EQ(menuOpened, button == Qt::RightButton);
    }
}

// A host with a context menu of its own (on its window or on the control)
// never gets the right button on the chart: a right press and release on a
// scroll button stops the timer the press started and opens the control's menu.
TEST_F(MouseFixture, RightButtonStaysWithTheControlInAHostWithItsOwnMenu)
{
    makeControl();
    throughWindow = true;
    QMenu hostMenu;
    hostMenu.addAction(QStringLiteral("Host's own"));
    int hostMenuRequests = 0;
    const auto openHostMenu = [&](QPoint) {
        ++hostMenuRequests;
        hostMenu.popup(QCursor::pos()); // takes the mouse, as a host's menu does
    };
    for (QWidget *w : {host.get(), static_cast<QWidget *>(c)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(w, &QWidget::customContextMenuRequested, openHostMenu);
    }

    press(Qt::RightButton, {10, kScrollRow});
    EXPECT_TRUE(d().TimerBackward()->isActive());
    release(Qt::RightButton, {10, kScrollRow});
    EXPECT_EQ(hostMenuRequests, 0);
    EXPECT_FALSE(hostMenu.isVisible());
    EXPECT_FALSE(d().TimerBackward()->isActive());
    EXPECT_TRUE(menuOpened);
}

// The check marks of the opened menu: the style, the overlays that are on,
// and the panel kinds stored (defaults 1 and 3); a stored kind outside 1..11
// or no number at all checks nothing in its submenu, and the menu opens.
TEST_F(MouseFixture, CheckMarksFollowTheStateAndTheSettings)
{
    makeControl();
    const struct {
        const char *name;
        const char *top, *bottom; // nullptr: not stored
        int chartType;
        bool overlays;
        QStringList checked;
    } cases[] = {
        {"defaults", nullptr, nullptr, 2, true,
         {"mnuPopupChartStyleCandleStick", "mnuPopupPriceIndicatorsMA1", "mnuPopupPriceIndicatorsMA2",
          "mnuPopupPriceIndicatorsMA3", "mnuPopupTopPanelVolume", "mnuPopupBottomPanelFastStochastic"}},
        {"MACD and RSI", "11", "2", 0, false,
         {"mnuPopupChartStyleStandard", "mnuPopupTopPanelMACD", "mnuPopupBottomPanelRSI"}},
        {"0 and 12", "0", "12", 1, false, {"mnuPopupChartStyleHighLowClose"}},
        {"halves to even", "10.5", "8.5", 2, false,
         {"mnuPopupChartStyleCandleStick", "mnuPopupTopPanelChaikinOscillator",
          "mnuPopupBottomPanelOnBalanceVolume"}},
        {"not a number", "abc", "99999", 2, false, {"mnuPopupChartStyleCandleStick"}},
        {"style outside 0..2", "5", nullptr, 7, false,
         {"mnuPopupTopPanelMovingAverageOscillator", "mnuPopupBottomPanelFastStochastic"}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        testenv::freshSettingsStore();
        if (k.top)
            save("TopIndicator", k.top);
        if (k.bottom)
            save("BottomIndicator", k.bottom);
        c->setChartType(k.chartType);
        if (!k.overlays) {
            c->setMovingAverage1(0);
            c->setMovingAverage2(0);
            c->setMovingAverage3(0);
        }
        QStringList checked;
        click(Qt::RightButton, {400, 100}, [&](QMenu *menu) { checked = checkedItems(menu); });
        EXPECT_TRUE(menuOpened);
        EXPECT_EQ(checked, k.checked);
    }
    c->setBollingerBands(-1);
    c->setEnvelopes(1);
    QStringList checked;
    click(Qt::RightButton, {400, 100}, [&](QMenu *menu) { checked = checkedItems(menu); });
    EXPECT_TRUE(checked.contains("mnuPopupPriceIndicatorsBollingerBands"));
    EXPECT_TRUE(checked.contains("mnuPopupPriceIndicatorsEnvelopes"));
}

// Every item: what it changes on the control and in the settings store, the
// host's combo and list index it sets, and the redraw it ends with.
TEST_F(MouseFixture, EachChoiceTakesEffectTellsTheHostAndRedraws)
{
    makeControl();
    const struct {
        const char *item;
        int chartType;     // -1: unchanged
        const char *overlay; // switched on from off
        const char *key, *value;
        const char *combo;
        int listIndex;
    } cases[] = {
        {"mnuPopupChartStyleStandard", 0, nullptr, "ChartType", "0", "cbChartType", 0},
        {"mnuPopupChartStyleHighLowClose", 1, nullptr, "ChartType", "1", "cbChartType", 1},
        {"mnuPopupChartStyleCandleStick", 2, nullptr, "ChartType", "2", "cbChartType", 2},
        {"mnuPopupPriceIndicatorsMA1", -1, "MovingAverage1", nullptr, nullptr, "cbPriceIndicators", 0},
        {"mnuPopupPriceIndicatorsMA2", -1, "MovingAverage2", nullptr, nullptr, "cbPriceIndicators", 1},
        {"mnuPopupPriceIndicatorsMA3", -1, "MovingAverage3", nullptr, nullptr, "cbPriceIndicators", 2},
        {"mnuPopupPriceIndicatorsBollingerBands", -1, "BollingerBands", nullptr, nullptr, "cbPriceIndicators", 3},
        {"mnuPopupPriceIndicatorsEnvelopes", -1, "Envelopes", nullptr, nullptr, "cbPriceIndicators", 4},
    };
    const struct {
        const char *suffix;
        int code;
    } panels[] = {
        {"Volume", 1}, {"RSI", 2}, {"FastStochastic", 3}, {"SlowStochastic", 4},
        {"MACD", 11}, {"MovingAverageOscillator", 5}, {"WilliamsR", 6}, {"AccumulationDistribution", 7},
        {"OnBalanceVolume", 8}, {"DirectionalMovementIndex", 9}, {"ChaikinOscillator", 10},
    };
    const auto redrawn = [&](const QString &item) {
        d().state().CrossHairX = 123; // every drawing sets it to 0
        c->findChild<QAction *>(item)->trigger();
        return d().state().CrossHairX == 0;
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.item);
        c->setChartType(7);
        if (k.overlay)
            c->setProperty(k.overlay, 0);
        for (const char *combo : {"cbChartType", "cbPriceIndicators"})
            this->combo(combo)->setCurrentIndex(10);
        EXPECT_TRUE(redrawn(k.item));
        EXPECT_EQ(c->ChartType(), k.chartType < 0 ? 7 : k.chartType);
        if (k.overlay) {
            EXPECT_EQ(c->property(k.overlay).toInt(), -1);
        }
        if (k.key) {
            EXPECT_EQ(setting(k.key), k.value);
        }
        EXPECT_EQ(combo(k.combo)->currentIndex(), k.listIndex);
    }
    for (const bool top : {true, false}) {
        for (const auto &p : panels) {
            const QString item = QString(top ? "mnuPopupTopPanel" : "mnuPopupBottomPanel") + p.suffix;
            SCOPED_TRACE(item.toStdString());
            EXPECT_TRUE(redrawn(item));
            EXPECT_EQ(setting(top ? "TopIndicator" : "BottomIndicator"), QString::number(p.code));
            EXPECT_EQ(combo(top ? "cbTopPanel" : "cbBottomPanel")->currentIndex(), p.code - 1);
        }
    }
    // Twice the same overlay: on and off again, the host told the same both times.
    c->setMovingAverage1(0);
    EXPECT_TRUE(redrawn("mnuPopupPriceIndicatorsMA1"));
    EXPECT_EQ(c->MovingAverage1(), -1);
    EXPECT_TRUE(redrawn("mnuPopupPriceIndicatorsMA1"));
    EXPECT_EQ(c->MovingAverage1(), 0);
    EXPECT_EQ(combo("cbPriceIndicators")->currentIndex(), 0);
}

// A host without the combo boxes, or with a member of that name that has no
// list index, still gets the choice on the chart; a member with a ListIndex
// property of its own gets the index.
TEST_F(MouseFixture, ChoicesWorkForHostsWithoutTheCombos)
{
    makeControl(false);
    auto *label = new QLabel(host.get());
    label->setObjectName("cbTopPanel");
    auto *custom = new QObject(host.get());
    custom->setObjectName("cbBottomPanel");
    custom->setProperty("ListIndex", 0);

    d().state().CrossHairX = 123;
    c->findChild<QAction *>("mnuPopupChartStyleHighLowClose")->trigger();
    EXPECT_EQ(c->ChartType(), 1);
    EXPECT_EQ(setting("ChartType"), "1");
    EXPECT_EQ(d().state().CrossHairX, 0);

    d().state().CrossHairX = 123;
    c->findChild<QAction *>("mnuPopupTopPanelRSI")->trigger();
    EXPECT_EQ(setting("TopIndicator"), "2");
    EXPECT_EQ(d().state().CrossHairX, 0);

    c->findChild<QAction *>("mnuPopupBottomPanelMACD")->trigger();
    EXPECT_EQ(setting("BottomIndicator"), "11");
    EXPECT_EQ(custom->property("ListIndex").toInt(), 10);

    chart::Plotvane alone; // no container at all
    alone.setMovingAverage2(0);
    alone.findChild<QAction *>("mnuPopupPriceIndicatorsMA2")->trigger();
    EXPECT_EQ(alone.MovingAverage2(), -1);
}

// The menu as a person answers it: an item chosen with the keyboard, one
// clicked with the right button, and the menu closed without a choice.
TEST_F(MouseFixture, MenuAnsweredAtThePointer)
{
    makeControl();
    const auto openSubmenu = [](QMenu *menu, const char *name) {
        menu->setActiveAction(menu->findChild<QAction *>(name));
        QTest::keyClick(menu, Qt::Key_Right);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    };

    QPoint shownAt;
    click(Qt::RightButton, {400, 100}, [&](QMenu *menu) {
        shownAt = menu->pos();
        QMenu *top = openSubmenu(menu, "mnuPopupTopPanel");
        ASSERT_TRUE(top);
        top->setActiveAction(top->findChild<QAction *>("mnuPopupTopPanelMACD"));
        QTest::keyClick(top, Qt::Key_Return);
    });
    EXPECT_EQ(shownAt, pic()->mapToGlobal(QPoint(400, 100)));
    EXPECT_EQ(setting("TopIndicator"), "11");
    EXPECT_EQ(combo("cbTopPanel")->currentIndex(), 10);

    click(Qt::RightButton, {400, 100}, [&](QMenu *menu) {
        QMenu *style = openSubmenu(menu, "mnuPopupChartStyle");
        ASSERT_TRUE(style);
        const QAction *standard = style->findChild<QAction *>("mnuPopupChartStyleStandard");
        QTest::mouseClick(style, Qt::RightButton, {}, style->actionGeometry(const_cast<QAction *>(standard)).center());
    });
    EXPECT_EQ(c->ChartType(), 0);

    // Closed without a choice: nothing changes, nothing is redrawn.
    click(Qt::LeftButton, {300, 200});
    const QImage before = picture();
    click(Qt::RightButton, {300, 200}, [](QMenu *menu) { QTest::keyClick(menu, Qt::Key_Escape); });
    EXPECT_TRUE(menuOpened);
    EXPECT_EQ(d().state().CrossHairX, 300 * tpp());
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(c->ChartType(), 0);
    EXPECT_EQ(setting("TopIndicator"), "11");
}

// Host code that runs while the menu waits for a choice (here a timer) brings
// a right release to the chart: it opens no second menu and returns once the
// menu has closed, then the first release returns too, and the control goes
// on answering the mouse.
TEST_F(MouseFixture, RightReleaseWhileTheMenuIsOpenWaitsForItToClose)
{
    makeControl();
    QMenu *menu = d().mnuPopup();
    int shown = 0;
    QObject::connect(menu, &QMenu::aboutToShow, [&] { ++shown; });
    // A release that never returns would hang the test: end every wait.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "a release is still waiting";
        QCoreApplication::exit();
    });
    watchdog.start(10000);

    bool openWhenSent = false;
    bool hostReleaseReturned = false;
    bool openWhenReturned = true;
    QTimer::singleShot(0, [&] {
        openWhenSent = menu->isVisible();
        QTimer::singleShot(50, [&] { QTest::keyClick(menu, Qt::Key_Escape); });
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(200, 100), QPointF(pic()->mapToGlobal(QPoint(200, 100))),
                       Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pic(), &up);
        hostReleaseReturned = true;
        openWhenReturned = menu->isVisible();
    });
    QTest::mouseRelease(pic(), Qt::RightButton, {}, {400, 100});
    watchdog.stop();
    EXPECT_TRUE(openWhenSent);
    EXPECT_TRUE(hostReleaseReturned);
    EXPECT_FALSE(openWhenReturned);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(menu->isVisible());

    click(Qt::RightButton, {300, 200}, [](QMenu *m) {
        m->findChild<QAction *>("mnuPopupChartStyleHighLowClose")->trigger();
    });
    EXPECT_TRUE(menuOpened);
    EXPECT_EQ(c->ChartType(), 1);
    click(Qt::LeftButton, {250, 150});
    EXPECT_EQ(d().state().CrossHairX, 250 * tpp());
}

// A host window made with Qt::WA_DeleteOnClose, closed while the menu is
// open: Qt deletes it, the control and the menu with it, in the menu's event
// loop. The release that opened the menu returns, touching nothing of the
// control, whether it came to the picture or through the window.
TEST_F(MouseFixture, ReleaseReturnsWhenTheWindowIsClosedWhileTheMenuIsOpen)
{
    for (const bool viaWindow : {false, true}) {
        SCOPED_TRACE(viaWindow ? "through the window" : "to the picture");
        makeControl();
        host->setAttribute(Qt::WA_DeleteOnClose);
        const QPointer<QWidget> window = host.release();
        const QPointer<chart::Plotvane> control = c;
        QMenu *menu = d().mnuPopup();
        QWidget *picture = pic();
        const QPoint at(400, 100);
        if (viaWindow)
            QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, picture->mapTo(window, at));
        else
            QTest::mousePress(picture, Qt::RightButton, {}, at);
        bool openWhenClosed = false;
        QTimer::singleShot(0, window, [&] {
            openWhenClosed = menu->isVisible();
            window->close();
        });
        if (viaWindow)
            QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, picture->mapTo(window, at));
        else
            QTest::mouseRelease(picture, Qt::RightButton, {}, at);

        EXPECT_TRUE(openWhenClosed);
        EXPECT_TRUE(control.isNull());
        EXPECT_TRUE(window.isNull());
        delete window.data(); // only when it was not deleted
        c = nullptr;
    }
}

// A host whose slot of its combo box deletes the control with `delete`: the
// choice that told the host ends there, whether triggered alone or chosen in
// the open menu with the mouse or the keyboard, the release that opened the
// menu returns, and the menu is gone once events have run.
TEST_F(MouseFixture, ChoiceEndsWhenTheHostDeletesTheControlInItsComboSlot)
{
    enum class Way { Trigger, Click, ReturnKey };
    const struct {
        const char *item, *submenu, *combo;
        Way way;
    } cases[] = {
        {"mnuPopupChartStyleHighLowClose", "mnuPopupChartStyle", "cbChartType", Way::Trigger},
        {"mnuPopupPriceIndicatorsMA2", "mnuPopupPriceIndicators", "cbPriceIndicators", Way::Trigger},
        {"mnuPopupBottomPanelMACD", "mnuPopupBottomPanel", "cbBottomPanel", Way::Trigger},
        {"mnuPopupTopPanelRSI", "mnuPopupTopPanel", "cbTopPanel", Way::Click},
        {"mnuPopupChartStyleStandard", "mnuPopupChartStyle", "cbChartType", Way::ReturnKey},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.item);
        makeControl();
        combo(k.combo)->setCurrentIndex(5); // every choice changes it
        const QPointer<chart::Plotvane> control = c;
        const QPointer<QMenu> menu = d().mnuPopup();
        QObject::connect(combo(k.combo), &QComboBox::currentIndexChanged, host.get(), [this] { delete c; });
        if (k.way == Way::Trigger) {
            c->findChild<QAction *>(k.item)->trigger();
        } else {
            press(Qt::RightButton, {400, 100});
            QTimer::singleShot(0, [&] {
                ASSERT_EQ(QApplication::activePopupWidget(), menu);
                menu->setActiveAction(menu->findChild<QAction *>(k.submenu));
                QTest::keyClick(menu, Qt::Key_Right);
                auto *submenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                ASSERT_TRUE(submenu);
                QAction *item = submenu->findChild<QAction *>(k.item);
                if (k.way == Way::Click) {
                    QTest::mouseClick(submenu, Qt::LeftButton, {}, submenu->actionGeometry(item).center());
                } else {
                    submenu->setActiveAction(item);
                    QTest::keyPress(submenu, Qt::Key_Return); // the control is gone before the key's release
                }
            });
            QTest::mouseRelease(pic(), Qt::RightButton, {}, {400, 100});
        }
        EXPECT_TRUE(control.isNull());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(menu.isNull());
        c = nullptr;
    }
}
