#pragma once
// frmSelectCompanies: the export wizard's first page, listing every stored
// symbol with tick boxes, and the saved export sets to start from.

#include "wizardshared/wizard_page.h"

#include <QStringList>

class QCheckBox;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace exportwizard {

class SymbolPage : public wizardshared::WizardPage {
public:
    explicit SymbolPage(wizardshared::Wizard &wizard);

    // Load: the title with the version, then the symbol rows. A loading
    // failure is shown ("File hist.mdb not found" for a database that cannot
    // be opened) and the page keeps the rows loaded so far.
    void Load();

    QStringList tickedSymbols() const;
    // The saved set to apply: highlighted while the saved sets are shown.
    QString chosenSetName() const;

    QCheckBox *chSelectAll;
    QTreeWidget *ListView1;
    QCheckBox *chUseSaveSettings;
    QListWidget *lstSettings;
    QPushButton *butBack;
    QPushButton *butNext;
    QPushButton *butCancel;

private:
    void chSelectAll_Click();
    void chUseSaveSettings_Click();
};

} // namespace exportwizard
