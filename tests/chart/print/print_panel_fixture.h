#pragma once
// Printed indicator panels printed alone on a recording surface of printer
// size, from price arrays the test fills, with the settings store of the test.

#include "chart/print/print_indicator_panel.h"
#include "platform/surface/recording_surface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace print_test {

// A landscape page of 6600 x 5100 printer pixels: H = 4900, panel 1 from
// T = 3367 (lines at 3372, 3775.33, 4178.67), panel 2 from T = 4183.
constexpr double kSW = 6600;
constexpr double kSH = 5100;
constexpr rt::Long kH = 4900;

// "line.dot #000000", "line.w2 #0000ff", "box #008000", "text '100'":
// kind, dotted or wider line, colour as #rrggbb (texts: their text).
std::string describe(const surface::Record &r);
// The descriptions in order, runs of equal ones merged as "... x3".
std::vector<std::string> sequence(const std::vector<surface::Record> &records);

class PrintPanelTest : public ::testing::Test {
protected:
    PrintPanelTest();

    void save(const QString &key, const QString &value);
    // Days 1..count of gently waving prices with varying volume.
    void waveDays(int count);
    // Sets day i (newest first).
    void day(int i, float high, float low, float close, rt::Long volume);

    // Prints one panel of the window Start..End with the page's bar width;
    // returns the run-time error number that reached the caller, 0 when none.
    int print(rt::Integer indicator, rt::Integer start, rt::Integer end, rt::Integer panel = 1);
    static rt::Single barWidth(rt::Integer start, rt::Integer end);
    chart::print::PrintPanelGeometry geometry(rt::Integer start, rt::Integer end, rt::Integer panel = 1) const;

    std::vector<surface::Record> lines() const { return rec.ofKind(surface::RecordKind::Line); }
    std::vector<surface::Record> boxes() const { return rec.ofKind(surface::RecordKind::FilledBox); }
    std::vector<QString> texts() const;
    std::vector<surface::Record> inColour(surface::Color c) const;
    // Lines that are not the dotted reference lines, level lines or ticks:
    // the segments of line series (those that start right of x = 250 - 1).
    std::vector<surface::Record> segments() const;

    QString symbol = QStringLiteral("TEST");
    // The oldest loaded day: by default one before the last entry, so that
    // every window of the arrays draws its lines to day End + 1.
    rt::Integer endingIndexLimit = 9999;
    rt::Array<rt::Single> high{1, 10000};
    rt::Array<rt::Single> low{1, 10000};
    rt::Array<rt::Single> close{1, 10000};
    rt::Array<rt::Long> volume{1, 10000};
    surface::RecordingSurface rec{kSW, kSH};
};

} // namespace print_test
