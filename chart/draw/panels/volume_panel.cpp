#include "volume_panel.h"

#include "chart/calc/value_ranges.h"

namespace chart::draw {

namespace {

struct BarEdges {
    double left;
    double right;
};

// The bar's horizontal edges around x: as wide as the shared one-day boxes
// below 300 days apart, then one pixel ending at x, and from 700 days a single
// pixel column.
BarEdges volumeBarEdges(const PanelCall &c, double x)
{
    const rt::Integer n = rt::isub(c.end_index, c.start_index);
    if (n < 300) {
        const double w = PanelBoxHalfWidth(c.g, c.start_index, c.end_index);
        return {x - w, x + w};
    }
    if (n < 700)
        return {x - c.g.px(1), x};
    return {x, x};
}

} // namespace

void DrawVolumePanel(const PanelCall &c)
{
    if (ShowNoVolumeDataForIndex(c))
        return;
    PanelGridLines(c);

    const PanelGeometry &g = c.g;
    const rt::Array<rt::Long> &volume = c.s.Series.TradingVolumes;
    rt::Single scaleMax = calc::GetLargestValue(volume, c.start_index, c.end_index);
    if (scaleMax == 0)
        scaleMax = 1;

    for (int i = c.start_index; i <= c.end_index; ++i) {
        const double x = g.BarX(rt::Integer(i));
        const double base = g.lowerRow();
        const rt::Single top = rt::CSng(base - double(volume(i)) * (g.H / 6 - g.py(6)) / scaleMax);
        const BarEdges edges = volumeBarEdges(c, x);
        c.surface.filledBox(edges.left, base, edges.right, top, c.s.ChartColors.TECHVolumeColor());
    }

    PanelTicks(c, 45);
    PanelLabelRows(c, {5, calc::FormatLargestValueLabel(volume, c.start_index, c.end_index)},
                   {5, calc::FormatHalfLargestValueLabel(volume, c.start_index, c.end_index)},
                   {25, QStringLiteral("0")});
    PanelTitle(c, QStringLiteral("Volume"));
}

} // namespace chart::draw
