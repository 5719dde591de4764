// The expression tree: TKxCustomExpression (operator kind, keyword tokens, up to two operands),
// its binding to a statement with the semantic checks, its traversals, text, XML and layout; the
// nodes built around expressions (CASE, expression list, object and array access, RETURNING);
// the shared helpers over node lists and the list-to-comma-tree converters; the join node.
// Nodes point at tokens and at operands that belong to the owner tree; they never own them.
// Long left-nested chains (a OR b OR ...) and right-nested comma chains are walked without
// recursion on the chain, so 100,000 operands never exhaust the stack.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/kxnode.h"
#include "core/kxsidetext.h"
#include "core/sourcetokenlist.h"

namespace zant {

class TKx_Attr;
class TKx_DummyNode;
class TKxCustomExpression;
class TKxCaseWhen;
class TQuorinParser;
class TWideStringList;

/// Callback of the expression traversals: the node and whether it is a leaf; false stops the walk.
using TKxExprVisitFunc = std::function<bool(TKx_Node* node, bool isLeaf)>;

/// TKxCustomExpression – one node of a condition or value expression; tag T_Expr. Built by the
/// grammar actions through the node builders and by the list converters below; owned by the
/// owner tree. `lexpr`, `rexpr` and the tokens are never owned; the work lists are.
class TKxCustomExpression : public TKx_Node {
public:
    explicit TKxCustomExpression(TKxComponent* AOwner = nullptr);
    /// Creates the node, sets the dialect, then SetAsText(text).
    TKxCustomExpression(TKxComponent* AOwner, TDbVendor vendor, const WideString& text);
    ~TKxCustomExpression() override;
    const char* ClassName() const override { return "TKxCustomExpression"; }

    // The one-byte fields first, together: a script makes an expression node for every operand.
    /// Operator kind; Expr_Unknown at creation.
    TKxOpType ExprType = Expr_Unknown;
    /// 0 none; 1 to 3: QuantifierToken stands between a comparison operator and its right side.
    uint8_t QuantifierKind = 0;
    /// True at creation: SetAsText turns its text into a tree.
    bool ParseOnSetAsText = true;
    /// False keeps PreOrderTraverse out of the node's operands; true at creation.
    bool VisitSubTree = true;
    // Set by doParse:
    TKxOwnerLocation ParseLocation = elUnknown;
    bool IsRootExpr = true;
    /// Result of the concatenation visit of the layout.
    bool ConcatChainFound = false;

    // Filled by the node builders:
    /// The operator or first keyword token; the separator of an Expr_Comma node; nullptr if none.
    TSourceToken* OperatorToken = nullptr;
    /// Left operand (or the wrapped node of a leaf kind) and right operand; any node; not owned.
    TKx_Node* lexpr = nullptr;
    TKx_Node* rexpr = nullptr;
    /// "(" and ")" of an Expr_Parenthesis node.
    TSourceToken* LeftParenToken = nullptr;
    TSourceToken* RightParenToken = nullptr;
    // Kept in the work block, as few expressions have them (a script makes an expression for
    // every operand); each setter makes the block only for a value other than nullptr.
    /// Second and third keyword of multi-word forms; nullptr if none.
    TSourceToken* OperatorToken2() const { return Work_ ? Work_->OperatorToken2 : nullptr; }
    void SetOperatorToken2(TSourceToken* token);
    TSourceToken* OperatorToken3() const { return Work_ ? Work_->OperatorToken3 : nullptr; }
    void SetOperatorToken3(TSourceToken* token);
    /// The ANY, SOME or ALL of a quantified comparison (see QuantifierKind); nullptr if none.
    TSourceToken* QuantifierToken() const { return Work_ ? Work_->QuantifierToken : nullptr; }
    void SetQuantifierToken(TSourceToken* token);
    /// Clause written after NEXT VALUE FOR and the sequence name; nullptr if none.
    TKx_Node* OverClause() const { return Work_ ? Work_->OverClause : nullptr; }
    void SetOverClause(TKx_Node* clause);
    /// The facade of the last successful SetAsText/ParseAsText; it owns the operands and tokens
    /// copied into this node. Owned (in the work block); nullptr if none.
    TQuorinParser* PrivateParser() const { return Work_ ? Work_->PrivateParser.get() : nullptr; }

