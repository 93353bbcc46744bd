/*
 * Builds the run-time error exception and gives each known error number its standard text;
 * raiseError joins the two, so a caller that passes no description gets that text.
 */
#include "errors.h"

namespace rt {

// The description is kept both as the std::runtime_error message, so what() returns it, and as the
// QString that description() returns.
RuntimeError::RuntimeError(std::int32_t number, const QString &description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description)
{
}

QString errorText(std::int32_t number)
{
    switch (number) {
    case ErrInvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case ErrOverflow: return QStringLiteral("Overflow");
    case ErrOutOfMemory: return QStringLiteral("Out of memory");
    case ErrSubscript: return QStringLiteral("Subscript out of range");
    case ErrDivisionByZero: return QStringLiteral("Division by zero");
    case ErrTypeMismatch: return QStringLiteral("Type mismatch");
    case ErrBadFileName: return QStringLiteral("Bad file name or number");
    case ErrFileNotFound: return QStringLiteral("File not found");
    case ErrFileAlreadyOpen: return QStringLiteral("File already open");
    case ErrPermissionDenied: return QStringLiteral("Permission denied");
    case ErrPathFileAccess: return QStringLiteral("Path/File access error");
    case ErrPathNotFound: return QStringLiteral("Path not found");
    case ErrInvalidNull: return QStringLiteral("Invalid use of Null");
    case ErrObjectRequired: return QStringLiteral("Object required");
    case ErrNoSuchMember: return QStringLiteral("Object doesn't support this property or method");
    case ErrInvalidPicture: return QStringLiteral("Invalid picture");
    case ErrGeneralFailure: return QStringLiteral("Unspecified error");
    // Any number not listed above falls back to this generic text.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void raiseError(std::int32_t number, const QString &description)
{
    // For example, raiseError(ErrOverflow) throws number 6 with "Overflow"; a non-empty
    // description replaces the standard text.
    throw RuntimeError(number, description.isEmpty() ? errorText(number) : description);
}

} // namespace rt
