// The bundled sample quotes on the control, with windows that reach the
// oldest loaded day: MSFT's 65 days (fewer than the default window) and
// GOOG's oldest 20 days. Every line ends at that day, on the screen and on
// the printed page, and MSFT looks the same whatever was shown before it.

#include "chart/control/pic_chart.h"
#include "chart/control/plotvane_p.h"
#include "chart/print/print_chart.h"
#include "chart/print/print_page.h"
#include "platform/settings/settings.h"
#include "platform/surface/recording_surface.h"
#include "platform/ui/messagebox.h"
#include "tests/support/testenv.h"
#include "tools/makedb.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using chart::Plotvane;
using chart::PlotvanePrivate;
using surface::Record;
using surface::RecordingSurface;

namespace {

// The printed page of the print tests: 6600 x 5300 printer pixels.
constexpr double kSW = 6600;
constexpr double kSH = 5300;

class SampleCharts : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::setMessageBoxes(&boxes);
        dbPath = QDir(testenv::makeTempDir()).filePath("hist.mdb");
        makedb::createSampleDatabase(dbPath, testenv::dataDir());
    }
    void TearDown() override
    {
        ui::setMessageBoxes(nullptr);
        EXPECT_TRUE(boxes.shown.empty());
    }

    static void save(const char *key, int value)
    {
        settings::SaveSetting(settings::appName(), "Settings", key, QString::number(value));
    }

    // A control in the Standard style with every overlay on; recorded, or
    // shown at 900 x 600 pixels on its own picture.
    std::unique_ptr<Plotvane> newControl(bool recorded)
    {
        auto c = std::make_unique<Plotvane>();
        c->setDataBasePath(dbPath);
        c->setChartType(chart::Standard);
        c->setMovingAverage1(-1);
        c->setMovingAverage2(-1);
        c->setMovingAverage3(-1);
        c->setEnvelopes(-1);
        c->setBollingerBands(-1);
        if (recorded) {
            PlotvanePrivate::get(*c).setChartSurface(std::make_unique<RecordingSurface>(13500, 9000));
        } else {
            c->setFixedSize(900, 600);
            c->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(c.get()));
        }
        return c;
    }

    static const chart::ChartState &state(Plotvane &c) { return PlotvanePrivate::get(c).state(); }
    static std::vector<Record> screen(Plotvane &c)
    {
        return static_cast<RecordingSurface &>(PlotvanePrivate::get(c).chartSurface()).records();
    }
    static QImage picture(Plotvane &c) { return PlotvanePrivate::get(c).picChart()->surface().image().copy(); }
    // The control's chart printed on a recording page.
    static std::vector<Record> printedPage(Plotvane &c)
    {
        RecordingSurface printer(kSW, kSH);
        printer.setTwipsPerPixel(1, 1);
        chart::print::PrintChart(printer, chart::print::GatherPrintInputs(state(c)));
        return printer.records();
    }

    ui::ScriptedMessageBoxes boxes;
    QString dbPath;
};

// The leftmost x of the lines that span one day (the segments of the close
// line, the overlays and the panel series), or -1 when there is none.
double leftmostSegment(const std::vector<Record> &records, double barWidth)
{
    double left = -1;
    for (const Record &r : records) {
        if (r.kind != surface::RecordKind::Line || std::fabs(std::fabs(r.x2 - r.x1) - barWidth) > 0.5)
            continue;
        const double x = std::min(r.x1, r.x2);
        left = left < 0 ? x : std::min(left, x);
    }
    return left;
}

} // namespace

TEST_F(SampleCharts, EveryLineEndsAtTheOldestLoadedDay)
{
    const struct {
        const char *symbol;
        int days; // shown, up to the oldest loaded day
    } cases[] = {{"MSFT", 65}, {"GOOG", 20}};
    // Every kind of panel that draws lines.
    const std::pair<int, int> panels[] = {{2, 3}, {4, 9}, {10, 6}, {11, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.symbol);
        auto control = newControl(true);
        control->setSymbol(c.symbol);
        const rt::Integer limit = control->EndingIndexLimit();
        control->setStartingIndex(rt::Integer(limit - c.days + 1));
        control->setEndingIndex(limit);
        for (const auto &[top, bottom] : panels) {
            SCOPED_TRACE(testing::Message() << "panels " << top << " " << bottom);
            save("TopIndicator", top);
            save("BottomIndicator", bottom);
            PlotvanePrivate::get(*control).setChartSurface(std::make_unique<RecordingSurface>(13500, 9000));
            control->Refresh();
            const chart::ChartState &s = state(*control);
            ASSERT_EQ(s.EndingIndex - s.StartingIndex + 1, c.days);

            // On the screen: the close line's oldest segment reaches day
            // EndingIndex; nothing reaches the plot's left edge (750 twips).
            const double oldestX = 13500 - c.days * double(s.BarWidth);
            EXPECT_DOUBLE_EQ(leftmostSegment(screen(*control), s.BarWidth), oldestX);

            // On the printed page likewise, left of x = 250.
            const rt::Single printBarWidth = rt::CSng((kSW - 750) / (c.days + 1));
            const double printOldestX =
                chart::print::PrintDayX(kSW - 500, s.StartingIndex, printBarWidth, s.EndingIndex);
            EXPECT_NEAR(leftmostSegment(printedPage(*control), printBarWidth), printOldestX, 1e-2);
        }
    }
}

// The calculations of the oldest days read the entries after them: those
// hold 0 whatever symbol was shown before, so MSFT after GOOG is MSFT on a
// fresh control, on the screen, on the printed page and in the arrays.
TEST_F(SampleCharts, MsftAfterGoogIsTheSameAsOnAFreshControl)
{
    save("TopIndicator", 2);    // RSI
    save("BottomIndicator", 3); // fast stochastic
    auto fresh = newControl(false);
    fresh->setSymbol("MSFT");
    auto after = newControl(false);
    after->setSymbol("GOOG");
    after->setSymbol("MSFT");
    ASSERT_EQ(after->StartingIndex(), fresh->StartingIndex());
    ASSERT_EQ(after->EndingIndex(), fresh->EndingIndex());

    const QImage want = picture(*fresh);
    const QImage got = picture(*after);
    ASSERT_EQ(got.size(), want.size());
    int differing = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            differing += got.pixel(x, y) != want.pixel(x, y);
    EXPECT_EQ(differing, 0);

    const std::vector<Record> wantPage = printedPage(*fresh);
    const std::vector<Record> gotPage = printedPage(*after);
    ASSERT_EQ(gotPage.size(), wantPage.size());
    for (std::size_t k = 0; k < wantPage.size(); ++k)
        ASSERT_EQ(toString(gotPage[k]), toString(wantPage[k])) << k;

    const PlotvanePrivate &f = PlotvanePrivate::get(*fresh);
    const PlotvanePrivate &a = PlotvanePrivate::get(*after);
    EXPECT_TRUE(a.ArrayClose() == f.ArrayClose());
    EXPECT_TRUE(a.ArrayVolume() == f.ArrayVolume());
}