    // Set by doParse:
    TKxCustomExpression* ParentExpr = nullptr;

    // Work state (operands collected by flatten and the AND/OR visits, the concatenation layout):
    /// Operand texts read by GetNonLeafAsText; in the work block, as only a walk in progress has
    /// them.
    TSideText& LeftText() { return work().LeftText; }
    TSideText& RightText() { return work().RightText; }

    /// Sets ExprType (for the node builders).
    void SetExprType(TKxOpType t) { ExprType = t; }

    // Work lists, made empty on first use.
    std::vector<TKx_Node*>& getFlatexprs();
    /// Connector after each operand collected by flatten.
    std::vector<TKxOpType>& getFlatexprOps();
    std::vector<TKxVisitedAbs*>& getlcStack();
    /// Operand/operator list of the concatenation layout (nodes and tokens).
    std::vector<TKxVisitedAbs*>& getlcFlattenStack();
    /// Operands collected by FlattenExpr; not owning.
    TKx_List* getChildNodes();
    TSourceTokenList* getTableTokens();
    TSourceTokenList* getFieldTokens();
    /// Fragment stack of the last GetAsXmlText.
    TWideStringList* getlcxmlstringlist();

    /// Binds the tree to its statement (owner must be a TCustomSqlStatement, else only the
    /// fields are stored) and reports the semantic errors to it.
    virtual void doParse(TKxComponent* owner, TKxOwnerLocation location, bool isRoot,
                         TKxCustomExpression* parent);
    /// Parses one operand: names, calls and access nodes by their own doParse, sub-queries by
    /// their statement, expressions by doParse; anything else is left alone.
    void doParseChildNode(TKx_Node* node);

    /// Whether `expr` can stand as a condition; when not, `offending` names the part to blame.
    /// Gives the same answer however often it is called.
    bool isPredicate(TKx_Node* expr, TKx_Node*& offending);
    /// Whether `expr` is a comparison-like condition by its kind (and dialect of this node).
    bool isValidComparison(TKx_Node* expr);

    bool isLeaf() { return IsLeafExpr(this); }
    /// True for nullptr, a node that is not an expression, a CASE, or an expression none of
    /// whose operands is an expression.
    static bool IsLeafExpr(TKx_Node* node);
    bool IsLeafLexpr() { return IsLeafExpr(lexpr); }
    bool IsLeafRexpr() { return IsLeafExpr(rexpr); }
    static bool CheckIsVisitSubTree(TKx_Node* node);
    bool OnlyOneChild() const { return (lexpr != nullptr) != (rexpr != nullptr); }

    /// The traversals of the tree below this node, with an explicit stack (lcStack).
    void PreOrderTraverse(const TKxExprVisitFunc& visit);
    void InOrderTraverse(const TKxExprVisitFunc& visit);
    void PostOrderTraverse(const TKxExprVisitFunc& visit);
    /// Top of lcStack / lcFlattenStack as a node; nullptr when empty or a token.
    TKx_Node* GetTopNode();
    TKx_Node* GetFlattenTopNode();
    /// Appends the operands of the AND/OR chain to Flatexprs and their connectors to FlatexprOps.
    void flatten();
    /// Rebuilds ChildNodes from the node's operands, each marked with its FlattenConnector.
    void FlattenExpr();
    /// Appends the table and column tokens of the tree to TableTokens and FieldTokens.
    void GetInvolvedDbObjects();
    /// Re-parses the node from text as a condition ("select a from c where " + text); never
    /// fails: the text is kept as AssignedText when it does not parse. With ParseOnSetAsText
    /// false the text is only kept.
    void SetAsText(const WideString& text) override;
    /// Re-parses the node from text as a value ("select " + text + " from c"); false, with the
    /// text kept as AssignedText, when it does not parse into an expression.
    bool ParseAsText(const WideString& text);
    /// This node's pretty text; the argument is not used.
    WideString toplevelExpr(TKxCustomExpression*) { return GetAsPrettyText(); }
    void AnalyzeIt() {}
    /// Makes the expression printer TKxCustomExpressionPP (engine/printers) once.
    void CreatePP() override;
    /// A unary expression (-x) is broken before its operator, never inside.
    bool breaksAtNodeStart() const override {
        return ExprType == Expr_Unary || TKx_Node::breaksAtNodeStart();
    }

