// The DB2 statement classes that bind the raw SQL PL nodes of the grammar (db2routinenodes.h):
// the common base with the creation of nested statements, and the compound statements.
//   L1: BEGIN NOT ATOMIC
//     DECLARE v INTEGER DEFAULT 0;
//     UPDATE t SET c = 1;
//   END L1
#pragma once

#include <memory>
#include <unordered_set>

#include "statements/sqlstatement.h"

namespace zant {

/// TCustomDb2Stmt – base of the DB2 statement classes. ParseNodeToStmt makes the statement of a
/// nested raw node from its tag, gives it the node, the caller's events and the node's ';', and
/// binds it with the caller as owner; a tag without a class gives a TUnknownSqlStatement.
class TCustomDb2Stmt : public TCustomSqlStatement {
public:
    using TCustomSqlStatement::TCustomSqlStatement;
    const char* ClassName() const override { return "TCustomDb2Stmt"; }

    /// Appends the new statement to `list` before binding it, so it stays there whatever
    /// happens next.
    static void ParseNodeToStmt(TCustomSqlStatement* caller, TKx_Node* node,
                                TKxStatementList* list);
    /// The new statement, owned by the caller; nullptr when its creation failed.
    static TCustomSqlStatement* ParseNodeToStmt(TCustomSqlStatement* caller, TKx_Node* node);

    /// A routine's parameters and the SQL variables a routine body or a BEGIN block declares.
    bool DeclaresVariable(const TSourceToken* name) override;

private:
    /// The declared names, case-folded and unquoted; made on first use from the parse tree
    /// `DeclaredNamesRoot_`, and again when the statement has another tree.
    std::unique_ptr<std::unordered_set<WideString>> DeclaredNames_;
    const TKx_Node* DeclaredNamesRoot_ = nullptr;
};

/// TDb2ProcedureCompoundStatement – [label:] BEGIN [[NOT] ATOMIC] declarations statements END
/// [label]; Statements holds the declarations, then the statements (each in its wrapper).
class TDb2ProcedureCompoundStatement : public TCustomDb2Stmt {
public:
    explicit TDb2ProcedureCompoundStatement(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2ProcedureCompoundStatement"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    std::unique_ptr<TKxStatementList> Statements;
};

/// TDb2DynamicCompoundStatement – [label:] BEGIN ATOMIC declarations statements END [label]; the
/// statements are bound by their own classes, without wrappers.
class TDb2DynamicCompoundStatement : public TCustomDb2Stmt {
public:
    explicit TDb2DynamicCompoundStatement(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2DynamicCompoundStatement"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    std::unique_ptr<TKxStatementList> Statements;
};

/// TDb2SqlProcedureStatement – one statement of a procedure body with its optional label; the
/// wrapper carries the ';', the inner statement has none.
class TDb2SqlProcedureStatement : public TCustomDb2Stmt {
public:
    explicit TDb2SqlProcedureStatement(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2SqlProcedureStatement"; }
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    std::unique_ptr<TCustomSqlStatement> InnerStatement;
};

/// A new statement for a BEGIN block of the script: a procedure compound statement that keeps
/// its binding only when every statement of its body is bound by a class and its walk offers
/// every word of it; otherwise it stays unparsed and the fallback formatter lays it out.
TCustomSqlStatement* MakeDb2ScriptBlock(TDbVendor vendor);

/// Whether the statement and every statement nested in it is bound by a class that writes it.
bool Db2StatementBoundWhole(TCustomSqlStatement* s);

/// Whether the walk of a statement of the script offers every word of its tokens (comments
/// aside): what the walk misses, the layout would not place.
bool Db2WalkCoversTokens(TCustomSqlStatement* s);

/// The first statement nested in `s` (or `s` itself) that no class binds whole; nullptr when
/// Db2StatementBoundWhole(s).
TCustomSqlStatement* Db2FirstUnbound(TCustomSqlStatement* s);

/// Writes the entry of a statement of the script that goes to the fallback formatter although
/// the grammar read it: at the first word of `unbound`, a nested statement no class binds (at
/// the statement's own first word when that has none), or, when `unbound` is nullptr, at the
/// first word its walk does not offer. Nothing when the statement already has an entry. Call it
/// before the nested statements are dropped.
void Db2ReportFallback(TCustomSqlStatement* s, TCustomSqlStatement* unbound);

}  // namespace zant
