/*
 * Checks the import engine one file at a time: the order and wording of log lines, warnings for
 * dropped lines, rollback of a failed file, date and column checks, the schema.ini description
 * text, the overwrite answers, skipped lines, and the company name look-up against a local HTTP
 * test server. Each test writes files into the fixture folder, sets FakePage values, calls run,
 * and then compares gLog, the symbols, the prices and row dumps of the tables. From the
 * expectations, quoteLines(n, first) writes days first onwards with Close 10+day and Volume
 * 1000+day, all month first.
 */
#include "engine_fixture.h"

#include "importwizard/core/schema_ini.h"
#include "tests/platform/http/test_server.h"

namespace {

using importtest::Answer;
using importtest::EngineTest;
using importtest::PriceRow;
using importtest::quoteLines;
using importwizard::gLog;

// Files are given out of name order, and both the log and the symbol rows follow the order of the
// run. The symbol is the name up to its first dot, upper-cased: "bbb.txt" gives BBB and
// "CCC.x.csv" gives CCC. New symbols raise no question, and no schema.ini is left in the folder.
TEST_F(EngineTest, ThreeGoodFilesAreLoggedInOrder)
{
    write("AAA.csv", quoteLines(5));
    write("bbb.txt", quoteLines(3));
    write("CCC.x.csv", quoteLines(4));
    run({"bbb.txt", "AAA.csv", "CCC.x.csv"});

    EXPECT_EQ(gLog, "bbb.txt - imported successfully\r\n"
                    "AAA.csv - imported successfully\r\n"
                    "CCC.x.csv - imported successfully\r\n");
    EXPECT_EQ(symbols(), QStringList({"BBB", "AAA", "CCC"}));
    const auto aaa = prices("AAA");
    ASSERT_EQ(aaa.size(), 5u);
    EXPECT_EQ(aaa[0], (PriceRow{"2008-01-01", 11, 1001}));
    EXPECT_EQ(aaa[4], (PriceRow{"2008-01-05", 15, 1005}));
    EXPECT_EQ(prices("CCC").size(), 4u);
    EXPECT_FALSE(exists("schema.ini"));
    EXPECT_TRUE(prompt.asked.isEmpty());
}

TEST_F(EngineTest, ALineWithAnEmptyCellIsDroppedWithAWarning)
{
    // Day 10 has an empty Volume. Of 12 lines, 11 are stored, so rows[8] is day 9 and rows[9] is
    // day 11.
    QByteArray lines = quoteLines(9) + importtest::dayText(10).toLatin1() + ",1,2,0.5,3,\r\n" + quoteLines(2, 11);
    write("WRN.csv", lines);
    run({"WRN.csv"});
    EXPECT_EQ(gLog, "WRN.csv - imported with warnings:\r\n"
                    "No data for field 'Volume' for date 01/10/2008\r\n");
    const auto rows = prices("WRN");
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[8].date, "2008-01-09");
    EXPECT_EQ(rows[9].date, "2008-01-11");
}

TEST_F(EngineTest, AnEmptyDateCellDropsItsLineAndTheFileGoesOn)
{
    // The Date cell is empty, so both warnings end in an empty date. The Volume of that line is
    // empty too and is reported as well. The 3 good lines are still stored.
    write("EMP.csv", quoteLines(2) + ",1,2,0.5,3,\r\n" + quoteLines(1, 3));
    run({"EMP.csv"});
    EXPECT_EQ(gLog, "EMP.csv - imported with warnings:\r\n"
                    "No data for field 'Date' for date \r\n"
                    "No data for field 'Volume' for date \r\n");
    EXPECT_EQ(prices("EMP").size(), 3u);
}