    // Text and XML.
    WideString GetAsText() override;
    WideString GetAsXmlText() override;
    /// The XML counterpart of GetAsText for this one node.
    WideString GetAtomExprXml();
    /// Iterative text builder; caches texts in a field of its own, never in AssignedText.
    WideString GetAsText2();
    void Iterate(TKxVisitorAbs* visitor) override;

    // Layout.
    void p3_linebreak() override;
    void p3_space() override;
    void p3_subnode() override;
    /// Pads an operator token (option WSPadding_OperatorArithmetic).
    void p3_WSPadding_OperatorArithmetic(TSourceToken* op);
    /// Outdents the AND/OR lines of the condition by n columns.
    void p3_indentAndOrUnderWhere(int32_t n);
    /// Lines up the operators of the conditions joined by AND/OR.
    void p3_alignExprAfterAndOr(TKxOwnerLocation location);

    /// Cache of GetAsText2: the root keeps its text; an operand's text is moved into its parent
    /// while the walk builds it. AssignedText is never written by GetAsText2. In the work block.
    TSideText& Text2() { return work().Text2; }

protected:
    /// Operands parsed by doParse and the checks after them, without the left operand when
    /// `withLeft` is false (the left spine of a chain is parsed by the caller).
    void doParseOwn(bool withLeft);
    /// Stores the fields of doParse.
    void bindParse(TKxComponent* owner, TKxOwnerLocation location, bool isRoot,
                   TKxCustomExpression* parent);
    /// Reports one semantic error at `token` to the owner statement.
    void reportError(const char* message, TSourceToken* token);
    void reportAt(const char* message, TKx_Node* offending);
    /// The text of this one node given its operands' texts (GetAsText rules).
    WideString textOf(WideString left, bool leftKnown);
    /// The visit of this node's own parts, without the left operand when `withLeft` is false.
    void iterateOwn(TKxVisitorAbs* visitor, bool withLeft, bool withRight);
    /// Layout of this node's operands; `withLeft` false leaves the left spine to the caller.
    void subnodeOwn(bool withLeft);
    /// Layout of what the parentheses of an Expr_Parenthesis node enclose.
    void layoutInParenthesis();
    void concatLayout();

private:
    /// The work lists, each made on first use, and the facades of earlier re-parses (kept while
    /// this node may still point into them): few nodes need any, so they share one block that
    /// is made with the first of them.
    struct Work {
        std::unique_ptr<std::vector<TKx_Node*>> Flatexprs;
        std::vector<TKxOpType> FlatexprOps;
        TKx_Node* OverClause = nullptr;
        std::unique_ptr<TQuorinParser> PrivateParser;
        std::unique_ptr<std::vector<TKxVisitedAbs*>> lcStack;
        std::unique_ptr<std::vector<TKxVisitedAbs*>> lcFlattenStack;
        std::unique_ptr<TKx_List> ChildNodes;
        std::unique_ptr<TSourceTokenList> TableTokens;
        std::unique_ptr<TSourceTokenList> FieldTokens;
        std::unique_ptr<TWideStringList> lcxmlstringlist;
        std::vector<std::unique_ptr<TQuorinParser>> RetiredParsers;
        TSourceToken* OperatorToken2 = nullptr;
        TSourceToken* OperatorToken3 = nullptr;
        TSourceToken* QuantifierToken = nullptr;
        TSideText LeftText;
        TSideText RightText;
        TSideText Text2;
    };
    Work& work();
    std::unique_ptr<Work> Work_;
    /// Parses `sql` with a new facade of the node's dialect (kept in PrivateParser) and returns
    /// the expression that the first field (`asField`) or the WHERE clause of its first
    /// statement holds, when that field is of `kind`; nullptr (and no facade) otherwise.
    TKxCustomExpression* probe(const WideString& sql, TKxFieldType kind, bool asField);
    /// Takes the operator, operands, quantifier and parentheses of `e`, parsed from a text.
    void takePartsOf(const TKxCustomExpression& e);
};

/// TKxExpression – the expression node the grammars build; adds nothing.
class TKxExpression : public TKxCustomExpression {
public:
    using TKxCustomExpression::TKxCustomExpression;
    const char* ClassName() const override { return "TKxExpression"; }
};

/// Whether the node is an expression node (TKxCustomExpression or a subclass).
TKxCustomExpression* asExpr(TKx_Node* node);
/// The node as an expression node, whatever its tag; nullptr for any other node.
inline TKxCustomExpression* expression(TKx_Node* node) {
    return dynamic_cast<TKxCustomExpression*>(node);
}
/// Whether the node is an expression of kind `kind`.
bool IsExprOf(TKx_Node* node, TKxOpType kind);

/// TKxCaseWhenList – declared list of CASE branches whose operations do nothing; Count is 0.
class TKxCaseWhenList {
public:
    explicit TKxCaseWhenList(bool ownsObjects = false) : OwnsObjects(ownsObjects) {}
    bool OwnsObjects;
    int Add(TKxCaseWhen*) { return 0; }
    void Insert(int, TKxCaseWhen*) {}
    void Remove(TKxCaseWhen*) {}
    void Clear() {}
    void ClearAndFree() {}
    int Count() const { return 0; }
    int IndexOf(TKxCaseWhen*) const { return 0; }
    TKxCaseWhen* First() const { return nullptr; }
    TKxCaseWhen* ExtractFirst() { return nullptr; }
    TKxCaseWhen* Extract(TKxCaseWhen*) { return nullptr; }
    TKxCaseWhen* GetValue(int) const { return nullptr; }
};

/// TKxCaseWhenEnumerator – walks a TKxCaseWhenList; yields nothing since Count is 0.
class TKxCaseWhenEnumerator {
public:
    explicit TKxCaseWhenEnumerator(TKxCaseWhenList* list) : List(list) {}
    TKxCaseWhenList* List;
    int Index = -1;
    bool MoveNext() {
        if (List == nullptr || Index >= List->Count() - 1) return false;
        ++Index;
        return true;
    }
    TKxCaseWhen* GetCurrent() const { return List != nullptr ? List->GetValue(Index) : nullptr; }
};

/// TKxCaseExpression – CASE [x] WHEN ... THEN ... [ELSE ...] END; kind Expr_Case, tag T_Expr.
/// Raw token 0 is CASE, raw token 1 is END.
class TKxCaseExpression : public TKxCustomExpression {
public:
    explicit TKxCaseExpression(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxCaseExpression"; }

    /// Operand of a simple CASE; nullptr for a searched CASE.
    TKxCustomExpression* ConditionExpr = nullptr;
    /// The WHEN branches (TKxCaseWhen) in order; not owned.
    TKx_List* WhenClauseList = nullptr;
    /// The ELSE part: Token1 the ELSE keyword, Node1 the ELSE result.
    TKx_DummyNode* ElseExpr = nullptr;
    /// Set by SetWhenThenClause; read by nothing.
    TKxCaseWhenList* WhenThenClause = nullptr;
    // Set by doParse:
    /// The ELSE result as an expression; nullptr without ELSE.
    TKxCustomExpression* DefaultExpr = nullptr;

    void SetConditionExpr(TKxCustomExpression* e) { ConditionExpr = e; }
    void SetElseExpr(TKx_DummyNode* e) { ElseExpr = e; }
    void SetDefaultExpr(TKxCustomExpression* e) { DefaultExpr = e; }
    void SetWhenThenClause(TKxCaseWhenList* l) { WhenThenClause = l; }
    /// The ELSE keyword and the ELSE result node; nullptr when absent.
    TSourceToken* elseToken() const;
    TKx_Node* elseResult() const;

    void doParse(TKxComponent* owner, TKxOwnerLocation location, bool isRoot,
                 TKxCustomExpression* parent) override;
    void Iterate(TKxVisitorAbs* visitor) override;
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    WideString GetAsXmlText() override;
    void p3_linebreak() override;
    void p3_subnode() override;
    void p3_space() override {}

private:
    /// The plain text.
    WideString buildText();
};

/// TKxCaseWhen – one WHEN ... THEN ... branch; tag T_CaseWhen. Raw token 0 is WHEN, 1 is THEN.
class TKxCaseWhen : public TKx_Node {
public:
    explicit TKxCaseWhen(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxCaseWhen"; }

    TKxCustomExpression* WhenExpr = nullptr;
    /// The result; may be nullptr.
    TKxCustomExpression* ThenExpr = nullptr;
    /// Statements of a branch of a CASE statement; made empty with the node as owner, so the
    /// owner tree frees the list. Its items are freed by their own owner (the parser's tree),
    /// never by the branch, so no statement is freed twice.
    TKx_List* SqlStatements = nullptr;

    void SetWhenExpr(TKxCustomExpression* e) { WhenExpr = e; }
    void SetThenExpr(TKxCustomExpression* e) { ThenExpr = e; }
    void SetSqlStatements(TKx_List* l) { SqlStatements = l; }
    void doParse(TKxComponent* owner, TKxOwnerLocation location);

    void Iterate(TKxVisitorAbs* visitor) override;
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    WideString GetAsXmlText() override;
    void p3_linebreak() override;
    void p3_subnode() override;

private:
    /// The plain text.
    WideString buildText();
};

/// TKxExpressionList – a node over a list of expressions given to the constructor; neither owns
/// nor frees the list or its items.
class TKxExpressionList : public TKx_Node {
public:
    explicit TKxExpressionList(TKx_List* list);
    ~TKxExpressionList() override;
    const char* ClassName() const override { return "TKxExpressionList"; }

