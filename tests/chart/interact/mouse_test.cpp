// The mouse over a real chart: cross-hair lines on the kept picture, the
// read-out, the tool-tip, the scroll buttons and the repainting.

#include "chart/draw/chart_layout.h"
#include "chart/interact/readout.h"
#include "mouse_fixture.h"
#include "platform/settings/settings.h"
#include "platform/surface/color.h"
#include "tests/support/runtime_checks.h"

#include "platform/runtime/format.h"

#include <QApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QTest>

using namespace mouse_test;

namespace {

const QString kKept = QStringLiteral("kept");

// The texts a read-out leaves for the host, marked beforehand so that a
// read-out that keeps them shows.
void markTexts(chart::Plotvane &c)
{
    chart::PlotvanePrivate::get(c).state().PreRecordCloseText = kKept;
    chart::PlotvanePrivate::get(c).state().PreRecordDateText = kKept;
}

} // namespace

// Presses draw both lines, a second press at the same point leaves them
// drawn, a press elsewhere moves them, and after a redraw a press draws new
// lines without removing anything.
TEST_F(MouseFixture, PressesDrawKeepAndMoveTheCrossHair)
{
    makeControl();
    const QImage clean = picture();

    click(Qt::LeftButton, {400, 100});
    expectLines(clean, picture(), 400, 100);
    EXPECT_EQ(d().state().CrossHairX, 400 * tpp());
    EXPECT_EQ(d().state().CrossHairY, 100 * tpp());
    EXPECT_EQ(d().state().CrossHairXDrawn, -1);
    EXPECT_EQ(d().state().CrossHairYDrawn, -1);
    EXPECT_EQ(d().mnuPopup()->isVisible(), false);

    click(Qt::LeftButton, {400, 100});
    expectLines(clean, picture(), 400, 100);

    click(Qt::RightButton, {600, 350}); // the right button draws them too, then opens the menu
    expectLines(clean, picture(), 600, 350);
    EXPECT_TRUE(menuOpened);

    c->Refresh();
    EXPECT_EQ(d().state().CrossHairX, 0);
    EXPECT_EQ(d().state().CrossHairY, 0);
    EXPECT_EQ(d().state().CrossHairXDrawn, -1); // the flags are never cleared
    expectLines(clean, picture(), -1, -1);
    click(Qt::LeftButton, {300, 200});
    expectLines(clean, picture(), 300, 200);
}

