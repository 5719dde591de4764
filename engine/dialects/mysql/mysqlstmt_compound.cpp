// The statements of a routine body: IF, CASE, LOOP, REPEAT and WHILE with their nested
// statements, and DECLARE, SET, RETURN, OPEN and FETCH: binding, rebuilt text, walk and layout.
#include <string_view>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mysql/mysqlnodes.h"
#include "dialects/mysql/mysqlstatements.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "platform/widecase.h"

namespace zant {

namespace {

WideString textOf(TSourceToken* t) { return t != nullptr ? t->AsText : WideString(); }

void visitToken(TSourceToken* t, TKxVisitorAbs* visitor) {
    if (t != nullptr) t->Iterate(visitor);
}

void visitNode(TKx_Node* n, TKxVisitorAbs* visitor) {
    if (n != nullptr) n->Iterate(visitor);
}

WideString nodeText(TKx_Node* n) { return n != nullptr ? n->GetAsText() : WideString(); }

TKx_Node* itemAt(TKx_List* list, int i) {
    return list != nullptr ? dynamic_cast<TKx_Node*>(list->GetItems(i)) : nullptr;
}

int countOf(TKx_List* list) { return list != nullptr ? list->Count() : 0; }

/// The raw statements of an ELSE clause (its node list).
TKx_List* elseNodes(TKx_DummyNode* elsePart) {
    return elsePart != nullptr ? dynamic_cast<TKx_List*>(elsePart->Node5) : nullptr;
}

TSourceToken* elseToken(TKx_DummyNode* elsePart) {
    return elsePart != nullptr ? elsePart->Token1 : nullptr;
}

void bindNodes(TCustomMySQLStmt* owner, TKx_List* nodes, TKxStatementList* list) {
    for (int i = 0; i < countOf(nodes); ++i) owner->ParseNodeToStmt(itemAt(nodes, i), list);
}

/// A condition: its names and functions resolved as in any expression of the statement.
void parseCondition(TKx_Node* condition, TCustomSqlStatement* owner) {
    if (auto* e = dynamic_cast<TKxCustomExpression*>(condition))
        e->doParse(owner, elmysqlunknown, true, nullptr);
}

/// The words of a clause joined by one blank.
WideString clauseWords(TKx_DummyNode* c) {
    WideString text;
    if (c == nullptr) return text;
    for (int i = 1; i <= 8; ++i) {
        TSourceToken* t = c->tokenAt(i);
        if (t == nullptr) continue;
        if (!text.empty()) text += DmChars;
        text += t->AsText;
    }
    return text;
}

void iterateClauseWords(TKx_DummyNode* c, TKxVisitorAbs* visitor) {
    if (c == nullptr) return;
    for (int i = 1; i <= 8; ++i) visitToken(c->tokenAt(i), visitor);
}

TSourceToken* rawTokenOf(TKx_Node* node, int i) {
    if (node == nullptr || !node->RawTokens || i < 0 || i >= node->RawTokens->Count())
        return nullptr;
    return node->RawTokens->GetItem(i);
}

/// Label, blank and keyword; the keyword alone without a label.
WideString labelled(TSourceToken* label, TSourceToken* keyword) {
    return label != nullptr ? label->AsText + DmChars + textOf(keyword) : textOf(keyword);
}

/// New line, END, blank, the closing keyword, and blank and the end label when set.
WideString closing(const WideString& text, TSourceToken* end, TSourceToken* keyword,
                   TSourceToken* label) {
    WideString out = PPAddLinebreak(text) + textOf(end) + DmChars + textOf(keyword);
    if (label != nullptr) out += DmChars + label->AsText;
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// IF

TMySQLIfStmt::TMySQLIfStmt(TDbVendor vendor)
    : TCustomMySQLStmt(vendor, sstMySQLIfStmt),
      ThenStatements(std::make_unique<TKxStatementList>(true)),
      ElseStatements(std::make_unique<TKxStatementList>(true)) {}

void TMySQLIfStmt::ClearLists() {
    ThenStatements->Clear();
    ElseStatements->Clear();
    if (HasOwnRoot()) {
        TKx_List* branches = static_cast<_TMySQLIfStmt*>(Root)->ElseIfs;
        for (int i = 0; i < countOf(branches); ++i)
            if (auto* b = dynamic_cast<_TMySQLElseIf*>(itemAt(branches, i)))
                b->Statements = nullptr;
    }
    ElseIfStatements.clear();
}

void TMySQLIfStmt::BindBody() {
    auto* r = static_cast<_TMySQLIfStmt*>(Root);
    parseCondition(r->Condition, this);
    bindNodes(this, r->ThenStmtNodes, ThenStatements.get());
    for (int i = 0; i < countOf(r->ElseIfs); ++i) {
        auto* b = dynamic_cast<_TMySQLElseIf*>(itemAt(r->ElseIfs, i));
        if (b == nullptr) continue;
        ElseIfStatements.push_back(std::make_unique<TKxStatementList>(true));
        b->Statements = ElseIfStatements.back().get();
        bindNodes(this, b->StmtNodes, b->Statements);
    }
    bindNodes(this, elseNodes(r->ElsePart), ElseStatements.get());
}

void TMySQLIfStmt::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLIfStmt*>(Root);
    WideString text = Aligned(textOf(r->IfToken), nodeText(r->Condition));
    text += DmChars + textOf(r->ThenToken);
    text = Aligned(text, BlockText(*ThenStatements));
    WideString branches;
    for (int i = 0; i < countOf(r->ElseIfs); ++i) {
        auto* b = dynamic_cast<_TMySQLElseIf*>(itemAt(r->ElseIfs, i));
        if (b == nullptr) continue;
        if (!branches.empty()) branches = PPAddLinebreak(branches);
        branches = Aligned(branches + textOf(b->ElseIfToken), nodeText(b->Condition));
        branches += DmChars + textOf(b->ThenToken);
        branches =
            Aligned(branches, b->Statements != nullptr ? BlockText(*b->Statements) : WideString());
    }
    // ELSEIF and ELSE stand two columns right of IF.
    text = PPAddLinebreak(text) + u"  " + AdjustPos(branches, 2);
    if (r->ElsePart != nullptr) {
        const WideString elsePart =
            Aligned(textOf(elseToken(r->ElsePart)), BlockText(*ElseStatements));
        text = PPAddLinebreak(text) + u"  " + AdjustPos(elsePart, 2);
    }
    text = closing(text, r->EndToken, r->EndIfToken, nullptr);
    SqlText = WithNestedEnd(text);
}

void TMySQLIfStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMySQLIfStmt*>(Root);
            visitToken(r->IfToken, visitor);
            visitNode(r->Condition, visitor);
            visitToken(r->ThenToken, visitor);
            IterateList(*ThenStatements, visitor);
            for (int i = 0; i < countOf(r->ElseIfs); ++i) visitNode(itemAt(r->ElseIfs, i), visitor);
            if (r->ElsePart != nullptr) {
                visitToken(elseToken(r->ElsePart), visitor);
                IterateList(*ElseStatements, visitor);
            }
            visitToken(r->EndToken, visitor);
            visitToken(r->EndIfToken, visitor);
            visitToken(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMySQLIfStmt::p3_linebreak() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLIfStmt*>(Root);
    if (TSourceToken* e = elseToken(r->ElsePart)) e->setpp_linebreakbefore(1);
    if (r->EndToken != nullptr) r->EndToken->setpp_linebreakbefore(1);
}

void TMySQLIfStmt::p3_subnode() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLIfStmt*>(Root);
    LayoutExpr(r->Condition, r->IfToken);
    LayoutList(*ThenStatements);
    for (int i = 0; i < countOf(r->ElseIfs); ++i)
        if (TKx_Node* b = itemAt(r->ElseIfs, i)) b->ppv3(this, true, 0, 0, nullptr, elUnknown);
    LayoutList(*ElseStatements);
}

// ---------------------------------------------------------------------------------------------
// CASE

TMySQLCaseStmt::TMySQLCaseStmt(TDbVendor vendor) : TCustomMySQLStmt(vendor, sstMySQLCaseStmt) {
    SetelseStatements(std::make_unique<TKxStatementList>(true));
}

void TMySQLCaseStmt::ClearLists() {
    elseStatements->Clear();
    WhenStatements.clear();
}

void TMySQLCaseStmt::BindBody() {
    auto* r = static_cast<_TMysqlCaseStmt*>(Root);
    for (int i = 0; i < countOf(r->WhenItems); ++i) {
        WhenStatements.push_back(std::make_unique<TKxStatementList>(true));
        auto* w = dynamic_cast<TKxCaseWhen*>(itemAt(r->WhenItems, i));
        // The grammar keeps a branch's raw statements in its statement list.
        if (w != nullptr) bindNodes(this, w->SqlStatements, WhenStatements.back().get());
    }
    bindNodes(this, elseNodes(r->ElsePart), elseStatements.get());
}

void TMySQLCaseStmt::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMysqlCaseStmt*>(Root);
    WideString text = textOf(r->CaseToken);
    if (r->Selector != nullptr) text += DmChars + nodeText(r->Selector);
    WideString whens;
    for (int i = 0; i < countOf(r->WhenItems); ++i) {
        auto* w = dynamic_cast<TKxCaseWhen*>(itemAt(r->WhenItems, i));
        if (w == nullptr) continue;
        if (!whens.empty()) whens = PPAddLinebreak(whens);
        whens = Aligned(whens + textOf(rawTokenOf(w, 0)), nodeText(w->WhenExpr));
        whens += DmChars + textOf(rawTokenOf(w, 1));
        if (static_cast<std::size_t>(i) < WhenStatements.size())
            whens = Aligned(whens, BlockText(*WhenStatements[static_cast<std::size_t>(i)]));
    }
    text = PPAddLinebreak(text) + whens;
    if (r->ElsePart != nullptr)
        text = Aligned(PPAddLinebreak(text) + textOf(elseToken(r->ElsePart)),
                       BlockText(*elseStatements));
    text = closing(text, r->EndToken, r->EndCaseToken, nullptr);
    SqlText = WithNestedEnd(text);
}

void TMySQLCaseStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMysqlCaseStmt*>(Root);
            visitToken(r->CaseToken, visitor);
            visitNode(r->Selector, visitor);
            for (int i = 0; i < countOf(r->WhenItems); ++i) {
                visitNode(itemAt(r->WhenItems, i), visitor);
                if (static_cast<std::size_t>(i) < WhenStatements.size())
                    IterateList(*WhenStatements[static_cast<std::size_t>(i)], visitor);
            }
            if (r->ElsePart != nullptr) {
                visitToken(elseToken(r->ElsePart), visitor);
                IterateList(*elseStatements, visitor);
            }
            visitToken(r->EndToken, visitor);
            visitToken(r->EndCaseToken, visitor);
            visitToken(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMySQLCaseStmt::p3_linebreak() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMysqlCaseStmt*>(Root);
    if (TSourceToken* e = elseToken(r->ElsePart)) e->setpp_linebreakbefore(1);
    if (r->EndToken != nullptr) r->EndToken->setpp_linebreakbefore(1);
}

// A branch's statements stand one step right of its WHEN:
//   CASE v
//     WHEN 1 THEN
//       SET a = 1;
//   ELSE
//     SET a = 2;
//   END CASE;
void TMySQLCaseStmt::p3_subnode() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMysqlCaseStmt*>(Root);
    LayoutExpr(r->Selector, r->CaseToken);
    const int32_t indent = gFmtOpt->IdentLen;
    for (int i = 0; i < countOf(r->WhenItems); ++i) {
        auto* w = dynamic_cast<TKxCaseWhen*>(itemAt(r->WhenItems, i));
        if (w == nullptr) continue;
        if (w->WhenExpr != nullptr) w->WhenExpr->ppv3(w, false, 0, 0, rawTokenOf(w, 0), elUnknown);
        w->ppv3(this, true, indent, 0, nullptr, elUnknown);
        if (static_cast<std::size_t>(i) >= WhenStatements.size()) continue;
        const TKxStatementList& list = *WhenStatements[static_cast<std::size_t>(i)];
        for (int k = 0; k < list.Count(); ++k)
            if (TCustomSqlStatement* s = list.GetStatement(k))
                s->ppv3(this, true, indent + indent, 0, nullptr, elUnknown);
    }
    LayoutList(*elseStatements);
}

