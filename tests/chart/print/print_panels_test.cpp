#include "print_panel_fixture.h"
#include "tests/support/runtime_checks.h"
#include "tests/support/testenv.h"

#include <algorithm>

using namespace print_test;
using surface::RecordKind;
using surface::rgb;

namespace {

using Seq = std::vector<std::string>;

constexpr surface::Color kRed = rgb(255, 0, 0);


class PrintKindsTest : public PrintPanelTest {
protected:
    void flat(int from, int to, float price, rt::Long v = 1000)
    {
        for (int i = from; i <= to; ++i)
            day(i, price, price, price, v);
    }
    // Segments of one colour and width, oldest first.
    std::vector<surface::Record> segmentsIn(surface::Color c) const
    {
        std::vector<surface::Record> out;
        for (const auto &r : segments())
            if (r.color == c)
                out.push_back(r);
        return out;
    }
};

TEST_F(PrintKindsTest, VolumeBarsStandOnTheBottomLineNewestFirstWithThousandsLabels)
{
    const rt::Long v[] = {2600000, 1000000, 0, 500000, 2000000};
    for (int i = 1; i <= 5; ++i)
        day(i, 11, 9, 10, v[i - 1]);
    ASSERT_EQ(print(1, 1, 5), 0);
    EXPECT_EQ(sequence(rec.records()),
              (Seq{"line.dot #000000 x2", "box #008000 x5", "line #000000 x3", "text '2.6 M'", "text '1.3 M'",
                   "text '0'"}));
    const auto g = geometry(1, 5);
    const auto b = boxes();
    // Day 1 first, rightmost, reaching the top line; day 3 has no height.
    EXPECT_FLOAT_EQ(b[0].x1, rt::CSng(g.X(1) + 12));
    EXPECT_FLOAT_EQ(b[0].x2, rt::CSng(g.X(1) - 12));
    EXPECT_FLOAT_EQ(b[0].y1, rt::CSng(g.bottomLine()));
    EXPECT_FLOAT_EQ(b[0].y2, rt::CSng(g.topLine()));
    EXPECT_FLOAT_EQ(b[2].y2, rt::CSng(g.bottomLine()));
    EXPECT_GT(b[0].x1, b[4].x1);
}

TEST_F(PrintKindsTest, VolumeLabelsAndTheWindowWithoutVolume)
{
    flat(1, 5, 10, 50);
    ASSERT_EQ(print(1, 1, 5), 0);
    EXPECT_EQ(texts(), (std::vector<QString>{"", "", "0"}));

    rec.clear();
    flat(1, 5, 10, 0);
    EXPECT_NE(print(1, 1, 5), 0); // the first bar divides by the largest volume, 0
    EXPECT_EQ(sequence(rec.records()), (Seq{"line.dot #000000 x2"}));
}

TEST_F(PrintKindsTest, RsiIsOneWideLineAndAFlatStretchLiesOnTheBottomLine)
{
    flat(1, 40, 20);
    ASSERT_EQ(print(2, 1, 10), 0);
    EXPECT_EQ(sequence(rec.records()), (Seq{"line.dot #000000 x3", "line.w2 #000000 x10", "line #000000 x3",
                                            "text '100'", "text '50'", "text '0'"}));
    const auto g = geometry(1, 10);
    for (const auto &s : segments()) {
        EXPECT_FLOAT_EQ(s.y1, rt::CSng(g.bottomLine()));
        EXPECT_FLOAT_EQ(s.y2, rt::CSng(g.bottomLine()));
    }

    // A one-day window: one segment from the plot's left edge to the day.
    rec.clear();
    waveDays(40);
    ASSERT_EQ(print(2, 5, 5), 0);
    const auto one = segments();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].x1, 250);
    EXPECT_FLOAT_EQ(one[0].x2, 6100 - 5850 / 2.0);
}

