#include "log_page.h"

#include "wizardshared/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace exportwizard {

using wizardshared::placeTwips;

LogPage::LogPage(wizardshared::Wizard &wizard) : WizardPage(wizard, 6615, 6015)
{
    setWindowTitle(QStringLiteral("Viriv Quillmark - Data Export Log"));
    // The frame's caption is the one the log page has always shown.
    auto *frame1 = new QGroupBox(QStringLiteral("Data Import Log"), this);
    placeTwips(frame1, 135, 90, 6360, 2625);
    txtLog = new QPlainTextEdit(frame1);
    txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeTwips(txtLog, 180, 315, 5955, 2130);

    auto *frame2 = new QGroupBox(QStringLiteral("Save Settings"), this);
    placeTwips(frame2, 135, 2760, 6360, 2445);
    chSaveSettings = new QCheckBox(QStringLiteral("Save these settings for future use"), frame2);
    placeTwips(chSaveSettings, 180, 270, 4290, 330);
    txtSetName = new QLineEdit(QStringLiteral("My custom export settings 1"), frame2);
    placeTwips(txtSetName, 180, 765, 3555, 285);
    lstSettings = new QListWidget(frame2);
    placeTwips(lstSettings, 180, 1215, 5955, 1035);

    cmdBack = new QPushButton(QStringLiteral("< Back"), this);
    placeTwips(cmdBack, 1845, 5415, 1215, 375);
    cmdFinish = new QPushButton(QStringLiteral("Finish"), this);
    placeTwips(cmdFinish, 3555, 5415, 1215, 375);
}

} // namespace exportwizard