// ---------------------------------------------------------------------------------------------
// LOOP, REPEAT, WHILE

TMySQLLoopStmt::TMySQLLoopStmt(TDbVendor vendor) : TMySQLBodyStmt(vendor, sstMySQLLoopStmt) {}

void TMySQLLoopStmt::BindBody() {
    auto* r = static_cast<_TMySQLLoopStmt*>(Root);
    MarkLabel(r->BeginLabel);
    bindNodes(r->StmtNodes);
}

void TMySQLLoopStmt::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLLoopStmt*>(Root);
    WideString text = IndentBody(labelled(r->BeginLabel, r->LoopToken), BlockText(*Statements));
    SqlText = WithNestedEnd(closing(text, r->EndToken, r->EndLoopToken, r->EndLabel));
}

void TMySQLLoopStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMySQLLoopStmt*>(Root);
            visitToken(r->BeginLabel, visitor);
            visitToken(r->LoopToken, visitor);
            IterateList(*Statements, visitor);
            visitToken(r->EndToken, visitor);
            visitToken(r->EndLoopToken, visitor);
            visitToken(r->EndLabel, visitor);
            visitToken(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMySQLLoopStmt::p3_linebreak() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLLoopStmt*>(Root);
    if (r->BeginLabel != nullptr) r->BeginLabel->setpp_linebreakafter(1);
    if (r->EndToken != nullptr) r->EndToken->setpp_linebreakbefore(1);
}

