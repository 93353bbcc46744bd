// File dialogs answered by a script, and the filter handed to Qt's dialog.

#include "platform/ui/filedialogs.h"

#include <gtest/gtest.h>

using namespace ui;

TEST(FileDialogs, ScriptedDialogsRecordRequestsAndAnswerFromTheirQueue)
{
    ScriptedFileDialogs dialogs;
    setFileDialogs(&dialogs);
    dialogs.queue({QStringLiteral("/q/b.txt"), QStringLiteral("/q/a.txt")});
    const OpenFilesRequest request{QStringLiteral("/app/Import"), QStringLiteral("Text|*.txt"), {}};
    EXPECT_EQ(fileDialogs().openFiles(request),
              (QStringList{QStringLiteral("/q/b.txt"), QStringLiteral("/q/a.txt")}));
    EXPECT_TRUE(fileDialogs().openFiles(request).isEmpty()) << "an empty queue cancels";
    setFileDialogs(nullptr);
    EXPECT_NE(dynamic_cast<QtFileDialogs *>(&fileDialogs()), nullptr);

    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].folder, QStringLiteral("/app/Import"));
    EXPECT_EQ(dialogs.shown[0].filter, QStringLiteral("Text|*.txt"));
}

TEST(FileDialogs, FilterBecomesQtsDescriptionWithPatterns)
{
    EXPECT_EQ(qtNameFilter(QStringLiteral("ASCII Files (*.txt,*.csv)|*.txt;*.csv")),
              QStringLiteral("ASCII Files (*.txt,*.csv) (*.txt *.csv)"));
    EXPECT_EQ(qtNameFilter(QStringLiteral("All (*)")), QStringLiteral("All (*)"));
}
