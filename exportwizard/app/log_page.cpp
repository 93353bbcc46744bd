/*
 * Builds the last page of the wizard in a fixed layout. It has a framed multi-line log box, and a
 * framed save section holding a tick box, a set-name box preset to a default name, and a set list.
 * Back and Finish buttons sit below. The page connects no handlers of its own: the wizard fills
 * the log and reads the tick box and name.
 */
#include "log_page.h"

#include "wizardshared/page_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace exportwizard {

using wizardshared::TwipsRect;

// Same page size as the other two pages, so switching pages keeps the window's size.
LogPage::LogPage(wizardshared::Wizard &wizard) : WizardPage(wizard, 6615, 6015)
{
    setObjectName(QStringLiteral("frmSaveExportSettings"));
    setWindowTitle(QStringLiteral("Viriv Quillmark - Data Export Log"));

    using namespace wizardshared;
    // The frame's caption is the one the log page has always shown.
    auto *frame1 = addFrame(this, QStringLiteral("Frame1"), QStringLiteral("Data Import Log"), TwipsRect{135, 90, 6360, 2625});
    txtLog = addMultiLineTextBox(frame1, QStringLiteral("txtLog"), TwipsRect{180, 315, 5955, 2130});
    // The bar is shown even while the log is short.
    txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *frame2 = addFrame(this, QStringLiteral("Frame2"), QStringLiteral("Save Settings"), TwipsRect{135, 2760, 6360, 2445});
    chSaveSettings = addCheckBox(frame2, QStringLiteral("chSaveSettings"),
                                 QStringLiteral("Save these settings for future use"), false, TwipsRect{180, 270, 4290, 330});
    txtSetName = addTextBox(frame2, QStringLiteral("txtSetName"), QStringLiteral("My custom export settings 1"),
                            TwipsRect{180, 765, 3555, 285});
    lstSettings = addListBox(frame2, QStringLiteral("lstSettings"), TwipsRect{180, 1215, 5955, 1035});

    // Back returns to the settings page with its values kept; Finish may save and then ends the
    // program.
    cmdBack = addButton(this, QStringLiteral("cmdBack"), QStringLiteral("< Back"), TwipsRect{1845, 5415, 1215, 375});
    cmdFinish = addButton(this, QStringLiteral("cmdFinish"), QStringLiteral("Finish"), TwipsRect{3555, 5415, 1215, 375});
}

} // namespace exportwizard
