/*
 * Builds cells of the three valued kinds through private-constructor factories and gives back a
 * cell's numeric value, failing for Null and text cells.
 */
#include "cell.h"

#include "platform/runtime/errors.h"

namespace texttable {

Cell::Cell(Kind kind, const QString &characters, double value)
    : kind_(kind), characters_(characters), value_(value)
{
}

Cell Cell::text(const QString &characters)
{
    return Cell(Kind::Text, characters, 0);
}

Cell Cell::number(const QString &characters, double value)
{
    return Cell(Kind::Number, characters, value);
}

// The date value is stored in the same double as a number's value, so number() returns it for date
// cells as well.
Cell Cell::date(const QString &characters, rt::DateValue value)
{
    return Cell(Kind::Date, characters, value);
}

double Cell::number() const
{
    switch (kind_) {
    case Kind::Null: rt::raiseError(rt::ErrInvalidNull);
    case Kind::Text: rt::raiseError(rt::ErrTypeMismatch);
    case Kind::Number:
    case Kind::Date: break;
    }
    return value_;
}

} // namespace texttable
