#pragma once
// Members of the host that contains the control, reached by name (late bound),
// the way the control finds what its host exposes without knowing its type.

#include <QVariant>

class QWidget;

namespace chart {

// The value of the property `name` of the nearest widget above the control
// (its parent, then the parent's parent, ...) that has one, declared or
// dynamic. Fails with "Object doesn't support this property or method" (438)
// when no ancestor has it.
QVariant hostProperty(QWidget *control, const char *name);

// Sets the list index of the host member of object name `name`, the first
// found under the control's parent, then under the parent's parent, ...: the
// current index of a combo box, or else the member's property "ListIndex".
// Fails with 438 when no such member exists or it has no list index.
void setHostListIndex(QWidget *control, const char *name, int index);

} // namespace chart
