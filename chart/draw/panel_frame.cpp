/*
 * Supplies the geometry and the drawing steps shared by the indicator panels. A PanelGeometry
 * fixes one panel's top edge and scales from the surface size when it is made; a PanelCall carries
 * it with the state and surface into the helpers here, which draw reference lines, ticks, labels,
 * title, series segments and boxes at positions derived from it.
 */
#include "panel_frame.h"

#include "chart/core/stored_setting.h"
#include "chart/draw/chart_fonts.h"
#include "chart/draw/ruler_label.h"
#include "platform/runtime/convert.h"
#include "platform/settings/settings.h"

namespace chart::draw {

// Panel 1 gets PanelTop 4H/6 = 2H/3 and panel 2 gets 5H/6, matching the frame's separator;
// percentStep_ spreads 100 units over H/6 less 6 px, the distance from lowerRow to upperRow.
PanelGeometry::PanelGeometry(const surface::Surface &s, rt::Integer panel, rt::Integer start_index,
                             rt::Single barWidth)
    : ChartLayout(s), PanelLeft(rt::CLng(px(50))), PanelTop(rt::CLng(rt::iadd(panel, 3) * H / 6)),
      start_(start_index), barWidth_(barWidth), percentStep_((H / 6 - py(6)) / 100)
{
}

rt::Single PanelBoxHalfWidth(const ChartLayout &l, rt::Integer start_index, rt::Integer end_index)
{
    // n counts days apart: start 10, end 160 gives n = 150, below 300, so a half width of 1 px.
    const rt::Integer n = rt::isub(end_index, start_index);
    if (n < 30)
        return rt::CSng(l.px(4));
    if (n < 100)
        return rt::CSng(l.px(2));
    if (n < 300)
        return rt::CSng(l.px(1));
    if (n < 700)
        return rt::CSng(0.66 * l.tppX);
    return 0;
}

rt::Long PanelSettingLong(const QString &key, rt::Long def)
{
    return storedSetting(QStringLiteral("Settings"), key, QString::number(def), rt::textToLong);
}

rt::Integer PanelSettingInteger(const QString &key, rt::Integer def)
{
    return storedSetting(QStringLiteral("Settings"), key, QString::number(def), rt::textToInteger);
}

bool IsIndexSymbol(const QString &symbol)
{
    return symbol == QLatin1String("^IXIC") || symbol == QLatin1String("^DJI") || symbol == QLatin1String("^GSPC");
}

bool ShowNoVolumeDataForIndex(const PanelCall &c)
{
    if (!IsIndexSymbol(c.s.Symbol))
        return false;
    const PanelGeometry &g = c.g;
    // Starts 60 px left of the panel's centre and 8 px above its middle row, so the message sits
    // about centred.
    c.surface.setCurrentX(g.W / 2 - g.px(60));
    c.surface.setCurrentY(g.middleRow() - g.py(8));
    c.surface.setForeColor(c.s.ChartColors.MAINIndicatorLabelsColor());
    c.surface.print(QStringLiteral("No volume data is available"));
    return true;
}

void PanelGridLines(const PanelCall &c)
{
    const PanelGeometry &g = c.g;
    const surface::Color grid = c.s.ChartColors.MAINGridColor();
    // The dot style holds for every line until set back, so it is reset to solid for the drawings
    // that follow.
    c.surface.setDrawStyle(surface::DrawStyle::Dot);
    for (const double y : {g.upperRow(), g.middleRow(), g.lowerRow()})
        c.surface.line(g.PanelLeft, y, g.W, y, grid);
    c.surface.setDrawStyle(surface::DrawStyle::Solid);
}

void PanelTicks(const PanelCall &c, double middleFromPx)
{
    const PanelGeometry &g = c.g;
    const surface::Color ruler = c.s.ChartColors.MAINRulersTextColor();
    c.surface.line(g.px(25), g.lowerRow(), g.px(50), g.lowerRow(), ruler);
    c.surface.line(g.px(25), g.upperRow(), g.px(50), g.upperRow(), ruler);
    c.surface.line(g.px(middleFromPx), g.middleRow(), g.px(50), g.middleRow(), ruler);
}

void PanelLabelRows(const PanelCall &c, const PanelLabel &top, const PanelLabel &middle, const PanelLabel &bottom)
{
    const PanelGeometry &g = c.g;
    c.surface.setForeColor(c.s.ChartColors.MAINRulersTextColor());
    const struct {
        const PanelLabel &label;
        double y;
    } rows[] = {
        {top, g.PanelTop + g.py(6)},
        {middle, g.middleRow() - g.py(7)},
        {bottom, g.PanelTop + g.H / 6 - g.py(17)},
    };
    // Room and font are chosen once for all three texts, so the labels share one size.
    const LabelRoom room = ScreenRulerRoom(g);
    const surface::Font font = RulerLabelFont(c.surface, room, {top.text, middle.text, bottom.text});
    for (const auto &row : rows)
        DrawRulerLabel(c.surface, room, font, g.px(row.label.xPx), row.y, row.label.text);
}

void PanelTitle(const PanelCall &c, const QString &title)
{
    const PanelGeometry &g = c.g;
    const surface::Font savedFont = c.surface.font();
    c.surface.setFont(lblfontFont());
    c.surface.setForeColor(c.s.ChartColors.MAINIndicatorLabelsColor());
    c.surface.setCurrentX(g.px(54));
    // 5 px under the panel top, one pixel above the top label row.
    c.surface.setCurrentY(g.PanelTop + g.py(5));
    c.surface.print(title);
    c.surface.setFont(savedFont);
}

void PanelSegment(const PanelCall &c, rt::Integer i, double olderY, double dayY, surface::Color color)
{
    c.surface.line(c.g.BarX(rt::iadd(i, 1)), olderY, c.g.BarX(i), dayY, color);
}

void PanelBox(const PanelCall &c, rt::Integer i, double halfWidth, double baseY, double y, surface::Color color)
{
    const double x = c.g.BarX(i);
    // baseY is the box's fixed edge (the middle row for the oscillators) and y the value's edge,
    // so a box grows up or down from it.
    c.surface.filledBox(x + halfWidth, baseY, x - halfWidth, y, color);
}

} // namespace chart::draw
