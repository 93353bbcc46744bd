#pragma once
// Checks shared by the tests: the error number a call raises, a default
// locale set for one test, and texts shown as text in failure messages.

#include "platform/runtime/errors.h"

#include <QLocale>
#include <QString>
#include <ostream>

// Lets GoogleTest show texts as text.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace testenv {

// The run-time error number a call raises, 0 when it raises none.
template <class F>
int errorNumberOf(F &&f)
{
    try {
        f();
    } catch (const rt::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

// Sets the default locale for one test and restores en_US, the tests' default.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale &locale) { QLocale::setDefault(locale); }
    explicit LocaleGuard(const char *name) : LocaleGuard(QLocale(QString::fromLatin1(name))) {}
    ~LocaleGuard() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    LocaleGuard(const LocaleGuard &) = delete;
    LocaleGuard &operator=(const LocaleGuard &) = delete;
};

} // namespace testenv
