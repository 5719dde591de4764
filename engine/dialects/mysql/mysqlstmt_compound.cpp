// The statements of a routine body: IF, CASE, LOOP, REPEAT and WHILE with their nested
// statements, and DECLARE, SET, RETURN, OPEN and FETCH: binding, rebuilt text, walk and layout.
#include <string_view>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mysql/mysqlnodes.h"
#include "dialects/mysql/mysqlstatements.h"
#include "dialects/mysql/mysqlstmthelpers.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "platform/widecase.h"

namespace zant {

namespace {

using mysqlstmt::clauseWords;
using mysqlstmt::iterateClauseWords;

using parsenodes::countOf;
using parsenodes::nodeAt;
using parsenodes::nodeText;
using parsenodes::rawToken;
using parsenodes::tokenText;
using parsenodes::visit;

/// The raw statements of an ELSE clause (its node list).
TKx_List* elseNodes(TKx_DummyNode* elsePart) {
    // The cast gives nullptr for an ELSE without statements as well as for a Node5 that is no
    // list. The callers pass the result straight to bindNodes, which then binds nothing.
    return elsePart != nullptr ? dynamic_cast<TKx_List*>(elsePart->Node5) : nullptr;
}

// Takes a null ELSE part, so the line break steps can ask for the token without testing for an
// ELSE first.
TSourceToken* elseToken(TKx_DummyNode* elsePart) {
    return elsePart != nullptr ? elsePart->Token1 : nullptr;
}

// Used by the classes that keep several statement lists. A node whose statement could not be made
// leaves no entry, so `list` can be shorter than `nodes`, and an index in one must not be used in
// the other.
void bindNodes(TCustomMySQLStmt* owner, TKx_List* nodes, TKxStatementList* list) {
    for (int i = 0; i < countOf(nodes); ++i) owner->ParseNodeToStmt(nodeAt(nodes, i), list);
}

/// A condition: its names and functions resolved as in any expression of the statement.
void parseCondition(TKx_Node* condition, TCustomSqlStatement* owner) {
    // A missing condition, or one that is not an expression node, fails the cast and is left as it
    // is.
    if (auto* e = dynamic_cast<TKxCustomExpression*>(condition))
        e->doParse(owner, elmysqlunknown, true, nullptr);
}

/// Label, blank and keyword; the keyword alone without a label.
WideString labelled(TSourceToken* label, TSourceToken* keyword) {
    // No colon is added here, and the walks visit no separate colon either, so the label token has
    // to carry its own.
    return label != nullptr ? label->AsText + DmChars + tokenText(keyword) : tokenText(keyword);
}

/// New line, END, blank, the closing keyword, and blank and the end label when set.
WideString closing(const WideString& text, TSourceToken* end, TSourceToken* keyword,
                   TSourceToken* label) {
    // The ";" is not added here: callers wrap the result in WithNestedEnd, so that it follows the
    // end label, as in "END LOOP l1;". Statements without an end label (IF, CASE) pass nullptr.
    WideString out = PPAddLinebreak(text) + tokenText(end) + DmChars + tokenText(keyword);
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

// BindBody appends one list per ELSEIF, so the lists must be emptied before each binding, or a
// second one would double the branches.
void TMySQLIfStmt::ClearLists() {
    ThenStatements->Clear();
    ElseStatements->Clear();
    if (HasOwnRoot()) {
        // The branch nodes hold plain pointers to lists that ElseIfStatements owns. They are set
        // to null before the lists are freed, because a node that kept its pointer would lead
        // BuildSql to freed memory.
        TKx_List* branches = static_cast<_TMySQLIfStmt*>(Root)->ElseIfs;
        for (int i = 0; i < countOf(branches); ++i)
            if (auto* b = dynamic_cast<_TMySQLElseIf*>(nodeAt(branches, i)))
                b->Statements = nullptr;
    }
    ElseIfStatements.clear();
}

// Binds in source order: condition, THEN, the ELSEIF branches, ELSE. The base calls it only with a
// root of the class's own tag, which is what makes the static_cast valid.
void TMySQLIfStmt::BindBody() {
    auto* r = static_cast<_TMySQLIfStmt*>(Root);
    parseCondition(r->Condition, this);
    bindNodes(this, r->ThenStmtNodes, ThenStatements.get());
    for (int i = 0; i < countOf(r->ElseIfs); ++i) {
        auto* b = dynamic_cast<_TMySQLElseIf*>(nodeAt(r->ElseIfs, i));
        // A node that is no ELSEIF gets no list, so positions in ElseIfStatements and ElseIfs can
        // differ. Reach a branch's statements through its Statements pointer, not by index.
        if (b == nullptr) continue;
        ElseIfStatements.push_back(std::make_unique<TKxStatementList>(true));
        // The node borrows the list and the vector owns it. The pointer stays valid while the
        // vector grows, since growth moves the unique_ptrs and not the lists they point to.
        b->Statements = ElseIfStatements.back().get();
        bindNodes(this, b->StmtNodes, b->Statements);
    }
    bindNodes(this, elseNodes(r->ElsePart), ElseStatements.get());
}

// Builds the text from the bound statement lists, so BindBody has to run first; an unbound
// statement would give its keywords and conditions without bodies. The text is cleared before the
// root is tested, so a foreign root leaves it empty instead of stale.
void TMySQLIfStmt::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLIfStmt*>(Root);
    WideString text = Aligned(tokenText(r->IfToken), nodeText(r->Condition));
    text += DmChars + tokenText(r->ThenToken);
    // The statements start on the line of THEN, and the further ones align under the first. After
    // "IF a > 0 THEN" (13 characters) and a blank, each later statement starts at column 14,
    // counted from 0.
    text = Aligned(text, BlockText(*ThenStatements));
    WideString branches;
    for (int i = 0; i < countOf(r->ElseIfs); ++i) {
        auto* b = dynamic_cast<_TMySQLElseIf*>(nodeAt(r->ElseIfs, i));
        if (b == nullptr) continue;
        // The break goes in front of a branch only when an earlier one has been written, so a
        // skipped node leaves no blank line.
        if (!branches.empty()) branches = PPAddLinebreak(std::move(branches));
        branches = Aligned(branches + tokenText(b->ElseIfToken), nodeText(b->Condition));
        branches += DmChars + tokenText(b->ThenToken);
        branches =
            Aligned(branches, b->Statements != nullptr ? BlockText(*b->Statements) : WideString());
    }
    // ELSEIF and ELSE stand two columns right of IF.
    text = PPAddLinebreak(std::move(text)) + u"  " + AdjustPos(branches, 2);
    if (r->ElsePart != nullptr) {
        const WideString elsePart =
            Aligned(tokenText(elseToken(r->ElsePart)), BlockText(*ElseStatements));
        // The two blanks move just the first line; AdjustPos moves the further lines by the same
        // two. In "ELSE SET a = 1;" the second statement aligns at column 5, and at 7 once the
        // clause is shifted.
        text = PPAddLinebreak(std::move(text)) + u"  " + AdjustPos(elsePart, 2);
    }
    text = closing(text, r->EndToken, r->EndIfToken, nullptr);
    SqlText = WithNestedEnd(text);
}

// Visits the parts in source order, taking the nested statements from the bound lists and not from
// the raw nodes. PreExecute and PostExecute run as a pair even when the root is missing or
// foreign.
void TMySQLIfStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMySQLIfStmt*>(Root);
            visit(r->IfToken, visitor);
            visit(r->Condition, visitor);
            visit(r->ThenToken, visitor);
            IterateList(*ThenStatements, visitor);
            // The ELSEIF statements are not walked from ElseIfStatements here: a branch is visited
            // as a node, and the node has its list through the Statements pointer BindBody set.
            for (int i = 0; i < countOf(r->ElseIfs); ++i) visit(nodeAt(r->ElseIfs, i), visitor);
            if (r->ElsePart != nullptr) {
                visit(elseToken(r->ElsePart), visitor);
                IterateList(*ElseStatements, visitor);
            }
            visit(r->EndToken, visitor);
            visit(r->EndIfToken, visitor);
            visit(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMySQLIfStmt::p3_linebreak() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLIfStmt*>(Root);
    // ELSEIF gets no break from this method; the branches are placed by p3_subnode, which lays
    // each one out as a node on its own.
    if (TSourceToken* e = elseToken(r->ElsePart)) e->setpp_linebreakbefore(1);
    if (r->EndToken != nullptr) r->EndToken->setpp_linebreakbefore(1);
}

// The ELSEIF branches are laid out at offset 0, level with the IF, while the text from BuildSql
// sets them two columns in. A change to one of the two forms does not carry over to the other.
void TMySQLIfStmt::p3_subnode() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLIfStmt*>(Root);
    LayoutExpr(r->Condition, r->IfToken);
    LayoutList(*ThenStatements);
    for (int i = 0; i < countOf(r->ElseIfs); ++i)
        if (TKx_Node* b = nodeAt(r->ElseIfs, i)) b->ppv3(this, true, 0, 0, nullptr, elUnknown);
    LayoutList(*ElseStatements);
}

// ---------------------------------------------------------------------------------------------
// CASE

TMySQLCaseStmt::TMySQLCaseStmt(TDbVendor vendor) : TCustomMySQLStmt(vendor, sstMySQLCaseStmt) {
    // ClearLists, BuildSql, Iterate and p3_subnode dereference this list without a test, so it has
    // to exist from construction on, and SetelseStatements must not be given a null list.
    SetelseStatements(std::make_unique<TKxStatementList>(true));
}

// The WHEN lists are dropped altogether because BindBody appends a new one per item, while the
// ELSE list object is kept and filled again.
void TMySQLCaseStmt::ClearLists() {
    elseStatements->Clear();
    WhenStatements.clear();
}

void TMySQLCaseStmt::BindBody() {
    auto* r = static_cast<_TMysqlCaseStmt*>(Root);
    for (int i = 0; i < countOf(r->WhenItems); ++i) {
        // The list is added before the node is tested, so that WhenStatements[i] belongs to
        // WhenItems[i] even when an item is no WHEN node. The text, walk and layout all look the
        // statements up by that index.
        WhenStatements.push_back(std::make_unique<TKxStatementList>(true));
        auto* w = dynamic_cast<TKxCaseWhen*>(nodeAt(r->WhenItems, i));
        // The grammar keeps a branch's raw statements in its statement list.
        if (w != nullptr) bindNodes(this, w->SqlStatements, WhenStatements.back().get());
    }
    bindNodes(this, elseNodes(r->ElsePart), elseStatements.get());
}

// Rebuilds the statement with each WHEN on a new line level with CASE. A searched CASE has no
// selector, so its first line is the keyword alone.
void TMySQLCaseStmt::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMysqlCaseStmt*>(Root);
    WideString text = tokenText(r->CaseToken);
    if (r->Selector != nullptr) text += DmChars + nodeText(r->Selector);
    WideString whens;
    for (int i = 0; i < countOf(r->WhenItems); ++i) {
        auto* w = dynamic_cast<TKxCaseWhen*>(nodeAt(r->WhenItems, i));
        if (w == nullptr) continue;
        if (!whens.empty()) whens = PPAddLinebreak(std::move(whens));
        // Raw token 0 of a branch is its WHEN and raw token 1 its THEN. With "WHEN 1 THEN" (11
        // characters) the branch's statements align at column 12, counted from 0.
        whens = Aligned(whens + tokenText(rawToken(w, 0)), nodeText(w->WhenExpr));
        whens += DmChars + tokenText(rawToken(w, 1));
        // The root can be present before the statement is bound, and WhenStatements is empty then;
        // the test keeps the index in range.
        if (static_cast<std::size_t>(i) < WhenStatements.size())
            whens = Aligned(whens, BlockText(*WhenStatements[static_cast<std::size_t>(i)]));
    }
    text = PPAddLinebreak(std::move(text)) + whens;
    if (r->ElsePart != nullptr)
        text = Aligned(PPAddLinebreak(text) + tokenText(elseToken(r->ElsePart)),
                       BlockText(*elseStatements));
    text = closing(text, r->EndToken, r->EndCaseToken, nullptr);
    SqlText = WithNestedEnd(text);
}

void TMySQLCaseStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMysqlCaseStmt*>(Root);
            visit(r->CaseToken, visitor);
            visit(r->Selector, visitor);
            // Each branch node is followed at once by its own statements, so the visitor meets
            // WHEN, its value, THEN and the body before the next WHEN.
            for (int i = 0; i < countOf(r->WhenItems); ++i) {
                visit(nodeAt(r->WhenItems, i), visitor);
                if (static_cast<std::size_t>(i) < WhenStatements.size())
                    IterateList(*WhenStatements[static_cast<std::size_t>(i)], visitor);
            }
            if (r->ElsePart != nullptr) {
                visit(elseToken(r->ElsePart), visitor);
                IterateList(*elseStatements, visitor);
            }
            visit(r->EndToken, visitor);
            visit(r->EndCaseToken, visitor);
            visit(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

// Only ELSE and END get their breaks here; the WHEN branches start their new lines in p3_subnode.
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
    // Offsets count from the CASE. With an IdentLen of 2 a WHEN stands at 2 and its statements at
    // 2 + 2 = 4, while the ELSE statements go through LayoutList and stand at 2.
    const int32_t indent = gFmtOpt->IdentLen;
    for (int i = 0; i < countOf(r->WhenItems); ++i) {
        auto* w = dynamic_cast<TKxCaseWhen*>(nodeAt(r->WhenItems, i));
        if (w == nullptr) continue;
        // The expression is laid out against its own WHEN token, not against the CASE, so its
        // further lines follow the branch when that is indented.
        if (w->WhenExpr != nullptr) w->WhenExpr->ppv3(w, false, 0, 0, rawToken(w, 0), elUnknown);
        w->ppv3(this, true, indent, 0, nullptr, elUnknown);
        if (static_cast<std::size_t>(i) >= WhenStatements.size()) continue;
        const TKxStatementList& list = *WhenStatements[static_cast<std::size_t>(i)];
        // LayoutList would give a single step of indentation from this statement, so the branch's
        // statements are placed one by one with the double offset.
        for (int k = 0; k < list.Count(); ++k)
            if (TCustomSqlStatement* s = list.GetStatement(k))
                s->ppv3(this, true, indent + indent, 0, nullptr, elUnknown);
    }
    LayoutList(*elseStatements);
}

