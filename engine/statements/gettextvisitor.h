// Visitors of statements and nodes: TKxGetTextVisitor rebuilds a statement's text from its
// tokens with the comments around them, TKxGetTokenVisitor finds a node's first or last token,
// TKxParseTree2XMLVisitor writes the default XML of a subtree, and TKxRemoveVarInWhereClause
// blanks out the conditions that use a removed SQL variable. Each is created, run once and
// freed inside one operation of its caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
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
class TKxDBObjectList;
class TKxField;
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
    void PreExecute(TKxVisitedAbs* obj) override;
    void PostExecute(TKxVisitedAbs* obj) override;
    /// Mode 2 passes over an expression whose end token is known: it is that token.
    bool PassesOver(TKxVisitedAbs* obj) override;

private:
    /// Mode 2 also keeps the end token of every expression the walk passes, so that asking the
    /// nodes of a deep expression one by one does not walk each subtree again: the expressions
    /// open in the walk, with how many solid tokens had been seen when each was entered.
    struct OpenExpr {
        TKx_Node* node;
        int64_t solidSeen;
    };
    std::vector<OpenExpr> open_;
    int64_t solidSeen_ = 0;
    /// Likewise the nested statements open in the walk, each with the walk's depth and deepest
    /// depth so far when it was entered: a statement keeps its end and how deep its walk goes
    /// (WalkedEndToken, WalkedEndDepth), so that laying out every statement of a deep nesting
    /// walks the nesting once.
    struct OpenStmt {
        TCustomSqlStatement* stmt;
        int64_t solidSeen;
        int32_t depth;
        int32_t maxDepth;
    };
    std::vector<OpenStmt> openStmts_;
    /// Mode 2 keeps, for every node the walk enters, the first and last token met inside it
    /// (WalkedStart, WalkedEnd), so that the layout's many questions about the nodes of a
    /// statement cost one walk of it: the nodes open in the walk, each with the first token met
    /// inside it and how many solid tokens had been seen when it was entered.
    struct OpenNode {
        TKx_Node* node;
        TSourceToken* first;
        int64_t solidSeen;
        int32_t depth;    ///< the walk's Depth at its PreExecute
        bool firstKnown;  ///< false when a node passed over came before any token met inside
        /// Opened by its own visit: a frame that its owner opens for it (a list, whose own
        /// visit is empty, with the owner visiting the items and separators) holds what the
        /// owner walks there, not what a walk of the node finds, and keeps nothing.
        bool own;
    };
    std::vector<OpenNode> openNodes_;
    /// The open nodes below this index have met their first token (or lost it).
    std::size_t firstMet_ = 0;
    /// A node's frame was left without its PostExecute (an error inside it): the nodes still
    /// open may have missed tokens and keep nothing.
    bool brokenFrame_ = false;
    void metToken(TSourceToken* token);
    void passedOver();
    void closeNode(TKxVisitedAbs* obj);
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
    /// When set, the text made so far is handed to it whenever it has grown past a few pages,
    /// and Text holds only what came after (the caller hands on the rest): a long statement's
    /// XML is never held whole.
    const std::function<void(std::u16string_view)>* Out = nullptr;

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
    /// Hands Text to Out once it is long enough.
    void flush();
};

/// TKxModifyVarVisitor – turns the conditions on the named SQL variables into constant
/// conditions: an operand of AND that uses one becomes 1=1, an operand of OR 1<>1 (a BETWEEN
/// counts as one operand), the whole expression 1=1 when it is no AND or OR. The texts are set once the walk
/// is over, so the tree is never changed while it is walked.
class TKxModifyVarVisitor : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TKxModifyVarVisitor"; }

    /// The operands marked on the way (NodeDummyTag 1 under AND, 2 under OR); not owning.
    std::vector<TKx_Node*> ExprStack;
    /// The variable names, split from VarNames.
    std::vector<WideString> VarList;
    TKx_Node* Root = nullptr;  ///< the expression to walk
    TKxCustomExpression* Expression = nullptr;
    /// Comma-separated variable names ("@a,@b"); each piece is taken as it stands.
    WideString VarNames;

    /// Nothing unless Root is an expression. Splits VarNames, walks Root, then sets the texts.
    void Convert();
    void PreExecute(TKxVisitedAbs* obj) override;
    void Execute(TKxVisitedAbs* obj) override;
    void PostExecute(TKxVisitedAbs* obj) override;

private:
    /// The texts to set after the walk, in the order they were decided (a later one wins).
    std::vector<std::pair<TKx_Node*, WideString>> Pending_;
    /// How many BETWEEN conditions the walk is inside.
    int32_t BetweenDepth_ = 0;
};

