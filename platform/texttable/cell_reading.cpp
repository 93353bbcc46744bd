#include "cell_reading.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace texttable {

namespace {

// A decimal number with decimalSymbol as its decimal point, whatever the
// locale: optional blanks around it, a sign, digits, an exponent. No group
// separators. Read by hand from the ASCII characters: an import reads five
// numbers on every line.
std::optional<double> parseNumber(const QString &text, QChar decimalSymbol)
{
    QStringView t = QStringView(text).trimmed();
    if (t.startsWith(u'+')) {
        t = t.mid(1);
        if (t.startsWith(u'-')) // one sign only
            return std::nullopt;
    }
    if (t.isEmpty() || t.size() > 400)
        return std::nullopt;
    char ascii[401];
    bool point = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c == decimalSymbol.unicode() && !point) {
            ascii[i] = '.';
            point = true;
        } else if ((c >= u'0' && c <= u'9') || c == u'e' || c == u'E' || c == u'+' || c == u'-') {
            ascii[i] = static_cast<char>(c);
        } else {
            return std::nullopt;
        }
    }
    const char *end = ascii + t.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(ascii, end, value, std::chars_format::general);
    if (error != std::errc() || stop != end || !std::isfinite(value))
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
