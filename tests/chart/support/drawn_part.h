#pragma once
// What one recorded operation puts on the picture or page, without the state
// it found there: two drawings that differ only in what came before them
// compare equal this way.

#include "platform/surface/recording_surface.h"

#include <QString>
#include <string>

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

} // namespace charttest
