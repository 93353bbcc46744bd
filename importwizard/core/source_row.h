#pragma once
// The current line of a source file, as the conversions read it: the cell at a
// column position (0 is the first field of the line). A position past the
// line's last field gives a cell without value.

#include "platform/texttable/cell.h"

namespace importwizard {

class SourceRow {
public:
    virtual ~SourceRow() = default;
    virtual texttable::Cell cell(int column) const = 0;
};

} // namespace importwizard