/// TKxModifyVar2Visitor – blanks out the conditions that use the named SQL variables (or a SQL
/// variable marked deleted): the operand of the nearest AND or OR becomes two blanks and the
/// operator is cleared; a parenthesis or BETWEEN left empty goes too, and the whole expression
/// when no AND or OR holds the variable. Texts are set once the walk is over.
class TKxModifyVar2Visitor : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TKxModifyVar2Visitor"; }

    std::vector<TKx_Node*> ExprStack;  ///< the expressions entered (NodeDummyTag 1); not owning
    std::vector<WideString> VarList;
    TKx_Node* Root = nullptr;
    TKxCustomExpression* Expression = nullptr;
    WideString VarNames;

    void Convert();
    void PreExecute(TKxVisitedAbs* obj) override;
    void Execute(TKxVisitedAbs* obj) override;
    void PostExecute(TKxVisitedAbs* obj) override;

private:
    /// The node blanked (once the walk is over); its text counts as empty from now on.
    void blank(TKx_Node* node);
    /// Blanks the operands of an AND or OR that carry the mark and clears its operator; a
    /// BETWEEN right below it on the stack (at `index` - 1) is blanked too.
    void blankAndOr(TKxCustomExpression* expression, std::size_t index);
    /// The node's text trimmed, counting the blanks decided so far.
    bool isEmpty(TKx_Node* node);
    std::vector<TKx_Node*> Pending_;
    std::unordered_set<const TKx_Node*> Blanked_;
    bool RootEntered_ = false;
};

/// TKxWhereClauseVisitor – runs a TKxModifyVar2Visitor with VarNames over every WHERE condition
/// of the tree under Root (the outermost expression of each), after the walk.
class TKxWhereClauseVisitor : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TKxWhereClauseVisitor"; }

    WideString VarNames;
    TKx_Node* Root = nullptr;

    void Convert();
    void PreExecute(TKxVisitedAbs* obj) override;

private:
    std::vector<TKxCustomExpression*> Conditions_;
};

/// TKxGetTokenIntoListVisitor – appends every token a walk of Node visits to Tokens.
class TKxGetTokenIntoListVisitor : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TKxGetTokenIntoListVisitor"; }

    TKx_Node* Node = nullptr;
    TSourceTokenList* Tokens = nullptr;  ///< the caller's

    /// Walks Node when both fields are set.
    void Convert();
    void Execute(TKxVisitedAbs* obj) override;
};

/// TKxPpTextVisitor – the pretty texts of the tokens a walk of Node visits, joined in Text.
class TKxPpTextVisitor : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TKxPpTextVisitor"; }

    /// `node` is stored and never walked; set Node to the node to walk.
    explicit TKxPpTextVisitor(TKx_Node* node = nullptr) : GivenNode(node) {}

    TKx_Node* Node = nullptr;
    WideString Text;
    int32_t Counter = -1;
    TKx_Node* GivenNode = nullptr;

    /// Nothing without Node; else clears Text and walks Node.
    void Convert();
    void Execute(TKxVisitedAbs* obj) override;
};

/// TKxFetchDBObjectVisitor – collects the tables, columns and functions named in a statement
/// tree into Objects (TKxDBObject entries), resolving each column to its table: by its
/// qualifier, by a derived table's select list, else to the tables of its query level (one
/// table, or several of one name, decide it; otherwise every candidate is linked).
class TKxFetchDBObjectVisitor : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TKxFetchDBObjectVisitor"; }

    /// One column met: its field, the query level, its qualifier and its candidate tables.
    struct TColumn {
        TKxField* field = nullptr;
        int32_t level = 0;
        WideString prefix;
        std::vector<TKxTable*> candidates;
        TKxTable* table = nullptr;  ///< the table it was paired with; nullptr when none
    };

    /// Owns the fields and objects made (the caller's component); Objects holds them.
    TKxComponent* Owner = nullptr;
    std::vector<TKxVisitedAbs*> NodeStack;
    int32_t QueryLevel = 0;
    TCustomSqlStatement* Root = nullptr;
    /// The statements entered, with their query level (innermost last).
    std::vector<std::pair<TCustomSqlStatement*, int32_t>> Statements;
    std::vector<TColumn> Columns;
    /// The caller's result list.
    TKxDBObjectList* Objects = nullptr;

    /// Nothing without Root and Objects. Walks Root, then turns the columns into objects:
    /// tables first (in the order met), then functions, then columns sorted by name.
    void Convert();
    void PreExecute(TKxVisitedAbs* obj) override;
    void Execute(TKxVisitedAbs* obj) override;
    void PostExecute(TKxVisitedAbs* obj) override;

private:
    void addTable(TKxTable* table, TSourceToken* token);
    void resolveLevel(TCustomSqlStatement* statement, int32_t level);
    std::vector<std::pair<TKxTable*, int32_t>> Tables_;
    std::unordered_set<const TKxTable*> SeenTables_;
};

}  // namespace zant
