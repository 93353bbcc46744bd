#pragma once
// The import engine at work on real files in a temporary folder and a real
// hist.mdb found through "Config"/"AppPath", as a run of the wizard drives it:
// a fresh settings object filled from a page, an empty log, then each file.

#include "fake_page.h"

#include "importwizard/core/import_engine.h"
#include "importwizard/core/modmain.h"
#include "importwizard/core/overwrite_prompt.h"
#include "platform/db/database.h"
#include "platform/runtime/dates.h"
#include "platform/settings/settings.h"
#include "tests/support/runtime_checks.h"
#include "tests/support/testenv.h"
#include "tools/makedb.h"

#include <QDir>
#include <QFile>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace importtest {

enum class Answer { Overwrite, Skip, OverwriteAll, Close };

// Answers the overwrite question as a person would at the window.
class ScriptedPrompt : public importwizard::OverwritePrompt {
public:
    bool Ask(const QString &symbol) override
    {
        asked.append(symbol);
        if (whileAsked)
            whileAsked(symbol);
        const Answer a = answers.empty() ? Answer::Skip : answers.front();
        if (!answers.empty())
            answers.pop_front();
        if (a == Answer::OverwriteAll)
            importwizard::gSettings().OverwriteAll = true;
        return a == Answer::Skip || a == Answer::Close;
    }
    std::deque<Answer> answers;
    QStringList asked;
    // Runs while the question is open, as other programs go on meanwhile.
    std::function<void(const QString &symbol)> whileAsked;
};

struct PriceRow {
    QString date;
    double close;
    qint64 volume;
    bool operator==(const PriceRow &) const = default;
};

// "MM/DD/YYYY" of day k after 31 December 2007.
inline QString dayText(int k)
{
    int y = 0, m = 0, d = 0;
    rt::splitDate(rt::dateSerial(2008, 1, 1) + k - 1, y, m, d);
    return QString::asprintf("%02d/%02d/%04d", m, d, y);
}

