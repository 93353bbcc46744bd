/*
 * Converts text to numbers, switches and dates. A number is scanned into sign, digit strings and
 * exponent using the current locale's signs, group separator and decimal point, then parsed by
 * std::from_chars from a plain ASCII form. A date goes to readLocaleDateText first; failing that,
 * the text is tokenized. The time starts at the first number followed by ":", and the tokens
 * before it must form three date fields. Text that cannot be read raises ErrTypeMismatch.
 */
#include "convert.h"

#include "dates.h"
#include "errors.h"
#include "locale_date_text.h"

#include <QList>
#include <QLocale>

#include <charconv>
#include <optional>
#include <string>

namespace rt {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// ---- numbers -------------------------------------------------------------

// A number as read from text: its sign, its digits before and after the
// decimal separator, and its exponent.
struct DecimalText {
    bool negative = false;
    std::string wholeDigits;
    std::string fractionDigits;
    long exponent = 0;
};

// Keeps a reference to the text, which must outlive it, as the local text in scanNumber does.
class Scanner {
public:
    explicit Scanner(const QString &text) : text_(text) {}

    bool atEnd() const { return i_ >= text_.size(); }
    QChar peek() const { return atEnd() ? QChar() : text_[i_]; }
    bool accept(const QString &token)
    {
        // An empty token would always match without moving, and the group-separator loop in
        // scanNumber would never end.
        if (token.isEmpty() || !QStringView(text_).mid(i_).startsWith(token))
            return false;
        i_ += token.size();
        return true;
    }
    std::string digits()
    {
        std::string out;
        while (isAsciiDigit(peek()))
            out += char(text_[i_++].unicode());
        return out;
    }

private:
    const QString &text_;
    qsizetype i_ = 0;
};

bool acceptSign(Scanner &s, bool &negative)
{
    const QLocale locale;
    if (s.accept(locale.negativeSign()) || s.accept(QStringLiteral("-"))) {
        negative = true;
        return true;
    }
    return s.accept(locale.positiveSign()) || s.accept(QStringLiteral("+"));
}

// "e12", "E-3": the exponent, capped far beyond any double's range.
bool acceptExponent(Scanner &s, long &exponent)
{
    if (!s.accept(QStringLiteral("e")) && !s.accept(QStringLiteral("E")))
        return true;
    bool negative = false;
    acceptSign(s, negative);
    const std::string d = s.digits();
    if (d.empty())
        return false;
    long value = 0;
    for (char c : d)
        value = std::min(value * 10 + (c - '0'), 1000000L);
    exponent = negative ? -value : value;
    return true;
}

std::optional<DecimalText> scanNumber(const QString &raw)
{
    const QString text = raw.trimmed();
    const QLocale locale;
    Scanner s(text);
    DecimalText n;
    acceptSign(s, n.negative);
    for (;;) {
        const std::string d = s.digits();
        n.wholeDigits += d;
        // Group separators are taken only after some digits: with "," as separator, "1,234" reads
        // as 1234, while a leading "," is not read as grouping.
        if (n.wholeDigits.empty() || !s.accept(locale.groupSeparator()))
            break;
    }
    if (s.accept(locale.decimalPoint()))
        n.fractionDigits = s.digits();
    // A sign alone or a lone decimal point is no number; "5." and ".5" both are.
    if (n.wholeDigits.empty() && n.fractionDigits.empty())
        return std::nullopt;
    if (!acceptExponent(s, n.exponent) || !s.atEnd())
        return std::nullopt;
    return n;
}

// The power of ten of the leading significant digit (the number is not zero).
long leadingPower(const DecimalText &n)
{
    // Example: digits "00123" with exponent 2 give 5 - 2 - 1 + 2 = 4, as 12300 is 1.23e4; "0.004"
    // gives -2 - 1 = -3.
    const auto firstWhole = n.wholeDigits.find_first_not_of('0');
    if (firstWhole != std::string::npos)
        return long(n.wholeDigits.size() - firstWhole) - 1 + n.exponent;
    const auto firstFraction = n.fractionDigits.find_first_not_of('0');
    return -long(firstFraction) - 1 + n.exponent;
}

double toDouble(const DecimalText &n)
{
    // Rebuilt in ASCII, for example "-12.5e3", because from_chars ignores the locale; an empty
    // part becomes "0".
    const std::string plain = (n.negative ? "-" : "") + (n.wholeDigits.empty() ? "0" : n.wholeDigits) + "." +
                              (n.fractionDigits.empty() ? "0" : n.fractionDigits) + "e" +
                              std::to_string(n.exponent);
    double value = 0;
    const std::errc ec = std::from_chars(plain.data(), plain.data() + plain.size(), value).ec;
    // A leading digit above the units place means too large, as with "1e400" (power 400), which
    // raises ErrOverflow; otherwise the value is too small, as "1e-400", and reads as 0.
    if (ec == std::errc::result_out_of_range) {
        if (leadingPower(n) > 0)
            raiseError(ErrOverflow);
        return 0.0;
    }
    if (ec != std::errc())
        raiseError(ErrTypeMismatch);
    return value;
}

// ---- dates ---------------------------------------------------------------

struct Token {
    enum Kind { Number, Word, Mark } kind;
    QString text;
};

// Runs of digits, runs of letters, runs of blanks (as one " ") and single other characters.
QList<Token> tokenize(const QString &text)
{
    // Example: "12 Mar, 2024 9:30 PM" gives 12, " ", Mar, ",", " ", 2024, " ", 9, ":", 30, " ",
    // PM.
    QList<Token> tokens;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i + 1;
        Token::Kind kind = Token::Mark;
        if (isAsciiDigit(text[i])) {
            kind = Token::Number;
            while (end < text.size() && isAsciiDigit(text[end]))
                ++end;
        } else if (text[i].isLetter()) {
            kind = Token::Word;
            while (end < text.size() && text[end].isLetter())
                ++end;
        } else if (text[i].isSpace()) {
            while (end < text.size() && text[end].isSpace())
                ++end;
            tokens.append({Token::Mark, QStringLiteral(" ")});
            i = end;
            continue;
        }
        tokens.append({kind, text.mid(i, end - i)});
        i = end;
    }
    return tokens;
}

