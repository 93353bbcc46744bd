/*
 * Builds the first page and gives the wizard its choices. Load fills the tree with one unticked
 * row per symbol row read from the database and reports a failure in a message box. tickedSymbols
 * reads the ticks back in list order, and chosenSetName returns the highlighted saved set. Select
 * All ticks or unticks every row at once. The saved-sets tick box fills or clears the list of
 * saved "Export" set names.
 */
#include "symbol_page.h"

#include "exportwizard/core/symbol_list.h"

#include "platform/db/database.h"
#include "platform/runtime/errors.h"
#include "platform/ui/messagebox.h"
#include "wizardshared/database_in_use.h"
#include "wizardshared/named_sets.h"
#include "wizardshared/page_controls.h"
#include "wizardshared/program_version.h"
#include "wizardshared/set_name_list.h"
#include "wizardshared/twips.h"
#include "wizardshared/wizard.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace exportwizard {


SymbolPage::SymbolPage(wizardshared::Wizard &wizard) : WizardPage(wizard, 6615, 6015)
{
    setObjectName(QStringLiteral("frmSelectCompanies"));
    using namespace wizardshared;
    addLabel(this, QStringLiteral("Label1"),
             QStringLiteral("Select companies in the list by checking a checkmark against the name of the company"),
             TwipsRect{225, 135, 6180, 240});
    chSelectAll = addCheckBox(this, QStringLiteral("chSelectAll"), QStringLiteral("Select All companies"), false,
                              TwipsRect{225, 450, 2805, 285});

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // Rows are flat, so no expand markers are drawn.
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({QStringLiteral("Symbol"), QStringLiteral("Company Name"),
                                QStringLiteral("Starting Date"), QStringLiteral("Ending Date")});
    const int widths[] = {1000, 2000, 1440, 1440};
    for (int i = 0; i < 4; ++i)
        ListView1->setColumnWidth(i, twipsToPixelsX(this, widths[i]));
    placeTwips(ListView1, 180, 900, 6270, 2130);

    auto *frame2 = addFrame(this, QStringLiteral("Frame2"), QStringLiteral("Load Saved Data Export Settings"),
                            TwipsRect{135, 3195, 6360, 1995});
    chUseSaveSettings = addCheckBox(
        frame2, QStringLiteral("chUseSaveSettings"),
        QStringLiteral("Show saved Export settings, highlight item from the list below to apply"), false,
        TwipsRect{180, 360, 5505, 285});
    lstSettings = addListBox(frame2, QStringLiteral("lstSettings"), TwipsRect{180, 765, 5955, 1035});

    butBack = addButton(this, QStringLiteral("butBack"), QStringLiteral("< Back"), TwipsRect{1125, 5445, 1215, 375});
    // Back is disabled because this is the first page.
    butBack->setEnabled(false);
    butNext = addButton(this, QStringLiteral("butNext"), QStringLiteral("Next >"), TwipsRect{2700, 5445, 1215, 375});
    butCancel = addButton(this, QStringLiteral("butCancel"), QStringLiteral("Cancel"), TwipsRect{4275, 5445, 1215, 375});

    // clicked fires only on a user click, not on setChecked from code, so setting the box in code
    // never retouches the rows.
    connect(chSelectAll, &QCheckBox::clicked, this, [this] { chSelectAll_Click(); });
    connect(chUseSaveSettings, &QCheckBox::clicked, this, [this] { chUseSaveSettings_Click(); });
}

void SymbolPage::Load()
{
    // The title is set at load time from the wizard's title prefix and the program version.
    setWindowTitle(wizardshared::titleWithVersion(wizard().texts().titlePrefix, QM_PROGRAM_VERSION));
    std::vector<SymbolRow> rows;
    try {
        // A failure leaves rows holding whatever LoadSymbolRows had added before it.
        LoadSymbolRows(rows);
    } catch (const db::DatabaseInUse &e) {
        ui::MsgBox(wizardshared::databaseInUseText(e, QStringLiteral("the symbols could not be read")),
                   ui::Buttons::OK, ui::Icon::Critical, QStringLiteral("Error"));
    } catch (const rt::RuntimeError &e) {
        // The general-failure number shows the missing-file text; any other runtime error shows
        // its own description.
        ui::MsgBox(e.number() == rt::ErrGeneralFailure ? QStringLiteral("File hist.mdb not found") : e.description(),
                   ui::Buttons::OK, ui::Icon::Critical, QStringLiteral("Error"));
    }
    // Runs after a caught failure as well, adding the rows read so far.
    for (const SymbolRow &row : rows) {
        auto *item = new QTreeWidgetItem(ListView1, {row.symbol, row.companyName, row.startingDate, row.endingDate});
        // Setting a check state gives the row its tick box; without it the row has none.
        item->setCheckState(0, Qt::Unchecked);
    }
}

QStringList SymbolPage::tickedSymbols() const
{
    QStringList symbols;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = ListView1->topLevelItem(i);
        // Column 0 holds the symbol. Partly checked rows are not counted.
        if (item->checkState(0) == Qt::Checked)
            symbols << item->text(0);
    }
    return symbols;
}

QString SymbolPage::chosenSetName() const
{
    // Empty when the saved sets are hidden or none is highlighted; the wizard then keeps the
    // page's own values.
    if (!chUseSaveSettings->isChecked())
        return QString();
    const QList<QListWidgetItem *> chosen = lstSettings->selectedItems();
    // Only the first selected item counts.
    return chosen.isEmpty() ? QString() : chosen.front()->text();
}

void SymbolPage::chSelectAll_Click()
{
    // The box's state after the click decides whether every row is ticked or unticked.
    const Qt::CheckState state = chSelectAll->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        ListView1->topLevelItem(i)->setCheckState(0, state);
}

void SymbolPage::chUseSaveSettings_Click()
{
    // The list is refilled on each tick, so it reflects the sets saved at that moment.
    if (chUseSaveSettings->isChecked())
        wizardshared::fillWithSetNames(lstSettings, wizardshared::NamedSets(QStringLiteral("Export")));
    else
        lstSettings->clear();
}

} // namespace exportwizard
