#include "print_fixture.h"

#include "chart/calc/moving_averages.h"
#include "chart/print/print_colors.h"
#include "chart/print/print_steps.h"
#include "platform/settings/settings.h"

#include <cmath>

using namespace print_test;
namespace PrintColors = chart::print::PrintColors;

namespace {

// Closes wandering between 8.5 and 11.5 inside the grid 8..12 (step 1): the
// grid's top line, price 12, lies exactly at y 105.
std::vector<Day> wave(int days)
{
    std::vector<Day> out;
    for (int k = 0; k < days; ++k) {
        const float c = float(10 + 1.5 * std::sin(k / 3.0));
        out.push_back({c, c + 0.2f, c - 0.2f, c});
    }
    return out;
}

class OverlaysTest : public PrintTest {
protected:
    // `days` loaded days; the window shows `shown` of them from `start`.
    void load(int days, int start, int shown)
    {
        chart(wave(days), 1, 8, 12);
        s.StartingIndex = rt::Integer(start);
        s.EndingIndex = rt::Integer(start + shown - 1);
        s.ChartType = 3; // no bars
        // Empty panels: the lines of the page are the overlays' alone.
        save("TopIndicator", "0");
        save("BottomIndicator", "0");
    }
    void save(const QString &key, const QString &value)
    {
        settings::SaveSetting(settings::appName(), "Settings", key, value);
    }
    // The p-day means of the closes, by day index.
    rt::Array<rt::Single> averages(int p, int to) const
    {
        rt::Array<rt::Single> a(1, chart::kSeriesSize);
        calc::CalculateMA(s.Series.ClosePrices, a, s.StartingIndex, rt::Integer(to), rt::Integer(p));
        return a;
    }
};

} // namespace

// Each average in its colour, two pixels wide, one segment a day from the
// newest day shown; the width is 1 again afterwards.
TEST_F(OverlaysTest, MovingAveragesInTheirColours)
{
    load(200, 1, 40);
    s.MovingAverage1 = s.MovingAverage2 = s.MovingAverage3 = -1;
    save("MA2", "5");
    print();
    const std::pair<int, surface::Color> overlays[] = {
        {3, PrintColors::MovingAverage1}, {5, PrintColors::MovingAverage2}, {50, PrintColors::MovingAverage3}};
    for (const auto &[p, color] : overlays) {
        const auto lines = linesIn(color);
        ASSERT_EQ(lines.size(), 40u) << "period " << p;
        const auto ma = averages(p, 41);
        for (int i = 1; i <= 40; ++i) {
            const Record &r = lines[i - 1];
            EXPECT_FLOAT_EQ(r.x1, float(x(i)));
            EXPECT_FLOAT_EQ(r.y1, float(y(ma(i))));
            EXPECT_FLOAT_EQ(r.x2, float(x(i + 1)));
            EXPECT_FLOAT_EQ(r.y2, float(y(ma(i + 1))));
            EXPECT_EQ(r.state.drawWidth, 2);
        }
    }
    EXPECT_EQ(printer.records().back().state.drawWidth, 1);
}

// All switches off: no overlay.
TEST_F(OverlaysTest, NothingWhenAllAreOff)
{
    load(100, 1, 40);
    print();
    for (surface::Color c : {PrintColors::MovingAverage1, PrintColors::MovingAverage2, PrintColors::MovingAverage3,
                             PrintColors::Envelopes})
        EXPECT_TRUE(linesIn(c).empty());
    for (const Record &r : ofKind(RecordKind::Line))
        if (r.y1 < TwoThirds || r.y2 < TwoThirds) { // the panels below draw their own widths
            EXPECT_EQ(r.state.drawWidth, 1);
        }
}

// Period 1 runs through the closes of the shown days, the last segment to
// day last + 1; with the window at the oldest loaded day, a period-p average
// stops p days before it; a window too near it draws nothing.
TEST_F(OverlaysTest, LastDayOfAnAverage)
{
    save("MA1", "1");
    load(60, 1, 60); // EndingIndex = EndingIndexLimit
    s.MovingAverage1 = s.MovingAverage3 = -1;
    print();
    const auto ma1 = linesIn(PrintColors::MovingAverage1);
    ASSERT_EQ(ma1.size(), 59u); // days 1 .. 60 - 1
    EXPECT_FLOAT_EQ(ma1.front().y1, float(y(s.Series.ClosePrices(1))));
    EXPECT_FLOAT_EQ(ma1.back().x2, float(x(60)));
    EXPECT_FLOAT_EQ(ma1.back().y2, float(y(s.Series.ClosePrices(60))));
    const auto ma3 = linesIn(PrintColors::MovingAverage3);
    ASSERT_EQ(ma3.size(), 10u); // days 1 .. 60 - 50
    EXPECT_FLOAT_EQ(ma3.back().x2, float(x(60 - 49)));

    load(60, 15, 40); // EndingIndexLimit - 50 = 10 < StartingIndex
    s.MovingAverage3 = -1;
    print();
    EXPECT_TRUE(linesIn(PrintColors::MovingAverage3).empty());
}

// A segment is drawn when its older end lies strictly inside the grid's span:
// a newer end above the chart does not matter, an older end on y 105 does.
TEST_F(OverlaysTest, SegmentRuleTestsTheOlderEnd)
{
    save("MA1", "1");
    load(10, 1, 5);
    s.Series.ClosePrices(1) = 13;  // newer end above the chart
    s.Series.ClosePrices(3) = 12;  // exactly y 105
    s.Series.ClosePrices(5) = 7.9f; // below the bottom line
    s.MovingAverage1 = -1;
    print();
    ASSERT_FLOAT_EQ(float(y(12)), 105);
    std::vector<float> from;
    for (const Record &r : linesIn(PrintColors::MovingAverage1))
        from.push_back(r.x1);
    // Segments 1-2 and 3-4 drawn, 2-3 (older end at 105) and 4-5 (below) not, 5-6 drawn.
    EXPECT_EQ(from, (std::vector<float>{float(x(1)), float(x(3)), float(x(5))}));
}

