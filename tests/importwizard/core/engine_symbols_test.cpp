// The import engine and symbols: one row per symbol and trading day, whatever
// the letters of the symbol, the blanks around it or the days a file repeats.

#include "engine_fixture.h"

namespace {

using importtest::Answer;
using importtest::EngineTest;
using importtest::PriceRow;
using importtest::quoteLines;
using importwizard::gLog;

// Reads the literal's bytes as UTF-8, so that ä, É and ß in the cases below reach the engine as
// one letter each.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// Text as the import reads it: Windows-1252.
QByteArray ansi(const QString &text)
{
    // Each UTF-16 unit below 256 becomes the byte of the same value and any other becomes '?'. For
    // example "äbc" (ä is U+00E4) becomes the bytes E4 62 63, which is the same text in
    // Windows-1252.
    QByteArray out;
    for (const QChar c : text)
        out += c.unicode() < 256 ? char(c.unicode()) : '?';
    return out;
}

// Adds helpers to EngineTest for table-driven cases: a fresh database for each case, prices read
// by symbol row id, and files that carry the symbol in a first column.
class SymbolCaseTest : public EngineTest {
protected:
    // A fresh database, page and prompt for the next case of a table.
    void restart()
    {
        // TearDown must come before SetUp so each case starts from an empty database. The page
        // goes back to FakePage defaults so one case's symbolsFromData does not carry into the
        // next. The prompt is cleared because it keeps questions and unused answers across runs.
        TearDown();
        page = importtest::FakePage();
        prompt.asked.clear();
        prompt.answers.clear();
        SetUp();
    }
    // The rows stored under the Stock_Info_t row id, by date.
    std::vector<PriceRow> pricesOf(qint64 id) const
    {
        // Reading by row id rather than by symbol text shows which stored row received the prices,
        // whatever the case of its spelling. ORDER BY Date lets the results be compared with
        // vectors written in day order.
        db::Connection conn(dbPath);
        std::vector<PriceRow> out;
        db::Recordset r = conn.query("SELECT Date, Close, Volume FROM Hist_Prices_t WHERE Stock_Info_ID = ? "
                                     "ORDER BY Date",
                                     {id});
        for (; !r.eof(); r.moveNext())
            out.push_back({r.text("Date"), r.number("Close"), r.longValue("Volume")});
        return out;
    }
    // Symbols from the data: Symbol, then Date .. Volume, a header line.
    void symbolsFromData()
    {
        // Clears the file-name-as-symbol tick. Column 1 gets list index 1 and columns 2 to 7 get
        // the indexes FakePage uses for Date to Volume. Skipping one line passes over the header
        // that writeLines writes.
        page.useFileName = 0;
        page.fields = {1, 2, 3, 4, 5, 6, 7, 0, 0, 0};
        page.skipLines = "1";
    }
    void writeLines(const QString &name, const QString &symbol, int n, int firstDay = 1)
    {
        // Each line of quoteLines gets the symbol, as ANSI bytes, and a comma in front of it.
        // Splitting on '\n' and adding '\n' back keeps each line's own ending, and the empty piece
        // after the last '\n' is dropped so that no line holds a lone symbol.
        QByteArray text = "Symbol,Date,Open,High,Low,Close,Volume\r\n";
        for (const QByteArray &line : quoteLines(n, firstDay).split('\n')) {
            if (!line.isEmpty())
                text += ansi(symbol) + ',' + line + '\n';
        }
        write(name, text);
    }
};

// The same check runs twice, once taking the symbol from the file name and once from a data
// column. Round 1 inserts the new symbol without asking; rounds 2 and 3 find it and ask, which
// gives two questions in the file's spelling. The symbol is stored as "ÄBC" under row id 1 with
// still only two days. gLog holds a single line after three runs, so it carries only the last run.
TEST_F(SymbolCaseTest, ASymbolWithALetterBeyondAToZImportedAgainIsAskedAboutAndKeepsOneRowPerDay)
{
    for (const bool fromFileName : {true, false}) {
        restart();
        if (fromFileName) {
            write(u8("äbc.csv"), quoteLines(2));
        } else {
            symbolsFromData();
            writeLines(u8("äbc.csv"), u8("äbc"), 2);
        }
        // Two answers are needed, for rounds 2 and 3, because round 1 asks nothing.
        prompt.answers = {Answer::Overwrite, Answer::Overwrite};
        for (int round = 1; round <= 3; ++round)
            run({u8("äbc.csv")});
        EXPECT_EQ(prompt.asked, QStringList({u8("äbc"), u8("äbc")})) << fromFileName;
        EXPECT_EQ(gLog, u8("äbc.csv - imported successfully\r\n")) << fromFileName;
        EXPECT_EQ(symbols(), QStringList({u8("ÄBC")})) << fromFileName;
        EXPECT_EQ(pricesOf(1).size(), 2u) << fromFileName;
        EXPECT_EQ(repeatedDays(), 0) << fromFileName;
    }
}

TEST_F(SymbolCaseTest, SymbolsStoredByAnotherProgramInAnyCaseAreFoundAndReplaced)
{
    // Each case pairs a spelling already in the database with a file name in other letters,
    // including ß, which the case pairs shown keep as it is. Every case must be matched to the
    // stored row: exactly one question, the stored spelling unchanged, and that row's prices
    // replaced.
    const struct {
        const char *stored, *file;
    } cases[] = {
        {"café", "CAFÉ.csv"},
        {"CAFÉ", "café.csv"},
        {"STRASSEß", "strasseß.csv"},
        {"Äbc", "äBC.csv"},
        {"msft", "MSFT.csv"},
    };
    for (const auto &c : cases) {
        restart();
        // storeSymbol gives the row 3 prices. After Overwrite only days 10 and 11 from the file
        // may remain, with Close 10+day and Volume 1000+day (20/1010 and 21/1011).
        const qint64 id = storeSymbol(u8(c.stored), 3);
        write(u8(c.file), quoteLines(2, 10));
        prompt.answers = {Answer::Overwrite};
        run({u8(c.file)});
        EXPECT_EQ(gLog, u8(c.file) + " - imported successfully\r\n") << c.file;
        EXPECT_EQ(prompt.asked.size(), 1) << c.file;
        EXPECT_EQ(symbols(), QStringList({u8(c.stored)})) << c.file;
        EXPECT_EQ(pricesOf(id), std::vector<PriceRow>({{"2008-01-10", 20, 1010}, {"2008-01-11", 21, 1011}}))
            << c.file;
    }
}

TEST_F(SymbolCaseTest, BlanksAroundASymbolAreNoPartOfIt)
{
    // The blank before, the blank after and the lower-case "msft" all resolve to one row stored as
    // "MSFT". The blanks after the commas of the last line do not stop its values from being read,
    // and all four days are stored as distinct days.
    symbolsFromData();
    write("blanks.txt", "Symbol,Date,Open,High,Low,Close,Volume\r\n"
                        " MSFT,01/02/2008,1,2,0.5,3,4\r\n"
                        "MSFT ,01/03/2008,1,2,0.5,5,6\r\n"
                        "MSFT,01/04/2008,1,2,0.5,7,8\r\n"
                        "msft, 01/07/2008, 1, 2, 0.5, 9, 10\r\n");
    run({"blanks.txt"});
    EXPECT_EQ(gLog, "blanks.txt - imported successfully\r\n");
    EXPECT_EQ(symbols(), QStringList({"MSFT"}));
    EXPECT_EQ(pricesOf(1), std::vector<PriceRow>({{"2008-01-02", 3, 4},
                                                  {"2008-01-03", 5, 6},
                                                  {"2008-01-04", 7, 8},
                                                  {"2008-01-07", 9, 10}}));

    // A cell of blanks alone holds no symbol.
    write("blank.txt", "Symbol,Date,Open,High,Low,Close,Volume\r\n   ,01/02/2008,1,2,0.5,3,4\r\n");
    run({"blank.txt"});
    EXPECT_EQ(gLog, "blank.txt - parser error. No data for field 'Symbol'.\r\n");
    EXPECT_EQ(symbols(), QStringList({"MSFT"}));
}

// Trace of DUP.csv: days 1 and 2 are stored. The second day 2 (Close 99) is reported and dropped,
// so Close stays 12. The first day 3 has an empty Close, is dropped, and does not count as that
// day stored. The next day 3 (Close 33) is stored, then day 4. The loop runs twice: the first run
// inserts the symbol, and the second overwrites it with the same rows and the same warnings.
TEST_F(SymbolCaseTest, ADayAFileHoldsTwiceIsStoredOnceWithAWarningNamingIt)
{
    // The first line of the day is kept; a bad line does not count as stored.
    write("DUP.csv", quoteLines(2) + "01/02/2008,1,2,0.5,99,99\r\n" + "01/03/2008,1,2,0.5,,5\r\n" +
                         "01/03/2008,1,2,0.5,33,3\r\n" + quoteLines(1, 4));
    for (const Answer answer : {Answer::Overwrite, Answer::OverwriteAll}) {
        prompt.answers = {answer};
        run({"DUP.csv"});
        EXPECT_EQ(gLog, "DUP.csv - imported with warnings:\r\n"
                        "Repeated data for symbol 'DUP' for date 01/02/2008\r\n"
                        "No data for field 'Close' for date 01/03/2008\r\n");
        EXPECT_EQ(prices("DUP"), std::vector<PriceRow>({{"2008-01-01", 11, 1001},
                                                        {"2008-01-02", 12, 1002},
                                                        {"2008-01-03", 33, 3},
                                                        {"2008-01-04", 14, 1004}}));
    }

    // Symbols from the data: the same day of another symbol is no repeat, of
    // the same symbol in other letters it is.
    symbolsFromData();
    // AAA and BBB share a day without any warning. "aaa" repeats AAA's day, and the warning names
    // it as the file spells it. AAA keeps its first line (Close 3).
    write("two.txt", "Symbol,Date,Open,High,Low,Close,Volume\r\n"
                     "AAA,01/02/2008,1,2,0.5,3,4\r\n"
                     "BBB,01/02/2008,1,2,0.5,5,6\r\n"
                     "aaa,01/02/2008,1,2,0.5,7,8\r\n");
    run({"two.txt"});
    EXPECT_EQ(gLog, "two.txt - imported with warnings:\r\n"
                    "Repeated data for symbol 'aaa' for date 01/02/2008\r\n");
    EXPECT_EQ(prices("AAA"), std::vector<PriceRow>({{"2008-01-02", 3, 4}}));
    EXPECT_EQ(prices("BBB"), std::vector<PriceRow>({{"2008-01-02", 5, 6}}));
    EXPECT_EQ(repeatedDays(), 0);
}

TEST_F(SymbolCaseTest, AFileBeginningWithTheUtf8MarkIsUtf8AndTheMarkIsNoPartOfItsFirstCell)
{
    // These three bytes are the UTF-8 byte order mark. In the first case, if the mark stayed in
    // the first cell, its symbol would differ from the BOMA of the third line and three symbols
    // would be stored instead of two.
    const QByteArray mark = "\xEF\xBB\xBF";
    const QByteArray day1 = ",01/01/2008,1,2,0.5,3,4\r\n", day2 = ",01/02/2008,1,2,0.5,5,6\r\n";
    const struct {
        bool fromFileName;
        const char *file;
        QByteArray content;
        QStringList symbols;
        std::vector<PriceRow> first; // the prices of the first symbol
        qint64 rows;                 // of all symbols
    } cases[] = {
        {false, "data.txt", mark + "BOMA" + day1 + "OTHER" + day1 + "BOMA" + day2, {"BOMA", "OTHER"},
         {{"2008-01-01", 3, 4}, {"2008-01-02", 5, 6}}, 3},
        {true, "BOMB.csv", mark + "01/01/2008,1,2,0.5,3,4\r\n", {"BOMB"}, {{"2008-01-01", 3, 4}}, 1},
        {false, "utf8.txt", mark + "\xC3\x84pfel" + day1, {u8("ÄPFEL")}, {{"2008-01-01", 3, 4}}, 1},
        // Without the mark a file is ANSI, as ever.
        {false, "ansi.txt", "\xC4pfel" + day1, {u8("ÄPFEL")}, {{"2008-01-01", 3, 4}}, 1},
    };
    for (const auto &c : cases) {
        restart();
        if (!c.fromFileName) {
            symbolsFromData();
            // The files of these cases have no header. With the default of "1", the first quote
            // line would be lost.
            page.skipLines.clear(); // the first line is a quote line
        }
        write(c.file, c.content);
        run({c.file});
        EXPECT_EQ(gLog, QString::fromLatin1(c.file) + " - imported successfully\r\n") << c.file;
        EXPECT_EQ(symbols(), c.symbols) << c.file;
        // In a fresh database the first symbol inserted gets row id 1: BOMA, BOMB or ÄPFEL.
        // \xC3\x84 in UTF-8 and \xC4 in ANSI both give Ä, stored upper-cased.
        EXPECT_EQ(pricesOf(1), c.first) << c.file;
        EXPECT_EQ(priceCount(), c.rows) << c.file;
    }
}

// bad.txt has two good lines and then an ISO date that does not fit the chosen format, so the
// whole file is rolled back, including its new NEW row. If that row survived, good.txt's "new"
// would find it instead of inserting its own row with three days.
TEST_F(SymbolCaseTest, ASymbolRowOfAFileRolledBackIsNotFoundByTheNextFile)
{
    symbolsFromData();
    writeLines("bad.txt", "NEW", 2);
    {
        // The scope closes the QFile, so the appended line is on disk before run reads the file.
        QFile file(QDir(folder).filePath("bad.txt"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("NEW,2008-01-05,1,2,0.5,3,4\r\n");
    }
    writeLines("good.txt", "new", 3);
    run({"bad.txt", "good.txt"});
    EXPECT_EQ(gLog, "bad.txt - parser error. Date Format in file bad.txt is mismatched to the date chosen date "
                    "format.\r\ngood.txt - imported successfully\r\n");
    EXPECT_EQ(symbols(), QStringList({"NEW"}));
    EXPECT_EQ(prices("NEW").size(), 3u);
}

// Another program adds a symbol while the user answers the question.
class AddingPrompt : public importtest::ScriptedPrompt {
public:
    // Inserts 'zzz' through a second connection while the question is open, then hands over to the
    // scripted answer. The engine sees a row that did not exist when the run began.
    bool Ask(const QString &symbol) override
    {
        db::Connection other(dbPath);
        other.execute("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES ('zzz', 'N/A', 'Z')");
        return ScriptedPrompt::Ask(symbol);
    }
    QString dbPath;
};

// AAA exists, so the run asks about it, and during that question 'zzz' is added. ZZZ.csv must find
// that row rather than insert its own. The row keeps its lower-case spelling and, as id 2,
// receives the two prices.
TEST_F(SymbolCaseTest, ASymbolAnotherProgramAddsDuringARunIsFound)
{
    AddingPrompt adding;
    adding.dbPath = dbPath;
    adding.answers = {Answer::Overwrite};
    // The fixture's prompt is replaced by this one, which lives until the end of the test body.
    importwizard::setOverwritePrompt(&adding);
    storeSymbol("AAA", 2);
    write("AAA.csv", quoteLines(2));
    write("ZZZ.csv", quoteLines(2));
    run({"AAA.csv", "ZZZ.csv"});
    EXPECT_EQ(gLog, "AAA.csv - imported successfully\r\nZZZ.csv - imported successfully\r\n");
    EXPECT_EQ(symbols(), QStringList({"AAA", "zzz"}));
    EXPECT_EQ(pricesOf(2).size(), 2u);
}

} // namespace
