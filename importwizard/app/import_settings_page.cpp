/*
 * Builds and runs the import wizard's settings page. createControls lays out the frames, lists,
 * boxes and buttons in twips, and Form_Load fills the lists and clears their choices. The
 * connected handlers rebuild the date formats when a separator is chosen, show sample lines from a
 * chosen file and move between pages. The functions at the end read and set each control as the
 * positions, check values and text that the settings object copies from and to.
 */
#include "import_settings_page.h"

#include "date_format_list.h"
#include "import_wizard.h"
#include "sample_lines.h"
#include "select_files_page.h"

#include "importwizard/core/import_settings.h"
#include "wizardshared/page_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace importwizard {

using wizardshared::TwipsRect;

namespace {
// Lefts of the five field lists of a row, in twips.
constexpr std::array<int, 5> ColumnLefts = {225, 1440, 2655, 3870, 5085};
// The number of entries each field list gets from fieldListEntry, at positions 0 to 8.
constexpr int FieldEntryCount = 9;

// Maps the box's state to the number the settings object stores: 0 unchecked, 1 checked, 2 partly
// checked.
int checkValue(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    }
    return 0;
}

void setCheckValue(QCheckBox *box, int value)
{
    // The box is tristate only for 2, so a box set to 0 or 1 toggles between just two states when
    // clicked. Any value other than 0 or 1 shows partly checked.
    box->setTristate(value == 2);
    box->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}
} // namespace

ImportSettingsPage::ImportSettingsPage(ImportWizard &wizard)
    : WizardPage(wizard.wizard(), 6645, 6045), import_(wizard)
{
    setObjectName(QStringLiteral("frmImportSettings"));
    setWindowTitle(QStringLiteral("Viriv Quillmark - Data Import Settings"));
    createControls();
    // The controls exist before Form_Load fills them, and the handlers are connected only after
    // that.
    Form_Load();

    // activated fires on user choices only, so setCurrentIndex calls made in code do not reach
    // these handlers.
    connect(cbDateSeparator, &QComboBox::activated, this, [this] { cbDateSeparator_Click(); });
    connect(cbListFiles, &QComboBox::activated, this, [this] { ChangeSample(); });
    connect(butNext, &QPushButton::clicked, this, [this] { butNext_Click(); });
    connect(butBack, &QPushButton::clicked, this,
            [this] { this->wizard().showPage(&import_.frmSelectFiles()); });
    connect(butCancel, &QPushButton::clicked, this, [this] { this->wizard().ConfirmQuit(); });
}

