#include "panel_fixture.h"

#include <algorithm>

using chart::draw::PanelMACD;
using chart::draw::PanelMovingAverageOscillator;
using namespace panel_test;

namespace {

class OscillatorPanels : public PanelTest {
protected:
    // Closes of 100 with day `day` at 100 + jump.
    void loadFlatWithJump(int count, int day, float jump)
    {
        loadDays(count);
        for (int k = 1; k <= count; ++k)
            s.Series.ClosePrices(k) = 100;
        s.Series.ClosePrices(day) = 100 + jump;
    }
    // One panel drawn with a given bar width; the run-time error number or 0.
    int drawWithBarWidth(rt::Integer indicator, rt::Integer start, rt::Integer end, rt::Single width)
    {
        rec.clear();
        return draw_test::errorNumberOf(
            [&] { chart::draw::DrawIndicatorPanel(s, rec, 1, indicator, start, end, width); });
    }
};

double topMost(const std::vector<surface::Record> &r)
{
    double y = 1e9;
    for (const surface::Record &x : r)
        y = std::min({y, x.y1, x.y2});
    return y;
}

double bottomMost(const std::vector<surface::Record> &r)
{
    double y = -1e9;
    for (const surface::Record &x : r)
        y = std::max({y, x.y1, x.y2});
    return y;
}

} // namespace