void TMySQLLoopStmt::p3_subnode() {
    if (HasOwnRoot()) LayoutList(*Statements);
}

TMySQLRepeatStmt::TMySQLRepeatStmt(TDbVendor vendor) : TMySQLBodyStmt(vendor, sstMySQLRepeatStmt) {}

void TMySQLRepeatStmt::BindBody() {
    auto* r = static_cast<_TMySQLRepeatStmt*>(Root);
    MarkLabel(r->BeginLabel);
    bindNodes(r->StmtNodes);
    parseCondition(r->Condition, this);
}

void TMySQLRepeatStmt::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLRepeatStmt*>(Root);
    WideString text = IndentBody(labelled(r->BeginLabel, r->RepeatToken), BlockText(*Statements));
    text = Aligned(PPAddLinebreak(text) + textOf(r->UntilToken), nodeText(r->Condition));
    SqlText = WithNestedEnd(closing(text, r->EndToken, r->EndRepeatToken, r->EndLabel));
}

void TMySQLRepeatStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMySQLRepeatStmt*>(Root);
            visitToken(r->BeginLabel, visitor);
            visitToken(r->RepeatToken, visitor);
            IterateList(*Statements, visitor);
            visitToken(r->UntilToken, visitor);
            visitNode(r->Condition, visitor);
            visitToken(r->EndToken, visitor);
            visitToken(r->EndRepeatToken, visitor);
            visitToken(r->EndLabel, visitor);
            visitToken(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMySQLRepeatStmt::p3_linebreak() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLRepeatStmt*>(Root);
    if (r->BeginLabel != nullptr) r->BeginLabel->setpp_linebreakafter(1);
    if (r->UntilToken != nullptr) r->UntilToken->setpp_linebreakbefore(1);
    if (r->EndToken != nullptr) r->EndToken->setpp_linebreakbefore(1);
}

void TMySQLRepeatStmt::p3_subnode() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLRepeatStmt*>(Root);
    LayoutList(*Statements);
    LayoutExpr(r->Condition, r->UntilToken);
}

