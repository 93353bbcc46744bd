// The control's public value-range members: the host's array taken as the
// series they scan.

#include "chart/control/plotvane_p.h"

#include "chart/calc/value_ranges.h"
#include "chart/control/host_errors.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"

namespace chart {

namespace {

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// Element k of the list becomes entry k + 1. Numbers are taken as Singles and
// numeric text is read in the locale; anything else is a type mismatch.
rt::Array<rt::Single> hostArray(const QVariantList &list)
{
    rt::Array<rt::Single> a(1, int(list.size()));
    for (int k = 0; k < int(list.size()); ++k) {
        const QVariant &v = list.at(k);
        if (isNumber(v))
            a(k + 1) = rt::CSng(v.toDouble());
        else if (v.typeId() == QMetaType::QString)
            a(k + 1) = rt::textToSingle(v.toString());
        else
            rt::raiseError(rt::ErrTypeMismatch);
    }
    return a;
}

} // namespace

float Plotvane::GetSmallestValue(const QVariantList &input_array, qint16 starting_date, qint16 ending_date)
{
    return withHostErrors([&] { return calc::GetSmallestValue(hostArray(input_array), starting_date, ending_date); });
}

float Plotvane::GetLargestValue(const QVariantList &input_array, qint16 starting_date, qint16 ending_date)
{
    return withHostErrors([&] { return calc::GetLargestValue(hostArray(input_array), starting_date, ending_date); });
}

float Plotvane::GetLargestValueAbs(const QVariantList &input_array, qint16 starting_date, qint16 ending_date)
{
    return withHostErrors([&] { return calc::GetLargestValueAbs(hostArray(input_array), starting_date, ending_date); });
}

qint16 Plotvane::MaxInt(qint16 a, qint16 b)
{
    return calc::MaxInt(a, b);
}

} // namespace chart
