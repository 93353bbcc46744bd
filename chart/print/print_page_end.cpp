// The last stretch of the printed page.

#include "chart/print/print_steps.h"
#include "platform/runtime/errors.h"

namespace chart::print {

void PrintPageEnd(PrintPage &page)
{
    // The end of the document is attempted whatever failed before it.
    rt::skipOnError([&] { page.printer.endDoc(); });
}

} // namespace chart::print
