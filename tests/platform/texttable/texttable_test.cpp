/*
 * Checks texttable::open and Table, which read a delimited text file as rows of typed cells by the
 * rules of the file's section in schema.ini. It also checks texttable::readCell, which turns one
 * field's characters into a Number, Date, Text or Null cell by column type and decimal symbol.
 * TextFolder writes the schema and the data file into a fresh temporary folder, and open gives a
 * Table walked with eof and moveNext and read by position or by a name in any letter case. Column
 * names come from a header line or Col lines, with F and a number for columns left unnamed.
 */
#include "platform/runtime/dates.h"
#include "platform/runtime/errors.h"
#include "platform/texttable/cell_reading.h"
#include "platform/texttable/table.h"
#include "tests/support/runtime_checks.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>
#include <cmath>
#include <ostream>

using texttable::Cell;
using texttable::ColumnType;
using testenv::errorNumberOf;
using testenv::LocaleGuard;

namespace {

// A folder holding one text file and a schema.ini, both given as bytes.
class TextFolder {
public:
    // A null schemaIni writes no schema.ini at all, which the no-section test needs; an empty but
    // non-null one writes an empty file.
    TextFolder(const QByteArray &schemaIni, const QString &fileName, const QByteArray &content)
        : fileName_(fileName)
    {
        if (!schemaIni.isNull())
            write(QStringLiteral("schema.ini"), schemaIni);
        write(fileName, content);
    }
    texttable::Table open() const { return texttable::open(folder_, fileName_); }
    const QString &folder() const { return folder_; }

private:
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(QDir(folder_).filePath(name));
        // An ASSERT in a void helper returns only from write, so the constructor carries on after
        // a failure.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Both members are initialised before the constructor body runs, so write can already use
    // folder_.
    QString folder_ = testenv::makeTempDir();
    QString fileName_;
};

// The characters of every cell of every row.
QList<QStringList> allCharacters(texttable::Table table)
{
    QList<QStringList> rows;
    for (; !table.eof(); table.moveNext()) {
        QStringList row;
        // Every column index below columnCount is read on every row.
        for (int i = 0; i < table.columnCount(); ++i)
            row.append(table.value(i).characters());
        rows.append(row);
    }
    return rows;
}

// The schema.ini the quote download writes for GSPC.csv.
const QByteArray downloadSchema = "[GSPC.csv]\r\n"
                                  "Format = CSVDelimited\r\n"
                                  "ColNameHeader = True\r\n"
                                  "CharacterSet = ANSI\r\n"
                                  "DecimalSymbol=.\r\n";

} // namespace

TEST(TextTable, DownloadedFileIsReadByColumnNameWithTypedValues)
{
    // A header of six names, data lines with a seventh field, and the extra
    // line end that ends a file of the chart data service.
    const TextFolder folder(downloadSchema, QStringLiteral("GSPC.csv"),
                            "Date,Open,High,Low,Close,Volume\r\n"
                            "6/15/2012,1329.19,1343.32,1329.19,1342.84,4401570000,1342.84\r\n"
                            "6/14/2012,1314.88,1333.68,1314.14,1329.10,0,1329.10\r\n"
                            "\r\n");
    texttable::Table table = folder.open();
    // The header has six names, but one line has seven fields, so the table has seven columns and
    // the last is named F7.
    ASSERT_EQ(table.columnCount(), 7);
    EXPECT_EQ(table.columnName(0), QStringLiteral("Date"));
    EXPECT_EQ(table.columnName(6), QStringLiteral("F7"));

    ASSERT_FALSE(table.eof());
    // Name lookup ignores letter case. With no Col lines, the date field is typed as a Date,
    // compared as a serial number from rt::dateSerial.
    EXPECT_EQ(table.value(QStringLiteral("date")).kind(), Cell::Kind::Date);
    EXPECT_EQ(table.value(QStringLiteral("Date")).number(), rt::dateSerial(2012, 6, 15));
    EXPECT_DOUBLE_EQ(table.value(QStringLiteral("OPEN")).number(), 1329.19);
    EXPECT_DOUBLE_EQ(table.value(QStringLiteral("Volume")).number(), 4401570000.0);
    table.moveNext();
    EXPECT_EQ(table.value(QStringLiteral("Date")).number(), rt::dateSerial(2012, 6, 14));
    EXPECT_DOUBLE_EQ(table.value(QStringLiteral("Close")).number(), 1329.10);
    table.moveNext();
    // The trailing blank line gives no row.
    EXPECT_TRUE(table.eof());
}

