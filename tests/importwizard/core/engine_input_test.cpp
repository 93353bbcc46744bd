/*
 * Runs the import engine on input that is not plain quote text: binary and overlong lines, UTF-16,
 * ten million empty lines, quoted cells, a read-only folder, a locked database, blank lines, each
 * separator choice, and files whose lines name their own symbols. Each test writes files into the
 * fixture's folder and runs them as Start Import does. It then checks the exact log text, which
 * symbols the prompt was asked about, and the stored rows. DataSymbolsTest turns the page to a
 * first Symbol column below a header line.
 */
#include "engine_fixture.h"

#include <QFileInfo>
#include <QStringEncoder>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

using importtest::Answer;
using importtest::EngineTest;
using importtest::PriceRow;
using importtest::quoteLines;
using importwizard::gLog;

TEST_F(EngineTest, FilesThatAreNoQuoteTextGetAnEntryAndTouchNothing)
{
    // BIN already has four stored days, so if the bad file reached the database its Overwrite
    // answer would replace them.
    const qint64 id = storeSymbol("BIN", 4);
    // Two good lines, then four raw bytes including a NUL, then two more good lines: the file is
    // refused even though most of its lines are valid.
    write("BIN.csv", quoteLines(2) + QByteArray("\x01\x02\0\xff", 4) + quoteLines(2, 3));
    write("LONG.csv", quoteLines(2) + QByteArray(1000000, '7') + "\r\n");
    write("GOOD.csv", quoteLines(2));
    prompt.answers = {Answer::Overwrite};
    run({"BIN.csv", "LONG.csv", "GOOD.csv"});

    // Splitting on "\r\n" leaves an empty last entry after the final line break, hence four
    // entries for three files.
    const QStringList entries = gLog.split("\r\n");
    ASSERT_EQ(entries.size(), 4) << gLog.toStdString();
    EXPECT_TRUE(entries[0].startsWith("BIN.csv - parser error. The file ")) << entries[0].toStdString();
    EXPECT_TRUE(entries[0].endsWith("is not a text file: it holds a NUL character.")) << entries[0].toStdString();
    EXPECT_TRUE(entries[1].startsWith("LONG.csv - parser error. The file ")) << entries[1].toStdString();
    EXPECT_TRUE(entries[1].contains("line 3 is longer than 65536 characters")) << entries[1].toStdString();
    EXPECT_EQ(entries[2], "GOOD.csv - imported successfully");
    // The queued Overwrite answer is never used: neither BIN nor LONG got as far as asking whether
    // BIN was stored.
    EXPECT_TRUE(prompt.asked.isEmpty()); // refused before the database was asked anything
    EXPECT_EQ(prices("BIN").size(), 4u);
    // LONG never got a symbol row, and GOOD was new, so it went in without a question.
    EXPECT_EQ(symbols(), QStringList({"BIN", "GOOD"}));
    // BIN was the first symbol stored, so its ID is 1; the check shows the failed files left the
    // ID numbering alone.
    EXPECT_EQ(id, 1);
    // The engine leaves no schema.ini of its own in the files' folder.
    EXPECT_FALSE(exists("schema.ini"));
}

