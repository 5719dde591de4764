// The MDX statement classes: the registry's classes, the binding of the parse tree into the
// seven modelling classes (nested queries and the statements of a SCOPE become statements of
// their own), and their layout:
//
//   WITH
//     MEMBER [Measures].[m] AS
//       1
//   SELECT
//     [Measures].[m] ON COLUMNS
//   FROM [c]
//   WHERE [x]
#include "dialects/mdx/mdxsqlstatement.h"

#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using parsenodes::breakBefore;

TKx_Node* nodeAt(TKx_List* list, int i) { return dynamic_cast<TKx_Node*>(list->GetItems(i)); }

void layoutChild(TKx_Node* child, TKx_Node* parent, bool newLine, int indent,
                 TSourceToken* anchor) {
    if (child == nullptr || child->GetStartToken() == nullptr) return;
    child->ppv3(parent, newLine, indent, 0, anchor, elUnknown);
}

/// A nested statement of the tree: `root` as its root, the root's tokens as its range, bound
/// with `owner` as its owner statement.
template <typename T>
T* nested(TKx_Node* root, TCustomSqlStatement* owner) {
    auto* statement = new T(DbVMdx);
    statement->Root = root;
    statement->setStartToken(root->GetStartToken());
    statement->setEndToken(root->GetEndToken());
    statement->DoParseStatement(owner);
    return statement;
}

}  // namespace

TMdxCustomSqlStatement::TMdxCustomSqlStatement(TDbVendor vendor, TSqlStatementType type)
    : TCustomSqlStatement(vendor) {
    SqlStatementType = type;
}

// ---- TMdxSelect -------------------------------------------------------------------------------

TMdxSelect::TMdxSelect(TDbVendor vendor) : TMdxCustomSqlStatement(vendor, sstMdxSelect) {}

TMdxSelect::~TMdxSelect() { delete SubSelectStatement; }

int TMdxSelect::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomSqlStatement::DoParseStatement(owner);
    SelectNode = dynamic_cast<_TMdxSelectNode*>(Root);
    if (SelectNode == nullptr) return -1;
    delete SubSelectStatement;
    SubSelectStatement = nullptr;
    if (SelectNode->SubSelect != nullptr)
        SubSelectStatement = nested<TMdxSelect>(SelectNode->SubSelect, this);
    return 0;
}

void TMdxSelect::p3_linebreak() {
    if (SelectNode == nullptr) return;
    if (SelectNode->WithKeyword != nullptr) breakBefore(SelectNode->SelectKeyword, 0);
    breakBefore(SelectNode->FromKeyword, 0);
    breakBefore(SelectNode->WhereKeyword, 0);
    if (SelectNode->Axes != nullptr)
        for (int i = 0; i < SelectNode->Axes->Count(); ++i)
            if (TKx_Node* axis = nodeAt(SelectNode->Axes, i)) breakBefore(axis->GetStartToken(), 0);
}

void TMdxSelect::p3_subnode() {
    if (SelectNode == nullptr) return;
    const int indent = gFmtOpt->IdentLen;
    if (SelectNode->WithKeyword != nullptr && SelectNode->WithItems != nullptr)
        for (int i = 0; i < SelectNode->WithItems->Count(); ++i)
            layoutChild(nodeAt(SelectNode->WithItems, i), this, true, indent, nullptr);
    if (SelectNode->Axes != nullptr)
        for (int i = 0; i < SelectNode->Axes->Count(); ++i)
            layoutChild(nodeAt(SelectNode->Axes, i), this, true, indent, SelectNode->SelectKeyword);
    layoutChild(SubSelectStatement, this, false, 0, SelectNode->FromKeyword);
    layoutChild(SelectNode->Where, this, false, 0, nullptr);
}

// ---- TMdxCreateMember -------------------------------------------------------------------------

TMdxCreateMember::TMdxCreateMember(TDbVendor vendor)
    : TMdxCustomSqlStatement(vendor, sstMdxCreateMember) {}

int TMdxCreateMember::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomSqlStatement::DoParseStatement(owner);
    CreateMemberNode = dynamic_cast<_TMdxCreateMemberNode*>(Root);
    return CreateMemberNode != nullptr ? 0 : -1;
}

// The expression starts a line; the member's own step indents it by IdentLen, so the break
// here adds no blanks (they would count twice and leave the expression's inner lines behind):
//   CREATE MEMBER CURRENTCUBE.[Measures].[m] AS
//     IIF(
//       ...
//     )
void TMdxCreateMember::p3_linebreak() {
    if (CreateMemberNode == nullptr || CreateMemberNode->Member == nullptr) return;
    if (TKx_Node* expression = CreateMemberNode->Member->Expression)
        breakBefore(expression->GetStartToken(), 0);
}

