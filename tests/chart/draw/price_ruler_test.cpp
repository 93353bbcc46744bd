/*
 * Tests the price ruler by running DrawPriceRuler on a recording surface and checking what it
 * records: label texts and positions, major ticks, dotted grid lines, minor ticks and the closing
 * border. The Ruler fixture sets the grid, picks a scale, draws once in its constructor, and then
 * filters the recorded prints and horizontal lines. Every coordinate is compared in twips, 15 per
 * pixel.
 */
#include "chart/draw/price_ruler.h"
#include "draw_fixture.h"

#include <QLocale>
#include <gtest/gtest.h>
#include "tests/support/runtime_checks.h"

using testenv::LocaleGuard;

using namespace draw_test;
using surface::Record;
using surface::RecordKind;

namespace {

// A 6735 x 5430 twips picture at 15 twips per pixel: grid line k lies at
// y 3245 - (k - bottom) x step x scale.
struct Ruler {
    chart::ChartState s;
    surface::RecordingSurface rec{6735, 5430};

    Ruler(float step, float bottom, float top, const QString &symbol = "IBM")
    {
        distinctColours(s.ChartColors);
        s.PriceGrid = {step, top, bottom};
        // The scale spreads the grid over the 2945 twips between the bottom line at 3245 and the
        // top line at 300. For step 2.5 from 4 to 8 the range is 10, so the scale is 294.5 and
        // y(8) = 3245 - 4 x 2.5 x 294.5 = 300.
        s.PriceScale = float(2945 / ((top - bottom) * step)); // top line at 20 px
        s.Symbol = symbol;
        chart::draw::DrawPriceRuler(s, rec);
    }
    // Fractional k gives minor tick positions; for example, 4.1 is a tenth of a step above the
    // bottom line.
    double y(double k) const { return 3245 - (k - s.PriceGrid.bottom) * s.PriceGrid.step * s.PriceScale; }
    int text() const { return s.ChartColors.MAINRulersTextColor(); }
    int grid() const { return s.ChartColors.MAINGridColor(); }

    QStringList labels() const
    {
        QStringList out;
        for (const Record &r : rec.ofKind(RecordKind::Print))
            out << r.text;
        return out;
    }
    // Lines from x1 px to x2 px.
    std::vector<Record> lines(double x1, double x2) const
    {
        std::vector<Record> out;
        for (const Record &r : rec.ofKind(RecordKind::Line))
            if (r.x1 == x1 * 15 && r.x2 == x2 * 15 && r.y1 == r.y2)
                out.push_back(r);
        return out;
    }
};

} // namespace

// Bottom 4, top 8, step 2.5: four labels (none at the top line), five ticks
// and dotted grid lines, four groups of nine minor ticks, then the border.
TEST(PriceRuler, LabelsTicksGridAndMinorTicks)
{
    const Ruler r(2.5f, 4, 8);
    EXPECT_EQ(r.labels(), QStringList({"$ 10", "$ 12.5", "$ 15", "$ 17.5"}));
    const auto prints = r.rec.ofKind(RecordKind::Print);
    for (int k = 4; k <= 7; ++k) {
        const Record &p = prints[k - 4];
        EXPECT_EQ(p.state.currentX, 150);
        // Each label prints 180 twips (12 px) above its grid line, starting at 10 px.
        EXPECT_DOUBLE_EQ(p.state.currentY, r.y(k) - 180);
        EXPECT_EQ(p.state.foreColor, r.text());
    }

    const auto ticks = r.lines(20, 50);
    // Grid lines run from the ruler's edge at 50 px to the picture's right edge, 6735 / 15 = 449
    // px.
    const auto grid = r.lines(50, 6735.0 / 15);
    ASSERT_EQ(ticks.size(), 5u);
    ASSERT_EQ(grid.size(), 5u);
    for (int k = 4; k <= 8; ++k) {
        EXPECT_DOUBLE_EQ(ticks[k - 4].y1, r.y(k));
        EXPECT_EQ(ticks[k - 4].color, r.text());
        EXPECT_DOUBLE_EQ(grid[k - 4].y1, r.y(k));
        EXPECT_TRUE(grid[k - 4].usesForeColor);
        EXPECT_EQ(grid[k - 4].state.foreColor, r.grid());
        EXPECT_EQ(grid[k - 4].state.drawStyle, surface::DrawStyle::Dot);
    }
    EXPECT_DOUBLE_EQ(ticks.front().y1, 3245);
    EXPECT_NEAR(ticks.back().y1, 300, 1e-3);

    const auto minor = r.lines(42, 50);
    // Four intervals of nine minor ticks each, with none on the major lines.
    ASSERT_EQ(minor.size(), 36u);
    EXPECT_DOUBLE_EQ(minor[0].y1, r.y(4.1));
    EXPECT_DOUBLE_EQ(minor[35].y1, r.y(7.9));
    EXPECT_EQ(minor[35].color, r.text());

    const Record &border = r.rec.records().back();
    EXPECT_EQ(border.x1, 750);
    EXPECT_EQ(border.x2, 750);
    EXPECT_EQ(border.y1, 225);
    EXPECT_EQ(border.y2, 3620);
    EXPECT_EQ(border.color, r.text());
    // The surface is left with a solid draw style, but its fore colour remains the grid colour.
    EXPECT_EQ(r.rec.state().drawStyle, surface::DrawStyle::Solid);
    EXPECT_EQ(r.rec.state().foreColor, r.grid());
}

TEST(PriceRuler, LabelTextsAndPrefixes)
{
    const struct {
        float step, bottom, top;
        const char *symbol;
        QStringList labels;
    } cases[] = {
        {2.5f, 4, 8, "ibm", {"$ 10", "$ 12.5", "$ 15", "$ 17.5"}},
        {2.5f, 4, 6, "BRK.A", {" 10", " 12.5"}},
        {2.5f, 4, 6, "^DJI", {"10", "12.5"}},
        {2.5f, 4, 6, "^X.Y", {"10", "12.5"}}, // "^" wins over "."
        {0.02f, 7, 8, "^A", {"0.14"}},
        {0.05f, 3, 4, "^A", {"0.15"}},
        {1000, 3, 4, "^A", {"3000"}},
        {0.5f, -2, 1, "^A", {"-1", "-0.5", "0"}},
        {1, 5, 6, "^A", {"5"}}, // a top raised by one over an equal bottom
    };
    for (const auto &c : cases) {
        const Ruler r(c.step, c.bottom, c.top, c.symbol);
        EXPECT_EQ(r.labels(), c.labels) << c.symbol << " " << c.step;
        // Every interval has nine minor ticks, and every grid line has a major tick, the top line
        // included, even though the top line has no label.
        EXPECT_EQ(r.lines(42, 50).size(), 9u * (c.top - c.bottom));
        EXPECT_EQ(r.lines(20, 50).size(), size_t(c.top - c.bottom + 1));
    }
}

TEST(PriceRuler, LabelsUseTheLocalesDecimalSeparator)
{
    // The guard swaps the default locale for this scope only. The second case shows that no
    // thousands separator is added.
    const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Ruler(2.5f, 4, 6).labels(), QStringList({"$ 10", "$ 12,5"}));
    EXPECT_EQ(Ruler(1000, 1, 3, "^A").labels(), QStringList({"1000", "2000"}));
}
