// The parser factory and the front-end registry; see parserfactory.h.
#include "facade/parserfactory.h"

#include <array>
#include <string>

#include "core/kxerror.h"
#include "core/kxyacclib.h"
#include "dialects/access/accessfrontend.h"
#include "dialects/db2/db2frontend.h"
#include "dialects/mdx/mdxfrontend.h"
#include "dialects/mssql/mssqlfrontend.h"
#include "dialects/mysql/mysqlfrontend.h"
#include "dialects/oracle/oraclefrontend.h"
#include "platform/widestring.h"

namespace zant {

namespace {

using FrontEnds = std::array<TKxFrontEnd, EnumTraits<TDbVendor>::count>;

/// The front ends built into the engine: each dialect fills its own entry, one line each.
void registerBuiltInFrontEnds(FrontEnds& frontEnds) {
    // Each call fills the entry at its vendor's enum value, so the order of these lines does not
    // matter.
    FillMssqlFrontEnd(frontEnds[DbVMssql]);
    FillMySQLFrontEnd(frontEnds[DbVMysql]);
    FillOracleFrontEnd(frontEnds[DbVOracle]);
    FillDb2FrontEnd(frontEnds[DbVDB2]);
    FillMdxFrontEnd(frontEnds[DbVMdx]);
    FillAccessFrontEnd(frontEnds[DbVAccess]);
}

// The table is built on the first call, so code that runs during static initialization can already
// register or look up a front end.
FrontEnds& registry() {
    static FrontEnds frontEnds = [] {
        // The braces leave each entry with unset makers, so a vendor that no Fill call serves
        // holds empty functions, which the Create methods test before calling.
        FrontEnds built{};
        registerBuiltInFrontEnds(built);
        return built;
    }();
    return frontEnds;
}

}  // namespace

// Applying the rule to its own result changes nothing: DbVGeneric gives DbVMssql, and DbVMssql
// gives itself. The methods below can therefore repeat it freely.
TDbVendor TKxParserFactory::VendorRule(TDbVendor vendor) {
    switch (vendor) {
        case DbVGeneric:
            return DbVMssql;
        case DbVMssql:
        case DbVOracle:
        case DbVMysql:
        case DbVAccess:
        case DbVDB2:
        case DbVMdx:
            return vendor;
        default:
            throw EKxError(std::string("No front end for the dialect ") +
                           ToUtf8(DbVendorStr[static_cast<int>(vendor)]));
    }
}

TKxParserFactory::TKxParserFactory(TDbVendor vendor) : Vendor_(VendorRule(vendor)) {}

TKxCustomLexer* TKxParserFactory::CreateLexerInstance() {
    Vendor_ = VendorRule(Vendor_);
    const TKxFrontEnd& frontEnd = FrontEnd(Vendor_);
    return frontEnd.CreateLexer ? frontEnd.CreateLexer() : nullptr;
}

namespace {

/// A parser made by the factory knows its dialect and where the lexers of its recover tokens
/// come from (SQL Server, Oracle, MySQL and Access only).
TKxCustomParser* prepareParser(TKxCustomParser* parser, TDbVendor vendor) {
    if (parser == nullptr) return nullptr;
    parser->vendor = vendor;
    // The lambda captures nothing and looks the front end up when it is called, so a parser made
    // earlier gets its recover lexers from whatever is registered by then. The temporary factory
    // may die at once because it does not own the lexer.
    parser->RecoverLexerFactory = [](TDbVendor v) -> std::unique_ptr<TKxCustomLexer> {
        // This test comes before the factory is made, whose constructor throws for a vendor
        // without a front end. DbVGeneric gives nullptr here too, as the vendor rule has not run
        // yet.
        if (v != DbVMssql && v != DbVOracle && v != DbVMysql && v != DbVAccess) return nullptr;
        return std::unique_ptr<TKxCustomLexer>(TKxParserFactory(v).CreateLexerInstance());
    };
    return parser;
}

}  // namespace

TKxCustomParser* TKxParserFactory::CreateYaccInstance() {
    Vendor_ = VendorRule(Vendor_);
    const TKxFrontEnd& frontEnd = FrontEnd(Vendor_);
    return prepareParser(frontEnd.CreateParser ? frontEnd.CreateParser(Vendor_) : nullptr, Vendor_);
}

TKxCustomParser* TKxParserFactory::CreateYaccPlSQLInstance() {
    if (Vendor_ != DbVOracle) return nullptr;
    const TKxFrontEnd& frontEnd = FrontEnd(Vendor_);
    return prepareParser(frontEnd.CreatePlsqlParser ? frontEnd.CreatePlsqlParser(Vendor_) : nullptr,
                         Vendor_);
}

void TKxParserFactory::RegisterFrontEnd(TDbVendor vendor, TKxFrontEnd frontEnd) {
    // The entry is replaced in place, so references from FrontEnd stay valid and show the new
    // makers. Registering for DbVGeneric replaces the DbVMssql entry.
    registry()[VendorRule(vendor)] = std::move(frontEnd);
}

const TKxFrontEnd& TKxParserFactory::FrontEnd(TDbVendor vendor) {
    return registry()[VendorRule(vendor)];
}

const TKxFrontEnd* TKxParserFactory::FindFrontEnd(TDbVendor vendor) {
    if (vendor == DbVGeneric) vendor = DbVMssql;
    // These cases must match those of VendorRule; a vendor added to only one would be accepted by
    // the constructor and not found here, or the reverse.
    switch (vendor) {
        case DbVMssql:
        case DbVOracle:
        case DbVMysql:
        case DbVAccess:
        case DbVDB2:
        case DbVMdx:
            // A pointer here does not promise a lexer or parser: the entry's makers may still be
            // unset.
            return &registry()[vendor];
        default:
            return nullptr;
    }
}

}  // namespace zant
