#pragma once
// The buy and sell arrows of the printed page.

#include "platform/runtime/numbers.h"
#include "platform/surface/surface.h"

namespace chart::print {

// Fills one arrow at printer pixel (x, y), without outline: a green buy arrow
// pointing up at (x, y) from below (tip 5 pixels under it, a head 24 pixels
// wide down to 25 under it, a shaft 8 pixels wide down to 50 under it), or a
// red sell arrow, its mirror image above (x, y) pointing down.
void PrintArrow(surface::Surface &printer, rt::Long x, rt::Long y, bool isBuy);

} // namespace chart::print
