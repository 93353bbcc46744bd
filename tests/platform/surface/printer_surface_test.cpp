#include "platform/runtime/errors.h"
#include "platform/surface/printer_surface.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/runtime_checks.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using testenv::errorNumberOf;

// A PDF page is landscape at 600 dots per inch, in pixels; the file is
// complete once the document ends, and the page draws nothing after it.
TEST(PrinterSurface, PdfPageInLandscapePixels)
{
    const QString path = QDir(testenv::makeTempDir()).filePath("page.pdf");
    surface::PrinterSurface page(path);
    EXPECT_EQ(page.twipsPerPixelX(), 1);
    EXPECT_GT(page.width(), page.height());
    // Letter or A4 less the margins: about 11 or 11.7 inches across.
    EXPECT_GT(page.width(), 600 * 9.5);
    EXPECT_LT(page.width(), 600 * 11.7);

    page.setDrawWidth(3);
    page.line(100, 100, 1000, 1000);
    page.setDrawStyle(surface::DrawStyle::Dot);
    page.setDrawWidth(1);
    page.line(100, 200, 1000, 200, surface::rgb(190, 190, 190));
    page.filledBox(10, 10, 50, 50, 0xFF);
    page.setFillStyle(surface::FillStyle::Solid);
    page.box(60, 10, 120, 50, 0);
    page.setCurrentX(300);
    page.setCurrentY(300);
    page.print("Price History");
    EXPECT_EQ(page.currentX(), 0);
    EXPECT_GT(page.currentY(), 300 + 33); // the next line of a 4-point font
    page.polygon({{500, 500}, {512, 520}, {488, 520}}, surface::rgb(0, 255, 0));
    EXPECT_EQ(errorNumberOf([&] { page.savePicture(path + ".bmp"); }), rt::ErrInvalidPicture);
    page.endDoc();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(errorNumberOf([&] { page.line(0, 0, 1, 1); }), surface::ErrPrinter);
    EXPECT_EQ(errorNumberOf([&] { page.endDoc(); }), surface::ErrPrinter);
}

// A page whose file cannot be written fails every operation, as a print job
// without a printer does.
TEST(PrinterSurface, UnwritablePageFailsEveryOperation)
{
    surface::PrinterSurface page(QDir(testenv::makeTempDir()).filePath("missing/folder/page.pdf"));
    EXPECT_EQ(errorNumberOf([&] { page.line(0, 0, 1, 1); }), surface::ErrPrinter);
    EXPECT_EQ(errorNumberOf([&] { page.print("x"); }), surface::ErrPrinter);
    EXPECT_EQ(errorNumberOf([&] { page.endDoc(); }), surface::ErrPrinter);
}

// A page whose file could not be written whole (here the file may not grow
// past 2 KB, as on a full disk) is removed when the document ends, and the
// end of the document fails, naming the file and why.
TEST(PrinterSurface, PageNotWrittenWholeLeavesNoFileAndEndDocSaysSo)
{
    const QString path = QDir(testenv::makeTempDir()).filePath("page.pdf");
    {
        const testenv::FileSizeLimit limit(2048);
        surface::PrinterSurface page(path);
        for (int k = 0; k < 500; ++k)
            page.line(k * 7 % 3000, k * 13 % 2000, k * 11 % 3000, k * 3 % 2000);
        page.print("Price History");
        try {
            page.endDoc();
            ADD_FAILURE() << "endDoc did not fail";
        } catch (const rt::RuntimeError &e) {
            EXPECT_EQ(e.number(), surface::ErrPrinter);
            EXPECT_EQ(e.description(), "Cannot write \"" + path + "\": the file could not be written whole");
        }
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}
