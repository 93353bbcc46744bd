#pragma once
// Typed reads of one field value, failing as the system's conversions do:
// Null with "Invalid use of Null" (94), a text that is no number (or no date)
// with "Type mismatch" (13), a value beyond the type with "Overflow" (6).

#include "database.h"

namespace db {

QString toText(const Value &v);          // a real prints as a Single ("35.6")
rt::Single toSingle(const Value &v);
rt::Long toLong(const Value &v);         // halves to even
double toNumber(const Value &v);
rt::DateValue toDate(const Value &v);    // ISO date text only

} // namespace db
