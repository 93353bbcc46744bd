#pragma once
// Indicator panels drawn alone on a recording surface of fixed size, with
// distinct colours, a generated price history and the settings store of the
// test.

#include "chart/draw/indicator_panel.h"
#include "chart/draw/panel_frame.h"
#include "draw_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace panel_test {

// 6735 x 5430 twips at 15 twips per pixel: panel 1 spans 3620..4525 with its
// rows at 3665, 4072.5 and 4480; panel 2 starts at 4525.
constexpr double kW = 6735;
constexpr double kH = 5430;

// `count` days (newest first) whose closes wander between the lows and highs
// and whose volumes vary from day to day.
std::vector<draw_test::Day> waveDays(int count);

// "line dot MAINGridColor", "box TECHVolumeColor", "text MAINRulersTextColor '0'":
// the kind, the line style when dotted, the colour's name and the text.
std::string describe(const surface::Record &r);
// The descriptions of the records in order, runs of equal ones merged as "... x3".
std::vector<std::string> sequence(const std::vector<surface::Record> &records);

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override;

    void save(const QString &key, const QString &value);
    // Fills the series with waveDays(count) (EndingIndexLimit = count - 1).
    void loadDays(int count);
    // Draws one panel of the window on an empty recording with the bar width
    // DrawChart would use; returns the run-time error number, 0 when none.
    int draw(rt::Integer indicator, rt::Integer start, rt::Integer end, rt::Integer panel = 1);
    static rt::Single barWidth(rt::Integer start, rt::Integer end);
    chart::draw::PanelGeometry geometry(rt::Integer start, rt::Integer end, rt::Integer panel = 1) const;

    std::vector<surface::Record> lines() const { return rec.ofKind(surface::RecordKind::Line); }
    std::vector<surface::Record> boxes() const { return rec.ofKind(surface::RecordKind::FilledBox); }
    std::vector<surface::Record> texts() const { return rec.ofKind(surface::RecordKind::Print); }
    // The records drawn in one colour.
    std::vector<surface::Record> inColour(surface::Color c) const;

    chart::ChartState s;
    surface::RecordingSurface rec{kW, kH};
};

} // namespace panel_test
