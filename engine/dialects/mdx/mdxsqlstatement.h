// The MDX syntax-tree nodes that the MDX grammar builds (_TMdxElement and its subclasses, with
// their layout steps) and the 25 MDX statement classes (TMdxCustomSqlStatement and its
// subclasses): seven bind their tree and lay it out by MDX rules, the others carry a statement
// type only and are written by the fallback formatter.
#pragma once

#include <memory>

#include "core/kxnode.h"
#include "statements/sqlstatement.h"

namespace zant {

/// EMdxExpSyntax – the written form of a function-like node.
enum EMdxExpSyntax : int {
    mes_Function,
    mes_Property,
    mes_Method,
    mes_Braces,
    mes_Parentheses,
    mes_Case,
    mes_Internal,
    mes_Cast,
    mes_QuotedProperty,
    mes_AmpersandQuotedProperty,
    mes_Empty,
};

// ---- Nodes ------------------------------------------------------------------------------------
// Every node records its first and last token; its own text is always empty (the text of a
// statement is that of its tokens). Lists hold their items without owning them; the nodes belong
// to the parse objects of their statement.

/// _TMdxElement – base of the MDX nodes.
class _TMdxElement : public TKx_Node {
public:
    explicit _TMdxElement(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMdxElement"; }
    /// 0 in every MDX class.
    virtual int DoParse(TCustomSqlStatement*) { return 0; }
    virtual int DoClear() { return 0; }
    /// Nothing: an MDX node has no text of its own.
    WideString GetAsText() override { return WideString(); }
    /// Nil-tolerant: a nullptr token or node leaves the start (end) token as it is; a node
    /// gives its own start (end) token.
    void setStart(TSourceToken* token) {
        if (token != nullptr) StartToken = token;
    }
    void setStart(TKx_Node* node) {
        if (node != nullptr) StartToken = node->GetStartToken();
    }
    void setEnd(TSourceToken* token) {
        if (token != nullptr) EndToken = token;
    }
    void setEnd(TKx_Node* node) {
        if (node != nullptr) EndToken = node->GetEndToken();
    }
};

#define ZANT_MDX_NODE(Name, Base, Tag)                                               \
    explicit Name(TKxComponent* AOwner = nullptr) : Base(AOwner) { NodeTag = Tag; } \
    const char* ClassName() const override { return #Name; }

/// _TMdxCallNode – CALL name [(args)] [ON range]; only its token range is kept.
class _TMdxCallNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxCallNode, _TMdxElement, T_MdxCallNode)
};

/// _TMdxScopeNode – SCOPE (subcube); items END SCOPE.
class _TMdxScopeNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxScopeNode, _TMdxElement, T_MdxScopeNode)
    TSourceToken* ScopeKeyword = nullptr;
    /// The ";" after the subcube's ")".
    TSourceToken* HeaderSemicolon = nullptr;
    TSourceToken* EndKeyword = nullptr;
    /// The expressions inside the parentheses; never empty.
    TKx_List* Subcube = nullptr;
    /// The items: expressions, SELECT and SCOPE nodes, each ending at its ";".
    TKx_List* Statements = nullptr;
};

/// _TMdxDrillthroughNode – DRILLTHROUGH [n] select [RETURN items].
class _TMdxDrillthroughNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxDrillthroughNode, _TMdxElement, T_MdxDrillthroughNode)
    TSourceToken* DrillthroughKeyword = nullptr;
    /// nullptr without RETURN.
    TSourceToken* ReturnKeyword = nullptr;
    class _TMdxSelectNode* Select = nullptr;
    /// nullptr without RETURN.
    TKx_List* ReturnItems = nullptr;
};

/// _TMdxExpNode – base of the expression nodes.
class _TMdxExpNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxExpNode, _TMdxElement, T_MdxExpNode)
};

/// _TMdxBaseFunctionNode – not built by the grammar.
class _TMdxBaseFunctionNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxBaseFunctionNode, _TMdxElement, T_MdxBaseFunctionNode)
};

