#include "print_destination.h"

#include "platform/settings/settings.h"
#include "platform/surface/printer_surface.h"

#include <QDir>
#include <QStandardPaths>

namespace chart::print {

namespace {

PrinterOpener &opener()
{
    static PrinterOpener o;
    return o;
}

QString safeFileNamePart(const QString &text)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString safe = text;
    for (QChar &c : safe)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || forbidden.contains(c))
            c = QLatin1Char('_');
    return safe;
}

QString pdfFolder()
{
    const QString chosen = settings::GetSetting(settings::appName(), QStringLiteral("Settings"),
                                                QStringLiteral("PrintFolder"));
    if (!chosen.isEmpty())
        return chosen;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

QString PrintPdfPath(const QString &symbol, const QDateTime &when)
{
    const QString name = safeFileNamePart(symbol) + QStringLiteral(" chart ")
                         + when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + QStringLiteral(".pdf");
    return QDir(pdfFolder()).filePath(name);
}

std::unique_ptr<surface::Surface> OpenPrinter(const QString &symbol)
{
    if (opener())
        return opener()(symbol);
    if (surface::PrinterSurface::hasDefaultPrinter())
        return std::make_unique<surface::PrinterSurface>();
    const QString path = PrintPdfPath(symbol, QDateTime::currentDateTime());
    QDir().mkpath(QFileInfo(path).absolutePath());
    return std::make_unique<surface::PrinterSurface>(path);
}

void setPrinterOpener(PrinterOpener o) { opener() = std::move(o); }

} // namespace chart::print
