// Visitors of statements and nodes: TKxGetTextVisitor rebuilds a statement's text from its
// tokens with the comments around them, TKxGetTokenVisitor finds a node's first or last token,
// TKxParseTree2XMLVisitor writes the default XML of a subtree, and TKxRemoveVarInWhereClause
// blanks out the conditions that use a removed SQL variable. Each is created, run once and
// freed inside one operation of its caller.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/kxbasetype.h"
#include "core/kxbasevisitor.h"
#include "platform/widestring.h"

namespace zant {

class TKx_Node;
class TKxCustomExpression;
class TKxInspectDBObj;
class TKxTable;
class TCustomSqlStatement;
class TSourceToken;
class TSourceTokenList;
class TWideStringList;

/// TKxGetTextVisitor – the text of a statement rebuilt from the tokens its walk visits, each
/// with the comments, blanks and line breaks that belong to it. Every token written (comments
/// included) gets the next order number (TextSeqNo), counting on from one statement to the next
/// when one visitor converts several.
class TKxGetTextVisitor : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TKxGetTextVisitor"; }

    TCustomSqlStatement* Statement = nullptr;  ///< the statement to rebuild
    WideString Text;                           ///< the result
    int32_t TokenNo = -1;                      ///< the last order number given
    bool WithTerminators = false;  ///< also write a semicolon that follows a token
    bool TerminatorWritten = false;

    /// Nothing without Statement. Clears Text, walks the statement, then writes its terminator
    /// (not for blocks, TRY/CATCH and MySQL routines).
    void Convert();
    /// The visited object is a token that is not a line break, blank or comment.
    bool AcceptVisitor() override;
    void Execute(TKxVisitedAbs* obj) override;

private:
    /// The comments before the token at index i that no earlier token wrote, with the blanks
    /// and line breaks among them; one blank when the token stood apart from the one before.
    void writeLeading(TSourceTokenList* list, int i);
    /// The comments, blanks and line breaks after the token at index i up to its line's end
    /// (to the list's end after the last solid token).
    void writeTrailing(TSourceTokenList* list, int i);
    void append(TSourceToken* token, bool numbered);
    /// Tokens this visitor wrote: none is written twice (a walk may visit the terminator that
    /// Convert writes as well).
    std::unordered_set<const TSourceToken*> Written_;
    /// Index of the last solid token of the list (cached per list).
    int lastSolidIndex(TSourceTokenList* list);
    TSourceTokenList* LastSolidList_ = nullptr;
    int LastSolidIndex_ = -1;
};

/// TKxFldInExprVisitor – Mode 1 reports the column and table tokens of a node to the
/// statement's token events (each SELECT met on the way becomes a nested statement of the one
/// around it); Mode 2 lists the column names of the node in Names.
class TKxFldInExprVisitor : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TKxFldInExprVisitor"; }

    std::vector<TCustomSqlStatement*> SelectStack;  ///< the SELECT statements entered
    TKx_Node* CurrentName = nullptr;  ///< the name (TKx_Attr or TKx_Ident) being walked
    TKx_Node* Node = nullptr;         ///< the node to walk
    TCustomSqlStatement* Statement = nullptr;  ///< whose events are fired
    TWideStringList* Names = nullptr;          ///< filled in Mode 2; the caller's
    int32_t Mode = 1;
    TKxTable* CurrentTable = nullptr;  ///< the table being walked

    /// Nothing without Node (nor in Mode 2 without Names); walks Node.
    void Convert();
    void PreExecute(TKxVisitedAbs* obj) override;
    void Execute(TKxVisitedAbs* obj) override;
    void PostExecute(TKxVisitedAbs* obj) override;

private:
    TCustomSqlStatement* currentStatement() const;
};

