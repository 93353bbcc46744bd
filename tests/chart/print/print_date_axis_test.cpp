#include "print_fixture.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"

using namespace print_test;

namespace {

constexpr double Base = TwoThirds; // top of the date band

// What the date axis drew, in the order drawn.
struct Axis {
    std::vector<std::pair<float, double>> ticks; // x, length down from 2H/3
    std::vector<float> extensions;               // x of 20..25 pixel pieces
    std::vector<float> grids;                    // x of dotted grid pairs
    std::vector<std::pair<float, QString>> labels; // left x, text

    QStringList labelTexts() const
    {
        QStringList out;
        for (const auto &l : labels)
            out << l.second;
        return out;
    }
};

class DateAxisTest : public PrintTest {
protected:
    // `days` calendar days one apart, the newest on `newest`, all shown; no bars.
    void daily(int days, QDate newest)
    {
        chart(std::vector<Day>(days, Day{10, 11, 9, 10}), 1, 8, 12, rt::fromQDate(newest));
        s.ChartType = 3;
    }
    // Day i's date.
    void setDate(int i, QDate d) { s.Series.TradingDates(i) = rt::fromQDate(d); }

    Axis axis() const
    {
        Axis a;
        std::vector<float> gridTops;
        for (const Record &r : printer.records()) {
            if (r.kind == RecordKind::Print && r.state.currentY == float(Base + 25)) {
                a.labels.emplace_back(r.state.currentX, r.text);
                continue;
            }
            if (r.kind != RecordKind::Line || r.x1 != r.x2 || r.x1 == 250)
                continue;
            if (r.state.drawStyle == surface::DrawStyle::Dot) {
                if (r.y1 == 100 && r.y2 == float(Base))
                    gridTops.push_back(r.x1);
                else if (r.y1 == float(Base + 100) && r.y2 == float(SH - 100) && !gridTops.empty()
                         && gridTops.back() == r.x1)
                    a.grids.push_back(r.x1);
            } else if (r.y1 == float(Base + 20) && r.y2 == float(Base + 25)) {
                a.extensions.push_back(r.x1);
            } else if (r.y1 == float(Base)) {
                a.ticks.emplace_back(r.x1, r.y2 - float(Base));
            }
        }
        EXPECT_EQ(gridTops.size(), a.grids.size()) << "a grid line without its panel part";
        return a;
    }

    float at(int i, double offset = 0) const { return float(x(i) - offset); }
};

QString dateIn(const QString &pattern, QDate d) { return rt::formatDate(rt::fromQDate(d), pattern); }

} // namespace

// Up to 12 days every day is dated at x - 65 with a tick and a grid line;
// 13 days switch to day numbers with "mmm,yy" at a new month.
TEST_F(DateAxisTest, TwelveDaysDatedThirteenNumbered)
{
    daily(12, QDate(2012, 6, 5));
    print();
    Axis a = axis();
    ASSERT_EQ(a.labels.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        const int i = 12 - k; // oldest first
        EXPECT_EQ(a.labels[k], std::make_pair(at(i, 65), dateIn("d,mmm,yy", QDate(2012, 6, 5).addDays(1 - i))));
        EXPECT_EQ(a.ticks[k], std::make_pair(at(i), 20.0));
        EXPECT_EQ(a.grids[k], at(i));
    }
    EXPECT_EQ(a.labels[0].second, "25,May,12");

    daily(13, QDate(2012, 6, 5)); // 24 May .. 5 June
    print();
    a = axis();
    ASSERT_EQ(a.labels.size(), 13u);
    EXPECT_EQ(a.labels[0], std::make_pair(at(13, 20), QString(" 24")));
    EXPECT_EQ(a.labels[7], std::make_pair(at(6, 20), QString(" 31")));
    EXPECT_EQ(a.labels[8], std::make_pair(at(5, 45), QString("Jun,12")));
    EXPECT_EQ(a.labels[9], std::make_pair(at(4, 20), QString(" 2")));
    EXPECT_EQ(a.grids.size(), 13u);
    EXPECT_TRUE(a.extensions.empty());
}

