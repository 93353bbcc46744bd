#pragma once
// Reading the keys of one saved settings set, refusing a value that is not
// what the wizard's Save writes (a set changed outside the wizard). A refusal
// is type mismatch (13) with a text naming the set, the key and the value.
// A wizard's Read takes every value through one reader first and assigns them
// only afterwards, so a refused set leaves its settings object as it was.

#include "named_sets.h"

#include "platform/runtime/numbers.h"

#include <QString>

namespace wizardshared {

class SetReader {
public:
    SetReader(const NamedSets &sets, QString setName);

    // "True" or "False" (or a number, non-zero for True).
    bool switchValue(const QString &key, const QString &def);
    // A whole number from low to high: a list position of the page, a count.
    rt::Integer number(const QString &key, const QString &def, int low, int high);
    // A date with its time of day, as the locale's date text.
    rt::DateValue date(const QString &key, const QString &def);

private:
    [[noreturn]] void refuse(const QString &key, const QString &text, const QString &why) const;

    const NamedSets &sets_;
    QString setName_;
};

} // namespace wizardshared
