/*
 * Out-of-line definitions of the twip-to-pixel conversions and of the day and price placement
 * rules.
 */
#include "chart_layout.h"

#include "platform/runtime/numbers.h"

namespace chart::draw {

rt::Long ChartLayout::deviceX(double x) const { return rt::CLng(rt::ddiv(x, tppX)); }
rt::Long ChartLayout::deviceY(double y) const { return rt::CLng(rt::ddiv(y, tppY)); }

double BarX(const ChartLayout &l, const ChartState &s, rt::Integer start_index, rt::Integer i)
{
    return BarX(l, s.BarWidth, start_index, i);
}

double BarX(const ChartLayout &l, rt::Single barWidth, rt::Integer start_index, rt::Integer i)
{
    const rt::Integer count = rt::iadd(rt::isub(i, start_index), 1);
    // Day start_index has count 1, so its bar starts one bar width left of W; each older day lies
    // one more width to the left.
    return l.W - count * double(barWidth);
}

double BarMidX(const ChartLayout &l, const ChartState &s, rt::Integer start_index, rt::Integer i)
{
    const rt::Integer count = rt::isub(i, start_index);
    // Without the + 1 of BarX, this point lies half a bar right of BarX for the same day.
    return l.W - (count + 0.5) * double(s.BarWidth);
}

double PriceY(const ChartLayout &l, const ChartState &s, double p)
{
    const calc::PriceGrid &g = s.PriceGrid;
    // The price is measured from the grid bottom (step times bottom) and scaled upward from
    // priceBase.
    return l.priceBase() - (p - double(g.step) * double(g.bottom)) * double(s.PriceScale);
}

} // namespace chart::draw
