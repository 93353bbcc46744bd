#pragma once
// What the printed indicator panels share: the panel's band on the page and
// its value scales, the dotted reference lines, ticks and label rows, the box
// widths by window length, the notice for market indexes and the recovery
// point of the kinds that have one.
//
// Everything is in printer pixels on a landscape page: H is the page's
// PrintAreaHeight (its scale height minus 200) and SW its scale width, read
// afresh for every x. Days run from StartingIndex (newest, right) to
// EndingIndex (oldest, left); day EndingIndex + 1 lies on the plot's left
// edge, x = 250. Every coordinate goes to the printer as a Single; a value
// that cannot become one (a zero scale divides by zero) fails the step.

#include "chart/core/line_segments.h"
#include "platform/runtime/array.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"
#include "platform/surface/surface.h"

#include <QString>

namespace chart::print {

// The price series one panel is printed from, as the page routine was handed
// them (1..10000, newest day first), the window and bar width of the page, and
// the oldest loaded day, where the lines end.
struct PrintPanelData {
    const QString &Symbol;
    const rt::Array<rt::Single> &High;
    const rt::Array<rt::Single> &Low;
    const rt::Array<rt::Single> &Close;
    const rt::Array<rt::Long> &Volume;
    rt::Integer StartingIndex;
    rt::Integer EndingIndex;
    rt::Single PrintBarWidth;
    rt::Integer EndingIndexLimit;
};

class PrintPanelGeometry {
public:
    // panel 1 = top, 2 = bottom. T = (panel + 3) x H / 6 + 100, rounded
    // halves to even to a 16-bit integer.
    PrintPanelGeometry(const surface::Surface &printer, rt::Long printAreaHeight, rt::Integer panel,
                       rt::Integer startingIndex, rt::Single printBarWidth);

    double H;
    rt::Integer T;

    double plotRight() const { return printer_.width() - 500; }
    // The three reference lines, scale height H/6 - 10 between top and bottom.
    double topLine() const { return rt::iadd(T, 5); }
    double middleLine() const { return T + H / 12; }
    double bottomLine() const { return T + H / 6 - 5; }
    double scaleHeight() const { return H / 6 - 10; }
    // The label rows (tops of the texts).
    double topRow() const { return rt::iadd(T, 10); }
    double middleRow() const { return T + H / 12 - 20; }
    double bottomRow() const { return T + H / 6 - 43; }

    // x of day i: SW - 500 - (i - StartingIndex + 1) x PrintBarWidth.
    double X(rt::Integer i) const;
    // 100 on the top line, 0 on the bottom line.
    double PercentY(double v) const { return bottomLine() - v * scaleHeight() / 100; }
    // +S on the top line, 0 on the middle line, -S on the bottom line.
    double CentredY(double v, double S) const { return middleLine() - rt::ddiv(scaleHeight(), 2 * S) * v; }
    // 0 on the bottom line, M (the window's largest volume) on the top line.
    double VolumeY(double v, double M) const { return bottomLine() - rt::ddiv(v * scaleHeight(), M); }
    // 1 on the top line, 0 on the bottom line.
    double FractionY(double v) const { return bottomLine() - scaleHeight() * v; }

private:
    const surface::Surface &printer_;
    rt::Integer start_;
    rt::Single barWidth_;
};

// Everything one printed panel works with.
struct PrintPanelCall {
    surface::Surface &printer;
    const PrintPanelData &d;
    const PrintPanelGeometry &g;
    rt::Integer Start; // newest day shown
    rt::Integer End;   // oldest day shown
};

// Half the width of a one-day box, by End - Start: 12 below 30, 8 below 100,
// 4 below 300, 1 below 700, else 0 (a vertical line).
double PrintBoxHalfWidth(rt::Integer startingIndex, rt::Integer endingIndex);

// For a market index, prints "No volume data is available" in black left of
// the band's middle and returns true: the volume kinds then print nothing else.
bool PrintNoVolumeNoticeForIndex(const PrintPanelCall &c);

// Dotted black lines across the plot at the top, middle and (unless
// withBottom is false) bottom reference line; the line style is left solid.
void PrintReferenceLines(const PrintPanelCall &c, bool withBottom = true);
// Solid black ticks ending at x = 250: top from 200, middle from middleFrom,
// bottom from 200.
void PrintPanelTicks(const PrintPanelCall &c, double middleFrom);

struct PrintLabel {
    double x;
    QString text;
};
// The three scale labels at the label rows, in the text colour in force
// (black), fitted to the ruler band together (PrintRulerRoom).
void PrintPanelLabels(const PrintPanelCall &c, const PrintLabel &top, const PrintLabel &middle,
                      const PrintLabel &bottom);

// The segment of a line series from day i + 1 (older, left) to day i.
// A line's oldest segment is that of LastSegmentDay(End, EndingIndexLimit).
void PrintSegment(const PrintPanelCall &c, rt::Integer i, double olderY, double dayY, surface::Color color);
// The box of day i, corners (x(i) + w, firstY) and (x(i) - w, secondY).
void PrintBox(const PrintPanelCall &c, rt::Integer i, double w, double firstY, double secondY, surface::Color color);

// A box series on the centred scale with S, oldest day first: for i from
// `last` (End, or the series' oldest whole day) down to Start, the box of day
// i from y(series(i)) to the middle line. S = 0 fails at the first box.
void PrintCentredBoxes(const PrintPanelCall &c, const rt::Array<rt::Single> &series, rt::Integer last, double S,
                       surface::Color color);

// A line series, oldest segment first: for i from End (or the day before
// oldestDay, the oldest day whose value the line shows: EndingIndexLimit or
// the series' oldest whole day, chart/core/whole_days.h) down to Start, from
// (x(i + 1), y(series(i + 1))) to (x(i), y(series(i))).
template <class ValueY>
void PrintLineSeries(const PrintPanelCall &c, const rt::Array<rt::Single> &series, rt::Integer oldestDay, ValueY y,
                     surface::Color color)
{
    for (int i = LastSegmentDay(c.End, oldestDay); i >= c.Start; --i) {
        const auto day = rt::Integer(i);
        PrintSegment(c, day, y(series(rt::iadd(day, 1))), y(series(day)), color);
    }
}

// The recovery point of the kinds that have one, set just before their
// calculation. A failure of the calculation resumes at `rest` once; when the
// calculation succeeded, the first failure in `rest` runs it once more from
// its start. Any further failure reaches the caller.
template <class Calculation, class Rest>
void WithRecoveryPoint(Calculation &&calculation, Rest &&rest)
{
    if (!rt::skipOnError(calculation)) {
        rest();
        return;
    }
    if (!rt::skipOnError(rest))
        rest();
}

} // namespace chart::print
