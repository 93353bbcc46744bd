#pragma once
// The program's version as the build gives it (major.minor.revision), and the
// first page's title made from it.

#include <QString>

namespace wizardshared {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// prefix followed by "major.minor.revision", each in decimal without leading
// zeros.
QString titleWithVersion(const QString &prefix, const ProgramVersion &version);

} // namespace wizardshared

// The version of the program being built: qm_program_version() in
// wizardshared/CMakeLists.txt defines the three numbers for a target.
#if defined(QM_PROGRAM_VERSION_MAJOR)
#define QM_PROGRAM_VERSION                                                                          \
    (::wizardshared::ProgramVersion{QM_PROGRAM_VERSION_MAJOR, QM_PROGRAM_VERSION_MINOR,                   \
                              QM_PROGRAM_VERSION_REVISION})
#endif
