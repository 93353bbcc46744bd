#pragma once
// Where a print job goes: the system's default printer, or where no printer
// is installed a PDF file of the page at 600 dots per inch, named
// "<symbol> chart <yyyy-mm-dd hh-mm-ss>.pdf", in the folder of the setting
// "PrintFolder" of section "Settings" when it is set, else in the user's
// documents folder.

#include "platform/surface/surface.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

namespace chart::print {

// The page of a new print job for the symbol.
std::unique_ptr<surface::Surface> OpenPrinter(const QString &symbol);

// The PDF file of a job for the symbol started at the time given. Characters
// that cannot stand in a file name (path separators, control characters and
// those other systems forbid) become "_".
QString PrintPdfPath(const QString &symbol, const QDateTime &when);

// Replaces how OpenPrinter opens a page (tests record the page instead of
// printing it); an empty function restores the printer.
using PrinterOpener = std::function<std::unique_ptr<surface::Surface>(const QString &symbol)>;
void setPrinterOpener(PrinterOpener opener);

} // namespace chart::print