TEST_F(PrintKindsTest, FastStochasticWithOneDayWindowsUsesTheDaysOwnRange)
{
    waveDays(40);
    day(1, 12, 8, 11, 1000);
    save(QStringLiteral("FS_K"), QStringLiteral("1"));
    ASSERT_EQ(print(3, 1, 10), 0);
    EXPECT_EQ(sequence(rec.records()), (Seq{"line.dot #000000 x3", "line.w2 #000000 x10", "line.w2 #ff0000 x10",
                                            "line #000000 x3", "text '100'", "text '50'", "text '0'"}));
    const auto k = segmentsIn(0);
    EXPECT_FLOAT_EQ(k.back().y2, rt::CSng(geometry(1, 10).PercentY(75)));

    // %D runs through the day after the window: its oldest segment starts at
    // the average of %K over days 11..15 (75, 25, 50, 100 and 0).
    const float closes[] = {11, 9, 10, 12, 8};
    for (int i = 11; i <= 15; ++i)
        day(i, 12, 8, closes[i - 11], 1000);
    rec.clear();
    ASSERT_EQ(print(3, 1, 10), 0);
    const auto d = segmentsIn(kRed);
    ASSERT_EQ(d.size(), 10u);
    EXPECT_FLOAT_EQ(d.front().x1, 250);
    EXPECT_NEAR(d.front().y1, geometry(1, 10).PercentY(50), 0.01);
}

TEST_F(PrintKindsTest, SlowStochasticAveragesThreeDaysOfWindowsAndCloses)
{
    waveDays(40);
    day(1, 12, 8, 11, 1000);
    day(2, 14, 10, 12, 1000);
    day(3, 10, 6, 7, 1000);
    save(QStringLiteral("SS_K"), QStringLiteral("1"));
    ASSERT_EQ(print(4, 1, 10), 0);
    // Lows 8, 10, 6 and highs 12, 14, 10 average to 8 and 12, the closes to 10.
    EXPECT_FLOAT_EQ(segmentsIn(0).back().y2, rt::CSng(geometry(1, 10).PercentY(50)));
    EXPECT_EQ(segmentsIn(kRed).size(), 10u);
}

TEST_F(PrintKindsTest, StochasticWindowWithoutRangePrintsOnlyTheReferenceLines)
{
    flat(1, 40, 20);
    for (const rt::Integer code : {3, 4}) {
        rec.clear();
        EXPECT_EQ(print(code, 1, 10), rt::ErrOverflow) << code; // 0 / 0
        EXPECT_EQ(sequence(rec.records()), (Seq{"line.dot #000000 x3"})) << code;
    }
}

TEST_F(PrintKindsTest, MovingAverageOscillatorBoxesFromTheMiddleLineScaledByTheLargestMagnitude)
{
    flat(1, 40, 10);
    day(1, 15, 14, 14.92f, 1000);
    save(QStringLiteral("MAOscillatorFast"), QStringLiteral("1"));
    save(QStringLiteral("MAOscillatorSlow"), QStringLiteral("2"));
    ASSERT_EQ(print(5, 1, 3), 0);
    EXPECT_EQ(sequence(rec.records()), (Seq{"line.dot #000000 x3", "box #00c800 x3", "line #000000 x3",
                                            "text '2.5'", "text '0'", "text '-2.5'"}));
    const auto g = geometry(1, 3);
    const auto b = boxes();
    // Oldest first; day 1 (2.46) reaches the top line.
    EXPECT_FLOAT_EQ(b[2].y1, rt::CSng(g.topLine()));
    EXPECT_FLOAT_EQ(b[2].y2, rt::CSng(g.middleLine()));
    EXPECT_FLOAT_EQ(b[0].y1, rt::CSng(g.middleLine()));

    // Unchanged closes: S = 0 fails at the first box.
    rec.clear();
    flat(1, 40, 10);
    EXPECT_NE(print(5, 1, 10), 0);
    EXPECT_EQ(sequence(rec.records()), (Seq{"line.dot #000000 x3"}));

    // A window with End < Start: the scale starts from 0 and takes no day,
    // whatever the oscillator of Start (-2.46 here).
    rec.clear();
    day(2, 15, 5, 5.08f, 1000);
    ASSERT_EQ(print(5, 2, 1), 0);
    EXPECT_EQ(sequence(rec.records()),
              (Seq{"line.dot #000000 x3", "line #000000 x3", "text '0.0'", "text '0'", "text '-0.0'"}));
}

