/*
 * Builds the settings page and moves its values to and from an ExportForm. The controls are read
 * as positions, not texts: each drop-down gives the index of its chosen item, and the three
 * exclusive options give a RangeOption. The editable years list maps typed text back to a
 * position. form() and setForm() are the page's only bridge to the export core. ensureLoaded
 * presets the page once from presetForm, and Browse fills the output folder.
 */
#include "settings_page.h"

#include "browse_for_folder.h"

#include "exportwizard/core/modmain.h"

#include "platform/runtime/dates.h"
#include "wizardshared/database_path.h"
#include "wizardshared/page_controls.h"
#include "wizardshared/twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace exportwizard {

using wizardshared::placeTwips;
using wizardshared::TwipsRect;

namespace {

// Placed as the shared page controls are, the page's font set outright (a
// frame's style sheet would hand its controls the application's font).
template <class W>
W *placed(W *w, const QString &name, TwipsRect at)
{
    // The object name matches the field name the page keeps for the control.
    w->setObjectName(name);
    w->setFont(w->parentWidget()->font());
    placeTwips(w, at.left, at.top, at.width, at.height);
    return w;
}

// A drop-down list holding items, none of them selected.
QComboBox *fixedList(QWidget *parent, const QString &name, const QStringList &items, TwipsRect at)
{
    QComboBox *list = wizardshared::addDropDownList(parent, name, at);
    list->addItems(items);
    // Index -1 leaves the list blank until setForm picks a position; form() reads -1 from a list
    // where nothing was picked.
    list->setCurrentIndex(-1);
    return list;
}

QDateTimeEdit *datePicker(QWidget *parent, const QString &name, TwipsRect at)
{
    auto *picker = placed(new QDateTimeEdit(parent), name, at);
    // The date can be picked from a calendar as well as typed.
    picker->setCalendarPopup(true);
    // Shows the day only; the value keeps its time of day.
    picker->setDisplayFormat(rt::shortDatePattern());
    return picker;
}

QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, TwipsRect at)
{
    return placed(new QRadioButton(caption, parent), name, at);
}

} // namespace