/// _TMdxFunctionNode – name(args), x.name(args), a bare property keyword, CAST(x AS t).
class _TMdxFunctionNode : public _TMdxExpNode {
public:
    ZANT_MDX_NODE(_TMdxFunctionNode, _TMdxExpNode, T_MdxFunctionNode)
    EMdxExpSyntax Syntax = mes_Function;
    /// nullptr for no arguments (also for a property keyword and CAST).
    TKx_List* Arguments = nullptr;
    TSourceToken* OpenParen = nullptr;
    TSourceToken* CloseParen = nullptr;
    /// Arguments whose solid text is 40 characters or more go one a line.
    void p3_linebreak() override;
    void p3_subnode() override;
};

/// _TMdxCreateSessionCubeNode – CREATE SESSION CUBE c FROM s (measures and dimensions).
class _TMdxCreateSessionCubeNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxCreateSessionCubeNode, _TMdxElement, T_MdxCreateSessionCubeNode)
    TSourceToken* CreateKeyword = nullptr;
    TSourceToken* FromKeyword = nullptr;
    TSourceToken* OpenParen = nullptr;
    TSourceToken* CloseParen = nullptr;
    /// The measures and dimensions, in source order.
    TKx_List* Items = nullptr;
};

/// _TMdxMeasureNode – MEASURE name [HIDDEN] [AS name].
class _TMdxMeasureNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxMeasureNode, _TMdxElement, T_MdxMeasureNode)
    TSourceToken* MeasureKeyword = nullptr;
};

/// _TMdxDimContentNode – the bracketed levels of a session cube's dimension, with the groups,
/// members or default member after them.
class _TMdxDimContentNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxDimContentNode, _TMdxElement, T_MdxDimContentNode)
    TSourceToken* OpenParen = nullptr;
    TSourceToken* CloseParen = nullptr;
    TKx_List* Items = nullptr;
    void p3_linebreak() override;
    void p3_subnode() override;
};

/// _TMdxDimensionNode – DIMENSION name [...] [content].
class _TMdxDimensionNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxDimensionNode, _TMdxElement, T_MdxDimensionNode)
    TSourceToken* DimensionKeyword = nullptr;
    /// nullptr when the dimension has no content.
    _TMdxDimContentNode* Content = nullptr;
    void p3_subnode() override;
};

/// _TMdxLevelNode – LEVEL name [GROUPING] [AS name] [properties].
class _TMdxLevelNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxLevelNode, _TMdxElement, T_MdxLevelNode)
    TSourceToken* LevelKeyword = nullptr;
};

/// _TMdxLevelContentNode – a level's (properties) or NO_PROPERTIES.
class _TMdxLevelContentNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxLevelContentNode, _TMdxElement, T_MdxLevelContentNode)
};

/// _TMdxGroupNode – GROUP name (groups and members).
class _TMdxGroupNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxGroupNode, _TMdxElement, T_MdxGroupNode)
    TSourceToken* GroupKeyword = nullptr;
    TKx_List* Items = nullptr;
    void p3_subnode() override;
};

/// _TMdxMemberNode – MEMBER name, or DEFAULT_MEMBER AS range.
class _TMdxMemberNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxMemberNode, _TMdxElement, T_MdxMemberNode)
    TSourceToken* MemberKeyword = nullptr;
};

/// _TMdxCreateSubCubeNode – CREATE SUBCUBE name AS [NON VISUAL (] select [)].
class _TMdxCreateSubCubeNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxCreateSubCubeNode, _TMdxElement, T_MdxCreateSubCubeNode)
    TSourceToken* CreateKeyword = nullptr;
    TSourceToken* AsKeyword = nullptr;
    class _TMdxSelectNode* Select = nullptr;
};

/// _TMdxCreateMemberNode – CREATE [SESSION | HIDDEN | CALCULATED] MEMBER ...
class _TMdxCreateMemberNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxCreateMemberNode, _TMdxElement, T_MdxCreateMemberNode)
    class _TMdxWithMemberNode* Member = nullptr;
};

/// _TIMdxIdentifierSegment – base of the parts of a name.
class _TIMdxIdentifierSegment : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TIMdxIdentifierSegment, _TMdxElement, T_IMdxIdentifierSegment)
};

/// _TMdxNameSegment – one name token.
class _TMdxNameSegment : public _TIMdxIdentifierSegment {
public:
    ZANT_MDX_NODE(_TMdxNameSegment, _TIMdxIdentifierSegment, T_MdxNameSegment)
};

