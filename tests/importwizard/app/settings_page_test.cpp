// Page 2: its presets, the date formats rebuilt for the chosen separator, the
// sample view, and the checks of "Start Import" in their order.

#include "wizard_fixture.h"

#include "importwizard/app/sample_lines.h"
#include "importwizard/app/start_import_checks.h"

using namespace importtest;

namespace {

// Reads the current text of each of the ten field lists, in column order.
QStringList fieldsOf(ImportSettingsPage &page)
{
    QStringList fields;
    for (const QComboBox *list : page.cbDataField)
        fields.append(list->currentText());
    return fields;
}

// The field choices page 2 starts with, one per column.
const QStringList Presets = {"Date", "Open", "High", "Low", "Close", "Volume", "Skip", "Skip", "Skip", "Skip"};

} // namespace

TEST_F(HistloadTest, LoadPresetsTheFieldsAndLeavesTheThreeListsUnchosen)
{
    ImportSettingsPage &p = page2();
    EXPECT_EQ(fieldsOf(p), Presets);
    // In this list Skip is entry 0, Close entry 6 and Volume entry 7, which the Start Import test
    // below picks by index.
    EXPECT_EQ(entriesOf(p.cbDataField[9]),
              (QStringList{"Skip", "Symbol", "Date", "Open", "High", "Low", "Close", "Volume", "Company Name"}));
    EXPECT_EQ(entriesOf(p.cbSeparator), (QStringList{"Comma (,)", "Semicolumn (;)", "Tab", "Space ( )",
                                                     "Tab or Space", "Comma or Space", "Dash"}));
    EXPECT_EQ(entriesOf(p.cbDateSeparator), (QStringList{"-", ".", "/", "NONE"}));
    EXPECT_EQ(entriesOf(p.cbDateFormat),
              (QStringList{"DD/MM/YY", "DD/MM/YYYY", "MM/DD/YY", "MM/DD/YYYY", "YYYY/DD/MM", "YYYY/MM/DD"}));
    // The three lists start with nothing chosen, index -1, so the Start Import checks can tell
    // that a choice is missing.
    for (const QComboBox *list : {p.cbSeparator, p.cbDateSeparator, p.cbDateFormat})
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
    EXPECT_TRUE(p.chUseFileName->isChecked());
    EXPECT_FALSE(p.chGetFromInternet->isChecked());
    EXPECT_TRUE(p.txtSkipLines->text().isEmpty());
    // With no date separator chosen the separator is empty.
    EXPECT_EQ(p.GetDateSeparator(), QString());
}

TEST_F(HistloadTest, DateSeparatorRebuildsTheFormatsKeepingTheChosenPosition)
{
    ImportSettingsPage &p = page2();
    // The format is picked first, so the rebuild that follows must keep position 4 instead of
    // going back to the first entry.
    pick(p.cbDateFormat, 4);
    pick(p.cbDateSeparator, 1);
    EXPECT_EQ(p.GetDateSeparator(), QStringLiteral("."));
    EXPECT_EQ(entriesOf(p.cbDateFormat),
              (QStringList{"DD.MM.YY", "DD.MM.YYYY", "MM.DD.YY", "MM.DD.YYYY", "YYYY.DD.MM", "YYYY.MM.DD"}));
    EXPECT_EQ(p.cbDateFormat->currentIndex(), 4);

    // NONE yields an empty separator while the list still shows its text, and the formats are
    // built with nothing between their parts.
    pick(p.cbDateSeparator, 3);
    EXPECT_EQ(p.GetDateSeparator(), QString());
    EXPECT_EQ(p.cbDateSeparatorText(), QStringLiteral("NONE"));
    EXPECT_EQ(entriesOf(p.cbDateFormat),
              (QStringList{"DDMMYY", "DDMMYYYY", "MMDDYY", "MMDDYYYY", "YYYYDDMM", "YYYYMMDD"}));
    EXPECT_EQ(p.cbDateFormat->currentIndex(), 4);

    // No format chosen stays none; a separator chosen in code (a saved set
    // shown on the page) rebuilds as a click does.
    p.cbDateFormat->setCurrentIndex(-1);
    p.setCbDateSeparatorListIndex(0);
    EXPECT_EQ(p.cbDateFormat->itemText(0), QStringLiteral("DD-MM-YY"));
    EXPECT_EQ(p.cbDateFormat->currentIndex(), -1);
}

