#pragma once
// The device pixels that handling one mouse event changed on the picture, so
// that the widget repaints only those and never the whole chart.

#include "chart/draw/chart_layout.h"

#include <QRect>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace chart::interact {

class PictureChanges {
public:
    // The pixels of a box between two corners in twips (in any order), and
    // `margin` pixels around it for the width of lines and rounding.
    void add(const draw::ChartLayout &l, double x1, double y1, double x2, double y2, int margin = 1)
    {
        const int left = pixel(std::min(x1, x2), l.tppX) - margin;
        const int right = pixel(std::max(x1, x2), l.tppX) + margin;
        const int top = pixel(std::min(y1, y2), l.tppY) - margin;
        const int bottom = pixel(std::max(y1, y2), l.tppY) + margin;
        rects_.append(QRect(QPoint(left, top), QPoint(right, bottom)));
    }
    const QVector<QRect> &rects() const { return rects_; }

private:
    // Far-off positions are held to a range the widget's rectangles can take.
    static int pixel(double twips, float twipsPerPixel)
    {
        return int(std::lround(std::clamp(twips / double(twipsPerPixel), -1e7, 1e7)));
    }

    QVector<QRect> rects_;
};

} // namespace chart::interact
