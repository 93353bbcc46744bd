#pragma once
// clsExportSettings: the choices of one export run, moved between the export
// settings page (as an ExportForm), the export engine and the named export
// sets of the settings store (section "Export\" + set name).

#include "export_form.h"

#include "platform/runtime/numbers.h"

#include <QString>
#include <array>

namespace exportwizard {

class clsExportSettings {
public:
    QString SignDelimited; // ",", ";", a tab or a blank; empty in a fresh object
    QString DateSeparator; // ".", "/" or empty for "NONE"
    QString DateFormat;    // the date format in lower case, "/" replaced by DateSeparator

    void GetFromForm(const ExportForm &form);
    // Shows the saved choices; range controls change only for Filter 1 to 3.
    void SetToForm(ExportForm &form) const;

    // Registers the name in "Export\NamesOfSettings" and writes every key.
    void Save(const QString &setName) const;
    // Reads the set; dBegin and dEnd only for Filter 2, the years list only for 3.
    // A set holding a value Save does not write (no number, a position outside
    // its list, a date the locale does not read) is refused with type mismatch
    // (13) naming the set, the key and the value; nothing is changed then.
    void Read(const QString &setName);

private:
    std::array<rt::Integer, DataFieldCount> idxField{};
    rt::Integer idxDateFormat = 0;
    rt::Integer idxDateSep = 0;
    rt::Integer idxDataSep = 0;
    rt::Integer idxSignDelimited = 0; // always 0: saved and read back without effect
    rt::Integer mFilter = 0;          // 0 none, 1 all data, 2 From-To, 3 Last
    rt::Integer idxYears = 0;
    rt::DateValue mBegin = 0;
    rt::DateValue mEnd = 0;
    QString mOutputFolder;
};

} // namespace exportwizard
