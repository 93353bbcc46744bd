#pragma once
// The real histload pages driven offscreen as a person would: message boxes
// and the file dialog answered by script, the end of the program recorded
// instead of carried out, a fresh settings store for each test.

#include "importwizard/app/import_settings_page.h"
#include "importwizard/app/import_wizard.h"
#include "importwizard/app/save_settings_page.h"
#include "importwizard/app/select_files_page.h"

#include "platform/ui/filedialogs.h"
#include "platform/ui/messagebox.h"
#include "tests/support/runtime_checks.h"
#include "tests/support/testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace importtest {

using namespace importwizard;

// Writes text as a file of the folder; returns its full path.
inline QString writeFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

// The entries of a drop-down list or list box, top to bottom.
inline QStringList entriesOf(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

inline QStringList entriesOf(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

class HistloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::freshSettingsStore();
        ui::setMessageBoxes(&boxes);
        ui::setFileDialogs(&dialogs);
        wizard = std::make_unique<ImportWizard>();
        wizard->wizard().setProgramEnd([this] { ++ends; });
        wizard->start();
    }
    void TearDown() override
    {
        wizard.reset();
        ui::setFileDialogs(nullptr);
        ui::setMessageBoxes(nullptr);
    }

    SelectFilesPage &page1() { return wizard->frmSelectFiles(); }
    ImportSettingsPage &page2() { return wizard->frmImportSettings(); }
    SaveImportSettingsPage &page3() { return wizard->frmSaveImportSettings(); }

    static void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Chooses files in the dialog of page 1 (full paths, in the dialog's order).
    void chooseFiles(const QStringList &paths)
    {
        dialogs.queue(paths);
        click(page1().cmdSelectFiles);
    }

    // Picks entry index of a drop-down list with the keyboard, as a person
    // would; choosing the entry already shown counts as a choice too.
    static void pick(QComboBox *list, int index)
    {
        if (list->currentIndex() == index) {
            emit list->activated(index);
            return;
        }
        QTest::keyClick(list, Qt::Key_Home);
        while (list->currentIndex() < index)
            QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentIndex(), index);
    }

    // The texts of the message boxes shown so far.
    QStringList messages() const
    {
        QStringList texts;
        for (const ui::MessageRequest &r : boxes.shown)
            texts.append(r.text);
        return texts;
    }

    ui::ScriptedMessageBoxes boxes;
    ui::ScriptedFileDialogs dialogs;
    std::unique_ptr<ImportWizard> wizard;
    int ends = 0;
};

} // namespace importtest