// ---------------------------------------------------------------------------------------------
// LOOP, REPEAT, WHILE

TMySQLLoopStmt::TMySQLLoopStmt(TDbVendor vendor) : TMySQLBodyStmt(vendor, sstMySQLLoopStmt) {}

// bindNodes here is the member of TMySQLBodyStmt, which hides the function of the same name at the
// top of the file and fills Statements.
void TMySQLLoopStmt::BindBody() {
    auto* r = static_cast<_TMySQLLoopStmt*>(Root);
    MarkLabel(r->BeginLabel);
    bindNodes(r->StmtNodes);
}

// For a labelled loop this gives "l1: LOOP", then "  SET a = 1;", then "END LOOP l1;", each on its
// own line. WithNestedEnd is applied last so that the ";" comes after the end label.
void TMySQLLoopStmt::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLLoopStmt*>(Root);
    WideString text = IndentBody(labelled(r->BeginLabel, r->LoopToken), BlockText(*Statements));
    SqlText = WithNestedEnd(closing(text, r->EndToken, r->EndLoopToken, r->EndLabel));
}

// The labels and the nested end token can be null; they are handed to visit without a test, here
// and in the other loops.
void TMySQLLoopStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMySQLLoopStmt*>(Root);
            visit(r->BeginLabel, visitor);
            visit(r->LoopToken, visitor);
            IterateList(*Statements, visitor);
            visit(r->EndToken, visitor);
            visit(r->EndLoopToken, visitor);
            visit(r->EndLabel, visitor);
            visit(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

// The layout puts the begin label on a line of its own, whereas the text from BuildSql keeps it on
// the line of the keyword.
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

// Keeps the source order: in REPEAT the condition follows the body, so it is resolved after the
// body's statements are bound, the reverse of WHILE.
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
    // UNTIL starts a new line level with REPEAT, and the further lines of a long condition align
    // at column 6, after "UNTIL" and a blank.
    text = Aligned(PPAddLinebreak(text) + tokenText(r->UntilToken), nodeText(r->Condition));
    SqlText = WithNestedEnd(closing(text, r->EndToken, r->EndRepeatToken, r->EndLabel));
}

void TMySQLRepeatStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMySQLRepeatStmt*>(Root);
            visit(r->BeginLabel, visitor);
            visit(r->RepeatToken, visitor);
            IterateList(*Statements, visitor);
            visit(r->UntilToken, visitor);
            visit(r->Condition, visitor);
            visit(r->EndToken, visitor);
            visit(r->EndRepeatToken, visitor);
            visit(r->EndLabel, visitor);
            visit(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

// UNTIL and END each start a line, so the condition stands alone between the body and END REPEAT.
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
    // The condition is anchored to UNTIL, the keyword in front of it, and not to the REPEAT that
    // opens the statement.
    LayoutExpr(r->Condition, r->UntilToken);
}

TMySQLWhileStmt::TMySQLWhileStmt(TDbVendor vendor) : TMySQLBodyStmt(vendor, sstMySQLWhileStmt) {}

// The condition is resolved before the body is bound, in the order in which the two stand in the
// source.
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
    // The label is part of the text the condition is aligned against, so its further lines move
    // right by the label's length too. DO then follows on the condition's last line.
    WideString text = Aligned(labelled(r->BeginLabel, r->WhileToken), nodeText(r->Condition));
    text += DmChars + tokenText(r->DoToken);
    text = IndentBody(text, BlockText(*Statements));
    SqlText = WithNestedEnd(closing(text, r->EndToken, r->EndWhileToken, r->EndLabel));
}

void TMySQLWhileStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMySQLWhileStmt*>(Root);
            visit(r->BeginLabel, visitor);
            visit(r->WhileToken, visitor);
            visit(r->Condition, visitor);
            visit(r->DoToken, visitor);
            IterateList(*Statements, visitor);
            visit(r->EndToken, visitor);
            visit(r->EndWhileToken, visitor);
            visit(r->EndLabel, visitor);
            visit(NestedEndToken, visitor);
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
    // Only the condition needs an anchor; the body statements are placed by LayoutList relative to
    // the whole statement.
    LayoutExpr(r->Condition, r->WhileToken);
    LayoutList(*Statements);
}

// ---------------------------------------------------------------------------------------------
// DECLARE

TMySQLDeclare::TMySQLDeclare(TDbVendor vendor) : TCustomMySQLStmt(vendor, sstMySQLDeclare) {}

// The cursor's SELECT has a node of this statement's tree as its root, so it must not be used once
// that tree has been given up. Both nested statements are dropped together with the rest of the
// state.
void TMySQLDeclare::clear() {
    TCustomMySQLStmt::clear();
    CursorSelect.reset();
    HandlerStatement.reset();
}

// Only kinds 3 (cursor) and 4 (handler) carry a nested statement. Variables (1) and conditions (2)
// are read straight from the raw node by the text and the walk.
void TMySQLDeclare::BindBody() {
    auto* r = static_cast<_TMysqlDeclare*>(Root);
    if (r->SubStmt == nullptr) return;
    if (r->DeclareKind == 3) {
        try {
            // The SELECT is made here and not by the factory, so this code has to pass on the
            // callbacks itself. They are set before DoParseStatement so that they are in place
            // while it binds.
            auto select = std::make_unique<TSelectSqlStatement>(DbVMysql);
            select->Root = r->SubStmt;
            select->SetOnStatementField(OnStatementField());
            select->SetOnStatementTable(OnStatementTable());
            select->SetOnTableToken(OnTableToken());
            select->SetOnFieldToken(OnFieldToken());
            select->DoParseStatement(this);
            // The member takes the SELECT only after binding has succeeded. If binding raises, the
            // local pointer frees the half-bound statement, and the DECLARE goes on without a
            // cursor query.
            CursorSelect = std::move(select);
        } catch (const std::exception&) {
            CursorSelect.reset();
        }
    } else if (r->DeclareKind == 4) {
        // This form of the factory call hands ownership to the caller, so the unique_ptr takes it.
        // The result is nullptr when making the statement raised, and the later steps test for
        // that.
        HandlerStatement.reset(ParseNodeToStmt(r->SubStmt));
    }
}

