/*
 * Keeps a single installed prompt pointer that it does not own, and raises an error instead of
 * giving a null reference when none is set.
 */
#include "overwrite_prompt.h"

#include "platform/runtime/errors.h"

namespace importwizard {

namespace {
OverwritePrompt *installed = nullptr;
}

OverwritePrompt &overwritePrompt()
{
    if (!installed)
        rt::raiseError(rt::ErrInvalidCall, QStringLiteral("No window is there to ask whether to overwrite stored prices."));
    return *installed;
}

void setOverwritePrompt(OverwritePrompt *prompt)
{
    installed = prompt;
}

} // namespace importwizard
