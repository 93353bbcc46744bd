#include "chart/draw/date_ruler.h"
#include "draw_fixture.h"
#include "platform/runtime/dates.h"

#include <QLocale>
#include <cmath>
#include <map>
#include <gtest/gtest.h>
#include "tests/support/runtime_checks.h"

using testenv::LocaleGuard;

using namespace draw_test;
using surface::Record;
using surface::RecordKind;

namespace {

// On a 6735 x 5430 twips picture at 15 twips per pixel the date band's top is
// at y 3320 and its labels at y 3440.
constexpr double kW = 6735;
constexpr double kRulerTop = 3320;

const double kNewest = 38357; // 2005-01-05, a Wednesday

struct DateRuler {
    chart::ChartState s;
    surface::RecordingSurface rec{kW, 5430};
    int start, end;

    // Draws days start..end whose dates are given oldest first.
    DateRuler(int start_, const std::vector<double> &oldestFirst) : start(start_)
    {
        end = start + int(oldestFirst.size()) - 1;
        distinctColours(s.ChartColors);
        for (int i = end, k = 0; i >= start; --i, ++k)
            s.Series.TradingDates(i) = oldestFirst[k];
        draw();
    }
    // Draws the N calendar days up to kNewest, day 1 the newest.
    explicit DateRuler(int N) : start(1), end(N)
    {
        distinctColours(s.ChartColors);
        for (int i = 1; i <= N; ++i)
            s.Series.TradingDates(i) = kNewest - (i - 1);
        draw();
    }
    void draw()
    {
        s.BarWidth = float((kW - 750) / (end - start + 2));
        rec.setForeColor(grid()); // as the price ruler leaves it
        chart::draw::DrawDateRuler(s, rec, rt::Integer(start), rt::Integer(end));
    }

    int text() const { return s.ChartColors.MAINRulersTextColor(); }
    int grid() const { return s.ChartColors.MAINGridColor(); }
    double barX(int i) const { return kW - (i - start + 1) * double(s.BarWidth); }

    QStringList labels() const
    {
        QStringList out;
        for (const Record &r : rec.ofKind(RecordKind::Print)) {
            EXPECT_EQ(r.state.currentY, 3440);
            EXPECT_EQ(r.state.foreColor, text());
            out << r.text;
        }
        return out;
    }
    // Ticks hanging from the band's top, counted by length in px (5, 7, 10).
    std::map<int, int> ticks() const
    {
        std::map<int, int> out;
        for (const Record &r : rec.ofKind(RecordKind::Line)) {
            if (r.x1 != r.x2 || r.state.drawStyle != surface::DrawStyle::Solid)
                continue;
            EXPECT_TRUE(r.y1 == kRulerTop || r.y2 == kRulerTop) << r;
            const int colour = r.usesForeColor ? r.state.foreColor : r.color;
            EXPECT_EQ(colour, text()) << r;
            ++out[int(std::abs(r.y2 - r.y1) / 15)];
        }
        return out;
    }
    // Dotted pairs through the price area and the panels.
    int gridPairs() const
    {
        std::vector<Record> dotted;
        for (const Record &r : rec.ofKind(RecordKind::Line))
            if (r.state.drawStyle == surface::DrawStyle::Dot)
                dotted.push_back(r);
        EXPECT_EQ(dotted.size() % 2, 0u);
        for (size_t k = 0; k + 1 < dotted.size(); k += 2) {
            const Record &a = dotted[k];
            const Record &b = dotted[k + 1];
            EXPECT_EQ(a.color, grid());
            EXPECT_EQ(b.color, grid());
            EXPECT_TRUE(a.x1 == a.x2 && b.x1 == a.x1 && b.x2 == a.x1) << a << b;
            EXPECT_EQ(a.y1, 225);
            EXPECT_EQ(a.y2, kRulerTop);
            EXPECT_EQ(b.y1, 3620);
            EXPECT_EQ(b.y2, 5430);
        }
        return int(dotted.size() / 2);
    }
    void expectTopBorderLast() const
    {
        const Record &r = rec.records().back();
        EXPECT_EQ(r.x1, 750);
        EXPECT_EQ(r.x2, kW);
        EXPECT_EQ(r.y1, kRulerTop);
        EXPECT_EQ(r.y2, kRulerTop);
        EXPECT_EQ(r.color, text());
        EXPECT_EQ(rec.state().drawStyle, surface::DrawStyle::Solid);
    }
};

} // namespace

