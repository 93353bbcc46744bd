// Where the line series of the printed panels end. A window that ends before
// the oldest loaded day prints its lines to the plot's left edge (x = 250,
// the day after the window); one that ends at the oldest loaded day ends them
// at that day, whatever the entries after it hold.

#include "print_panel_fixture.h"

#include "chart/draw/indicator_panel.h"

#include <algorithm>

using namespace print_test;
using namespace chart::draw;

TEST_F(PrintPanelTest, LinesStopAtTheOldestLoadedDay)
{
    // 80 loaded days; the entries after them still hold days (as another
    // symbol's would), which the oldest segment used to reach.
    waveDays(200);
    endingIndexLimit = 80;
    const struct {
        const char *name;
        rt::Integer kind;
        std::size_t lines;
    } cases[] = {
        {"RSI", PanelRSI, 1},
        {"fast stochastic", PanelFastStochastic, 2},
        {"slow stochastic", PanelSlowStochastic, 2},
        {"Williams", PanelWilliamsR, 1},
        {"directional movement", PanelDirectionalMovementIndex, 2},
        {"Chaikin", PanelChaikinOscillator, 1},
        {"MACD", PanelMACD, 2},
    };
    const auto leftEnd = [&] {
        double left = kSW;
        for (const surface::Record &r : segments())
            left = std::min({left, r.x1, r.x2});
        return left;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Ending at the oldest loaded day: 79 segments a line, the oldest from day 80.
        rec.clear();
        ASSERT_EQ(print(c.kind, 1, 80), 0);
        EXPECT_EQ(segments().size(), 79 * c.lines);
        EXPECT_FLOAT_EQ(leftEnd(), geometry(1, 80).X(80));
        // One day short of it: the lines run to the left edge as before.
        rec.clear();
        ASSERT_EQ(print(c.kind, 1, 79), 0);
        EXPECT_EQ(segments().size(), 79 * c.lines);
        EXPECT_FLOAT_EQ(leftEnd(), 250);
    }
}
