// PL/SQL statement and node classes: constructors, owned parts and the name-resolution hooks
// (see the header).
#include "dialects/oracle/plsqlstatement.h"

#include <algorithm>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/plsqlunits.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "platform/widecase.h"

namespace zant {

namespace {

using parsenodes::declaredKey;

// A statement section owned by its holder (no owner component: the holder's unique_ptr frees it).
std::unique_ptr<TkxPlsql_ProcSect> makeSection() { return std::make_unique<TkxPlsql_ProcSect>(); }

// Stores the name as declaredKey makes it. DeclaresVariable passes the name it looks up through
// the same function, so both sides compare in one form. A nullptr token adds nothing.
void addName(const TSourceToken* name, std::vector<WideString>& names) {
    if (name != nullptr) names.push_back(declaredKey(name));
}

// Adds the parameter names; a nullptr list or an item of another class adds nothing.
void addParameters(const TKx_List* parameters, std::vector<WideString>& names) {
    if (parameters == nullptr) return;
    for (TKxVisitedAbs* item : parameters->Items)
        if (auto* p = dynamic_cast<TKxPlsql_ParameterDecl*>(item)) addName(p->NameToken, names);
}

/// The variables and constants of a declaration list.
void addDeclarations(const TKx_List* declarations, std::vector<WideString>& names) {
    // A unit without declarations has no list at all.
    if (declarations == nullptr) return;
    for (TKxVisitedAbs* item : declarations->Items)
        if (auto* v = dynamic_cast<TKxPlsql_VarDeclStmt*>(item))
            if (v->DeclKind == 1 || v->DeclKind == 2) addName(v->VarNameToken, names);
}

}  // namespace

// Collects the names on the first call with a token and answers later calls by binary search.
// Nothing here rebuilds the list, so the statement's parts must be filled before the first call; a
// declaration added afterwards is not found.
bool TKxPlsql_Stmt::DeclaresVariable(const TSourceToken* name) {
    if (name == nullptr) return false;
    // The flag is kept apart from the pointer: flag set with DeclaredNames_ still nullptr means
    // the names were collected and there were none, so they are not collected again.
    if (!DeclaredNamesMade_) {
        DeclaredNamesMade_ = true;
        std::vector<WideString> names;
        addDeclaredNames(names);
        if (!names.empty()) {
            // The sort must come first: unique removes only neighbouring duplicates, and
            // binary_search needs ascending order. Keys B, A, B become A, B, B and then A, B.
            std::sort(names.begin(), names.end());
            names.erase(std::unique(names.begin(), names.end()), names.end());
            // The list stays for the statement's lifetime, so the spare capacity left from
            // collecting is offered back.
            names.shrink_to_fit();
            DeclaredNames_ = std::make_unique<std::vector<WideString>>(std::move(names));
        }
    }
    // The pointer test guards the dereference for a statement that declares nothing.
    return DeclaredNames_ &&
           std::binary_search(DeclaredNames_->begin(), DeclaredNames_->end(), declaredKey(name));
}

// Parameters and local declarations go into one list, so a lookup does not tell them apart. Names
// declared in nested blocks are not added; those blocks answer for themselves.
void TKxPlsql_SubProgram::addDeclaredNames(std::vector<WideString>& names) {
    addParameters(ParameterList, names);
    addDeclarations(Declarations, names);
}

// Reads the declaration part directly, so it works before the block is bound.
void TKxPlsql_Block::addDeclaredNames(std::vector<WideString>& names) {
    if (DeclSection != nullptr) addDeclarations(DeclSection->Declarations, names);
}

// Of the package's items, only variables and constants add a name.
void TKxPlsql_Package::addDeclaredNames(std::vector<WideString>& names) {
    addDeclarations(PackageItems, names);
}

// Kinds from 3 up are the FOR loops, which declare their index or record. LOOP (1) and WHILE (2)
// declare nothing, so a new kind must keep to this split.
void TKxPlsql_LoopStmt::addDeclaredNames(std::vector<WideString>& names) {
    if (LoopKind >= 3) addName(IndexVar, names);
}

void TKxPlsql_ForallStmt::addDeclaredNames(std::vector<WideString>& names) {
    addName(IndexVar, names);
}

// The parameters hang in Node2 of the carrier. The carrier is tested because it is dereferenced,
// while a nullptr Node2 passes through the cast as nullptr and ends in no names.
void TKxPlsql_CursorDeclStmt::addDeclaredNames(std::vector<WideString>& names) {
    if (auto* params = ParameterPart != nullptr ? dynamic_cast<TKx_List*>(ParameterPart->Node2)
                                                : nullptr)
        for (TKxVisitedAbs* item : params->Items)
            if (auto* p = dynamic_cast<TKxPlsql_CursorParamDecl*>(item))
                addName(p->ParameterName, names);
}

// Subclass constructors run after this one and overwrite both values.
TKxPlsql_Stmt::TKxPlsql_Stmt(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    NodeTag = T_Plsql_Element;
    SqlStatementType = sstUnknown;
}

// Functions get the same tag and type as procedures; IsFunction tells them apart.
TKxPlsql_SubProgram::TKxPlsql_SubProgram(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_ProcedureDecl;
    SqlStatementType = sstPlsql_ProcedureDecl;
}

// IsFunction must be set before this call, since the token is marked here once and a later change
// of the flag does not mark it again. Passing nullptr clears the name but leaves an earlier
// token's mark in place.
void TKxPlsql_SubProgram::setProcedureName(TKx_Attr* name) {
    ProcedureName = name;
    if (name == nullptr) return;
    if (TSourceToken* last = name->getlasttoken())
        last->DBObjType = IsFunction ? ttObjFunction : ttObjProcedure;
}

// Of a qualified name such as a.b, the last token b is the qualifier.
TSourceToken* TKxPlsql_SubProgram::GetUnitQualifierToken() const {
    return ProcedureName != nullptr ? ProcedureName->getlasttoken() : nullptr;
}

// The false makes a list that does not own its items, so destroying the section leaves the bound
// statements alive.
TkxPlsql_ProcSect::TkxPlsql_ProcSect(TKxComponent* AOwner)
    : TKxPlsql_Node(AOwner), Stmts(std::make_unique<TKxStatementList>(false)) {
    NodeTag = T_Plsql_ProcSect;
}

TKxPlsql_Decl::TKxPlsql_Decl(TKxComponent* AOwner)
    : TKxPlsql_Node(AOwner), Stmts(std::make_unique<TKxStatementList>(false)) {
    NodeTag = T_Plsql_Decl;
}

// The section exists from construction on, but has no statements to bind until its RawStatements
// is set.
TKxPlsql_Block::TKxPlsql_Block(TDbVendor vendor) : TKxPlsql_Stmt(vendor), ProcSect(makeSection()) {
    NodeTag = T_Plsql_Block;
    SqlStatementType = sstplsql_block;
}

TKxPlsql_Block::~TKxPlsql_Block() = default;

TSourceToken* TKxPlsql_Block::GetUnitQualifierToken() const {
    // The block's label stands in its declaration part (<<name>> DECLARE …).
    if (BlockLabelToken != nullptr) return BlockLabelToken;
    // Before binding, BlockLabelToken is still nullptr, so the label is read from the declaration
    // part here.
    if (DeclSection != nullptr && DeclSection->LabelToken != nullptr) return DeclSection->LabelToken;
    // Last comes the label a statement list put on the block; the answer is nullptr when there is
    // none either.
    return LabelToken;
}

TKxPlsql_Exceptionhandler::TKxPlsql_Exceptionhandler(TKxComponent* AOwner)
    : TKxPlsql_Node(AOwner), ProcSect(makeSection()) {
    NodeTag = T_Plsql_Exceptionhandler;
}

TKxPlsql_Exceptionhandler::~TKxPlsql_Exceptionhandler() = default;

// DeclKind is still 0 here, and addDeclarations passes over the declaration until it becomes 1 or
// 2.
TKxPlsql_VarDeclStmt::TKxPlsql_VarDeclStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_VarDecl;
    SqlStatementType = sstPlsql_VarDecl;
}

