/*
 * Logs each drawing call, in order, as a Record holding a copy of the drawing state in force, and
 * turns records into one-line text for test failure messages. Every call goes through add, and
 * shape calls through addShape, which appends to records_ and copies state_ before the call moves
 * the current position. Lines and print still move the position, and text is measured with the
 * kept screen font times twips per pixel, so later positions match a screen picture's. Nothing is
 * drawn.
 */
#include "recording_surface.h"

#include <QStringList>
#include <algorithm>
#include <ostream>

namespace surface {

namespace {

QString colorText(Color c)
{
    // Upper-case hex with an "&H" prefix, zero-padded to at least six digits: 0xFF gives
    // "&H0000FF". Longer values are not cut.
    return QStringLiteral("&H") + QString::number(quint32(c), 16).toUpper().rightJustified(6, QLatin1Char('0'));
}

QString stateText(const State &s)
{
    // The whole state goes on one line, the current position included, so a failed check shows
    // everything that was in force.
    return QStringLiteral("fore=%1 style=%2 width=%3 mode=%4 fill=%5 %6 font=%7/%8%9 at=(%10, %11)")
        .arg(colorText(s.foreColor))
        .arg(s.drawStyle == DrawStyle::Solid ? QStringLiteral("solid") : QStringLiteral("dot"))
        .arg(s.drawWidth)
        .arg(s.drawMode == DrawMode::Copy ? QStringLiteral("copy") : QStringLiteral("invert"))
        .arg(s.fillStyle == FillStyle::Solid ? QStringLiteral("solid") : QStringLiteral("transparent"))
        .arg(colorText(s.fillColor))
        .arg(s.font.family)
        .arg(s.font.size)
        .arg(s.font.bold ? QStringLiteral("/bold") : QString())
        .arg(s.currentX)
        .arg(s.currentY);
}

QString pointsText(const QVector<QPoint> &points)
{
    QStringList parts;
    for (const QPoint &p : points)
        parts << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return parts.join(QLatin1Char(' '));
}

} // namespace

RecordingSurface::RecordingSurface(double width, double height) : width_(width), height_(height) {}

// Matching records are copied in the order they were made; the result is empty when none match.
std::vector<Record> RecordingSurface::ofKind(RecordKind kind) const
{
    std::vector<Record> found;
    std::copy_if(records_.begin(), records_.end(), std::back_inserter(found),
                 [kind](const Record &r) { return r.kind == kind; });
    return found;
}

void RecordingSurface::setTwipsPerPixel(float x, float y)
{
    twipsPerPixelX_ = x;
    twipsPerPixelY_ = y;
}

void RecordingSurface::line(double x1, double y1, double x2, double y2)
{
    // The fore colour is recorded and marked, so a test can tell it from an explicit colour of the
    // same value.
    addShape(RecordKind::Line, x1, y1, x2, y2, state_.foreColor).usesForeColor = true;
    // The position moves only after add copied the state, so the record keeps the position from
    // before the line.
    state_.currentX = x2;
    state_.currentY = y2;
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, Color color)
{
    addShape(RecordKind::Line, x1, y1, x2, y2, color);
    state_.currentX = x2;
    state_.currentY = y2;
}

void RecordingSurface::filledBox(double x1, double y1, double x2, double y2, Color color)
{
    addShape(RecordKind::FilledBox, x1, y1, x2, y2, color);
}

void RecordingSurface::box(double x1, double y1, double x2, double y2, Color color)
{
    addShape(RecordKind::Box, x1, y1, x2, y2, color);
}

double RecordingSurface::textWidth(const Font &font, const QString &text) const
{
    // Pixel width times twips per pixel: 40 pixels at 15 twips per pixel give 600.
    return font_.width(font, text) * double(twipsPerPixelX_);
}

void RecordingSurface::print(const QString &text)
{
    Record &r = add(RecordKind::Print);
    r.text = text;
    r.color = state_.foreColor;
    r.usesForeColor = true;
    // Like a screen picture's print: back to the left edge, then down one line height in twips.
    state_.currentX = 0;
    state_.currentY += font_.lineHeight(state_.font) * double(twipsPerPixelY_);
}

void RecordingSurface::polygon(const QVector<QPoint> &devicePoints, Color color)
{
    Record &r = add(RecordKind::Polygon);
    r.points = devicePoints;
    r.color = color;
}

void RecordingSurface::savePicture(const QString &path) { add(RecordKind::SavePicture).text = path; }

void RecordingSurface::endDoc() { add(RecordKind::EndDoc); }

Record &RecordingSurface::add(RecordKind kind)
{
    // The reference stays valid only until the next append, which may reallocate, so callers fill
    // it in at once.
    Record &r = records_.emplace_back();
    r.kind = kind;
    r.state = state_;
    return r;
}

Record &RecordingSurface::addShape(RecordKind kind, double x1, double y1, double x2, double y2,
                                   Color color)
{
    Record &r = add(kind);
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.color = color;
    return r;
}

QString kindName(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Line: return QStringLiteral("Line");
    case RecordKind::FilledBox: return QStringLiteral("FilledBox");
    case RecordKind::Box: return QStringLiteral("Box");
    case RecordKind::Print: return QStringLiteral("Print");
    case RecordKind::Polygon: return QStringLiteral("Polygon");
    case RecordKind::SavePicture: return QStringLiteral("SavePicture");
    case RecordKind::EndDoc: return QStringLiteral("EndDoc");
    }
    // Reached only for a value outside the enumerators, and gives empty text.
    return QString();
}

QString toString(const Record &record)
{
    QString what;
    switch (record.kind) {
    case RecordKind::Line:
    case RecordKind::FilledBox:
    case RecordKind::Box:
        what = QStringLiteral("(%1, %2)-(%3, %4)")
                   .arg(record.x1)
                   .arg(record.y1)
                   .arg(record.x2)
                   .arg(record.y2);
        break;
    case RecordKind::Print:
    case RecordKind::SavePicture:
        what = QLatin1Char('"') + record.text + QLatin1Char('"');
        break;
    case RecordKind::Polygon:
        what = pointsText(record.points);
        break;
    case RecordKind::EndDoc:
        // EndDoc has no detail, so its field stays empty.
        break;
    }
    const QString color = colorText(record.color) + (record.usesForeColor ? QStringLiteral(" (fore)") : QString());
    // All four texts are substituted in one call, so a "%1" inside printed text or a path is not
    // replaced again. For example: Line (0, 0)-(100, 50) color=&H000000 (fore) [fore=...].
    return QStringLiteral("%1 %2 color=%3 [%4]")
        .arg(kindName(record.kind), what, color, stateText(record.state));
}

std::ostream &operator<<(std::ostream &out, const Record &record)
{
    return out << toString(record).toStdString();
}

} // namespace surface