    TKx_List* List = nullptr;
    int Count() const { return List != nullptr ? List->Count() : 0; }
    TKxCustomExpression* GetExpression(int i) const;

    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;
};

/// TKxObjectAccess – (expr).member, (expr).method(...), f(...).attr; tag T_ObjectAccess.
class TKxObjectAccess : public TKx_Node {
public:
    explicit TKxObjectAccess(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxObjectAccess"; }

    TKxCustomExpression* ObjectExpr = nullptr;
    /// Members, each after its SeparatorToken; may be nullptr.
    TKx_List* MemberExprs = nullptr;
    /// Method calls, each after its SeparatorToken; made empty with the node as owner.
    TKx_List* MethodCalls = nullptr;
    /// Attribute names (TKx_Attr), each after its SeparatorToken; may be nullptr.
    TKx_Node* AttributeName = nullptr;
    TKx_Node* AttributeName2 = nullptr;

    void doParse(TKxComponent* owner, TKxComponent* parent, TKxOwnerLocation location);
    void Iterate(TKxVisitorAbs* visitor) override;
    WideString GetAsText() override;
    void p3_subnode() override;
};

/// TKxArrayAccess – collection element access a(1)(2)[.member]; tag T_ArrayAccess.
class TKxArrayAccess : public TKx_Node {
public:
    explicit TKxArrayAccess(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxArrayAccess"; }

    TKx_Node* ArrayExpr = nullptr;
    /// Parenthesised subscripts (Expr_Parenthesis); may be nullptr.
    TKxCustomExpression* FirstIndex = nullptr;
    TKxCustomExpression* SecondIndex = nullptr;
    TSourceToken* MemberSeparatorToken = nullptr;
    TKx_Node* MemberNode = nullptr;

    /// Does nothing.
    void doParse(TKxComponent*, TKxComponent*, TKxOwnerLocation) {}
    void Iterate(TKxVisitorAbs* visitor) override;
    WideString GetAsText() override;
};

/// TKxReturningClause – RETURNING list [BULK COLLECT] INTO list; tag T_ReturningClause. Its four
/// keyword tokens are made by the constructor with the node as owner.
class TKxReturningClause : public TKx_Node {
public:
    explicit TKxReturningClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxReturningClause"; }

