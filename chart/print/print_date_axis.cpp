// The date axis of the printed page.

#include "chart/print/print_colors.h"
#include "chart/print/print_steps.h"
#include "platform/runtime/errors.h"

namespace chart::print {

void PrintDateAxis(PrintPage &page)
{
    const PrintInputs &in = page.in;
    rt::skipOnError([&] {
        const rt::Integer days = rt::iadd(rt::isub(in.EndingIndex, in.StartingIndex), 2);
        page.PrintBarWidth = rt::CSng(rt::ddiv(page.layout.SW - 750, days));
    });
}

} // namespace chart::print
