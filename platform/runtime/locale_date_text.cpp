#include "locale_date_text.h"

#include "date_pattern.h"
#include "dates.h"

#include <QDate>
#include <QLocale>

namespace rt {

namespace {

// What a text gave for the fields of a pattern; -1 for a field it has not.
struct DateFields {
    int year = -1, month = -1, day = -1;
    int hour = -1, minute = -1, second = -1;
    int half = 0; // 0 none, 1 the morning text, 2 the afternoon text
};

// The text of a pattern literal as QLocale writes it: quotes removed, a
// doubled quote as one quote.
QString literalText(const QString &literal)
{
    QString out;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        if (literal[i] != u'\'')
            out += literal[i];
        else if (i + 1 < literal.size() && literal[i + 1] == u'\'')
            out += literal[++i];
    }
    return out;
}

// Walks a text along the parts of one pattern.
class FieldReader {
public:
    explicit FieldReader(const QString &text) : text_(text) {}

    bool atEnd() const { return i_ == text_.size(); }

    bool literal(const QString &expected)
    {
        if (!QStringView(text_).mid(i_).startsWith(expected))
            return false;
        i_ += expected.size();
        return true;
    }

    // From minDigits to maxDigits decimal digits of any script.
    std::optional<int> number(int minDigits, int maxDigits)
    {
        int value = 0;
        int count = 0;
        while (count < maxDigits && i_ < text_.size()) {
            const bool pair = text_[i_].isHighSurrogate() && i_ + 1 < text_.size();
            const char32_t c = pair ? QChar::surrogateToUcs4(text_[i_], text_[i_ + 1]) : text_[i_].unicode();
            const int digit = QChar::digitValue(c);
            if (digit < 0)
                break;
            value = value * 10 + digit;
            ++count;
            i_ += pair ? 2 : 1;
        }
        if (count < minDigits)
            return std::nullopt;
        return value;
    }

    // The first of the names (in any letter case), as its index from 0; the
    // longest is taken where one name begins another.
    std::optional<int> oneOf(const QStringList &names)
    {
        std::optional<int> found;
        qsizetype length = 0;
        for (qsizetype n = 0; n < names.size(); ++n) {
            const qsizetype size = names[n].size();
            if (size > length && QStringView(text_).mid(i_, size).compare(names[n], Qt::CaseInsensitive) == 0) {
                found = int(n);
                length = size;
            }
        }
        i_ += length;
        return found;
    }

private:
    const QString &text_;
    qsizetype i_ = 0;
};

// The month names a short date may show ("d MMM yyyy"), month m at m - 1 of
// each twelve.
QStringList monthNames()
{
    const QLocale locale;
    QStringList names;
    for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
        for (int m = 1; m <= 12; ++m)
            names.append(locale.monthName(m, format));
        for (int m = 1; m <= 12; ++m)
            names.append(locale.standaloneMonthName(m, format));
    }
    return names;
}

// The three forms of the default locale and the names their fields may show,
// made once for each locale set: cells and quote lines are read a hundred
// thousand at a time.
struct LocaleForms {
    QLocale locale;
    QList<PatternPart> date, time, dateAndTime;
    QStringList months; // monthNames()
    QStringList halves; // the morning and the afternoon text
};

bool isField(const QList<PatternPart> &parts, qsizetype i, QChar letter)
{
    return i < parts.size() && parts[i].field && parts[i].text[0].toUpper() == letter;
}

// Reads one field into f; false when the text does not hold it there.
bool readField(FieldReader &in, const QString &code, DateFields &f, const LocaleForms &forms)
{
    const QChar letter = code[0];
    const auto into = [&](int &target, int minDigits, int maxDigits) {
        const auto v = in.number(minDigits, maxDigits);
        target = v.value_or(-1);
        return v.has_value();
    };
    switch (letter.unicode()) {
    case 'y':
        return code.size() == 4 && into(f.year, 4, 4);
    case 'M':
        if (code.size() <= 2)
            return into(f.month, 1, 2);
        if (const auto m = in.oneOf(forms.months)) {
            f.month = *m % 12 + 1;
            return true;
        }
        return false;
    case 'd':
        return code.size() <= 2 && into(f.day, 1, 2);
    case 'H':
    case 'h':
        return code.size() <= 2 && into(f.hour, 1, 2);
    case 'm':
        return code.size() <= 2 && into(f.minute, 1, 2);
    case 's':
        return code.size() <= 2 && into(f.second, 1, 2);
    case 'A':
    case 'a': {
        const auto half = in.oneOf(forms.halves);
        f.half = half ? *half + 1 : 0;
        return half.has_value();
    }
    default:
        // Letters that are no code stand for themselves, as QLocale writes them.
        return in.literal(code);
    }
}

std::optional<DateFields> readFields(const QString &text, const QList<PatternPart> &parts,
                                    const LocaleForms &forms)
{
    FieldReader in(text);
    DateFields f;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const PatternPart &p = parts[i];
        if (!p.field) {
            if (!in.literal(literalText(p.text)))
                return std::nullopt;
            continue;
        }
        if (!readField(in, p.text, f, forms))
            return std::nullopt;
        // "AP" and "ap" are one code: the day-half text.
        if ((p.text == u"A" || p.text == u"a") && isField(parts, i + 1, u'P') && parts[i + 1].text.size() == 1)
            ++i;
    }
    if (!in.atEnd())
        return std::nullopt;
    return f;
}

std::optional<DateValue> dayOf(const DateFields &f)
{
    if (!QDate::isValid(f.year, f.month, f.day) || f.year < 100)
        return std::nullopt;
    return fromQDate(QDate(f.year, f.month, f.day));
}

std::optional<DateValue> timeOf(const DateFields &f)
{
    int h = f.hour;
    const bool hourOk = f.half == 0 ? h >= 0 && h <= 23 : h >= 0 && h <= 12;
    if (!hourOk || f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 59)
        return std::nullopt;
    if (f.half != 0)
        h = h % 12 + (f.half == 2 ? 12 : 0);
    return timeSerial(h, f.minute, f.second);
}


const LocaleForms &localeForms()
{
    thread_local std::optional<LocaleForms> forms;
    const QLocale current;
    if (!forms || !(forms->locale == current)) {
        const QList<PatternPart> date = splitPattern(shortDatePattern());
        const QList<PatternPart> time = splitPattern(longTimePattern());
        forms = LocaleForms{current,
                            date,
                            time,
                            date + QList<PatternPart>{{QStringLiteral(" "), false}} + time,
                            monthNames(),
                            {current.amText(), current.pmText()}};
    }
    return *forms;
}

} // namespace

std::optional<DateValue> readLocaleDateText(const QString &text)
{
    const LocaleForms &forms = localeForms();
    if (const auto f = readFields(text, forms.dateAndTime, forms)) {
        const auto day = dayOf(*f);
        const auto at = timeOf(*f);
        if (day && at)
            return dateAtTime(*day, *at);
        return std::nullopt;
    }
    if (const auto f = readFields(text, forms.date, forms))
        return dayOf(*f);
    if (const auto f = readFields(text, forms.time, forms))
        return timeOf(*f);
    return std::nullopt;
}

} // namespace rt