TEST_F(OscillatorPanels, MovingAverageOscillatorSequenceAndScale)
{
    loadDays(300);
    ASSERT_EQ(draw(PanelMovingAverageOscillator, 1, 130), 0);
    const auto seq = sequence(rec.records());
    ASSERT_EQ(seq.size(), 7u);
    EXPECT_EQ(seq[0], "Line dot MAINGridColor x3");
    EXPECT_EQ(seq[1], "FilledBox TECHMAOscillatorColor x130");
    EXPECT_EQ(seq[2], "Line MAINRulersTextColor x3");
    EXPECT_EQ(seq[6], "Print MAINIndicatorLabelsColor 'MA Oscillator(5,10)'");

    // boxes stand on the middle row; the tallest reaches exactly the upper or the lower row
    const auto b = boxes();
    EXPECT_DOUBLE_EQ(b.front().y1, 4072.5);
    const bool reachesTop = topMost(b) == 3665;
    const bool reachesBottom = bottomMost(b) == 4480;
    EXPECT_TRUE(reachesTop || reachesBottom);
    EXPECT_GE(topMost(b), 3665);
    EXPECT_LE(bottomMost(b), 4480);
    // oldest day first, 2 px either side of its x for a window 129 days long
    EXPECT_NEAR(b.front().x1, 750 + barWidth(1, 130) + 15, 1e-3);
    EXPECT_NEAR(b.front().x2, 750 + barWidth(1, 130) - 15, 1e-3);

    // ticks all from 25 px; labels at 15, 20 and 15 px
    for (int k = 3; k < 6; ++k)
        EXPECT_DOUBLE_EQ(lines()[k].x1, 375);
    const auto t = texts();
    EXPECT_DOUBLE_EQ(t[0].state.currentX, 225);
    EXPECT_EQ(t[1].text, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(t[1].state.currentX, 300);
    EXPECT_DOUBLE_EQ(t[2].state.currentX, 225);
    EXPECT_EQ(t[2].text, QLatin1Char('-') + t[0].text);
}

TEST_F(OscillatorPanels, ScaleLabelsKeepOneDecimal)
{
    // With periods 1 and 2 the oscillator of day 1 is half its rise over day 2.
    save(QStringLiteral("MAOscillatorFast"), QStringLiteral("1"));
    save(QStringLiteral("MAOscillatorSlow"), QStringLiteral("2"));
    const struct {
        float rise;
        const char *top, *bottom;
    } cases[] = {{1, ".5", "-.5"}, {24.68f, "12.3", "-12.3"}, {2469.12f, "1234.6", "-1234.6"}};
    for (const auto &c : cases) {
        loadFlatWithJump(300, 1, c.rise);
        ASSERT_EQ(draw(PanelMovingAverageOscillator, 1, 130), 0);
        const auto t = texts();
        EXPECT_EQ(t[0].text, QString::fromLatin1(c.top));
        EXPECT_EQ(t[1].text, QStringLiteral("0"));
        EXPECT_EQ(t[2].text, QString::fromLatin1(c.bottom));
    }
}

TEST_F(OscillatorPanels, ZeroScaleDrawsNoSeries)
{
    loadDays(300);
    save(QStringLiteral("MAOscillatorFast"), QStringLiteral("7"));
    save(QStringLiteral("MAOscillatorSlow"), QStringLiteral("7"));
    save(QStringLiteral("MACDFirst"), QStringLiteral("20"));
    save(QStringLiteral("MACDSecond"), QStringLiteral("20"));
    const struct {
        rt::Integer kind;
        const char *title;
    } cases[] = {{PanelMovingAverageOscillator, "MA Oscillator(7,7)"}, {PanelMACD, "MACD (20,20,9)"}};
    for (const auto &c : cases) {
        ASSERT_EQ(draw(c.kind, 1, 130), 0) << c.title;
        EXPECT_TRUE(boxes().empty()) << c.title;
        EXPECT_EQ(lines().size(), 6u) << c.title; // reference lines and ticks
        const auto t = texts();
        ASSERT_EQ(t.size(), 4u);
        EXPECT_EQ(t[0].text, QStringLiteral(".0"));
        EXPECT_EQ(t[1].text, QStringLiteral("0"));
        EXPECT_EQ(t[2].text, QStringLiteral("-.0"));
        EXPECT_EQ(t[3].text, QString::fromLatin1(c.title));
    }
}

TEST_F(OscillatorPanels, MACDDrawsItsReferenceLinesLast)
{
    loadDays(300);
    ASSERT_EQ(draw(PanelMACD, 1, 130), 0);
    const std::vector<std::string> head = {
        "FilledBox TECHMACDSignalColor x130",
        "Line TECHMACDMA1Color x130",
        "Line TECHMACDMA2Color x130",
        "Line MAINRulersTextColor x3",
    };
    const auto seq = sequence(rec.records());
    ASSERT_EQ(seq.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(seq.begin(), seq.begin() + 4), head);
    EXPECT_EQ(seq[7], "Line dot MAINGridColor x3");
    EXPECT_EQ(seq[8], "Print MAINIndicatorLabelsColor 'MACD (12,26,9)'");
    // the series are drawn in the solid style the panel found
    EXPECT_EQ(rec.records()[140].state.drawStyle, surface::DrawStyle::Solid);

    // the MACD line fills the scale exactly; the histogram stands on the middle row
    const auto macd = inColour(s.ChartColors.TECHMACDMA1Color());
    EXPECT_TRUE(topMost(macd) == 3665 || bottomMost(macd) == 4480);
    EXPECT_GE(topMost(macd), 3665);
    EXPECT_LE(bottomMost(macd), 4480);
    EXPECT_DOUBLE_EQ(boxes().front().y1, 4072.5);
    EXPECT_NEAR(macd.front().x1, 750, 1e-3); // from day end + 1
}

TEST_F(OscillatorPanels, OldestLoadedDaysAreLeftOut)
{
    loadDays(300);
    s.EndingIndexLimit = 200;
    ASSERT_EQ(draw(PanelMovingAverageOscillator, 150, 199), 0);
    auto b = boxes();
    ASSERT_EQ(b.size(), 40u); // days 150..189
    EXPECT_DOUBLE_EQ(b.front().x1, geometry(150, 199).BarX(189) + 30);

    ASSERT_EQ(draw(PanelMACD, 150, 199), 0);
    EXPECT_EQ(boxes().size(), 14u);                                         // days 150..163
    EXPECT_EQ(inColour(s.ChartColors.TECHMACDMA1Color()).size(), 23u);    // days 150..172
    EXPECT_EQ(inColour(s.ChartColors.TECHMACDMA2Color()).size(), 14u);    // days 150..163
    EXPECT_EQ(texts().size(), 4u);
}

namespace {

struct Box {
    double x1, y1, x2, y2;
    bool operator==(const Box &) const = default;
};

std::vector<Box> shapes(const std::vector<surface::Record> &records)
{
    std::vector<Box> out;
    for (const surface::Record &r : records)
        out.push_back({r.x1, r.y1, r.x2, r.y2});
    return out;
}

} // namespace

// A window whose oldest day is the oldest loaded one of a full history would
// need closes past it; the panels draw what a shorter window shows (for MACD
// the one whose averages are seeded at the same day, 9974).
TEST_F(OscillatorPanels, DeepWindowsDrawWhatShorterWindowsDraw)
{
    loadDays(10000);
    ASSERT_EQ(s.EndingIndexLimit, 9999);
    const rt::Single width = 40;

    ASSERT_EQ(drawWithBarWidth(PanelMovingAverageOscillator, 9950, 9999, width), 0);
    const auto deep = shapes(boxes());
    EXPECT_EQ(deep.size(), 39u); // days 9950..9988
    ASSERT_EQ(drawWithBarWidth(PanelMovingAverageOscillator, 9950, 9989, width), 0);
    EXPECT_EQ(deep, shapes(boxes()));

    // A jump on day 9901 makes the largest MACD value a new one in both windows.
    s.Series.ClosePrices(9901) += 500;
    const chart::clsChartColors &c = s.ChartColors;
    ASSERT_EQ(drawWithBarWidth(PanelMACD, 9900, 9999, width), 0);
    const auto deepHistogram = shapes(boxes());
    const auto deepLine = shapes(inColour(c.TECHMACDMA1Color()));
    const auto deepSignal = shapes(inColour(c.TECHMACDMA2Color()));
    const QString deepScale = texts()[0].text;
    EXPECT_EQ(deepHistogram.size(), 63u); // days 9900..9962
    EXPECT_EQ(deepLine.size(), 72u);      // days 9900..9971
    ASSERT_EQ(drawWithBarWidth(PanelMACD, 9900, 9964, width), 0);
    EXPECT_EQ(deepHistogram, shapes(boxes()));
    EXPECT_EQ(deepSignal, shapes(inColour(c.TECHMACDMA2Color())));
    const auto line = shapes(inColour(c.TECHMACDMA1Color()));
    ASSERT_EQ(line.size(), 65u);
    EXPECT_EQ(std::vector<Box>(deepLine.end() - 65, deepLine.end()), line);
    EXPECT_EQ(texts()[0].text, deepScale);
}
