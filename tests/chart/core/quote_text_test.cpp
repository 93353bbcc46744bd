// Repairing the history replies into the quote file the download imports.

#include "chart/core/quote_text.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

using chart::FixCSV;
using chart::FixYahooCSV;

namespace {

const QByteArray kHeader = "Date,Open,High,Low,Close,Volume\r\n";

class QuoteTextTest : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    QByteArray fileOf(const QString &fileSymbol) const
    {
        QFile f(QDir(folder).filePath(fileSymbol.toUpper() + ".csv"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QString folder = testenv::makeTempDir();
};

} // namespace

TEST_F(QuoteTextTest, YahooReplyIsWrittenWithIsoDatesAndFilteredLines)
{
    const QString reply = "Date,Open,High,Low,Close,Volume,Adj Close\n"
                          "2012-06-15,29.70,30.09,29.62,30.02,1000,30.02\n"
                          "2012-06-14,29.55,29.80,29.30,29.34,0,29.34,0\n" // ends ",0": no volume
                          "short,line\n"
                          "2012-06-13,29.50,29.90,29.10,29.53,2000,29.53\n"
                          "1996-01-02,10.00,11.00,9.50,10.50,3000,10.50\n";
    FixYahooCSV(reply, "brk_b", folder);
    EXPECT_EQ(fileOf("BRK_B"), kHeader +
                                   "2012-06-15,29.70,30.09,29.62,30.02,1000,30.02\r\n"
                                   "2012-06-13,29.50,29.90,29.10,29.53,2000,29.53\r\n"
                                   "1996-01-02,10.00,11.00,9.50,10.50,3000,10.50\r\n");

    // The oldest day is kept also when the reply does not end with a line feed.
    FixYahooCSV("Date,Open,High,Low,Close,Volume,Adj Close\n1996-01-02,10.00,11.00,9.50,10.50,3000,10.50",
                "GSPC", folder);
    EXPECT_EQ(fileOf("GSPC"), kHeader + "1996-01-02,10.00,11.00,9.50,10.50,3000,10.50\r\n");
}

TEST_F(QuoteTextTest, DatesAreIsoInEveryLocaleAndUnreadableFirstFieldsStay)
{
    // Short dates with non-Latin digits (ar_EG) or letters (bg_BG) would not
    // survive the file's code page; the ISO date does.
    for (const char *name : {"de_DE", "bg_BG", "ar_EG"}) {
        SCOPED_TRACE(name);
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        FixYahooCSV("Date,Open,High,Low,Close,Volume,Adj Close\n"
                    "2012-06-15,29.70,30.09,29.62,30.02,1000,30.02\n"
                    "no date here,1,2,3,4,5,6,7,8,9\n"
                    "a line of more than twenty characters\n",
                    "MSFT", folder);
        EXPECT_EQ(fileOf("MSFT"), kHeader +
                                      "2012-06-15,29.70,30.09,29.62,30.02,1000,30.02\r\n"
                                      "no date here,1,2,3,4,5,6,7,8,9\r\n"
                                      "a line of more than twenty characters\r\n");
    }
}

TEST_F(QuoteTextTest, GoogleReplyGetsFourDigitYearsAndTheNinthOfAugustFilledIn)
{
    const QString reply = "Date,Open,High,Low,Close,Volume\n"
                          "15-Jun-12,29.70,30.09,29.62,30.02,1000\n"
                          "10-Aug-11,0.00,24.10,23.80,24.00,700\n"
                          "9-Aug-11,0.00,0.00,24.00,24.50,1000\n"
                          "2-Jan-96,10.00,11.00,9.50,10.50,3000\n";
    FixCSV(reply, "MSFT", 1, folder);
    EXPECT_EQ(fileOf("MSFT"), kHeader +
                                  "2012-06-15,29.70,30.09,29.62,30.02,1000\r\n"
                                  "2011-08-10,0.00,24.10,23.80,24.00,700\r\n"
                                  "2011-08-09,24.00,24.50,24.00,24.50,1000\r\n"
                                  "1996-01-02,10.00,11.00,9.50,10.50,3000\r\n");

    // Only the open missing: it takes the high. The year rules act on every
    // field, and a first line of 20 characters or less writes no header.
    FixCSV("Date,Open,High,Low\n"
           "9-Aug-11,0.00,25.00,24.00,24.50,1000\n"
           "3-Jan-94,1.00,2.00,-12.00,1.50,3000\n",
           "IBM", 1, folder);
    EXPECT_EQ(fileOf("IBM"), "2011-08-09,25.00,25.00,24.00,24.50,1000\r\n"
                             "1994-01-03,1.00,2.00,-2012.00,1.50,3000\r\n");
}

TEST_F(QuoteTextTest, MsnReplyLosesPreambleAndCaptionsAndGetsIsoDates)
{
    const QString preamble = "Msft\r\nline 2\r\nline 3\r\nline 4\r\nline 5\r\nline 6\r\n";
    const QString reply = preamble +
                          "DATE,OPEN,HIGH,LOW,CLOSE,VOLUME\r\n"
                          "6/15/2012,29.70,30.09,29.62,30.02,1000\r\n"
                          "DATE,OPEN,HIGH,LOW,CLOSE,VOLUME\r\n"
                          "6/14/2012,29.55,29.80,29.30,29.34,0\r\n";
    FixCSV(reply, "MSFT", 2, folder);
    EXPECT_EQ(fileOf("MSFT"), kHeader +
                                  "2012-06-15,29.70,30.09,29.62,30.02,1000\r\n"
                                  "2012-06-14,29.55,29.80,29.30,29.34,0\r\n\r\n");

    // A first data line of zeros goes; a reply without line ends loses only
    // its first character.
    FixCSV(preamble + "6/16/2012,0,0,0,0\r\n6/15/2012,1,2,3,4,5\r\n", "ZERO", 2, folder);
    EXPECT_EQ(fileOf("ZERO"), kHeader + "2012-06-15,1,2,3,4,5\r\n\r\n");

    // The service's dates are month/day/year, also where the locale puts the day first.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FixCSV(preamble + "6/5/2012,1,2,3,4,5\r\n13/5/2012,1,2,3,4,5\r\n", "DE", 2, folder);
    EXPECT_EQ(fileOf("DE"), kHeader + "2012-06-05,1,2,3,4,5\r\n13/5/2012,1,2,3,4,5\r\n\r\n");
    FixCSV("xy", "TINY", 2, folder);
    EXPECT_EQ(fileOf("TINY"), kHeader + "y\r\n");
}

TEST_F(QuoteTextTest, FileIsWrittenInTheAnsiCodePage)
{
    FixCSV(QString("Msft\r\n1\r\n2\r\n3\r\n4\r\n5\r\nSoci\u00E9t\u00E9,1\r\n"), "MSFT", 2, folder);
    EXPECT_EQ(fileOf("MSFT"), kHeader + "Soci\xE9t\xE9,1\r\n\r\n");
}