SettingsPage::SettingsPage(wizardshared::Wizard &wizard) : WizardPage(wizard, 6615, 6015)
{
    setObjectName(QStringLiteral("frmExportSettings"));
    setWindowTitle(QStringLiteral("Viriv Quillmark - Data Export Settings"));
    using namespace wizardshared;
    addLabel(this, QStringLiteral("Label1"),
             QStringLiteral("Raw data will be saved in the folder selected below with [SYMBOL].txt file name format"),
             TwipsRect{180, 180, 6540, 240});

    auto *frame2 = addFrame(this, QStringLiteral("Frame2"), QStringLiteral("Output folder"), TwipsRect{135, 630, 6300, 825});
    txtOutputFolder = addTextBox(frame2, QStringLiteral("txtOutputFolder"), QString(), TwipsRect{225, 270, 4065, 325});
    cmdBrowse = addButton(frame2, QStringLiteral("cmdBrowse"), QStringLiteral("Browse"), TwipsRect{4590, 270, 1335, 325});

    auto *frame3 = addFrame(this, QStringLiteral("Frame3"), QStringLiteral("Data Range"), TwipsRect{135, 1665, 2985, 2265});
    // The three options form one exclusive group, built below; form() reads which one is ticked.
    opt1 = option(frame3, QStringLiteral("opt1"), QStringLiteral("All Avialable Data"), TwipsRect{180, 405, 1725, 240});
    opt2 = option(frame3, QStringLiteral("opt2"), QStringLiteral("From"), TwipsRect{180, 855, 735, 195});
    dBegin = datePicker(frame3, QStringLiteral("dBegin"), TwipsRect{990, 810, 1230, 330});
    addLabel(frame3, QStringLiteral("lblTo"), QStringLiteral("To"), TwipsRect{495, 1260, 330, 195});
    dEnd = datePicker(frame3, QStringLiteral("dEnd"), TwipsRect{990, 1260, 1230, 330});
    opt3 = option(frame3, QStringLiteral("opt3"), QStringLiteral("Last"), TwipsRect{180, 1755, 780, 195});
    cbYearsSelector = fixedList(frame3, QStringLiteral("cbYearsSelector"), yearsItems(), TwipsRect{990, 1710, 1230, 315});
    // Editable so a value can be typed. NoInsert keeps typed text out of the items, so the list
    // stays yearsItems. For example, typing "5 Years" reads back as position 3, while "2 Years"
    // reads back as -1.
    cbYearsSelector->setEditable(true);
    cbYearsSelector->lineEdit()->setFont(cbYearsSelector->font()); // the frame's style sheet again
    cbYearsSelector->setInsertPolicy(QComboBox::NoInsert);
    addLabel(frame3, QStringLiteral("lblOfData"), QStringLiteral("of data"), TwipsRect{2295, 1755, 600, 195});
    // The group makes the three options exclusive. Its parent is the page, so it lives as long as
    // the page; selectRange reaches it through opt1->group().
    auto *options = new QButtonGroup(this);
    for (QRadioButton *o : {opt1, opt2, opt3})
        options->addButton(o);

    // "&&" shows a single literal ampersand in the frame's caption, since one "&" would mark a
    // shortcut key.
    auto *frame4 = addFrame(this, QStringLiteral("Frame4"), QStringLiteral("Data Separator && Date Format"),
                            TwipsRect{3285, 1665, 3165, 1950});
    addLabel(frame4, QStringLiteral("lblDateFormat"), QStringLiteral("Date Format:"), TwipsRect{180, 405, 1215, 255});
    cbDateFormat = fixedList(frame4, QStringLiteral("cbDateFormat"), dateFormatItems(), TwipsRect{1170, 360, 1815, 315});
    addLabel(frame4, QStringLiteral("lblDateSeparator"), QStringLiteral("Date Separator:"), TwipsRect{180, 810, 1170, 255});
    cbDateSeparator =
        fixedList(frame4, QStringLiteral("cbDateSeparator"), dateSeparatorItems(), TwipsRect{1410, 765, 975, 315});
    addLabel(frame4, QStringLiteral("lblDataSeparator"), QStringLiteral("Data Separator:"), TwipsRect{180, 1215, 1215, 255});
    cbSeparator = fixedList(frame4, QStringLiteral("cbSeparator"), separatorItems(), TwipsRect{1395, 1170, 1590, 315});

    auto *frame1 = addFrame(this, QStringLiteral("Frame1"), QStringLiteral("Columns Order"), TwipsRect{135, 4050, 6315, 1140});
    // Column fields are laid out four to a row. i % 4 picks the column, indices below 4 go on the
    // first row, and the first column is narrower. For example, i = 5 gives left 1665, top 675,
    // width 1410, named "cbDataField(5)".
    const int lefts[] = {180, 1665, 3195, 4725};
    for (int i = 0; i < DataFieldCount; ++i)
        cbDataField[i] = fixedList(frame1, QStringLiteral("cbDataField(%1)").arg(i), dataFieldItems(),
                                   TwipsRect{lefts[i % 4], i < 4 ? 270 : 675, i % 4 == 0 ? 1365 : 1410, 315});

    butBack = addButton(this, QStringLiteral("butBack"), QStringLiteral("< Back"), TwipsRect{1215, 5445, 1215, 375});
    butNext = addButton(this, QStringLiteral("butNext"), QStringLiteral("Start Export"), TwipsRect{2700, 5445, 1215, 375});
    butCancel = addButton(this, QStringLiteral("butCancel"), QStringLiteral("Cancel"), TwipsRect{4185, 5445, 1215, 375});

    // "All Avialable Data" comes first in the tab order and takes the focus.
    setTabOrder(opt1, opt2);
    // Focus starts on the first range option.
    opt1->setFocus();

    // Browse is handled here on the page; the wizard does not see it.
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
}