TKxPlsql_opt_declaration_expr::TKxPlsql_opt_declaration_expr(TKxComponent* AOwner)
    : TKxPlsql_Node(AOwner) {
    NodeTag = T_Plsql_opt_declaration_expr;
}

// Serves both CURSOR and TYPE ... IS REF CURSOR with one tag and type; IsRefCursor separates them.
TKxPlsql_CursorDeclStmt::TKxPlsql_CursorDeclStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_CursorDecl;
    SqlStatementType = sstPlsql_CursorDecl;
}

TKxPlsql_CursorDeclStmt::~TKxPlsql_CursorDeclStmt() = default;

TKxPlsql_CursorParamDecl::TKxPlsql_CursorParamDecl(TKxComponent* AOwner) : TKxPlsql_Node(AOwner) {
    NodeTag = T_Plsql_CursorParamDecl;
}

TKxPlsql_PragmaDeclStmt::TKxPlsql_PragmaDeclStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_PragmaDecl;
    SqlStatementType = sstPlsql_PragmaDecl;
}

TKxPlSql_TableTypeDef_IndexBy::TKxPlSql_TableTypeDef_IndexBy(TKxComponent* AOwner)
    : TKxPlsql_Node(AOwner) {
    NodeTag = T_PlSql_TableTypeDef_IndexBy;
}

