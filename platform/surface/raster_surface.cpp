#include "raster_surface.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"
#include "platform/surface/color.h"
#include "platform/surface/line_walk.h"

#include <QPen>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace surface {

namespace {

constexpr QRgb InvertMask = 0x00FFFFFF;

// The pixels from (left, top) to (right, bottom), both included, that lie
// inside bounds; empty when the corners are crossed or all outside.
QRect clamped(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
              const QRect &bounds)
{
    left = std::max<std::int64_t>(left, bounds.left());
    top = std::max<std::int64_t>(top, bounds.top());
    right = std::min<std::int64_t>(right, bounds.right());
    bottom = std::min<std::int64_t>(bottom, bounds.bottom());
    if (left > right || top > bottom)
        return {};
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

// A run of pixels in one colour. The C library's wmemset fills 32-bit words
// with the widest stores the processor has, which the chart's large areas
// (most of the picture at every drawing) are worth the call for.
void fillRow(QRgb *px, int count, QRgb rgb)
{
    static_assert(sizeof(wchar_t) == sizeof(QRgb));
    if (count < 16)
        std::fill_n(px, count, rgb);
    else
        std::wmemset(reinterpret_cast<wchar_t *>(px), static_cast<wchar_t>(rgb), std::size_t(count));
}

// Wide lines are drawn with the round ends and joins of a wide pen.
QPen widePen(const QColor &color, int width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The pixel of a position in twips: v / twipsPerPixel rounded, as by CLng.
// Every corner of every operation is converted, and a division takes several
// times as long as a multiplication. Below 2^30 the product by the reciprocal
// differs from the correctly rounded quotient by less than 2^-21, so both
// round to the same whole number unless one lies near a half. Within 2^-19 of
// a half, and for anything out of the ordinary (huge, infinite, not a
// number), the quotient itself is rounded, failing as CLng fails.
inline rt::Long devicePixel(double v, float twipsPerPixel, double pixelsPerTwip)
{
    const double estimate = v * pixelsPerTwip;
    const double nearest = rt::roundHalfEven(estimate);
    if (std::fabs(estimate) < 0x1p30 && 0.5 - std::fabs(estimate - nearest) > 0x1p-19)
        return rt::Long(nearest);
    return rt::CLng(v / double(twipsPerPixel));
}

} // namespace

RasterSurface::RasterSurface(int widthPixels, int heightPixels, Color backColor)
    : backColor_(backColor),
      image_(std::max(0, widthPixels), std::max(0, heightPixels), QImage::Format_RGB32), size_(image_.size())
{
    image_.fill(toRgb(backColor_));
}

void RasterSurface::resize(int widthPixels, int heightPixels)
{
    const QSize size(std::max(0, widthPixels), std::max(0, heightPixels));
    if (size == image_.size())
        return;
    finishPainting();
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(toRgb(backColor_));
    const int keptWidth = std::min(size.width(), image_.width());
    const int keptHeight = std::min(size.height(), image_.height());
    if (keptWidth > 0) {
        for (int y = 0; y < keptHeight; ++y)
            std::memcpy(resized.scanLine(y), image_.constScanLine(y), keptWidth * sizeof(QRgb));
    }
    image_ = std::move(resized);
    size_ = size;
    forgetPixels();
    lineMask_ = QImage();
}

const QImage &RasterSurface::image() const
{
    finishPainting();
    forgetPixels();
    return image_;
}

void RasterSurface::setTwipsPerPixel(float x, float y)
{
    twipsPerPixelX_ = x;
    twipsPerPixelY_ = y;
    pixelsPerTwipX_ = 1.0 / double(x);
    pixelsPerTwipY_ = 1.0 / double(y);
    hasLastPoint_ = false;
}

double RasterSurface::width() const { return image_.width() * double(twipsPerPixelX_); }

double RasterSurface::height() const { return image_.height() * double(twipsPerPixelY_); }

double RasterSurface::textWidth(const Font &font, const QString &text) const
{
    return font_.width(font, text) * double(twipsPerPixelX_);
}

void RasterSurface::line(double x1, double y1, double x2, double y2)
{
    line(x1, y1, x2, y2, state_.foreColor);
}

void RasterSurface::line(double x1, double y1, double x2, double y2, Color color)
{
    const QPoint from = toDevice(x1, y1);
    const QPoint to = toDevice(x2, y2);
    if (state_.drawWidth <= 1)
        thinLine(from, to, toRgb(color));
    else if (state_.drawMode == DrawMode::Invert)
        invertWideLine(from, to);
    else
        wideLine(from, to, toRgb(color));
    state_.currentX = x2;
    state_.currentY = y2;
}

void RasterSurface::filledBox(double x1, double y1, double x2, double y2, Color color)
{
    fillPixels(devicePixels(x1, y1, x2, y2), toRgb(color));
}

void RasterSurface::box(double x1, double y1, double x2, double y2, Color color)
{
    const QPoint a = toDevice(x1, y1);
    const QPoint b = toDevice(x2, y2);
    const std::int64_t left = std::min(a.x(), b.x());
    const std::int64_t right = std::max(a.x(), b.x());
    const std::int64_t top = std::min(a.y(), b.y());
    const std::int64_t bottom = std::max(a.y(), b.y());
    const QRect area = bounds();
    if (state_.fillStyle == FillStyle::Solid)
        fillPixels(clamped(left + 1, top + 1, right - 1, bottom - 1, area), toRgb(state_.fillColor));
    const QRgb rgb = toRgb(color);
    fillPixels(clamped(left, top, right, top, area), rgb);
    fillPixels(clamped(left, bottom, right, bottom, area), rgb);
    fillPixels(clamped(left, top, left, bottom, area), rgb);
    fillPixels(clamped(right, top, right, bottom, area), rgb);
}

void RasterSurface::print(const QString &text)
{
    const QPoint topLeft = toDevice(state_.currentX, state_.currentY);
    const Font &font = state_.font;
    if (QPainter *p = painter()) {
        p->setFont(font_.qfont(font));
        p->setPen(toQColor(state_.foreColor));
        p->drawText(QPointF(topLeft.x(), topLeft.y() + font_.ascent(font)), text);
    }
    state_.currentX = 0;
    state_.currentY += font_.lineHeight(font) * double(twipsPerPixelY_);
}

void RasterSurface::polygon(const QVector<QPoint> &devicePoints, Color color)
{
    if (QPainter *p = painter()) {
        p->setPen(Qt::NoPen);
        p->setBrush(toQColor(color));
        p->drawPolygon(devicePoints.constData(), int(devicePoints.size()), Qt::OddEvenFill);
    }
}

void RasterSurface::savePicture(const QString &path)
{
    finishPainting();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image_.save(&file, "BMP") || !file.commit())
        rt::raiseError(rt::ErrPathFileAccess);
}

QPoint RasterSurface::toDevice(double x, double y) const
{
    if (hasLastPoint_ && x == lastX_ && y == lastY_)
        return lastPoint_;
    const QPoint p(devicePixel(x, twipsPerPixelX_, pixelsPerTwipX_),
                   devicePixel(y, twipsPerPixelY_, pixelsPerTwipY_));
    lastX_ = x;
    lastY_ = y;
    lastPoint_ = p;
    hasLastPoint_ = true;
    return p;
}

QRect RasterSurface::devicePixels(double x1, double y1, double x2, double y2) const
{
    const QPoint a = toDevice(x1, y1);
    const QPoint b = toDevice(x2, y2);
    return clamped(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                   std::max(a.y(), b.y()), bounds());
}

QRgb *RasterSurface::pixels()
{
    if (pixels_)
        return pixels_;
    // The painter writes into the buffer it began on: once the image is shared
    // (a reader kept a copy), writing must wait for the painter to end and
    // the image to get a buffer of its own.
    if (painter_.isActive() && !image_.isDetached())
        painter_.end();
    pixels_ = reinterpret_cast<QRgb *>(image_.bits());
    stride_ = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    return pixels_;
}

QPainter *RasterSurface::painter()
{
    if (image_.isNull())
        return nullptr;
    if (painter_.isActive() && !image_.isDetached())
        painter_.end();
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
    }
    return &painter_;
}

