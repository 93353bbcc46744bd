// The labels of the ruler column fit whole within 1 .. 49 px, measured with
// the screen font's own metrics (DejaVu Sans at 11 pixels for the picture's
// font): a label that fits stays where its drawing puts it, one that would run
// past the border at 50 px moves left, and labels too wide for the column
// print in one smaller size of the same font, shared by a panel's three.

#include "chart/draw/draw_chart.h"
#include "chart/draw/ruler_label.h"
#include "draw_fixture.h"
#include "platform/settings/settings.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using chart::draw::LabelRoom;
using surface::Record;
using surface::RecordingSurface;

constexpr double kTpp = 15;
double px(double k) { return k * kTpp; }

// Whether a printed label lies whole in the ruler column, measured in the font it printed with.
::testing::AssertionResult liesInColumn(const RecordingSurface &rec, const Record &r)
{
    const double width = rec.textWidth(r.state.font, r.text);
    const double x = r.state.currentX;
    if (x >= px(1) && x + width <= px(49))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << r.text.toStdString() << "' from " << x / kTpp << " px, "
                                         << width / kTpp << " px wide, in " << r.state.font.size << " pt";
}

void save(const char *key, int value)
{
    settings::SaveSetting(settings::appName(), QStringLiteral("Settings"), QString::fromLatin1(key),
                          QString::number(value));
}

} // namespace

TEST(RulerLabel, StaysWhereItFitsAndMovesOnlyAsFarAsItMust)
{
    RecordingSurface rec(6735, 5430);
    const LabelRoom room = chart::draw::ScreenRulerRoom(chart::draw::ChartLayout(rec));
    const struct {
        const char *text;
        double fromPx;
        double printedAtPx;
    } cases[] = {
        {"0", 25, 25},
        {"$ 650", 10, 10},
        {"$ 650", 0, 1},       // off the picture's edge
        {" 144,4 M", 5, 1},    // 47.9 px wide: ends at 48.9 px
        {"$ 1234.5", 10, 0},   // 48.9 px: wider than the column, printed smaller
    };
    for (const auto &c : cases) {
        rec.clear();
        const QString text = QString::fromLatin1(c.text);
        const surface::Font font = chart::draw::RulerLabelFont(rec, room, {text});
        chart::draw::DrawRulerLabel(rec, room, font, px(c.fromPx), 300, text);
        ASSERT_EQ(rec.records().size(), 1u);
        const Record &r = rec.records()[0];
        EXPECT_TRUE(liesInColumn(rec, r));
        EXPECT_EQ(r.state.currentY, 300);
        if (c.printedAtPx > 0) {
            EXPECT_EQ(r.state.currentX, px(c.printedAtPx)) << c.text;
            EXPECT_EQ(r.state.font, rec.font()) << c.text;
        } else {
            EXPECT_LT(r.state.font.size, rec.font().size) << c.text;
            EXPECT_EQ(r.state.font.family, rec.font().family);
        }
        EXPECT_EQ(rec.font(), surface::Font()) << "the picture's font is put back";
    }
}

// The largest size in which all fit, so a label that fits alone still shrinks
// with its wider partner, and a sum of the largest volumes over the longest
// window still fits.
TEST(RulerLabel, LabelsReadTogetherShareTheLargestSizeInWhichAllFit)
{
    RecordingSurface rec(6735, 5430);
    const LabelRoom room = chart::draw::ScreenRulerRoom(chart::draw::ChartLayout(rec));
    const QString top = QStringLiteral(" 144,4 M"); // 47.9 px at 11 px
    const QString bottom = QStringLiteral("-144,4 M"); // 48.4 px
    const surface::Font pair = chart::draw::RulerLabelFont(rec, room, {top, QStringLiteral("  0"), bottom});
    // 7.75 pt is the largest size drawn 10 pixels high.
    EXPECT_EQ(pair.size, 7.75);
    for (const QString &text : {top, bottom}) {
        rec.clear();
        chart::draw::DrawRulerLabel(rec, room, pair, px(5), 0, text);
        EXPECT_EQ(rec.records()[0].state.currentX, px(5)) << "fits where it stands in 10 px";
    }

    for (const char *text : {"-2,147,4 M", "-21,474,836,4 M"}) {
        const QString label = QString::fromLatin1(text);
        const surface::Font font = chart::draw::RulerLabelFont(rec, room, {label});
        EXPECT_LE(rec.textWidth(font, label), px(48)) << text;
        surface::Font larger = font;
        larger.size += 0.25;
        EXPECT_GT(rec.textWidth(larger, label), px(48)) << text;
    }
}

// Whole drawings on a picture of 1000 x 700 pixels with every panel kind in
// either panel: shares that trade the largest 32-bit volume every day and
// close on their high, rising every day (the largest A/D and OBV sums), and
// prices high enough for ruler labels wider than the column.
TEST(RulerLabel, EveryLabelOfTheRulerColumnFitsForEveryPanelKind)
{
    testenv::freshSettingsStore();
    const struct {
        const char *name;
        float base, rise;
        int days;
    } histories[] = {
        {"rising 1000 days", 100, 0.5f, 1000},
        {"narrow at 9998", 9998, 0.008f, 1000},
    };
    const std::pair<int, int> panelPairs[] = {{1, 7}, {8, 10}, {2, 3}, {4, 5}, {6, 9}, {11, 1}, {7, 8}};
    const std::pair<int, int> windows[] = {{1, 130}, {1, 998}};
    for (const auto &h : histories) {
        std::vector<draw_test::Day> days;
        for (int i = 0; i < h.days; ++i) {
            const float close = h.base + h.rise * float(h.days - i);
            days.push_back({close - h.rise / 2, close, close - h.rise, close, 2147483647});
        }
        for (const auto &[top, bottom] : panelPairs) {
            save("TopIndicator", top);
            save("BottomIndicator", bottom);
            for (const auto &[start, end] : windows) {
                chart::ChartState s;
                draw_test::distinctColours(s.ChartColors);
                draw_test::fillSeries(s, days);
                s.Symbol = QStringLiteral("QMK");
                RecordingSurface rec(px(1000), px(700));
                chart::draw::DrawChart(s, rec, rt::Integer(start), rt::Integer(end));

                const double dateRow = rec.height() * 2 / 3 - px(12);
                std::map<int, std::vector<Record>> byPanel; // 0: the price ruler
                for (const Record &r : rec.ofKind(surface::RecordKind::Print)) {
                    if (r.state.currentX >= px(50) || r.state.currentY == dateRow)
                        continue;
                    EXPECT_TRUE(liesInColumn(rec, r)) << h.name << ", panels " << top << " " << bottom;
                    byPanel[std::max(0, int(r.state.currentY / (rec.height() / 6)) - 3)].push_back(r);
                }
                EXPECT_GE(byPanel[0].size(), 3u) << h.name;
                for (const int panel : {1, 2}) {
                    const std::vector<Record> &labels = byPanel[panel];
                    ASSERT_GE(labels.size(), 3u) << h.name << " panel " << panel;
                    for (const Record &r : labels)
                        EXPECT_EQ(r.state.font, labels[0].state.font) << h.name << " '" << r.text.toStdString() << "'";
                }
            }
        }
    }
}