TEST_F(PrintKindsTest, WilliamsLevelLinesAndTheRecoveryAfterARangelessStretch)
{
    waveDays(80);
    flat(20, 24, 50);
    save(QStringLiteral("Williams"), QStringLiteral("5"));
    ASSERT_EQ(print(6, 1, 40), 0);
    EXPECT_EQ(sequence(rec.records()),
              (Seq{"line.dot #000000 x3", "line #000000 x2", "line.w2 #000000 x40", "line #000000 x3", "text '0'",
                   "text '-50'", "text '-100'"}));
    const auto g = geometry(1, 40);
    const auto all = lines();
    EXPECT_FLOAT_EQ(all[3].y1, rt::CSng(g.middleLine() + 0.3 * g.scaleHeight())); // -80
    EXPECT_FLOAT_EQ(all[4].y1, rt::CSng(g.middleLine() - 0.3 * g.scaleHeight())); // -20
    EXPECT_EQ(all[3].x1, 250);
    EXPECT_EQ(all[3].x2, 6100);

    // The calculation stopped at day 20, the first window without a range:
    // from there to the oldest day the line lies on the top line (W = 0).
    const auto line = segmentsIn(0);
    const float top = rt::CSng(g.topLine());
    for (int i = 40; i >= 20; --i) {
        const auto &s = line[std::size_t(40 - i)];
        EXPECT_EQ(s.y1, top) << i;
        EXPECT_EQ(s.y2, top) << i;
    }
    EXPECT_NE(line[21].y2, top); // day 19
}

TEST_F(PrintKindsTest, WilliamsEndsOfTheScale)
{
    // Day 1 closes at its window's highest high, day 2 at its lowest low.
    waveDays(40);
    day(1, 60, 40, 60, 1000);
    day(2, 55, 30, 30, 1000);
    save(QStringLiteral("Williams"), QStringLiteral("2"));
    ASSERT_EQ(print(6, 1, 5), 0);
    const auto g = geometry(1, 5);
    const auto line = segmentsIn(0);
    EXPECT_FLOAT_EQ(line.back().y2, rt::CSng(g.topLine()));
    EXPECT_FLOAT_EQ(line.back().y1, rt::CSng(g.bottomLine()));
}

TEST_F(PrintKindsTest, AccumulationDistributionBelowZeroLabelsItsScale)
{
    // Closing on the low every day: the line falls by each day's volume, from
    // -1,000 on day 5 to -5,000 on day 1; the labels name the scale, 5,000.
    for (int i = 1; i <= 10; ++i)
        day(i, 12, 8, 8, 1000);
    ASSERT_EQ(print(7, 1, 5), 0);
    EXPECT_EQ(sequence(rec.records()), (Seq{"line.dot #000000 x3", "box #009400 x5", "line #000000 x3",
                                            "text '5,0 T'", "text '0'", "text '-5,0 T'"}));
    // S is the magnitude of the smallest value (-5000): day 1 reaches the bottom line.
    EXPECT_FLOAT_EQ(boxes().back().y1, rt::CSng(geometry(1, 5).bottomLine()));
}

TEST_F(PrintKindsTest, AccumulationDistributionWithoutVolumeFailsAgainAfterTheRestart)
{
    for (int i = 1; i <= 10; ++i)
        day(i, 12, 8, 10.5f, 0);
    EXPECT_NE(print(7, 1, 5), 0);
    EXPECT_EQ(sequence(rec.records()), (Seq{"line.dot #000000 x3"}));
}

TEST_F(PrintKindsTest, OnBalanceVolumeRisesFromZeroOnTheOldestDay)
{
    for (int i = 1; i <= 10; ++i)
        day(i, 30 - i + 1, 30 - i - 1, 30 - i, 1000);
    ASSERT_EQ(print(8, 1, 5), 0);
    EXPECT_EQ(sequence(rec.records()), (Seq{"line.dot #000000 x3", "box #006400 x5", "line #000000 x3",
                                            "text '4.0 T'", "text '0'", "text '-4.0 T'"}));
    const auto g = geometry(1, 5);
    const auto b = boxes();
    EXPECT_FLOAT_EQ(b.front().y1, rt::CSng(g.middleLine())); // day 5: no height
    EXPECT_FLOAT_EQ(b.back().y1, rt::CSng(g.topLine()));     // day 1: the sum of days 1..4

    // Millions, and the one-day window whose scale is 0.
    rec.clear();
    volume(1) = 2345678 - 3000;
    ASSERT_EQ(print(8, 1, 5), 0);
    EXPECT_EQ(texts(), (std::vector<QString>{"2.3 M", "0", "-2.3 M"}));
    rec.clear();
    EXPECT_NE(print(8, 3, 3), 0);
    EXPECT_EQ(sequence(rec.records()), (Seq{"line.dot #000000 x3"}));
}

