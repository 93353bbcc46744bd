#pragma once
// The values of the day under the pointer: which day that is, the read-out
// text, and the read-out box painted in the top strip over the heading.

#include "chart/core/chart_state.h"
#include "chart/draw/chart_layout.h"
#include "chart/interact/picture_changes.h"
#include "platform/surface/surface.h"

#include <QString>

namespace chart::interact {

// Price patterns: after a press, and while dragging or for the tool-tip.
inline const QString kPressPricePattern = QStringLiteral("###.00");
inline const QString kDragPricePattern = QStringLiteral("###.#0");

// A window of days is on show: both ends are set (not so before a symbol is loaded).
inline bool WindowShown(const ChartState &s) { return s.StartingIndex != 0 && s.EndingIndex != 0; }

// Day i is drawn with values of the symbol: it lies in the window
// (StartingIndex .. EndingIndex) and is loaded (1 .. EndingIndexLimit). Only
// such a day is read out; the pointer finds others beyond the window's ends.
inline bool DayDrawn(const ChartState &s, rt::Integer i)
{
    return s.StartingIndex <= i && i <= s.EndingIndex && 1 <= i && i <= s.EndingIndexLimit;
}

// The day whose bar lies nearest to x, worked out from the window (not from
// the bar width): the day after StartingIndex - 1 counted in bar widths from
// the right edge. Days outside the chart come out as they fall (StartingIndex
// - 1 at the right edge, days older than EndingIndex in the ruler column).
// Fails with overflow or a zero divisor as the arithmetic does.
rt::Integer BarAtX(const ChartState &s, const draw::ChartLayout &l, double x);

// "   High: $12.50   Low: $...   Close: $...   Date: 15,Jun,2012", without
// the dollar signs for a symbol containing "."; fails with subscript out of
// range for a day outside the series.
QString ValueReadoutText(const ChartState &s, rt::Integer i, const QString &pricePattern);

// The read-out of day BarAtX(x) when a window is shown: the text in the box,
// and the close and date kept for PreRecordClose and PreRecordDate. A day
// that is not drawn paints the box empty and keeps the two texts, as does a
// step that fails (each is skipped).
void ReadOutDay(ChartState &s, surface::Surface &picture, double x, const QString &pricePattern,
                PictureChanges &changes);

// The tool-tip over the bar of the day under the pointer: the read-out text
// while the pointer lies strictly between the day's high and low on the price
// scale, empty elsewhere, over a day that is not drawn and whenever the day
// cannot be read.
QString ToolTipText(const ChartState &s, const draw::ChartLayout &l, double x, double y);

} // namespace chart::interact
