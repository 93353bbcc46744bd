#pragma once
// A screen picture: drawing in twips onto a kept image of whole pixels.
// A position converts to the pixel of its twips divided by twips per pixel,
// rounded to the nearest whole number with halves to even.

#include "platform/surface/screen_font.h"
#include "platform/surface/surface.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace surface {

// The control's picture is light yellow unless told otherwise.
constexpr Color DefaultBackColor = 0x00C0FFFF;

class RasterSurface : public Surface {
public:
    RasterSurface(int widthPixels, int heightPixels, Color backColor = DefaultBackColor);

    // New size in pixels; what is drawn stays where it is, new parts show the back colour.
    void resize(int widthPixels, int heightPixels);
    // The picture as drawn so far.
    const QImage &image() const;
    Color backColor() const { return backColor_; }
    // Twips per pixel (15 in x and y unless set; both must be positive).
    void setTwipsPerPixel(float x, float y);

    double width() const override;
    double height() const override;
    float twipsPerPixelX() const override { return twipsPerPixelX_; }
    float twipsPerPixelY() const override { return twipsPerPixelY_; }
    double textWidth(const Font &font, const QString &text) const override;

    void line(double x1, double y1, double x2, double y2) override;
    void line(double x1, double y1, double x2, double y2, Color color) override;
    void filledBox(double x1, double y1, double x2, double y2, Color color) override;
    void box(double x1, double y1, double x2, double y2, Color color) override;
    void print(const QString &text) override;
    void polygon(const QVector<QPoint> &devicePoints, Color color) override;
    // Writes the picture as a BMP file, replacing one that exists; a file that
    // cannot be written is a path/file access error.
    void savePicture(const QString &path) override;
    void endDoc() override {}

private:
    QPoint toDevice(double x, double y) const;
    // The image's pixels as a rectangle, and whether a pixel lies among them.
    QRect bounds() const { return QRect(QPoint(0, 0), size_); }
    bool inside(QPoint p) const
    {
        return p.x() >= 0 && p.y() >= 0 && p.x() < size_.width() && p.y() < size_.height();
    }
    QRect devicePixels(double x1, double y1, double x2, double y2) const;
    // The image's pixels for writing, row by row (stride() apart).
    QRgb *pixels();
    qsizetype stride() const { return stride_; }
    // Forgets the pixels pointer: the image may have been shared or replaced.
    void forgetPixels() const { pixels_ = nullptr; }
    // The painter open on the image, or nullptr for an empty picture.
    QPainter *painter();
    // Ends painting, so that the image may be read, copied or replaced.
    void finishPainting() const;

    void fillPixels(const QRect &r, QRgb rgb);
    void thinLine(QPoint from, QPoint to, QRgb rgb);
    void solidLine(QPoint from, QPoint to, QRgb rgb);
    void wideLine(QPoint from, QPoint to, QRgb rgb);
    void invertWideLine(QPoint from, QPoint to);

    Color backColor_;
    float twipsPerPixelX_ = 15;
    float twipsPerPixelY_ = 15;
    // Their reciprocals, for converting positions to pixels.
    double pixelsPerTwipX_ = 1.0 / 15;
    double pixelsPerTwipY_ = 1.0 / 15;
    QImage image_;
    QSize size_; // the image's, kept for the checks of every operation
    // The image's pixels and row length while no copy of it can exist (a copy
    // is only made from image()); null when they must be fetched again.
    mutable QRgb *pixels_ = nullptr;
    qsizetype stride_ = 0;
    // The last point converted to pixels: a series drawn segment by segment
    // starts each segment where the one before ended.
    mutable double lastX_ = 0;
    mutable double lastY_ = 0;
    mutable QPoint lastPoint_;
    mutable bool hasLastPoint_ = false;
    // Scratch mask of the pixels a wide inverted line covers; made on first use.
    QImage lineMask_;
    // Measuring a text is no change of the picture, and shares the kept font.
    mutable ScreenFont font_;
    mutable QPainter painter_;
};

} // namespace surface