TMySQLWhileStmt::TMySQLWhileStmt(TDbVendor vendor) : TMySQLBodyStmt(vendor, sstMySQLWhileStmt) {}

void TMySQLWhileStmt::BindBody() {
    auto* r = static_cast<_TMySQLWhileStmt*>(Root);
    MarkLabel(r->BeginLabel);
    parseCondition(r->Condition, this);
    bindNodes(r->StmtNodes);
}

void TMySQLWhileStmt::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLWhileStmt*>(Root);
    WideString text = Aligned(labelled(r->BeginLabel, r->WhileToken), nodeText(r->Condition));
    text += DmChars + textOf(r->DoToken);
    text = IndentBody(text, BlockText(*Statements));
    SqlText = WithNestedEnd(closing(text, r->EndToken, r->EndWhileToken, r->EndLabel));
}

void TMySQLWhileStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMySQLWhileStmt*>(Root);
            visitToken(r->BeginLabel, visitor);
            visitToken(r->WhileToken, visitor);
            visitNode(r->Condition, visitor);
            visitToken(r->DoToken, visitor);
            IterateList(*Statements, visitor);
            visitToken(r->EndToken, visitor);
            visitToken(r->EndWhileToken, visitor);
            visitToken(r->EndLabel, visitor);
            visitToken(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMySQLWhileStmt::p3_linebreak() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLWhileStmt*>(Root);
    if (r->BeginLabel != nullptr) r->BeginLabel->setpp_linebreakafter(1);
    if (r->EndToken != nullptr) r->EndToken->setpp_linebreakbefore(1);
}

void TMySQLWhileStmt::p3_subnode() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLWhileStmt*>(Root);
    LayoutExpr(r->Condition, r->WhileToken);
    LayoutList(*Statements);
}

// ---------------------------------------------------------------------------------------------
// DECLARE

TMySQLDeclare::TMySQLDeclare(TDbVendor vendor) : TCustomMySQLStmt(vendor, sstMySQLDeclare) {}

void TMySQLDeclare::clear() {
    TCustomMySQLStmt::clear();
    CursorSelect.reset();
    HandlerStatement.reset();
}

void TMySQLDeclare::BindBody() {
    auto* r = static_cast<_TMysqlDeclare*>(Root);
    if (r->SubStmt == nullptr) return;
    if (r->DeclareKind == 3) {
        try {
            auto select = std::make_unique<TSelectSqlStatement>(DbVMysql);
            select->Root = r->SubStmt;
            select->SetOnStatementField(OnStatementField());
            select->SetOnStatementTable(OnStatementTable());
            select->SetOnTableToken(OnTableToken());
            select->SetOnFieldToken(OnFieldToken());
            select->DoParseStatement(this);
            CursorSelect = std::move(select);
        } catch (const std::exception&) {
            CursorSelect.reset();
        }
    } else if (r->DeclareKind == 4) {
        HandlerStatement.reset(ParseNodeToStmt(r->SubStmt));
    }
}

void TMySQLDeclare::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMysqlDeclare*>(Root);
    WideString text = textOf(r->DeclareToken);
    switch (r->DeclareKind) {
        case 1:
            text += DmChars + NamelistAsPrettyText(r->VarNames, false) + DmChars +
                    nodeText(r->DataType);
            if (TKx_DummyNode* d = r->DefaultClause)
                text += DmChars + textOf(d->Token1) + DmChars + nodeText(d->Node1);
            break;
        case 2:
            text += DmChars + textOf(r->ConditionName) + DmChars + textOf(r->ConditionToken) +
                    DmChars + textOf(r->ForToken) + DmChars + clauseWords(r->ConditionValue);
            break;
        case 3:
            text += DmChars + textOf(r->CursorName) + DmChars + textOf(r->CursorToken) + DmChars +
                    textOf(r->ForToken);
            if (CursorSelect != nullptr) text = Aligned(text, CursorSelect->GetAsText());
            break;
        case 4: {
            text += DmChars + textOf(r->HandlerAction) + DmChars + textOf(r->HandlerToken);
            text = PPAddLinebreak(text) + textOf(r->ForToken) + DmChars;
            const int n = countOf(r->ConditionValues);
            for (int i = 0; i < n; ++i) {
                text += clauseWords(dynamic_cast<TKx_DummyNode*>(itemAt(r->ConditionValues, i)));
                if (i + 1 < n)
                    if (TKx_Node* next = itemAt(r->ConditionValues, i + 1))
                        text += next->SeparatorToken != nullptr ? next->SeparatorToken->AsText
                                                                : WideString(u",");
            }
            if (HandlerStatement != nullptr)
                text = PPAddLinebreak(text) + u"  " + AdjustPos(HandlerStatement->GetAsText(), 2);
            break;
        }
        default:
            break;
    }
    SqlText = WithNestedEnd(text);
}

