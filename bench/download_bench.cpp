// Storing a download of 10,000 days served by a loopback HTTP server: the
// request, the repair into the quote file, reading it back and the inserts.
// Target: under 0.3 s per download.

#include "bench/smoke_run.h"
#include "chart/control/plotvane.h"
#include "chart/core/download_files.h"
#include "platform/db/database.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/settings/settings.h"
#include "tests/platform/http/test_server.h"
#include "tools/makedb.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

const int kDays = bench::sized(10000, 100);

// A Yahoo history reply of kDays days, newest first, one calendar day apart.
QByteArray historyReply()
{
    QByteArray reply = "Date,Open,High,Low,Close,Volume,Adj Close\n";
    const rt::DateValue newest = rt::dateSerial(2012, 6, 15);
    for (int k = 0; k < kDays; ++k) {
        const double close = 100 + (k % 50) * 0.25;
        reply += rt::formatDate(newest - k, "yyyy-mm-dd").toLatin1() + ',' + QByteArray::number(close - 0.5, 'f', 2) +
                 ',' + QByteArray::number(close + 1, 'f', 2) + ',' + QByteArray::number(close - 1, 'f', 2) + ',' +
                 QByteArray::number(close, 'f', 2) + ',' + QByteArray::number(1000000 + k) + ',' +
                 QByteArray::number(close, 'f', 2) + '\n';
    }
    return reply;
}

void BM_DownloadTenThousandDays(benchmark::State &state)
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
    const QString dbPath = dir.filePath("hist.mdb");
    makedb::createQuoteDatabase(dbPath);
    chart::setDownloadFolder(dir.path());

    TestServer history(httpReply(200, "OK", historyReply()));
    TestServer quote(httpReply(200, "OK", "\"BRK.B\",N/A,\"N/A\",N/A,N/A,N/A,N/A,N/A,N/A\r\n"));
    const auto save = [](const char *key, const QString &value) {
        settings::SaveSetting(settings::appName(), "Settings", key, value);
    };
    save("YahooHistoryHost", history.url(""));
    save("YahooQuoteHost", quote.url(""));

    QWidget host;
    host.setProperty("EXEversionRevision", 300);
    auto *control = new chart::Plotvane(&host);
    control->setDataBasePath(dbPath);

    // A download stores only under the ID of a stored symbol.
    const qint32 id = control->AddSymbol("BRK.B");
    for (auto _ : state) {
        if (control->Download("BRK.B", id) != 1) {
            state.SkipWithError("download failed");
            break;
        }
        state.PauseTiming();
        db::Connection conn(dbPath);
        conn.execute("DELETE FROM Hist_Prices_t");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kDays);
    chart::setDownloadFolder(QString());
}
BENCHMARK(BM_DownloadTenThousandDays)->Unit(benchmark::kMillisecond);

} // namespace