// Where a press lands: the scroll timers it starts, the lines it draws and
// the day it reads out (0: the texts are kept).
TEST_F(MouseFixture, PressPlacesTable)
{
    makeControl();
    const struct {
        const char *name;
        Qt::MouseButton button;
        QPoint at;
        bool data;
        bool backward, forward, vertical, horizontal;
        int day;
    } cases[] = {
        // Left of the plot the pointer finds days older than the window's.
        {"backward button", Qt::LeftButton, {10, kScrollRow}, true, true, false, false, false, 0},
        {"forward button, right", Qt::RightButton, {40, kScrollRow}, true, false, true, false, false, 0},
        {"between the buttons", Qt::LeftButton, {25, kScrollRow}, true, false, false, false, false, 0},
        {"left edge", Qt::LeftButton, {0, kScrollRow}, true, false, false, false, false, 0},
        {"top of the date ruler", Qt::LeftButton, {10, kDateRulerTop}, true, false, false, false, false, 0},
        {"bottom of the date ruler", Qt::LeftButton, {10, kTwoThirds}, true, false, false, false, false, 0},
        {"backward button, no data", Qt::LeftButton, {10, kScrollRow}, false, false, false, false, false, 0},
        {"forward button, no data", Qt::LeftButton, {40, kScrollRow}, false, false, false, false, false, 0},
        {"price area", Qt::LeftButton, {400, 100}, true, false, false, true, true, 70},
        {"middle button", Qt::MiddleButton, {400, 100}, true, false, false, false, false, 70},
        {"top strip", Qt::LeftButton, {400, 10}, true, false, false, true, false, 70},
        {"date ruler", Qt::LeftButton, {400, 310}, true, false, false, true, false, 70},
        {"top of the top panel", Qt::LeftButton, {400, kTwoThirds}, true, false, false, true, false, 70},
        {"bottom panel", Qt::LeftButton, {400, 450}, true, false, false, true, true, 70},
        {"ruler column", Qt::LeftButton, {50, 100}, true, false, false, false, false, 0},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        c->setStartingIndex(k.data ? 1 : 0);
        c->setEndingIndex(k.data ? 130 : 0);
        c->Refresh();
        markTexts(*c);
        const QImage clean = picture();

        press(k.button, k.at);
        EXPECT_EQ(d().TimerBackward()->isActive(), k.backward);
        EXPECT_EQ(d().TimerForward()->isActive(), k.forward);
        if (k.backward || k.forward) {
            EXPECT_EQ(d().TimerBackward()->interval() + d().TimerForward()->interval(), 10);
        }
        expectLines(clean, picture(), k.vertical ? k.at.x() : -1, k.horizontal ? k.at.y() : -1);
        EXPECT_EQ(d().state().CrossHairX, k.vertical ? k.at.x() * tpp() : 0);
        EXPECT_EQ(d().state().CrossHairY, k.horizontal ? k.at.y() * tpp() : 0);
        EXPECT_EQ(c->PreRecordDate(), k.day ? dateText(k.day) : kKept);
        EXPECT_EQ(c->PreRecordClose(), k.day ? rt::formatSingle(d().state().Series.ClosePrices(k.day), "###.00") : kKept);
        release(k.button, k.at);
        EXPECT_FALSE(d().TimerBackward()->isActive());
        EXPECT_FALSE(d().TimerForward()->isActive());
        EXPECT_EQ(menuOpened, k.button == Qt::RightButton);
    }
}

// The read-out and the tool-tip name only days the chart draws. Within half
// a bar of the plot's edges the pointer finds the day beyond each end of the
// window: the day after the newest shown, the day before the oldest, or past
// the oldest loaded day when the window holds them all. A rest there shows no
// tool-tip; a press or a drag paints the box empty and keeps the host's
// texts; the cross-hair follows as ever.
TEST_F(MouseFixture, ReadOutNamesOnlyDaysDrawn)
{
    makeControl();
    // Its window holds all its days; the series keeps the first symbol's
    // entries after them.
    db.addDays(db.addSymbol("SHORT", "Short Inc."), 65, kNewest, 50.0f);
    const int leftEdge = 51;
    const struct {
        const char *name;
        const char *symbol;
        int start, end;
        int x;   // 0: the middle of the bar of `day`
        int day; // the day the pointer finds there
        bool readOut;
    } cases[] = {
        {"all loaded days, left edge", "SHORT", 1, 65, leftEdge, 66, false},
        {"all loaded days, inside", "SHORT", 1, 65, 0, 30, true},
        {"all loaded days, oldest", "SHORT", 1, 65, 0, 65, true},
        {"longer history, left edge", "QMK", 1, 130, leftEdge, 131, false},
        {"longer history, right edge", "QMK", 1, 130, kW - 1, 0, false},
        {"later window, right edge", "QMK", 5, 134, kW - 1, 4, false},
        {"later window, newest", "QMK", 5, 134, 0, 5, true},
        {"later window, inside", "QMK", 5, 134, 0, 70, true},
        {"window past the loaded days", "QMK", 100, 229, 0, 210, false},
        {"window past the loaded days, oldest loaded", "QMK", 100, 229, 0, 200, true},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        c->setSymbol(k.symbol);
        c->setStartingIndex(k.start);
        c->setEndingIndex(k.end);
        c->Refresh();
        const chart::ChartState &s = d().state();
        const chart::draw::ChartLayout l(d().chartSurface());
        const int x = k.x ? k.x : barX(k.day);
        ASSERT_EQ(chart::interact::BarAtX(s, l, x * tpp()), k.day);
        const QImage clean = picture();

        // At rest between the day's high and low (a day that is not loaded
        // has no span to rest in).
        if (1 <= k.day && k.day <= s.EndingIndexLimit) {
            const auto yOf = [&](double price) { return int(chart::draw::PriceY(l, s, price) / l.tppY); };
            const int high = yOf(s.Series.HighPrices(k.day));
            const int low = yOf(s.Series.LowPrices(k.day));
            ASSERT_GT(low - high, 2);
            move({x, (high + low) / 2}, Qt::NoButton);
            EXPECT_EQ(pic()->toolTip(), k.readOut ? chart::interact::ValueReadoutText(s, k.day, "###.#0") : "");
        }

        markTexts(*c);
        press(Qt::LeftButton, {x, 100});
        expectLines(clean, picture(), x, 100);
        EXPECT_EQ(readoutBoxEmpty(), !k.readOut);
        EXPECT_EQ(c->PreRecordDate(), k.readOut ? dateText(k.day) : kKept);
        EXPECT_EQ(c->PreRecordClose(), k.readOut ? rt::formatSingle(s.Series.ClosePrices(k.day), "###.00") : kKept);

        // A drag from a day drawn.
        move({400, 100}, Qt::LeftButton);
        ASSERT_FALSE(readoutBoxEmpty());
        markTexts(*c);
        move({x, 100}, Qt::LeftButton);
        expectLines(clean, picture(), x, 100);
        EXPECT_EQ(readoutBoxEmpty(), !k.readOut);
        EXPECT_EQ(c->PreRecordDate(), k.readOut ? dateText(k.day) : kKept);
        release(Qt::LeftButton, {x, 100});
    }
}

