#pragma once
// picChart: the picture the whole chart is drawn on. It keeps what is drawn
// in a persistent image (a raster surface in twips) and shows that image.

#include "platform/surface/raster_surface.h"

#include <QWidget>

namespace chart {

class PicChart : public QWidget {
    Q_OBJECT
public:
    explicit PicChart(QWidget *parent);

    surface::RasterSurface &surface() { return surface_; }
    // Moves the picture to (x, y) with a size in pixels; the image keeps its drawing.
    void place(int x, int y, int width, int height);

    // Light yellow, as the picture's back colour.
    static constexpr surface::Color kBackColor = 0x00C0FFFF;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    surface::RasterSurface surface_;
};

} // namespace chart