/// _TMdxKeySegment – a run of member keys: &[2020]&[Q1].
class _TMdxKeySegment : public _TIMdxIdentifierSegment {
public:
    ZANT_MDX_NODE(_TMdxKeySegment, _TIMdxIdentifierSegment, T_MdxKeySegment)
};

/// _TMdxIdentifierNode – a dotted name; Segments holds every part after the first.
class _TMdxIdentifierNode : public _TMdxExpNode {
public:
    explicit _TMdxIdentifierNode(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMdxIdentifierNode"; }
    /// Owned by the node.
    std::unique_ptr<TKx_List> SegmentsList;
    TKx_List* Segments = nullptr;
};

/// _TMdxPropertyNode – x.name, x.[name] or x.&[key] where x is not a plain dotted name.
class _TMdxPropertyNode : public _TMdxExpNode {
public:
    ZANT_MDX_NODE(_TMdxPropertyNode, _TMdxExpNode, T_MdxPropertyNode)
    EMdxExpSyntax Syntax = mes_Property;
};

/// _TMdxTupleNode – ( elements ); every tuple is laid out one element a line.
class _TMdxTupleNode : public _TMdxExpNode {
public:
    ZANT_MDX_NODE(_TMdxTupleNode, _TMdxExpNode, T_MdxTupleNode)
    TKx_List* Elements = nullptr;
    void p3_linebreak() override;
    void p3_subnode() override;
};

/// _TMdxSetNode – { elements }; Elements is nullptr for {}.
class _TMdxSetNode : public _TMdxExpNode {
public:
    ZANT_MDX_NODE(_TMdxSetNode, _TMdxExpNode, T_MdxSetNode)
    TKx_List* Elements = nullptr;
    void p3_linebreak() override;
    void p3_subnode() override;
};

/// _TMdxBinOpNode – a binary operator, range or comparison; operands are not laid out.
class _TMdxBinOpNode : public _TMdxExpNode {
public:
    ZANT_MDX_NODE(_TMdxBinOpNode, _TMdxExpNode, T_MdxBinOpNode)
};

/// _TMdxUnaryOpNode – NOT x, -x, +x, x IS NULL, x IS EMPTY.
class _TMdxUnaryOpNode : public _TMdxExpNode {
public:
    ZANT_MDX_NODE(_TMdxUnaryOpNode, _TMdxExpNode, T_MdxUnaryOpNode)
};

/// _TMdxCaseNode – CASE [operand] WHEN ... [ELSE r] END; WhenList starts with a _TMdxNull.
class _TMdxCaseNode : public _TMdxExpNode {
public:
    ZANT_MDX_NODE(_TMdxCaseNode, _TMdxExpNode, T_MdxCaseNode)
    TSourceToken* CaseKeyword = nullptr;
    /// nullptr without ELSE.
    TSourceToken* ElseKeyword = nullptr;
    TSourceToken* EndKeyword = nullptr;
    TKx_List* WhenList = nullptr;
    TKx_Node* ElseResult = nullptr;
    /// nullptr for a searched CASE.
    TKx_Node* Operand = nullptr;
    void p3_linebreak() override;
};

/// _TMdxWhenNode – WHEN condition THEN result.
class _TMdxWhenNode : public _TMdxExpNode {
public:
    ZANT_MDX_NODE(_TMdxWhenNode, _TMdxExpNode, T_MdxWhenNode)
    TSourceToken* WhenKeyword = nullptr;
    TSourceToken* ThenKeyword = nullptr;
    TKx_Node* Condition = nullptr;
    TKx_Node* Result = nullptr;
};

/// _TMdxEmptyNode – a missing list element: f(a,,b). It has no tokens.
class _TMdxEmptyNode : public _TMdxExpNode {
public:
    ZANT_MDX_NODE(_TMdxEmptyNode, _TMdxExpNode, T_MdxEmptyNode)
};

/// _TMdxWhereNode – WHERE slicer.
class _TMdxWhereNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxWhereNode, _TMdxElement, T_MdxWhereNode)
    TSourceToken* WhereKeyword = nullptr;
    TKx_Node* Condition = nullptr;
    void p3_subnode() override;
};