void ImportSettingsPage::createControls()
{
    using namespace wizardshared;
    Frame1 = addFrame(this, QStringLiteral("Frame1"), QStringLiteral("Data Fields"), TwipsRect{135, 45, 6405, 1815});
    for (int i = 0; i < ColumnCount; ++i) {
        // Columns 0 to 4 fill the first row and later columns the second, at the same lefts, so
        // column 5 sits under column 0.
        const int left = ColumnLefts[std::size_t(i % 5)];
        const bool secondRow = i >= 5;
        lblColumn[std::size_t(i)] =
            addLabel(Frame1, QStringLiteral("lblColumn%1").arg(i), QStringLiteral("Column #%1").arg(i + 1),
                     TwipsRect{left, secondRow ? 990 : 270, 960, 195});
        cbDataField[std::size_t(i)] = addDropDownList(Frame1, QStringLiteral("cbDataField(%1)").arg(i),
                                                      TwipsRect{left, secondRow ? 1260 : 540, 1050, 315});
    }

    Frame4 = addFrame(this, QStringLiteral("Frame4"), QStringLiteral("Additional Options"),
                      TwipsRect{135, 1890, 3075, 1635});
    addLabel(Frame4, QStringLiteral("lblSkipFirst"), QStringLiteral("Skip first "), TwipsRect{225, 405, 750, 195});
    txtSkipLines = addTextBox(Frame4, QStringLiteral("txtSkipLines"), QString(), TwipsRect{990, 360, 600, 285});
    addLabel(Frame4, QStringLiteral("lblLines"), QStringLiteral("lines"), TwipsRect{1710, 405, 600, 195});
    chUseFileName = addCheckBox(Frame4, QStringLiteral("chUseFileName"), QStringLiteral("Use short file name as Symbol"),
                                true, TwipsRect{225, 720, 2445, 330});
    chGetFromInternet = addCheckBox(Frame4, QStringLiteral("chGetFromInternet"),
                                    QStringLiteral("Get company names from the web"), false,
                                    TwipsRect{225, 1125, 2760, 285});

    Frame2 = addFrame(this, QStringLiteral("Frame2"), QStringLiteral("Data Separator && Date Format"),
                      TwipsRect{3375, 1890, 3165, 1635});
    addLabel(Frame2, QStringLiteral("lblDateFormat"), QStringLiteral("Date Format:"), TwipsRect{180, 405, 975, 195});
    cbDateFormat = addDropDownList(Frame2, QStringLiteral("cbDateFormat"), TwipsRect{1170, 360, 1815, 315});
    addLabel(Frame2, QStringLiteral("lblDateSeparator"), QStringLiteral("Date Separator:"),
             TwipsRect{180, 810, 1695, 195});
    cbDateSeparator = addDropDownList(Frame2, QStringLiteral("cbDateSeparator"), TwipsRect{1890, 765, 1095, 315});
    addLabel(Frame2, QStringLiteral("lblDataSeparator"), QStringLiteral("Data Separator:"),
             TwipsRect{180, 1215, 1200, 195});
    cbSeparator = addDropDownList(Frame2, QStringLiteral("cbSeparator"), TwipsRect{1395, 1170, 1590, 315});

    Frame3 = addFrame(this, QStringLiteral("Frame3"), QStringLiteral("Sample Data"), TwipsRect{135, 3555, 6405, 1635});
    lblSample = addLabel(Frame3, QStringLiteral("lblSample"), QStringLiteral("Show sample data from file: "),
                         TwipsRect{180, 405, 2130, 195});
    cbListFiles = addDropDownList(Frame3, QStringLiteral("cbListFiles"), TwipsRect{2325, 360, 1815, 315});
    lstSample = addListBox(Frame3, QStringLiteral("lstSample"), TwipsRect{180, 810, 6030, 645});

    butBack = addButton(this, QStringLiteral("butBack"), QStringLiteral("< Back"), TwipsRect{1215, 5445, 1215, 375});
    butNext = addButton(this, QStringLiteral("butNext"), QStringLiteral("Start Import"),
                        TwipsRect{2715, 5445, 1215, 375});
    butCancel = addButton(this, QStringLiteral("butCancel"), QStringLiteral("Cancel"),
                          TwipsRect{4230, 5445, 1215, 375});
}

void ImportSettingsPage::Form_Load()
{
    static constexpr std::array<FieldListIndex, 6> presets = {FieldDate, FieldOpen, FieldHigh,
                                                              FieldLow,  FieldClose, FieldVolume};
    for (int i = 0; i < ColumnCount; ++i) {
        QComboBox *list = cbDataField[std::size_t(i)];
        for (int entry = 0; entry < FieldEntryCount; ++entry)
            list->addItem(fieldListEntry(entry));
        // Columns 0 to 5 get Date, Open, High, Low, Close and Volume, and every later column gets
        // Skip.
        list->setCurrentIndex(i < int(presets.size()) ? presets[std::size_t(i)] : FieldSkip);
    }
    // These are added unsorted, so positions follow this order: Comma is 0 and Dash is 6.
    for (const char *entry : {"Comma (,)", "Semicolumn (;)", "Tab", "Space ( )", "Tab or Space",
                              "Comma or Space", "Dash"})
        cbSeparator->addItem(QString::fromLatin1(entry));
    // Sorted, these keep the given order, so "-" is position 0 and "NONE" position 3.
    for (const char *entry : {"-", ".", "/", "NONE"})
        addSorted(cbDateSeparator, QString::fromLatin1(entry));
    fillDateFormats(cbDateFormat, QStringLiteral("/"));
    // All three lists start with no choice until the settings object or the user picks one. Until
    // a separator is chosen, the date formats are built with "/".
    cbSeparator->setCurrentIndex(-1);
    cbDateSeparator->setCurrentIndex(-1);
    cbDateFormat->setCurrentIndex(-1);
}

QString ImportSettingsPage::GetDateSeparator() const
{
    // "NONE" and no selection both give empty text, so the formats are then built with no
    // separator.
    const QString text = cbDateSeparatorText();
    return text == QLatin1String("NONE") ? QString() : text;
}

