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

// The x of the oldest day a panel marks in the band y0..y1, right of
// plotLeft: the far end of its oldest one-day segment or the middle of its
// oldest one-day box; -1 when it marks none.
double oldestPanelMark(const std::vector<Record> &records, double y0, double y1, double plotLeft, double barWidth)
{
    double left = -1;
    for (const Record &r : records) {
        if (std::min(r.y1, r.y2) < y0 || std::max(r.y1, r.y2) > y1 || std::min(r.x1, r.x2) < plotLeft)
            continue;
        const double width = std::fabs(r.x2 - r.x1);
        double x = 0;
        if (r.kind == surface::RecordKind::Line && r.state.drawStyle == surface::DrawStyle::Solid &&
            std::fabs(width - barWidth) <= 0.5)
            x = std::min(r.x1, r.x2);
        else if (r.kind == surface::RecordKind::FilledBox && width < barWidth)
            x = (r.x1 + r.x2) / 2;
        else
            continue;
        left = left < 0 ? x : std::min(left, x);
    }
    return left;
}

} // namespace

// At the oldest days a panel draws only the days whose calculations read
// loaded days alone, on the screen and on the printed page: GOOG's oldest 20
// days and MSFT's 65, each panel kind in the top panel.
TEST_F(SampleCharts, PanelsDrawOnlyWholeDaysAtTheOldestDays)
{
    const struct {
        int kind;
        int screen; // the oldest day marked is EndingIndexLimit less this
        int page;
        bool boxes;
    } kinds[] = {
        {2, 8, 8, false},   // RSI(9)
        {3, 4, 4, false},   // fast stochastic %K(5)
        {4, 6, 6, false},   // slow stochastic %K(5)
        {5, 11, 11, true},  // MA oscillator(5,10)
        {6, 14, 14, false}, // Williams %R(14)
        {8, 1, 0, true},    // On Balance Volume (the page's starts from 0 on the oldest day)
        {9, 14, 14, false}, // directional movement(14)
        {11, 27, 27, false} // MACD(12,26,9): its line
    };
    for (const auto &[symbol, days] : {std::pair<const char *, int>{"GOOG", 20}, {"MSFT", 65}}) {
        auto control = newControl(true);
        control->setSymbol(symbol);
        const rt::Integer limit = control->EndingIndexLimit();
        control->setStartingIndex(rt::Integer(limit - days + 1));
        control->setEndingIndex(limit);
        save("BottomIndicator", 1);
        for (const auto &k : kinds) {
            SCOPED_TRACE(testing::Message() << symbol << " panel " << k.kind);
            save("TopIndicator", k.kind);
            PlotvanePrivate::get(*control).setChartSurface(std::make_unique<RecordingSurface>(13500, 9000));
            control->Refresh();
            const chart::ChartState &s = state(*control);
            ASSERT_EQ(s.EndingIndex - s.StartingIndex + 1, days);
            // No mark when the oldest day to mark is not newer than the
            // window's newest day, for a line (it joins that day to the next).
            const auto expected = [&](int offset, auto dayX) {
                const int day = limit - offset;
                return day - (k.boxes ? 0 : 1) < s.StartingIndex ? -1.0 : dayX(rt::Integer(day));
            };

            const double screenX = expected(k.screen, [&](rt::Integer day) {
                return 13500 - (day - s.StartingIndex + 1) * double(s.BarWidth);
            });
            EXPECT_NEAR(oldestPanelMark(screen(*control), 6000, 7500, 750, s.BarWidth), screenX, 1e-3);

            const rt::Single printBarWidth = rt::CSng((kSW - 750) / (days + 1));
            const double pageX = expected(k.page, [&](rt::Integer day) {
                return chart::print::PrintDayX(kSW - 500, s.StartingIndex, printBarWidth, day);
            });
            // The top band of the page: T = 2/3 of 5100 + 100, H/6 high.
            EXPECT_NEAR(oldestPanelMark(printedPage(*control), 3500, 4350, 250, printBarWidth), pageX, 1e-2);
        }
    }
}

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
