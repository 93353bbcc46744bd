#pragma once
// Buy and sell arrows: filled seven-point polygons in device pixels.

#include "platform/runtime/numbers.h"
#include "platform/surface/surface.h"

namespace chart::draw {

// A buy arrow hangs below (x, y) pointing up, a sell arrow stands above it
// pointing down; filled green or red, without outline.
void DrawArrow(surface::Surface &surface, rt::Long x, rt::Long y, bool isBuy);

} // namespace chart::draw
