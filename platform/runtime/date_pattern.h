#pragma once
// QLocale date and time patterns cut into their parts, for the runtime's own
// date code (the locale's conventions in dates.cpp and the reading of the
// locale's date text). Not a published part of the runtime kit.

#include <QList>
#include <QString>

namespace rt {

// A field is a run of one unquoted ASCII letter ("yyyy", "AP" is two fields
// "A" and "P"); a literal is the text between fields, kept as written (quotes
// included). Letters of other scripts are literal text, as QLocale writes them.
struct PatternPart {
    QString text;
    bool field;
};

QList<PatternPart> splitPattern(const QString &pattern);
QString joinPattern(const QList<PatternPart> &parts);

} // namespace rt
