// The PL/SQL statement and node bases: labels, binding and clearing steps, the branch layout
// shared by blocks in IF branches, exception handlers and CASE arms, and the helpers of
// plsqlstmthelpers.h.
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlstmthelpers.h"
#include "dialects/oracle/plsqlunits.h"

namespace zant {

namespace plsqlstmt {

WideString createText(TKx_Node* node) {
    auto* c = dynamic_cast<TKxCreateOrReplace*>(node);
    if (c == nullptr) return {};
    WideString text = textOf(c->CreateToken);
    for (TSourceToken* t : {c->OrToken, c->ReplaceToken})
        if (t != nullptr) text += DmChars + t->AsText;
    return text;
}

void visitCreate(TKx_Node* node, TKxVisitorAbs* visitor) {
    auto* c = dynamic_cast<TKxCreateOrReplace*>(node);
    if (c == nullptr) return;
    visit(c->CreateToken, visitor);
    visit(c->OrToken, visitor);
    visit(c->ReplaceToken, visitor);
}

bool isCaseExpr(const TKx_Node* node) {
    return node != nullptr && node->NodeTag == T_Plsql_CaseExpr;
}

void bindExpression(TKx_Node* node, TCustomSqlStatement* owner, TKxOwnerLocation location) {
    auto* expression = dynamic_cast<TKxCustomExpression*>(node);
    if (expression == nullptr) return;
    expression->doParse(owner, isCaseExpr(node) ? elUnknown : location, true, nullptr);
}

void blankLinesBetween(TKxStatementList* statements) {
    if (statements == nullptr || !RunInsertBlankLineInBatchSqls()) return;
    for (int i = 0; i + 1 < statements->Count(); ++i) {
        TCustomSqlStatement* s = statements->GetStatement(i);
        if (s == nullptr) continue;
        TSourceToken* end = s->GetEndToken();
        if (end != nullptr && end->pp_linebreakafter() == 0) end->setpp_linebreakafter(2);
    }
}

namespace {

// One branch of IF, ELSIF, ELSE, a handler or a CASE arm, laid out under `parent`:
//   WHEN OTHERS THEN        a lone statement on its own line, indented a little;
//     ROLLBACK;
//   THEN                    a lone block by the block options;
//     BEGIN ... END;
// several statements each on a line of their own, one blank line apart.
void layoutBranch(TKx_Node* parent, TKxStatementList* statements, int32_t indent) {
    if (statements == nullptr || statements->Count() == 0) return;
    TCustomSqlStatement* first = statements->First();
    const int32_t j = indent + gFmtOpt->BEStyle_IfElseSingleStmtIndentSize;
    int from = 0;
    if (first != nullptr && first->NodeTag == T_Plsql_Block) {
        const bool newLine = gFmtOpt->BEStyle_Block_leftBEOnNewline;
        const int32_t i = indent + (newLine ? gFmtOpt->BEStyle_Block_leftBEIndentSize
                                            : gFmtOpt->BEStyle_Block_rightBEIndentSize);
        first->ppv3(parent, newLine, i, i, nullptr, elifstmt);
        // Statements after the block are laid out like those of a longer branch rather than
        // left as they stood.
        from = 1;
    } else if (statements->Count() == 1) {
        if (first != nullptr) first->ppv3(parent, true, j, j, nullptr, elifstmt);
        return;
    }
    if (from >= statements->Count()) return;
    blankLinesBetween(statements);
    for (int k = from; k < statements->Count(); ++k)
        if (TCustomSqlStatement* s = statements->GetStatement(k))
            s->ppv3(parent, true, j, 0, nullptr, elUnknown);
}

}  // namespace

}  // namespace plsqlstmt

using namespace plsqlstmt;

// ---- TKxPlsql_Stmt ---------------------------------------------------------------------------

WideString TKxPlsql_Stmt::GetLabelName() {
    if (LabelToken != nullptr) {
        if (!LabelTexts) LabelTexts = std::make_unique<TLabelTexts>();
        if (LabelTexts->LabelName.empty()) LabelTexts->LabelName = LabelToken->GetAsPrettyText();
    }
    return LabelTexts ? LabelTexts->LabelName : WideString();
}

WideString TKxPlsql_Stmt::GetLabelNameAsPrettyText() {
    if (LabelToken != nullptr) {
        if (!LabelTexts) LabelTexts = std::make_unique<TLabelTexts>();
        if (LabelTexts->LabelNameAsPrettyText.empty())
            LabelTexts->LabelNameAsPrettyText = LabelToken->GetAsPrettyText();
    }
    return LabelTexts ? LabelTexts->LabelNameAsPrettyText : WideString();
}

WideString TKxPlsql_Stmt::GetLabelNameAsText() {
    if (LabelToken != nullptr) {
        if (!LabelTexts) LabelTexts = std::make_unique<TLabelTexts>();
        if (LabelTexts->LabelNameAsText.empty())
            LabelTexts->LabelNameAsText = LabelToken->GetAsText();
    }
    return LabelTexts ? LabelTexts->LabelNameAsText : WideString();
}

void TKxPlsql_Stmt::AddEvent(TKxPlsql_Stmt* other) {
    if (other == nullptr) return;
    SetOnTableToken(other->OnTableToken());
    SetOnFieldToken(other->OnFieldToken());
}

int TKxPlsql_Stmt::DoClear() {
    LabelToken = nullptr;
    return 0;
}

void TKxPlsql_Stmt::IterateLabel(TKxVisitorAbs* visitor) {
    if (LabelToken == nullptr) return;
    visit(LabelBeginToken, visitor);
    visit(LabelToken, visitor);
    visit(LabelEndToken, visitor);
}

WideString TKxPlsql_Stmt::LabelPrefix() {
    if (LabelToken == nullptr) return {};
    return PPAddLinebreak(textOf(LabelBeginToken) + textOf(LabelToken) + textOf(LabelEndToken));
}

void TKxPlsql_Stmt::p3_labelline() {
    if (LabelToken == nullptr) return;
    if (LabelBeginToken != nullptr) LabelBeginToken->setpp_spaceafter(0);
    LabelToken->setpp_spacebefore(0);
    LabelToken->setpp_spaceafter(0);
    if (LabelEndToken != nullptr) {
        LabelEndToken->setpp_spacebefore(0);
        LabelEndToken->setpp_linebreakafter(1);
        LabelEndToken->setpp_spaceafter(0);
    }
}

void TKxPlsql_Stmt::p3_HandleProcSect(TKxStatementList* statements, int32_t indent) {
    layoutBranch(this, statements, indent);
}

// ---- TKxPlsql_Node ---------------------------------------------------------------------------

int TKxPlsql_Node::DoParse(TCustomSqlStatement* statement) {
    SetOwnerStmt(statement);
    return 0;
}

void TKxPlsql_Node::p3_HandleProcSect(TKxStatementList* statements, int32_t indent) {
    layoutBranch(this, statements, indent);
}

}  // namespace zant
