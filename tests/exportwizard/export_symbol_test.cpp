// The export engine on a real hist.mdb, writing real files.

#include "export_fixture.h"

#include "exportwizard/core/export_range.h"
#include "exportwizard/core/export_symbol.h"
#include "exportwizard/core/symbol_list.h"

#include "platform/runtime/dates.h"

using namespace exportwizard;
using exporttest::ExportTest;

namespace {

// The log line expected for a symbol whose export succeeded, ending in CR LF as entries are joined
// in gLog.
QString ok(const QString &symbol)
{
    return symbol + " - imported successfully\r\n";
}

// The log line expected for a failed symbol; why is the runtime error's description.
QString failed(const QString &symbol, const QString &why)
{
    return symbol + " - parser error. " + why + "\r\n";
}

} // namespace

// Each case sets the columns, the field separator, the date format and the date separator under
// one locale, then checks the single line written for one price row. The eight fields are joined
// by seven separators, and a Skip column still gives an empty field. For example, seven filled
// columns followed by one Skip end the line with ";".
TEST_F(ExportTest, LineFollowsColumnsSeparatorsAndLocale)
{
    // With addPrice's defaults the row is open 35.5, high 36, low 35, close 35.6 and volume 900:
    // the numbers in the expected lines.
    addPrice(addSymbol("MSFT", QString::fromUtf8("Microsoft Soci\u00e9t\u00e9")), rt::dateSerial(2007, 12, 31));
    // Column codes as positions in cbDataField, from 0 for Skip up to 8 for the company name.
    enum { Skip, Symbol, Date, Open, High, Low, Close, Volume, Company };
    const struct {
        const char *locale;
        std::array<int, 8> fields;
        int separator, format, dateSeparator;
        QByteArray line;
    } cases[] = {
        {"en_US", {Symbol, Date, Open, High, Low, Close, Volume, Skip}, 1, 1, 1, "MSFT;31/12/2007;35.5;36;35;35.6;900;"},
        {"de_DE", {Symbol, Date, Open, High, Low, Close, Volume, Skip}, 1, 1, 1, "MSFT;31.12.2007;35,5;36;35;35,6;900;"},
        // A separator that is the locale's decimal symbol: numbers take "." so
        // that each column stays one field.
        {"de_DE", {Symbol, Date, Open, High, Low, Close, Volume, Skip}, 0, 1, 1, "MSFT,31.12.2007,35.5,36,35,35.6,900,"},
        {"fr_FR", {Symbol, Date, Open, High, Low, Close, Volume, Skip}, 0, 1, 1, "MSFT,31/12/2007,35.5,36,35,35.6,900,"},
        {"de_DE", {Symbol, Date, Open, High, Low, Close, Volume, Skip}, 2, 1, 1, "MSFT\t31.12.2007\t35,5\t36\t35\t35,6\t900\t"},
        {"en_US", {Symbol, Skip, Close, Close, Skip, Skip, Skip, Date}, 0, 1, 2, "MSFT,,35.6,35.6,,,,31122007"},
        {"en_US", {Date, Skip, Skip, Skip, Skip, Skip, Skip, Skip}, 2, 3, 0, "12.31.2007\t\t\t\t\t\t\t"},
        {"en_US", {Date, Company, Volume, Skip, Skip, Skip, Skip, Skip}, 3, 2, 1, "12/31/07 Microsoft Soci\xe9t\xe9 900     "},
        {"en_US", {Date, Date, Skip, Skip, Skip, Skip, Skip, Skip}, 1, 0, 2, "311207;311207;;;;;;"},
    };
    // Each RunExport rewrites MSFT.txt, so fileBytes reads only the current case's output.
    for (const auto &c : cases) {
        testenv::LocaleGuard locale(c.locale);
        page.cbDataField = c.fields;
        page.cbSeparator = c.separator;
        page.cbDateFormat = c.format;
        page.cbDateSeparator = c.dateSeparator;
        RunExport({"MSFT"}, page);
        EXPECT_EQ(gLog, ok("MSFT"));
        // The file must hold exactly one line, ending in CR LF.
        EXPECT_EQ(fileBytes("MSFT"), c.line + "\r\n") << c.line.toStdString();
    }
}