// Consecutive calendar days up to 5 January 2005, at both sides of each mode
// boundary. From 30 days up only the first day of a month is marked.
TEST(DateRuler, ModesByNumberOfDays)
{
    const struct {
        int days;
        int ticks5, ticks7, ticks10, labels, gridPairs;
        const char *first, *last;
        int lastDay;    // day of the last label (1 = 5 January, 5 = 1 January)
        int lastOffset; // px the last label stands left of its day
    } cases[] = {
        {10, 0, 10, 0, 10, 10, "27,Dec,04", "5,Jan,05", 1, 22},
        {11, 11, 0, 0, 11, 1, " 26", " 5", 1, 6},
        {29, 29, 0, 0, 29, 1, " 8", " 5", 1, 6},
        {30, 30, 0, 1, 1, 1, "Jan,2005", "Jan,2005", 5, 15},
        {299, 299, 0, 10, 10, 10, "Apr", "Jan,2005", 5, 15},
        {300, 0, 10, 0, 10, 4, "Apr", "J,05", 5, 12},
        {599, 0, 20, 0, 20, 7, "Jun", "J,05", 5, 12},
        {600, 18, 2, 0, 7, 7, "J", "J,05", 5, 12},
        {1999, 60, 6, 0, 22, 22, "O", "J,05", 5, 12},
        {2000, 55, 11, 0, 11, 6, "J,00", "J,05", 5, 12},
        {2999, 82, 17, 0, 17, 9, "J,97", "J,05", 5, 12},
        {3000, 8, 9, 0, 9, 9, "97", "05", 5, 6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.days);
        const DateRuler r(c.days);
        auto ticks = r.ticks();
        EXPECT_EQ(ticks[5], c.ticks5);
        EXPECT_EQ(ticks[7], c.ticks7);
        EXPECT_EQ(ticks[10], c.ticks10);
        EXPECT_EQ(ticks.size(), 3u);
        const QStringList labels = r.labels();
        ASSERT_EQ(labels.size(), c.labels);
        EXPECT_EQ(labels.first(), c.first);
        EXPECT_EQ(labels.last(), c.last);
        const Record last = r.rec.ofKind(RecordKind::Print).back();
        EXPECT_DOUBLE_EQ(last.state.currentX, r.barX(c.lastDay) - 15 * c.lastOffset);
        EXPECT_EQ(r.gridPairs(), c.gridPairs);
        r.expectTopBorderLast();
    }
}

// Day numbers: the oldest day shows its number even on the 1st; an equal day
// number starts a month with 11 to 29 days but not from 30 up; a gap over
// which the day number rises is no month change.
TEST(DateRuler, MonthChangesByDayNumbers)
{
    std::vector<double> dates = {rt::dateSerial(2005, 3, 1), rt::dateSerial(2005, 3, 5), rt::dateSerial(2005, 4, 5),
                                 rt::dateSerial(2005, 4, 10), rt::dateSerial(2005, 6, 20)};
    for (int d = 2; d <= 7; ++d)
        dates.push_back(rt::dateSerial(2005, 7, d));
    const DateRuler eleven(3, dates);
    EXPECT_EQ(eleven.labels(), QStringList({" 1", " 5", "A,05", " 10", " 20", "J,05", " 3", " 4", " 5", " 6", " 7"}));
    EXPECT_EQ(eleven.gridPairs(), 2);
    // Each day's tick runs up from 5 px below the band's top.
    const Record &tick = eleven.rec.records().front();
    EXPECT_EQ(tick.y1, kRulerTop + 75);
    EXPECT_EQ(tick.y2, kRulerTop);
    EXPECT_DOUBLE_EQ(tick.x1, eleven.barX(13));

    for (int d = 8; d <= 26; ++d)
        dates.push_back(rt::dateSerial(2005, 7, d));
    const DateRuler thirty(1, dates);
    EXPECT_EQ(thirty.labels(), QStringList({"Jul"}));
    EXPECT_EQ(thirty.gridPairs(), 1);
    EXPECT_EQ(thirty.ticks()[10], 1);
}

TEST(DateRuler, NoDaysOnlyTheTopBorder)
{
    const DateRuler r(5, {}); // days 5..4
    ASSERT_EQ(r.rec.records().size(), 1u);
    r.expectTopBorderLast();
}

// Months are told apart by the locale's abbreviations; where they differ from
// "Jan", "Apr", "Jul" and "Oct" every month is an ordinary one, while the
// initials stay the same.
TEST(DateRuler, NonEnglishLocale)
{
    const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    const QString dec = QLocale().monthName(12, QLocale::ShortFormat);
    const QString jan = QLocale().monthName(1, QLocale::ShortFormat);
    ASSERT_NE(jan, "Jan");

    EXPECT_EQ(DateRuler(10).labels().first(), "27," + dec + ",04");

    const DateRuler thirty(30);
    EXPECT_EQ(thirty.labels(), QStringList({jan}));
    EXPECT_DOUBLE_EQ(thirty.rec.ofKind(RecordKind::Print).back().state.currentX, thirty.barX(5) - 15 * 8);

    const DateRuler months(300); // April 2004 to January 2005
    QStringList names;
    for (int m = 4; m <= 12; ++m)
        names << QLocale().monthName(m, QLocale::ShortFormat);
    names << jan;
    EXPECT_EQ(months.labels(), names);
    EXPECT_EQ(months.gridPairs(), 0);

    EXPECT_EQ(DateRuler(2000).labels(), QStringList());
    const DateRuler years(3000);
    EXPECT_EQ(years.rec.records().size(), 1u); // nothing but the top border
    EXPECT_EQ(DateRuler(1999).labels(), QStringList());
}