// Bollinger Bands: for each day the lower band, then the upper one, at the
// average minus and plus the band; the deviation keeps its fraction.
TEST_F(OverlaysTest, BollingerBandsLowerThenUpper)
{
    load(200, 1, 30);
    save("BBandsPeriods", "10");
    save("BBandsDeviation", "1.5");
    s.BollingerBands = -1;
    print();
    const auto lines = linesIn(PrintColors::BollingerBands);
    std::vector<Record> bands;
    for (const Record &r : lines)
        if (r.state.drawWidth == 2)
            bands.push_back(r);
    ASSERT_EQ(bands.size(), 60u);
    const auto ma = averages(10, 41);
    rt::Array<rt::Single> band(1, chart::kSeriesSize);
    calc::CalculateBollingerBands(s.Series.ClosePrices, ma, band, 1, 31, 10, 1.5f);
    for (int i = 1; i <= 30; ++i) {
        EXPECT_FLOAT_EQ(bands[2 * i - 2].y1, float(y(ma(i) - band(i))));
        EXPECT_FLOAT_EQ(bands[2 * i - 2].y2, float(y(ma(i + 1) - band(i + 1))));
        EXPECT_FLOAT_EQ(bands[2 * i - 1].y1, float(y(ma(i) + band(i))));
    }
}

// Envelopes: upper, then lower, at a whole percentage ("2.5" is taken as 2).
TEST_F(OverlaysTest, EnvelopesAtAWholePercentage)
{
    load(200, 1, 30);
    save("EnvelopesPeriods", "5");
    save("EnvelopesOffset", "2.5");
    s.Envelopes = -1;
    print();
    const auto lines = linesIn(PrintColors::Envelopes);
    ASSERT_EQ(lines.size(), 60u);
    const auto ma = averages(5, 31);
    for (int i = 1; i <= 30; ++i) {
        EXPECT_FLOAT_EQ(lines[2 * i - 2].y1, float(y(ma(i) * 1.02)));
        EXPECT_FLOAT_EQ(lines[2 * i - 1].y1, float(y(ma(i) * 0.98)));
        EXPECT_EQ(lines[2 * i - 1].state.drawWidth, 2);
    }
}

// A setting that is not a number leaves its period 0: that overlay draws
// nothing, the others and the rest of the page still print.
TEST_F(OverlaysTest, BadSettingSkipsOnlyItsOverlay)
{
    load(200, 1, 30);
    save("MA2", "ten");
    s.MovingAverage1 = s.MovingAverage2 = s.MovingAverage3 = -1;
    print();
    EXPECT_FALSE(linesIn(PrintColors::MovingAverage1).empty());
    EXPECT_TRUE(linesIn(PrintColors::MovingAverage2).empty());
    EXPECT_FALSE(linesIn(PrintColors::MovingAverage3).empty());
    EXPECT_EQ(printer.records().back().kind, RecordKind::EndDoc);
}

// A window deep in a long history (past the 5000th day) prints its overlays
// as the screen shows them, up to the oldest loaded days.
TEST_F(OverlaysTest, DeepWindowsPrintTheirOverlays)
{
    load(9999, 9900, 100); // EndingIndex = EndingIndexLimit = 9999
    save("BBandsDeviation", "0.5"); // bands inside the chart
    s.MovingAverage1 = s.BollingerBands = s.Envelopes = -1;
    print();
    const auto ma1 = linesIn(PrintColors::MovingAverage1);
    ASSERT_EQ(ma1.size(), 97u); // days 9900 .. 9999 - 3
    const auto ma = averages(3, 9997);
    EXPECT_FLOAT_EQ(ma1.back().y2, float(y(ma(9997))));
    EXPECT_EQ(linesIn(PrintColors::Envelopes).size(), 2u * 80); // 9900 .. 9999 - 20
    std::size_t bands = 0;
    for (const Record &r : linesIn(PrintColors::BollingerBands))
        bands += r.state.drawWidth == 2;
    EXPECT_EQ(bands, 2u * 80);
}

// The values the overlays drew with stay on the page for the legend: a whole
// offset, the deviation with its fraction, 0 for a setting that is not a
// number and for an overlay that is off (its settings are not read).
TEST_F(OverlaysTest, ValuesKeptForTheLegend)
{
    load(200, 1, 30);
    save("MA1", "bad");
    save("MA3", "7");
    save("EnvelopesOffset", "2.5");
    save("BBandsDeviation", "2.5");
    s.MovingAverage1 = s.BollingerBands = s.Envelopes = -1;
    const chart::print::PrintInputs in = chart::print::GatherPrintInputs(s);
    chart::print::PrintPage page(printer, in);
    chart::print::PrintPriceOverlays(page);
    const chart::print::PrintOverlayParameters &v = page.overlays;
    EXPECT_EQ(v.MA1, 0);
    EXPECT_EQ(v.MA2, 0);
    EXPECT_EQ(v.MA3, 0);
    EXPECT_EQ(v.BBandsPeriods, 20);
    EXPECT_FLOAT_EQ(v.BBandsDeviation, 2.5f);
    EXPECT_EQ(v.EnvelopesPeriods, 20);
    EXPECT_EQ(v.EnvelopesOffset, 2);
}
