// TKxParserFactory: turns a dialect into its lexer and grammar parsers, so that the facade and
// the statements never name a dialect class. What each dialect offers comes from a registry that
// the dialect front ends fill; a dialect whose front end is not there yet gives nullptr.
#pragma once

#include <functional>
#include <string_view>

#include "core/kxbasetype.h"

namespace zant {

class TKxCustomLexer;
class TKxCustomParser;
class TCustomSqlStatement;

/// TKxFrontEnd – what one dialect offers the factory. Each maker returns a new object that the
/// caller owns; an unset maker means the dialect has no such object (yet).
struct TKxFrontEnd {
    /// A new lexer of the dialect, its keyword tables filled.
    std::function<TKxCustomLexer*()> CreateLexer;
    /// A new grammar parser, told the vendor it is made for.
    std::function<TKxCustomParser*(TDbVendor vendor)> CreateParser;
    /// A new PL/SQL parser (Oracle only), told the vendor.
    std::function<TKxCustomParser*(TDbVendor vendor)> CreatePlsqlParser;
    /// The dialect's own statement classes: a new statement of a registry type, or nullptr when
    /// the dialect has no class of its own for that type (the generic classes serve it then).
    std::function<TCustomSqlStatement*(TSqlStatementType type, TDbVendor vendor)> CreateStatement;
    /// The dialect's keyword lookup: true when `text` is a keyword, with `value` = code × 1000 +
    /// kind (the lexer's combined value); false, `value` untouched, otherwise. The Oracle
    /// splitter gives a SQL*Plus command word inside a PL/SQL unit its keyword code back.
    std::function<bool(std::u16string_view text, int& value)> KeywordValue;
};

/// TKxParserFactory – one per facade or statement. Owns nothing; keeps no list of what it made.
class TKxParserFactory {
public:
    /// Stores the vendor after the vendor rule; raises EKxError for a vendor without a front end.
    explicit TKxParserFactory(TDbVendor vendor);

    /// The vendor rule: DbVGeneric is served by the SQL Server front end and becomes DbVMssql;
    /// DbVMssql, DbVOracle, DbVMysql, DbVAccess, DbVDB2 and DbVMdx stay; any other vendor raises
    /// EKxError "No front end for the dialect " + its name.
    static TDbVendor VendorRule(TDbVendor vendor);

    /// A new lexer of the stored vendor (the rule applied again and stored); nullptr when the
    /// dialect has none yet. The caller owns it.
    TKxCustomLexer* CreateLexerInstance();
    /// A new grammar parser of the stored vendor (the rule applied again and stored), told the
    /// vendor; nullptr when the dialect has none yet. The caller owns it.
    TKxCustomParser* CreateYaccInstance();
    /// For DbVOracle a new PL/SQL parser told the vendor; nullptr otherwise (and while the
    /// Oracle front end has none). The caller owns it.
    TKxCustomParser* CreateYaccPlSQLInstance();

    TDbVendor GetVendor() const { return Vendor_; }

    /// Gives the registry the front end of a vendor (after the vendor rule), replacing what it
    /// held. Dialect front ends call it; tests may put a stand-in and restore the original.
    static void RegisterFrontEnd(TDbVendor vendor, TKxFrontEnd frontEnd);
    /// The registry's entry of a vendor (after the vendor rule).
    static const TKxFrontEnd& FrontEnd(TDbVendor vendor);
    /// The registry's entry of a vendor (after the vendor rule); nullptr, never an exception, for
    /// a vendor that no front end can serve.
    static const TKxFrontEnd* FindFrontEnd(TDbVendor vendor);

private:
    TDbVendor Vendor_;
};

}  // namespace zant
