// The folder dialog: the Qt one driven as a person would, the scripted one
// that tests put in its place.

#include "platform/ui/folderdialogs.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace ui;

namespace {

// Runs what on the folder dialog once it is open, then browses.
QString browseWith(const FolderRequest &request, std::function<void(QFileDialog &)> what)
{
    // browse blocks in the dialog's modal loop, so this zero-delay timer runs once the dialog is
    // the active modal widget.
    QTimer::singleShot(0, [what] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        what(*dialog);
    });
    return QtFolderDialogs().browse(request);
}

} // namespace

TEST(FolderDialogs, CaptionDropsTheMnemonic)
{
    // A single ampersand is dropped, a doubled one becomes one, and an empty prompt stays empty.
    EXPECT_EQ(captionOfPrompt(QStringLiteral("&Select a directory:")), QStringLiteral("Select a directory:"));
    EXPECT_EQ(captionOfPrompt(QStringLiteral("A && B")), QStringLiteral("A & B"));
    EXPECT_EQ(captionOfPrompt(QString()), QString());
}

TEST(FolderDialogs, QtDialogOpensOnTheStartFolderAndGivesTheChoice)
{
    const QString start = testenv::makeTempDir();
    QString caption, opened;
    const QString chosen = browseWith({start, nullptr, QStringLiteral("&Select a directory:")},
                                      [&](QFileDialog &d) {
                                          caption = d.windowTitle();
                                          opened = d.directory().absolutePath();
                                          // The dialog is accepted without a folder being picked,
                                          // so it returns the folder it opened on, and chosen
                                          // equals the start folder.
                                          QMetaObject::invokeMethod(&d, "accept");
                                      });
    EXPECT_EQ(caption, QStringLiteral("Select a directory:"));
    EXPECT_EQ(opened, QDir(start).absolutePath());
    EXPECT_EQ(chosen, QDir(start).absolutePath());
}

TEST(FolderDialogs, QtDialogCancelledGivesEmptyText)
{
    const QString start = testenv::makeTempDir();
    // A rejected dialog gives an empty text, not the start folder.
    EXPECT_EQ(browseWith({start, nullptr, QString()}, [](QFileDialog &d) { d.reject(); }), QString());
}

TEST(FolderDialogs, QtDialogIgnoresAMissingStartFolder)
{
    const QString missing = QDir(testenv::makeTempDir()).filePath(QStringLiteral("gone"));
    QString opened;
    browseWith({missing, nullptr, QString()}, [&](QFileDialog &d) {
        opened = d.directory().absolutePath();
        d.reject();
    });
    // This only checks that the dialog did not open on the missing path; the folder it opens on
    // instead is not checked.
    EXPECT_NE(opened, missing);
}

TEST(FolderDialogs, ScriptedDialogsRecordAndAnswerThroughTheProcessWideInstance)
{
    EXPECT_NE(dynamic_cast<QtFolderDialogs *>(&folderDialogs()), nullptr);
    ScriptedFolderDialogs dialogs;
    // Queueing before the object is installed works; the answer waits in its queue.
    dialogs.queue(QStringLiteral("/tmp/out"));
    setFolderDialogs(&dialogs);
    EXPECT_EQ(folderDialogs().browse({QStringLiteral("/a"), nullptr, QStringLiteral("p")}),
              QStringLiteral("/tmp/out"));
    // A default request meets an empty queue and gets an empty text, but it is still recorded, so
    // shown holds two entries.
    EXPECT_EQ(folderDialogs().browse({}), QString()); // empty queue: a cancel
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].startFolder, QStringLiteral("/a"));
    // Passing nullptr puts the Qt dialogs back as the process-wide instance.
    setFolderDialogs(nullptr);
    EXPECT_NE(dynamic_cast<QtFolderDialogs *>(&folderDialogs()), nullptr);
}
