#pragma once
// Helpers shared by the tests: temporary folders, the bundled quote files.

#include <QString>

namespace testenv {

// A fresh empty folder under the test's temporary root, removed at exit.
QString makeTempDir();
// The folder holding the bundled quote files (data/ of the source tree).
QString dataDir();
// Points XDG_CONFIG_HOME at a fresh empty folder: an empty settings store.
void freshSettingsStore();

} // namespace testenv
