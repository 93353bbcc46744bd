#pragma once
// The Qt font that draws a surface font on screen pictures (96 dots per inch),
// and the measures of it that text placement needs. The font of the last
// request is kept, since drawing prints many texts in the same font.

#include "platform/surface/surface.h"

#include <QFont>
#include <QHash>

namespace surface {

class ScreenFont {
public:
    const QFont &qfont(const Font &font);
    // Distance from the top of a text line to its baseline, in pixels.
    double ascent(const Font &font);
    // Distance from one text line to the next, in pixels.
    double lineHeight(const Font &font);
    // How far a text moves along its line, in pixels.
    double width(const Font &font, const QString &text);

private:
    void select(const Font &font);

    bool selected_ = false;
    Font font_;
    QFont qfont_;
    double ascent_ = 0;
    double lineHeight_ = 0;
    QHash<QString, double> widths_; // by text and font
};

} // namespace surface