void RasterSurface::finishPainting() const
{
    if (painter_.isActive())
        painter_.end();
}

void RasterSurface::fillPixels(const QRect &r, QRgb rgb)
{
    if (r.isEmpty())
        return;
    QRgb *px = pixels() + r.top() * stride() + r.left();
    const qsizetype rowLength = stride();
    if (r.width() == 1) { // a column: the wicks and bars of long windows
        for (int n = r.height(); n > 0; --n, px += rowLength)
            *px = rgb;
        return;
    }
    for (int n = r.height(); n > 0; --n, px += rowLength)
        fillRow(px, r.width(), rgb);
}

void RasterSurface::thinLine(QPoint from, QPoint to, QRgb rgb)
{
    if (size_.isEmpty())
        return;
    const bool dotted = state_.drawStyle == DrawStyle::Dot;
    const bool invert = state_.drawMode == DrawMode::Invert;
    if (!dotted && !invert && inside(from) && inside(to)) {
        solidLine(from, to, rgb);
        return;
    }
    QRgb *px = pixels();
    const qsizetype rowLength = stride();
    walkLine(from, to, bounds(), [&](int x, int y, std::int64_t step) {
        if (dotted && (step & 1))
            return;
        QRgb &pixel = px[y * rowLength + x];
        pixel = invert ? pixel ^ InvertMask : rgb;
    });
}