// n lines "date,open,high,low,close,volume" of days 1..n, close = 10 + day.
inline QByteArray quoteLines(int n, int firstDay = 1)
{
    QByteArray out;
    for (int k = firstDay; k < firstDay + n; ++k)
        out += QStringLiteral("%1,1.5,2.5,0.5,%2,%3\r\n").arg(dayText(k)).arg(10 + k).arg(1000 + k).toLatin1();
    return out;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        importwizard::setOverwritePrompt(&prompt);
        appFolder = testenv::makeTempDir();
        dbPath = QDir(appFolder).filePath("hist.mdb");
        makedb::createQuoteDatabase(dbPath);
        settings::SaveSetting(settings::appName(), "Config", "AppPath", appFolder);
        folder = testenv::makeTempDir();
        page.separator = 0;     // "Comma (,)"
        page.dateSeparator = 2; // "/"
        page.dateFormat = 3;    // MM/DD/YYYY
        resetGlobals();
    }
    void TearDown() override
    {
        importwizard::setOverwritePrompt(nullptr);
        resetGlobals();
    }
    static void resetGlobals()
    {
        importwizard::gTextRs.reset();
        importwizard::gConn.reset();
        importwizard::gLog.clear();
        importwizard::renewSettings();
    }

    // Start Import: a fresh settings object from the page, an empty log, each file.
    void run(const QStringList &files)
    {
        importwizard::renewSettings().GetFromForm(page);
        importwizard::gLog.clear();
        for (const QString &f : files)
            importwizard::ImportFile(f, importwizard::gSettings(), folder);
    }

    void write(const QString &name, const QByteArray &content) const
    {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    bool exists(const QString &name) const { return QFile::exists(QDir(folder).filePath(name)); }

    // A symbol with stored prices (days 1..n, close 100 + day), as an earlier import left it.
    qint64 storeSymbol(const QString &symbol, int n)
    {
        db::Connection conn(dbPath);
        conn.execute("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, 'N/A', ?)", {symbol, symbol});
        const qint64 id = static_cast<qint64>(conn.query("SELECT Max(ID) FROM Stock_Info_t").number("Max(ID)"));
        for (int k = 1; k <= n; ++k)
            conn.execute("INSERT INTO Hist_Prices_t (Stock_Info_ID, Date, Close, Volume) VALUES (?, ?, ?, 1)",
                         {id, db::Date{rt::dateSerial(2008, 1, 1) + k - 1}, 100.0 + k});
        return id;
    }

    // Imports a file of lines, answering Overwrite. day names the one day the
    // file must store, with its close and volume, in place of nothing; nullptr
    // a file that fails on its dates and leaves the symbol's three stored
    // days, and the whole database, as they were.
    void expectOneDayOrDateFailure(const QString &file, const QByteArray &lines, const char *day, double close,
                                   qint64 volume)
    {
        const QString symbol = file.section(u'.', 0, 0);
        if (!day)
            storeSymbol(symbol, 3);
        const QStringList before = tables();
        write(file, lines);
        prompt.answers = {Answer::Overwrite};
        run({file});
        if (day) {
            EXPECT_EQ(importwizard::gLog, file + " - imported successfully\r\n");
            EXPECT_EQ(prices(symbol), std::vector<PriceRow>({{day, close, volume}})) << file.toStdString();
        } else {
            EXPECT_EQ(importwizard::gLog, file + " - parser error. Date Format in file " + file +
                                " is mismatched to the date chosen date format.\r\n");
            EXPECT_EQ(tables(), before) << file.toStdString();
        }
    }

    std::vector<PriceRow> prices(const QString &symbol) const
    {
        db::Connection conn(dbPath);
        std::vector<PriceRow> out;
        db::Recordset r = conn.query("SELECT Date, Close, Volume FROM Hist_Prices_t INNER JOIN Stock_Info_t "
                                     "ON ID = Stock_Info_ID WHERE Symbol = ? ORDER BY Date",
                                     {symbol});
        for (; !r.eof(); r.moveNext())
            out.push_back({r.text("Date"), r.number("Close"), r.isNull("Volume") ? -1 : r.longValue("Volume")});
        return out;
    }
    QStringList symbols() const
    {
        db::Connection conn(dbPath);
        QStringList out;
        for (db::Recordset r = conn.query("SELECT Symbol FROM Stock_Info_t ORDER BY ID"); !r.eof(); r.moveNext())
            out.append(r.text("Symbol"));
        return out;
    }
    // Every row of Stock_Info_t and of Hist_Prices_t, in storage order, as text.
    QStringList tables() const
    {
        db::Connection conn(dbPath);
        QStringList out;
        for (const char *sql : {"SELECT ID, Symbol, Exchange, CompanyName FROM Stock_Info_t ORDER BY ID",
                                "SELECT Stock_Info_ID, Date, Open, High, Low, Close, Volume FROM Hist_Prices_t "
                                "ORDER BY rowid"}) {
            db::Recordset r = conn.query(QString::fromLatin1(sql));
            for (; !r.eof(); r.moveNext()) {
                QStringList cells;
                for (int i = 0; i < r.fieldCount(); ++i) {
                    const QString name = r.fieldName(i);
                    cells.append(r.isNull(name) ? QStringLiteral("<null>") : r.text(name));
                }
                out.append(cells.join(u'|'));
            }
        }
        return out;
    }
    // Days stored more than once for one symbol.
    qint64 repeatedDays() const
    {
        db::Connection conn(dbPath);
        return static_cast<qint64>(conn.query("SELECT count(*) AS n FROM (SELECT 1 FROM Hist_Prices_t "
                                              "GROUP BY Stock_Info_ID, Date HAVING count(*) > 1)")
                                       .number("n"));
    }
    qint64 priceCount() const
    {
        db::Connection conn(dbPath);
        return static_cast<qint64>(conn.query("SELECT count(*) AS n FROM Hist_Prices_t").number("n"));
    }

    FakePage page;
    ScriptedPrompt prompt;
    QString appFolder, dbPath, folder;
};

} // namespace importtest
