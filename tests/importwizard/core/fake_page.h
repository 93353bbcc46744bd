#pragma once
// A settings page for the tests: plain values behind the page view, filled
// as the real page is after Load (Date, Open, High, Low, Close, Volume in the
// first six columns, "Use short file name as Symbol" ticked).

#include "importwizard/core/import_settings.h"
#include "importwizard/core/settings_page_view.h"

#include <array>

namespace importtest {

class FakePage : public importwizard::ImportSettingsPageView {
public:
    FakePage()
    {
        fields = {2, 3, 4, 5, 6, 7, 0, 0, 0, 0};
    }

    int separator = -1;
    int useFileName = 1;
    int getFromInternet = 0;
    int dateFormat = -1;
    int dateSeparator = -1;
    std::array<int, 10> fields{};
    QString skipLines;
    int dateSeparatorSelections = 0; // how often a date separator was selected

    int cbSeparatorListIndex() const override { return separator; }
    void setCbSeparatorListIndex(int index) override { separator = index; }
    int chUseFileNameValue() const override { return useFileName; }
    void setChUseFileNameValue(int value) override { useFileName = value; }
    int chGetFromInternetValue() const override { return getFromInternet; }
    void setChGetFromInternetValue(int value) override { getFromInternet = value; }
    int cbDateFormatListIndex() const override { return dateFormat; }
    void setCbDateFormatListIndex(int index) override { dateFormat = index; }
    int cbDateSeparatorListIndex() const override { return dateSeparator; }
    void setCbDateSeparatorListIndex(int index) override
    {
        dateSeparator = index;
        ++dateSeparatorSelections;
    }
    QString cbDateSeparatorText() const override
    {
        static const char *texts[] = {"-", ".", "/", "NONE"};
        return dateSeparator >= 0 && dateSeparator < 4 ? QString::fromLatin1(texts[dateSeparator]) : QString();
    }
    int cbDataFieldCount() const override { return static_cast<int>(fields.size()); }
    QString cbDataFieldText(int column) const override
    {
        const int index = fields.at(static_cast<std::size_t>(column));
        return index < 0 ? QString() : importwizard::fieldListEntry(index);
    }
    int cbDataFieldListIndex(int column) const override { return fields.at(static_cast<std::size_t>(column)); }
    void setCbDataFieldListIndex(int column, int index) override { fields.at(static_cast<std::size_t>(column)) = index; }
    QString txtSkipLinesText() const override { return skipLines; }
    void setTxtSkipLinesText(const QString &text) override { skipLines = text; }
};

} // namespace importtest