// In the 13 to 29 day rule the same day number twice (a month's gap in the
// data) starts a month; a jump from the 10th to the 15th of a later month does
// not.
TEST_F(DateAxisTest, DayNumbersSeeMonthsOnlyWhenTheDayDoesNotRise)
{
    daily(13, QDate(2012, 6, 5));
    setDate(3, QDate(2012, 6, 3));
    setDate(2, QDate(2012, 7, 3));  // 3 after 3: a new month
    setDate(1, QDate(2012, 9, 15)); // 15 after 3: numbered
    print();
    const Axis a = axis();
    ASSERT_EQ(a.labels.size(), 13u);
    EXPECT_EQ(a.labels[11], std::make_pair(at(2, 45), QString("Jul,12")));
    EXPECT_EQ(a.labels[12], std::make_pair(at(1, 20), QString(" 15")));
}

// From 30 to 99 days: a day is numbered when it lies 6 or more above the last
// marked day (never the 30th or 31st), a month is named when the day does not
// rise; marked days get the extension and a grid line, the others a tick only.
TEST_F(DateAxisTest, SomeDaysNumberedEveryMonthNamed)
{
    // 40 days, the oldest on 25 April: 25 Apr .. 3 June.
    daily(40, QDate(2012, 6, 3));
    print();
    Axis a = axis();
    std::vector<std::pair<float, QString>> expected = {
        {at(40, 20), " 25"},     // first day: 25 - 0 > 5
        {at(34, 45), "May,12"},  // 1 May: no rise
        {at(28, 20), " 7"},      // 7 - 1 = 6
        {at(22, 20), " 13"},     {at(16, 20), " 19"}, {at(10, 20), " 25"},
        {at(3, 45), "Jun,12"},   // 30 and 31 May skipped, 1 June named
    };
    EXPECT_EQ(a.labels, expected);
    EXPECT_EQ(a.ticks.size(), 40u);
    for (const auto &t : a.ticks)
        EXPECT_EQ(t.second, 20);
    std::vector<float> marked;
    for (const auto &l : expected)
        marked.push_back(float(l.first + (l.second.startsWith(' ') ? 20 : 45)));
    EXPECT_EQ(a.grids, marked);
    EXPECT_EQ(a.extensions, marked);

    // The first day of the page gets only its tick on the 1st to 5th, 30th, 31st.
    for (int first : {5, 30, 31, 1, 6, 29}) {
        daily(40, QDate(2012, 3, first).addDays(39));
        print();
        a = axis();
        ASSERT_FALSE(a.ticks.empty());
        const bool numbered = first >= 6 && first <= 29;
        EXPECT_EQ(!a.labels.empty() && a.labels[0].first == at(40, 20), numbered) << first;
    }
}

// From 100 to 299 days: each month change named ("mmm,yyyy" in January) with
// the extension and a grid line; the oldest day is never a change.
TEST_F(DateAxisTest, MonthsNamedFromHundredDays)
{
    const QDate newest(2012, 2, 5); // 29 Oct 2011 .. 5 Feb 2012
    daily(100, newest);
    print();
    const Axis a = axis();
    auto day = [&](QDate d) { return 1 + int(d.daysTo(newest)); };
    const int nov1 = day({2011, 11, 1}), dec1 = day({2011, 12, 1}), jan1 = day({2012, 1, 1}), feb1 = day({2012, 2, 1});
    std::vector<std::pair<float, QString>> expected = {
        {at(nov1, 40), "Nov"}, {at(dec1, 40), "Dec"}, {at(jan1, 75), "Jan,2012"}, {at(feb1, 40), "Feb"}};
    EXPECT_EQ(a.labels, expected);
    EXPECT_EQ(a.grids, (std::vector<float>{at(nov1), at(dec1), at(jan1), at(feb1)}));
    EXPECT_EQ(a.extensions, a.grids);
    EXPECT_EQ(a.ticks.size(), 100u);
}

