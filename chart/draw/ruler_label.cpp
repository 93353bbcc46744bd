#include "ruler_label.h"

#include <algorithm>
#include <cmath>

namespace chart::draw {

namespace {

// A quarter point: on the screen several such steps share one pixel size, so
// no size that might fit is passed over.
constexpr double SizeStep = 0.25;
constexpr double SmallestSize = 1;

// The left edge of a text `width` wide: x when the text fits there, else the
// whole device pixel that ends it within the room, never left of the room.
double fittingX(const surface::Surface &surface, const LabelRoom &room, double x, double width)
{
    const double start = std::max(x, room.left);
    if (start + width <= room.right)
        return start;
    const double pixel = surface.twipsPerPixelX();
    return std::max(room.left, std::floor((room.right - width) / pixel) * pixel);
}

} // namespace

LabelRoom ScreenRulerRoom(const ChartLayout &l) { return {l.px(1), l.px(49)}; }

surface::Font RulerLabelFont(const surface::Surface &surface, const LabelRoom &room, const QStringList &texts)
{
    const double roomWidth = room.right - room.left;
    const auto fits = [&](const surface::Font &font) {
        return std::all_of(texts.begin(), texts.end(),
                           [&](const QString &text) { return surface.textWidth(font, text) <= roomWidth; });
    };
    surface::Font font = surface.font();
    while (font.size - SizeStep >= SmallestSize && !fits(font))
        font.size -= SizeStep;
    return font;
}

void DrawRulerLabel(surface::Surface &surface, const LabelRoom &room, const surface::Font &font, double x, double y,
                    const QString &text)
{
    const surface::Font kept = surface.font();
    surface.setCurrentX(fittingX(surface, room, x, surface.textWidth(font, text)));
    surface.setCurrentY(y);
    surface.setFont(font);
    surface.print(text);
    surface.setFont(kept);
}

} // namespace chart::draw