// DeclareKind selects which fields of the raw node are read. Iterate has the same switch, so a new
// kind or field must be added to both, or the text and the walk will differ.
void TMySQLDeclare::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMysqlDeclare*>(Root);
    WideString text = tokenText(r->DeclareToken);
    switch (r->DeclareKind) {
        case 1:
            text += DmChars + NamelistAsPrettyText(r->VarNames, false) + DmChars +
                    nodeText(r->DataType);
            if (TKx_DummyNode* d = r->DefaultClause)
                text += DmChars + tokenText(d->Token1) + DmChars + nodeText(d->Node1);
            break;
        case 2:
            text += DmChars + tokenText(r->ConditionName) + DmChars + tokenText(r->ConditionToken) +
                    DmChars + tokenText(r->ForToken) + DmChars + clauseWords(r->ConditionValue);
            break;
        case 3:
            text += DmChars + tokenText(r->CursorName) + DmChars + tokenText(r->CursorToken) +
                    DmChars + tokenText(r->ForToken);
            // Without a bound SELECT the text ends at FOR.
            if (CursorSelect != nullptr) text = Aligned(text, CursorSelect->GetAsText());
            break;
        case 4: {
            // A handler takes up to three lines: "DECLARE CONTINUE HANDLER", then "FOR NOT FOUND",
            // then the statement two columns in.
            text += DmChars + tokenText(r->HandlerAction) + DmChars + tokenText(r->HandlerToken);
            text = PPAddLinebreak(std::move(text)) + tokenText(r->ForToken) + DmChars;
            const int n = countOf(r->ConditionValues);
            // The separator between two values is kept on the second one, so value i is followed
            // by the token of value i + 1, with "," when there is none. Three values give two
            // separators, and no blank is added after them.
            for (int i = 0; i < n; ++i) {
                text += clauseWords(dynamic_cast<TKx_DummyNode*>(nodeAt(r->ConditionValues, i)));
                if (i + 1 < n)
                    if (TKx_Node* next = nodeAt(r->ConditionValues, i + 1))
                        text += next->SeparatorToken != nullptr ? next->SeparatorToken->AsText
                                                                : WideString(u",");
            }
            if (HandlerStatement != nullptr)
                text = PPAddLinebreak(std::move(text)) + u"  " + AdjustPos(HandlerStatement->GetAsText(), 2);
            break;
        }
        default:
            break;
    }
    // An unknown kind still gives DECLARE and the end token, because the switch adds nothing for
    // it.
    SqlText = WithNestedEnd(text);
}