void TMySQLDeclare::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMysqlDeclare*>(Root);
            visitToken(r->DeclareToken, visitor);
            switch (r->DeclareKind) {
                case 1:
                    VisitNamelist(r->VarNames, visitor);
                    visitNode(r->DataType, visitor);
                    if (TKx_DummyNode* d = r->DefaultClause) {
                        visitToken(d->Token1, visitor);
                        visitNode(d->Node1, visitor);
                    }
                    break;
                case 2:
                    visitToken(r->ConditionName, visitor);
                    visitToken(r->ConditionToken, visitor);
                    visitToken(r->ForToken, visitor);
                    iterateClauseWords(r->ConditionValue, visitor);
                    break;
                case 3:
                    visitToken(r->CursorName, visitor);
                    visitToken(r->CursorToken, visitor);
                    visitToken(r->ForToken, visitor);
                    if (CursorSelect != nullptr) CursorSelect->Iterate(visitor);
                    break;
                case 4: {
                    visitToken(r->HandlerAction, visitor);
                    visitToken(r->HandlerToken, visitor);
                    visitToken(r->ForToken, visitor);
                    const int n = countOf(r->ConditionValues);
                    for (int i = 0; i < n; ++i) {
                        iterateClauseWords(
                            dynamic_cast<TKx_DummyNode*>(itemAt(r->ConditionValues, i)), visitor);
                        if (i + 1 < n)
                            if (TKx_Node* next = itemAt(r->ConditionValues, i + 1))
                                visitToken(next->SeparatorToken, visitor);
                    }
                    if (HandlerStatement != nullptr) IterateNested(HandlerStatement.get(), visitor);
                    break;
                }
                default:
                    break;
            }
            visitToken(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMySQLDeclare::p3_linebreak() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMysqlDeclare*>(Root);
    if (r->DeclareKind == 4 && r->ForToken != nullptr) r->ForToken->setpp_linebreakbefore(1);
}

void TMySQLDeclare::p3_subnode() {
    if (!HasOwnRoot()) return;
    if (CursorSelect != nullptr) LayoutNested(CursorSelect.get());
    if (HandlerStatement != nullptr) LayoutNested(HandlerStatement.get());
}

// ---------------------------------------------------------------------------------------------
// SET and the statements kept as their tokens

TMySQLSet::TMySQLSet(TDbVendor vendor) : TCustomMySQLStmt(vendor, sstMySQLSet) {}

