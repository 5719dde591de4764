// TCustomSqlStatement, the base of every statement object: for now only what tokens and token
// lists read of it (its own token list, first and last token, parsed flag, owner statement).
// The statement model fills in the rest; nothing here parses or lays out.
#pragma once

#include <memory>

#include "core/kxbasetype.h"
#include "core/kxnode.h"

namespace zant {

class TSourceToken;
class TSourceTokenList;

/// TCustomSqlStatement – base of every statement, a node of the syntax tree. Never owns tokens:
/// they belong to the facade's token list. The owner statement is the node base's OwnerStmt.
class TCustomSqlStatement : public TKx_Node {
public:
    explicit TCustomSqlStatement(TDbVendor vendor = DbVMssql, TKxComponent* AOwner = nullptr);
    ~TCustomSqlStatement() override;
    const char* ClassName() const override { return "TCustomSqlStatement"; }

    /// Records the statement in the token and appends the token to SourceTokenList; the index.
    int AddTokenToList(TSourceToken* token);
    /// FirstToken when set, else the first token of SourceTokenList; nullptr when that is empty.
    TSourceToken* GetFirstToken() const;
    /// LastToken when set, else the last token of SourceTokenList; nullptr when that is empty.
    TSourceToken* GetLastToken() const;
    void SetFirstToken(TSourceToken* token) { FirstToken = token; }
    void SetLastToken(TSourceToken* token) { LastToken = token; }

    /// The outermost statement: follows the owner-statement links; this one when it has none.
    TCustomSqlStatement* GetAncestorStmt();
    /// The enclosing statement of a nested one; nullptr for a top-level statement.
    TCustomSqlStatement* GetOwnerStmt() const { return OwnerStmt; }
    /// The nodes that named this statement as their OwnerStmt, in that order; made empty on
    /// first use, not owning its items.
    TKx_List* getChildNodes();

    TSqlStatementType SqlStatementType = sstUnknown;
    /// Explicitly set first and last token; not owned.
    TSourceToken* FirstToken = nullptr;
    TSourceToken* LastToken = nullptr;
    /// True once the statement was parsed into its model.
    bool Parsed = false;
    /// The statement's tokens in order; created empty, not owning.
    std::unique_ptr<TSourceTokenList> SourceTokenList;

private:
    std::unique_ptr<TKx_List> ChildNodes_;
};

}  // namespace zant