TEST_F(ExportTest, NumbersHaveNoDigitGrouping)
{
    // A close of 1234.5 and a volume of 1234567, so that a locale's digit grouping would show if
    // it were used.
    addPrice(addSymbol("BIG"), rt::dateSerial(2007, 12, 31), 1234.5, 1234567);
    testenv::LocaleGuard locale("de_DE");
    // Close (6) then Volume (7); de_DE gives a decimal comma but no group separators.
    page.cbDataField = {6, 7, 0, 0, 0, 0, 0, 0};
    RunExport({"BIG"}, page);
    EXPECT_EQ(fileBytes("BIG"), "1234,5;1234567;;;;;;\r\n");
}

// The file is compared byte for byte, so the expected lines are byte strings in the code page the
// export writes.
TEST_F(ExportTest, EveryLocaleWritesTextAReaderTakesBack)
{
    // Cyrillic, "Ł" and "ź" are not in Windows-1252; "ó" and "€" are.
    const auto id = addSymbol("GAZP", QString::fromUtf8("Газпром Łódź €"));
    // A large close and a negative fraction test the locale's decimal symbol and minus sign in one
    // file.
    addPrice(id, rt::dateSerial(2004, 8, 19), 1234.5);
    addPrice(id, rt::dateSerial(2004, 8, 20), -0.25);
    enum { Skip, Symbol, Date, Open, High, Low, Close, Volume, Company };
    const struct {
        const char *locale;
        std::array<int, 8> fields;
        int separator;
        QByteArray lines;
    } cases[] = {
        // The C locale's short date ("d MMM yyyy") has no separator between numbers.
        {"C", {Symbol, Date, Open, Close, Skip, Skip, Skip, Skip}, 3,
         "GAZP 19/08/2004 35.5 1234.5    \r\nGAZP 20/08/2004 35.5 -0.25    \r\n"},
        {"de_DE", {Symbol, Date, Open, Close, Company, Skip, Skip, Skip}, 1,
         "GAZP;19.08.2004;35,5;1234,5;??????? ?\xf3" "d? \x80;;;\r\nGAZP;20.08.2004;35,5;-0,25;??????? ?\xf3" "d? \x80;;;\r\n"},
        // Arabic and Persian decimal symbols and minus signs are not in the code page.
        {"ar_EG", {Symbol, Date, Open, Close, Company, Skip, Skip, Skip}, 1,
         "GAZP;19/08/2004;35.5;1234.5;??????? ?\xf3" "d? \x80;;;\r\nGAZP;20/08/2004;35.5;-0.25;??????? ?\xf3" "d? \x80;;;\r\n"},
        {"fa_IR", {Symbol, Date, Open, Close, Company, Skip, Skip, Skip}, 1,
         "GAZP;19/08/2004;35.5;1234.5;??????? ?\xf3" "d? \x80;;;\r\nGAZP;20/08/2004;35.5;-0.25;??????? ?\xf3" "d? \x80;;;\r\n"},
    };
    // Under ar_EG and fa_IR the numbers come out with "." and "-", as in the C locale.
    for (const auto &c : cases) {
        testenv::LocaleGuard locale(c.locale);
        page.cbDataField = c.fields;
        page.cbSeparator = c.separator;
        page.cbDateFormat = 1;    // DD/MM/YYYY
        page.cbDateSeparator = 1; // "/"
        RunExport({"GAZP"}, page);
        EXPECT_EQ(gLog, ok("GAZP"));
        EXPECT_EQ(fileBytes("GAZP"), c.lines) << c.locale;
    }
}