TEST(TextTable, DecimalSymbolHoldsWhateverTheLocale)
{
    const LocaleGuard german{QLocale(QLocale::German, QLocale::Germany)};
    const TextFolder folder(downloadSchema, QStringLiteral("GSPC.csv"),
                            "Date,Open,High,Low,Close,Volume\r\n"
                            "15.06.2012,35.6,36.1,35.2,35.9,1200300\r\n");
    // Under a German locale, whose decimal sign is a comma, DecimalSymbol=. still reads 35.6 as a
    // number, and 15.06.2012 still reads as a date.
    const texttable::Table table = folder.open();
    EXPECT_EQ(table.value(QStringLiteral("Date")).number(), rt::dateSerial(2012, 6, 15));
    EXPECT_DOUBLE_EQ(table.value(QStringLiteral("Open")).number(), 35.6);
}

TEST(TextTable, ImportFileIsReadByPositionThroughColumnLines)
{
    const QByteArray schema = "[msft.txt]\r\n"
                              "Format = Delimited(;)\r\n"
                              "ColNameHeader = False\r\n"
                              "CharacterSet = ANSI\r\n"
                              "DecimalSymbol=.\r\n"
                              "Col1=Date Text\r\n"
                              "Col2=Open Float\r\n"
                              "Col3=High Float\r\n"
                              "Col4=Low Float\r\n"
                              "Col5=Close Float\r\n"
                              "Col6=Volume Float\r\n";
    const TextFolder folder(schema, QStringLiteral("msft.txt"),
                            "15/06/2012;30.1;30.5;29.9;30.2;1000\r\n"
                            "14/06/2012;;30.4;n/a;30.0;900\r\n"
                            "13/06/2012;29.5;29.8;29.1\r\n");
    texttable::Table table = folder.open();
    // The six Col lines give six named columns.
    ASSERT_EQ(table.columnCount(), 6);
    EXPECT_EQ(table.columnName(5), QStringLiteral("Volume"));

    // The date column is text, as the file holds it.
    EXPECT_EQ(table.value(0).kind(), Cell::Kind::Text);
    EXPECT_EQ(table.value(0).characters(), QStringLiteral("15/06/2012"));
    EXPECT_DOUBLE_EQ(table.value(1).number(), 30.1);
    EXPECT_DOUBLE_EQ(table.value(5).number(), 1000.0);
    table.moveNext();
    // An empty field is Null, and number() on it throws ErrInvalidNull.
    EXPECT_TRUE(table.value(1).isNull());                                       // empty cell
    EXPECT_EQ(errorNumberOf([&] { table.value(1).number(); }), rt::ErrInvalidNull);
    // n/a in a Float column stays Text with its characters, and number() on it throws
    // ErrTypeMismatch.
    EXPECT_EQ(errorNumberOf([&] { table.value(3).number(); }), rt::ErrTypeMismatch); // n/a
    EXPECT_EQ(table.value(3).characters(), QStringLiteral("n/a"));
    table.moveNext();
    EXPECT_DOUBLE_EQ(table.value(3).number(), 29.1);
    EXPECT_TRUE(table.value(4).isNull()); // a short line: missing fields are Null
    EXPECT_TRUE(table.value(5).isNull());
}

