// histload: the import wizard. It opens on its file-selection page and ends
// when the user confirms quitting or clicks Finish.

#include "import_wizard.h"

#include "importwizard/prompt/frm_prompt_symbol.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Pages are hidden, never closed, and the program ends only through the
    // wizard.
    QApplication::setQuitOnLastWindowClosed(false);
    importwizard::usePromptSymbolWindow();
    importwizard::ImportWizard wizard;
    wizard.start();
    return QApplication::exec();
}