TKxPlsql_TableTypeDefStmt::TKxPlsql_TableTypeDefStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_TableTypeDef;
    SqlStatementType = sstPlsql_TableTypeDef;
}

// ArrayForm starts at 1 (VARRAY), so VARYING ARRAY has to set 2.
TKxPlsql_VarrayTypeDefStmt::TKxPlsql_VarrayTypeDefStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_VarrayTypeDef;
    SqlStatementType = sstPlsql_VarrayTypeDef;
}

TKxPlsql_FieldDecl::TKxPlsql_FieldDecl(TKxComponent* AOwner) : TKxPlsql_Node(AOwner) {
    NodeTag = T_Plsql_FieldDecl;
}

TKxPlsql_RecordTypeDefStmt::TKxPlsql_RecordTypeDefStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_RecordTypeDef;
    SqlStatementType = sstPlsql_RecordTypeDef;
}

TKxPlsql_DummyStmt::TKxPlsql_DummyStmt(TDbVendor vendor)
    : TKxPlsql_Stmt(vendor), Tokens(std::make_unique<TSourceTokenList>()) {
    NodeTag = T_Plsql_DummyStmt;
    SqlStatementType = sstPlsql_DummyStmt;
}

// Defined here because the header only forward-declares TSourceTokenList, and the unique_ptr needs
// the complete type to delete it.
TKxPlsql_DummyStmt::~TKxPlsql_DummyStmt() = default;

TKxPlsql_ProcBasicStmt::TKxPlsql_ProcBasicStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_ProcBasicStmt;
    SqlStatementType = sstPlsql_ProcBasicStmt;
}

TKxPlsql_ExprLeftSide::TKxPlsql_ExprLeftSide(TKxComponent* AOwner) : TKxPlsql_Node(AOwner) {
    NodeTag = T_Plsql_ExprLeftSide;
}

TKxPlsql_AssignStmt::TKxPlsql_AssignStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_AssignStmt;
    SqlStatementType = sstPlsql_AssignStmt;
}

TKxPlsql_SqlStmt::TKxPlsql_SqlStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_SqlStmt;
    SqlStatementType = sstPlsql_SqlStmt;
}

TKxPlsql_SqlStmt::~TKxPlsql_SqlStmt() = default;

TKxPlsql_ExitStmt::TKxPlsql_ExitStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_ExitStmt;
    SqlStatementType = sstPlsql_ExitStmt;
}

TKxPlsql_GotoStmt::TKxPlsql_GotoStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_GotoStmt;
    SqlStatementType = sstPlsql_GotoStmt;
}

TKxPlsql_NullStmt::TKxPlsql_NullStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_NullStmt;
    SqlStatementType = sstPlsql_NullStmt;
}

TKxPlsql_RaiseStmt::TKxPlsql_RaiseStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_RaiseStmt;
    SqlStatementType = sstPlsql_RaiseStmt;
}

TKxPlsql_ReturnStmt::TKxPlsql_ReturnStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_ReturnStmt;
    SqlStatementType = sstPlsql_ReturnStmt;
}

// The tag is the one CLOSE uses, so code that picks a class by NodeTag must also look at
// SqlStatementType before it casts to TKxPlsql_CloseStmt.
TKxPlsql_PipeRowStmt::TKxPlsql_PipeRowStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_CloseStmt;
    SqlStatementType = sstPlsql_PipeRowStmt;
}