// A left drag moves the lines and the read-out along; into the date ruler
// only the vertical line follows; into the ruler column nothing changes; a
// drag with the left and right buttons held changes neither.
TEST_F(MouseFixture, DragsMoveTheLinesWhereTheyMay)
{
    makeControl();
    const QImage clean = picture();
    press(Qt::LeftButton, {400, 100});
    const struct {
        const char *name;
        QPoint at;
        Qt::MouseButtons buttons;
        int x, y; // where the lines then stand
        int day;  // read out
    } steps[] = {
        // Day (800 - 600) x 131 / 750 + 1 = 35.93, rounded 36, less 1.
        {"price area", {600, 200}, Qt::LeftButton, 600, 200, 35},
        {"date ruler", {500, 310}, Qt::LeftButton, 500, 200, 52},
        {"ruler column", {30, 150}, Qt::LeftButton, 500, 200, 52},
        {"left and right held", {700, 250}, Qt::LeftButton | Qt::RightButton, 500, 200, 52},
        {"right held", {700, 250}, Qt::RightButton, 500, 200, 52},
        {"bottom panel", {300, 420}, Qt::LeftButton, 300, 420, 87},
    };
    for (const auto &k : steps) {
        SCOPED_TRACE(k.name);
        move(k.at, k.buttons);
        expectLines(clean, picture(), k.x, k.y);
        EXPECT_EQ(c->PreRecordDate(), dateText(k.day));
    }
    release(Qt::LeftButton, {300, 420});
}

