#pragma once
// Page 2 of the import wizard, frmImportSettings: the field of each of ten
// columns, the separators, the date format, the lines to skip, the two
// switches, sample lines of up to three chosen files, and "Start Import".
// The settings object copies the page through the view it implements.

#include "importwizard/core/settings_page_view.h"
#include "wizardshared/wizard_page.h"

#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace importwizard {

class ImportWizard;

class ImportSettingsPage : public wizardshared::WizardPage, public ImportSettingsPageView {
public:
    static constexpr int ColumnCount = 10;

    explicit ImportSettingsPage(ImportWizard &wizard);

    // The text of the chosen date separator; "" for "NONE" or no choice.
    QString GetDateSeparator() const;
    // Fills lstSample with the first lines of the file chosen in cbListFiles.
    void ChangeSample();

    // Page 1's choice of files: the names offered in cbListFiles, then the
    // first of them selected, which shows its sample lines.
    void setSampleFiles(const QStringList &names);
    void selectFirstSampleFile();

    // ImportSettingsPageView
    int cbSeparatorListIndex() const override;
    void setCbSeparatorListIndex(int index) override;
    int chUseFileNameValue() const override;
    void setChUseFileNameValue(int value) override;
    int chGetFromInternetValue() const override;
    void setChGetFromInternetValue(int value) override;
    int cbDateFormatListIndex() const override;
    void setCbDateFormatListIndex(int index) override;
    int cbDateSeparatorListIndex() const override;
    void setCbDateSeparatorListIndex(int index) override;
    QString cbDateSeparatorText() const override;
    int cbDataFieldCount() const override;
    QString cbDataFieldText(int column) const override;
    int cbDataFieldListIndex(int column) const override;
    void setCbDataFieldListIndex(int column, int index) override;
    QString txtSkipLinesText() const override;
    void setTxtSkipLinesText(const QString &text) override;

    QGroupBox *Frame1;
    std::array<QLabel *, ColumnCount> lblColumn{};
    std::array<QComboBox *, ColumnCount> cbDataField{};
    QGroupBox *Frame4;
    QLineEdit *txtSkipLines;
    QCheckBox *chUseFileName;
    QCheckBox *chGetFromInternet;
    QGroupBox *Frame2;
    QComboBox *cbDateFormat;
    QComboBox *cbDateSeparator;
    QComboBox *cbSeparator;
    QGroupBox *Frame3;
    QLabel *lblSample;
    QComboBox *cbListFiles;
    QListWidget *lstSample;
    QPushButton *butBack;
    QPushButton *butNext;
    QPushButton *butCancel;

private:
    void createControls();
    void Form_Load();
    // Rebuilds the date formats with the chosen separator, keeping the
    // selected position.
    void cbDateSeparator_Click();
    void butNext_Click();
    // Whether the page's choices pass the checks of Start Import; the first
    // that fails is shown.
    bool startImportChecksPass() const;

    ImportWizard &import_;
};

} // namespace importwizard
