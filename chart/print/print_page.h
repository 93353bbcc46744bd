#pragma once
// The printed chart page: the drawing helpers its steps and panels share, its
// geometry in printer pixels (PrintPageLayout), the mapping of days and prices
// to it, and what one page keeps while it is printed (PrintPage). Every step
// of the page uses these.
//
// Page geometry, x to the right and y downwards from the top-left corner of
// the printable area, SW x SH the printer's size and H = PrintAreaHeight:
//   frame              100 .. SW - 500   x 100 .. SH - 100
//   ruler band         100 .. 250        (price labels and ticks)
//   price chart        250 .. SW - 500   x 100 .. 2H/3 (grid lines 105 .. 2H/3 - 5)
//   date band                            2H/3 .. 2H/3 + 100
//   top panel                            2H/3 + 100 .. 5H/6 + 100
//   bottom panel                         5H/6 + 100 .. SH - 100
//   legend column      right of SW - 500
//   title / strategy   text at x PrintAreaWidth / 7, y 25 / SH - 80
// Since H = SH - 200, the bottom panel ends on the frame's bottom line.

#include "chart/draw/ruler_label.h"
#include "chart/print/print_inputs.h"
#include "platform/surface/surface.h"

namespace chart::print {

// Drawing on the printer, for the page and its panels alike: every coordinate
// goes over as a 32-bit float (a coordinate beyond its range fails with
// overflow, drawing nothing).
void PrintLine(surface::Surface &printer, double x1, double y1, double x2, double y2, surface::Color color);
// The text with its top-left corner at (x, y), in the fore colour.
void PrintText(surface::Surface &printer, double x, double y, const QString &text);
// The room of a label in the ruler band (a price or a panel's scale value):
// 102 .. 249, a pixel clear of the frame line at 100 and of the plot's edge at
// 250. Labels are fitted to it as on the screen (chart/draw/ruler_label.h).
draw::LabelRoom PrintRulerRoom();

// x of day i of the window from startingIndex on a plot whose right edge is
// plotRight: plotRight - (i - startingIndex + 1) x barWidth. The day count is
// 16-bit and fails with overflow outside it.
double PrintDayX(double plotRight, rt::Integer startingIndex, rt::Single barWidth, rt::Integer i);

// Runs step(i) for i = first .. last, counting in 16 bits without stepping
// past last (which may be the largest 16-bit value).
template <class Step>
void ForEachDay(rt::Integer first, rt::Integer last, Step &&step)
{
    for (rt::Integer i = first; i <= last; ++i) {
        step(i);
        if (i == last)
            break;
    }
}

// A zero-filled work array for one series computed on the page (an overlay or
// a panel's), one value per day of the price series by the day's index
// (1..10000), so that a window anywhere in a long history has room for its days.
rt::Array<rt::Single> PrintWorkArray();

struct PrintPageLayout {
    // The printer's scale width and height.
    double SW = 0;
    double SH = 0;
    // SW - 750 and SH - 200, rounded halves to even, set when the page starts.
    rt::Long PrintAreaWidth = 0;
    rt::Long PrintAreaHeight = 0;

    double H() const { return PrintAreaHeight; }
    double twoThirds() const { return 2.0 * H() / 3; }   // bottom of the price chart
    double fiveSixths() const { return 5.0 * H() / 6; }

    static constexpr double FrameLeft = 100;
    static constexpr double FrameTop = 100;
    static constexpr double PlotLeft = 250; // right edge of the ruler band
    double plotRight() const { return SW - 500; }
    double frameBottom() const { return SH - 100; }
    double dateBandBottom() const { return twoThirds() + 100; } // top of the top panel
    double panelSeparator() const { return fiveSixths() + 100; }
    // The top and bottom grid lines of the price chart.
    static constexpr double PriceTopY = 105;
    double priceBottomY() const { return twoThirds() - 5; }
};

// The parameters the overlays were drawn with, for the legend. A value that
// could not be read keeps 0.
struct PrintOverlayParameters {
    rt::Integer MA1 = 0;
    rt::Integer MA2 = 0;
    rt::Integer MA3 = 0;
    rt::Integer BBandsPeriods = 0;
    rt::Single BBandsDeviation = 0;
    rt::Integer EnvelopesPeriods = 0;
    rt::Integer EnvelopesOffset = 0;
};

// One page in progress: the printer, the job's inputs and the values the
// page computes on the way. A value whose computation failed keeps what it
// held (0 before it was first set).
struct PrintPage {
    PrintPage(surface::Surface &printer, const PrintInputs &inputs);

    surface::Surface &printer;
    const PrintInputs &in;
    PrintPageLayout layout;
    rt::Single PrintPriceScale = 0; // printer pixels per price unit
    rt::Single PrintBarWidth = 0;   // printer pixels per day
    PrintOverlayParameters overlays;

    // x of day i of the window (PrintDayX on this page), so x(EndingIndex + 1)
    // is the plot's left edge.
    double x(rt::Integer i) const;
    // y of price p: 2H/3 - 5 - (p - PriceGridBottom x PriceGridStep) x PrintPriceScale.
    double y(double p) const;

    // PrintLine and PrintText on this page's printer; a line without a colour
    // is drawn in the fore colour.
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, surface::Color color);
    void filledBox(double x1, double y1, double x2, double y2, surface::Color color);
    void box(double x1, double y1, double x2, double y2, surface::Color color);
    void text(double x, double y, const QString &text);
};

} // namespace chart::print
