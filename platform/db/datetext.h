#pragma once
// The ISO text of a stored date, written into the caller's buffer: a bulk
// append binds one with every row.

#include "platform/runtime/numbers.h"

namespace db {

// The text dateToText gives for d, as ASCII into out (no terminator); returns
// its length (10, or 19 with the time of day). Fails as dateToText does.
int writeDateText(rt::DateValue d, char (&out)[19]);

} // namespace db
