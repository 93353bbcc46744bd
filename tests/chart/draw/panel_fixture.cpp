/*
 * Builds the panel tests' inputs and reads back what they draw. waveDays makes a repeatable
 * history, and PanelTest loads it into its chart state, clears the recording, draws one indicator
 * panel and returns any run-time error number. describe and sequence turn the recorded operations
 * into short strings whose colours are named by undoing distinctColours. SetUp gives each test an
 * empty settings store and those distinct colours.
 */
#include "panel_fixture.h"

#include "platform/settings/settings.h"
#include "tests/support/testenv.h"

#include <cmath>

namespace panel_test {

std::vector<draw_test::Day> waveDays(int count)
{
    std::vector<draw_test::Day> days;
    for (int k = 1; k <= count; ++k) {
        // A slow sine wave plus a five-day step. At k = 7 the mid is about 108.4 + 2 = 110.4, the
        // high is 2 to 4 above it and the low 2 to 5 below it.
        const float mid = 100 + 10 * float(std::sin(k / 7.0)) + float(k % 5);
        const float high = mid + 2 + float(k % 3);
        const float low = mid - 2 - float(k % 4);
        // The close sits (k % 7) / 6 of the way up from low to high, so it is on the low at k % 7
        // = 0 and on the high at 6.
        days.push_back({mid, high, low, low + (high - low) * float(k % 7) / 6, 1000 + 37 * (k % 101)});
    }
    return days;
}

std::string describe(const surface::Record &r)
{
    std::string out = surface::kindName(r.kind).toStdString();
    if (r.kind == surface::RecordKind::Line && r.state.drawStyle == surface::DrawStyle::Dot)
        out += " dot";
    // Colour 0x300 gives id 2. A colour that is not a whole multiple of 0x100, or whose id is out
    // of range, is printed as a number.
    const int id = r.color / 0x100 - 1;
    // Appended piece by piece: GCC 12 warns falsely about "text" + std::string at -O3.
    if (r.color % 0x100 == 0 && id >= 0 && id < chart::clsChartColors::Count) {
        out += ' ';
        out += chart::clsChartColors::name(chart::clsChartColors::Id(id)).toStdString();
    } else {
        out += " colour ";
        out += std::to_string(r.color);
    }
    if (r.kind == surface::RecordKind::Print) {
        out += " '";
        out += r.text.toStdString();
        out += '\'';
    }
    return out;
}

std::vector<std::string> sequence(const std::vector<surface::Record> &records)
{
    std::vector<std::string> out;
    int run = 0;
    std::string previous;
    // The run == 0 check stops the empty description from being emitted at the start.
    const auto flush = [&] {
        if (run > 0)
            out.push_back(run == 1 ? previous : previous + " x" + std::to_string(run));
    };
    for (const surface::Record &r : records) {
        const std::string d = describe(r);
        if (d != previous) {
            flush();
            previous = d;
            run = 0;
        }
        ++run;
    }
    flush();
    return out;
}

void PanelTest::SetUp()
{
    testenv::freshSettingsStore();
    draw_test::distinctColours(s.ChartColors);
}

void PanelTest::save(const QString &key, const QString &value)
{
    settings::SaveSetting(settings::appName(), QStringLiteral("Settings"), key, value);
}

void PanelTest::loadDays(int count)
{
    draw_test::fillSeries(s, waveDays(count));
    // Replaces the count that fillSeries stores with count - 1.
    s.EndingIndexLimit = rt::Integer(count - 1);
}

int PanelTest::draw(rt::Integer indicator, rt::Integer start, rt::Integer end, rt::Integer panel)
{
    // Only this drawing's records remain, so callers can index the records from the start.
    rec.clear();
    return draw_test::errorNumberOf(
        [&] { chart::draw::DrawIndicatorPanel(s, rec, panel, indicator, start, end, barWidth(start, end)); });
}

rt::Single PanelTest::barWidth(rt::Integer start, rt::Integer end)
{
    // The width right of the 750-twip left edge, shared by end - start + 2 bars. For days 1..130
    // that is 5985 / 131, about 45.7.
    return rt::Single((kW - 750) / (end - start + 2));
}

chart::draw::PanelGeometry PanelTest::geometry(rt::Integer start, rt::Integer end, rt::Integer panel) const
{
    return chart::draw::PanelGeometry(rec, panel, start, barWidth(start, end));
}

std::vector<surface::Record> PanelTest::inColour(surface::Color c) const
{
    std::vector<surface::Record> out;
    for (const surface::Record &r : rec.records())
        if (r.color == c)
            out.push_back(r);
    return out;
}

} // namespace panel_test
