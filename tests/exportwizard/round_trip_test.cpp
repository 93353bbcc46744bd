// The two wizards together: the bundled GOOG sample imported by histload's
// engine, exported again by histdump's with the default columns; every
// exported price equals the sample's. Prices of more digits than a Single
// holds, tiny or huge, go out in seven digits and are read back so.

#include "tests/importwizard/core/engine_fixture.h"

#include "exportwizard/core/export_symbol.h"
#include "exportwizard/core/modmain.h"

#include <algorithm>

namespace {

using RoundTripTest = importtest::EngineTest;

// One price row compared field by field; prices are floats, so both sides are rounded to single
// precision before they are compared. The yyyy-mm-dd text sorts in date order.
struct Quote {
    QString date; // yyyy-mm-dd
    float open, high, low, close;
    qint64 volume;
    bool operator<(const Quote &o) const { return date < o.date; }
    bool operator==(const Quote &) const = default;
};

// Reads the file as Latin-1, drops every CR and splits on LF, skipping empty lines; a file that
// cannot be opened gives an empty list, which then fails the size checks.
QStringList linesOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST_F(RoundTripTest, GoogSampleImportedThenExportedKeepsEveryPrice)
{
    const QString sample = QDir(testenv::dataDir()).filePath("goog-2004-2008.csv");
    ASSERT_TRUE(QFile::copy(sample, QDir(folder).filePath("GOOG.csv")));
    // The sample uses "-" between date parts, YYYY-MM-DD order and one header line to skip.
    page.dateSeparator = 0; // "-"
    page.dateFormat = 5;    // YYYY-MM-DD
    page.skipLines = "1";
    run({"GOOG.csv"});
    ASSERT_EQ(importwizard::gLog, "GOOG.csv - imported successfully\r\n");
    // The import's connection is released before the export runs.
    importwizard::gConn.reset();

    using namespace exportwizard;
    ExportForm form = presetForm(appFolder, rt::now()); // Symbol, Date, Open .. Volume, Skip; ";" dd/mm/yyyy
    form.txtOutputFolder = testenv::makeTempDir();
    RunExport({"GOOG"}, form);
    gConn.reset();
    ASSERT_EQ(gLog, "GOOG - imported successfully\r\n");

    std::vector<Quote> expected, exported;
    QStringList sampleLines = linesOf(sample);
    sampleLines.removeFirst(); // the header
    // Sample columns are date, open, high, low, close and volume, separated by commas.
    for (const QString &line : sampleLines) {
        const QStringList c = line.split(',');
        expected.push_back({c[0], c[1].toFloat(), c[2].toFloat(), c[3].toFloat(), c[4].toFloat(), c[5].toLongLong()});
    }
    // Each exported line has eight fields: symbol, dd/mm/yyyy date, four prices, volume and the
    // empty Skip field. The date is rebuilt as yyyy-mm-dd to match the sample.
    for (const QString &line : linesOf(QDir(form.txtOutputFolder).filePath("GOOG.txt"))) {
        const QStringList c = line.split(';');
        ASSERT_EQ(c.size(), 8) << line.toStdString();
        EXPECT_EQ(c[0], "GOOG");
        EXPECT_EQ(c[7], "");
        const QStringList dmy = c[1].split('/');
        exported.push_back({dmy[2] + '-' + dmy[1] + '-' + dmy[0], c[2].toFloat(), c[3].toFloat(), c[4].toFloat(),
                            c[5].toFloat(), c[6].toLongLong()});
    }
    // Both lists are sorted by date, so the order of rows in the export does not matter.
    std::sort(expected.begin(), expected.end());
    std::sort(exported.begin(), exported.end());
    ASSERT_EQ(exported.size(), 1047u);
    ASSERT_EQ(expected.size(), exported.size());
    for (std::size_t i = 0; i < exported.size(); ++i) {
        const Quote &e = expected[i], &x = exported[i];
        // Exact equality: every exported price reads back to the same float as the sample's text.
        ASSERT_TRUE(x == e) << e.date.toStdString() << ": " << x.date.toStdString() << " " << x.open << " " << x.high
                            << " " << x.low << " " << x.close << " " << x.volume << " instead of " << e.open << " "
                            << e.high << " " << e.low << " " << e.close << " " << e.volume;
    }
}

TEST_F(RoundTripTest, PricesGoOutToSevenDigitsInExponentFormWhenTinyOrHugeAndComeBackSo)
{
    // One row with a tiny price, a nine-digit price and a price of more than seven significant
    // digits.
    write("AAPL.csv", "01/02/2008,0.0000123,123456789,10.1028576,35.6,2500000\r\n");
    run({"AAPL.csv"});
    ASSERT_EQ(importwizard::gLog, "AAPL.csv - imported successfully\r\n");
    importwizard::gConn.reset();

    using namespace exportwizard;
    ExportForm form = presetForm(appFolder, rt::now());
    form.cbSeparator = 0;  // "Comma (,)"
    form.cbDateFormat = 3; // MM/DD/YYYY
    // Six data columns and two Skips give the two trailing commas in the line below.
    form.cbDataField = {2, 3, 4, 5, 6, 7, 0, 0}; // Date, Open .. Volume, Skip, Skip
    form.txtOutputFolder = folder;
    RunExport({"AAPL"}, form);
    gConn.reset();
    ASSERT_EQ(gLog, "AAPL - imported successfully\r\n");
    // Seven significant digits: 0.0000123 goes out in exponent form as 1.23E-05, 123456789 as
    // 1.234568E+08, and 10.1028576 as 10.10286.
    EXPECT_EQ(linesOf(QDir(folder).filePath("AAPL.txt")),
              QStringList({"01/02/2008,1.23E-05,1.234568E+08,10.10286,35.6,2500000,,"}));

    // The export read back: each price now holds what its seven digits say.
    prompt.answers = {importtest::Answer::Overwrite};
    run({"AAPL.txt"});
    ASSERT_EQ(importwizard::gLog, "AAPL.txt - imported successfully\r\n");
    ASSERT_EQ(priceCount(), 1);
    db::Connection conn(dbPath);
    db::Recordset r = conn.query("SELECT Open, High, Low, Close, Volume FROM Hist_Prices_t");
    EXPECT_EQ(r.single("Open"), 1.23e-05f);
    // 1.234568E+08 reads back as the float nearest 123456800, not as the float first stored.
    EXPECT_EQ(r.single("High"), 123456800.0f); // 123456789 was stored as 123456792
    EXPECT_EQ(r.single("Low"), 10.10286f);     // 10.1028576 was stored as 10.10285759
    EXPECT_NE(r.single("Low"), 10.1028576f);
    EXPECT_EQ(r.single("Close"), 35.6f);
    EXPECT_EQ(r.longValue("Volume"), 2500000);
}
