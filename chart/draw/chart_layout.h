#pragma once
// Geometry of the chart surface in twips: the regions of the picture, lengths
// in pixels converted with the surface's twips per pixel, and the placement
// rules for days (BarX) and prices (PriceY).

#include "chart/core/chart_state.h"
#include "platform/surface/surface.h"

namespace chart::draw {

struct ChartLayout {
    explicit ChartLayout(const surface::Surface &s)
        : W(s.width()), H(s.height()), tppX(s.twipsPerPixelX()), tppY(s.twipsPerPixelY())
    {
    }

    double W;
    double H;
    float tppX;
    float tppY;

    // k pixels running horizontally / vertically, in twips.
    double px(double k) const { return k * tppX; }
    double py(double k) const { return k * tppY; }

    double twoThirds() const { return 2 * H / 3; }     // bottom of the date ruler
    double fiveSixths() const { return 5 * H / 6; }    // line between the panels
    double dateRulerTop() const { return twoThirds() - py(20); }
    double priceBase() const { return twoThirds() - py(25); } // y of PriceGridBottom

    // Device pixels of a point in twips, rounded halves to even.
    rt::Long deviceX(double x) const { return rt::CLng(rt::ddiv(x, tppX)); }
    rt::Long deviceY(double y) const { return rt::CLng(rt::ddiv(y, tppY)); }
};

// The placement rules below run several times for every day drawn, so they
// are inline.

// x of day i in a drawing of the window that starts at start_index, for a
// given bar width (twips per day).
inline double BarX(const ChartLayout &l, rt::Single barWidth, rt::Integer start_index, rt::Integer i)
{
    const rt::Integer count = rt::iadd(rt::isub(i, start_index), 1);
    return l.W - count * double(barWidth);
}

// The same with the drawing's bar width.
inline double BarX(const ChartLayout &l, const ChartState &s, rt::Integer start_index, rt::Integer i)
{
    return BarX(l, s.BarWidth, start_index, i);
}

// x half a day to the newer side of day i.
inline double BarMidX(const ChartLayout &l, const ChartState &s, rt::Integer start_index, rt::Integer i)
{
    const rt::Integer count = rt::isub(i, start_index);
    return l.W - (count + 0.5) * double(s.BarWidth);
}

// y of price p on the current price scale.
inline double PriceY(const ChartLayout &l, const ChartState &s, double p)
{
    const calc::PriceGrid &g = s.PriceGrid;
    return l.priceBase() - (p - double(g.step) * double(g.bottom)) * double(s.PriceScale);
}

} // namespace chart::draw
