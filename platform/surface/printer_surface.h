#pragma once
// A page of a printer in printer pixels: the system's default printer, or a
// PDF file at 600 dots per inch where no printer is installed. The page is
// landscape from the start, text is always drawn on a transparent background,
// and the origin is the top-left corner of the printable area.
//
// The document starts when the surface is made and goes to the printer (or is
// written) at endDoc(), or at the latest when the surface is destroyed. A page
// that could not be started (the printer refused the job, the file cannot be
// written) fails every operation with "Printer error" (482), as a print job
// on a missing printer does; endDoc() also fails so when the PDF file could
// not be written whole, the error's text then naming the file and why.

#include "platform/surface/surface.h"

#include <QPageSize>
#include <QPainter>
#include <QString>
#include <memory>
#include <optional>

class QPrinter;

namespace surface {

constexpr std::int32_t ErrPrinter = 482;

// Fails with "Printer error" (482), or with the text given.
[[noreturn]] void raisePrinterError(const QString &description = QString());

class PrinterSurface : public Surface {
public:
    // The system's default printer.
    PrinterSurface();
    // A PDF file at 600 dots per inch, replacing one that exists, on the paper
    // given (else the default paper). When the page ends, a file that does not
    // hold the whole document (a write failed, the disk is full, the page
    // could not start) is removed: a printout is whole or not there.
    explicit PrinterSurface(const QString &pdfPath, const std::optional<QPageSize> &paper = std::nullopt);
    ~PrinterSurface() override;

    // Whether the system has a default printer to print on.
    static bool hasDefaultPrinter();

    double width() const override;
    double height() const override;
    float twipsPerPixelX() const override { return 1; }
    float twipsPerPixelY() const override { return 1; }

    void line(double x1, double y1, double x2, double y2) override;
    void line(double x1, double y1, double x2, double y2, Color color) override;
    void filledBox(double x1, double y1, double x2, double y2, Color color) override;
    void box(double x1, double y1, double x2, double y2, Color color) override;
    void print(const QString &text) override;
    double textWidth(const Font &font, const QString &text) const override;
    void polygon(const QVector<QPoint> &devicePoints, Color color) override;
    // A printer keeps no picture: fails with "Invalid picture" (481).
    void savePicture(const QString &path) override;
    // Finishes the page and hands the document to the printer; the surface
    // draws nothing afterwards. Fails when the page was not written.
    void endDoc() override;

private:
    void start();
    // Once: ends the painter, which writes the document, and removes a PDF
    // file that does not hold all of it.
    void finish();
    QPainter &painter();
    QPen pen(Color color) const;

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QString pdfPath_; // empty for the default printer
    QString failure_; // why the page is not written; empty while it may be
    bool ended_ = false;
    bool finished_ = false;
};

} // namespace surface
