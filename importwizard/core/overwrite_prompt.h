#pragma once
// The question the engine asks before it replaces the stored prices of a
// symbol, behind a small interface: the program installs its window, tests
// answer it themselves.

#include <QString>

namespace importwizard {

class OverwritePrompt {
public:
    virtual ~OverwritePrompt() = default;
    // Asks about symbol, modally, and returns SkipSymbol: true to leave the
    // symbol alone (also when the question was closed), false to replace its
    // prices. An "overwrite all" answer sets OverwriteAll of gSettings.
    virtual bool Ask(const QString &symbol) = 0;
};

// The prompt the engine uses. With none installed, asking fails (invalid
// procedure call, 5), which fails the file.
OverwritePrompt &overwritePrompt();
void setOverwritePrompt(OverwritePrompt *prompt); // nullptr: none

} // namespace importwizard
