#include "chart/calc/moving_averages.h"
#include "chart/draw/draw_chart.h"
#include "chart/draw/price_overlays.h"
#include "draw_fixture.h"
#include "platform/settings/settings.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace draw_test;
using surface::Record;
using surface::RecordKind;

namespace {

// A 6735 x 5430 twips picture at 15 twips per pixel: the price area runs from
// y 225 to 3320, and price p lies at y 3245 - (p - 10) x 100.
constexpr double kW = 6735;
constexpr double kH = 5430;

double priceY(double p) { return 3245 - (p - 10) * 100; }

void setSetting(const char *key, const QString &value)
{
    settings::SaveSetting(settings::appName(), "Settings", key, value);
}

class PriceOverlaysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::freshSettingsStore();
        distinctColours(s.ChartColors);
        s.PriceGrid = {1, 20, 10};
        s.PriceScale = 100;
    }

    // Closes of the given days (index 1 first); open, high and low equal them.
    void closes(const std::vector<float> &values)
    {
        std::vector<Day> days;
        for (float v : values)
            days.push_back(Day{v, v, v, v});
        fillSeries(s, days);
    }
    // Only the given averages on (1, 2, 3), with their periods.
    void averages(std::initializer_list<std::pair<int, const char *>> on)
    {
        s.MovingAverage1 = s.MovingAverage2 = s.MovingAverage3 = 0;
        for (auto [which, period] : on) {
            (which == 1 ? s.MovingAverage1 : which == 2 ? s.MovingAverage2 : s.MovingAverage3) = -1;
            setSetting(which == 1 ? "MA1" : which == 2 ? "MA2" : "MA3", period);
        }
    }
    void draw(rt::Integer start, rt::Integer end)
    {
        s.BarWidth = float((kW - 750) / (end - start + 2));
        chart::draw::DrawPriceOverlays(s, rec, start, end);
    }
    double barX(int start, int i) const { return kW - (i - start + 1) * double(s.BarWidth); }

    // The segments the overlay draws for day values v(start .. last + 1).
    void expectSegments(const std::vector<Record> &lines, int start, int last, const rt::Array<float> &v,
                        int colour)
    {
        ASSERT_EQ(int(lines.size()), last - start + 1);
        for (int i = start; i <= last; ++i) {
            const Record &r = lines[i - start];
            EXPECT_EQ(r.color, colour) << r;
            EXPECT_DOUBLE_EQ(r.x1, barX(start, i)) << r;
            EXPECT_DOUBLE_EQ(r.x2, barX(start, i + 1)) << r;
            EXPECT_DOUBLE_EQ(r.y1, priceY(v(i))) << r;
            EXPECT_DOUBLE_EQ(r.y2, priceY(v(i + 1))) << r;
        }
    }

    chart::ChartState s;
    surface::RecordingSurface rec{kW, kH};
};

std::vector<float> wavyCloses(int days)
{
    std::vector<float> v;
    for (int i = 1; i <= days; ++i)
        v.push_back(15.0f + float(i % 5) * 0.25f - float(i % 3) * 0.5f);
    return v;
}

} // namespace

// The segments stop p days before the oldest loaded day: end + p equal to the
// limit keeps every day, one more loaded day short drops the oldest segment.
// Only averages up to last + 1 are computed; they are the ones a computation
// over the whole window gives.
TEST_F(PriceOverlaysTest, SegmentsStopWhereTheAverageRunsOutOfLoadedDays)
{
    closes(wavyCloses(40));
    averages({{1, "5"}});
    const struct {
        int limit;
        int last; // last day with a segment, start - 1 for none
    } cases[] = {{40, 10}, {15, 10}, {14, 9}, {10, 5}, {6, 1}, {5, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.limit);
        s.EndingIndexLimit = c.limit;
        rec.clear();
        draw(1, 10);
        rt::Array<float> whole(1, 10000);
        calc::CalculateMA(s.Series.ClosePrices, whole, 1, 11, 5);
        expectSegments(rec.ofKind(RecordKind::Line), 1, c.last, whole, s.ChartColors.PRICEMA1Color());
    }
}

// A window at the oldest end of a full history: the average would read closes
// past day 10000; the drawing stops its segments at the limit instead.
TEST_F(PriceOverlaysTest, OldestEndOfAFullHistoryDrawsWithoutFailing)
{
    closes(wavyCloses(9999));
    averages({{3, "50"}});
    s.BollingerBands = -1;
    setSetting("BBandsPeriods", "20");
    draw(9870, 9999);
    const auto lines = rec.ofKind(RecordKind::Line);

    rt::Array<float> average(1, 10000);
    calc::CalculateMA(s.Series.ClosePrices, average, 9870, 9950, 50);
    const std::vector<Record> ma(lines.begin(), lines.begin() + 80);
    expectSegments(ma, 9870, 9949, average, s.ChartColors.PRICEMA3Color());
    // Bands of 20 days: last = 9979, lower and upper segments for 9870..9979.
    EXPECT_EQ(lines.size(), 80u + 2 * 110u);
}