TEST(TextTable, ColumnCountIsThatOfTheWidestLine)
{
    const QByteArray schema = "[a.txt]\r\nFormat = Delimited(,)\r\nColNameHeader = False\r\n"
                              "Col1=Date Text\r\nCol2=Close Float\r\n";
    const struct {
        QByteArray content;
        int columns;
    } cases[] = {
        {"d,1\r\nd,2\r\n", 2},
        {"d,1\r\nd,2,x\r\n", 3}, // one line with a field too many
        {"d\r\n", 2},            // fewer fields than column lines
        {"", 2},
    };
    // The count is that of the widest line, and never below the number of Col lines: one field, or
    // an empty file, still gives two columns.
    for (const auto &c : cases) {
        const TextFolder folder(schema, QStringLiteral("a.txt"), c.content);
        EXPECT_EQ(folder.open().columnCount(), c.columns) << c.content.toStdString();
    }
}

TEST(TextTable, FormatLineChoosesTheDelimiterUntrimmed)
{
    const struct {
        QByteArray format;
        QByteArray line;
        QStringList fields;
    } cases[] = {
        {"Format = CSVDelimited", "a,b c;d", {"a", "b c;d"}},
        {"Format = Delimited(,)", "a,b c", {"a", "b c"}},
        {"Format = Delimited(;)", "a;b,c", {"a", "b,c"}},
        {"Format = Delimited( )", "a b,c  d", {"a", "b,c", "", "d"}},
        {"Format = Delimited(|)", "a|b c|", {"a", "b c", ""}},
        {"Format=Delimited(\t)", "a\tb c", {"a", "b c"}},
        {"Format = Delimited())", "a)b", {"a", "b"}},
        {"Format = Delimited()", "a,b c", {"a,b c"}}, // no delimiter: the line is one field
    };
    // A trailing delimiter adds an empty field, Delimited()) splits on the closing bracket itself,
    // and a blank delimiter splits at each blank, so two blanks give an empty field.
    for (const auto &c : cases) {
        const QByteArray schema = "[t.txt]\r\n" + c.format + "\r\nColNameHeader = False\r\n";
        const TextFolder folder(schema, QStringLiteral("t.txt"), c.line + "\r\n");
        const QList<QStringList> rows = allCharacters(folder.open());
        ASSERT_EQ(rows.size(), 1) << c.format.toStdString();
        EXPECT_EQ(rows.front(), c.fields) << c.format.toStdString();
    }
}

TEST(TextTable, QuotedFieldsAndLineEnds)
{
    const QByteArray schema = "[q.csv]\r\nFormat = CSVDelimited\r\nColNameHeader = False\r\n";
    const struct {
        QByteArray content;
        QList<QStringList> rows;
    } cases[] = {
        {"\"Smith, John\",\"say \"\"hi\"\"\",plain\r\n", {{"Smith, John", "say \"hi\"", "plain"}}},
        {"\"\",\"a\"b,x\"y\"\r\n", {{"", "ab", "x\"y\""}}},
        {"\"open,to the end\r\n", {{"open,to the end"}}},
        {"a,1\nb,2\n", {{"a", "1"}, {"b", "2"}}},       // LF line ends
        {"a,1\r\nb,2", {{"a", "1"}, {"b", "2"}}},       // no final line end
        {"a,1\r\n\r\n\nb,2\r\n\r\n", {{"a", "1"}, {"b", "2"}}}, // blank lines skipped
    };
    // A quoted field may hold commas and doubled quotes, and a quote left open runs to the line
    // end. Text after a closing quote joins the field ("a"b gives ab), while quotes inside an
    // unquoted field are kept.
    for (const auto &c : cases) {
        const TextFolder folder(schema, QStringLiteral("q.csv"), c.content);
        EXPECT_EQ(allCharacters(folder.open()), c.rows) << c.content.toStdString();
    }
}

