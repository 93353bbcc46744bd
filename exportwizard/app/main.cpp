// histdump: the export wizard. Writes the stored quotes of the symbols the
// user ticks to one text file per symbol.

#include "export_wizard.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("histdump"));
    // The program ends through the wizard only (Finish, or Yes to the quit question).
    QApplication::setQuitOnLastWindowClosed(false);
    exportwizard::ExportWizard wizard;
    wizard.start();
    return QApplication::exec();
}
