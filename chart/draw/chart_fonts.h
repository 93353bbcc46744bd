#pragma once
#include "platform/surface/surface.h"

namespace chart::draw {

// The font of the hidden label lblfont, used for the heading and panel titles.
inline surface::Font lblfontFont() { return surface::Font{QStringLiteral("Courier New"), 8.25, true}; }

} // namespace chart::draw