// The pixels walkLine visits for a line wholly inside the picture, all in one
// colour: the same steps and rounding (walkLine's offset and remainder
// starting at step 0), kept as a pixel pointer. Most lines of a chart are
// such lines.
void RasterSurface::solidLine(QPoint from, QPoint to, QRgb rgb)
{
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const std::int64_t steps = alongX ? std::abs(dx) : std::abs(dy);
    const std::int64_t rise = alongX ? std::abs(dy) : std::abs(dx);
    QRgb *px = pixels() + from.y() * stride() + from.x();
    const qsizetype xStep = dx < 0 ? -1 : 1;
    const qsizetype yStep = dy < 0 ? -stride() : stride();
    const qsizetype majorStep = alongX ? xStep : yStep;
    const qsizetype minorStep = alongX ? yStep : xStep;
    const std::int64_t denominator = 2 * steps;
    std::int64_t remainder = steps;
    for (std::int64_t k = 0; k < steps; ++k, px += majorStep) {
        *px = rgb;
        remainder += 2 * rise;
        if (remainder >= denominator) {
            remainder -= denominator;
            px += minorStep;
        }
    }
}

// Wide lines are solid whatever the draw style, as on the Windows screen.
void RasterSurface::wideLine(QPoint from, QPoint to, QRgb rgb)
{
    if (QPainter *p = painter()) {
        p->setPen(widePen(QColor::fromRgb(rgb), state_.drawWidth));
        p->drawLine(from, to);
    }
}

// The pen's shape is drawn into a mask with the same painter settings as a
// coloured wide line, then every pixel under it is inverted once.
void RasterSurface::invertWideLine(QPoint from, QPoint to)
{
    const int width = state_.drawWidth;
    const QRect area = clamped(std::int64_t(std::min(from.x(), to.x())) - width,
                               std::int64_t(std::min(from.y(), to.y())) - width,
                               std::int64_t(std::max(from.x(), to.x())) + width,
                               std::int64_t(std::max(from.y(), to.y())) + width, bounds());
    if (area.isEmpty())
        return;
    if (lineMask_.size() != image_.size())
        lineMask_ = QImage(image_.size(), QImage::Format_Grayscale8);
    {
        QPainter mask(&lineMask_);
        mask.setRenderHint(QPainter::Antialiasing, false);
        mask.fillRect(area, Qt::black);
        mask.setPen(widePen(Qt::white, width));
        mask.drawLine(from, to);
    }
    QRgb *px = pixels();
    const qsizetype rowLength = stride();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar *covered = lineMask_.constScanLine(y);
        QRgb *row = px + y * rowLength;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (covered[x])
                row[x] ^= InvertMask;
        }
    }
}

} // namespace surface