void TMySQLDeclare::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMysqlDeclare*>(Root);
            visit(r->DeclareToken, visitor);
            switch (r->DeclareKind) {
                case 1:
                    VisitNamelist(r->VarNames, visitor);
                    visit(r->DataType, visitor);
                    if (TKx_DummyNode* d = r->DefaultClause) {
                        visit(d->Token1, visitor);
                        visit(d->Node1, visitor);
                    }
                    break;
                case 2:
                    visit(r->ConditionName, visitor);
                    visit(r->ConditionToken, visitor);
                    visit(r->ForToken, visitor);
                    iterateClauseWords(r->ConditionValue, visitor);
                    break;
                case 3:
                    visit(r->CursorName, visitor);
                    visit(r->CursorToken, visitor);
                    visit(r->ForToken, visitor);
                    // A plain Iterate is enough here: the ";" after the query belongs to the
                    // DECLARE and is visited below as NestedEndToken.
                    if (CursorSelect != nullptr) CursorSelect->Iterate(visitor);
                    break;
                case 4: {
                    visit(r->HandlerAction, visitor);
                    visit(r->HandlerToken, visitor);
                    visit(r->ForToken, visitor);
                    const int n = countOf(r->ConditionValues);
                    for (int i = 0; i < n; ++i) {
                        // Follows BuildSql in taking the separator from the next value, but a
                        // missing one is not replaced by a comma, since there is no token to
                        // visit.
                        iterateClauseWords(
                            dynamic_cast<TKx_DummyNode*>(nodeAt(r->ConditionValues, i)), visitor);
                        if (i + 1 < n)
                            if (TKx_Node* next = nodeAt(r->ConditionValues, i + 1))
                                visit(next->SeparatorToken, visitor);
                    }
                    if (HandlerStatement != nullptr) IterateNested(HandlerStatement.get(), visitor);
                    break;
                }
                default:
                    break;
            }
            visit(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMySQLDeclare::p3_linebreak() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMysqlDeclare*>(Root);
    // Only a handler breaks before FOR; the conditions and cursors keep it on the line of DECLARE,
    // as in the rebuilt text.
    if (r->DeclareKind == 4 && r->ForToken != nullptr) r->ForToken->setpp_linebreakbefore(1);
}

void TMySQLDeclare::p3_subnode() {
    if (!HasOwnRoot()) return;
    // One binding sets at most one of the two, as each belongs to a different DeclareKind.
    if (CursorSelect != nullptr) LayoutNested(CursorSelect.get());
    if (HandlerStatement != nullptr) LayoutNested(HandlerStatement.get());
}

// ---------------------------------------------------------------------------------------------
// SET and the statements kept as their tokens

TMySQLSet::TMySQLSet(TDbVendor vendor) : TCustomMySQLStmt(vendor, sstMySQLSet) {}

// SET v_total = round(v_total * 0.95, 2), v_code = left(v_name, 3);
int TMySQLSet::DoParseStatement(TCustomSqlStatement* owner) {
    // The base step binds no body for this class: OwnTag is not overridden, so HasOwnRoot does not
    // recognise a SET node. That is why the methods here compare the tag with T_MySQLSet
    // themselves.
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
        // Blanks and comments are passed over without changing `word`, so a name counts as a call
        // even when they stand between it and the "(".
        if (!t->IsSolidToken()) continue;
        // Looks back from each "(" to the word before it. A word that already has an object type
        // keeps it. In "round(v_total" the word is an identifier and is marked; in "= (a + b)" it
        // is "=" and nothing happens.
        if (t->AsText == u"(" && word != nullptr && word->DBObjType == ttObjUnknown) {
            // A name in backquotes is not marked. The test for an empty text must come before
            // front(), which is undefined on an empty string.
            bool call = word->TokenType == ttIdentifier && !word->AsText.empty() &&
                        word->AsText.front() != u'`';
            // A keyword counts only when it is in the table, compared without regard to case:
            // "left(" matches LEFT and is marked, while the IN of "IN (1, 2)" is not.
            if (word->TokenType == ttKeyWord) {
                const WideString upper = WideUpperCase(word->AsText);
                for (std::u16string_view f : kFunctionWords) call = call || upper == f;
            }
            if (call) word->DBObjType = ttObjFunction;
        }
        // Each solid token becomes the next `word`, the "(" included, so of two opening
        // parentheses in a row the second finds no name before it.
        word = t;
    }
    return result;
}

