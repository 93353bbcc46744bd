#pragma once
// The file form of a symbol: the name under which a downloaded quote file is
// written (the file is the file form upper-cased, then ".csv"), and the ways
// back from it to the symbol.

#include "platform/runtime/numbers.h"

#include <QString>

namespace chart {

// The file form for the Yahoo and Google Finance replies: the three market
// indexes lose their "^", "." becomes "_" and any other "^" becomes "index"
// (^GSPC -> GSPC, BRK.B -> BRK_B, ^FTSE -> indexFTSE).
// A symbol that cannot name a file (it holds "\", "/", a double quote or a
// NUL character) fails with "Bad file name or number" (52).
QString yahooFileForm(const QString &symbol);

// The file form for the MSN Money replies: its three index codes become
// COMPX_index, INDU_index and INX_index, "." becomes "_" and "CA:" becomes
// "CA_". Fails like yahooFileForm.
QString msnFileForm(const QString &symbol);

// The symbol of a file form (either service's): the index file forms map back
// to ^IXIC, ^DJI and ^GSPC, then "_" becomes "." and "index" becomes "^".
QString symbolFromFileForm(const QString &fileForm);

} // namespace chart
