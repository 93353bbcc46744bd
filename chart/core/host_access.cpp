/*
 * Looks a named property up through a control's parents, nearest first, and raises the
 * no-such-member error when none holds a valid value.
 */
#include "host_access.h"

#include "platform/runtime/errors.h"

#include <QWidget>

namespace chart {

QVariant hostProperty(QWidget *control, const char *name)
{
    // The control itself is never asked; a null control goes straight to the error.
    for (QObject *owner = control ? control->parent() : nullptr; owner; owner = owner->parent()) {
        QVariant value = owner->property(name);
        if (value.isValid())
            return value;
    }
    rt::raiseError(rt::ErrNoSuchMember);
}

} // namespace chart
