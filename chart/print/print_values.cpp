#include "print_values.h"

#include "chart/calc/value_ranges.h"
#include "platform/runtime/format.h"

namespace chart::print {

rt::Single LargestValueAbs(const rt::Array<rt::Single> &a, rt::Integer from, rt::Integer to)
{
    // The scan starts from a(from) as it is and takes magnitudes from there on,
    // so only an empty range shows the sign.
    if (to < from)
        return a(from);
    return calc::GetLargestValueAbs(a, from, to);
}

QString FormatVolumeLabel(rt::Single &x)
{
    if (!(x > 100))
        return QString();
    x = rt::CSng(x / 1000.0);
    if (x <= 100)
        return rt::formatSingle(x, QStringLiteral("####0.0")) + QStringLiteral(" T");
    x = rt::CSng(x / 1000.0);
    if (x <= 100)
        return rt::formatSingle(x, QStringLiteral("####0.0")) + QStringLiteral(" M");
    x = rt::CSng(x / 1000.0);
    return rt::formatSingle(x, QStringLiteral("####0.00")) + QStringLiteral(" B");
}

} // namespace chart::print