/// _TMdxSelectNode – [WITH items] SELECT [axes] FROM cube [WHERE slicer] [CELL PROPERTIES ...].
class _TMdxSelectNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxSelectNode, _TMdxElement, T_MdxSelectNode)
    /// nullptr without WITH.
    TSourceToken* WithKeyword = nullptr;
    TSourceToken* SelectKeyword = nullptr;
    /// nullptr without WHERE.
    TSourceToken* WhereKeyword = nullptr;
    TSourceToken* FromKeyword = nullptr;
    /// nullptr without axes.
    TKx_List* Axes = nullptr;
    /// nullptr without WITH.
    TKx_List* WithItems = nullptr;
    /// The SELECT in brackets after FROM; nullptr for a cube name.
    _TMdxSelectNode* SubSelect = nullptr;
    _TMdxWhereNode* Where = nullptr;
};

/// _TMdxWithNode – base of the calculated members and named sets.
class _TMdxWithNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxWithNode, _TMdxElement, T_MdxWithNode)
    TSourceToken* MemberKeyword = nullptr;
    TSourceToken* SetKeyword = nullptr;
    TSourceToken* AsKeyword = nullptr;
    TKx_Node* Expression = nullptr;
};

/// _TMdxWithMemberNode – MEMBER name AS expression [, properties]; the expression goes on a line
/// of its own under AS.
class _TMdxWithMemberNode : public _TMdxWithNode {
public:
    ZANT_MDX_NODE(_TMdxWithMemberNode, _TMdxWithNode, T_MdxWithMemberNode)
    void p3_subnode() override;
};

/// _TMdxWithSetNode – SET name AS set expression.
class _TMdxWithSetNode : public _TMdxWithNode {
public:
    ZANT_MDX_NODE(_TMdxWithSetNode, _TMdxWithNode, T_MdxWithSetNode)
    void p3_subnode() override;
};

/// _TMdxCalcPropNode – name = expression after a calculated member.
class _TMdxCalcPropNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxCalcPropNode, _TMdxElement, T_MdxCalcPropNode)
};

/// _TMdxAxisNode – [NON EMPTY] set [PROPERTIES ...] ON axis; ends at the axis name or number.
class _TMdxAxisNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxAxisNode, _TMdxElement, T_MdxAxisNode)
    TSourceToken* OnKeyword = nullptr;
    TKx_Node* Expression = nullptr;
    void p3_subnode() override;
};

/// _TMdxNonEmptyNode – NON EMPTY, or an axis's PROPERTIES part.
class _TMdxNonEmptyNode : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxNonEmptyNode, _TMdxElement, T_MdxNonEmptyNode)
};

/// _TMdxConstNode – base of the literals.
class _TMdxConstNode : public _TMdxExpNode {
public:
    ZANT_MDX_NODE(_TMdxConstNode, _TMdxExpNode, T_MdxConstNode)
};

class _TMdxIntegerConstNode : public _TMdxConstNode {
public:
    ZANT_MDX_NODE(_TMdxIntegerConstNode, _TMdxConstNode, T_MdxIntegerConstNode)
};

class _TMdxStringConstNode : public _TMdxConstNode {
public:
    ZANT_MDX_NODE(_TMdxStringConstNode, _TMdxConstNode, T_MdxStringConstNode)
};

class _TMdxFloatConstNode : public _TMdxConstNode {
public:
    ZANT_MDX_NODE(_TMdxFloatConstNode, _TMdxConstNode, T_MdxFloatConstNode)
};

/// _TMdxNull – placeholder (first item of a CASE's WHEN list).
class _TMdxNull : public _TMdxElement {
public:
    ZANT_MDX_NODE(_TMdxNull, _TMdxElement, T_MdxNull)
};

#undef ZANT_MDX_NODE

/// The summed length of the solid tokens from the first item's start token to the last item's
/// end token (a multi-line text counts with its last line); 0 for nullptr, an empty list or
/// items without tokens.
int len_of_token_in_list(TKx_List* list);
/// Whether that length is below 40.
bool fit_in_one_line(TKx_List* list);

// ---- Statements -------------------------------------------------------------------------------

/// TMdxCustomSqlStatement – base of the MDX statements. BuildSql does nothing.
class TMdxCustomSqlStatement : public TCustomSqlStatement {
public:
    TMdxCustomSqlStatement(TDbVendor vendor, TSqlStatementType type);
    const char* ClassName() const override { return "TMdxCustomSqlStatement"; }
    void BuildSql() override {}
};