    TKx_List* ReturningList = nullptr;
    TKx_List* IntoList = nullptr;
    /// 1 INTO; 2 BULK COLLECT INTO.
    int32_t IntoKind = 1;
    TSourceToken* ReturningToken = nullptr;  ///< "returning "
    TSourceToken* IntoToken = nullptr;       ///< "into "
    TSourceToken* BulkToken = nullptr;       ///< "bulk"
    TSourceToken* CollectToken = nullptr;    ///< "collect"

    void Iterate(TKxVisitorAbs* visitor) override;
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;

private:
    WideString buildText(bool pretty);
};

/// TKx_JoinExpr – a joined table reference; tag T_JoinExpr. Prints, visits and lays out as a
/// plain node; the statement model turns it into its join records.
class TKx_JoinExpr : public TKx_Node {
public:
    explicit TKx_JoinExpr(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_JoinExpr"; }

    TJoinType JoinType = JOIN_CROSS;
    /// Another join (T_JoinExpr) or a table reference (T_TableRef); for JOIN_NESTED the join.
    TKx_Node* LeftArg = nullptr;
    /// Right operand; nullptr for JOIN_NESTED.
    TKx_Node* RightArg = nullptr;
    /// The join condition (tag T_joinqual): USING names or an ON expression.
    TKx_Node* JoinQual = nullptr;
    /// Alias of a JOIN_NESTED join (a TKx_AliasClause).
    TKx_Node* JoinAlias = nullptr;
    /// Token1: FULL, LEFT, RIGHT or INNER; Token2: OUTER.
    TKx_DummyNode* JoinKeywords = nullptr;
    /// A join hint written before JOIN.
    TSourceToken* JoinHintToken = nullptr;
};

// Helpers over node lists. A nil list gives an empty text and no action. The separator written
// between item i and item i+1 is the SeparatorToken of item i+1.

void SetSourceTokenDBObjType(TSourceToken* token, TDBObjType type);
/// Sets the object type of the name's last token (not ttObjFunction on the UPDATE keyword).
void SetAttrDBObjType(TKx_Attr* attr, TDBObjType type);
/// The text joined with the comma by the select-list comma style.
WideString PPComma(const WideString& text, const WideString& comma);
void MarkFieldInAttr(TKx_Node* node, TKx_Node* stmt);
void MarkFieldInExpr(TKx_Node* node, TKx_Node* stmt);
void MarkFieldInColumnlist(TKx_List* list, TKx_Node* stmt);
void IterateColumnlist(TKx_List* list, TKxVisitorAbs* visitor);
void IterateNamelist(TKx_List* list, TKxVisitorAbs* visitor, bool withSeparators);
void IterateQualifiedNamelist(TKx_List* list, TKxVisitorAbs* visitor, bool withSeparators);
void IterateExprlist(TKx_List* list, TKxVisitorAbs* visitor);
void IterateNodelist(TKx_List* list, TKxVisitorAbs* visitor, bool withSeparators);
/// doParse(owner, location, true, nullptr) of every expression item; `parent` is not used.
void DoParseExprlist(TKx_List* list, TKxComponent* owner, TKxComponent* parent,
                     TKxOwnerLocation location);
WideString ExprlistAstext(TKx_List* list);
WideString NodelistAstext(TKx_List* list, bool withSeparators);
/// Pretty texts joined by the next item's separator's pretty text ("," when it has none).
WideString ExprlistAsPrettytext(TKx_List* list);
WideString ColumnlistAsText(TKx_List* list);
WideString ColumnlistAsPrettytext(TKx_List* list);
WideString GetColumnListStr(TKx_List* list);
WideString GetExprListStr(TKx_List* list);
WideString GetNameListStr(TKx_List* list);

// List to comma tree: a new tree created with `owner` (nullptr for a nil or empty list).
TKxCustomExpression* namelisttobinaryexpr(TKxComponent* owner, TKx_List* list);
TKxCustomExpression* qualifiednamelisttobinaryexpr(TKxComponent* owner, TKx_List* list);
TKxCustomExpression* exprlisttobinaryexpr(TKxComponent* owner, TKx_List* list);
TKxCustomExpression* listtobinaryexpr(TKxComponent* owner, TKx_List* list);

}  // namespace zant
