#pragma once
// A surface that draws nothing and logs every operation with the drawing
// state in force, so tests can check what a drawing asked for.

#include "platform/surface/screen_font.h"
#include "platform/surface/surface.h"

#include <QString>
#include <QVector>
#include <iosfwd>
#include <vector>

namespace surface {

enum class RecordKind { Line, FilledBox, Box, Print, Polygon, SavePicture, EndDoc };

struct Record {
    RecordKind kind = RecordKind::Line;
    // Coordinates as given (lines and boxes).
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    // The colour drawn with; for a line without a colour and for text, the
    // fore colour, marked by usesForeColor.
    Color color = 0;
    bool usesForeColor = false;
    // The printed text, or the path of a saved picture.
    QString text;
    // Polygon points in device pixels.
    QVector<QPoint> points;
    // The state before the operation (the current position included).
    State state;
};

class RecordingSurface : public Surface {
public:
    // Size in logical units.
    RecordingSurface(double width, double height);

    const std::vector<Record> &records() const { return records_; }
    std::vector<Record> ofKind(RecordKind kind) const;
    void clear() { records_.clear(); }
    // Twips per pixel (15 in x and y unless set).
    void setTwipsPerPixel(float x, float y);

    double width() const override { return width_; }
    double height() const override { return height_; }
    float twipsPerPixelX() const override { return twipsPerPixelX_; }
    float twipsPerPixelY() const override { return twipsPerPixelY_; }
    // Measured as a screen picture measures, at 96 dots per inch.
    double textWidth(const Font &font, const QString &text) const override;

    void line(double x1, double y1, double x2, double y2) override;
    void line(double x1, double y1, double x2, double y2, Color color) override;
    void filledBox(double x1, double y1, double x2, double y2, Color color) override;
    void box(double x1, double y1, double x2, double y2, Color color) override;
    // The position moves down by the font's line height at 96 dots per inch.
    void print(const QString &text) override;
    void polygon(const QVector<QPoint> &devicePoints, Color color) override;
    void savePicture(const QString &path) override;
    void endDoc() override;

private:
    Record &add(RecordKind kind);
    Record &addShape(RecordKind kind, double x1, double y1, double x2, double y2, Color color);

    double width_;
    double height_;
    float twipsPerPixelX_ = 15;
    float twipsPerPixelY_ = 15;
    mutable ScreenFont font_;
    std::vector<Record> records_;
};

QString kindName(RecordKind kind);
// One record on one line, for failure messages.
QString toString(const Record &record);
std::ostream &operator<<(std::ostream &out, const Record &record);

} // namespace surface