void TMdxCreateMember::p3_subnode() {
    if (CreateMemberNode != nullptr) layoutChild(CreateMemberNode->Member, this, false, 0, nullptr);
}

// ---- TMdxCreateSessionCube --------------------------------------------------------------------

TMdxCreateSessionCube::TMdxCreateSessionCube(TDbVendor vendor)
    : TMdxCustomSqlStatement(vendor, sstMdxCreateSessionCube) {}

int TMdxCreateSessionCube::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomSqlStatement::DoParseStatement(owner);
    SessionCubeNode = dynamic_cast<_TMdxCreateSessionCubeNode*>(Root);
    return SessionCubeNode != nullptr ? 0 : -1;
}

void TMdxCreateSessionCube::p3_linebreak() {
    if (SessionCubeNode != nullptr) breakBefore(SessionCubeNode->FromKeyword, 0);
}

void TMdxCreateSessionCube::p3_subnode() {
    if (SessionCubeNode == nullptr || SessionCubeNode->Items == nullptr) return;
    for (int i = 0; i < SessionCubeNode->Items->Count(); ++i)
        layoutChild(nodeAt(SessionCubeNode->Items, i), this, true, gFmtOpt->IdentLen, nullptr);
}

// ---- TMdxCreateSubCube ------------------------------------------------------------------------

TMdxCreateSubCube::TMdxCreateSubCube(TDbVendor vendor)
    : TMdxCustomSqlStatement(vendor, sstMdxCreateSubcube) {}

TMdxCreateSubCube::~TMdxCreateSubCube() { delete SelectStatement; }

int TMdxCreateSubCube::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomSqlStatement::DoParseStatement(owner);
    SubCubeNode = dynamic_cast<_TMdxCreateSubCubeNode*>(Root);
    if (SubCubeNode == nullptr) return -1;
    delete SelectStatement;
    SelectStatement = nullptr;
    if (SubCubeNode->Select != nullptr) SelectStatement = nested<TMdxSelect>(SubCubeNode->Select, this);
    return 0;
}

void TMdxCreateSubCube::p3_subnode() {
    layoutChild(SelectStatement, this, true, gFmtOpt->IdentLen, nullptr);
}

// ---- TMdxDrillthrough -------------------------------------------------------------------------

TMdxDrillthrough::TMdxDrillthrough(TDbVendor vendor)
    : TMdxCustomSqlStatement(vendor, sstMdxDrillThrough) {}

TMdxDrillthrough::~TMdxDrillthrough() { delete SelectStatement; }

int TMdxDrillthrough::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomSqlStatement::DoParseStatement(owner);
    DrillthroughNode = dynamic_cast<_TMdxDrillthroughNode*>(Root);
    if (DrillthroughNode == nullptr) return -1;
    delete SelectStatement;
    SelectStatement = nullptr;
    if (DrillthroughNode->Select != nullptr)
        SelectStatement = nested<TMdxSelect>(DrillthroughNode->Select, this);
    return 0;
}

void TMdxDrillthrough::p3_linebreak() {
    if (DrillthroughNode != nullptr) breakBefore(DrillthroughNode->ReturnKeyword, 0);
}

void TMdxDrillthrough::p3_subnode() {
    if (DrillthroughNode == nullptr) return;
    layoutChild(SelectStatement, this, true, 0, nullptr);
    if (DrillthroughNode->ReturnItems != nullptr)
        for (int i = 0; i < DrillthroughNode->ReturnItems->Count(); ++i)
            layoutChild(nodeAt(DrillthroughNode->ReturnItems, i), this, true, gFmtOpt->IdentLen,
                        nullptr);
}

// ---- TMdxExpression ---------------------------------------------------------------------------

TMdxExpression::TMdxExpression(TDbVendor vendor)
    : TMdxCustomSqlStatement(vendor, sstMdxExpression) {}

int TMdxExpression::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomSqlStatement::DoParseStatement(owner);
    ExpressionNode = Root;
    return ExpressionNode != nullptr ? 0 : -1;
}

// ---- TMdxScope --------------------------------------------------------------------------------

TMdxScope::TMdxScope(TDbVendor vendor)
    : TMdxCustomSqlStatement(vendor, sstMdxScope),
      Statements(std::make_unique<TKxStatementList>(true)) {}