TEST_F(ExportTest, LastCutoffTable)
{
    // LastCutoff turns the newest date and a years position into the first day kept. Position 0
    // gives January 1 of the newest day's year. Positions 1, 2, 3 and 4 go back 1, 3, 5 and 10
    // years to the same day, and -1 returns the newest day itself.
    const rt::DateValue newest = rt::dateSerial(2008, 3, 14);
    EXPECT_EQ(LastCutoff(newest, 0), rt::dateSerial(2008, 1, 1));
    EXPECT_EQ(LastCutoff(newest, 1), rt::dateSerial(2007, 3, 14));
    EXPECT_EQ(LastCutoff(newest, 2), rt::dateSerial(2005, 3, 14));
    EXPECT_EQ(LastCutoff(newest, 3), rt::dateSerial(2003, 3, 14));
    EXPECT_EQ(LastCutoff(newest, 4), rt::dateSerial(1998, 3, 14));
    EXPECT_EQ(LastCutoff(newest, -1), newest);
    // One year back from February 29, 2008 lands on March 1, 2007, since 2007 has no February 29.
    EXPECT_EQ(LastCutoff(rt::dateSerial(2008, 2, 29), 1), rt::dateSerial(2007, 3, 1));
}

TEST(ExportRange, AFromAfterToAndALastWithoutAChoiceAreIncorrect)
{
    // rangeIsCorrect refuses FromTo when From is later than To, even by a time of day alone, and
    // refuses Last when the years position lies outside 0 to 4. AllData and None are accepted here
    // whatever the pickers and the years hold.
    const rt::DateValue day = rt::dateSerial(2008, 1, 2), noon = 0.5;
    const struct {
        RangeOption range;
        rt::DateValue from, to;
        int years;
        bool correct;
    } cases[] = {
        {RangeOption::FromTo, day, day, 0, true},
        {RangeOption::FromTo, day + noon, day + noon + 1, 0, true},
        {RangeOption::FromTo, day + 1, day, 0, false},
        {RangeOption::FromTo, day + noon, day, 0, false}, // later by a time of day
        {RangeOption::Last, day + 1, day, 0, true},       // the pickers count only for From
        {RangeOption::Last, day, day, 4, true},
        {RangeOption::Last, day, day, -1, false},         // typed text that is no choice
        {RangeOption::Last, day, day, 5, false},
        {RangeOption::AllData, day + 1, day, -1, true},
        {RangeOption::None, day + 1, day, -1, true},
    };
    for (const auto &c : cases) {
        ExportForm page;
        page.range = c.range;
        page.dBegin = c.from;
        page.dEnd = c.to;
        page.cbYearsSelector = c.years;
        EXPECT_EQ(rangeIsCorrect(page), c.correct) << int(c.range) << " " << c.years;
    }
}

TEST_F(ExportTest, LastCountsBackFromTheNewestDayOfTheWholeTable)
{
    // Last cuts back from the newest date in the whole price table, which is B's March 14, 2008,
    // not from A's own newest day of January 1, 2008. Ten years back therefore keeps A's rows from
    // March 14, 1998 onwards and drops March 13.
    const auto a = addSymbol("A");
    for (const rt::DateValue d : {rt::dateSerial(1998, 3, 13), rt::dateSerial(1998, 3, 14), rt::dateSerial(2007, 12, 31),
                                  rt::dateSerial(2008, 1, 1)})
        addPrice(a, d);
    addPrice(addSymbol("B"), rt::dateSerial(2008, 3, 14)); // the newest day of all
    addPrice(addSymbol("OLD"), rt::dateSerial(2007, 6, 1));
    page.cbDataField = {2, 0, 0, 0, 0, 0, 0, 0};
    page.cbDateFormat = 3; // MM/DD/YYYY
    page.range = RangeOption::Last;

    page.cbYearsSelector = 4;
    RunExport({"A"}, page);
    EXPECT_EQ(fileBytes("A"), "03/14/1998;;;;;;;\r\n12/31/2007;;;;;;;\r\n01/01/2008;;;;;;;\r\n");

    // Position 0 keeps rows from January 1, 2008. A keeps one row, and OLD, whose only row is in
    // June 2007, gets an empty file but still logs a success.
    page.cbYearsSelector = 0;
    RunExport({"A", "OLD"}, page);
    EXPECT_EQ(fileBytes("A"), "01/01/2008;;;;;;;\r\n");
    EXPECT_EQ(fileBytes("OLD"), "");
    EXPECT_EQ(gLog, ok("A") + ok("OLD"));
}

