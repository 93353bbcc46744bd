/*
 * Tests the quote-file reader. quoteDate must accept yyyy-mm-dd and d-Mmm-yy and reject everything
 * else. readQuoteFile must accept any line ending and skip blank lines. A bad line must fail as a
 * type mismatch naming the file and its line, and a missing file as file not found.
 */
#include "tools/quotefile.h"

#include "platform/runtime/errors.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using makedb::quoteDate;

namespace {

QString writeFile(const QByteArray &content)
{
    const QString path = QDir(testenv::makeTempDir()).filePath(QStringLiteral("quotes.csv"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

} // namespace

TEST(MakeDbQuoteFile, DatesInBothForms)
{
    // Two-digit years "30" and "29" read as 1930 and 2029. Month abbreviations match in any letter
    // case, but only with three letters. Impossible days such as 2008-02-30 or 31-Feb give an
    // invalid QDate, as does an ISO date without two-digit month and day.
    const struct {
        const char *text;
        QDate day;
    } cases[] = {
        {"2008-10-14", QDate(2008, 10, 14)}, {"19-Sep-03", QDate(2003, 9, 19)}, {"1-jan-30", QDate(1930, 1, 1)},
        {"31-DEC-29", QDate(2029, 12, 31)},  {"2008-02-30", QDate()},          {"19-Sept-03", QDate()},
        {"19/09/03", QDate()},               {"31-Feb-03", QDate()},           {"", QDate()},
        {"2008-1-4", QDate()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(quoteDate(QString::fromUtf8(c.text)), c.day) << c.text;
}

TEST(MakeDbQuoteFile, ReadsLinesWhateverTheLineEnds)
{
    // CRLF line ends, a blank line, and a last line without a newline. The header is worded
    // differently from the other tests' headers and still reads.
    const QString path = writeFile("Date,Open,High,Low,Close,Volume,Adj. Close*\r\n"
                                   "19-Sep-03,29.76,29.97,29.52,29.96,92433800,29.79\r\n"
                                   "\r\n"
                                   "18-Sep-03,28.49,29.51,28.42,29.50,67268096,29.34");
    const std::vector<makedb::QuoteLine> lines = makedb::readQuoteFile(path);
    // The blank line yields no entry, so only the two price lines come back.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].date, QDate(2003, 9, 19));
    EXPECT_EQ(lines[0].open, 29.76);
    EXPECT_EQ(lines[0].close, 29.96);
    EXPECT_EQ(lines[0].volume, 92433800);
    EXPECT_EQ(lines[1].date, QDate(2003, 9, 18));
    EXPECT_EQ(lines[1].low, 28.42);
}

TEST(MakeDbQuoteFile, BadLinesAndMissingFilesFail)
{
    const struct {
        const char *line;
    } bad[] = {{"2008-10-14,393.53,394.50,357.00,362.71"},
               {"14.10.2008,393.53,394.50,357.00,362.71,7784800"},
               {"2008-10-14,393.53,394.50,n/a,362.71,7784800"},
               {"2008-10-14,393.53,394.50,357.00,362.71,7784800.5"}};
    for (const auto &b : bad) {
        const QString path = writeFile(QByteArray("Date,Open,High,Low,Close,Volume\n"
                                                  "2008-10-13,355.79,381.95,345.75,381.02,8905500\n") +
                                       b.line + "\n");
        try {
            makedb::readQuoteFile(path);
            ADD_FAILURE() << b.line;
        } catch (const rt::RuntimeError &e) {
            EXPECT_EQ(e.number(), rt::ErrTypeMismatch);
            EXPECT_TRUE(e.description().startsWith(path + QStringLiteral(", line 3:"))) << e.description().toStdString();
        }
    }
    try {
        // A path inside a fresh folder, so the file cannot exist.
        makedb::readQuoteFile(testenv::makeTempDir() + QStringLiteral("/none.csv"));
        ADD_FAILURE();
    } catch (const rt::RuntimeError &e) {
        EXPECT_EQ(e.number(), rt::ErrFileNotFound);
    }
}
