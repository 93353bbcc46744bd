// Download: fetch a symbol's history and current quote from the web services
// and append them to the quote database, telling the host when it starts and
// ends.

#include "plotvane_p.h"

#include "chart/control/deletion_watch.h"
#include "chart/control/host_access.h"
#include "chart/core/download_clock.h"
#include "chart/core/download_files.h"
#include "chart/core/download_history.h"
#include "chart/core/download_store.h"
#include "chart/core/file_symbol.h"
#include "chart/core/service_choice.h"
#include "platform/db/database.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"
#include "platform/settings/settings.h"
#include "platform/texttable/table.h"

#include <QDir>
#include <QFile>

namespace chart {

namespace {

// Hosts up to this revision cannot take downloaded quotes.
constexpr rt::Integer kLastHostWithoutDownload = 290;

// A late-bound value as a 16-bit Integer: numbers rounded (halves to even),
// texts converted in the locale, True as -1; anything else is a type mismatch.
rt::Integer toInteger(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return rt::textToInteger(value.toString());
    if (value.typeId() == QMetaType::Bool)
        return rt::toSwitch(value.toBool());
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        rt::raiseError(rt::ErrTypeMismatch);
    return rt::CInt(number);
}

// The downloaded file is used once: it goes when the download ends, from the
// folder it was written to, so such files never pile up there.
void removeDownloadedFile(const QString &path)
{
    if (!path.isEmpty())
        QFile::remove(path);
}

rt::Integer serverSetting()
{
    return rt::textToInteger(
        settings::GetSetting(settings::appName(), QStringLiteral("Settings"), QStringLiteral("Server"), QStringLiteral("2")));
}

} // namespace

QString PlotvanePrivate::notAvailableText(const QString &symbol)
{
    return QStringLiteral("Historical quotes for symbol [") + symbol + QStringLiteral("] are not available");
}

qint16 Plotvane::Download(const QString &ticker_symbol, qint32 StockID)
{
    return returnIfDeleted([&] { return d_->download(ticker_symbol, StockID, StoreMode::Append); });
}

qint16 PlotvanePrivate::download(const QString &ticker_symbol, qint32 StockID, StoreMode mode)
{
    // Each web request lets window events run: a control deleted meanwhile
    // ends the download right after it, storing nothing. The host's slots of
    // the two events and its member read by name may delete the control too,
    // and the download then ends there as well.
    const DeletionWatch watch(q);
    const AfterWait afterWait = [&watch] { watch.leaveIfDeleted(); };
    const auto raiseEvent = [this, &watch](void (Plotvane::*event)()) {
        emit (q->*event)();
        watch.leaveIfDeleted();
    };
    try {
        const QVariant revision = hostProperty(q, "EXEversionRevision");
        watch.leaveIfDeleted();
        if (toInteger(revision) <= kLastHostWithoutDownload)
            return 0;
    } catch (const rt::RuntimeError &) {
        raiseEvent(&Plotvane::DownloadComplete);
        return 0;
    }
    raiseEvent(&Plotvane::DownloadInitiated);

    QString symbol = ticker_symbol.trimmed(); // blanks around a ticker are no part of it
    QString quoteFile; // the downloaded file, once it is written
    try {
        const rt::DateValue now = downloadNow();
        const ServiceChoice choice = chooseService(serverSetting(), symbol);
        const QString folder = downloadFolder();
        QDir().mkpath(folder); // the user's folder, at the first download
        switch (fetchHistory(choice, symbol, now, folder, afterWait)) {
        case HistoryOutcome::NoData: return 5;
        case HistoryOutcome::NoReply: return 0;
        case HistoryOutcome::Written: break;
        }
        const QString fileForm = symbol;
        quoteFile = QDir(folder).filePath(downloadFileName(fileForm));
        watch.leaveIfDeleted(); // the repair of the reply lets window events run too
        writeDownloadSchema(folder, fileForm);
        texttable::Table quotes = texttable::open(folder, downloadFileName(fileForm));
        db::Connection conn(s_.DataBasePath);
        symbol = symbolFromFileForm(fileForm);
        storeDownload(conn, quotes, symbol, StockID, mode, afterWait);
        conn.close();
        raiseEvent(&Plotvane::DownloadComplete);
    } catch (const rt::RuntimeError &) {
        removeDownloadedFile(quoteFile);
        raiseEvent(&Plotvane::DownloadComplete);
        return 0;
    } catch (const ControlDeleted &) {
        removeDownloadedFile(quoteFile);
        throw;
    }

    removeDownloadedFile(quoteFile);
    raiseEvent(&Plotvane::DownloadComplete);
    return 1;
}

} // namespace chart