// SET v_total = round(v_total * 0.95, 2), v_code = left(v_name, 3);
int TMySQLSet::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomMySQLStmt::DoParseStatement(owner);
    if (Root == nullptr || Root->NodeTag != T_MySQLSet || !Root->RawTokens) return result;
    // The keywords the grammar reads as function names where it reads a call.
    static constexpr std::u16string_view kFunctionWords[] = {
        u"CAST", u"CONVERT", u"EXTRACT", u"GROUP_CONCAT", u"IF",
        u"INSERT", u"LEFT", u"RIGHT", u"SUBSTRING", u"TRIM"};
    TSourceTokenList* raw = Root->RawTokens.get();
    TSourceToken* word = nullptr;  // the solid token before the current one
    for (int i = 0; i < raw->Count(); ++i) {
        TSourceToken* t = raw->GetItem(i);
        if (!t->IsSolidToken()) continue;
        if (t->AsText == u"(" && word != nullptr && word->DBObjType == ttObjUnknown) {
            bool call = word->TokenType == ttIdentifier && !word->AsText.empty() &&
                        word->AsText.front() != u'`';
            if (word->TokenType == ttKeyWord) {
                const WideString upper = WideUpperCase(word->AsText);
                for (std::u16string_view f : kFunctionWords) call = call || upper == f;
            }
            if (call) word->DBObjType = ttObjFunction;
        }
        word = t;
    }
    return result;
}

void TMySQLSet::BuildSql() {
    SqlText.clear();
    if (Root == nullptr || Root->NodeTag != T_MySQLSet) return;
    WideString text;
    for (int i = 0; Root->RawTokens && i < Root->RawTokens->Count(); ++i)
        text += Root->RawTokens->GetItem(i)->AsText;
    SqlText = WithNestedEnd(text);
}

void TMySQLSet::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (Root != nullptr && Root->NodeTag == T_MySQLSet) {
            // The blanks and comments among the tokens are no part of the walk: the writers
            // find them between the tokens.
            for (int i = 0; Root->RawTokens && i < Root->RawTokens->Count(); ++i)
                if (TSourceToken* t = Root->RawTokens->GetItem(i); t->IsSolidToken())
                    visitToken(t, visitor);
            visitToken(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// RETURN

TMySQLReturn::TMySQLReturn(TDbVendor vendor) : TCustomMySQLStmt(vendor, sstMySQLReturn) {}

void TMySQLReturn::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLReturn*>(Root);
    SqlText = WithNestedEnd(textOf(r->ReturnToken) + DmChars + nodeText(r->Expr));
}

void TMySQLReturn::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMySQLReturn*>(Root);
            visitToken(r->ReturnToken, visitor);
            visitNode(r->Expr, visitor);
            visitToken(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMySQLReturn::p3_subnode() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLReturn*>(Root);
    LayoutExpr(r->Expr, r->ReturnToken);
}

// ---------------------------------------------------------------------------------------------
// OPEN (and CLOSE, ITERATE, LEAVE), FETCH

TMySQLOpenCursor::TMySQLOpenCursor(TDbVendor vendor)
    : TCustomMySQLStmt(vendor, sstMySQLOpenCursor) {}

void TMySQLOpenCursor::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMysqlOpenCursor*>(Root);
    SqlText = WithNestedEnd(textOf(r->OpenToken) + DmChars + textOf(r->CursorName));
}

void TMySQLOpenCursor::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMysqlOpenCursor*>(Root);
            visitToken(r->OpenToken, visitor);
            visitToken(r->CursorName, visitor);
            visitToken(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

TMySQLFetchCursor::TMySQLFetchCursor(TDbVendor vendor)
    : TCustomMySQLStmt(vendor, sstMySQLFetchCursor) {}

void TMySQLFetchCursor::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMysqlFetchCursor*>(Root);
    WideString text = textOf(r->FetchToken);
    if (r->NextToken != nullptr) text += DmChars + r->NextToken->AsText;
    if (r->FromToken != nullptr) text += DmChars + r->FromToken->AsText;
    text += DmChars + textOf(r->CursorName) + DmChars + textOf(r->IntoToken) + DmChars +
            NamelistAsPrettyText(r->Variables, false);
    SqlText = WithNestedEnd(text);
}

void TMySQLFetchCursor::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMysqlFetchCursor*>(Root);
            visitToken(r->FetchToken, visitor);
            visitToken(r->NextToken, visitor);
            visitToken(r->FromToken, visitor);
            visitToken(r->CursorName, visitor);
            visitToken(r->IntoToken, visitor);
            VisitNamelist(r->Variables, visitor);
            visitToken(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

}  // namespace zant