TEST_F(EngineTest, AFileThatFailsLeavesTheDatabaseAsItWasBeforeIt)
{
    // Line 10 of BAD.csv has a date that does not fit the chosen format.
    write("BAD.csv", quoteLines(9) + "2008-01-10,1,2,0.5,3,4\r\n" + quoteLines(5, 11));
    write("NEWBAD.csv", quoteLines(9) + "2008-01-10,1,2,0.5,3,4\r\n");
    write("OK.csv", quoteLines(2));
    for (const Answer answer : {Answer::Overwrite, Answer::OverwriteAll}) {
        resetGlobals();
        QFile::remove(dbPath);
        makedb::createQuoteDatabase(dbPath);
        storeSymbol("BAD", 30);
        const QStringList before = tables();
        prompt.answers = {answer};
        run({"BAD.csv", "NEWBAD.csv", "OK.csv"});

        const QString dateFailure = " - parser error. Date Format in file %1 is mismatched to the date chosen "
                                    "date format.\r\n";
        // Each failure gets one log line, and OK.csv after them still imports.
        EXPECT_EQ(gLog, "BAD.csv" + dateFailure.arg("BAD.csv") + "NEWBAD.csv" + dateFailure.arg("NEWBAD.csv") +
                            "OK.csv - imported successfully\r\n");
        // BAD keeps its 30 prices; NEWBAD leaves no symbol row behind.
        EXPECT_EQ(tables().mid(0, 1) + tables().mid(2, 30), before);
        EXPECT_EQ(symbols(), QStringList({"BAD", "OK"}));
        EXPECT_EQ(prices("OK").size(), 2u);
        EXPECT_FALSE(exists("schema.ini"));
    }
}

TEST_F(EngineTest, ADateThatNamesNoDayFailsItsFileWholeAndRealDaysImport)
{
    // 2008 is a leap year, so 29/02 imports, while 30/02 and day 0 fail their whole file, the
    // valid line before them included. Close 3 and Volume 4 come from values.
    page.dateFormat = 1; // DD/MM/YYYY
    const QByteArray values = ",1,2,0.5,3,4\r\n";
    const struct {
        const char *file;
        QByteArray lines;
        const char *stored; // the day stored; nullptr: the file fails
    } cases[] = {
        // Written month first: 01/13/2008 has no month 13.
        {"MONTHFIRST.csv", quoteLines(14), nullptr},
        {"FEB30.csv", "28/02/2008" + values + "30/02/2008" + values, nullptr},
        {"MAR0.csv", "28/02/2008" + values + "00/03/2008" + values, nullptr},
        {"JAN13.csv", "13/01/2008" + values, "2008-01-13"},
        {"FEB29.csv", "29/02/2008" + values, "2008-02-29"},
        {"DEC31.csv", "31/12/2008" + values, "2008-12-31"},
    };
    for (const auto &c : cases)
        expectOneDayOrDateFailure(QString::fromLatin1(c.file), c.lines, c.stored, 3, 4);
}

// A two-digit year that is not two digits, and a date without a separator
// that is not as long as its format, fail the file; the widths that fit, and a
// short year with a separator under a four-digit-year format, import.
TEST_F(EngineTest, ADateOfTheWrongWidthForItsFormatFailsItsFile)
{
    // List indexes of the page's date separators: "." and "NONE".
    enum { Dot = 1, None = 3 };
    const QByteArray values = ",1,2,0.5,1.5,100\r\n";
    // Traced from the cases that import: format 0 reads "15.01.07" as 2007-01-15, format 2 reads
    // "101408" as 2008-10-14, format 1 reads "15012008" as 2008-01-15, and format 5 reads
    // "20080115" the same way. Y7 fails although its first line fits, because its second line has
    // a one-digit year.
    const struct {
        const char *file;
        int separator, format;
        QByteArray lines;
        const char *stored; // the day stored; nullptr: the file fails
    } cases[] = {
        {"Y7.csv", Dot, 0, "15.01.07" + values + "15.01.7" + values, nullptr},
        {"Y0.csv", Dot, 0, "15.01.0" + values, nullptr},
        {"Y5.csv", None, 2, "10148" + values, nullptr},
        {"Y07.csv", Dot, 0, "15.01.07" + values, "2007-01-15"},
        {"Y08.csv", None, 2, "101408" + values, "2008-10-14"},
        {"DSHORT.csv", None, 1, "15012008" + values + "1512008" + values, nullptr},
        {"YSHORT.csv", None, 5, "2008115" + values, nullptr},
        {"D8.csv", None, 1, "15012008" + values, "2008-01-15"},
        {"Y8.csv", None, 5, "20080115" + values, "2008-01-15"},
        {"Y4DOT.csv", Dot, 1, "15.01.7" + values, "2007-01-15"},
    };
    for (const auto &c : cases) {
        page.dateSeparator = c.separator;
        page.dateFormat = c.format;
        expectOneDayOrDateFailure(QString::fromLatin1(c.file), c.lines, c.stored, 1.5, 100);
    }
}