TEST_F(ExportTest, FromToComparesDaysWhateverTheTimesOfDay)
{
    // FromTo compares calendar days only. A From picked at 10:30, or in the day's last second,
    // still includes that day, and the row stored at 18:00 on January 5 is kept when To is January
    // 5 at any time.
    const auto a = addSymbol("A");
    for (int day = 1; day <= 4; ++day)
        addPrice(a, rt::dateSerial(2008, 1, day));
    addPrice(a, rt::dateSerial(2008, 1, 5) + 18.0 / 24); // stored with a time of day
    page.cbDataField = {2, 0, 0, 0, 0, 0, 0, 0};
    page.range = RangeOption::FromTo;
    const rt::DateValue jan2 = rt::dateSerial(2008, 1, 2), jan4 = rt::dateSerial(2008, 1, 4);
    // lastSecond is 23:59:59 as a fraction of a day: (86400 - 1) / 86400.
    const rt::DateValue halfPastTen = 10.5 / 24, lastSecond = (86400.0 - 1) / 86400;
    const struct {
        rt::DateValue from, to;
        QByteArray lines;
    } cases[] = {
        // Picked at 10:30: the From day itself is exported.
        {jan2 + halfPastTen, jan4 + halfPastTen, "02/01/2008;;;;;;;\r\n03/01/2008;;;;;;;\r\n04/01/2008;;;;;;;\r\n"},
        {jan2 + lastSecond, jan4, "02/01/2008;;;;;;;\r\n03/01/2008;;;;;;;\r\n04/01/2008;;;;;;;\r\n"},
        {jan4 + halfPastTen, jan4 + halfPastTen, "04/01/2008;;;;;;;\r\n"},
        {jan4 + lastSecond, jan4 + 1, "04/01/2008;;;;;;;\r\n05/01/2008;;;;;;;\r\n"},
        {jan4 + 1 + halfPastTen, jan4 + 1 + halfPastTen, "05/01/2008;;;;;;;\r\n"},
        // Keeps nothing: an empty file, a success.
        {rt::dateSerial(2009, 1, 1), rt::dateSerial(2009, 2, 1), ""},
    };
    for (const auto &c : cases) {
        page.dBegin = c.from;
        page.dEnd = c.to;
        RunExport({"A"}, page);
        EXPECT_EQ(gLog, ok("A"));
        EXPECT_EQ(fileBytes("A"), c.lines) << c.lines.toStdString();
    }

    // With AllData all five of A's rows are written, the one with a time of day included.
    page.range = RangeOption::AllData; // the pickers no longer count
    RunExport({"A"}, page);
    EXPECT_EQ(fileBytes("A").count("\r\n"), 5);
}

TEST_F(ExportTest, FailurePartWayKeepsTheLinesAndTheRunGoesOn)
{
    // The Null close on January 2 stops A after its first line. The file keeps that line, the log
    // records the error, and ^DJI is still exported.
    const auto a = addSymbol("A");
    addPrice(a, rt::dateSerial(2008, 1, 1));
    addPrice(a, rt::dateSerial(2008, 1, 2), std::nullopt); // Close has no value
    addPrice(a, rt::dateSerial(2008, 1, 3));
    addPrice(addSymbol("^DJI"), rt::dateSerial(2008, 1, 1));
    page.cbDataField = {2, 6, 0, 0, 0, 0, 0, 0};
    RunExport({"A", "^DJI"}, page);
    EXPECT_EQ(gLog, failed("A", "Invalid use of Null") + ok("^DJI"));
    EXPECT_EQ(fileBytes("A"), "01/01/2008;35.6;;;;;;\r\n");
    EXPECT_EQ(fileBytes("^DJI"), "01/01/2008;35.6;;;;;;\r\n");
    ASSERT_NE(gConn, nullptr);
    EXPECT_TRUE(gConn->isOpen()); // opened again for the next symbol
}