void ImportSettingsPage::cbDateSeparator_Click()
{
    // The same position names the same format after the rebuild, because the sorted order is alike
    // for every separator. Example: position 1, "DD/MM/YYYY", becomes "DD.MM.YYYY" after choosing
    // ".".
    const int selected = cbDateFormat->currentIndex();
    fillDateFormats(cbDateFormat, GetDateSeparator());
    cbDateFormat->setCurrentIndex(selected);
}

void ImportSettingsPage::setSampleFiles(const QStringList &names)
{
    // Signals are held while the list is rebuilt and released when the function returns; the list
    // ends with no choice.
    const QSignalBlocker block(cbListFiles);
    cbListFiles->clear();
    cbListFiles->addItems(names);
    cbListFiles->setCurrentIndex(-1);
}

void ImportSettingsPage::selectFirstSampleFile()
{
    // An empty list selects nothing and leaves the sample lines as they are.
    if (cbListFiles->count() == 0)
        return;
    cbListFiles->setCurrentIndex(0);
    // Called directly because setting the index in code does not fire activated.
    ChangeSample();
}

void ImportSettingsPage::ChangeSample()
{
    lstSample->clear();
    // With no file chosen, the sample list stays empty.
    if (cbListFiles->currentIndex() < 0)
        return;
    // The chosen name is joined to the directory that the select files page holds.
    const QString path = QDir(import_.frmSelectFiles().Directory()).filePath(cbListFiles->currentText());
    lstSample->addItems(readSampleLines(path, 13));
}

// ---- the view the settings object copies from and to ----

int ImportSettingsPage::cbSeparatorListIndex() const { return cbSeparator->currentIndex(); }
// The list getters give -1 when nothing is chosen, and setting -1 clears the choice.
void ImportSettingsPage::setCbSeparatorListIndex(int index) { cbSeparator->setCurrentIndex(index); }
// Check boxes pass through checkValue and setCheckValue as 0, 1 or 2.
int ImportSettingsPage::chUseFileNameValue() const { return checkValue(chUseFileName); }
void ImportSettingsPage::setChUseFileNameValue(int value) { setCheckValue(chUseFileName, value); }
int ImportSettingsPage::chGetFromInternetValue() const { return checkValue(chGetFromInternet); }
void ImportSettingsPage::setChGetFromInternetValue(int value) { setCheckValue(chGetFromInternet, value); }
int ImportSettingsPage::cbDateFormatListIndex() const { return cbDateFormat->currentIndex(); }
void ImportSettingsPage::setCbDateFormatListIndex(int index) { cbDateFormat->setCurrentIndex(index); }
int ImportSettingsPage::cbDateSeparatorListIndex() const { return cbDateSeparator->currentIndex(); }

void ImportSettingsPage::setCbDateSeparatorListIndex(int index)
{
    // Choosing a separator in code runs the same handling as a click.
    cbDateSeparator->setCurrentIndex(index);
    // Without this call the date formats would keep the old separator, because setCurrentIndex
    // does not fire activated. The format position survives the rebuild, so the format and the
    // separator may be set in either order.
    cbDateSeparator_Click();
}

QString ImportSettingsPage::cbDateSeparatorText() const
{
    // No choice gives empty text.
    return cbDateSeparator->currentIndex() < 0 ? QString() : cbDateSeparator->currentText();
}

// The settings object loops up to this count. The column functions below use at, so a column
// outside it throws std::out_of_range.
int ImportSettingsPage::cbDataFieldCount() const { return ColumnCount; }
QString ImportSettingsPage::cbDataFieldText(int column) const { return cbDataField.at(std::size_t(column))->currentText(); }
int ImportSettingsPage::cbDataFieldListIndex(int column) const
{
    return cbDataField.at(std::size_t(column))->currentIndex();
}
void ImportSettingsPage::setCbDataFieldListIndex(int column, int index)
{
    cbDataField.at(std::size_t(column))->setCurrentIndex(index);
}
QString ImportSettingsPage::txtSkipLinesText() const { return txtSkipLines->text(); }
// The skip count is passed as raw text; nothing here checks that it is a number.
void ImportSettingsPage::setTxtSkipLinesText(const QString &text) { txtSkipLines->setText(text); }

} // namespace importwizard
