#pragma once
// Where a print job goes: the system's default printer, or where no printer
// is installed a PDF file of the page at 600 dots per inch, named
// "<symbol> chart <yyyy-mm-dd hh-mm-ss>.pdf", in the folder of the setting
// "PrintFolder" of section "Settings" when it is set, else in the user's
// documents folder. A job never replaces a file: when the name is taken, the
// job's name ends in " (2).pdf", " (3).pdf", and so on. A page that could not
// be written whole leaves no file (see surface::PrinterSurface).

#include "platform/surface/surface.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

namespace chart::print {

// The page of a new print job for the symbol.
std::unique_ptr<surface::Surface> OpenPrinter(const QString &symbol);

// The PDF file of a job for the symbol started at the time given, the
// copy-th of that name (" (copy)" before ".pdf" from 2 on). Characters that
// cannot stand in a file name (path separators, control characters and those
// other systems forbid) become "_", and a symbol that would make the name
// longer than a file system takes (255 bytes of UTF-8) is cut short.
QString PrintPdfPath(const QString &symbol, const QDateTime &when, int copy = 1);

// Makes the PDF file of a new job, empty, under the first of those names that
// no file has, with its folder; returns its path. Where the folder takes no
// file, fails with "Printer error" (482), as a page that cannot start does,
// the error's text naming the file and why.
QString CreatePrintPdfFile(const QString &symbol, const QDateTime &when);

// Replaces how OpenPrinter opens a page (tests record the page instead of
// printing it); an empty function restores the printer.
using PrinterOpener = std::function<std::unique_ptr<surface::Surface>(const QString &symbol)>;
void setPrinterOpener(PrinterOpener opener);

} // namespace chart::print