TEST_F(PrintKindsTest, DirectionalMovementRunsAlongTheBottomLineFromARangelessStretch)
{
    // Whole prices and a period of 4 keep the averages exact.
    for (int i = 1; i <= 60; ++i)
        day(i, float(40 + (i * 7) % 9), float(30 + (i * 5) % 7), float(35 + (i * 3) % 5), 1000);
    flat(20, 23, 36);
    close(24) = 36;
    save(QStringLiteral("DMI"), QStringLiteral("4"));
    symbol = QStringLiteral("^GSPC"); // no index test for this kind
    ASSERT_EQ(print(9, 1, 40), 0);
    EXPECT_EQ(sequence(rec.records()), (Seq{"line.dot #000000 x3", "line.w2 #00ff00 x40", "line.w2 #ff0000 x40",
                                            "line #000000 x3", "text '1.0'", "text '0.5'", "text '0'"}));
    const float bottom = rt::CSng(geometry(1, 40).bottomLine());
    for (const surface::Color c : {rgb(0, 255, 0), kRed}) {
        const auto line = segmentsIn(c);
        ASSERT_EQ(line.size(), 40u) << "segments in colour " << std::hex << c;
        for (int i = 40; i >= 20; --i) {
            EXPECT_EQ(line[std::size_t(40 - i)].y1, bottom) << i;
            EXPECT_EQ(line[std::size_t(40 - i)].y2, bottom) << i;
        }
        if (c == rgb(0, 255, 0)) {
            EXPECT_NE(line[21].y2, bottom); // day 19
        }
    }
}

TEST_F(PrintKindsTest, ChaikinOldestDaysOnTheMiddleLineAndLabelsOfANegativeOscillator)
{
    // The accumulation falls by 1,000 a day: -3,500 on every computed day, so
    // the largest value is the 0 of the oldest days and the labels name the
    // scale, 3,500.
    for (int i = 1; i <= 60; ++i)
        day(i, 12, 8, 8, 1000);
    ASSERT_EQ(print(10, 1, 30), 0);
    EXPECT_EQ(sequence(rec.records()), (Seq{"line.dot #000000 x3", "line.w2 #940000 x30", "line #000000 x3",
                                            "text ' 3,5 T'", "text '0'", "text '-3,5 T'"}));
    const auto g = geometry(1, 30);
    const float middle = rt::CSng(g.middleLine());
    const auto line = segmentsIn(rgb(148, 0, 0));
    // The ten oldest days (21..30) carry 0; day 20 is the oldest computed.
    for (int i = 30; i >= 21; --i)
        EXPECT_EQ(line[std::size_t(30 - i)].y2, middle) << i;
    EXPECT_EQ(line[10].y1, middle);
    EXPECT_GT(line[10].y2, middle);
}

TEST_F(PrintKindsTest, ChaikinWithoutComputedDaysLeavesTheWidthAtTwoForTheNextPanel)
{
    waveDays(60);
    ASSERT_NE(print(10, 1, 10), 0); // End - Start = 9 < ChaikinLong
    EXPECT_EQ(sequence(rec.records()), (Seq{"line.dot #000000 x3"}));
    EXPECT_EQ(rec.state().drawWidth, 2);
    rec.clear();
    ASSERT_EQ(print(11, 1, 10, 2), 0);
    EXPECT_EQ(segmentsIn(0).front().state.drawWidth, 2);
}

