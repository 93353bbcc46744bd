#pragma once
// Run-time errors: one exception type carrying the error number and its text,
// and the helpers for the failure styles the system uses.

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace rt {

enum ErrorNumber : std::int32_t {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscript = 9,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrBadFileName = 52,
    ErrFileNotFound = 53,
    ErrFileAlreadyOpen = 55,
    ErrPermissionDenied = 70,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
    ErrInvalidNull = 94,
    ErrObjectRequired = 424,
    ErrNoSuchMember = 438,
    ErrInvalidPicture = 481,
};

// The general failure code of the database layer (0x80004005).
constexpr std::int32_t ErrGeneralFailure = static_cast<std::int32_t>(0x80004005u);

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(std::int32_t number, const QString &description);
    std::int32_t number() const noexcept { return number_; }
    const QString &description() const noexcept { return description_; }

private:
    std::int32_t number_;
    QString description_;
};

// The standard text for an error number ("Overflow", "Subscript out of range", ...).
QString errorText(std::int32_t number);

// Throws RuntimeError with the number and, when description is empty, its standard text.
[[noreturn]] void raiseError(std::int32_t number, const QString &description = QString());

// "Each failing step skipped": runs one step and swallows its run-time error.
// Returns true when the step completed.
template <class Step>
bool skipOnError(Step &&step)
{
    try {
        step();
        return true;
    } catch (const RuntimeError &) {
        return false;
    }
}

// "Ends silently at the first failure": runs the whole body, swallowing a run-time error.
template <class Body>
bool endSilentlyOnError(Body &&body)
{
    return skipOnError(static_cast<Body &&>(body));
}

} // namespace rt