TEST(SampleLines, FirstThirteenLinesAsTheyStandInWindows1252)
{
    const QString folder = testenv::makeTempDir();
    QByteArray twenty;
    for (int i = 1; i <= 20; ++i)
        twenty += "line " + QByteArray::number(i) + "\r\n";
    // Lines end at CR, LF or CRLF; a last line without an ending is kept, as are empty lines and
    // spaces at either end. The two UTF-16 cases are built with explicit lengths because their
    // zero bytes would end a plain C string, and the big-endian one has no byte order mark at all.
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"five.txt", "a\r\nb\r\n\r\n d,1 \r\ne", {"a", "b", "", " d,1 ", "e"}},
        {"empty.txt", "", {}},
        {"ends.txt", "LF\nCR\rCRLF\r\n", {"LF", "CR", "CRLF"}},
        {"ansi.txt", "Soci\xe9t\xe9 \x80", {QStringLiteral("Soci\u00e9t\u00e9 \u20ac")}},
        // A file beginning with the UTF-8 byte order mark is UTF-8, without the mark.
        {"utf8.txt", "\xef\xbb\xbf\xc3\x84pfel,1\r\n\xe2\x82\xac",
         {QStringLiteral("\u00c4pfel,1"), QStringLiteral("\u20ac")}},
        {"mark.txt", "\xef\xbb\xbf", {}},
        // UTF-16, which the import refuses, is named in place of its bytes.
        {"le.txt", QByteArray("\xff\xfe" "D\0a\0t\0e\0", 10),
         {"The file le.txt is UTF-16 text, which the import does not read: save it as UTF-8 or ANSI."}},
        {"be.txt", QByteArray("\0D\0a\0t\0e", 8),
         {"The file be.txt is UTF-16 text, which the import does not read: save it as UTF-8 or ANSI."}},
    };
    // Each case is written to its own file and read back with a limit of 13 lines.
    for (const auto &c : cases)
        EXPECT_EQ(readSampleLines(writeFile(folder, QString::fromLatin1(c.name), c.bytes), 13), c.lines) << c.name;

    // Twenty lines with a limit of 13 give exactly the first 13.
    const QStringList first = readSampleLines(writeFile(folder, QStringLiteral("twenty.txt"), twenty), 13);
    ASSERT_EQ(first.size(), 13);
    EXPECT_EQ(first.back(), QStringLiteral("line 13"));
    // A file that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(readSampleLines(QDir(folder).filePath(QStringLiteral("missing.txt")), 13).isEmpty());
}