TEST_F(PrintKindsTest, MacdDrawsEachDaysBoxUnderItsTwoSegments)
{
    waveDays(200);
    ASSERT_EQ(print(11, 1, 3), 0);
    auto seq = sequence(rec.records());
    seq.resize(11);
    EXPECT_EQ(seq, (Seq{"line.dot #000000 x3", "box #3a6ea5", "line #000000", "line #ff0000", "box #3a6ea5",
                        "line #000000", "line #ff0000", "box #3a6ea5", "line #000000", "line #ff0000",
                        "line #000000 x3"}));
    const auto labels = texts();
    EXPECT_EQ(labels[1], QStringLiteral("0"));
    EXPECT_EQ(labels[2], QLatin1Char('-') + labels[0]);
    // The MACD line sets the scale: its largest magnitude reaches a reference line.
    const auto g = geometry(1, 3);
    bool reachesLine = false;
    for (const auto &l : segmentsIn(0))
        reachesLine |= l.y2 == rt::CSng(g.topLine()) || l.y2 == rt::CSng(g.bottomLine());
    EXPECT_TRUE(reachesLine);

    // Exact values. With periods 1, 3 and 3 the first average is the close and
    // the others weigh each day by 1/2. Closes 15, 6, 15 on days 1..3 after 9s:
    // the second average is 12, 9, 12 and MACD 3, -3, 3 (0 from day 4 on). The
    // signal is seeded at End + 1 = 3 with (3 + 0 + 0) / 3 = 1, then runs -1, 1;
    // the histogram MACD - signal is -2 on day 2 and 2 on day 1. S = 3.
    flat(1, 40, 9);
    close(1) = 15;
    close(2) = 6;
    close(3) = 15;
    save(QStringLiteral("MACDFirst"), QStringLiteral("1"));
    save(QStringLiteral("MACDSecond"), QStringLiteral("3"));
    save(QStringLiteral("MACDSignal"), QStringLiteral("3"));
    rec.clear();
    ASSERT_EQ(print(11, 1, 2), 0);
    EXPECT_EQ(texts(), (std::vector<QString>{"3.0", "0", "-3.0"}));
    const auto exact = geometry(1, 2);
    const auto yOf = [&](double v) { return rt::CSng(exact.CentredY(v, 3)); };
    const auto hist = boxes();
    const auto macdLine = segmentsIn(0);
    const auto signalLine = segmentsIn(kRed);
    ASSERT_EQ(hist.size(), 2u);
    ASSERT_EQ(macdLine.size(), 2u);
    ASSERT_EQ(signalLine.size(), 2u);
    // Day 2, then day 1.
    EXPECT_FLOAT_EQ(hist[0].y1, yOf(-2));
    EXPECT_FLOAT_EQ(hist[1].y1, yOf(2));
    EXPECT_FLOAT_EQ(macdLine[0].y1, yOf(3));
    EXPECT_FLOAT_EQ(macdLine[0].y2, yOf(-3));
    EXPECT_FLOAT_EQ(macdLine[1].y2, yOf(3));
    EXPECT_FLOAT_EQ(signalLine[0].y1, yOf(1));
    EXPECT_FLOAT_EQ(signalLine[0].y2, yOf(-1));
    EXPECT_FLOAT_EQ(signalLine[1].y2, yOf(1));

    // A history of zeros: a zero scale draws no day.
    rec.clear();
    flat(1, 200, 0);
    ASSERT_EQ(print(11, 1, 10), 0);
    EXPECT_EQ(sequence(rec.records()),
              (Seq{"line.dot #000000 x3", "line #000000 x3", "text '0.0'", "text '0'", "text '-0.0'"}));
}

TEST_F(PrintKindsTest, APeriodThatIsNotANumberEndsThePanelWhereItIsRead)
{
    waveDays(100);
    const struct {
        rt::Integer code;
        const char *key;
        int referenceLines; // printed before the failure
    } cases[] = {
        {2, "RSI", 0},      {3, "FS_D", 3},         {4, "SS_K", 3},        {5, "MAOscillatorSlow", 3},
        {6, "Williams", 0}, {9, "DMI", 3},          {10, "ChaikinLong", 3}, {11, "MACDSignal", 3},
    };
    for (const auto &c : cases) {
        testenv::freshSettingsStore();
        save(QString::fromLatin1(c.key), QStringLiteral("ten"));
        rec.clear();
        EXPECT_EQ(print(c.code, 1, 20), rt::ErrTypeMismatch) << c.key;
        EXPECT_EQ(int(rec.records().size()), c.referenceLines) << c.key;
    }
}

TEST_F(PrintKindsTest, WindowsPastTheOldWorkArrayBoundsPrintTheirSeries)
{
    waveDays(9999);
    // Past 5000 (3000 for MACD) days, near the oldest end of the longest history.
    for (const auto &[start, end] : {std::pair<int, int>{2900, 2991}, {4980, 5001}, {9800, 9950}}) {
        for (rt::Integer code = 1; code <= 11; ++code) {
            rec.clear();
            EXPECT_EQ(print(code, rt::Integer(start), rt::Integer(end)), 0) << code << " " << end;
            const int days = end - start + 1;
            const auto drawn = int(boxes().size() + segments().size());
            EXPECT_GE(drawn, days) << code << " " << end;
            EXPECT_EQ(texts().size(), 3u) << code << " " << end;
        }
    }
}

} // namespace