bool isMark(const QList<Token> &tokens, qsizetype i, QChar mark)
{
    return i < tokens.size() && tokens[i].kind == Token::Mark && tokens[i].text == mark;
}

// A number of a date or time field; fields longer than any valid one are refused.
std::optional<int> fieldValue(const Token &t)
{
    // Nine digits always fit an int, so toInt cannot overflow.
    if (t.kind != Token::Number || t.text.size() > 9)
        return std::nullopt;
    return t.text.toInt();
}

int monthOfName(const QString &word)
{
    // Names of the current locale and of the C locale, long and short, in running and standalone
    // form; a trailing abbreviation dot is dropped, so the word matches with or without it.
    const QLocale locales[] = {QLocale(), QLocale::c()};
    for (int m = 1; m <= 12; ++m) {
        for (const QLocale &l : locales) {
            const QString names[] = {l.monthName(m), l.monthName(m, QLocale::ShortFormat),
                                     l.standaloneMonthName(m), l.standaloneMonthName(m, QLocale::ShortFormat)};
            for (QString name : names) {
                if (name.endsWith(u'.'))
                    name.chop(1);
                if (word.compare(name, Qt::CaseInsensitive) == 0)
                    return m;
            }
        }
    }
    return 0;
}

int yearOfField(const Token &t, int value)
{
    if (t.text.size() > 2)
        return value;
    // Two digits or fewer: 00-29 become 2000-2029 and 30-99 become 1930-1999. Longer fields are
    // taken as written, so "0024" is 24 and is refused by validDate.
    return value < 30 ? 2000 + value : 1900 + value;
}

std::optional<QDate> validDate(int y, int m, int d)
{
    if (y < 100 || y > 9999 || !QDate::isValid(y, m, d))
        return std::nullopt;
    return QDate(y, m, d);
}

// Three numbers in the given order of "D", "M" and "Y".
std::optional<QDate> dateInOrder(const QList<Token> &fields, const QString &order)
{
    int y = 0, m = 0, d = 0;
    for (qsizetype i = 0; i < 3; ++i) {
        const auto v = fieldValue(fields[i]);
        if (!v)
            return std::nullopt;
        if (order[i] == u'Y')
            y = yearOfField(fields[i], *v);
        else if (order[i] == u'M')
            m = *v;
        else
            d = *v;
    }
    return validDate(y, m, d);
}

std::optional<QDate> dateOfNumbers(const QList<Token> &fields)
{
    // A first field of three or more digits is a year: "2024-03-12" reads as year, month, day.
    if (fields[0].text.size() >= 3)
        return dateInOrder(fields, QStringLiteral("YMD"));
    // The first valid order wins: with a month-first local order, "13/02/24" fails as MDY and
    // reads as 13 February 2024 once DMY is tried.
    const QString orders[] = {shortDateOrder(), QStringLiteral("MDY"), QStringLiteral("DMY")};
    for (const QString &order : orders) {
        if (const auto date = dateInOrder(fields, order))
            return date;
    }
    return std::nullopt;
}

std::optional<QDate> dateWithMonthName(const QList<Token> &fields)
{
    QList<Token> numbers;
    int m = 0;
    for (const Token &t : fields) {
        if (t.kind == Token::Word)
            m = monthOfName(t.text);
        else
            numbers.append(t);
    }
    const auto first = fieldValue(numbers[0]);
    const auto second = fieldValue(numbers[1]);
    if (m == 0 || !first || !second)
        return std::nullopt;
    // A first number of three or more digits is the year ("2024 Mar 12"); otherwise it is the day
    // and the second number the year ("12 Mar 2024", "Mar 12, 2024").
    if (numbers[0].text.size() >= 3)
        return validDate(*first, m, *second);
    return validDate(yearOfField(numbers[1], *second), m, *first);
}

bool isDateMark(const QString &mark)
{
    return QStringLiteral(" /-.,").contains(mark) || dateSeparator().contains(mark);
}

