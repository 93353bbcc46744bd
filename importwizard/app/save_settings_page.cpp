#include "save_settings_page.h"

#include "import_settings_page.h"
#include "import_wizard.h"

#include "importwizard/core/import_settings.h"
#include "importwizard/core/modmain.h"
#include "platform/runtime/errors.h"
#include "wizardshared/page_controls.h"
#include "wizardshared/set_name_list.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace importwizard {

using wizardshared::TwipsRect;

SaveImportSettingsPage::SaveImportSettingsPage(ImportWizard &wizard)
    : WizardPage(wizard.wizard(), 6645, 6045), import_(wizard)
{
    setObjectName(QStringLiteral("frmSaveImportSettings"));
    setWindowTitle(QStringLiteral("Viriv Quillmark - Data Import Log"));

    using namespace wizardshared;
    Frame1 = addFrame(this, QStringLiteral("Frame1"), QStringLiteral("Data Import Log"), TwipsRect{120, 120, 6375, 2715});
    txtLog = addMultiLineTextBox(Frame1, QStringLiteral("txtLog"), TwipsRect{180, 315, 6000, 2220});
    txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Frame2 = addFrame(this, QStringLiteral("Frame2"), QStringLiteral("Save Settings"), TwipsRect{135, 2880, 6360, 2445});
    chSaveSettings = addCheckBox(Frame2, QStringLiteral("chSaveSettings"),
                                 QStringLiteral("Save these settings for future use"), false,
                                 TwipsRect{180, 270, 4290, 330});
    txtSetName = addTextBox(Frame2, QStringLiteral("txtSetName"), QStringLiteral("My custom import settings 1"),
                            TwipsRect{180, 765, 3555, 285});
    lstSettings = addListBox(Frame2, QStringLiteral("lstSettings"), TwipsRect{180, 1215, 5955, 1035});
    cmdBack = addButton(this, QStringLiteral("cmdBack"), QStringLiteral("< Back"), TwipsRect{1890, 5490, 1215, 375});
    cmdFinish = addButton(this, QStringLiteral("cmdFinish"), QStringLiteral("Finish"), TwipsRect{3600, 5490, 1215, 375});

    // Ticking or unticking the box both refill the list.
    connect(chSaveSettings, &QCheckBox::clicked, this,
            [this] { fillWithSetNames(lstSettings, import_.namedSets()); });
    // A name taken from the list, so that an existing set can be overwritten:
    // only an entry the user picks (a click, or the selection moved with the
    // keys). Entering the list by Tab makes its first entry current without
    // selecting it, and must not replace a name typed before.
    connect(lstSettings, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> picked = lstSettings->selectedItems();
        if (!picked.isEmpty())
            txtSetName->setText(picked.front()->text());
    });
    connect(lstSettings, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { txtSetName->setText(item->text()); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { this->wizard().showPage(&import_.frmImportSettings()); });
    connect(cmdFinish, &QPushButton::clicked, this, [this] { cmdFinish_Click(); });
}

void SaveImportSettingsPage::setLog(const QString &log)
{
    QString shown = log;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtLog->setPlainText(shown);
}

void SaveImportSettingsPage::cmdFinish_Click()
{
    if (chSaveSettings->isChecked() && !txtSetName->text().isEmpty()) {
        try {
            gSettings().Save(txtSetName->text());
        } catch (const rt::RuntimeError &e) {
            // A name the store cannot take: said, and the page stays for another.
            wizard().checkMessage(e.description());
            return;
        }
    }
    wizard().endProgram();
}

} // namespace importwizard
