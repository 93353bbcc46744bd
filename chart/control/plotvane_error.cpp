#include "chart/control/plotvane.h"

namespace chart {

Plotvane::Error::Error(qint32 number, const QString &description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description)
{
}

// Defined here, so the type's identity lives in the library alone and a
// host's catch matches what the library throws.
Plotvane::Error::~Error() = default;

} // namespace chart
