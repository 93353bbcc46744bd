#include "mouse_handling.h"

#include "chart/control/deletion_watch.h"
#include "chart/control/menu_checks.h"
#include "chart/control/pic_chart.h"
#include "chart/control/plotvane_p.h"
#include "chart/draw/draw_chart.h"
#include "chart/interact/cross_hair.h"
#include "chart/interact/readout.h"

#include <QEventLoop>
#include <QMenu>
#include <QToolTip>

namespace chart::interact {

namespace {

constexpr int kScrollInterval = 10; // ms per scroll step while a button is held

// Strictly inside the row of the two scroll buttons.
bool onScrollButtonRow(const draw::ChartLayout &l, double y) { return l.dateRulerTop() < y && y < l.twoThirds(); }

// The widget pixel of a point in twips, where the tool-tip and the menu open.
QPoint pixelAt(const draw::ChartLayout &l, float x, float y) { return QPoint(int(x / l.tppX), int(y / l.tppY)); }

void showChanges(PlotvanePrivate &c, const PictureChanges &changes)
{
    for (const QRect &r : changes.rects())
        c.picChart()->update(r);
}

// The tool-tip follows the pointer: a tip already on show changes with it.
void setToolTip(PlotvanePrivate &c, const QString &text, float x, float y)
{
    PicChart *pic = c.picChart();
    if (pic->toolTip() == text)
        return;
    pic->setToolTip(text);
    if (QToolTip::isVisible()) {
        const draw::ChartLayout l(c.chartSurface());
        QToolTip::showText(pic->mapToGlobal(pixelAt(l, x, y)), text, pic);
    }
}

// Returns once the menu has closed, letting events run meanwhile: the user
// still answers the menu, and the release that opened it then ends its wait
// as usual.
void waitUntilClosed(QMenu &menu)
{
    QEventLoop wait;
    QObject::connect(&menu, &QMenu::aboutToHide, &wait, &QEventLoop::quit);
    QObject::connect(&menu, &QObject::destroyed, &wait, &QEventLoop::quit);
    if (menu.isVisible())
        wait.exec();
}

} // namespace

void MouseDown(PlotvanePrivate &c, rt::Integer button, float x, float y)
{
    ChartState &s = c.state();
    surface::Surface &picture = c.chartSurface();
    const draw::ChartLayout l(picture);
    PictureChanges changes;

    // A press at exactly 25 px lies on neither button.
    if (0 < x && x < l.px(25) && onScrollButtonRow(l, y) && WindowShown(s))
        c.TimerBackward()->setTickInterval(kScrollInterval);
    if (l.px(25) < x && x < l.px(50) && onScrollButtonRow(l, y) && WindowShown(s))
        c.TimerForward()->setTickInterval(kScrollInterval);

    if (button == 1 || button == 2) {
        if (VerticalLineAllowed(l, x))
            MoveVerticalLine(s, picture, x, changes);
        if (HorizontalLineAllowed(l, x, y))
            MoveHorizontalLine(s, picture, y, changes);
    }
    picture.setDrawMode(surface::DrawMode::Copy);

    // Also on a scroll button or in the ruler column, where the pointer finds
    // a day older than the window's and the box is painted empty.
    ReadOutDay(s, picture, x, kPressPricePattern, changes);
    showChanges(c, changes);
}

void MouseMove(PlotvanePrivate &c, rt::Integer buttons, float x, float y)
{
    ChartState &s = c.state();
    surface::Surface &picture = c.chartSurface();
    const draw::ChartLayout l(picture);

    setToolTip(c, ToolTipText(s, l, x, y), x, y);

    if (buttons != 1) // a drag with the left button alone
        return;
    PictureChanges changes;
    if (HorizontalLineAllowed(l, x, y)) {
        MoveHorizontalLine(s, picture, y, changes);
        picture.setDrawMode(surface::DrawMode::Copy);
    }
    if (VerticalLineAllowed(l, x)) {
        MoveVerticalLine(s, picture, x, changes);
        picture.setDrawMode(surface::DrawMode::Copy);
        ReadOutDay(s, picture, x, kDragPricePattern, changes);
    }
    showChanges(c, changes);
}

void MouseUp(PlotvanePrivate &c, rt::Integer button, float x, float y)
{
    c.TimerForward()->setTickInterval(0);
    c.TimerBackward()->setTickInterval(0);

    surface::Surface &picture = c.chartSurface();
    const draw::ChartLayout l(picture);
    draw::DrawButtonTriangles(c.state(), picture);
    PictureChanges changes;
    changes.add(l, 0, l.dateRulerTop(), l.px(50), l.twoThirds());
    showChanges(c, changes);

    if (button != 2)
        return;
    // Host code may run while the menu waits for a choice, and a right
    // release it brings to the chart must not open the menu inside itself:
    // that would take over the wait of the release that opened it, which then
    // never ends. It waits for the menu to close, as that release does.
    const DeletionWatch watch(c.control());
    if (c.mnuPopup()->isVisible()) {
        waitUntilClosed(*c.mnuPopup());
        watch.leaveIfDeleted();
        return;
    }
    SetPopupChecks(*c.mnuPopup(), c.state());
    // Opened at the pointer; its items answer the left and the right button.
    c.mnuPopup()->exec(c.picChart()->mapToGlobal(pixelAt(l, x, y)));
    watch.leaveIfDeleted();
}

void connectMouseHandling(Plotvane &control)
{
    PlotvanePrivate &c = PlotvanePrivate::get(control);
    PicChart *pic = c.picChart();
    QObject::connect(pic, &PicChart::MouseDown, &control, [&c](rt::Integer button, rt::Integer, float x, float y) {
        rt::endSilentlyOnError([&] { MouseDown(c, button, x, y); });
    });
    QObject::connect(pic, &PicChart::MouseMove, &control, [&c](rt::Integer buttons, rt::Integer, float x, float y) {
        rt::endSilentlyOnError([&] { MouseMove(c, buttons, x, y); });
    });
    // The release waits while the menu is open.
    QObject::connect(pic, &PicChart::MouseUp, &control, [&c](rt::Integer button, rt::Integer, float x, float y) {
        returnIfDeleted([&] { rt::endSilentlyOnError([&] { MouseUp(c, button, x, y); }); });
    });
}

} // namespace chart::interact
