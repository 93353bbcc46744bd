#include "chart/control/plotvane_p.h"
#include "chart/draw/draw_chart.h"
#include "platform/runtime/dates.h"
#include "platform/settings/settings.h"
#include "platform/surface/recording_surface.h"
#include "tests/support/testenv.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <gtest/gtest.h>

using chart::Plotvane;
using surface::Record;
using surface::RecordKind;

namespace {

// 30 loaded days, day i on 2012-01-(32 - i): day 1 is 31 January, day 30 is
// 2 January. Windows of up to 29 days label every day by its day number, so
// the labels of a drawing tell which days it showed.
constexpr int kLoaded = 30;
double dateOf(int i) { return rt::dateSerial(2012, 1, 32 - i); }

// Dates the host set that match no day: a step must either replace them or
// leave them alone.
constexpr double kHostStartDate = 1.0;
constexpr double kHostEndDate = 2.0;

class SteppingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::freshSettingsStore();
        c = std::make_unique<Plotvane>();
        chart::PlotvanePrivate::get(*c).setChartSurface(std::make_unique<surface::RecordingSurface>(6735, 5430));
        chart::ChartState &s = chart::PlotvanePrivate::get(*c).state();
        for (int i = 1; i <= kLoaded; ++i) {
            s.Series.TradingDates(i) = dateOf(i);
            s.Series.HighPrices(i) = s.Series.LowPrices(i) = s.Series.OpenPrices(i) = s.Series.ClosePrices(i) =
                10.0f + 0.1f * i;
        }
    }
    void window(int start, int end, int limit)
    {
        c->setStartingIndex(rt::Integer(start));
        c->setEndingIndex(rt::Integer(end));
        c->setEndingIndexLimit(rt::Integer(limit));
        c->setStartingDate(kHostStartDate);
        c->setEndingDate(kHostEndDate);
    }
    surface::RecordingSurface &recording() { return static_cast<surface::RecordingSurface &>(chart::PlotvanePrivate::get(*c).chartSurface()); }

    // What the drawings since the last clear() showed: "none", "frame" (the
    // frame alone), "failed" (stopped before the date ruler) or the window
    // "start-end" read from the date labels of the last drawing.
    std::string drawn()
    {
        const auto &records = recording().records();
        if (records.empty())
            return "none";
        surface::RecordingSurface frame(6735, 5430);
        chart::draw::DrawFrame(chart::PlotvanePrivate::get(*c).state(), frame);
        if (records.size() == frame.records().size())
            return "frame";
        std::vector<int> days;
        for (const Record &r : recording().ofKind(RecordKind::Print))
            if (r.state.currentY == 3440) // the date labels' row
                days.push_back(32 - r.text.trimmed().section(',', 0, 0).toInt());
        if (days.empty())
            return "failed";
        return std::to_string(days.back()) + "-" + std::to_string(days.front());
    }

    std::unique_ptr<Plotvane> c;
};

} // namespace