// Only the older end is tested, strictly inside 15 px .. the date ruler's top.
TEST_F(PriceOverlaysTest, SegmentDrawnOnlyWhenItsOlderEndLiesStrictlyInside)
{
    s.PriceGrid = {1, 4000, 0};
    s.PriceScale = 1; // y = 3245 - p
    // Days 2 and 6 lie exactly on the area's edges (y 225 and 3320), day 3 and
    // day 7 one twip inside, day 4 far above it.
    closes({1000, 3020, 3019, 5000, 1000, -75, -74, 1000, 1000, 1000});
    averages({{1, "1"}});
    draw(1, 6);
    const auto lines = rec.ofKind(RecordKind::Line);
    ASSERT_EQ(lines.size(), 3u);
    const double ys[][2] = {{225, 226}, {-1755, 2245}, {3320, 3319}};
    const int days[] = {2, 4, 6};
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(lines[k].x1, barX(1, days[k])) << lines[k];
        EXPECT_DOUBLE_EQ(lines[k].y1, ys[k][0]) << lines[k];
        EXPECT_DOUBLE_EQ(lines[k].y2, ys[k][1]) << lines[k];
    }
}

// Averages 1, 2, 3, then Envelopes (each day upper, then lower), then all lower
// Bollinger segments before all upper ones. Closes alternating 20 and 22 give
// a 2-day average of 21 and a 2-deviation band of 2.
TEST_F(PriceOverlaysTest, OverlaysInOrderWithTheirLines)
{
    std::vector<float> v;
    for (int i = 0; i < 12; ++i)
        v.push_back(i % 2 ? 22.0f : 20.0f);
    closes(v);
    averages({{1, "2"}, {2, "2"}, {3, "2"}});
    s.Envelopes = -1;
    s.BollingerBands = -1;
    setSetting("EnvelopesPeriods", "2");
    setSetting("BBandsPeriods", "2");
    draw(1, 4);
    const auto lines = rec.ofKind(RecordKind::Line);
    ASSERT_EQ(lines.size(), 3 * 4 + 2 * 4 + 2 * 4u);
    const chart::clsChartColors &c = s.ChartColors;
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(lines[k].color, c.PRICEMA1Color());
        EXPECT_EQ(lines[4 + k].color, c.PRICEMA2Color());
        EXPECT_EQ(lines[8 + k].color, c.PRICEMA3Color());
        EXPECT_DOUBLE_EQ(lines[k].y1, priceY(21));
        const Record &up = lines[12 + 2 * k];
        const Record &down = lines[13 + 2 * k];
        EXPECT_EQ(up.color, c.PRICEEnvelopesColor());
        EXPECT_DOUBLE_EQ(up.y2, priceY(1.1 * 21));
        EXPECT_DOUBLE_EQ(down.y2, priceY(0.9 * 21));
        EXPECT_DOUBLE_EQ(down.x1, barX(1, k + 1));
        EXPECT_EQ(lines[20 + k].color, c.PRICEBBColor());
        EXPECT_DOUBLE_EQ(lines[20 + k].y1, priceY(19));
        EXPECT_DOUBLE_EQ(lines[24 + k].y1, priceY(23));
        EXPECT_DOUBLE_EQ(lines[24 + k].x2, barX(1, k + 2));
    }
    EXPECT_EQ(rec.state().foreColor, 0); // the segments carry their own colour
}

// A period below 1 averages no days: that overlay draws nothing, the others go on.
TEST_F(PriceOverlaysTest, PeriodBelowOneDrawsNothing)
{
    closes(wavyCloses(30));
    averages({{1, "0"}, {2, "-3"}, {3, "2"}});
    s.Envelopes = -1;
    setSetting("EnvelopesPeriods", "-1");
    s.BollingerBands = -1;
    setSetting("BBandsPeriods", "0");
    draw(1, 10);
    const auto lines = rec.ofKind(RecordKind::Line);
    ASSERT_EQ(lines.size(), 10u);
    for (const Record &r : lines)
        EXPECT_EQ(r.color, s.ChartColors.PRICEMA3Color());
}

// The three average periods are read at every drawing, whatever the switches:
// a bad one fails the drawing right after the bars.
TEST_F(PriceOverlaysTest, BadAveragePeriodFailsTheDrawingAfterTheBars)
{
    const struct {
        const char *key, *value;
        int error;
    } cases[] = {{"MA2", "ten", rt::ErrTypeMismatch}, {"MA3", "40000", rt::ErrOverflow}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        testenv::freshSettingsStore();
        closes(wavyCloses(30));
        s.MovingAverage1 = s.MovingAverage2 = s.MovingAverage3 = 0;
        s.ChartType = chart::HighLowClose;
        setSetting(c.key, c.value);
        rec.clear();
        EXPECT_EQ(errorNumberOf([&] { chart::draw::DrawChart(s, rec, 1, 10); }), c.error);
        int bars = 0;
        for (const Record &r : rec.records())
            bars += r.color == s.ChartColors.MAINChartLineColor();
        EXPECT_EQ(bars, 2 * 10); // each day's bar and close mark
        EXPECT_TRUE(rec.ofKind(RecordKind::Print).empty()); // no ruler, no heading
        EXPECT_EQ(rec.records().back().color, s.ChartColors.MAINChartLineColor());
    }
}