TEST_F(EngineTest, ADatabaseThatCannotBeOpenedReplacesTheLog)
{
    // AppPath points at a new empty folder, so no database is found there. The log is then one
    // message with no line per file.
    settings::SaveSetting(settings::appName(), "Config", "AppPath", testenv::makeTempDir());
    write("A.csv", quoteLines(2));
    write("B.csv", quoteLines(2));
    run({"A.csv", "B.csv"});
    EXPECT_EQ(gLog, "Connection to Viriv Quillmark database could not be established.\r\n"
                    "It is likely that Viriv Quillmark is not installed on this computer");
    EXPECT_FALSE(exists("schema.ini"));
}

// An empty hist.mdb opens as a database without the quote tables: each file
// fails with the reason, and nothing is created in it.
TEST_F(EngineTest, ADatabaseWithoutTheQuoteTablesFailsEachFile)
{
    // Truncating the file leaves zero bytes. Each file fails on the engine's first query, and the
    // size check shows that no table was created.
    QFile database(dbPath);
    ASSERT_TRUE(database.open(QIODevice::WriteOnly | QIODevice::Truncate));
    database.close();
    write("A.csv", quoteLines(2));
    write("B.csv", quoteLines(2));
    run({"A.csv", "B.csv"});
    const QString failure = " - parser error. Cannot run \"SELECT ID, Symbol, CompanyName FROM Stock_Info_t ORDER BY "
                            "ID\": no such table: Stock_Info_t\r\n";
    EXPECT_EQ(gLog, "A.csv" + failure + "B.csv" + failure);
    EXPECT_EQ(QFileInfo(dbPath).size(), 0);
}

