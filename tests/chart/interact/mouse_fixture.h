#pragma once
// A real chart control on a host window, shown offscreen at 800 x 480 pixels
// with a loaded symbol of 200 days (the newest 130 shown), driven with QTest
// as a person would. Lengths in the tests are pixels; the control works in
// twips (15 per pixel here).

#include "chart/control/pic_chart.h"
#include "chart/control/plotvane_p.h"
#include "tests/chart/support/quote_fixture.h"

#include <QComboBox>
#include <QImage>
#include <QPoint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace mouse_test {

constexpr int kW = 800;
constexpr int kH = 480;
constexpr int kTwoThirds = 320;    // bottom of the date ruler
constexpr int kDateRulerTop = 300; // top of the date ruler and of the scroll buttons
constexpr int kScrollRow = 310;    // the middle of the scroll buttons
constexpr double kNewest = 41075;  // 2012-06-15, day 1

class MouseFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The host: a window with the four combo boxes, or with none.
    void makeControl(bool withCombos = true);

    // The control's private side: its state, picture, timers and menu.
    chart::PlotvanePrivate &d() const { return chart::PlotvanePrivate::get(*c); }
    chart::PicChart *pic() const { return d().picChart(); }
    QImage picture() const { return d().picChart()->surface().image().copy(); }
    float tpp() const { return d().chartSurface().twipsPerPixelX(); }

    void press(Qt::MouseButton button, QPoint at);
    // Releases the button; a menu it opens is answered by `answer` (closed
    // when none is given).
    void release(Qt::MouseButton button, QPoint at, std::function<void(class QMenu *)> answer = {});
    void click(Qt::MouseButton button, QPoint at, std::function<void(class QMenu *)> answer = {});
    // A move with the buttons held.
    void move(QPoint at, Qt::MouseButtons buttons);
    QComboBox *combo(const char *name) const { return host->findChild<QComboBox *>(name); }

    // The date text of day i as PreRecordDate gives it.
    QString dateText(int i) const;
    // x of the middle of day i's bar (the day BarAtX finds there).
    int barX(int i) const;
    // Whether the read-out box holds nothing but its background.
    bool readoutBoxEmpty() const;

    chart_test::QuoteDb db;
    std::unique_ptr<QWidget> host;
    chart::Plotvane *c = nullptr;
    // Whether the last release opened the pop-up menu.
    bool menuOpened = false;
    // Presses and releases go through the host's window, as the window system
    // delivers them (with the context-menu request of a right press), rather
    // than straight to the picture.
    bool throughWindow = false;
};

// Expects every pixel of `now` below the top strip to be the pixel of
// `clean`, inverted once on column x and on row y (-1: no line), so inverted
// twice, that is unchanged, where they cross.
void expectLines(const QImage &clean, const QImage &now, int x, int y);

} // namespace mouse_test
