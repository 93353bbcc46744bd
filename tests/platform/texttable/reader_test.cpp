/*
 * Checks texttable::Reader, which reads a delimited text file line by line. It takes the format
 * from the file's section of the folder's schema.ini, from a Schema handed over, or from a
 * splitter function. Each test writes schema.ini and q.txt into a fresh temporary folder and walks
 * the reader with eof, value and moveNext, where value(i) past a line's last field is a Null cell.
 * Files that are not text, including UTF-16 and files with overlong lines, are refused by the
 * constructor with ErrTypeMismatch before any line is read.
 */
#include "platform/runtime/errors.h"
#include "platform/texttable/reader.h"
#include "platform/texttable/table.h"
#include "platform/texttable/utf16_text.h"
#include "tests/support/runtime_checks.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using texttable::Reader;

namespace {

QString folderWith(const QByteArray &schemaIni, const QByteArray &content)
{
    const QString folder = testenv::makeTempDir();
    // schema.ini is written even when schemaIni is empty, giving an empty file.
    for (const auto &[name, bytes] : {std::pair{QStringLiteral("schema.ini"), schemaIni},
                                      std::pair{QStringLiteral("q.txt"), content}}) {
        QFile file(QDir(folder).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    return folder;
}

// Every line's fields as the characters of its cells ("<null>" for no value),
// reading positions 0..width-1.
QList<QStringList> readAll(Reader &r, int width)
{
    QList<QStringList> lines;
    // Rows come out in file order until eof.
    for (; !r.eof(); r.moveNext()) {
        QStringList cells;
        for (int i = 0; i < width; ++i)
            cells.append(r.value(i).isNull() ? QStringLiteral("<null>") : r.value(i).characters());
        lines.append(cells);
    }
    return lines;
}

// This schema uses a tab delimiter, no header and ANSI text. Its Col lines type only columns 1 and
// 3, the third as Float.
const QByteArray kTabSchema = "[q.txt]\r\nFormat = Delimited(\t)\r\nColNameHeader = False\r\n"
                              "CharacterSet = ANSI\r\nDecimalSymbol=.\r\nCol1=Date Text\r\nCol3=Open Float\r\n";

TEST(ReaderTest, LinesByTheSchemaOneAtATime)
{
    // The quoted field keeps its tab, and blank lines with either line end are skipped. Byte 0xE9
    // decodes as é under ANSI, and doubled quotes inside quotes stand for one quote.
    const QString folder = folderWith(kTabSchema, "a b\t\"x\ty\"\t1.5\r\n\r\n\n"
                                                  "caf\xe9\t\t2\n"
                                                  "last\t\"say \"\"hi\"\"\"");
    Reader r(folder, "q.txt");
    const QList<QStringList> expected = {
        {"a b", "x\ty", "1.5", "<null>"},
        {"caf\u00e9", "<null>", "2", "<null>"},
        {"last", "say \"hi\"", "<null>", "<null>"},
    };
    // A second reader still stands at the first line, with 3 fields, and its Float third field
    // reads as the number 1.5.
    Reader again(folder, "q.txt");
    EXPECT_EQ(again.fieldCount(), 3);
    EXPECT_EQ(again.value(2).number(), 1.5);
    EXPECT_EQ(readAll(r, 4), expected);
    // Once past the last line, fieldCount is 0 and value fails with ErrInvalidCall.
    EXPECT_EQ(r.fieldCount(), 0);
    EXPECT_EQ(testenv::errorNumberOf([&] { r.value(0); }), rt::ErrInvalidCall);
}

TEST(ReaderTest, ABlankIsARealDelimiterAndASplitterReplacesIt)
{
    const QString folder = folderWith("[q.txt]\r\nFormat = Delimited( )\r\nColNameHeader = False\r\n", "a  b\r\n");
    Reader plain(folder, "q.txt");
    // Two blanks with a blank delimiter make an empty field between a and b.
    EXPECT_EQ(readAll(plain, 3), QList<QStringList>({{"a", "<null>", "b"}}));

    // The splitter replaces the delimiter and drops empty parts, so b moves to position 1.
    Reader split(folder, "q.txt", [](const QString &line) { return line.split(u' ', Qt::SkipEmptyParts); });
    EXPECT_EQ(readAll(split, 3), QList<QStringList>({{"a", "b", "<null>"}}));
}

TEST(ReaderTest, AHeaderLineIsPassedOver)
{
    // The empty first line is skipped, and then the header line gives no row.
    const QString folder = folderWith("[q.txt]\r\nColNameHeader = True\r\n", "\r\nDate,Open\r\n1,2\r\n");
    Reader r(folder, "q.txt");
    EXPECT_EQ(readAll(r, 2), QList<QStringList>({{"1", "2"}}));
}

TEST(ReaderTest, LinesOfBlanksAndTabsAreEmptyLines)
{
    const QString folder = folderWith("[q.txt]\r\nColNameHeader = True\r\n",
                                      " \t\r\nDate,Open\r\n  \r\n1,2\r\n\t\t\n 3 , 4\r\n   ");
    Reader r(folder, "q.txt");
    // Lines holding only blanks and tabs are skipped, including the unterminated last one. Blanks
    // inside a data line stay part of its fields.
    EXPECT_EQ(readAll(r, 2), QList<QStringList>({{"1", "2"}, {" 3 ", " 4"}}));
    // A Table over the same file takes column names from the header and yields the same two rows.
    texttable::Table table = texttable::open(folder, "q.txt");
    EXPECT_EQ(table.columnName(1), "Open");
    int rows = 0;
    for (; !table.eof(); table.moveNext())
        ++rows;
    EXPECT_EQ(rows, 2);
}

TEST(ReaderTest, ADescriptionHandedOverDirectlyLeavesTheFoldersSchemaIniUnread)
{
    const QString folder = folderWith("[q.txt]\r\nColNameHeader = True\r\nFormat = Delimited(;)\r\n", "a;b,c\r\n");
    // Blanks around the section name and around the file name do not stop them from matching.
    const texttable::Schema schema =
        texttable::parseSchema("[ q.txt ]\r\nColNameHeader = False\r\nFormat = Delimited(,)\r\n", " q.txt ");
    Reader r(folder, "q.txt", schema);
    // The handed schema's comma and missing header decide the result: with the folder's semicolon
    // and header, there would be no row at all.
    EXPECT_EQ(readAll(r, 2), QList<QStringList>({{"a;b", "c"}}));
}

TEST(ReaderTest, AFileBeginningWithTheUtf8MarkIsReadAsUtf8WithoutIt)
{
    const QByteArray mark = "\xEF\xBB\xBF";
    const struct {
        const char *what;
        QByteArray schemaIni, content;
    } cases[] = {
        {"marked", "[q.txt]\r\nColNameHeader = False\r\nCharacterSet = ANSI\r\n", mark + "BOMA,\xC3\x84pfel\r\n"},
        {"marked, a header", "[q.txt]\r\nColNameHeader = True\r\n", mark + "Symbol,Name\r\nBOMA,\xC3\x84pfel\r\n"},
        {"unmarked ANSI", "[q.txt]\r\nColNameHeader = False\r\n", "BOMA,\xC4pfel\r\n"},
    };
    for (const auto &c : cases) {
        const QString folder = folderWith(c.schemaIni, c.content);
        Reader r(folder, "q.txt");
        // All three give Äpfel. Marked files decode as UTF-8, even under CharacterSet = ANSI, with
        // the mark dropped, while the unmarked file decodes as ANSI.
        EXPECT_EQ(readAll(r, 2), QList<QStringList>({{"BOMA", QStringLiteral(u"Äpfel")}})) << c.what;
    }
}

TEST(ReaderTest, AUtf16FileIsRefusedAsUtf16)
{
    const QByteArray le("1\0,\0002\0\r\0\n\0", 10), be("\0001\0,\0002\0\r\0\n", 10);
    const struct {
        const char *what;
        QByteArray content;
        bool utf16;
    } cases[] = {
        {"little-endian, marked", "\xFF\xFE" + le, true},
        {"big-endian, marked", "\xFE\xFF" + be, true},
        {"little-endian, NULs between ASCII characters", le, true},
        {"big-endian, NULs between ASCII characters", be, true},
        {"a mark alone", "\xFF\xFE", true},
        {"one character", QByteArray("1\0", 2), false},
        {"a NUL after ASCII lines", QByteArray("1,2\r\n3,\0,4\r\n", 12), false},
        {"a NUL between other bytes", QByteArray("\x01\x02\0\xff", 4), false},
    };
    // Each case expects ErrTypeMismatch. UTF-16 files get utf16TextRefusal's message, and the
    // other files get the message about a NUL.
    for (const auto &c : cases) {
        const QString folder = folderWith("", c.content);
        QString refusal;
        try {
            // Only the constructor can throw here; a file that passed would leave refusal empty
            // and fail the check.
            Reader r(folder, "q.txt");
        } catch (const rt::RuntimeError &e) {
            EXPECT_EQ(e.number(), rt::ErrTypeMismatch) << c.what;
            refusal = e.description();
        }
        const QString path = QDir(folder).filePath("q.txt");
        EXPECT_EQ(refusal, c.utf16 ? texttable::utf16TextRefusal(path)
                                   : "The file " + path + " is not a text file: it holds a NUL character.")
            << c.what;
    }
    EXPECT_EQ(texttable::utf16TextRefusal("q.txt"),
              "The file q.txt is UTF-16 text, which the import does not read: save it as UTF-8 or ANSI.");
}

TEST(ReaderTest, FilesThatAreNoTextAreRefusedBeforeTheirFirstLine)
{
    // One byte over MaxLineBytes is enough to refuse the file, whether or not a line end follows.
    const QByteArray longLine = QByteArray(Reader::MaxLineBytes + 1, 'x');
    const struct {
        const char *what;
        QByteArray content;
    } cases[] = {
        {"NUL", QByteArray("1,2\r\n3,\0,4\r\n", 12)},
        {"long line", "1,2\r\n" + longLine + "\r\n"},
        {"long last line", "1,2\r\n" + longLine},
    };
    for (const auto &c : cases) {
        const QString folder = folderWith("", c.content);
        EXPECT_EQ(testenv::errorNumberOf([&] { Reader r(folder, "q.txt"); }), rt::ErrTypeMismatch) << c.what;
    }
    // A line of MaxLineBytes - 1 bytes before its line end is accepted.
    const QString folder = folderWith("", "1,2\r\n" + QByteArray(Reader::MaxLineBytes - 1, 'x') + "\r\n");
    Reader r(folder, "q.txt"); // the first line is a header here
    // value(0) holds the whole long line as its one field.
    EXPECT_EQ(r.value(0).characters().size(), Reader::MaxLineBytes - 1);
    // A file that is not in the folder gives ErrFileNotFound.
    EXPECT_EQ(testenv::errorNumberOf([&] { Reader missing(folder, "none.txt"); }), rt::ErrFileNotFound);
}

} // namespace