// README.txt counts 2 columns from the comma in its first line, and ONE.txt uses the singular "1
// column". Files of nothing, of blank lines only, or of the UTF-8 mark only are empty. Since every
// file fails before it reaches the database, gConn stays null.
TEST_F(EngineTest, AColumnCountMismatchAndAnEmptyFileLeaveTheDatabaseAlone)
{
    // The counts as a user makes them: the file's fields, and the page's
    // columns up to the last one not on "Skip" (here 6 of the preset page).
    write("ELEVEN.csv", "01/02/2008,1,2,0.5,3,4,5,6,7,8,9\r\n");
    write("FIVE.csv", "01/02/2008,1,2,0.5,3\r\n");
    write("README.txt", "Quotes of the day, as downloaded\r\n\r\nSee the other files.\r\n");
    write("ONE.txt", "Quotes of the day\r\n");
    write("EMPTY.csv", "");
    write("BLANKS.csv", "\r\n  \r\n\t\n");
    write("MARK.csv", "\xEF\xBB\xBF");
    run({"ELEVEN.csv", "FIVE.csv", "README.txt", "ONE.txt", "EMPTY.csv", "BLANKS.csv", "MARK.csv"});
    const QString mismatch = "Data structure of file %1 mismatch data structure you choose. The file has %2, ";
    EXPECT_EQ(gLog, mismatch.arg("ELEVEN.csv", "11 columns") +
                        "more than the 10 the settings page can describe; the page describes 6 (Column #1 to "
                        "Column #6).\r\n" +
                        mismatch.arg("FIVE.csv", "5 columns") +
                        "the settings page describes 6 (Column #1 to Column #6).\r\n" +
                        mismatch.arg("README.txt", "2 columns") +
                        "the settings page describes 6 (Column #1 to Column #6).\r\n" +
                        mismatch.arg("ONE.txt", "1 column") +
                        "the settings page describes 6 (Column #1 to Column #6).\r\n"
                        "EMPTY.csv - parser error. The file is empty.\r\n"
                        "BLANKS.csv - parser error. The file is empty.\r\n"
                        "MARK.csv - parser error. The file is empty.\r\n");
    EXPECT_EQ(importwizard::gConn, nullptr); // hist.mdb was not even opened
    EXPECT_TRUE(symbols().isEmpty());

    // Columns past the page's last one that imports something are not read,
    // up to the ten the page can describe.
    write("TEN.csv", "01/02/2008,1,2,0.5,3,4,adj,x,y,z\r\n");
    // TEN.csv's columns 7 to 10 hold text and are still not read.
    run({"TEN.csv"});
    EXPECT_EQ(gLog, "TEN.csv - imported successfully\r\n");
    EXPECT_EQ(prices("TEN"), std::vector<PriceRow>({{"2008-01-02", 3, 4}}));
    // Only that first line is checked: a later line of 11 columns imports,
    // its columns past the page's not read.
    write("LATER.csv", "01/02/2008,1,2,0.5,3,4\r\n02/02/2008,1,2,0.5,5,6,7,8,9,10,11\r\n");
    run({"LATER.csv"});
    EXPECT_EQ(gLog, "LATER.csv - imported successfully\r\n");
    EXPECT_EQ(prices("LATER"), std::vector<PriceRow>({{"2008-01-02", 3, 4}, {"2008-02-02", 5, 6}}));
    // Index 8 is the Company Name entry, as the comment below says. Placed seventh, it goes past
    // the file's six columns without a mismatch.
    page.fields = {2, 3, 4, 5, 6, 7, 8, 0, 0, 0}; // a Company Name column last
    write("NONAME.csv", "01/02/2008,1,2,0.5,3,4\r\n");
    run({"NONAME.csv"});
    EXPECT_EQ(gLog, "NONAME.csv - imported successfully\r\n");

    // Skip and Company Name columns inside the line are not counted.
    page.fields = {2, 8, 3, 4, 0, 5, 6, 7, 0, 0};
    // Columns 2 and 5 hold "Name" and "x" and are not read as prices, so Close 3 and Volume 4 come
    // from columns 7 and 8.
    write("GAPS.csv", "01/02/2008,Name,1,2,x,0.5,3,4\r\n");
    run({"GAPS.csv"});
    EXPECT_EQ(gLog, "GAPS.csv - imported successfully\r\n");
    EXPECT_EQ(prices("GAPS"), std::vector<PriceRow>({{"2008-01-02", 3, 4}}));

    // A "Skip" column inside the page's columns is counted, as on the page.
    page.fields = {2, 3, 4, 5, 6, 0, 7, 0, 0, 0};
    write("SIX.csv", "01/02/2008,1,2,0.5,3,4\r\n");
    run({"SIX.csv"});
    EXPECT_EQ(gLog, mismatch.arg("SIX.csv", "6 columns") +
                        "the settings page describes 7 (Column #1 to Column #7).\r\n");
    // SIX.csv and the failed files of the first run add no symbol row.
    EXPECT_EQ(symbols(), QStringList({"TEN", "LATER", "NONAME", "GAPS"}));
}

