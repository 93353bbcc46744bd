#include "cell_reading.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace texttable {

namespace {

// A decimal number with decimalSymbol as its decimal point, whatever the
// locale: optional blanks around it, a sign, digits, an exponent. No group separators.
std::optional<double> parseNumber(QString text, QChar decimalSymbol)
{
    if (decimalSymbol != u'.') {
        if (text.contains(u'.'))
            return std::nullopt;
        text.replace(decimalSymbol, u'.');
    }
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Currency holds four decimals in a 64-bit whole number of ten-thousandths.
double toCurrency(double value)
{
    constexpr double limit = 922337203685477.5807;
    if (std::fabs(value) > limit)
        rt::raiseError(rt::ErrOverflow);
    return std::nearbyint(value * 10000.0) / 10000.0;
}

// The number as the column's numeric type holds it; overflow (6) outside its range.
double narrowed(double value, ColumnType type)
{
    switch (type) {
    case ColumnType::Single: return rt::CSng(value);
    case ColumnType::Long: return rt::CLng(value);
    case ColumnType::Integer: return rt::CInt(value);
    case ColumnType::Currency: return toCurrency(value);
    default: return value;
    }
}

std::optional<Cell> readNumber(const QString &characters, ColumnType type, QChar decimalSymbol)
{
    const std::optional<double> value = parseNumber(characters, decimalSymbol);
    if (!value)
        return std::nullopt;
    std::optional<Cell> cell;
    rt::skipOnError([&] { cell = Cell::number(characters, narrowed(*value, type)); });
    return cell;
}

std::optional<Cell> readDate(const QString &characters)
{
    std::optional<Cell> cell;
    rt::skipOnError([&] { cell = Cell::date(characters, rt::textToDate(characters)); });
    return cell;
}

std::optional<Cell> readTyped(const QString &characters, ColumnType type, QChar decimalSymbol)
{
    switch (type) {
    case ColumnType::Text: return std::nullopt;
    case ColumnType::DateTime: return readDate(characters);
    case ColumnType::Untyped: {
        const std::optional<Cell> number = readNumber(characters, type, decimalSymbol);
        return number ? number : readDate(characters);
    }
    default: return readNumber(characters, type, decimalSymbol);
    }
}

} // namespace

Cell readCell(const QString &characters, ColumnType type, QChar decimalSymbol)
{
    if (characters.isEmpty())
        return Cell();
    return readTyped(characters, type, decimalSymbol).value_or(Cell::text(characters));
}

} // namespace texttable