TEST_F(ExportTest, SymbolWithoutPricesGetsAnEmptyFileAndSucceeds)
{
    // A symbol with no price rows still gets an empty file and a success line.
    addSymbol("EMPTY");
    RunExport({"EMPTY"}, page);
    EXPECT_EQ(gLog, ok("EMPTY"));
    EXPECT_EQ(fileBytes("EMPTY"), "");
}

TEST_F(ExportTest, NullCompanyNameFailsOnlyWhenExported)
{
    // The default columns don't read the company name, so its Null only matters once Company (8)
    // is exported. The failure then leaves an empty file, because the first row already fails.
    addPrice(addSymbol("N", std::nullopt), rt::dateSerial(2008, 1, 1));
    RunExport({"N"}, page);
    EXPECT_EQ(gLog, ok("N"));
    page.cbDataField[7] = 8; // Company Name
    RunExport({"N"}, page);
    EXPECT_EQ(gLog, failed("N", "Invalid use of Null"));
    EXPECT_EQ(fileBytes("N"), "");
}

TEST_F(ExportTest, MissingFolderAndEmptyPriceTableFailEverySymbolWithoutFiles)
{
    // A missing output folder fails every symbol with "Path not found", and the run does not
    // create the folder.
    addSymbol("A");
    addSymbol("B");
    page.txtOutputFolder = QDir(appPath).filePath("nowhere");
    RunExport({"A", "B"}, page);
    EXPECT_EQ(gLog, failed("A", "Path not found") + failed("B", "Path not found"));
    EXPECT_FALSE(QDir(page.txtOutputFolder).exists());

    page.txtOutputFolder = outDir;
    // Last needs the table's newest date. With no price rows at all, the run fails with "Invalid
    // use of Null" and writes no file.
    page.range = RangeOption::Last;
    RunExport({"A"}, page);
    EXPECT_EQ(gLog, failed("A", "Invalid use of Null"));
    EXPECT_FALSE(QFile::exists(exportFile("A")));
}

TEST_F(ExportTest, ALockedDatabaseIsNamedAnEarlierFileStaysAsItWasAndTheRunWaitsOnce)
{
    // While another connection holds an exclusive lock, every symbol fails with a message naming
    // the database's canonical path. The wait counter rises by one only, so only the first symbol
    // waits. A.txt from the earlier run is left unchanged, and no other file appears.
    const QStringList symbols = {"A", "B", "C", "D"};
    for (const QString &s : symbols)
        addPrice(addSymbol(s), rt::dateSerial(2008, 1, 1));
    RunExport({"A"}, page);
    const QByteArray earlier = fileBytes("A");
    db::Connection other(dbPath);
    other.execute("BEGIN EXCLUSIVE"); // another program in the middle of its writing
    // A snapshot of the counter; the run is judged only by how much the counter grows.
    const int waits = db::lockWaitsRunOut();
    RunExport(symbols, page);
    other.rollback();
    QString inUse;
    for (const QString &s : symbols)
        inUse += failed(s, "The database " + QFileInfo(dbPath).canonicalFilePath() +
                               " is locked: another program is using it, so nothing was exported.");
    EXPECT_EQ(gLog, inUse);
    EXPECT_EQ(db::lockWaitsRunOut() - waits, 1) << "the later symbols fail without waiting";
    EXPECT_EQ(fileBytes("A"), earlier);
    EXPECT_EQ(QDir(outDir).entryList(QDir::Files), QStringList{"A.txt"});
}

