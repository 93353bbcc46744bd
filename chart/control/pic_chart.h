#pragma once
// picChart: the picture the whole chart is drawn on. It keeps what is drawn
// in a persistent image (a raster surface in twips) and shows that image.
// Its mouse events reach the control as MouseDown, MouseMove and MouseUp with
// the button codes 1 left, 2 right, 4 middle and positions in twips.

#include "platform/runtime/numbers.h"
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

    // Button codes of a mouse event: one button, or the held buttons as a bit set.
    static rt::Integer buttonCode(Qt::MouseButtons buttons);
    // Shift state: 1 shift, 2 control, 4 alt.
    static rt::Integer shiftCode(Qt::KeyboardModifiers modifiers);

signals:
    // button: the button pressed or released; buttons: those held during a move.
    void MouseDown(rt::Integer button, rt::Integer shift, float x, float y);
    void MouseMove(rt::Integer buttons, rt::Integer shift, float x, float y);
    void MouseUp(rt::Integer button, rt::Integer shift, float x, float y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    float twipsX(const QMouseEvent *event) const;
    float twipsY(const QMouseEvent *event) const;

    surface::RasterSurface surface_;
};

} // namespace chart
