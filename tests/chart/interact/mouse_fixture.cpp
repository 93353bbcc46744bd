/*
 * Implements the mouse fixture's helpers. SetUp gives each test a fresh settings store and a quote
 * database with one 200-day symbol. makeControl puts the chart control on a shown host widget and
 * checks that it opened on days 1 to 130. The press and release helpers send QTest events either
 * through the host's window or straight to the picture. release answers any pop-up from a
 * zero-delay timer. The pixel helpers compare the picture with its background or with a clean copy
 * holding XOR-inverted cross-hair lines.
 */
#include "mouse_fixture.h"

#include "chart/draw/chart_layout.h"
#include "platform/runtime/format.h"
#include "platform/surface/color.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace mouse_test {

void MouseFixture::SetUp()
{
    testenv::freshSettingsStore();
    db = chart_test::QuoteDb::create();
    db.addDays(db.addSymbol("QMK", "QMK Inc."), 200, kNewest);
}

void MouseFixture::TearDown()
{
    // The control is a child of host, so resetting host also deletes it; c is cleared so that it
    // does not dangle.
    host.reset();
    c = nullptr;
}

void MouseFixture::makeControl(bool withCombos)
{
    host = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    if (withCombos) {
        for (const char *name : {"cbChartType", "cbPriceIndicators", "cbTopPanel", "cbBottomPanel"}) {
            auto *box = new QComboBox(host.get());
            box->setObjectName(name);
            for (int k = 0; k < 11; ++k)
                box->addItem(QString::number(k));
            layout->addWidget(box);
        }
    }
    c = new chart::Plotvane(host.get());
    c->setDataBasePath(db.path);
    c->setFixedSize(kW, kH);
    layout->addWidget(c);
    host->show();
    // An ASSERT here returns from makeControl at once, so the index checks below never run on an
    // unexposed window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    c->setSymbol("QMK");
    ASSERT_EQ(c->StartingIndex(), 1);
    ASSERT_EQ(c->EndingIndex(), 130);
    // The surface is measured in twips, so 800 pixels at 15 twips per pixel must give 12000.
    ASSERT_EQ(d().chartSurface().width(), kW * tpp());
}

void MouseFixture::press(Qt::MouseButton button, QPoint at)
{
    // The window handle takes window coordinates, so the picture-local point is first mapped into
    // the host.
    if (throughWindow)
        QTest::mousePress(host->windowHandle(), button, {}, pic()->mapTo(host.get(), at));
    else
        QTest::mousePress(pic(), button, {}, at);
}

void MouseFixture::release(Qt::MouseButton button, QPoint at, std::function<void(QMenu *)> answer)
{
    // Reset first, so a release that opens no menu reports false.
    menuOpened = false;
    // The menu runs its own event loop inside the release: it is answered
    // from there, once it is on show.
    QTimer::singleShot(0, [this, answer] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Only the control's own pop-up counts, but any other pop-up found is still answered and
        // closed.
        menuOpened = menu == d().mnuPopup();
        if (answer)
            answer(menu);
        if (menu->isVisible())
            menu->close();
    });
    if (throughWindow)
        QTest::mouseRelease(host->windowHandle(), button, {}, pic()->mapTo(host.get(), at));
    else
        QTest::mouseRelease(pic(), button, {}, at);
    QApplication::processEvents(); // the answer also runs when no menu opened
}

void MouseFixture::click(Qt::MouseButton button, QPoint at, std::function<void(QMenu *)> answer)
{
    press(button, at);
    release(button, at, std::move(answer));
}

void MouseFixture::move(QPoint at, Qt::MouseButtons buttons)
{
    // A move event carries the held buttons in `buttons`; its own button is always NoButton.
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(pic()->mapToGlobal(at)), Qt::NoButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(pic(), &e);
}

QString MouseFixture::dateText(int i) const
{
    return rt::formatDate(d().state().Series.TradingDates(i), "mmmm-dd-yyyy");
}

int MouseFixture::barX(int i) const
{
    const chart::draw::ChartLayout l(d().chartSurface());
    // BarX gives twips; dividing by tppX and truncating gives the pixel column.
    return int(chart::draw::BarX(l, d().state(), c->StartingIndex(), rt::Integer(i)) / l.tppX);
}

bool MouseFixture::readoutBoxEmpty() const
{
    const QRgb background = surface::toRgb(d().state().ChartColors.MAINRulersBgColor());
    const QImage now = picture();
    for (int y = 0; y <= 15; ++y)
        for (int x = 250; x <= 750; ++x)
            if (now.pixel(x, y) != background)
                return false;
    return true;
}

void expectLines(const QImage &clean, const QImage &now, int x, int y)
{
    ASSERT_EQ(clean.size(), now.size());
    int wrong = 0;
    // Starts at row 16 to skip the top strip (rows 0 to 15).
    for (int row = 16; row < clean.height(); ++row) {
        for (int col = 0; col < clean.width(); ++col) {
            // The pixel is inverted when it lies on exactly one line; where both lines cross, the
            // two inversions cancel. A value of -1 matches no column or row, so no line is
            // expected there.
            const bool inverted = (col == x) != (row == y);
            const QRgb want = clean.pixel(col, row) ^ (inverted ? 0x00FFFFFFu : 0u);
            // Every mismatch is counted, but only the first three are reported.
            if (now.pixel(col, row) != want && wrong++ < 3)
                ADD_FAILURE() << "pixel (" << col << ", " << row << ") is " << std::hex << now.pixel(col, row)
                              << ", not " << want;
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace mouse_test
