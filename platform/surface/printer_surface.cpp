#include "printer_surface.h"

#include "platform/runtime/errors.h"
#include "platform/surface/color.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainterPath>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

namespace surface {

namespace {

constexpr int PdfResolution = 600;

// The font a page prints its text in until told otherwise: the printer's
// default font. A condensed face at 4 points is small, as printer fonts go,
// so that the chart page's texts fit where they are placed: "$ " and four
// digits before the ruler band's 150 pixels end, and a legend row such as
// "Bollinger Bands(20,2)" in the 350 pixels from its start to the page's edge
// (at 600 dots per inch).
Font printerDefaultFont()
{
    Font f;
    f.family = QStringLiteral("DejaVu Sans Condensed");
    f.size = 4;
    return f;
}

QFont qfontFor(const Font &font, int dotsPerInch)
{
    QFont q;
    q.setFamilies({font.family, QStringLiteral("DejaVu Sans")});
    q.setPixelSize(std::max(1, int(std::lround(font.size * dotsPerInch / 72.0))));
    q.setBold(font.bold);
    return q;
}

// The rectangle of whole pixels from one corner to the other, both included.
QRectF pixelsBetween(double x1, double y1, double x2, double y2)
{
    const double left = std::min(x1, x2);
    const double top = std::min(y1, y2);
    return QRectF(left, top, std::max(x1, x2) - left + 1, std::max(y1, y2) - top + 1);
}

// Whether the file holds a whole PDF document: it ends with "startxref", the
// offset of its cross-reference table and "%%EOF", and that table starts at
// that offset. A write that failed leaves the file without its end, or
// shorter than the offsets written into it.
bool isWholePdfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    constexpr qint64 tailLength = 64;
    if (!file.seek(std::max<qint64>(0, size - tailLength)))
        return false;
    const QByteArray tail = file.read(tailLength).trimmed();
    const QByteArray eof = QByteArrayLiteral("%%EOF");
    const QByteArray startxref = QByteArrayLiteral("startxref");
    const qsizetype at = tail.lastIndexOf(startxref);
    if (!tail.endsWith(eof) || at < 0)
        return false;
    const qsizetype from = at + startxref.size();
    bool number = false;
    const qint64 table = tail.mid(from, tail.size() - eof.size() - from).trimmed().toLongLong(&number);
    return number && table >= 0 && table < size && file.seek(table) && file.read(4) == "xref";
}

} // namespace

void raisePrinterError(const QString &description)
{
    rt::raiseError(ErrPrinter, description.isEmpty() ? QStringLiteral("Printer error") : description);
}

PrinterSurface::PrinterSurface() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    start();
}

PrinterSurface::PrinterSurface(const QString &pdfPath, const std::optional<QPageSize> &paper)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), pdfPath_(pdfPath)
{
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath);
    printer_->setResolution(PdfResolution);
    if (paper)
        printer_->setPageSize(*paper);
    start();
}

PrinterSurface::~PrinterSurface() { finish(); }

bool PrinterSurface::hasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

void PrinterSurface::start()
{
    state_.font = printerDefaultFont();
    // A printer that refuses landscape keeps the page it has.
    printer_->setPageOrientation(QPageLayout::Landscape);
    if (!painter_.begin(printer_.get())) {
        ended_ = true;
        failure_ = pdfPath_.isEmpty()
            ? QStringLiteral("The printer \"%1\" did not take the job").arg(printer_->printerName())
            : QStringLiteral("Cannot write \"%1\"").arg(pdfPath_);
    }
}

QPainter &PrinterSurface::painter()
{
    if (ended_ || !painter_.isActive())
        raisePrinterError(failure_);
    return painter_;
}

double PrinterSurface::width() const { return printer_->width(); }

double PrinterSurface::height() const { return printer_->height(); }

QPen PrinterSurface::pen(Color color) const
{
    const int width = std::max(1, state_.drawWidth);
    QPen p(toQColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Dots of a thin line are spaced so that they show on paper; a wider line
    // is solid.
    if (state_.drawStyle == DrawStyle::Dot && width == 1) {
        p.setCapStyle(Qt::FlatCap);
        p.setDashPattern({6, 6});
    }
    return p;
}

void PrinterSurface::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, state_.foreColor); }

void PrinterSurface::line(double x1, double y1, double x2, double y2, Color color)
{
    QPainter &p = painter();
    p.setPen(pen(color));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    state_.currentX = x2;
    state_.currentY = y2;
}

void PrinterSurface::filledBox(double x1, double y1, double x2, double y2, Color color)
{
    painter().fillRect(pixelsBetween(x1, y1, x2, y2), toQColor(color));
}

void PrinterSurface::box(double x1, double y1, double x2, double y2, Color color)
{
    QPainter &p = painter();
    const QRectF outline(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
    if (state_.fillStyle == FillStyle::Solid)
        p.fillRect(outline, toQColor(state_.fillColor));
    QPen outlinePen = pen(color);
    outlinePen.setJoinStyle(Qt::MiterJoin);
    p.setPen(outlinePen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(outline);
}

double PrinterSurface::textWidth(const Font &font, const QString &text) const
{
    return QFontMetricsF(qfontFor(font, printer_->resolution()), printer_.get()).horizontalAdvance(text);
}

void PrinterSurface::print(const QString &text)
{
    QPainter &p = painter();
    const QFont font = qfontFor(state_.font, printer_->resolution());
    const QFontMetricsF metrics(font, printer_.get());
    p.setFont(font);
    p.setPen(toQColor(state_.foreColor));
    p.drawText(QPointF(state_.currentX, state_.currentY + metrics.ascent()), text);
    state_.currentX = 0;
    state_.currentY += metrics.lineSpacing();
}

void PrinterSurface::polygon(const QVector<QPoint> &devicePoints, Color color)
{
    QPainter &p = painter();
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(QPolygonF(QPolygon(devicePoints)));
    p.fillPath(path, toQColor(color));
}

void PrinterSurface::savePicture(const QString &) { rt::raiseError(rt::ErrInvalidPicture); }

void PrinterSurface::endDoc()
{
    painter();
    finish();
    if (!failure_.isEmpty())
        raisePrinterError(failure_);
}

void PrinterSurface::finish()
{
    if (finished_)
        return;
    finished_ = true;
    ended_ = true;
    if (painter_.isActive())
        painter_.end();
    if (!pdfPath_.isEmpty() && !isWholePdfFile(pdfPath_)) {
        QFile::remove(pdfPath_);
        if (failure_.isEmpty())
            failure_ = QStringLiteral("Cannot write \"%1\": the file could not be written whole").arg(pdfPath_);
    }
}

} // namespace surface
