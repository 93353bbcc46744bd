#pragma once
// Sets QLocale's default for one test and restores en_US, the tests' default.

#include "platform/runtime/errors.h"

#include <QLocale>
#include <QString>

#include <ostream>

// Lets GoogleTest show texts as text.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

class LocaleGuard {
public:
    explicit LocaleGuard(const char *name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~LocaleGuard() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    LocaleGuard(const LocaleGuard &) = delete;
    LocaleGuard &operator=(const LocaleGuard &) = delete;
};

// The error number a call raises, 0 when it raises none.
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
