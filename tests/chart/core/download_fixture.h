#pragma once
// A chart control inside a host that exposes EXEversionRevision, with the web
// services pointed at small servers of the test's own on 127.0.0.1, a fixed
// day (15 June 2012), a download folder of its own and the events recorded.

#include "chart/core/download_clock.h"
#include "chart/core/download_files.h"
#include "chart/core/download_timeouts.h"
#include "chart/control/plotvane_p.h"
#include "platform/db/database.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/settings/settings.h"
#include "platform/surface/recording_surface.h"
#include "tests/chart/support/quote_fixture.h"
#include "tests/platform/http/test_server.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace download_test {

inline const rt::DateValue kToday = rt::dateSerial(2012, 6, 15) + 10.5 / 24;

// One service answering every request with the body, by default with status 200.
struct Service {
    explicit Service(const QByteArray &body, int status = 200, const QByteArray &reason = "OK")
        : server(httpReply(status, reason, body))
    {
    }
    // The path and query of request i (from 0).
    QString path(int i = 0) const
    {
        const QByteArray line = server.requests().value(i).split('\r').first();
        return QString::fromLatin1(line.split(' ').value(1));
    }
    qsizetype count() const { return server.requests().size(); }
    TestServer server;
};

class DownloadFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::freshSettingsStore();
        ui::setMessageBoxes(&boxes);
        db = chart_test::QuoteDb::create();
        folder = testenv::makeTempDir();
        chart::setDownloadFolder(folder);
        chart::setDownloadClock([] { return kToday; });
        // Nothing may leave this machine: every service points at a closed port
        // until a test gives it a server.
        for (const char *key : {"YahooHistoryHost", "YahooQuoteHost", "MSNMoneyHost", "GoogleFinanceHost"})
            setSetting(key, closedPortUrl());
        makeControl();
    }
    // The host window and the control in it, drawing on a recording surface.
    void makeControl()
    {
        host = std::make_unique<QWidget>();
        host->setProperty("EXEversionRevision", 291);
        control = new chart::Plotvane(host.get());
        control->setDataBasePath(db.path);
        chart::PlotvanePrivate::get(*control).setChartSurface(std::make_unique<surface::RecordingSurface>(6735, 5430));
        QObject::connect(control, &chart::Plotvane::DownloadInitiated, [this] { events += "I"; });
        QObject::connect(control, &chart::Plotvane::DownloadComplete, [this] { events += "C"; });
    }
    void TearDown() override
    {
        host.reset();
        chart::setDownloadFolder(QString());
        chart::setDownloadClock({});
        chart::setDownloadTimeouts(std::nullopt);
        ui::setMessageBoxes(nullptr);
    }

    void setSetting(const char *key, const QString &value)
    {
        settings::SaveSetting(settings::appName(), "Settings", key, value);
    }
    void use(const char *hostKey, const Service &service) { setSetting(hostKey, service.server.url("")); }

    // The stored rows of a symbol, newest first, as "date open high low close volume".
    QStringList rows(qint64 id) const
    {
        db::Connection c(db.path);
        db::Recordset r = c.query("SELECT * FROM Hist_Prices_t WHERE Stock_Info_ID = ? ORDER BY Date DESC, rowid",
                                  {std::int64_t(id)});
        QStringList out;
        for (; !r.eof(); r.moveNext())
            out << QStringList({r.text("Date"), rt::singleToText(r.single("Open")),
                                rt::singleToText(r.single("High")), rt::singleToText(r.single("Low")),
                                rt::singleToText(r.single("Close")), QString::number(r.longValue("Volume"))})
                       .join(' ');
        return out;
    }

    ui::ScriptedMessageBoxes boxes;
    chart_test::QuoteDb db;
    QString folder;
    std::unique_ptr<QWidget> host;
    chart::Plotvane *control = nullptr;
    QString events;
};

} // namespace download_test