TEST_F(EngineTest, TheDescriptionOfASixColumnFile)
{
    // In the first block, the page's default separator index of -1 gives a comma delimiter.
    importwizard::renewSettings().GetFromForm(page);
    EXPECT_EQ(importwizard::schemaIniText("SIX.csv", importwizard::gSettings()),
              "[SIX.csv]\r\n"
              "Format = Delimited(,)\r\n"
              "ColNameHeader = False\r\n"
              "CharacterSet = ANSI\r\n"
              "DecimalSymbol=.\r\n"
              "Col1=Date Text\r\n"
              "Col2=Open Float\r\n"
              "Col3=High Float\r\n"
              "Col4=Low Float\r\n"
              "Col5=Close Float\r\n"
              "Col6=Volume Float\r\n");

    // Separator index 2 gives a tab. Columns 2 (Skip) and 4 (Company Name) get no ColN line, so
    // the description jumps from Col1 to Col3 and from Col3 to Col5.
    page.separator = 2;
    page.fields = {1, 0, 2, 8, 3, 4, 5, 6, 7, 0};
    page.useFileName = 0;
    importwizard::renewSettings().GetFromForm(page);
    const QString name = QStringLiteral(u"caf\u00e9 \u65e5.txt");
    EXPECT_EQ(importwizard::schemaIniText(name, importwizard::gSettings()),
              "[" + name +
                  "]\r\nFormat = Delimited(\t)\r\nColNameHeader = False\r\n"
                  "CharacterSet = ANSI\r\nDecimalSymbol=.\r\nCol1=Symbol Text\r\n"
                  "Col3=Date Text\r\nCol5=Open Float\r\nCol6=High Float\r\n"
                  "Col7=Low Float\r\nCol8=Close Float\r\nCol9=Volume Float\r\n");

    // A name the ANSI code page cannot hold, with blanks at its ends, is read
    // as described all the same: no file has to hold the description.
    write(" " + name + " ", "X\t1\t01/02/2008\tName\t1\t2\t0.5\t3\t4\r\n");
    // The log repeats the name with its blanks, which is why two spaces come before the dash. The
    // symbol "X" comes from column 1, because useFileName is 0.
    run({" " + name + " "});
    EXPECT_EQ(gLog, " " + name + "  - imported successfully\r\n");
    EXPECT_EQ(prices("X"), std::vector<PriceRow>({{"2008-01-02", 3, 4}}));
}

// ONE gets Skip, NEW is new and asks nothing, TWO gets Overwrite and keeps 1 price, and THREE gets
// Close, which logs "skipped" like Skip.
TEST_F(EngineTest, SkipOverwriteAndOverwriteAllAcrossFilesAndRuns)
{
    storeSymbol("ONE", 3);
    storeSymbol("TWO", 3);
    storeSymbol("THREE", 3);
    write("ONE.csv", quoteLines(1));
    write("TWO.csv", quoteLines(1));
    write("THREE.csv", quoteLines(1));
    write("NEW.csv", quoteLines(1));

    prompt.answers = {Answer::Skip, Answer::Overwrite, Answer::Close};
    run({"ONE.csv", "NEW.csv", "TWO.csv", "THREE.csv"});
    EXPECT_EQ(prompt.asked, QStringList({"ONE", "TWO", "THREE"}));
    EXPECT_EQ(gLog, "ONE.csv - skipped\r\nNEW.csv - imported successfully\r\n"
                    "TWO.csv - imported successfully\r\nTHREE.csv - skipped\r\n");
    EXPECT_EQ(prices("ONE").size(), 3u);
    EXPECT_EQ(prices("TWO").size(), 1u);
    EXPECT_EQ(prices("THREE").size(), 3u);

    prompt.asked.clear();
    // OverwriteAll on ONE covers TWO and THREE in the same run without further questions.
    prompt.answers = {Answer::OverwriteAll};
    run({"ONE.csv", "TWO.csv", "THREE.csv"});
    EXPECT_EQ(prompt.asked, QStringList({"ONE"}));
    EXPECT_EQ(prices("ONE").size(), 1u);
    EXPECT_EQ(prices("THREE").size(), 1u);

    // The next run asks again.
    prompt.asked.clear();
    prompt.answers = {Answer::Skip};
    // The third run asks about TWO again, so OverwriteAll held for one run only.
    run({"TWO.csv"});
    EXPECT_EQ(prompt.asked, QStringList({"TWO"}));
    EXPECT_EQ(symbols(), QStringList({"ONE", "TWO", "THREE", "NEW"}));
}