void TMySQLSet::BuildSql() {
    SqlText.clear();
    if (Root == nullptr || Root->NodeTag != T_MySQLSet) return;
    WideString text;
    // All the tokens are joined, blanks and comments too, so the spacing of the source is kept and
    // no DmChars is added between them.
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
                    visit(t, visitor);
            visit(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// RETURN

TMySQLReturn::TMySQLReturn(TDbVendor vendor) : TCustomMySQLStmt(vendor, sstMySQLReturn) {}

// Needs no nested lists, so the text comes straight from the raw node: "RETURN a + 1" followed by
// the end token when there is one.
void TMySQLReturn::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLReturn*>(Root);
    SqlText = WithNestedEnd(tokenText(r->ReturnToken) + DmChars + nodeText(r->Expr));
}

void TMySQLReturn::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMySQLReturn*>(Root);
            visit(r->ReturnToken, visitor);
            visit(r->Expr, visitor);
            visit(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMySQLReturn::p3_subnode() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLReturn*>(Root);
    // Ties the expression to the RETURN keyword, so the further lines of a long one align after
    // it.
    LayoutExpr(r->Expr, r->ReturnToken);
}

// ---------------------------------------------------------------------------------------------
// OPEN (and CLOSE, ITERATE, LEAVE), FETCH

TMySQLOpenCursor::TMySQLOpenCursor(TDbVendor vendor)
    : TCustomMySQLStmt(vendor, sstMySQLOpenCursor) {}

// OpenToken holds whichever of the four keywords was written, and CursorName the name after it,
// which is a label for ITERATE and LEAVE. One text form therefore serves them all.
void TMySQLOpenCursor::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMysqlOpenCursor*>(Root);
    SqlText = WithNestedEnd(tokenText(r->OpenToken) + DmChars + tokenText(r->CursorName));
}

void TMySQLOpenCursor::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMysqlOpenCursor*>(Root);
            visit(r->OpenToken, visitor);
            visit(r->CursorName, visitor);
            visit(NestedEndToken, visitor);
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
    WideString text = tokenText(r->FetchToken);
    // NEXT and FROM are tested separately, so "FETCH c", "FETCH FROM c" and "FETCH NEXT FROM c"
    // each come back as written, without a double blank for a missing word.
    if (r->NextToken != nullptr) text += DmChars + r->NextToken->AsText;
    if (r->FromToken != nullptr) text += DmChars + r->FromToken->AsText;
    text += DmChars + tokenText(r->CursorName) + DmChars + tokenText(r->IntoToken) + DmChars +
            NamelistAsPrettyText(r->Variables, false);
    SqlText = WithNestedEnd(text);
}

// Visits in the order in which BuildSql writes. NEXT and FROM may be null here and are passed to
// visit without a test.
void TMySQLFetchCursor::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMysqlFetchCursor*>(Root);
            visit(r->FetchToken, visitor);
            visit(r->NextToken, visitor);
            visit(r->FromToken, visitor);
            visit(r->CursorName, visitor);
            visit(r->IntoToken, visitor);
            VisitNamelist(r->Variables, visitor);
            visit(NestedEndToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

}  // namespace zant