// The lock gone in the middle of a run: the later symbols are exported
// without waiting; the next run that meets a lock waits for it again, on the
// connection the symbols left open.
TEST_F(ExportTest, AfterTheLockHasGoneTheRunGoesOnAndTheNextRunWaitsAgain)
{
    addPrice(addSymbol("A"), rt::dateSerial(2008, 1, 1));
    addPrice(addSymbol("B"), rt::dateSerial(2008, 1, 1));
    const QString inUse = failed("A", "The database " + QFileInfo(dbPath).canonicalFilePath() +
                                          " is locked: another program is using it, so nothing was exported.");
    db::Connection other(dbPath);
    other.execute("BEGIN EXCLUSIVE");
    int waits = db::lockWaitsRunOut();
    int started = 0;
    // On the callback's second call the lock is released. B is then exported, and only A's wait is
    // counted.
    RunExport({"A", "B"}, page, [&] {
        if (++started == 2)
            other.rollback();
    });
    EXPECT_EQ(gLog, inUse + ok("B"));
    EXPECT_EQ(db::lockWaitsRunOut() - waits, 1);
    EXPECT_FALSE(QFile::exists(exportFile("A")));

    // A new lock makes a later run wait once more, so the earlier run's failure does not make
    // later runs skip the wait.
    other.execute("BEGIN EXCLUSIVE");
    waits = db::lockWaitsRunOut();
    RunExport({"A"}, page);
    other.rollback();
    EXPECT_EQ(gLog, inUse);
    EXPECT_EQ(db::lockWaitsRunOut() - waits, 1);
}

TEST_F(ExportTest, SymbolsThatWouldLeaveTheFolderGetNoFile)
{
    const QString nested = QDir(outDir).filePath("inner");
    QDir().mkpath(nested);
    page.txtOutputFolder = nested;
    // Symbols with path separators, with dot names or with a NUL character fail with "Bad file
    // name or number". Nothing is written in the nested folder or in outDir, its parent.
    const QString unsafe[] = {"../ESC", "A/B", "..", ".", "A\\B", QString("A") + QChar(u'\0') + "B"};
    for (const QString &s : unsafe) {
        addPrice(addSymbol(s), rt::dateSerial(2008, 1, 1));
        RunExport({s}, page);
        EXPECT_EQ(gLog, failed(s, "Bad file name or number")) << s.toStdString();
    }
    EXPECT_TRUE(QDir(nested).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(QDir(outDir).entryList(QDir::Files), QStringList());
}

TEST_F(ExportTest, TheSymbolIsLookedUpUpperCased)
{
    addPrice(addSymbol("MSFT"), rt::dateSerial(2008, 1, 1));
    page.cbDataField = {1, 0, 0, 0, 0, 0, 0, 0};
    // The stored MSFT row is found from "msft". The file takes the name as asked, while the Symbol
    // column shows the stored text.
    RunExport({"msft"}, page);
    EXPECT_EQ(fileBytes("msft"), "MSFT;;;;;;;\r\n");
}

TEST_F(ExportTest, SymbolsStoredInAnyCaseExportTheirRowsAskedInAnyCase)
{
    const struct {
        const char *stored;
        std::vector<const char *> asked;
    } cases[] = {
        {"café", {"café", "CAFÉ", "Café"}},
        {"STRASSEß", {"STRASSEß", "strasseß", "Strasseß"}},
        {"ÄBC", {"äbc", "ÄBC"}},
    };
    page.cbDataField = {1, 2, 0, 0, 0, 0, 0, 0};
    // Stored and asked spellings differ in case, accented letters and ß included. Each asked form
    // must find all three rows, and each line begins with the stored symbol.
    for (const auto &c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        const std::int64_t id = addSymbol(stored, stored);
        for (int day = 1; day <= 3; ++day)
            addPrice(id, rt::dateSerial(2008, 1, day));
        for (const char *asked : c.asked) {
            const QString symbol = QString::fromUtf8(asked);
            RunExport({symbol}, page);
            EXPECT_EQ(gLog, ok(symbol)) << asked;
            EXPECT_EQ(QString::fromLatin1(fileBytes(symbol)).count(QStringLiteral("\r\n")), 3) << asked;
            EXPECT_TRUE(QString::fromLatin1(fileBytes(symbol)).startsWith(stored + ";01/01/2008;")) << asked;
        }
    }
    // The symbol page's list shows each one's dates.
    std::vector<SymbolRow> rows;
    // All three symbols must be listed with their dates, not with "Data is not loaded", so the
    // listing also matches these symbols to their rows.
    LoadSymbolRows(rows);
    ASSERT_EQ(rows.size(), 3u);
    for (const SymbolRow &row : rows)
        EXPECT_NE(row.startingDate, "Data is not loaded") << row.symbol.toStdString();
}