TEST_F(EngineTest, LinesToSkipAndTheColumnsOfTheFirstLineAfterThem)
{
    // Two lines are skipped. In HDR.csv they are the header and a line of empty cells. The column
    // check then applies to the first line after them, which in BAD.csv has 4 columns.
    page.skipLines = "2";
    write("HDR.csv", "Date,Open,High,Low,Close,Volume\r\nfrom somewhere,,,,,\r\n" + quoteLines(3));
    // A title line of one column above the header: the columns are those of the quotes.
    write("TTL.csv", "Quotes for TTL\r\nDate,Open,High,Low,Close,Volume\r\n" + quoteLines(4));
    write("BAD.csv", "Quotes for BAD\r\nDate,Open,High,Low,Close,Volume\r\n01/02/2008,1,2,3\r\n");
    run({"HDR.csv", "TTL.csv", "BAD.csv"});
    EXPECT_EQ(gLog, "HDR.csv - imported successfully\r\nTTL.csv - imported successfully\r\n"
                    "Data structure of file BAD.csv mismatch data structure you choose. The file has 4 columns, "
                    "the settings page describes 6 (Column #1 to Column #6).\r\n");
    EXPECT_EQ(prices("HDR").size(), 3u);
    EXPECT_EQ(prices("TTL").size(), 4u);
    EXPECT_EQ(symbols(), QStringList({"HDR", "TTL"}));
}

// All four files fail, and the dump of the tables is unchanged for both answers. The three stored
// symbols keep their 5 prices each, and DENEW gets no row.
TEST_F(EngineTest, AFileThatStoresNoLineIsNoImportAndChangesNothing)
{
    page.skipLines = "2";
    storeSymbol("ALL", 5);
    storeSymbol("DROP", 5);
    storeSymbol("ALPHA", 5);
    write("ALL.csv", "Date,Open,High,Low,Close,Volume\r\n" + quoteLines(1)); // every line passed over
    write("DROP.csv", "Date\r\nx\r\n01/02/2008,1,2,0.5,3,\r\n01/03/2008,1,2,0.5,,4\r\n");
    QByteArray letters = "Date\r\nx\r\n";
    for (int k = 1; k <= 5; ++k)
        letters += importtest::dayText(k).toLatin1() + ",1.5x,2,0.5,3,4\r\n";
    write("ALPHA.csv", letters);
    // A new symbol gets no row from a file that stores none of its lines.
    QByteArray comma = "Date\r\nx\r\n";
    for (int k = 1; k <= 250; ++k)
        comma += importtest::dayText(k).toLatin1() + ",\"50,0448\",\"50,5\",\"49,9\",\"50,1\",1000\r\n";
    write("DENEW.csv", comma);
    const QStringList before = tables();
    for (const Answer answer : {Answer::Overwrite, Answer::OverwriteAll}) {
        prompt.answers = {answer, answer, answer};
        run({"ALL.csv", "DROP.csv", "ALPHA.csv", "DENEW.csv"});
        EXPECT_EQ(gLog, "ALL.csv - parser error. No line is left after the lines to skip; nothing in the database changed.\r\n"
                        "DROP.csv - parser error. No line could be stored; nothing in the database changed:\r\n"
                        "No data for field 'Volume' for date 01/02/2008\r\n"
                        "No data for field 'Close' for date 01/03/2008\r\n"
                        "ALPHA.csv - parser error. No line could be stored; nothing in the database changed:\r\n"
                        "Not numeric data in field 'Open' for date 01/01/2008\r\n"
                        "Not numeric data in field 'Open' for date 01/02/2008\r\n"
                        "Not numeric data in field 'Open' for date 01/03/2008\r\n"
                        "Not numeric data in field 'Open' for date 01/04/2008\r\n"
                        "Not numeric data in field 'Open' for date 01/05/2008\r\n"
                        "DENEW.csv - parser error. No line could be stored; nothing in the database changed:\r\n"
                        "Not numeric data in field 'Open' for date 01/01/2008\r\n"
                        "Not numeric data in field 'High' for date 01/01/2008\r\n"
                        "Not numeric data in field 'Low' for date 01/01/2008\r\n"
                        "Not numeric data in field 'Close' for date 01/01/2008\r\n"
                        "Not numeric data in field 'Open' for date 01/02/2008\r\n"
                        "... and 995 more warnings\r\n");
        EXPECT_EQ(tables(), before);
    }
    // One warning more than shown is counted as one.
    write("SIX.csv", letters + importtest::dayText(6).toLatin1() + ",1,2,0.5,3,x\r\n");
    run({"SIX.csv"});
    EXPECT_TRUE(gLog.endsWith("for date 01/05/2008\r\n... and 1 more warning\r\n")) << gLog.toStdString();
}

