// The control's print member: the current chart on one printed page.

#include "chart/control/plotvane_p.h"

#include "chart/control/deletion_watch.h"
#include "chart/print/print_chart.h"
#include "chart/print/print_destination.h"
#include "platform/runtime/errors.h"

namespace chart {

void Plotvane::DoPrint()
{
    if (d_->s_.Symbol.isEmpty()) {
        returnIfDeleted([this] {
            d_->message(QStringLiteral("There is no chart to print"), ui::Buttons::OK, ui::Icon::Exclamation);
        });
        return;
    }
    // Nothing is checked beyond the symbol (a symbol without prices still
    // prints a page), and no failure leaves the member. Printing lets no
    // window events run.
    rt::skipOnError([&] {
        const print::PrintInputs inputs = print::GatherPrintInputs(d_->s_);
        const std::unique_ptr<surface::Surface> printer = print::OpenPrinter(inputs.Symbol);
        print::PrintChart(*printer, inputs);
    });
}

} // namespace chart
