// Where the line series of the panels end. A window that ends before the
// oldest loaded day draws its lines to the plot's left edge (the day after
// the window); one that ends at the oldest loaded day ends them at that day,
// whatever the entries after it hold.

#include "panel_fixture.h"

#include <algorithm>

using namespace chart::draw;
using namespace panel_test;

namespace {

using ColourOf = rt::Long (chart::clsChartColors::*)() const;

class PanelLineEnds : public PanelTest {
protected:
    // The leftmost x of the lines drawn in the colour, and how many there are.
    std::pair<double, std::size_t> leftEnd(ColourOf colour) const
    {
        const auto lines = inColour((s.ChartColors.*colour)());
        double left = kW;
        for (const surface::Record &r : lines)
            left = std::min({left, r.x1, r.x2});
        return {left, lines.size()};
    }
};

} // namespace

TEST_F(PanelLineEnds, LinesStopAtTheOldestLoadedDay)
{
    // 80 loaded days; the entries after them still hold days (as another
    // symbol's would), which the oldest segment used to reach.
    loadDays(200);
    s.EndingIndexLimit = 80;
    const struct {
        const char *name;
        rt::Integer kind;
        std::vector<ColourOf> lines;
        bool toOldestDay; // false: the case stops its line earlier by itself
    } cases[] = {
        {"RSI", PanelRSI, {&chart::clsChartColors::TECHRSIColor}, true},
        {"fast stochastic", PanelFastStochastic,
         {&chart::clsChartColors::TECHFastStochKColor, &chart::clsChartColors::TECHFastStochDColor}, true},
        {"slow stochastic", PanelSlowStochastic,
         {&chart::clsChartColors::TECHSlowStochKColor, &chart::clsChartColors::TECHSlowStochDColor}, true},
        {"directional movement", PanelDirectionalMovementIndex,
         {&chart::clsChartColors::TECHDMovementPlusColor, &chart::clsChartColors::TECHDMovementMinusColor}, true},
        {"Chaikin", PanelChaikinOscillator, {&chart::clsChartColors::TECHChaikinOscillatorColor}, true},
        {"Williams", PanelWilliamsR, {&chart::clsChartColors::TECHWilliamsRColor}, false},
        {"MACD", PanelMACD, {&chart::clsChartColors::TECHMACDMA1Color, &chart::clsChartColors::TECHMACDMA2Color},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Ending at the oldest loaded day: 79 segments, the oldest from day 80.
        ASSERT_EQ(draw(c.kind, 1, 80), 0);
        const double oldestDay = geometry(1, 80).BarX(80);
        for (const ColourOf line : c.lines) {
            const auto [left, count] = leftEnd(line);
            ASSERT_GT(count, 0u);
            if (c.toOldestDay) {
                EXPECT_DOUBLE_EQ(left, oldestDay);
                EXPECT_EQ(count, 79u);
            } else {
                EXPECT_GT(left, oldestDay);
            }
        }
        // One day short of it: every line of the kind runs to the left edge as before.
        ASSERT_EQ(draw(c.kind, 1, 79), 0);
        for (const ColourOf line : c.lines) {
            const auto [left, count] = leftEnd(line);
            if (c.toOldestDay) {
                EXPECT_NEAR(left, 750, 1e-3);
                EXPECT_EQ(count, 79u);
            }
        }
    }
}
