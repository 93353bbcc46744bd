#pragma once
// An installation for the export wizard's tests: a product folder recorded as
// "Config"/"AppPath", an empty hist.mdb in it, an existing "Export" folder,
// and the settings page as its first Load presets it.

#include "exportwizard/core/export_form.h"
#include "exportwizard/core/modmain.h"

#include "platform/db/database.h"
#include "platform/runtime/dates.h"
#include "platform/settings/settings.h"
#include "tests/support/runtime_checks.h"
#include "tests/support/testenv.h"
#include "tools/makedb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace exporttest {

class ExportTest : public ::testing::Test {
protected:
    QString appPath = testenv::makeTempDir();
    QString dbPath = QDir(appPath).filePath(QStringLiteral("hist.mdb"));
    QString outDir = QDir(appPath).filePath(QStringLiteral("Export"));
    exportwizard::ExportForm page;

    void SetUp() override
    {
        makedb::createQuoteDatabase(dbPath);
        settings::SaveSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath"), appPath);
        QDir().mkpath(outDir);
        page = exportwizard::presetForm(appPath, rt::dateSerial(2008, 3, 20));
        exportwizard::gLog.clear();
        exportwizard::gConn.reset();
    }
    void TearDown() override { exportwizard::gConn.reset(); }

    // Adds a symbol (company name Null when none is given); returns its ID.
    std::int64_t addSymbol(const QString &symbol, std::optional<QString> company = QString())
    {
        db::Connection conn(dbPath);
        conn.execute(QStringLiteral("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, 'N/A', ?)"),
                     {symbol, company ? db::Value(*company) : db::Value(db::Null{})});
        return conn.query(QStringLiteral("SELECT last_insert_rowid() AS ID")).longValue(QStringLiteral("ID"));
    }
    // Adds a price row; close given as Null when it is std::nullopt.
    void addPrice(std::int64_t id, rt::DateValue date, std::optional<double> close = 35.6f,
                  std::int64_t volume = 900)
    {
        // The row is built value by value: GCC's optimiser misreads a braced list
        // of these variants as using an uninitialised one.
        std::vector<db::Value> row;
        row.reserve(7);
        row.emplace_back(id);
        row.emplace_back(db::Date{date});
        row.emplace_back(double(35.5f));
        row.emplace_back(36.0);
        row.emplace_back(35.0);
        if (close)
            row.emplace_back(*close);
        else
            row.emplace_back(db::Null{});
        row.emplace_back(volume);
        db::Connection conn(dbPath);
        conn.execute(QStringLiteral("INSERT INTO Hist_Prices_t (Stock_Info_ID, Date, Open, High, Low, Close, Volume) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     row);
    }

    QString exportFile(const QString &symbol) const { return QDir(outDir).filePath(symbol + ".txt"); }
    QByteArray fileBytes(const QString &symbol) const
    {
        QFile f(exportFile(symbol));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

} // namespace exporttest
