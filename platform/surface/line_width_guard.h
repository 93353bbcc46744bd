#pragma once
// Draws lines of a given width while it lives and sets the width back to 1,
// the width drawing starts and ends with, however the drawing ends.

#include "platform/surface/surface.h"

namespace surface {

class LineWidthGuard {
public:
    LineWidthGuard(Surface &s, int width) : s_(s) { s_.setDrawWidth(width); }
    ~LineWidthGuard() { s_.setDrawWidth(1); }
    LineWidthGuard(const LineWidthGuard &) = delete;
    LineWidthGuard &operator=(const LineWidthGuard &) = delete;

private:
    Surface &s_;
};

} // namespace surface