TEST(TextTable, CellsReadAsTheirColumnType)
{
    // Single keeps float precision, Currency rounds to four decimals, and Long rounds 2.5 to even
    // 2. Values beyond a type's range, or not fitting its form, stay Text.
    const struct {
        ColumnType type;
        QString characters;
        QChar decimal;
        Cell::Kind kind;
        double number;
    } cases[] = {
        {ColumnType::Double, "12.5", u'.', Cell::Kind::Number, 12.5},
        {ColumnType::Double, " -1.5E3 ", u'.', Cell::Kind::Number, -1500},
        {ColumnType::Double, "+12.5", u'.', Cell::Kind::Number, 12.5},
        {ColumnType::Double, "+-5", u'.', Cell::Kind::Text, 0}, // one sign only
        {ColumnType::Double, "12,5", u',', Cell::Kind::Number, 12.5},
        {ColumnType::Double, "12.5", u',', Cell::Kind::Text, 0},
        {ColumnType::Double, "1,234.5", u'.', Cell::Kind::Text, 0}, // no group separators
        {ColumnType::Double, "abc", u'.', Cell::Kind::Text, 0},
        {ColumnType::Double, "inf", u'.', Cell::Kind::Text, 0},
        {ColumnType::Single, "0.1", u'.', Cell::Kind::Number, double(0.1f)},
        {ColumnType::Long, "2.5", u'.', Cell::Kind::Number, 2},
        {ColumnType::Long, "3000000000", u'.', Cell::Kind::Text, 0}, // beyond a Long
        {ColumnType::Integer, "40000", u'.', Cell::Kind::Text, 0},   // beyond an Integer
        {ColumnType::Integer, "-32768", u'.', Cell::Kind::Number, -32768},
        {ColumnType::Currency, "1.23456", u'.', Cell::Kind::Number, 1.2346},
        {ColumnType::DateTime, "2012-06-15", u'.', Cell::Kind::Date, rt::dateSerial(2012, 6, 15)},
        {ColumnType::DateTime, "35.6", u'.', Cell::Kind::Text, 0},
        {ColumnType::Text, "12.5", u'.', Cell::Kind::Text, 0},
        {ColumnType::Untyped, "12.5", u'.', Cell::Kind::Number, 12.5},
        {ColumnType::Untyped, "6/15/2012", u'.', Cell::Kind::Date, rt::dateSerial(2012, 6, 15)},
        {ColumnType::Untyped, "MSFT", u'.', Cell::Kind::Text, 0},
    };
    for (const auto &c : cases) {
        // Each cell's characters must equal the input exactly, blanks and sign included, whatever
        // kind it became.
        const Cell cell = texttable::readCell(c.characters, c.type, c.decimal);
        EXPECT_EQ(cell.kind(), c.kind) << c.characters.toStdString();
        EXPECT_EQ(cell.characters(), c.characters);
        // Text cells refuse number() with ErrTypeMismatch.
        if (c.kind == Cell::Kind::Text)
            EXPECT_EQ(errorNumberOf([&] { cell.number(); }), rt::ErrTypeMismatch) << c.characters.toStdString();
        else
            EXPECT_DOUBLE_EQ(cell.number(), c.number) << c.characters.toStdString();
    }
    // A null QString gives a Null cell whatever the column type.
    for (ColumnType type : {ColumnType::Text, ColumnType::Double, ColumnType::Untyped})
        EXPECT_TRUE(texttable::readCell(QString(), type, u'.').isNull());
}

TEST(TextTable, WithoutItsSectionAFileIsCommaSeparatedWithAHeader)
{
    const QByteArray otherSection = "[other.csv]\r\nFormat = Delimited(;)\r\nColNameHeader = False\r\n"
                                    "Col1=X Text\r\n";
    // A schema.ini with only another file's section, and no schema.ini at all, both make the file
    // comma-separated with a header.
    for (const QByteArray &schema : {otherSection, QByteArray()}) {
        const TextFolder folder(schema, QStringLiteral("prices.csv"), "Symbol,Close\r\nMSFT,30.5\r\n");
        texttable::Table table = folder.open();
        ASSERT_EQ(table.columnCount(), 2);
        EXPECT_EQ(table.columnName(1), QStringLiteral("Close"));
        EXPECT_EQ(table.value(QStringLiteral("symbol")).characters(), QStringLiteral("MSFT"));
        EXPECT_DOUBLE_EQ(table.value(QStringLiteral("close")).number(), 30.5);
    }
}