TKxPlsql_CloseStmt::TKxPlsql_CloseStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_CloseStmt;
    SqlStatementType = sstPlsql_CloseStmt;
}

TKxPlsql_OpenStmt::TKxPlsql_OpenStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_OpenStmt;
    SqlStatementType = sstPlsql_OpenStmt;
}

TKxPlsql_OpenforStmt::TKxPlsql_OpenforStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_OpenforStmt;
    SqlStatementType = sstPlsql_OpenforStmt;
}

TKxPlsql_OpenforStmt::~TKxPlsql_OpenforStmt() = default;

TKxPlsql_FetchStmt::TKxPlsql_FetchStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_FetchStmt;
    SqlStatementType = sstPlsql_FetchStmt;
}

TKxPlsql_ExecImmeStmt::TKxPlsql_ExecImmeStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_ExecImmeStmt;
    SqlStatementType = sstPlsql_ExecImmeStmt;
}

TKxPlsql_ElsifStmt::TKxPlsql_ElsifStmt(TDbVendor vendor)
    : TKxPlsql_Stmt(vendor), ThenSect(makeSection()) {
    NodeTag = T_Plsql_ElsifStmt;
    SqlStatementType = sstPlsql_ElsifStmt;
}

TKxPlsql_ElsifStmt::~TKxPlsql_ElsifStmt() = default;

// ElseSect is made even for an IF without ELSE; test ElseStatements, not the section, to learn
// whether ELSE was written.
TKxPlsql_IfStmt::TKxPlsql_IfStmt(TDbVendor vendor)
    : TKxPlsql_Stmt(vendor), ThenSect(makeSection()), ElseSect(makeSection()) {
    NodeTag = T_Plsql_IfStmt;
    SqlStatementType = sstPlsql_IfStmt;
}

TKxPlsql_IfStmt::~TKxPlsql_IfStmt() = default;

// ThenSect is present in the expression form too, so ThenStatements decides which form the arm
// has.
TKxPlsql_CaseExprWhenClause::TKxPlsql_CaseExprWhenClause(TKxComponent* AOwner)
    : TKxPlsql_Node(AOwner), ThenSect(makeSection()) {
    NodeTag = T_Plsql_CaseExprWhenClause;
}

TKxPlsql_CaseExprWhenClause::~TKxPlsql_CaseExprWhenClause() = default;

// This class is an expression and no statement, so it sets an expression kind where the statement
// classes set SqlStatementType.
TKxPlsql_CaseExpr::TKxPlsql_CaseExpr(TKxComponent* AOwner)
    : TKxCustomExpression(AOwner), ElseSect(makeSection()) {
    NodeTag = T_Plsql_CaseExpr;
    ExprType = Expr_Unknown;
}

TKxPlsql_CaseExpr::~TKxPlsql_CaseExpr() = default;

// Makes no section of its own: the branches belong to CaseExpr and its WHEN clauses.
TKxPlsql_CaseStmt::TKxPlsql_CaseStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_CaseStmt;
    SqlStatementType = sstPlsql_CaseStmt;
}

// LoopKind starts at 1, so the loop declares no index until a FOR kind is set. Every kind shares
// the one body section.
TKxPlsql_LoopStmt::TKxPlsql_LoopStmt(TDbVendor vendor)
    : TKxPlsql_Stmt(vendor), BodySect(makeSection()) {
    NodeTag = T_Plsql_LoopStmt;
    SqlStatementType = sstPlsql_LoopStmt;
}

TKxPlsql_LoopStmt::~TKxPlsql_LoopStmt() = default;

TKxPlSql_bounds_clause::TKxPlSql_bounds_clause(TKxComponent* AOwner) : TKxPlsql_Node(AOwner) {
    NodeTag = T_PlSql_bounds_clause;
}

// Has no statement section, because the body is the single statement in BodyStmt.
TKxPlsql_ForallStmt::TKxPlsql_ForallStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_ForallStmt;
    SqlStatementType = sstPlsql_ForallStmt;
}

// No section is made here either; a block body brings its own through TriggerBody.
TKxPlsql_Trigger::TKxPlsql_Trigger(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_Trigger;
    SqlStatementType = sstplsql_createtrigger;
}

}  // namespace zant
