// TPlsqlStatement, the script-level statement of one PL/SQL unit of an Oracle script: parses its
// tokens with the PL/SQL grammar, binds the tree, rebuilds its text and lays it out through the
// tree. A unit whose tree cannot be bound or laid out whole is left to the fallback formatter.
#pragma once

#include "statements/sqlstatement.h"

namespace zant {

/// TPlsqlStatement – one PL/SQL unit (type sstplsql_block unless the splitter gave another);
/// its root is the PL/SQL statement at the top of the tree, nullptr before a successful parse.
class TPlsqlStatement : public TCustomSqlStatement {
public:
    explicit TPlsqlStatement(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TPlsqlStatement"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;

    /// Stored by SetProcLabelName; nothing reads it.
    WideString ProcLabelName;
    void SetProcLabelName(const WideString& name) { ProcLabelName = name; }

    /// Parses the tokens with the PL/SQL grammar: 0 with the root set; else the number of error
    /// entries (0 when the grammar gave up without one, as on a stack overflow), or -1 after an
    /// error raised by the parse.
    int DoCheckSyntax() override;
    /// Binds the tree from its root; -1 when there is no root of a kind this statement lays out,
    /// when binding raised (with an error entry), or when the tree does not offer every solid
    /// token of the unit (a part whose class does not bind yet), so the unit goes to the
    /// fallback formatter.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    /// The root's DoClear, then the statement base's.
    void clear() override;
    /// The root's text for the PL/SQL unit types; empty for any other.
    void BuildSql() override;
    /// The text the get-text visitor rebuilds when bound; else empty.
    WideString GetTextFromParseTree() override;
    /// Walks the root.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Lays the root out at column 0 for the PL/SQL unit types.
    void p3_subnode() override;
};

}  // namespace zant