// Each operation on a window: the indices, whether each end's date is put in
// step with it or left as the host set it, the timers (both running before),
// and what was drawn.
TEST_F(SteppingTest, StepsAndZoomTable)
{
    enum Dates { Kept, New, StartKept };
    const struct {
        const char *name;
        const char *operation;
        int start, end, limit;
        bool badMA2; // a setting that fails every drawing after its bars
        int wantStart, wantEnd;
        Dates dates;
        bool backwardRuns, forwardRuns;
        const char *drawn;
    } cases[] = {
        {"back", "GoOneDayBackward", 5, 14, 30, false, 6, 15, New, true, true, "6-15"},
        {"back at oldest", "GoOneDayBackward", 21, 30, 30, false, 21, 30, Kept, false, true, "21-30"},
        {"forward", "GoOneDayForward", 5, 14, 30, false, 4, 13, New, true, true, "4-13"},
        {"forward at newest", "GoOneDayForward", 1, 10, 30, false, 1, 10, Kept, true, false, "1-10"},
        {"back, nothing loaded", "GoOneDayBackward", 0, 0, 0, false, 0, 0, Kept, false, true, "frame"},
        // No day 0 - 1: nothing changes and nothing is drawn.
        {"forward, nothing loaded", "GoOneDayForward", 0, 0, 0, false, 0, 0, Kept, true, true, "none"},
        {"back past the series", "GoOneDayBackward", 9990, 10000, 12000, false, 9990, 10000, Kept, true, true,
         "none"},
        {"back, drawing fails", "GoOneDayBackward", 5, 14, 30, true, 6, 15, New, true, true, "failed"},
        {"zoom in, span 12", "ZoomIn", 5, 17, 30, false, 6, 16, New, true, true, "6-16"},
        {"zoom in, span 10", "ZoomIn", 6, 16, 30, false, 6, 16, New, true, true, "6-16"},
        {"zoom in, span 13", "ZoomIn", 5, 18, 30, false, 6, 17, New, true, true, "6-17"},
        {"zoom in, span 11", "ZoomIn", 6, 17, 30, false, 6, 17, New, true, true, "6-17"},
        {"zoom in, drawing fails", "ZoomIn", 5, 17, 30, true, 6, 16, New, true, true, "failed"},
        {"zoom in, nothing loaded", "ZoomIn", 0, 0, 0, false, 0, 0, Kept, true, true, "frame"},
        {"zoom out", "ZoomOut", 5, 14, 30, false, 4, 15, New, true, true, "4-15"},
        {"zoom out at newest", "ZoomOut", 1, 10, 30, false, 1, 11, New, true, true, "1-11"},
        {"zoom out at oldest", "ZoomOut", 21, 30, 30, false, 20, 30, New, true, true, "20-30"},
        {"zoom out at both", "ZoomOut", 1, 29, 29, false, 1, 29, New, true, true, "1-29"},
        {"zoom out, nothing loaded", "ZoomOut", 0, 0, 0, false, 0, 0, Kept, true, true, "frame"},
        {"zoom out from day 0", "ZoomOut", 0, 20, 30, false, 0, 21, StartKept, true, true, "frame"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        testenv::freshSettingsStore();
        if (k.badMA2)
            settings::SaveSetting(settings::appName(), "Settings", "MA2", "x");
        window(k.start, k.end, k.limit);
        chart::PlotvanePrivate::get(*c).TimerBackward()->setTickInterval(10);
        chart::PlotvanePrivate::get(*c).TimerForward()->setTickInterval(10);
        recording().clear();

        EXPECT_TRUE(QMetaObject::invokeMethod(c.get(), k.operation)); // and nothing escapes
        EXPECT_EQ(c->StartingIndex(), k.wantStart);
        EXPECT_EQ(c->EndingIndex(), k.wantEnd);
        EXPECT_EQ(c->StartingDate(), k.dates == New ? dateOf(k.wantStart) : kHostStartDate);
        EXPECT_EQ(c->EndingDate(), k.dates == Kept ? kHostEndDate : dateOf(k.wantEnd));
        EXPECT_EQ(chart::PlotvanePrivate::get(*c).TimerBackward()->isActive(), k.backwardRuns);
        EXPECT_EQ(chart::PlotvanePrivate::get(*c).TimerForward()->isActive(), k.forwardRuns);
        EXPECT_EQ(drawn(), k.drawn);
    }
}

// Steps run again at every tick of a running timer; the tick that finds the
// end of the series stops its timer after drawing the window once more.
TEST_F(SteppingTest, HeldBackwardButtonStepsUntilTheOldestDay)
{
    window(18, 27, 30);
    recording().clear();
    chart::PlotvanePrivate::get(*c).TimerBackward()->setTickInterval(10);
    QDeadlineTimer deadline(5000);
    while (chart::PlotvanePrivate::get(*c).TimerBackward()->isActive() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(chart::PlotvanePrivate::get(*c).TimerBackward()->isActive());
    EXPECT_EQ(c->StartingIndex(), 21);
    EXPECT_EQ(c->EndingIndex(), 30);
    EXPECT_EQ(c->StartingDate(), dateOf(21));
    EXPECT_EQ(c->EndingDate(), dateOf(30));
    // Four drawings of ten days: three steps and the one at the oldest day.
    // The first label of each is its oldest day's number.
    QStringList oldest;
    int labels = 0;
    for (const Record &r : recording().ofKind(RecordKind::Print))
        if (r.state.currentY == 3440 && labels++ % 10 == 0)
            oldest << r.text;
    EXPECT_EQ(labels, 40);
    EXPECT_EQ(oldest, QStringList({"4,Jan,12", "3,Jan,12", "2,Jan,12", "2,Jan,12"}));
}

// A failing tick ends silently and leaves its timer running.
TEST_F(SteppingTest, FailingTickKeepsItsTimerRunning)
{
    window(0, 0, 0);
    recording().clear();
    chart::PlotvanePrivate::get(*c).TimerForward()->setTickInterval(10);
    QDeadlineTimer deadline(100);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(chart::PlotvanePrivate::get(*c).TimerForward()->isActive());
    EXPECT_EQ(c->StartingIndex(), 0);
    EXPECT_EQ(c->EndingIndex(), 0);
    EXPECT_TRUE(recording().records().empty());
}
