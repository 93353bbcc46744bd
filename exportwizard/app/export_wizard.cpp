/*
 * Wires the three pages' buttons to the wizard's moves and runs each step's handler inside a trap
 * that turns runtime and standard exceptions into a critical message box. Next checks the ticked
 * symbols and applies a chosen saved set onto the settings page. Start Export checks the range,
 * runs the export with input blocked, and shows the collected log. Finish saves gSettings under
 * the typed name when asked. The globals gSettings and gLog carry the chosen set and the run's log
 * between these steps.
 */
#include "export_wizard.h"

#include "exportwizard/core/export_range.h"
#include "exportwizard/core/export_symbol.h"
#include "exportwizard/core/modmain.h"

#include "platform/runtime/errors.h"
#include "platform/ui/messagebox.h"
#include "wizardshared/input_block.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace exportwizard {

namespace {
const QString ProgramTitle = QStringLiteral("histdump");
}

wizardshared::WizardTexts exportWizardTexts()
{
    return {QStringLiteral("Viriv Quillmark - Data Export Module - v."),
            QStringLiteral("Do you really want to quit data export wizard?"), ProgramTitle, ProgramTitle};
}

template <class Handler>
void ExportWizard::handle(Handler &&handler)
{
    // Runtime errors show their own description and other standard exceptions show what(), read as
    // local 8-bit text. Anything else is not caught here.
    try {
        handler();
    } catch (const rt::RuntimeError &e) {
        ui::MsgBox(e.description(), ui::Buttons::OK, ui::Icon::Critical, ProgramTitle);
    } catch (const std::exception &e) {
        ui::MsgBox(QString::fromLocal8Bit(e.what()), ui::Buttons::OK, ui::Icon::Critical, ProgramTitle);
    }
}

ExportWizard::ExportWizard()
{
    // Connects a button to a member handler wrapped in handle, so a failure in Next, Start Export
    // or Finish ends in a message box. The button is the connection's context, so the connection
    // lives only as long as the button.
    auto on = [this](QPushButton *button, auto handler) {
        QObject::connect(button, &QPushButton::clicked, button, [this, handler] { handle([this, handler] { (this->*handler)(); }); });
    };
    // Back and Cancel are not wrapped in handle. Cancel on either page goes through the wizard's
    // quit question.
    auto quit = [this] { wiz.ConfirmQuit(); };
    on(frmSelectCompanies.butNext, &ExportWizard::symbolPage_Next);
    QObject::connect(frmSelectCompanies.butCancel, &QPushButton::clicked, quit);

    on(frmExportSettings.butNext, &ExportWizard::settingsPage_StartExport);
    // Back only shows the earlier page; that page keeps the values it had.
    QObject::connect(frmExportSettings.butBack, &QPushButton::clicked, [this] { wiz.showPage(&frmSelectCompanies); });
    QObject::connect(frmExportSettings.butCancel, &QPushButton::clicked, quit);

    QObject::connect(frmSaveExportSettings.cmdBack, &QPushButton::clicked,
                     [this] { wiz.showPage(&frmExportSettings); });
    on(frmSaveExportSettings.cmdFinish, &ExportWizard::logPage_Finish);
}

void ExportWizard::start()
{
    frmSelectCompanies.Load();
    wiz.showPage(&frmSelectCompanies);
}

void ExportWizard::symbolPage_Next()
{
    if (frmSelectCompanies.tickedSymbols().isEmpty()) {
        wiz.checkMessage(QStringLiteral("Please select at least one symbol to export company data."), ui::Icon::None,
                         QStringLiteral("Select symbol"));
        return;
    }
    // Presets the page only on the first Next, so values changed before going Back survive a later
    // Next. A chosen set is then applied over them.
    frmExportSettings.ensureLoaded();
    const QString setName = frmSelectCompanies.chosenSetName();
    if (!setName.isEmpty()) {
        gSettings.Read(setName);
        // The set is written onto a copy of the page's current values, and the copy is put back on
        // the page.
        ExportForm shown = frmExportSettings.form();
        gSettings.SetToForm(shown);
        frmExportSettings.setForm(shown);
    }
    wiz.showPage(&frmExportSettings);
}

void ExportWizard::settingsPage_StartExport()
{
    const ExportForm page = frmExportSettings.form();
    // The range is checked before anything is written. When the check fails, the page stays and no
    // file is touched.
    if (!rangeIsCorrect(page)) {
        wiz.checkMessage(QStringLiteral("Incorrect data range."));
        return;
    }
    {
        // The page stays on the screen while the export runs; the log page
        // takes its place when it is done.
        const wizardshared::InputBlock block({&frmSelectCompanies, &frmExportSettings, &frmSaveExportSettings});
        // The callback runs pending events during the export so the window keeps repainting while
        // the block keeps input off all three pages. The block ends with this scope, also when
        // RunExport throws; handle then shows the error and the settings page stays.
        RunExport(frmSelectCompanies.tickedSymbols(), page, [&block] { block.runPendingEvents(); });
    }
    // The log is copied so gLog keeps its CR LF endings. For example, "a\r\nb" is shown as two
    // lines in the text box.
    QString shown = gLog;
    frmSaveExportSettings.txtLog->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    wiz.showPage(&frmSaveExportSettings);
}

void ExportWizard::logPage_Finish()
{
    const QString name = frmSaveExportSettings.txtSetName->text();
    // Saves only when a name is typed and the box is ticked. A ticked box with an empty name saves
    // nothing, and the program still ends.
    if (!name.isEmpty() && frmSaveExportSettings.chSaveSettings->isChecked())
        gSettings.Save(name);
    wiz.endProgram();
}

} // namespace exportwizard
