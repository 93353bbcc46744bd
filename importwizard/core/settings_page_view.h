#pragma once
// The controls of the import settings page that the settings object copies
// from and to (GetFromForm, SetToForm), named as the page names them. The page
// window implements this view; tests fill one of their own.
//
// List indexes are -1 when nothing is selected. Check boxes hold 0 (clear),
// 1 (ticked) or 2 (greyed).

#include <QString>

namespace importwizard {

class ImportSettingsPageView {
public:
    virtual ~ImportSettingsPageView() = default;

    // Field separator list: 0 "Comma (,)" .. 6 "Dash".
    virtual int cbSeparatorListIndex() const = 0;
    virtual void setCbSeparatorListIndex(int index) = 0;

    virtual int chUseFileNameValue() const = 0;
    virtual void setChUseFileNameValue(int value) = 0;
    virtual int chGetFromInternetValue() const = 0;
    virtual void setChGetFromInternetValue(int value) = 0;

    // Date format list: 0 DD/MM/YY .. 5 YYYY/MM/DD.
    virtual int cbDateFormatListIndex() const = 0;
    virtual void setCbDateFormatListIndex(int index) = 0;

    // Date separator list: 0 "-", 1 ".", 2 "/", 3 "NONE". Selecting an entry
    // runs the page's own handling of the choice (the date formats are rebuilt
    // with the new separator, keeping the selected format's position).
    virtual int cbDateSeparatorListIndex() const = 0;
    virtual void setCbDateSeparatorListIndex(int index) = 0;
    // The text of the selected entry; empty when nothing is selected.
    virtual QString cbDateSeparatorText() const = 0;

    // The field lists cbDataField(0..n-1), one per source column: entries
    // 0 "Skip" .. 8 "Company Name".
    virtual int cbDataFieldCount() const = 0;
    virtual QString cbDataFieldText(int column) const = 0;
    virtual int cbDataFieldListIndex(int column) const = 0;
    virtual void setCbDataFieldListIndex(int column, int index) = 0;

    virtual QString txtSkipLinesText() const = 0;
    virtual void setTxtSkipLinesText(const QString &text) = 0;
};

} // namespace importwizard
