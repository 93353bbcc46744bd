/*
 * Reaches host members by walking up the control's parent chain, starting at its parent; a null
 * control or a chain with no match fails with 438.
 */
#include "host_access.h"

#include "platform/runtime/errors.h"

#include <QComboBox>
#include <QWidget>

namespace chart {

QVariant hostProperty(QWidget *control, const char *name)
{
    for (QObject *owner = control ? control->parent() : nullptr; owner; owner = owner->parent()) {
        QVariant value = owner->property(name);
        if (value.isValid())
            return value;
    }
    rt::raiseError(rt::ErrNoSuchMember);
}

void setHostListIndex(QWidget *control, const char *name, int index)
{
    const QString member = QLatin1String(name);
    for (QObject *owner = control ? control->parent() : nullptr; owner; owner = owner->parent()) {
        QObject *found = owner->findChild<QObject *>(member);
        if (!found)
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(found)) {
            combo->setCurrentIndex(index);
            return;
        }
        if (found->property("ListIndex").isValid()) {
            found->setProperty("ListIndex", index);
            return;
        }
        // A member found under a nearer ancestor that has no list index ends the search; farther
        // ancestors are not tried.
        break;
    }
    rt::raiseError(rt::ErrNoSuchMember);
}

} // namespace chart