// text (ASCII) saved as UTF-16, as spreadsheet programs save "Unicode text".
QByteArray utf16(const QByteArray &text, QStringConverter::Encoding order, bool mark)
{
    // Every byte of text is ASCII, so fromLatin1 then UTF-16 gives two bytes per character with
    // one of them zero.
    QStringEncoder encode(order);
    const QByteArray bytes = encode(QString::fromLatin1(text));
    if (!mark)
        return bytes;
    // A byte order mark FF FE for little-endian or FE FF for big-endian; the unmarked cases check
    // that the engine also recognizes UTF-16 without one.
    return (order == QStringConverter::Utf16LE ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF")) + bytes;
}

TEST_F(EngineTest, AUtf16FileIsNamedAsSuchAndStoresNothing)
{
    // LE is stored so that an Overwrite of it would show up in the tables if the file were read.
    storeSymbol("LE", 2);
    const QStringList before = tables();
    const QByteArray lines = quoteLines(2);
    write("LE.csv", utf16(lines, QStringConverter::Utf16LE, true));
    write("BE.csv", utf16(lines, QStringConverter::Utf16BE, true));
    write("NOMARK.csv", utf16(lines, QStringConverter::Utf16LE, false));
    write("NOMARKBE.csv", utf16(lines, QStringConverter::Utf16BE, false));
    prompt.answers = {Answer::Overwrite};
    run({"LE.csv", "BE.csv", "NOMARK.csv", "NOMARKBE.csv"});

    QString expected;
    // The message names the file's full path in the folder, not just the name given to run.
    for (const char *file : {"LE.csv", "BE.csv", "NOMARK.csv", "NOMARKBE.csv"})
        expected += QString::fromLatin1(file) + " - parser error. The file " + QDir(folder).filePath(file) +
                    " is UTF-16 text, which the import does not read: save it as UTF-8 or ANSI.\r\n";
    EXPECT_EQ(gLog, expected);
    EXPECT_TRUE(prompt.asked.isEmpty());
    EXPECT_EQ(tables(), before);
}

long peakKb()
{
    // ru_maxrss is the process's peak resident size, so the difference only grows if the run
    // raises the peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(EngineTest, TenMillionLinesAreReadOneAtATime)
{
    {
        QFile file(QDir(folder).filePath("MANY.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(quoteLines(1));
        // 1<<20 = 1,048,576 newlines per write; the loop stops after ten writes, 10,485,760 empty
        // lines between the first and second day.
        const QByteArray blanks(1 << 20, '\n');
        for (int written = 0; written < 10000000; written += blanks.size())
            file.write(blanks);
        file.write(quoteLines(1, 2));
    }
    const long before = peakKb();
    run({"MANY.csv"});
    EXPECT_EQ(gLog, "MANY.csv - imported successfully\r\n");
    EXPECT_EQ(prices("MANY").size(), 2u);
    // The peak may rise by at most 64 * 1024 kilobytes, that is 64 MiB.
    EXPECT_LT(peakKb() - before, 64 * 1024); // the file is never held whole
}

TEST_F(EngineTest, QuotedCellsKeepTheirSeparatorsAndTheirColumns)
{
    // Row 2 keeps "1,5" as one Open cell, row 3 a cell with doubled quotes; both stay at six
    // columns, so they warn as non-numeric instead of failing the file's column count.
    write("QUO.csv", "\"01/02/2008\",\"1\",2,0.5,\"3\",4\r\n"
                     "01/03/2008,\"1,5\",2,0.5,3,4\r\n"
                     "01/04/2008,\"say \"\"x\"\"\",2,0.5,3,4\r\n"
                     "01/07/2008,1,2,0.5,\"3.25\",\"5\"\r\n");
    run({"QUO.csv"});
    EXPECT_EQ(gLog, "QUO.csv - imported with warnings:\r\n"
                    "Not numeric data in field 'Open' for date 01/03/2008\r\n"
                    "Not numeric data in field 'Open' for date 01/04/2008\r\n");
    // Lines with a non-numeric Open are dropped whole; quoted numbers such as "3.25" and "5" are
    // read as numbers.
    EXPECT_EQ(prices("QUO"), std::vector<PriceRow>({{"2008-01-02", 3, 4}, {"2008-01-07", 3.25, 5}}));
}

TEST_F(EngineTest, TheFolderOfTheFilesIsOnlyRead)
{
    // The user's own schema.ini, which would misread every file here.
    const QByteArray own = "[RO.csv]\r\nColNameHeader = True\r\nFormat = Delimited(;)\r\n"
                           "[BAD.csv]\r\nColNameHeader = True\r\n";
    // With Delimited(;) this schema.ini would misread RO.csv; its import succeeding shows the
    // engine does not read the user's file either.
    write("schema.ini", own);
    write("RO.csv", quoteLines(2));
    write("MIS.csv", "1,2\r\n");
    write("SKP.csv", quoteLines(1));
    // An ISO date while the page expects MM/DD/YYYY.
    write("BAD.csv", "2008-01-02,1,2,0.5,3,4\r\n");
    // SKP is stored, so its question is asked and the queued Skip answer keeps it.
    storeSymbol("SKP", 2);
    prompt.answers = {Answer::Skip};
    const QDir dir(folder);
    // Hidden and system entries are listed too, so any stray file the run creates changes the
    // listing.
    const auto listing = [&] { return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot); };
    const QStringList before = listing();
    // Saved so the folder can be made writable again for the later checks and the temporary
    // folder's cleanup.
    const QFileDevice::Permissions writable = QFileInfo(folder).permissions();
    // As for a user who can only read the folder (the owner can still write
    // it when the tests run with every right).
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup));
    run({"RO.csv", "MIS.csv", "SKP.csv", "BAD.csv"});
    // Restored before any check, so a failing expectation cannot leave the folder read-only.
    QFile::setPermissions(folder, writable);

    EXPECT_EQ(gLog, "RO.csv - imported successfully\r\n"
                    "Data structure of file MIS.csv mismatch data structure you choose. The file has 2 columns, "
                    "the settings page describes 6 (Column #1 to Column #6).\r\n"
                    "SKP.csv - skipped\r\n"
                    "BAD.csv - parser error. Date Format in file BAD.csv is mismatched to the date chosen date "
                    "format.\r\n");
    EXPECT_EQ(prices("RO").size(), 2u);
    EXPECT_EQ(listing(), before);
    QFile schema(dir.filePath("schema.ini"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    // The user's schema.ini is byte for byte as it was written.
    EXPECT_EQ(schema.readAll(), own);
}

TEST_F(EngineTest, ALockedDatabaseIsNamedTheFilesChangeNothingAndTheRunWaitsOnce)
{
    // LCK is stored, so the run needs both a read (is it there?) and a write (replace it).
    storeSymbol("LCK", 3);
    const QStringList files = {"LCK.csv", "NEW1.csv", "NEW2.csv", "NEW3.csv"};
    for (const QString &f : files)
        write(f, quoteLines(2));
    write("NEWONE.csv", quoteLines(2));
    QString inUse;
    for (const QString &f : files)
        inUse += f + " - parser error. The database " + QFileInfo(dbPath).canonicalFilePath() +
                 " is locked: another program is using it, so nothing was imported.\r\n";
    // Another program in the middle of its writing: before the import's first
    // read (the connection fails), or between its reads and its writes.
    for (const char *lock : {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE"}) {
        // Each lock kind gets its own snapshot, since the second pass starts from what the first
        // left.
        const QStringList before = tables();
        db::Connection other(dbPath);
        // In SQLite, BEGIN EXCLUSIVE blocks readers as well as writers; BEGIN IMMEDIATE lets reads
        // go on and blocks only writes.
        other.execute(QString::fromLatin1(lock));
        prompt.answers = {Answer::Overwrite};
        // lockWaitsRunOut counts how many times a wait for the lock ran to its end; only the
        // difference over this run is checked.
        const int waits = db::lockWaitsRunOut();
        run(files);
        // Rolling back releases the other program's lock before the checks read the tables.
        other.rollback();
        EXPECT_EQ(gLog, inUse) << lock;
        EXPECT_EQ(tables(), before) << lock;
        // Only the first file waits out the lock; the three after it get the locked entry at once.
        EXPECT_EQ(db::lockWaitsRunOut() - waits, 1) << lock << ": the later files fail without waiting";
    }

    run({"NEWONE.csv"}); // once the lock is gone, files go in again
    EXPECT_EQ(gLog, "NEWONE.csv - imported successfully\r\n");
}

// The lock gone in the middle of a run: the later files go in without
// waiting; the next run that meets a lock waits for it again, on the
// connection the files left open.
TEST_F(EngineTest, AfterTheLockHasGoneTheRunGoesOnAndTheNextRunWaitsAgain)
{
    storeSymbol("AAA", 2);
    storeSymbol("BBB", 2);
    write("AAA.csv", quoteLines(3));
    write("BBB.csv", quoteLines(3));
    const QString inUse = "AAA.csv - parser error. The database " + QFileInfo(dbPath).canonicalFilePath() +
                          " is locked: another program is using it, so nothing was imported.\r\n";
    db::Connection other(dbPath);
    // The import can read that AAA is stored and ask about it, but its write must wait.
    other.execute("BEGIN IMMEDIATE"); // reads go on, writes wait
    prompt.answers = {Answer::Overwrite, Answer::Overwrite};
    // The lock is released while BBB's question is open, just as another program could finish
    // during the dialog.
    prompt.whileAsked = [&](const QString &symbol) {
        if (symbol == "BBB")
            other.rollback();
    };
    int waits = db::lockWaitsRunOut();
    run({"AAA.csv", "BBB.csv"});
    EXPECT_EQ(gLog, inUse + "BBB.csv - imported successfully\r\n");
    // AAA's write waited out the lock once; BBB then wrote without any wait.
    EXPECT_EQ(db::lockWaitsRunOut() - waits, 1);
    EXPECT_EQ(prices("AAA").size(), 2u);
    // AAA keeps its two stored days, while BBB's two stored days are replaced by the file's three.
    EXPECT_EQ(prices("BBB").size(), 3u);

    prompt.whileAsked = nullptr;
    // The second run finds the lock again and waits for it again, despite the earlier run having
    // ended with a working connection.
    other.execute("BEGIN IMMEDIATE");
    prompt.answers = {Answer::Overwrite};
    waits = db::lockWaitsRunOut();
    run({"AAA.csv"});
    other.rollback();
    EXPECT_EQ(gLog, inUse);
    EXPECT_EQ(db::lockWaitsRunOut() - waits, 1);
    EXPECT_EQ(prices("AAA").size(), 2u);
}

TEST_F(EngineTest, LinesOfBlanksAndTabsAreEmptyLines)
{
    // Lines of spaces and tabs with CRLF or LF endings, added before, between and after the
    // quotes, and a final line of two blanks without any line break.
    const QByteArray blanks = "  \r\n\t\r\n \t \n";
    write("BLK.csv", blanks + quoteLines(2) + blanks + quoteLines(2, 3) + "  ");
    run({"BLK.csv"});
    EXPECT_EQ(gLog, "BLK.csv - imported successfully\r\n");
    EXPECT_EQ(prices("BLK").size(), 4u);

    // They are no lines to skip either.
    page.skipLines = "1";
    // With one line to skip, the blank lines before the header do not count: the header is the
    // line skipped, and all three quote lines are stored.
    write("HDR.csv", blanks + "Date,Open,High,Low,Close,Volume\r\n" + blanks + quoteLines(3) + "\t\t\r\n");
    run({"HDR.csv"});
    EXPECT_EQ(gLog, "HDR.csv - imported successfully\r\n");
    EXPECT_EQ(prices("HDR").size(), 3u);
}

TEST_F(EngineTest, SeparatorChoices)
{
    // Each case pairs a separator choice with a line written in that form; the symbols S1 to S6
    // come from the file names.
    const struct {
        int separator;
        QByteArray line;
    } cases[] = {
        {1, "01/02/2008;1;2;0.5;3;4\r\n"},
        {2, "01/02/2008\t1\t2\t0.5\t3\t4\r\n"},
        {3, "01/02/2008 1 2 0.5 3 4\r\n"},
        {4, "  01/02/2008 \t 1\t\t2  0.5 3 4 \r\n"},
        {5, "01/02/2008, 1 ,2  0.5 3,4\r\n"},
        {6, "01/02/2008-1-2-0.5-3-4\r\n"},
    };
    for (const auto &c : cases) {
        page.separator = c.separator;
        const QString name = QStringLiteral("S%1.txt").arg(c.separator);
        write(name, c.line);
        run({name});
        EXPECT_EQ(gLog, name + " - imported successfully\r\n") << c.separator;
        EXPECT_EQ(prices(QStringLiteral("S%1").arg(c.separator)), std::vector<PriceRow>({{"2008-01-02", 3, 4}}))
            << c.separator;
    }
    // A single blank is a real separator: two blanks make an empty cell.
    page.separator = 3;
    // Separator 3 is a single blank, so the two blanks after the first date make an empty Open
    // cell on that line only.
    write("TWO.txt", "01/02/2008  1 2 0.5 3 4\r\n01/03/2008 1 2 0.5 3 4\r\n");
    run({"TWO.txt"});
    EXPECT_EQ(gLog, "TWO.txt - imported with warnings:\r\nNo data for field 'Open' for date 01/02/2008\r\n");
}

class DataSymbolsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        page.useFileName = 0;
        // The first seven columns are taken in file order, starting with Symbol, and writeLines
        // puts a header line above the data for skipLines to drop.
        page.fields = {1, 2, 3, 4, 5, 6, 7, 0, 0, 0};
        page.skipLines = "1";
    }
    void writeLines(const QString &name, const QByteArray &lines)
    {
        write(name, "Symbol,Date,Open,High,Low,Close,Volume\r\n" + lines);
    }
};

TEST_F(DataSymbolsTest, EachStoredSymbolIsAskedAboutByItsOwnNameBeforeAnythingIsWritten)
{
    // Both symbols have three stored days, so each is asked about; what the file leaves of them
    // shows which answer took effect.
    storeSymbol("AAA", 3);
    storeSymbol("BBB", 3);
    const auto bbb = prices("BBB");
    // BBB's line has a date of another format: a symbol kept is not even read.
    writeLines("mixed.txt", "aaa,02/01/2008,1,2,0.5,3,4\r\n"
                            "BBB,2008-02-01,1,2,0.5,5,6\r\n"
                            "ccc,02/01/2008,1,2,0.5,7,8\r\n"
                            "Aaa,02/02/2008,1,2,0.5,9,10\r\n");
    // Overwrite answers aaa's question, Skip answers BBB's; ccc is new and Aaa is AAA again, so
    // neither uses an answer.
    prompt.answers = {Answer::Overwrite, Answer::Skip};
    run({"mixed.txt"});
    EXPECT_EQ(gLog, "mixed.txt - imported with warnings:\r\n"
                    "Skipped symbol 'BBB': its stored prices were kept\r\n");
    // The question uses the spelling of the symbol's first line, while storage uses upper case.
    EXPECT_EQ(prompt.asked, QStringList({"aaa", "BBB"})); // ccc is new: not asked
    // Overwrite replaced AAA's three stored days with the two days of its two lines.
    EXPECT_EQ(prices("AAA"), std::vector<PriceRow>({{"2008-02-01", 3, 4}, {"2008-02-02", 9, 10}}));
    EXPECT_EQ(prices("BBB"), bbb);
    EXPECT_EQ(prices("CCC"), std::vector<PriceRow>({{"2008-02-01", 7, 8}}));
    EXPECT_EQ(symbols(), QStringList({"AAA", "BBB", "CCC"}));

    // Every symbol skipped: the file is skipped.
    prompt.asked.clear();
    // All three are stored now; Close is taken as Skip, so nothing goes in.
    prompt.answers = {Answer::Skip, Answer::Close, Answer::Skip};
    const QStringList before = tables();
    run({"mixed.txt"});
    EXPECT_EQ(gLog, "mixed.txt - skipped\r\n");
    EXPECT_EQ(prompt.asked, QStringList({"aaa", "BBB", "ccc"}));
    EXPECT_EQ(tables(), before);
}

TEST_F(DataSymbolsTest, EachSkippedSymbolIsNamedInTheFilesEntryBeforeTheLinesWarnings)
{
    storeSymbol("GOOG", 3);
    storeSymbol("MSFT", 3);
    storeSymbol("IBM", 3);
    const auto msft = prices("MSFT");
    const auto ibm = prices("IBM");
    writeLines("MIX.txt", "GOOG,02/01/2008,1,2,0.5,3,4\r\n"
                          "MSFT,02/01/2008,1,2,0.5,5,6\r\n"
                          "IBM,02/01/2008,1,2,0.5,7,8\r\n"
                          "GOOG,02/04/2008,1,2,0.5,9,\r\n");
    // GOOG is overwritten, MSFT skipped and IBM closed, which counts as skipped.
    prompt.answers = {Answer::Overwrite, Answer::Skip, Answer::Close};
    run({"MIX.txt"});
    EXPECT_EQ(gLog, "MIX.txt - imported with warnings:\r\n"
                    "Skipped symbol 'MSFT': its stored prices were kept\r\n"
                    "Skipped symbol 'IBM': its stored prices were kept\r\n"
                    "No data for field 'Volume' for date 02/04/2008\r\n");
    // GOOG's second line lacks Volume, so it only warns and stores nothing.
    EXPECT_EQ(prices("GOOG"), std::vector<PriceRow>({{"2008-02-01", 3, 4}}));
    EXPECT_EQ(prices("MSFT"), msft);
    EXPECT_EQ(prices("IBM"), ibm);
}

TEST_F(DataSymbolsTest, ATwoSymbolFileImportedAgainKeepsOneRowPerSymbolAndDay)
{
    writeLines("two.txt", "AAA,02/01/2008,1,2,0.5,3,4\r\n"
                          "BBB,02/01/2008,1,2,0.5,5,6\r\n"
                          "BBB,02/04/2008,1,2,0.5,7,8\r\n");
    // A run of the file twice, then another run: Overwrite All, then Overwrite for each.
    prompt.answers = {Answer::OverwriteAll};
    // The first pass stores both symbols new with no question; in the second, AAA's question is
    // answered Overwrite All, so BBB is not asked.
    run({"two.txt", "two.txt"});
    EXPECT_EQ(prompt.asked, QStringList({"AAA"}));
    // renewSettings at the start of the run clears Overwrite All, so both symbols are asked again.
    prompt.answers = {Answer::Overwrite, Answer::Overwrite};
    run({"two.txt"});
    EXPECT_EQ(prompt.asked, QStringList({"AAA", "AAA", "BBB"}));
    EXPECT_EQ(gLog, "two.txt - imported successfully\r\n");
    // The three imports together leave no symbol with the same day stored twice.
    EXPECT_EQ(repeatedDays(), 0);
    EXPECT_EQ(prices("AAA").size(), 1u);
    EXPECT_EQ(prices("BBB").size(), 2u);
}

TEST_F(DataSymbolsTest, ALineWithoutASymbolFailsTheFileBeforeAnyQuestion)
{
    storeSymbol("AAA", 3);
    writeLines("more.txt", "aaa,02/01/2008,1,2,0.5,3,4\r\n"
                           "ddd,02/01/2008,1,2,0.5,3,4\r\n"
                           ",02/02/2008,1,2,0.5,3,4\r\n");
    const QStringList before = tables();
    run({"more.txt"});
    EXPECT_EQ(gLog, "more.txt - parser error. No data for field 'Symbol'.\r\n");
    EXPECT_TRUE(prompt.asked.isEmpty());
    EXPECT_EQ(tables(), before);
}

TEST_F(DataSymbolsTest, ALineOfBlanksIsNoLineWithoutASymbol)
{
    // Lines of blanks above, between and after the data lines are not read as lines with an empty
    // Symbol cell.
    writeLines("blank.txt", "  \r\n"
                            "aaa,02/01/2008,1,2,0.5,3,4\r\n"
                            "\t \r\n"
                            "bbb,02/01/2008,1,2,0.5,5,6\r\n"
                            "  ");
    run({"blank.txt"});
    EXPECT_EQ(gLog, "blank.txt - imported successfully\r\n");
    EXPECT_EQ(symbols(), QStringList({"AAA", "BBB"}));
}

} // namespace
