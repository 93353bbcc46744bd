#include "print_destination.h"

#include "platform/settings/settings.h"
#include "platform/surface/printer_surface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <limits>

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

// The longest file name the file systems take, in bytes of UTF-8.
constexpr qsizetype MaxFileNameBytes = 255;

// The longest start of text that takes at most `bytes` bytes in UTF-8, never
// splitting a character.
QString leadingCharsWithin(const QString &text, qsizetype bytes)
{
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const char16_t c = text[end].unicode();
        const bool pair = QChar::isHighSurrogate(c) && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        const qsizetype size = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (used + size > bytes)
            break;
        used += size;
        end += pair ? 2 : 1;
    }
    return text.left(end);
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

QString PrintPdfPath(const QString &symbol, const QDateTime &when, int copy)
{
    QString rest = QStringLiteral(" chart ") + when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    if (copy > 1)
        rest += QStringLiteral(" (%1)").arg(copy);
    rest += QStringLiteral(".pdf");
    const qsizetype room = MaxFileNameBytes - rest.toUtf8().size();
    return QDir(pdfFolder()).filePath(leadingCharsWithin(safeFileNamePart(symbol), room) + rest);
}

QString CreatePrintPdfFile(const QString &symbol, const QDateTime &when)
{
    QDir().mkpath(QFileInfo(PrintPdfPath(symbol, when)).absolutePath());
    for (int copy = 1; copy < std::numeric_limits<int>::max(); ++copy) {
        const QString path = PrintPdfPath(symbol, when, copy);
        // Made only where no file of that name exists (a link counts, even
        // one to nothing), so that two jobs, of this program or of another,
        // never share a file.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        const QFileInfo taken(path);
        if (!taken.exists() && !taken.isSymLink()) // the folder takes no file
            surface::raisePrinterError(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
    }
    surface::raisePrinterError();
}

std::unique_ptr<surface::Surface> OpenPrinter(const QString &symbol)
{
    if (opener())
        return opener()(symbol);
    if (surface::PrinterSurface::hasDefaultPrinter())
        return std::make_unique<surface::PrinterSurface>();
    return std::make_unique<surface::PrinterSurface>(CreatePrintPdfFile(symbol, QDateTime::currentDateTime()));
}

void setPrinterOpener(PrinterOpener o) { opener() = std::move(o); }

} // namespace chart::print
