// GetStockParameters, CreateStockParameters and GetCompanyName of
// clsImportSettings: the Stock_Info_t row of the current symbol.

#include "company_lookup.h"
#include "import_settings.h"
#include "source_row.h"

#include "platform/runtime/errors.h"

namespace importwizard {

namespace {

// StockID holds identifiers up to 32,767 only.
rt::Integer stockIdOf(std::int64_t id, const QString &symbol)
{
    if (id < -32768 || id > 32767)
        rt::raiseError(rt::ErrOverflow,
                       QStringLiteral("The identifier %1 of symbol %2 in Stock_Info_t is beyond 32767, "
                                      "the largest this program can use.")
                           .arg(id)
                           .arg(symbol));
    return static_cast<rt::Integer>(id);
}

// The name the look-up service gives for symbol: its reply without the two
// closing characters; empty when the reply is shorter than that, and without a
// request when no service is set.
QString fetchCompanyName(const QString &symbol)
{
    const QString url = companyLookupUrl(symbol);
    const QString reply = url.isEmpty() ? QString() : HttpGetText(url);
    return reply.size() < 2 ? QString() : reply.left(reply.size() - 2);
}

} // namespace

QString clsImportSettings::SymbolOfFileName(const QString &FileName)
{
    const qsizetype dot = FileName.indexOf(u'.');
    if (dot < 0)
        rt::raiseError(rt::ErrInvalidCall,
                       QStringLiteral("The file name %1 holds no \".\" to end the symbol.").arg(FileName));
    return FileName.left(dot);
}

QString clsImportSettings::SymbolOfLine(const SourceRow &source) const
{
    const texttable::Cell cell = source.cell(FieldColumn(FieldSymbol));
    if (cell.isNull())
        rt::raiseError(rt::ErrInvalidNull, QStringLiteral("No data for field 'Symbol'."));
    return cell.characters();
}

void clsImportSettings::GetStockParameters(const QString &FileName, const SourceRow &source)
{
    if (UseFileName) {
        const qsizetype dot = FileName.indexOf(u'.');
        if (dot < 0 || QStringView(FileName).left(dot) != Symbol)
            Symbol = SymbolOfFileName(FileName);
    } else {
        Symbol = SymbolOfLine(source);
    }
    // Line after line of one file the symbol is the same: upper-cased once.
    if (Symbol != mUpperFrom) {
        mUpperFrom = Symbol;
        mUpperSymbol = Symbol.toUpper();
    }
    const QString &upper = mUpperSymbol;

    if (!rst_stock.eof() && rst_stock.current().symbol != upper)
        rst_stock.findFrom(upper);
    if (rst_stock.eof()) {
        // Rows inserted since it was opened are seen only after a fresh read.
        rst_stock.reopen();
        rst_stock.findFirst(upper);
    }

    CompanyName.clear();
    if (rst_stock.eof()) {
        CreateStockParameters();
        return;
    }
    const StockRowset::Row &row = rst_stock.current();
    StockID = stockIdOf(row.id, row.symbol);
    CompanyName = row.companyName;
    if (CompanyName.isEmpty() || CompanyName == Symbol) {
        const QString name = GetCompanyName();
        CompanyName = name;
        if (row.companyName != name)
            rst_stock.updateCompanyName(name);
    }
}

void clsImportSettings::CreateStockParameters()
{
    const QString name = GetCompanyName();
    db::Connection &conn = rst_stock.connection();
    const QString upper = Symbol.toUpper();
    conn.execute(QStringLiteral("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, ?, ?)"),
                 {upper, QStringLiteral("N/A"), name});
    db::Recordset max = conn.query(QStringLiteral("SELECT Max(ID) FROM Stock_Info_t"));
    StockID = stockIdOf(static_cast<std::int64_t>(max.number(max.fieldName(0))), upper);
}

QString clsImportSettings::GetCompanyName()
{
    // The switch copied from the page's check box at the start of the run: the
    // page takes no input while files are imported, so the two agree.
    if (GetCNFromInternet) {
        // One request per file: a reply without a name is an answer too.
        if (!mFetchedName)
            mFetchedName = fetchCompanyName(Symbol);
        CompanyName = mFetchedName->isEmpty() ? Symbol : *mFetchedName;
    } else {
        CompanyName = Symbol;
    }
    return CompanyName;
}

} // namespace importwizard