// The tool-tip shows the day's values while the pointer lies strictly
// between its high and low, whatever the buttons; not over a day whose high
// equals its low, nor before the first drawing.
TEST_F(MouseFixture, ToolTipOverTheBarOfTheDay)
{
    makeControl();
    chart::ChartState &s = d().state();
    const chart::draw::ChartLayout l(d().chartSurface());
    const auto yOf = [&](double price) { return int(chart::draw::PriceY(l, s, price) / l.tppY); };
    const int x = barX(70);
    const int high = yOf(s.Series.HighPrices(70));
    const int low = yOf(s.Series.LowPrices(70));
    ASSERT_GT(low - high, 4);
    const QString tip = chart::interact::ValueReadoutText(s, 70, "###.#0");

    move({x, (high + low) / 2}, Qt::NoButton);
    EXPECT_EQ(pic()->toolTip(), tip);
    move({x, high - 2}, Qt::NoButton);
    EXPECT_EQ(pic()->toolTip(), "");
    move({x, low - 1}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(pic()->toolTip(), tip);
    move({x, (high + low) / 2}, Qt::LeftButton); // a drag: the tip follows as well
    EXPECT_EQ(pic()->toolTip(), tip);

    s.Series.HighPrices(70) = s.Series.LowPrices(70);
    move({x, (high + low) / 2}, Qt::NoButton);
    EXPECT_EQ(pic()->toolTip(), "");

    s.Series.HighPrices(70) = s.Series.LowPrices(70) + 1;
    s.PriceScale = 0;
    move({x, (high + low) / 2}, Qt::NoButton);
    EXPECT_EQ(pic()->toolTip(), "");
}

// The read-out text: dollar signs except for symbols containing ".", two
// decimals without a leading zero, the date with the abbreviated month.
TEST(ValueReadoutText, PatternsAndSymbols)
{
    chart::ChartState s;
    s.Series.HighPrices(3) = 1234.5f;
    s.Series.LowPrices(3) = 0.5f;
    s.Series.ClosePrices(3) = 35.605f;
    s.Series.TradingDates(3) = 41075; // 2012-06-15
    const struct {
        const char *symbol;
        const char *pattern;
        const char *want;
    } cases[] = {
        {"MSFT", "###.00", "   High: $1234.50   Low: $.50   Close: $35.61   Date: 15,Jun,2012"},
        {"^DJI", "###.#0", "   High: $1234.50   Low: $.50   Close: $35.61   Date: 15,Jun,2012"},
        {"BP.L", "###.00", "   High: 1234.50   Low: .50   Close: 35.61   Date: 15,Jun,2012"},
    };
    for (const auto &k : cases) {
        s.Symbol = k.symbol;
        EXPECT_EQ(chart::interact::ValueReadoutText(s, 3, k.pattern), k.want) << k.symbol;
    }
    EXPECT_EQ(testenv::errorNumberOf([&] { chart::interact::ValueReadoutText(s, 0, "###.00"); }), rt::ErrSubscript);
}

namespace {

// Collects what picChart is asked to repaint.
class PaintSpy : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(e)->region();
        return false;
    }
};

} // namespace

// A drag repaints the two lines, where they were and where they are, and the
// read-out box, not the chart; a drawing repaints the whole picture, also
// when it fails part-way.
TEST_F(MouseFixture, RepaintsOnlyWhatChanged)
{
    makeControl();
    PaintSpy spy;
    pic()->installEventFilter(&spy);
    press(Qt::LeftButton, {400, 100});
    QApplication::processEvents();
    spy.painted = QRegion();

    move({410, 110}, Qt::LeftButton);
    QApplication::processEvents();
    for (const QPoint p : {QPoint(400, 300), QPoint(410, 300), QPoint(700, 100), QPoint(700, 110), QPoint(700, 8)})
        EXPECT_TRUE(spy.painted.contains(p)) << p.x() << ", " << p.y();
    for (const QPoint p : {QPoint(300, 200), QPoint(600, 400), QPoint(100, 8)})
        EXPECT_FALSE(spy.painted.contains(p)) << p.x() << ", " << p.y();
    release(Qt::LeftButton, {410, 110});

    // A period setting that fails every drawing after the price bars.
    settings::SaveSetting(settings::appName(), "Settings", "MA2", "x");
    const QImage before = picture();
    spy.painted = QRegion();
    c->GoOneDayBackward();
    QApplication::processEvents();
    EXPECT_EQ(c->StartingIndex(), 2);
    EXPECT_NE(picture(), before);
    EXPECT_TRUE(spy.painted.contains(QRect(0, 0, kW, kH)));
}