/// TKxInspectDBObjVisitor – groups the table, column, alias and function tokens of a statement
/// by the object they name (an alias joins the entry of its table).
class TKxInspectDBObjVisitor : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TKxInspectDBObjVisitor"; }

    std::vector<TKxVisitedAbs*> NodeStack;  ///< the objects entered (not tokens)
    /// Tables of the statements entered, each with the walk depth that brought it into scope.
    std::vector<std::pair<TKxTable*, int32_t>> ScopeTables;
    TCustomSqlStatement* Statement = nullptr;
    /// The statement's entries; not the visitor's.
    std::vector<std::unique_ptr<TKxInspectDBObj>>* Objects = nullptr;

    void Convert();
    void PreExecute(TKxVisitedAbs* obj) override;
    void Execute(TKxVisitedAbs* obj) override;
    void PostExecute(TKxVisitedAbs* obj) override;

private:
    TKxInspectDBObj* find(TDBObjType kind, const WideString& name) const;
};

/// TKxGetDbObjectsVisitor – sorts the tokens of an expression into its table tokens (tables
/// and aliases) and its column tokens.
class TKxGetDbObjectsVisitor : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TKxGetDbObjectsVisitor"; }

    TKxCustomExpression* Expression = nullptr;
    TSourceTokenList* TableTokens = nullptr;  ///< the expression's; appended to
    TSourceTokenList* FieldTokens = nullptr;

    /// Walks Expression when set.
    void Doit();
    void Execute(TKxVisitedAbs* obj) override;
};

/// TKxRemoveVarInWhereClause – blanks out the operands of a WHERE condition that use a SQL
/// variable marked removed (tsDeleted); the variable tokens get tsOriginal again.
class TKxRemoveVarInWhereClause {
public:
    /// The operands collected: the AND/OR operands that are neither AND nor OR; not owning.
    std::vector<TKx_Node*> Operands;
    TKxCustomExpression* Expression = nullptr;

    void go(TKxCustomExpression* expression);
    /// The callback of the post-order walk; always true.
    bool visit(TKx_Node* node, bool isLeaf);
};

/// TKxGetTokenVisitor – finds the first token (Mode 1) or the last solid token (Mode 2) that a
/// walk of Node reaches among tokens that belong to a token list.
class TKxGetTokenVisitor : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TKxGetTokenVisitor"; }

    TKx_Node* Node = nullptr;       ///< the node to walk
    TSourceToken* Token = nullptr;  ///< the result; nullptr when the walk reaches no token
    int32_t Mode = 1;               ///< 1: first token; 2: last solid token (first when none)

    /// Clears Token, then walks Node unless it is a statement that was not parsed.
    void FindToken();
    void Execute(TKxVisitedAbs* obj) override;
};

/// TKxParseTree2XMLVisitor – the default XML of a subtree: one element per visited object, named
/// after its class and the walk's depth, each visited token's text inside its element. SELECT,
/// DELETE, INSERT, UPDATE and SQL*Plus statements write their own XML instead (those classes
/// must override GetAsXmlText), and nothing of what lies inside them is written a second time.
class TKxParseTree2XMLVisitor : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TKxParseTree2XMLVisitor"; }

    bool InOwnXml = false;        ///< inside a statement that wrote its own XML
    TKx_Node* Node = nullptr;     ///< the node to write
    WideString Text;              ///< the result
    bool WalkStatements = false;  ///< walk the five statement classes like any node

    /// Nothing without Node; otherwise writes the XML of Node into Text.
    void Convert();
    bool AcceptVisitor() override { return true; }
    void PreExecute(TKxVisitedAbs* obj) override;
    void Execute(TKxVisitedAbs* obj) override;
    void PostExecute(TKxVisitedAbs* obj) override;

private:
    /// Whether obj is one of the statements that write their own XML (and are not walked).
    bool writesOwnXml(TKxVisitedAbs* obj) const;
    /// Depth of the statement that wrote its own XML; 0 outside one.
    int32_t OwnXmlDepth_ = 0;
};

}  // namespace zant
