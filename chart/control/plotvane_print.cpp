// The control's print member: the current chart on one printed page.

#include "chart/control/plotvane_p.h"

#include "chart/control/deletion_watch.h"
#include "chart/print/print_chart.h"
#include "chart/print/print_destination.h"
#include "platform/runtime/errors.h"
#include "platform/surface/printer_surface.h"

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
    // window events run; only a page that was not written says so, in a
    // message box naming the file and why.
    QString notPrinted;
    try {
        const print::PrintInputs inputs = print::GatherPrintInputs(d_->s_);
        const std::unique_ptr<surface::Surface> printer = print::OpenPrinter(inputs.Symbol);
        print::PrintChart(*printer, inputs);
    } catch (const rt::RuntimeError &e) {
        if (e.number() == surface::ErrPrinter)
            notPrinted = e.description();
    }
    if (notPrinted.isEmpty())
        return;
    returnIfDeleted([&] {
        d_->message(QStringLiteral("The chart was not printed.") + QStringLiteral("\r\n") + notPrinted,
                    ui::Buttons::OK, ui::Icon::Exclamation);
    });
}

} // namespace chart
