#pragma once
// The reading of the general date text (dateText in format.h) in the default
// locale, by the very patterns it is written with: the short date, the short
// date and the long time after one blank, or the long time alone (on day 0).
// It takes the locale's digits (Arabic-Indic, Persian, ...), its literal marks
// (direction marks included), its time words ("13時45分10秒") and its day-half
// texts, so whatever a locale writes it reads back to the same value.

#include "numbers.h"

#include <QString>

#include <optional>

namespace rt {

// The value of a text in one of those forms; nullopt for any other text or an
// impossible date or time.
std::optional<DateValue> readLocaleDateText(const QString &text);

} // namespace rt
