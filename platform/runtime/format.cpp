#include "format.h"

#include "dates.h"

#include <QLocale>
#include <QTime>

#include <charconv>
#include <cstdlib>
#include <string>

namespace rt {

namespace {

constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;

// ---- decimal digits of a number ----------------------------------------

// value = 0.digits x 10^exponent; digits carry no leading or trailing zeros,
// and are empty for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

void dropTrailingZeros(Decimal &d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// The value rounded to the given number of significant digits.
Decimal toDecimal(double v, int significant)
{
    char buf[64];
    // The same text as printf's "%.*e" (correctly rounded), without its cost:
    // "-d.ddde+XX": sign, digits around the point, exponent.
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf - 1, checkedDouble(v), std::chars_format::scientific, significant - 1);
    *r.ptr = '\0';
    Decimal d;
    const char *p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            d.digits += *p;
    }
    d.exponent = std::atoi(p + 1) + 1;
    dropTrailingZeros(d);
    if (d.digits.empty())
        d.exponent = 0;
    return d;
}

// Rounds half away from zero to the given number of decimals.
void roundToDecimals(Decimal &d, int decimals)
{
    const int keep = d.exponent + decimals;
    if (keep >= int(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[std::size_t(keep)] >= '5';
    d.digits.resize(std::size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[std::size_t(i)] == '9')
            d.digits[std::size_t(i--)] = '0';
        if (i >= 0) {
            ++d.digits[std::size_t(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    dropTrailingZeros(d);
}

// The digit at a power of ten (0 = units, -1 = tenths, ...).
char digitAt(const Decimal &d, int power)
{
    const int index = d.exponent - 1 - power;
    return index >= 0 && index < int(d.digits.size()) ? d.digits[std::size_t(index)] : '0';
}

// Appends the digits from one power of ten down to another.
void appendDigits(QString &out, const Decimal &d, int highPower, int lowPower)
{
    for (int p = highPower; p >= lowPower; --p)
        out += QLatin1Char(digitAt(d, p));
}

QString digitsFrom(const Decimal &d, int highPower, int lowPower)
{
    QString out;
    appendDigits(out, d, highPower, lowPower);
    return out;
}

QString signOf(const Decimal &d)
{
    return d.negative && !d.digits.empty() ? QLocale().negativeSign() : QString();
}

// ---- default text of a number -----------------------------------------

QString exponentText(int power)
{
    return QStringLiteral("E%1%2").arg(QChar(power < 0 ? u'-' : u'+')).arg(std::abs(power), 2, 10, QLatin1Char('0'));
}

QString generalText(const Decimal &d, int significant)
{
    if (d.digits.empty())
        return QStringLiteral("0");
    const QString point = QLocale().decimalPoint();
    const int lead = d.exponent - 1; // power of ten of the first digit
    const int last = d.exponent - int(d.digits.size());
    if (lead >= significant || lead < -4) {
        QString mantissa(QLatin1Char(d.digits[0]));
        if (d.digits.size() > 1)
            mantissa += point + QString::fromLatin1(d.digits.c_str() + 1);
        return signOf(d) + mantissa + exponentText(lead);
    }
    // Built in place: prices are written this way a million times in an export.
    QString text;
    text.reserve(qsizetype(d.digits.size()) + 8);
    text += signOf(d);
    appendDigits(text, d, std::max(lead, 0), 0);
    if (last < 0) {
        text += point;
        appendDigits(text, d, -1, last);
    }
    return text;
}

// ---- Format patterns for numbers ----------------------------------------

struct NumberPattern {
    QString prefix;
    QString suffix;
    int wholeZeros = 0;   // "0" placeholders before the point: digits always shown
    bool grouped = false; // "," among the whole-number placeholders
    bool point = false;
    int decimals = 0;     // placeholders after the point
    int fixedDecimals = 0; // up to the last "0" after the point
};

bool isPlaceholder(QChar c)
{
    return c == u'#' || c == u'0' || c == u'.' || c == u',';
}

NumberPattern parseNumberPattern(const QString &pattern)
{
    NumberPattern p;
    qsizetype i = 0;
    while (i < pattern.size() && !(pattern[i] == u'#' || pattern[i] == u'0' || pattern[i] == u'.'))
        p.prefix += pattern[i++];
    for (; i < pattern.size() && isPlaceholder(pattern[i]); ++i) {
        const QChar c = pattern[i];
        if (c == u'.') {
            if (p.point)
                break;
            p.point = true;
        } else if (!p.point) {
            p.wholeZeros += c == u'0' ? 1 : 0;
            p.grouped = p.grouped || c == u',';
        } else if (c != u',') {
            ++p.decimals;
            if (c == u'0')
                p.fixedDecimals = p.decimals;
        }
    }
    p.suffix = pattern.mid(i);
    return p;
}

QString grouped(const QString &digits)
{
    const QString separator = QLocale().groupSeparator();
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

QString formatDecimal(Decimal d, const QString &patternText)
{
    const NumberPattern p = parseNumberPattern(patternText);
    roundToDecimals(d, p.decimals);
    QString whole = d.exponent > 0 ? digitsFrom(d, d.exponent - 1, 0) : QString();
    if (whole.size() < p.wholeZeros)
        whole = QString(p.wholeZeros - whole.size(), u'0') + whole;
    if (p.grouped)
        whole = grouped(whole);
    QString text = p.prefix + whole;
    if (p.point) {
        QString fraction = p.decimals > 0 ? digitsFrom(d, -1, -p.decimals) : QString();
        while (fraction.size() > p.fixedDecimals && fraction.endsWith(u'0'))
            fraction.chop(1);
        text += QLocale().decimalPoint() + fraction;
    }
    return signOf(d) + text + p.suffix;
}

// ---- Format patterns for dates -----------------------------------------

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// The text of one pattern code (a run of one letter), or the run itself when
// it is no code. afterHour tells whether the code before was an hour.
QString dateCodeText(DateValue v, QChar letter, qsizetype run, bool afterHour)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    splitDate(v, y, mo, d);
    splitTime(v, h, mi, s);
    const auto number = [run](int value) { return run == 1 ? QString::number(value) : twoDigits(value); };
    const bool short2 = run <= 2;
    switch (letter.unicode()) {
    case 'd':
        if (short2)
            return number(d);
        break;
    case 'm':
        if (afterHour && short2)
            return number(mi);
        if (short2)
            return number(mo);
        if (run == 3)
            return QLocale().monthName(mo, QLocale::ShortFormat);
        if (run == 4)
            return QLocale().monthName(mo, QLocale::LongFormat);
        break;
    case 'y':
        if (run == 2)
            return twoDigits(y % 100);
        if (run == 4)
            return QString::number(y);
        break;
    case 'h':
        if (short2)
            return number(h);
        break;
    case 'n':
        if (short2)
            return number(mi);
        break;
    case 's':
        if (short2)
            return number(s);
        break;
    }
    return QString(run, letter);
}

bool isDateCode(QChar letter)
{
    return QStringLiteral("dmyhns").contains(letter);
}

} // namespace

QString formatDate(DateValue v, const QString &pattern)
{
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar letter = pattern[i].toLower();
        if (letter == u'/') {
            out += dateSeparator();
            ++i;
            continue;
        }
        if (!isDateCode(letter)) {
            out += pattern[i++];
            continue;
        }
        qsizetype end = i;
        while (end < pattern.size() && pattern[end].toLower() == letter)
            ++end;
        out += dateCodeText(v, letter, end - i, afterHour);
        afterHour = letter == u'h';
        i = end;
    }
    return out;
}

QString shortDateText(DateValue v)
{
    return QLocale().toString(toQDate(v), shortDatePattern());
}

QString dateText(DateValue v)
{
    int h = 0, m = 0, s = 0;
    splitTime(v, h, m, s);
    // The time is written only where it shows: most values are whole days.
    const auto time = [&] { return QLocale().toString(QTime(h, m, s), longTimePattern()); };
    if (toQDate(v) == toQDate(0))
        return time();
    if (h == 0 && m == 0 && s == 0)
        return shortDateText(v);
    return shortDateText(v) + u' ' + time();
}

QString formatNumber(double v, const QString &pattern)
{
    if (pattern.isEmpty())
        return doubleToText(v);
    return formatDecimal(toDecimal(v, DoubleDigits), pattern);
}

QString formatSingle(Single v, const QString &pattern)
{
    if (pattern.isEmpty())
        return singleToText(v);
    return formatDecimal(toDecimal(v, SingleDigits), pattern);
}

QString singleToText(Single v)
{
    return generalText(toDecimal(v, SingleDigits), SingleDigits);
}

QString doubleToText(double v)
{
    return generalText(toDecimal(v, DoubleDigits), DoubleDigits);
}

} // namespace rt
