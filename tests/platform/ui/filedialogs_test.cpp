// File dialogs answered by a script, the filter handed to Qt's dialog, and
// Qt's dialog opening on the request's folder.

#include "platform/ui/filedialogs.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ui;

TEST(FileDialogs, ScriptedDialogsRecordRequestsAndAnswerFromTheirQueue)
{
    ScriptedFileDialogs dialogs;
    // Until it is reset with nullptr, fileDialogs() returns this scripted object to every caller
    // in the process.
    setFileDialogs(&dialogs);
    // One queue call holds one answer: the whole list, which the first openFiles returns in the
    // order given.
    dialogs.queue({QStringLiteral("/q/b.txt"), QStringLiteral("/q/a.txt")});
    const OpenFilesRequest request{QStringLiteral("/app/Import"), QStringLiteral("Text|*.txt"), {}};
    EXPECT_EQ(fileDialogs().openFiles(request),
              (QStringList{QStringLiteral("/q/b.txt"), QStringLiteral("/q/a.txt")}));
    // The second call finds the queue empty and returns an empty list, as a cancel would, but
    // still records the request; that is why shown holds two entries.
    EXPECT_TRUE(fileDialogs().openFiles(request).isEmpty()) << "an empty queue cancels";
    setFileDialogs(nullptr);
    EXPECT_NE(dynamic_cast<QtFileDialogs *>(&fileDialogs()), nullptr);

    // shown lives on the scripted object, so it can still be read after the Qt dialogs are back in
    // place.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].folder, QStringLiteral("/app/Import"));
    EXPECT_EQ(dialogs.shown[0].filter, QStringLiteral("Text|*.txt"));
}

TEST(FileDialogs, FilterBecomesQtsDescriptionWithPatterns)
{
    // The patterns after the bar have their semicolons turned into spaces and are appended in
    // parentheses; a filter with no bar comes back unchanged.
    EXPECT_EQ(qtNameFilter(QStringLiteral("ASCII Files (*.txt,*.csv)|*.txt;*.csv")),
              QStringLiteral("ASCII Files (*.txt,*.csv) (*.txt *.csv)"));
    EXPECT_EQ(qtNameFilter(QStringLiteral("All (*)")), QStringLiteral("All (*)"));
}

TEST(FileDialogs, QtDialogOpensOnTheFolderWithAnEmptyNameBox)
{
    const QString folder = testenv::makeTempDir();
    const QString missing = QDir(folder).filePath(QStringLiteral("Import"));
    for (const QString &start : {folder, missing}) {
        QString opened, typed = QStringLiteral("<no name box>");
        // openFiles blocks in the dialog's modal loop, so this zero-delay timer fires while the
        // dialog is open; it reads the dialog's state and then rejects it.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = dialog->directory().absolutePath();
            // If no name box is found, typed keeps its marker text and the emptiness check below
            // fails.
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                typed = name->text();
            dialog->reject();
        });
        EXPECT_TRUE(QtFileDialogs().openFiles({start, QStringLiteral("Text|*.txt"), {}}).isEmpty());
        EXPECT_TRUE(typed.isEmpty()) << start.toStdString() << ": " << typed.toStdString();
        // Only the existing folder has its opening directory checked; for the missing one, the
        // only check is that the name box stays empty.
        if (start == folder) {
            EXPECT_EQ(opened, QDir(folder).absolutePath());
        }
    }
}
