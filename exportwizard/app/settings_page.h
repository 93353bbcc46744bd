#pragma once
// frmExportSettings: the export wizard's second page: columns, separators,
// date format, output folder and range; its "Start Export" runs the export.

#include "exportwizard/core/export_form.h"
#include "wizardshared/wizard_page.h"

#include <array>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace exportwizard {

class SettingsPage : public wizardshared::WizardPage {
public:
    explicit SettingsPage(wizardshared::Wizard &wizard);

    // Load: runs once, the first time the page is used, and presets the page
    // (product folder from "Config"/"AppPath", the current moment for the pickers).
    void ensureLoaded();

    // The page's values, and putting values onto the page.
    ExportForm form() const;
    void setForm(const ExportForm &form);

    QLineEdit *txtOutputFolder;
    QPushButton *cmdBrowse;
    QRadioButton *opt1;
    QRadioButton *opt2;
    QDateTimeEdit *dBegin;
    QDateTimeEdit *dEnd;
    QRadioButton *opt3;
    QComboBox *cbYearsSelector;
    QComboBox *cbDateFormat;
    QComboBox *cbDateSeparator;
    QComboBox *cbSeparator;
    std::array<QComboBox *, DataFieldCount> cbDataField;
    QPushButton *butBack;
    QPushButton *butNext;
    QPushButton *butCancel;

private:
    void cmdBrowse_Click();
    void selectRange(RangeOption range);

    bool loaded_ = false;
};

} // namespace exportwizard
