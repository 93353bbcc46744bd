// GetStockParameters, CreateStockParameters and GetCompanyName of
// clsImportSettings: the Stock_Info_t row of the current symbol.

#include "company_lookup.h"
#include "import_settings.h"
#include "source_row.h"

#include "platform/db/symbols.h"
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
    // Blanks around a symbol (files written with ", " between fields) are no part of it.
    const QString symbol = cell.isNull() ? QString() : cell.characters().trimmed();
    if (symbol.isEmpty())
        rt::raiseError(rt::ErrInvalidNull, QStringLiteral("No data for field 'Symbol'."));
    return symbol;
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
    const StockRowset::Row *row = rst_stock.find(Symbol);
    CompanyName.clear();
    if (!row) {
        CreateStockParameters();
        return;
    }
    StockID = stockIdOf(row->id, row->symbol);
    CompanyName = row->companyName;
    if (CompanyName.isEmpty() || CompanyName == Symbol) {
        const QString name = GetCompanyName();
        CompanyName = name;
        if (row->companyName != name)
            rst_stock.updateCompanyName(*row, name);
    }
}

void clsImportSettings::CreateStockParameters()
{
    const QString name = GetCompanyName();
    db::Connection &conn = rst_stock.connection();
    const QString stored = db::storedSymbol(Symbol);
    conn.execute(QStringLiteral("INSERT INTO Stock_Info_t (Symbol, Exchange, CompanyName) VALUES (?, ?, ?)"),
                 {stored, QStringLiteral("N/A"), name});
    db::Recordset max = conn.query(QStringLiteral("SELECT Max(ID) FROM Stock_Info_t"));
    const auto id = static_cast<std::int64_t>(max.number(max.fieldName(0)));
    rst_stock.add({id, stored, name});
    StockID = stockIdOf(id, stored);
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
