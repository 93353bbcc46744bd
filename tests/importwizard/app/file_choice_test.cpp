// Choosing the quote files on page 1: the dialog's request, Files and
// Directory, the file box, page 2's sample list and view, the schema.ini
// of the user's left alone, and a cancelled dialog.

#include "wizard_fixture.h"

#include "platform/settings/settings.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace importtest;

namespace {
// Joins each name onto the folder with QDir::filePath, in the order given, so the result matches
// what chooseFiles hands to the dialog and what the file box is expected to show.
QStringList pathsIn(const QString &folder, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths.append(QDir(folder).filePath(name));
    return paths;
}
} // namespace

// Three clicks on the same button, each recorded by the dialog stub: the first with no AppPath
// stored, the second with AppPath on a folder without an Import subfolder, the third after that
// subfolder exists.
TEST_F(HistloadTest, DialogStartsInTheImportFolderOrWhereThereIsNoneInTheProgramsFolder)
{
    click(page1().cmdSelectFiles); // no "AppPath": the folder of the program, which has no Import folder
    const QString program = testenv::makeTempDir();
    settings::SaveSetting(settings::appName(), QStringLiteral("Settings"), QStringLiteral("AppPath"), program);
    click(page1().cmdSelectFiles);
    ASSERT_TRUE(QDir(program).mkdir(QStringLiteral("Import")));
    click(page1().cmdSelectFiles);

    ASSERT_EQ(dialogs.shown.size(), 3u);
    // The first expectation relies on the test binary's own folder having no Import subfolder.
    ASSERT_FALSE(QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/Import")));
    EXPECT_EQ(dialogs.shown[0].folder, QCoreApplication::applicationDirPath());
    EXPECT_EQ(dialogs.shown[1].folder, program);
    EXPECT_EQ(dialogs.shown[2].folder, program + QStringLiteral("/Import"));
    // The filter string holds a caption, then "|", then the semicolon-separated patterns.
    EXPECT_EQ(dialogs.shown[2].filter,
              QStringLiteral("ASCII Files (*.txt,*.csv,*.prn,*.dn,*.stc,*.stk)|*.txt;*.csv;*.prn;*.dn;*.stc;*.stk"));
    EXPECT_TRUE(dialogs.shown[2].title.isEmpty());
}

TEST_F(HistloadTest, FiveFilesFillTheFileBoxAndOfferTheFirstThreeAsSamples)
{
    const QString folder = testenv::makeTempDir();
    // The names are written out of alphabetical order, so the checks below show that Files and the
    // file box keep the order chosen rather than sorting it.
    const QStringList names = {QStringLiteral("e.csv"), QStringLiteral("b.txt"), QStringLiteral("d.prn"),
                               QStringLiteral("a.csv"), QStringLiteral("c.stk")};
    for (const QString &name : names)
        writeFile(folder, name, "line of " + name.toLatin1() + "\r\n");
    chooseFiles(pathsIn(folder, names));

    EXPECT_EQ(page1().Files(), names);
    EXPECT_EQ(page1().Directory(), folder);
    // The file box holds one full path per line, joined by newlines with none after the last.
    EXPECT_EQ(page1().txtListFiles->toPlainText().split(QLatin1Char('\n')), pathsIn(folder, names));
    // Only the first three of the five chosen files are offered as samples.
    EXPECT_EQ(entriesOf(page2().cbListFiles), names.mid(0, 3));
    EXPECT_EQ(page2().cbListFiles->currentIndex(), 0);
    // The sample view shows the file's line without its trailing CRLF.
    EXPECT_EQ(entriesOf(page2().lstSample), QStringList{QStringLiteral("line of e.csv")});

    // Another sample file chosen by the person.
    pick(page2().cbListFiles, 2);
    EXPECT_EQ(entriesOf(page2().lstSample), QStringList{QStringLiteral("line of d.prn")});
}

TEST_F(HistloadTest, OneFileGivesItsFolderItsNameAndOneLine)
{
    const QString folder = testenv::makeTempDir();
    const QString path = writeFile(folder, QStringLiteral("a.txt"), "1\r\n");
    chooseFiles({path});
    EXPECT_EQ(page1().Directory(), folder);
    EXPECT_EQ(page1().Files(), QStringList{QStringLiteral("a.txt")});
    // With a single file no newline follows the path.
    EXPECT_EQ(page1().txtListFiles->toPlainText(), path);
}

TEST_F(HistloadTest, ChoosingFilesLeavesTheFoldersSchemaIniAsItIs)
{
    const QString folder = testenv::makeTempDir();
    const QString schema = writeFile(folder, QStringLiteral("schema.ini"), "[a.txt]\r\nColNameHeader = True\r\n");
    const QString file = writeFile(folder, QStringLiteral("a.txt"), "1\r\n");
    // Hidden entries are listed too, so any file created by choosing, hidden or not, would change
    // this list.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    chooseFiles({file});
    QFile kept(schema);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("[a.txt]\r\nColNameHeader = True\r\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

TEST_F(HistloadTest, CancelKeepsTheLastChoiceAndBeforeAnyChoiceLeavesAllEmpty)
{
    click(page1().cmdSelectFiles); // cancelled before any choice
    EXPECT_TRUE(page1().Files().isEmpty());
    EXPECT_TRUE(page1().Directory().isEmpty());
    EXPECT_TRUE(page1().txtListFiles->toPlainText().isEmpty());
    EXPECT_EQ(page2().cbListFiles->count(), 0);

    const QString folder = testenv::makeTempDir();
    const QStringList paths = {writeFile(folder, QStringLiteral("b.txt"), "b\r\n"),
                               writeFile(folder, QStringLiteral("a.txt"), "a\r\n")};
    chooseFiles(paths);
    // Picking the second sample before cancelling shows that the cancelled dialog rebuilds page 2
    // instead of leaving its choice: the current sample goes back to index 0.
    pick(page2().cbListFiles, 1);
    click(page1().cmdSelectFiles); // cancelled: the last answer again
    EXPECT_EQ(page1().Files(), (QStringList{QStringLiteral("b.txt"), QStringLiteral("a.txt")}));
    EXPECT_EQ(page1().Directory(), folder);
    EXPECT_EQ(page1().txtListFiles->toPlainText().split(QLatin1Char('\n')), paths);
    EXPECT_EQ(page2().cbListFiles->currentIndex(), 0);
    EXPECT_EQ(entriesOf(page2().lstSample), QStringList{QStringLiteral("b")});
}
