#pragma once
// Conversion of colour values (red in the low byte, then green, then blue) to
// Qt's colours. The top byte of a colour value carries no colour and is ignored.

#include "platform/surface/surface.h"

#include <QColor>
#include <QRgb>

namespace surface {

constexpr QRgb toRgb(Color c)
{
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline QColor toQColor(Color c) { return QColor::fromRgb(toRgb(c)); }

} // namespace surface
