#pragma once
// What every indicator panel shares: its geometry (top edge, the three
// reference rows, value-to-y and day-to-x rules, box widths) and the drawing
// steps common to all kinds (dotted reference lines, scale ticks, scale
// labels, title, the message shown instead of volume for market indexes).
//
// Each case draws on top of the panel background DrawChart painted, in this
// order unless its own code says otherwise: reference lines, series, ticks,
// labels, title.

#include "chart/core/chart_state.h"
#include "chart/draw/chart_layout.h"
#include "platform/surface/surface.h"

#include <QString>

namespace chart::draw {

// The geometry of one panel (1 = top, 2 = bottom) in one drawing of the
// window that starts at start_index, with the drawing's bar width. Sizes and
// screen factors are read once, when it is made.
class PanelGeometry : public ChartLayout {
public:
    PanelGeometry(const surface::Surface &s, rt::Integer panel, rt::Integer start_index, rt::Single barWidth);

    // 50 px, rounded to whole twips (halves to even): where the dotted lines start.
    rt::Long PanelLeft;
    // (panel + 3) x H / 6 rounded to whole twips (halves to even). Held in 32
    // bits, so a control taller than 32767 twips still draws its panels.
    rt::Long PanelTop;

    double upperRow() const { return PanelTop + py(3); }
    double middleRow() const { return PanelTop + H / 12; }
    double lowerRow() const { return PanelTop + H / 6 - py(3); }

    // The three rules below run for every day of a series, so they are inline.

    // y of a value on a 0..100 scale: 100 on the upper row, 50 on the middle
    // row, 0 on the lower row. The step per unit is a Single and so is the y.
    double PercentY(double v) const { return rt::CSng(lowerRow() - v * rt::CSng(percentStep_)); }
    // y of a signed value on a panel scaled by `scale`: +scale on the upper
    // row, 0 on the middle row, -scale on the lower row. A zero scale fails
    // with a division error.
    double CentredY(double v, double scale) const { return middleRow() - rt::ddiv((H / 12 - py(3)) * v, scale); }
    // x of day i (BarX with the drawing's start and bar width).
    double BarX(rt::Integer i) const { return draw::BarX(*this, barWidth_, start_, i); }

private:
    rt::Integer start_;
    rt::Single barWidth_;
    // The step per unit of PercentY; it becomes a Single (failing when too
    // large) at each use, not when the geometry is made.
    double percentStep_;
};

// Half the width of a one-day box for the window start_index..end_index:
// 4 px below 30 days apart, 2 px below 100, 1 px below 300, 0.66 px below
// 700, else 0 (a box one pixel column wide).
rt::Single PanelBoxHalfWidth(const ChartLayout &l, rt::Integer start_index, rt::Integer end_index);

// Everything one panel drawing works with.
struct PanelCall {
    const ChartState &s; // series, colours, Symbol, EndingIndexLimit
    surface::Surface &surface;
    const PanelGeometry &g;
    rt::Integer start_index; // newest day shown (right edge)
    rt::Integer end_index;   // oldest day shown (left edge)
};

// A setting of section "Settings" read as a 32-bit or 16-bit whole number
// (rounded, halves to even); `def` when the key is missing. Text that is not
// a number, the empty text included, fails with type mismatch; a number
// beyond the type's range with overflow; either described with the key and
// its text (stored_setting.h).
rt::Long PanelSettingLong(const QString &key, rt::Long def);
rt::Integer PanelSettingInteger(const QString &key, rt::Integer def);

// The market indexes, which carry no volume ("^IXIC", "^DJI", "^GSPC"; exact case).
bool IsIndexSymbol(const QString &symbol);
// For a market index, prints "No volume data is available" in the middle of
// the panel and returns true: the volume-based panel then draws nothing else.
bool ShowNoVolumeDataForIndex(const PanelCall &c);

// The three dotted reference lines in MAINGridColor (upper, middle, lower
// row), the line style set back to solid after them.
void PanelGridLines(const PanelCall &c);
// Three solid ticks in MAINRulersTextColor in the ruler column, ending at
// 50 px: lower row from 25 px, upper row from 25 px, middle row from
// `middleFromPx` px.
void PanelTicks(const PanelCall &c, double middleFromPx);

struct PanelLabel {
    double xPx; // left edge, in pixels
    QString text;
};
// The scale labels in MAINRulersTextColor and the picture's own font, top,
// middle and bottom, at the rows PanelTop + 6 px, PanelTop + H/12 - 7 px and
// PanelTop + H/6 - 17 px, fitted to the ruler column together
// (RulerLabelFont, DrawRulerLabel).
void PanelLabelRows(const PanelCall &c, const PanelLabel &top, const PanelLabel &middle, const PanelLabel &bottom);
// The title at (54 px, PanelTop + 5 px) in lblfont's font and
// MAINIndicatorLabelsColor; the picture's font is restored after it, the text
// colour stays.
void PanelTitle(const PanelCall &c, const QString &title);

// The line of a series for day i: from day i + 1 (older, to the left) to day i.
// A line's oldest segment is that of LastSegmentDay (chart/core/line_segments.h).
void PanelSegment(const PanelCall &c, rt::Integer i, double olderY, double dayY, surface::Color color);
// A one-day box from (BarX(i) + halfWidth, baseY) to (BarX(i) - halfWidth, y).
void PanelBox(const PanelCall &c, rt::Integer i, double halfWidth, double baseY, double y, surface::Color color);

} // namespace chart::draw