TEST_F(EngineTest, AFileNameWithoutADot)
{
    // Without a dot the name gives no symbol. The file fails, and the next file imports anyway.
    write("NODOT", quoteLines(2));
    write("NEXT.csv", quoteLines(2));
    run({"NODOT", "NEXT.csv"});
    EXPECT_EQ(gLog, "NODOT - parser error. The file name NODOT holds no \".\" to end the symbol.\r\n"
                    "NEXT.csv - imported successfully\r\n");
    EXPECT_FALSE(exists("schema.ini"));
    EXPECT_EQ(symbols(), QStringList({"NEXT"}));
}

TEST_F(EngineTest, ANewSymbolIsInsertedWithoutPromptOrDelete)
{
    // OTHER is the first row, so its id is 1. The new file adds NEW after it without any question
    // and leaves OTHER's two prices alone.
    const qint64 other = storeSymbol("OTHER", 2);
    write("new.csv", quoteLines(2));
    run({"new.csv"});
    EXPECT_TRUE(prompt.asked.isEmpty());
    EXPECT_EQ(symbols(), QStringList({"OTHER", "NEW"}));
    EXPECT_EQ(prices("NEW").size(), 2u);
    EXPECT_EQ(prices("OTHER").size(), 2u);
    EXPECT_EQ(other, 1);
}

TEST_F(EngineTest, ALookUpReplyWithoutANameIsOneRequestPerFile)
{
    // The server answers 200 with an empty body. With 50 lines per file, only 2 requests are made,
    // one per file. The dump shows N/A and the symbol itself where a name would go.
    TestServer server(httpReply(200, "OK", "\r\n"));
    settings::SaveSetting(settings::appName(), "Settings", "CompanyNameHost", server.url(""));
    page.getFromInternet = 1;
    write("LKA.csv", quoteLines(50));
    write("LKB.csv", quoteLines(50));
    run({"LKA.csv", "LKB.csv"});
    EXPECT_EQ(gLog, "LKA.csv - imported successfully\r\nLKB.csv - imported successfully\r\n");
    EXPECT_EQ(server.requests().size(), 2);
    const QStringList rows = tables();
    EXPECT_EQ(rows.mid(0, 2), QStringList({"1|LKA|N/A|LKA", "2|LKB|N/A|LKB"}));
}

TEST_F(EngineTest, ALookUpThatFailsFailsTheFileBeforeItsSymbolRowIsInserted)
{
    // Nothing is expected to listen on port 1. The log names the URL built from the host,
    // "/cgi-bin/ticker?" and the symbol, and the file fails before any symbol row is inserted.
    settings::SaveSetting(settings::appName(), "Settings", "CompanyNameHost", "http://127.0.0.1:1");
    page.getFromInternet = 1;
    write("WEB.csv", quoteLines(2));
    run({"WEB.csv"});
    EXPECT_TRUE(gLog.startsWith("WEB.csv - parser error. The company name look-up at http://127.0.0.1:1/cgi-bin/ticker?WEB"))
        << gLog.toStdString();
    EXPECT_TRUE(symbols().isEmpty()); // the look-up comes before the insert
    EXPECT_EQ(importwizard::gConn, nullptr);
}

} // namespace
