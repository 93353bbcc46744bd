#include "pic_chart.h"

#include <QPainter>

namespace chart {

PicChart::PicChart(QWidget *parent)
    : QWidget(parent), surface_(425, 309, kBackColor) // 6375 x 4635 twips at design time
{
    setObjectName(QStringLiteral("picChart"));
    setAttribute(Qt::WA_OpaquePaintEvent);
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

void PicChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, surface_.image());
}

} // namespace chart
