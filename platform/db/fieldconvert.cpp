/*
 * Converts a column value of any variant kind to the text, number, Single, Long or date a caller
 * asks for. It raises the runtime's Null, type-mismatch and overflow errors. toNumber is the
 * common path: toSingle and toLong range-check its result through CSng and CLng. toLong takes
 * integers directly, avoiding the double conversion that rounds int64 values beyond 2^53.
 */
#include "fieldconvert.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace db {

namespace {

[[noreturn]] void raiseNull()
{
    rt::raiseError(rt::ErrInvalidNull);
}

// A number written as text in the file (SQLite's own form: "." decimal point).
double numberFromText(const QString &text)
{
    bool ok = false;
    // The C locale makes "." the decimal point whatever the user's locale, so "1,5" is a type
    // mismatch. Surrounding spaces are trimmed, and non-finite results are rejected.
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        rt::raiseError(rt::ErrTypeMismatch);
    return v;
}

// Prices are Singles: a real that fits a float prints as a Single, so 35.6
// stored as a float prints as "35.6".
QString realText(double v)
{
    // 35.6f widened to double is 35.599998474121094; printed from its float it reads "35.6". A
    // value such as 1e300 is beyond float range and keeps its Double text.
    const bool fitsSingle = std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
    return fitsSingle ? rt::singleToText(static_cast<float>(v)) : rt::doubleToText(v);
}

} // namespace

QString toText(const Value &v)
{
    struct Visitor {
        QString operator()(Null) const { raiseNull(); }
        QString operator()(std::int64_t i) const { return QString::number(i); }
        QString operator()(double d) const { return realText(d); }
        QString operator()(const QString &s) const { return s; }
        QString operator()(Date d) const { return dateToText(d.value); }
    };
    return std::visit(Visitor{}, v);
}

double toNumber(const Value &v)
{
    struct Visitor {
        double operator()(Null) const { raiseNull(); }
        double operator()(std::int64_t i) const { return static_cast<double>(i); }
        double operator()(double d) const { return rt::checkedDouble(d); }
        double operator()(const QString &s) const { return numberFromText(s); }
        // A date reads as its day count; noon on 1899-12-31 gives 1.5.
        double operator()(Date d) const { return d.value; }
    };
    return std::visit(Visitor{}, v);
}

rt::Single toSingle(const Value &v)
{
    return rt::CSng(toNumber(v));
}

rt::Long toLong(const Value &v)
{
    if (const auto *i = std::get_if<std::int64_t>(&v))
        return rt::toLong(*i);
    return rt::CLng(toNumber(v));
}

rt::DateValue toDate(const Value &v)
{
    if (std::holds_alternative<Null>(v))
        raiseNull();
    if (const auto *d = std::get_if<Date>(&v))
        return d->value;
    if (const auto *s = std::get_if<QString>(&v))
        return textToDate(*s);
    // An integer or real in the column is not taken as a day count: only Date or ISO text gives a
    // date.
    rt::raiseError(rt::ErrTypeMismatch);
}

} // namespace db