TEST(TextTable, SchemaSectionAndKeysMatchInAnyLetterCase)
{
    const QByteArray schema = "[first.txt]\r\nColNameHeader = True\r\n"
                              "[ gspc.CSV ]\r\n"
                              "format = delimited(;)\r\n"
                              "colnameheader = false\r\n"
                              "col1=\"Trade Date\" DateTime Width 10\r\n"
                              "COL2=Close double\r\n";
    // The section matches in any letter case and with blanks around the name, and the first
    // section's header setting does not apply. Quoted Col names may hold blanks, and words after
    // the type, such as Width, are accepted.
    const TextFolder folder(schema, QStringLiteral("GSPC.csv"), "2012-06-15;35.6\r\n");
    const texttable::Table table = folder.open();
    EXPECT_EQ(table.columnName(0), QStringLiteral("Trade Date"));
    EXPECT_EQ(table.value(QStringLiteral("trade date")).number(), rt::dateSerial(2012, 6, 15));
    EXPECT_DOUBLE_EQ(table.value(QStringLiteral("Close")).number(), 35.6);
}

TEST(TextTable, CharacterSetDecodesTheFile)
{
    const struct {
        QByteArray characterSet;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"ANSI", "Soci\xE9t\xE9 G\xE9n\xE9rale \x80", QStringLiteral(u"Société Générale €")},
        {"OEM", "Soci\x82t\x82", QStringLiteral(u"Société")},
        // A file that begins with the UTF-8 byte order mark is UTF-8, the mark
        // no part of its first cell; the same bytes further on are ANSI.
        {"ANSI", "\xEF\xBB\xBF\xC3\x84pfel \xE2\x82\xAC", QStringLiteral(u"Äpfel €")},
        {"OEM", "\xEF\xBB\xBFSoci\xC3\xA9t\xC3\xA9", QStringLiteral(u"Société")},
        {"ANSI", "x\xEF\xBB\xBF", QStringLiteral(u"xï»¿")},
    };
    for (const auto &c : cases) {
        const QByteArray schema = "[n.txt]\r\nFormat = Delimited(;)\r\nColNameHeader = False\r\n"
                                  "CharacterSet = " + c.characterSet + "\r\nCol1=Name Text\r\n";
        const TextFolder folder(schema, QStringLiteral("n.txt"), c.bytes + "\r\n");
        // A leading UTF-8 mark overrides either character set and is dropped. The same three bytes
        // later in the line decode as ANSI characters.
        EXPECT_EQ(folder.open().value(0).characters(), c.text) << c.characterSet.toStdString();
    }
}

TEST(TextTable, MisuseFailsWithRunTimeErrors)
{
    const TextFolder folder(downloadSchema, QStringLiteral("GSPC.csv"), "Date,Close\r\n6/15/2012,35.6\r\n");
    // A file absent from the folder gives ErrFileNotFound.
    EXPECT_EQ(errorNumberOf([&] { texttable::open(folder.folder(), QStringLiteral("MSFT.csv")); }),
              rt::ErrFileNotFound);
    texttable::Table table = folder.open();
    // An unknown name, an index past the last column, or a negative index all give ErrSubscript.
    EXPECT_EQ(errorNumberOf([&] { table.value(QStringLiteral("Volume")); }), rt::ErrSubscript);
    EXPECT_EQ(errorNumberOf([&] { table.value(2); }), rt::ErrSubscript);
    EXPECT_EQ(errorNumberOf([&] { table.columnName(-1); }), rt::ErrSubscript);
    table.moveNext();
    ASSERT_TRUE(table.eof());
    // After the last row, both value and moveNext fail with ErrInvalidCall.
    EXPECT_EQ(errorNumberOf([&] { table.value(0); }), rt::ErrInvalidCall);
    EXPECT_EQ(errorNumberOf([&] { table.moveNext(); }), rt::ErrInvalidCall);
}