TEST_F(HistloadTest, SampleViewShowsAtMostThirteenLinesNothingForAnUnreadableFileAndNamesUtf16)
{
    const QString folder = testenv::makeTempDir();
    QByteArray twenty;
    for (int i = 1; i <= 20; ++i)
        twenty += QByteArray::number(i) + "\r\n";
    // The middle path is never written, so the choice holds one readable file, one missing file
    // and one UTF-16 file.
    chooseFiles({writeFile(folder, QStringLiteral("long.csv"), twenty),
                 QDir(folder).filePath(QStringLiteral("gone.csv")),
                 writeFile(folder, QStringLiteral("wide.csv"), QByteArray("\xff\xfe" "1\0\r\0\n\0", 8))});
    EXPECT_EQ(page2().lstSample->count(), 13);
    pick(page2().cbListFiles, 1);
    // The missing file leaves the sample view empty.
    EXPECT_EQ(page2().lstSample->count(), 0);
    pick(page2().cbListFiles, 2);
    EXPECT_EQ(entriesOf(page2().lstSample),
              QStringList{"The file wide.csv is UTF-16 text, which the import does not read: save it as UTF-8 or "
                          "ANSI."});
    // None of the three files shows a message box.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(StartImportChecks, FirstFailingCheckInOrder)
{
    using ui::Icon;
    const QString symbolConflict = QStringLiteral(
        "You have selected field 'Symbol' to be imported from file name and file data at the same time. You "
        "must choose one source to import.");
    // Both lambdas build an expected text with the field name put in; the second has a CRLF
    // between its sentences.
    const auto requires_ = [](const char *field) {
        return QStringLiteral("Viriv Quillmark requires '%1' field in order for the data to be imported in the "
                              "database")
            .arg(QLatin1String(field));
    };
    const auto twice = [](const char *field) {
        return QStringLiteral("For the field '%1' you have selected 2 columns as a source.\r\n"
                              "Please select a single source column for this field.")
            .arg(QLatin1String(field));
    };
    const QStringList withSymbol = {"Symbol", "Date", "Open", "High", "Low", "Close", "Volume", "Skip", "Skip", "Skip"};
    const QStringList twoCloses = {"Date", "Open", "High", "Low", "Close", "Close", "Volume", "Skip", "Skip", "Skip"};
    const QStringList twoNames = {"Date", "Open", "High", "Low", "Close", "Volume",
                                  "Company Name", "Company Name", "Skip", "Skip"};
    const QStringList noVolume = {"Date", "Open", "High", "Low", "Close", "Skip", "Skip", "Skip", "Skip", "Skip"};
    // StartImportChoices holds, in order, whether a date format, a date separator and a quotes
    // separator are chosen, the ten field names, and whether the symbol comes from the file name,
    // as the cases show. Missing choices carry no icon and field faults carry Information; Company
    // Name on two columns passes, so not every field is held to one column.
    const struct {
        const char *what;
        StartImportChoices choices;
        QString text; // empty: all checks pass
        Icon icon;
    } cases[] = {
        {"nothing chosen", {false, false, false, Presets, true}, "Please select Date format prior to importing data", Icon::None},
        {"no date separator", {true, false, true, Presets, true}, "Please select Date Separator prior to importing data", Icon::None},
        {"no data separator", {true, true, false, Presets, true}, "Please select Quotes Separator prior to importing data", Icon::None},
        {"presets", {true, true, true, Presets, true}, {}, Icon::None},
        {"symbol from name and column", {true, true, true, withSymbol, true}, symbolConflict, Icon::Information},
        {"symbol column", {true, true, true, withSymbol, false}, {}, Icon::None},
        {"no symbol at all", {true, true, true, Presets, false}, requires_("Symbol"), Icon::Information},
        {"no volume", {true, true, true, noVolume, true}, requires_("Volume"), Icon::Information},
        {"two closes", {true, true, true, twoCloses, true}, twice("Close"), Icon::Information},
        {"two company names", {true, true, true, twoNames, true}, {}, Icon::None},
    };
    for (const auto &c : cases) {
        // firstFailedCheck returns nothing when all checks pass, otherwise the text and icon of
        // the first failing check.
        const std::optional<CheckFailure> failure = firstFailedCheck(c.choices);
        if (c.text.isEmpty()) {
            EXPECT_FALSE(failure) << c.what;
            continue;
        }
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(failure->text, c.text) << c.what;
        EXPECT_EQ(failure->icon, c.icon) << c.what;
    }
}

TEST_F(HistloadTest, StartImportShowsEachCheckMessageInOrderAndStays)
{
    ImportSettingsPage &p = page2();
    wizard->wizard().showPage(&p);
    // Nothing chosen yet, so the date format message comes first.
    click(p.butNext);
    pick(p.cbDateFormat, 1);
    // Format and quotes separator are chosen; only the date separator is missing at the next
    // click.
    pick(p.cbSeparator, 0);
    click(p.butNext);
    pick(p.cbDateSeparator, 0);
    // Entry 6 is Close and column 4 already holds Close, so Close now has two source columns.
    pick(p.cbDataField[5], 6); // two columns on Close
    click(p.butNext);
    // Entry 7 puts Volume back; the skip count 1.5 is then the only fault left and is reported
    // once the other checks pass.
    pick(p.cbDataField[5], 7);
    QTest::keyClicks(p.txtSkipLines, QStringLiteral("1.5"));
    click(p.butNext);
    EXPECT_EQ(messages(), (QStringList{"Please select Date format prior to importing data",
                                       "Please select Date Separator prior to importing data",
                                       "For the field 'Close' you have selected 2 columns as a source.\r\n"
                                       "Please select a single source column for this field.",
                                       "Please enter the number of lines to skip as a whole number"}));
    for (const ui::MessageRequest &r : boxes.shown) {
        EXPECT_EQ(r.title, QStringLiteral("Data Import Module"));
        EXPECT_EQ(r.buttons, ui::Buttons::OK);
    }
    // The two-column message carries the Information icon, as the table of checks above expects.
    EXPECT_EQ(boxes.shown[2].icon, ui::Icon::Information);
    EXPECT_EQ(wizard->wizard().currentPage(), &p);
    EXPECT_TRUE(p.isVisible());
}
