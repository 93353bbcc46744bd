#pragma once
// A print job on a recording printer page of 6600 x 5300 pixels: with H =
// 5100 the price chart ends at 2H/3 = 3400, the top panel starts at 3500, the
// bottom panel at 5H/6 + 100 = 4350, and the frame's right edge lies at 6100.

#include "chart/print/print_chart.h"
#include "chart/print/print_inputs.h"
#include "tests/chart/draw/draw_fixture.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace print_test {

using draw_test::Day;
using surface::Record;
using surface::RecordKind;

constexpr double SW = 6600;
constexpr double SH = 5300;
constexpr double H = SH - 200;
constexpr double TwoThirds = 2 * H / 3; // 3400
constexpr double PlotRight = SW - 500;  // 6100

class PrintTest : public ::testing::Test {
protected:
    PrintTest() { printer.setTwipsPerPixel(1, 1); }

    // A symbol with the days (newest first) shown whole, on the grid given.
    void chart(const std::vector<Day> &days, float step, float bottom, float top, double newest = 41075)
    {
        draw_test::fillSeries(s, days, newest);
        s.Symbol = QStringLiteral("GOOG");
        s.StartingIndex = 1;
        s.EndingIndex = rt::Integer(days.size());
        s.PriceGrid = {step, top, bottom};
    }

    void print()
    {
        printer.clear();
        chart::print::PrintChart(printer, chart::print::GatherPrintInputs(s));
    }

    // The bar width and the x of day i of the window as the page computes them.
    double barWidth() const { return float((SW - 750) / (s.EndingIndex - s.StartingIndex + 2)); }
    double x(int i) const { return PlotRight - (i - s.StartingIndex + 1) * barWidth(); }
    // The price scale and the y of a price.
    double priceScale() const
    {
        const calc::PriceGrid &g = s.PriceGrid;
        return float((TwoThirds - 110) / ((g.top - g.bottom) * g.step));
    }
    double y(double p) const
    {
        const calc::PriceGrid &g = s.PriceGrid;
        return TwoThirds - 5 - (p - double(g.bottom) * g.step) * priceScale();
    }

    std::vector<Record> ofKind(RecordKind kind) const { return printer.ofKind(kind); }
    QStringList texts() const
    {
        QStringList out;
        for (const Record &r : printer.ofKind(RecordKind::Print))
            out << r.text;
        return out;
    }
    // The lines of the price chart (not wholly inside the panels) drawn with a pen colour
    // (a line in the fore colour counts with it).
    std::vector<Record> linesIn(surface::Color c) const
    {
        std::vector<Record> out;
        for (const Record &r : printer.ofKind(RecordKind::Line))
            if (r.color == c && (r.y1 < TwoThirds || r.y2 < TwoThirds))
                out.push_back(r);
        return out;
    }

    chart::ChartState s;
    surface::RecordingSurface printer{SW, SH};
};

} // namespace print_test
