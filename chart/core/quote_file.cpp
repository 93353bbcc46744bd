#include "quote_file.h"

#include <QFile>

namespace chart {

namespace {
// A symbol used as a file name must stay a plain name inside its folder.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0)) && name != QLatin1String(".") && name != QLatin1String("..");
}
} // namespace

void deleteQuoteFileBeside(const QString &dataBasePath, const QString &name)
{
    QString folder = dataBasePath;
    folder.remove(QStringLiteral("/hist.mdb"), Qt::CaseSensitive);
    const QString upper = name.toUpper();
    if (!isPlainFileName(upper))
        return;
    QFile::remove(folder + QLatin1Char('/') + upper + QStringLiteral(".csv"));
}

} // namespace chart