void SettingsPage::ensureLoaded()
{
    // Presets only once, so later calls keep what the user has typed or chosen.
    if (loaded_)
        return;
    loaded_ = true;
    // Presets from the product folder and the current moment. The output folder becomes that
    // folder plus "/Export", and "From" becomes one year before now.
    setForm(presetForm(wizardshared::productFolder(), rt::now()));
}

ExportForm SettingsPage::form() const
{
    ExportForm f;
    // Each list gives -1 when nothing is picked in it.
    f.cbSeparator = cbSeparator->currentIndex();
    f.cbDateFormat = cbDateFormat->currentIndex();
    f.cbDateSeparator = cbDateSeparator->currentIndex();
    for (int i = 0; i < DataFieldCount; ++i)
        f.cbDataField[i] = cbDataField[i]->currentIndex();
    f.txtOutputFolder = txtOutputFolder->text();
    // When no option is ticked, the result is RangeOption::None. This happens after
    // selectRange(None) has cleared all three.
    f.range = opt1->isChecked()   ? RangeOption::AllData
              : opt2->isChecked() ? RangeOption::FromTo
              : opt3->isChecked() ? RangeOption::Last
                                  : RangeOption::None;
    // Both dates keep their time of day, not only the day that is shown.
    f.dBegin = rt::fromQDateTime(dBegin->dateTime());
    f.dEnd = rt::fromQDateTime(dEnd->dateTime());
    // The list takes typed text: text equal to a choice is that choice, any
    // other text no position.
    f.cbYearsSelector = cbYearsSelector->findText(cbYearsSelector->currentText());
    return f;
}

void SettingsPage::setForm(const ExportForm &f)
{
    cbSeparator->setCurrentIndex(f.cbSeparator);
    cbDateFormat->setCurrentIndex(f.cbDateFormat);
    cbDateSeparator->setCurrentIndex(f.cbDateSeparator);
    for (int i = 0; i < DataFieldCount; ++i)
        cbDataField[i]->setCurrentIndex(f.cbDataField[i]);
    txtOutputFolder->setText(f.txtOutputFolder);
    // Selects the range option through selectRange, which is also able to clear all three options.
    selectRange(f.range);
    dBegin->setDateTime(rt::toQDateTime(f.dBegin));
    dEnd->setDateTime(rt::toQDateTime(f.dEnd));
    // Index -1 blanks the editable text.
    cbYearsSelector->setCurrentIndex(f.cbYearsSelector);
    cbYearsSelector->lineEdit()->setCursorPosition(0); // the start of the text in sight
}

void SettingsPage::selectRange(RangeOption range)
{
    // Maps each RangeOption to its option; None, or any other value, gives no option.
    QRadioButton *chosen = range == RangeOption::AllData ? opt1
                           : range == RangeOption::FromTo ? opt2
                           : range == RangeOption::Last   ? opt3
                                                          : nullptr;
    if (chosen) {
        chosen->setChecked(true);
        return;
    }
    // An exclusive group never clears its last option by itself.
    QButtonGroup *group = opt1->group();
    group->setExclusive(false);
    for (QRadioButton *o : {opt1, opt2, opt3})
        o->setChecked(false);
    // Exclusivity is restored so the user's next click again unticks the others. All three options
    // stay unticked, which form() reads as None.
    group->setExclusive(true);
}

void SettingsPage::cmdBrowse_Click()
{
    // The dialog opens on the folder typed so far.
    const QString chosen = BrowseForFolder(txtOutputFolder->text(), this, QStringLiteral("&Select a directory:"));
    // A cancelled dialog returns empty text, so the typed folder stays.
    if (!chosen.isEmpty())
        txtOutputFolder->setText(chosen);
}

} // namespace exportwizard
