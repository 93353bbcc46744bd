#include "settings_page.h"

#include "browse_for_folder.h"

#include "platform/runtime/dates.h"
#include "platform/settings/settings.h"
#include "wizardshared/twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace exportwizard {

using wizardshared::placeTwips;

namespace {

QComboBox *fixedList(const QStringList &items, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->addItems(items);
    list->setCurrentIndex(-1);
    return list;
}

QDateTimeEdit *datePicker(QWidget *parent)
{
    auto *picker = new QDateTimeEdit(parent);
    picker->setCalendarPopup(true);
    // Shows the day only; the value keeps its time of day.
    picker->setDisplayFormat(rt::shortDatePattern());
    return picker;
}

QLabel *label(const QString &text, QWidget *parent, int left, int top, int width, int height)
{
    auto *l = new QLabel(text, parent);
    placeTwips(l, left, top, width, height);
    return l;
}

} // namespace

SettingsPage::SettingsPage(wizardshared::Wizard &wizard) : WizardPage(wizard, 6615, 6015)
{
    setWindowTitle(QStringLiteral("Viriv Quillmark - Data Export Settings"));
    label(QStringLiteral("Raw data will be saved in the folder selected below with [SYMBOL].txt file name format"), this,
          180, 180, 6540, 240);

    auto *frame2 = new QGroupBox(QStringLiteral("Output folder"), this);
    placeTwips(frame2, 135, 630, 6300, 825);
    txtOutputFolder = new QLineEdit(frame2);
    placeTwips(txtOutputFolder, 225, 270, 4065, 325);
    cmdBrowse = new QPushButton(QStringLiteral("Browse"), frame2);
    placeTwips(cmdBrowse, 4590, 270, 1335, 325);

    auto *frame3 = new QGroupBox(QStringLiteral("Data Range"), this);
    placeTwips(frame3, 135, 1665, 2985, 2265);
    opt1 = new QRadioButton(QStringLiteral("All Avialable Data"), frame3);
    placeTwips(opt1, 180, 405, 1725, 240);
    opt2 = new QRadioButton(QStringLiteral("From"), frame3);
    placeTwips(opt2, 180, 855, 735, 195);
    dBegin = datePicker(frame3);
    placeTwips(dBegin, 990, 810, 1230, 330);
    label(QStringLiteral("To"), frame3, 495, 1260, 330, 195);
    dEnd = datePicker(frame3);
    placeTwips(dEnd, 990, 1260, 1230, 330);
    opt3 = new QRadioButton(QStringLiteral("Last"), frame3);
    placeTwips(opt3, 180, 1755, 780, 195);
    cbYearsSelector = fixedList(yearsItems(), frame3);
    cbYearsSelector->setEditable(true);
    cbYearsSelector->setInsertPolicy(QComboBox::NoInsert);
    placeTwips(cbYearsSelector, 990, 1710, 1230, 315);
    label(QStringLiteral("of data"), frame3, 2295, 1755, 600, 195);
    auto *options = new QButtonGroup(this);
    for (QRadioButton *o : {opt1, opt2, opt3})
        options->addButton(o);

    auto *frame4 = new QGroupBox(QStringLiteral("Data Separator && Date Format"), this);
    placeTwips(frame4, 3285, 1665, 3165, 1950);
    label(QStringLiteral("Date Format:"), frame4, 180, 405, 1215, 255);
    cbDateFormat = fixedList(dateFormatItems(), frame4);
    placeTwips(cbDateFormat, 1170, 360, 1815, 315);
    label(QStringLiteral("Date Separator:"), frame4, 180, 810, 1170, 255);
    cbDateSeparator = fixedList(dateSeparatorItems(), frame4);
    placeTwips(cbDateSeparator, 1410, 765, 975, 315);
    label(QStringLiteral("Data Separator:"), frame4, 180, 1215, 1215, 255);
    cbSeparator = fixedList(separatorItems(), frame4);
    placeTwips(cbSeparator, 1395, 1170, 1590, 315);

    auto *frame1 = new QGroupBox(QStringLiteral("Columns Order"), this);
    placeTwips(frame1, 135, 4050, 6315, 1140);
    const int lefts[] = {180, 1665, 3195, 4725};
    for (int i = 0; i < DataFieldCount; ++i) {
        cbDataField[i] = fixedList(dataFieldItems(), frame1);
        cbDataField[i]->setObjectName(QStringLiteral("cbDataField(%1)").arg(i));
        placeTwips(cbDataField[i], lefts[i % 4], i < 4 ? 270 : 675, i % 4 == 0 ? 1365 : 1410, 315);
    }

    butBack = new QPushButton(QStringLiteral("< Back"), this);
    placeTwips(butBack, 1215, 5445, 1215, 375);
    butNext = new QPushButton(QStringLiteral("Start Export"), this);
    placeTwips(butNext, 2700, 5445, 1215, 375);
    butCancel = new QPushButton(QStringLiteral("Cancel"), this);
    placeTwips(butCancel, 4185, 5445, 1215, 375);

    // "All Avialable Data" comes first in the tab order and takes the focus.
    setTabOrder(opt1, opt2);
    opt1->setFocus();

    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
}

void SettingsPage::ensureLoaded()
{
    if (loaded_)
        return;
    loaded_ = true;
    const QString appPath = settings::GetSetting(settings::appName(), QStringLiteral("Config"), QStringLiteral("AppPath"));
    setForm(presetForm(appPath, rt::now()));
}

ExportForm SettingsPage::form() const
{
    ExportForm f;
    f.cbSeparator = cbSeparator->currentIndex();
    f.cbDateFormat = cbDateFormat->currentIndex();
    f.cbDateSeparator = cbDateSeparator->currentIndex();
    for (int i = 0; i < DataFieldCount; ++i)
        f.cbDataField[i] = cbDataField[i]->currentIndex();
    f.txtOutputFolder = txtOutputFolder->text();
    f.range = opt1->isChecked()   ? RangeOption::AllData
              : opt2->isChecked() ? RangeOption::FromTo
              : opt3->isChecked() ? RangeOption::Last
                                  : RangeOption::None;
    f.dBegin = rt::fromQDateTime(dBegin->dateTime());
    f.dEnd = rt::fromQDateTime(dEnd->dateTime());
    // Text typed into the list leaves it without a position.
    const int years = cbYearsSelector->currentIndex();
    f.cbYearsSelector = years >= 0 && cbYearsSelector->currentText() == cbYearsSelector->itemText(years) ? years : -1;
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
    selectRange(f.range);
    dBegin->setDateTime(rt::toQDateTime(f.dBegin));
    dEnd->setDateTime(rt::toQDateTime(f.dEnd));
    cbYearsSelector->setCurrentIndex(f.cbYearsSelector);
    cbYearsSelector->lineEdit()->setCursorPosition(0); // the start of the text in sight
}

void SettingsPage::selectRange(RangeOption range)
{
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
    group->setExclusive(true);
}

void SettingsPage::cmdBrowse_Click()
{
    const QString chosen = BrowseForFolder(txtOutputFolder->text(), this, QStringLiteral("&Select a directory:"));
    if (!chosen.isEmpty())
        txtOutputFolder->setText(chosen);
}

} // namespace exportwizard