// The fields of the date part (tokens before the time); nullopt when a token
// is neither a field nor a date separator, or the text starts with a separator.
std::optional<QList<Token>> dateFields(const QList<Token> &tokens, qsizetype end)
{
    QList<Token> fields;
    for (qsizetype i = 0; i < end; ++i) {
        if (tokens[i].kind != Token::Mark)
            fields.append(tokens[i]);
        else if (i == 0 || !isDateMark(tokens[i].text))
            return std::nullopt;
    }
    return fields;
}

std::optional<QDate> dateOfFields(const QList<Token> &fields)
{
    // Exactly three fields, with one month word or none; two words or more are refused.
    if (fields.size() != 3)
        return std::nullopt;
    qsizetype words = 0;
    for (const Token &t : fields)
        words += t.kind == Token::Word ? 1 : 0;
    if (words == 0)
        return dateOfNumbers(fields);
    if (words == 1)
        return dateWithMonthName(fields);
    return std::nullopt;
}

// Where the time starts: the first number followed by ":".
qsizetype timeStart(const QList<Token> &tokens)
{
    // In the tokenize example, 9 is the first number followed by ":", so the date part is the
    // seven tokens before it.
    for (qsizetype i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Number && isMark(tokens, i + 1, u':'))
            return i;
    }
    return tokens.size();
}

// 0 without an AM or PM word, 1 for AM, 2 for PM, -1 for any other word.
int dayHalf(const QString &word)
{
    const QLocale locale;
    if (word.compare(locale.amText(), Qt::CaseInsensitive) == 0 || word.compare(u"AM", Qt::CaseInsensitive) == 0)
        return 1;
    if (word.compare(locale.pmText(), Qt::CaseInsensitive) == 0 || word.compare(u"PM", Qt::CaseInsensitive) == 0)
        return 2;
    return -1;
}

// "h:mm", "h:mm:ss", each optionally followed by AM or PM: seconds of the day.
std::optional<int> timeOfDay(const QList<Token> &tokens, qsizetype i)
{
    int parts[3] = {0, 0, 0};
    qsizetype n = 0;
    for (;;) {
        const auto v = i < tokens.size() ? fieldValue(tokens[i]) : std::nullopt;
        if (!v)
            return std::nullopt;
        parts[n++] = *v;
        ++i;
        if (n == 3 || !isMark(tokens, i, u':'))
            break;
        ++i;
    }
    if (isMark(tokens, i, u' '))
        ++i;
    int half = 0;
    if (i < tokens.size()) {
        // At most one token may follow the time, after an optional blank, and it must be an AM or
        // PM word; a number or mark there refuses the text.
        half = tokens[i].kind == Token::Word ? dayHalf(tokens[i].text) : -1;
        ++i;
    }
    int h = parts[0];
    const bool hourOk = half == 0 ? h <= 23 : h <= 12;
    if (half < 0 || i != tokens.size() || !hourOk || parts[1] > 59 || parts[2] > 59)
        return std::nullopt;
    // Example: "12:15 AM" gives hour 12 % 12 = 0, so 900 seconds; "9:30 PM" gives 21 * 3600 + 30 *
    // 60 = 77400.
    if (half != 0)
        h = h % 12 + (half == 2 ? 12 : 0);
    return h * 3600 + parts[1] * 60 + parts[2];
}

} // namespace

double textToDouble(const QString &text)
{
    const auto n = scanNumber(text);
    if (!n)
        raiseError(ErrTypeMismatch);
    return toDouble(*n);
}

Single textToSingle(const QString &text)
{
    // Read as a double first, then narrowed by CSng; Integer and Long go the same way through CInt
    // and CLng.
    return CSng(textToDouble(text));
}

Integer textToInteger(const QString &text)
{
    return CInt(textToDouble(text));
}

Long textToLong(const QString &text)
{
    return CLng(textToDouble(text));
}

Integer textToSwitch(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return SwitchOn;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return SwitchOff;
    return toSwitch(textToDouble(t) != 0.0);
}

DateValue textToDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A text that readLocaleDateText accepts is used as it returns it; the token parse below is
    // the fallback.
    if (const auto value = readLocaleDateText(trimmed))
        return *value;
    const QList<Token> tokens = tokenize(trimmed);
    const qsizetype timeAt = timeStart(tokens);
    const auto fields = dateFields(tokens, timeAt);
    // Only empty text has no fields and no time here; a date part with a refused mark fails too.
    if (!fields || (fields->isEmpty() && timeAt == tokens.size()))
        raiseError(ErrTypeMismatch);
    std::optional<int> seconds = 0;
    if (timeAt < tokens.size())
        seconds = timeOfDay(tokens, timeAt);
    if (!seconds)
        raiseError(ErrTypeMismatch);
    if (fields->isEmpty())
        return timeSerial(0, 0, *seconds);
    const auto date = dateOfFields(*fields);
    if (!date)
        raiseError(ErrTypeMismatch);
    // When the token parse reads the tokenize example, this joins 12 March 2024 with 77400
    // seconds.
    return dateAtTime(fromQDate(*date), timeSerial(0, 0, *seconds));
}

} // namespace rt
