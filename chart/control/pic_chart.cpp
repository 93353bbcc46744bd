#include "pic_chart.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace chart {

PicChart::PicChart(QWidget *parent)
    : QWidget(parent), surface_(425, 309, kBackColor) // 6375 x 4635 twips at design time
{
    setObjectName(QStringLiteral("picChart"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // moves without a button held set the tool-tip
    // The right button belongs to the chart: its own menu opens on the
    // release. The context-menu request Qt makes of a right press goes no
    // further, so a host with a menu of its own neither opens it nor takes
    // the mouse away before the release.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setGeometry(4, 10, 425, 309); // 60, 150 twips
}

void PicChart::place(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
    surface_.resize(width, height);
    // Twips per pixel of the screen the picture is on (15 at 96 dots per inch).
    surface_.setTwipsPerPixel(float(1440.0 / logicalDpiX()), float(1440.0 / logicalDpiY()));
    update();
}

void PicChart::paintEvent(QPaintEvent *event)
{
    // Only the rectangles asked for: a mouse move repaints a few lines and
    // the read-out box, never the whole picture. Each is copied under a clip
    // of its own rectangle: under the clip of the whole region (several
    // rectangles) the painter blends pixel by pixel, several times slower.
    QPainter p(this);
    const QImage &image = surface_.image();
    for (const QRect &r : event->region()) {
        p.setClipRect(r);
        p.drawImage(r.topLeft(), image, r);
    }
}

rt::Integer PicChart::buttonCode(Qt::MouseButtons buttons)
{
    return rt::Integer((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                       (buttons & Qt::MiddleButton ? 4 : 0));
}

rt::Integer PicChart::shiftCode(Qt::KeyboardModifiers modifiers)
{
    return rt::Integer((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                       (modifiers & Qt::AltModifier ? 4 : 0));
}

float PicChart::twipsX(const QMouseEvent *event) const
{
    return float(event->position().x() * double(surface_.twipsPerPixelX()));
}

float PicChart::twipsY(const QMouseEvent *event) const
{
    return float(event->position().y() * double(surface_.twipsPerPixelY()));
}

void PicChart::mousePressEvent(QMouseEvent *event)
{
    emit MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), twipsX(event), twipsY(event));
}

void PicChart::mouseMoveEvent(QMouseEvent *event)
{
    emit MouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), twipsX(event), twipsY(event));
}

void PicChart::mouseReleaseEvent(QMouseEvent *event)
{
    emit MouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), twipsX(event), twipsY(event));
}

} // namespace chart