TMdxScope::~TMdxScope() { Statements->Clear(); }

int TMdxScope::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomSqlStatement::DoParseStatement(owner);
    ScopeNode = dynamic_cast<_TMdxScopeNode*>(Root);
    Statements->Clear();
    if (ScopeNode == nullptr) return -1;
    if (ScopeNode->Statements != nullptr)
        for (int i = 0; i < ScopeNode->Statements->Count(); ++i) {
            TKx_Node* item = nodeAt(ScopeNode->Statements, i);
            if (item == nullptr) continue;
            if (IsA(item, T_MdxScopeNode))
                Statements->Add(nested<TMdxScope>(item, this));
            else if (IsA(item, T_MdxSelectNode))
                Statements->Add(nested<TMdxSelect>(item, this));
            else if (dynamic_cast<_TMdxExpNode*>(item) != nullptr)
                Statements->Add(nested<TMdxExpression>(item, this));
        }
    return 0;
}

// SCOPE([x]);          SCOPE([x]);
// [a] = 1; END SCOPE;
//                        [a] = 1;
//
//                      END SCOPE;
void TMdxScope::p3_linebreak() {
    if (ScopeNode == nullptr) return;
    breakBefore(ScopeNode->EndKeyword, 0);
    if (ScopeNode->HeaderSemicolon != nullptr) ScopeNode->HeaderSemicolon->setpp_linebreakafter(2);
    for (int i = 0; i < Statements->Count(); ++i) {
        TCustomSqlStatement* s = Statements->GetStatement(i);
        if (s == nullptr || dynamic_cast<TMdxScope*>(s) != nullptr) continue;
        if (TSourceToken* end = s->GetEndToken()) end->setpp_linebreakafter(2);
    }
}

void TMdxScope::p3_subnode() {
    if (ScopeNode == nullptr) return;
    const int indent = gFmtOpt->IdentLen;
    if (TKx_List* subcube = ScopeNode->Subcube) {
        const bool single = subcube->Count() == 1;
        for (int i = 0; i < subcube->Count(); ++i)
            layoutChild(nodeAt(subcube, i), this, !single, single ? 0 : indent, nullptr);
    }
    for (int i = 0; i < Statements->Count(); ++i)
        layoutChild(Statements->GetStatement(i), this, true, indent, nullptr);
}

// ---- Registry -----------------------------------------------------------------------------------

TCustomSqlStatement* CreateMdxStatement(TSqlStatementType type, TDbVendor vendor) {
    switch (type) {
        case sstMdxSelect:
            return new TMdxSelect(vendor);
        case sstMdxCreateMember:
            return new TMdxCreateMember(vendor);
        case sstMdxCreateSessionCube:
            return new TMdxCreateSessionCube(vendor);
        case sstMdxCreateSubcube:
            return new TMdxCreateSubCube(vendor);
        case sstMdxDrillThrough:
            return new TMdxDrillthrough(vendor);
        case sstMdxExpression:
            return new TMdxExpression(vendor);
        case sstMdxScope:
            return new TMdxScope(vendor);
        default:
            break;
    }
    static const struct {
        TSqlStatementType type;
        const char* className;
    } kUnmodelled[] = {
        {sstMdxUpdate, "TMdxUpdate"},
        {sstMdxCall, "TMdxCall"},
        {sstMdxClearCalculations, "TMdxClearCalculations"},
        {sstMdxAlterCube, "TMdxAlterCube"},
        {sstMdxCreateAction, "TMdxCreateAction"},
        {sstMdxCreateCellCalculation, "TMdxCreateCellCalculation"},
        {sstMdxCreateGlobalCube, "TMdxCreateGlobalCube"},
        {sstMdxCreateSet, "TMdxCreateSet"},
        {sstMdxDropAction, "TMdxDropAction"},
        {sstMdxDropCellCalculation, "TMdxDropCellCalculation"},
        {sstMdxDropMember, "TMdxDropMember"},
        {sstMdxDropSet, "TMdxDropSet"},
        {sstMdxDropSubCube, "TMdxDropSubcube"},
        {sstMdxFreeze, "TMdxFreeze"},
        {sstMdxIf, "TMdxIf"},
        {sstMdxRefreshCube, "TMdxRefreshCube"},
        {sstMdxCalculate, "TMdxCalculate"},
        {sstMdxCase, "TMdxCase"},
    };
    for (const auto& c : kUnmodelled)
        if (c.type == type) return new TMdxUnmodelledStatement(c.className, vendor, type);
    return nullptr;
}

}  // namespace zant