// From 300 to 699 days: January prints its initial, a comma and the year
// with a grid line, quarters a name and a grid line, other months a name;
// each change gets a 25-pixel tick and nothing else is drawn.
TEST_F(DateAxisTest, QuartersGriddedFromThreeHundredDays)
{
    daily(300, QDate(2012, 4, 15)); // 21 Jun 2011 .. 15 Apr 2012
    print();
    const Axis a = axis();
    EXPECT_EQ(a.labelTexts(), QStringList({"Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "J,12", "Feb", "Mar", "Apr"}));
    EXPECT_EQ(a.ticks.size(), 10u);
    for (const auto &t : a.ticks)
        EXPECT_EQ(t.second, 25);
    EXPECT_EQ(a.grids.size(), 4u); // Jul, Oct, Jan, Apr
    const int jan1 = 1 + (QDate(2012, 1, 1).daysTo(QDate(2012, 4, 15)));
    EXPECT_EQ(a.labels[6].first, at(jan1, 25));
    EXPECT_EQ(a.grids[2], at(jan1));
    EXPECT_TRUE(a.extensions.empty());
}

// From 700 days: January "mmm,yy" at x - 45 and quarters "mmm" at x - 22,
// each with a 28-pixel tick and a grid line; other months a 20-pixel tick.
TEST_F(DateAxisTest, YearsAndQuartersFromSevenHundredDays)
{
    daily(700, QDate(2012, 6, 15)); // 17 Jul 2010 .. 15 Jun 2012
    print();
    const Axis a = axis();
    EXPECT_EQ(a.labelTexts(), QStringList({"Oct", "Jan,11", "Apr", "Jul", "Oct", "Jan,12", "Apr"}));
    EXPECT_EQ(a.ticks.size(), 23u); // Aug 2010 .. Jun 2012
    int long_ = 0;
    for (const auto &t : a.ticks)
        long_ += t.second == 28;
    EXPECT_EQ(long_, 7);
    EXPECT_EQ(a.grids.size(), 7u);
    const int jan1 = 1 + QDate(2011, 1, 1).daysTo(QDate(2012, 6, 15));
    EXPECT_EQ(a.labels[1].first, at(jan1, 45));
    const int apr1 = 1 + QDate(2011, 4, 1).daysTo(QDate(2012, 6, 15));
    EXPECT_EQ(a.labels[2].first, at(apr1, 22));
}

// Where the month abbreviations differ from "Jan", "Apr", "Jul" and "Oct",
// every month is an ordinary one.
TEST_F(DateAxisTest, OtherLocalesHaveOnlyOrdinaryMonths)
{
    const testenv::LocaleGuard french("fr_FR");
    daily(700, QDate(2012, 6, 15));
    print();
    const Axis a = axis();
    EXPECT_TRUE(a.labels.empty());
    EXPECT_TRUE(a.grids.empty());
    EXPECT_EQ(a.ticks.size(), 23u);
}

// A window reaching outside the series (index 0) still draws ticks and grid
// lines but no label; a window whose oldest day lies before its newest draws
// no axis.
TEST_F(DateAxisTest, UnreadableDatesAndEmptyWindows)
{
    daily(5, QDate(2012, 6, 5));
    s.StartingIndex = 0;
    s.EndingIndex = 0;
    print();
    Axis a = axis();
    EXPECT_TRUE(a.labels.empty());
    ASSERT_EQ(a.ticks.size(), 1u);
    EXPECT_EQ(a.ticks[0].first, float(PlotRight - (SW - 750) / 2));
    EXPECT_EQ(a.grids.size(), 1u);

    daily(5, QDate(2012, 6, 5));
    s.StartingIndex = 4;
    s.EndingIndex = 2;
    print();
    a = axis();
    EXPECT_TRUE(a.ticks.empty() && a.labels.empty() && a.grids.empty());
    EXPECT_EQ(printer.records().back().kind, RecordKind::EndDoc);
}
