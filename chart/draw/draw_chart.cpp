/*
 * Paints the whole chart in a fixed order: the frame first, then, only when both window indexes
 * are nonzero, the price scale, bars, overlays, price ruler, date ruler, both indicator panels and
 * the heading. drawScale writes PriceGrid, BarWidth and PriceScale into the shared ChartState, and
 * the later steps draw with those values, so it must run before them.
 */
#include "draw_chart.h"

#include "chart/calc/price_grid.h"
#include "chart/draw/chart_fonts.h"
#include "chart/draw/chart_layout.h"
#include "chart/draw/date_ruler.h"
#include "chart/draw/indicator_panel.h"
#include "chart/draw/panel_frame.h"
#include "chart/draw/price_bars.h"
#include "chart/draw/price_overlays.h"
#include "chart/draw/price_ruler.h"
#include "platform/runtime/convert.h"
#include "platform/settings/settings.h"

namespace chart::draw {

namespace {

void drawScale(ChartState &s, const surface::Surface &surface, rt::Integer start_index, rt::Integer end_index)
{
    calc::CalculatePriceGrid(s.Series.HighPrices, s.Series.LowPrices, start_index, end_index, s.PriceGrid);
    // Equal top and bottom would make the span zero and the price scale a division by zero.
    if (s.PriceGrid.top == s.PriceGrid.bottom)
        s.PriceGrid.top = s.PriceGrid.top + 1;

    const ChartLayout l(surface);
    // Two slots are added to the day count: start 1, end 30 gives 31 slots, each (W - 50 px) / 31
    // wide.
    const rt::Integer days = rt::iadd(rt::isub(end_index, start_index), 2);
    s.BarWidth = rt::CSng(rt::ddiv(l.W - l.px(50), days));
    const rt::Single span = (s.PriceGrid.top - s.PriceGrid.bottom) * s.PriceGrid.step;
    // One price unit's height: the price area, two thirds of the height less 45 px, over the span
    // of top minus bottom grid steps.
    s.PriceScale = rt::CSng(rt::ddiv(l.twoThirds() - l.py(45), span));
}

void drawPanels(ChartState &s, surface::Surface &surface, rt::Integer start_index, rt::Integer end_index)
{
    // The defaults are Volume (1) for the top panel and Fast Stochastic (3) for the bottom one.
    const rt::Integer top = PanelSettingInteger(QStringLiteral("TopIndicator"), 1);
    const rt::Integer bottom = PanelSettingInteger(QStringLiteral("BottomIndicator"), 3);
    DrawIndicatorPanel(s, surface, 1, top, start_index, end_index, s.BarWidth);
    DrawIndicatorPanel(s, surface, 2, bottom, start_index, end_index, s.BarWidth);
    const ChartLayout l(surface);
    // The ruler column's right border, from the top panel's edge down to 3 px above the bottom.
    surface.line(l.px(50), l.twoThirds(), l.px(50), l.H - l.py(3), s.ChartColors.MAINRulersTextColor());
}

void drawHeading(const ChartState &s, surface::Surface &surface)
{
    const ChartLayout l(surface);
    surface.setForeColor(s.ChartColors.MAINRulersTextColor());
    // The picture's font is saved and restored at the end, so text drawn later keeps it.
    const surface::Font savedFont = surface.font();
    surface::Font heading = lblfontFont();
    heading.bold = true;
    surface.setFont(heading);
    surface.setCurrentX(l.px(53));
    surface.setCurrentY(l.py(2));
    surface.print(QStringLiteral("[") + s.Symbol + QStringLiteral("] ") + s.CompanyName);
    surface.setForeColor(s.ChartColors.MAINRulersTextColor());
    surface.setCurrentX(l.px(53));
    surface.setCurrentY(l.py(20));
    surface.print(s.StrategyText);
    surface.setFont(savedFont);
}

} // namespace

// Each triangle sits in a scroll button box DrawFrame paints: the left one points left to 4 px,
// the right one points right to 46 px, between 16 and 4 px above two thirds of the height.
void DrawButtonTriangles(const ChartState &s, surface::Surface &surface)
{
    const ChartLayout l(surface);
    const double b = l.twoThirds();
    surface.setForeColor(s.ChartColors.MAINRulersTextColor());
    surface.line(l.px(20), b - l.py(16), l.px(4), b - l.py(10));
    surface.line(l.px(20), b - l.py(4), l.px(4), b - l.py(10));
    surface.line(l.px(20), b - l.py(4), l.px(20), b - l.py(16));
    surface.line(l.px(30), b - l.py(16), l.px(46), b - l.py(10));
    surface.line(l.px(30), b - l.py(4), l.px(46), b - l.py(10));
    surface.line(l.px(30), b - l.py(4), l.px(30), b - l.py(16));
}

void DrawFrame(const ChartState &s, surface::Surface &surface)
{
    const ChartLayout l(surface);
    const clsChartColors &c = s.ChartColors;
    const double b = l.twoThirds();
    surface.filledBox(l.px(50), l.py(15), l.W, b - l.py(20), c.MAINChartBgColor());
    surface.filledBox(l.px(50), b, l.W, l.H, c.MAINChartBgColor());
    surface.filledBox(0, 0, l.W, l.py(15), c.MAINRulersBgColor());
    surface.filledBox(0, 0, l.px(50), l.H, c.MAINRulersBgColor());
    // The date band: the 20 px just above two thirds of the height, below where the price area
    // ends.
    surface.filledBox(0, b, l.W, b - l.py(20), c.MAINRulersBgColor());
    // The separator between the panels at five sixths of the height, where panel 2 begins.
    surface.line(0, l.fiveSixths(), l.W, l.fiveSixths(), c.MAINRulersBgColor());
    // The two scroll button boxes in the left end of the date band; their triangles are drawn
    // last.
    surface.filledBox(l.px(1), b - l.py(19), l.px(24), b - l.py(1), c.MAINRulersBgColor());
    surface.filledBox(l.px(26), b - l.py(19), l.px(49), b - l.py(1), c.MAINRulersBgColor());
    DrawButtonTriangles(s, surface);
}

void DrawChart(ChartState &s, surface::Surface &surface, rt::Integer start_index, rt::Integer end_index)
{
    // The overlays and panels read a dozen settings: one look at the file.
    const settings::ReadBatch oneLookAtTheSettings;
    s.CrossHairX = 0;
    s.CrossHairY = 0;
    DrawFrame(s, surface);
    // A zero index means no window: only the frame is painted.
    if (start_index == 0 || end_index == 0)
        return;
    drawScale(s, surface, start_index, end_index);
    DrawPriceBars(s, surface, start_index, end_index);
    DrawPriceOverlays(s, surface, start_index, end_index);
    DrawPriceRuler(s, surface);
    DrawDateRuler(s, surface, start_index, end_index);
    drawPanels(s, surface, start_index, end_index);
    drawHeading(s, surface);
}

} // namespace chart::draw
