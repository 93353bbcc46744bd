#pragma once
// What one recorded operation puts on the picture or page, without the state
// it found there: two drawings that differ only in what came before them
// compare equal this way.

#include "platform/surface/recording_surface.h"

#include <QString>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace charttest {

inline std::string drawnPart(const surface::Record &r)
{
    const bool text = r.kind == surface::RecordKind::Print;
    return QStringLiteral("%1 %2 %3 %4 %5 colour %6 style %7 width %8 '%9'")
        .arg(surface::kindName(r.kind))
        .arg(text ? r.state.currentX : r.x1)
        .arg(text ? r.state.currentY : r.y1)
        .arg(r.x2)
        .arg(r.y2)
        .arg(r.color)
        .arg(int(r.state.drawStyle))
        .arg(r.state.drawWidth)
        .arg(r.text)
        .toStdString();
}

// The whole recording, operation by operation, as drawnPart gives each.
inline std::vector<std::string> drawnParts(const surface::RecordingSurface &rec)
{
    std::vector<std::string> out;
    for (const surface::Record &r : rec.records())
        out.push_back(drawnPart(r));
    return out;
}

// The leftmost x that the marks of one series reach: a box series by its
// boxes' centres, a line by its segments' left ends.
inline double leftmostMark(const std::vector<surface::Record> &marks, bool boxes)
{
    double left = std::numeric_limits<double>::infinity();
    for (const surface::Record &r : marks)
        left = std::min(left, boxes ? (r.x1 + r.x2) / 2 : std::min(r.x1, r.x2));
    return left;
}

} // namespace charttest