/// A statement class that models nothing: it runs no grammar, records no error and stays
/// unparsed, so the fallback formatter writes it.
class TMdxUnmodelledStatement : public TMdxCustomSqlStatement {
public:
    TMdxUnmodelledStatement(const char* className, TDbVendor vendor, TSqlStatementType type)
        : TMdxCustomSqlStatement(vendor, type), ClassName_(className) {}
    const char* ClassName() const override { return ClassName_; }
    int DoCheckSyntax() override { return 1; }
    int DoParseStatement(TCustomSqlStatement*) override { return 1; }

private:
    const char* ClassName_;
};

/// TMdxSelect – a query; a SELECT in brackets after FROM becomes SubSelectStatement.
class TMdxSelect : public TMdxCustomSqlStatement {
public:
    explicit TMdxSelect(TDbVendor vendor);
    ~TMdxSelect() override;
    const char* ClassName() const override { return "TMdxSelect"; }
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void p3_linebreak() override;
    void p3_subnode() override;
    _TMdxSelectNode* SelectNode = nullptr;
    /// Owned; nullptr without a sub-select.
    TMdxSelect* SubSelectStatement = nullptr;
};

/// TMdxCreateMember – CREATE [SESSION | HIDDEN | CALCULATED] MEMBER.
class TMdxCreateMember : public TMdxCustomSqlStatement {
public:
    explicit TMdxCreateMember(TDbVendor vendor);
    const char* ClassName() const override { return "TMdxCreateMember"; }
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void p3_linebreak() override;
    void p3_subnode() override;
    _TMdxCreateMemberNode* CreateMemberNode = nullptr;
};

/// TMdxCreateSessionCube – CREATE SESSION CUBE.
class TMdxCreateSessionCube : public TMdxCustomSqlStatement {
public:
    explicit TMdxCreateSessionCube(TDbVendor vendor);
    const char* ClassName() const override { return "TMdxCreateSessionCube"; }
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void p3_linebreak() override;
    void p3_subnode() override;
    _TMdxCreateSessionCubeNode* SessionCubeNode = nullptr;
};

/// TMdxCreateSubCube – CREATE SUBCUBE name AS select.
class TMdxCreateSubCube : public TMdxCustomSqlStatement {
public:
    explicit TMdxCreateSubCube(TDbVendor vendor);
    ~TMdxCreateSubCube() override;
    const char* ClassName() const override { return "TMdxCreateSubCube"; }
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void p3_subnode() override;
    /// Owned.
    TMdxSelect* SelectStatement = nullptr;
    _TMdxCreateSubCubeNode* SubCubeNode = nullptr;
};

/// TMdxDrillthrough – DRILLTHROUGH select [RETURN items].
class TMdxDrillthrough : public TMdxCustomSqlStatement {
public:
    explicit TMdxDrillthrough(TDbVendor vendor);
    ~TMdxDrillthrough() override;
    const char* ClassName() const override { return "TMdxDrillthrough"; }
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void p3_linebreak() override;
    void p3_subnode() override;
    _TMdxDrillthroughNode* DrillthroughNode = nullptr;
    /// Owned.
    TMdxSelect* SelectStatement = nullptr;
};

/// TMdxExpression – a bare expression (an assignment of a calculation script); it keeps the
/// layout of the general passes.
class TMdxExpression : public TMdxCustomSqlStatement {
public:
    explicit TMdxExpression(TDbVendor vendor);
    const char* ClassName() const override { return "TMdxExpression"; }
    int DoParseStatement(TCustomSqlStatement* owner) override;
    TKx_Node* ExpressionNode = nullptr;
};

/// TMdxScope – SCOPE (subcube); statements END SCOPE.
class TMdxScope : public TMdxCustomSqlStatement {
public:
    explicit TMdxScope(TDbVendor vendor);
    ~TMdxScope() override;
    const char* ClassName() const override { return "TMdxScope"; }
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void p3_linebreak() override;
    void p3_subnode() override;
    _TMdxScopeNode* ScopeNode = nullptr;
    /// The nested statements, owned by the list.
    std::unique_ptr<TKxStatementList> Statements;
};

/// A new statement of the MDX class of a registry type; nullptr for a type without one.
TCustomSqlStatement* CreateMdxStatement(TSqlStatementType type, TDbVendor vendor);

}  // namespace zant
