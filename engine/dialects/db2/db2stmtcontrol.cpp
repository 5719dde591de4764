// The DB2 control statements: binding of their conditions, queries and nested statements,
// rebuilt text, walk and layout; see db2stmtcontrol.h.
#include "dialects/db2/db2stmtcontrol.h"

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "dialects/db2/db2routinenodes.h"
#include "dialects/db2/db2stmtdecl.h"
#include "dialects/db2/db2stmthelpers.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using db2stmt::plainText;

using parsenodes::breakBefore;
using parsenodes::tokenText;
using parsenodes::visit;

// A negative setting counts as 0. appendIndented casts its indent to size_t, where a negative
// number would become an enormous count, so the text builders take the width from here.
int32_t identLen() { return gFmtOpt->IdentLen < 0 ? 0 : gFmtOpt->IdentLen; }

/// The statements' texts, a line break after every one but the last.
WideString joinedLines(TKxStatementList* statements) {
    WideString body;
    // A missing list gives the same empty text as a list without statements.
    if (statements == nullptr) return body;
    for (int i = 0; i < statements->Count(); ++i) {
        if (TCustomSqlStatement* s = statements->GetStatement(i)) body += s->GetAsText();
        if (i + 1 < statements->Count()) body = PPAddLinebreak(std::move(body));
    }
    return body;
}

/// `block` on a new line after `text`, every line of it `indent` blanks in.
void appendIndented(WideString& text, int32_t indent, const WideString& block) {
    text = PPAddLinebreak(std::move(text));
    // `indent` must not be negative because of the cast. These blanks serve only the first line of
    // `block`; AdjustPos takes care of the later ones.
    text += WideString(static_cast<std::size_t>(indent), DmChars);
    text += AdjustPos(block, indent);
}

/// `block` after `text` and a blank, its later lines under its first character.
void appendHanging(WideString& text, const WideString& block) {
    // The width is taken before the blank is added, hence the 1. For the text RETURN it is 6 + 1 =
    // 7, so later lines begin at column 7, right under the first character of `block`.
    const int column = GetPPLength(text) + 1;
    text += DmChars + AdjustPos(block, column);
}

/// END, the closing keyword, the end label and the ';' on a new line.
void appendEnd(WideString& text, TSourceToken* end, TSourceToken* closing, TSourceToken* endLabel,
               TSourceToken* terminator) {
    // Shared by the IF, CASE and loop statements, whose endings differ only in the closing keyword
    // and the end label. The terminator follows without a blank.
    text = PPAddLinebreak(std::move(text)) + tokenText(end) + DmChars + tokenText(closing);
    if (endLabel != nullptr) text += DmChars + tokenText(endLabel);
    text += tokenText(terminator);
}

/// The label and a blank, or nothing.
WideString labelText(_TDb2CustomStmt* node) {
    return node->LabelToken != nullptr ? tokenText(node->LabelToken) + DmChars : WideString();
}

/// Binds every node of `items` into `statements`.
void bindList(TCustomSqlStatement* caller, TKx_List* items, TKxStatementList* statements) {
    if (items == nullptr) return;
    // A node whose binding throws does not stop the loop, since ParseNodeToStmt catches the
    // exception itself. Items that are not nodes are skipped.
    for (TKxVisitedAbs* item : items->Items)
        if (TKx_Node* node = asNode(item)) TCustomDb2Stmt::ParseNodeToStmt(caller, node, statements);
}

/// Binds a condition or value expression for `owner`; anything but an expression is left alone.
void bindExpression(TKx_Node* node, TCustomSqlStatement* owner) {
    // The cast gives nullptr for a missing node as well, so callers can pass optional parts such
    // as the operand of a searched CASE without testing them.
    if (auto* e = dynamic_cast<TKxCustomExpression*>(node))
        e->doParse(owner, eldb2unknown, true, nullptr);
}

/// A nested query of DB2 bound for `owner` with its events.
std::unique_ptr<TCustomSqlStatement> bindQuery(TCustomSqlStatement* owner, TKx_Node* query) {
    // The handlers are copied by hand because the query does not go through ParseNodeToStmt. No
    // TerminatorToken is set: the ';' belongs to the enclosing FOR or RETURN, which writes and
    // visits it.
    auto select = std::make_unique<TSelectSqlStatement>(DbVDB2);
    select->Root = query;
    select->SetOnStatementField(owner->OnStatementField());
    select->SetOnStatementTable(owner->OnStatementTable());
    select->SetOnTableToken(owner->OnTableToken());
    select->SetOnFieldToken(owner->OnFieldToken());
    // A query that fails to bind is returned all the same, only without Parsed being set here. The
    // enclosing statement then holds an object that firstUnbound can examine.
    if (select->DoParseStatement(owner) == 0) select->Parsed = true;
    return select;
}

void visitList(TKxStatementList* statements, TKxVisitorAbs* visitor) {
    if (statements == nullptr) return;
    for (int i = 0; i < statements->Count(); ++i) visit(statements->GetStatement(i), visitor);
}

/// Each statement on a line of its own, `indent` further in than `parent`.
void layoutBody(TKx_Node* parent, TKxStatementList* statements, int32_t indent) {
    if (statements == nullptr) return;
    for (int i = 0; i < statements->Count(); ++i)
        if (TCustomSqlStatement* s = statements->GetStatement(i))
            s->ppv3(parent, true, indent, 0, nullptr, elUnknown);
}

/// A blank line after every statement but the last whose end has no line break yet.
void blankLinesBetween(TKxStatementList* statements) {
    // WHILE, LOOP and FOR call this for their bodies. IF, CASE and REPEAT do not, so the option
    // has no effect on the statements directly inside those.
    if (statements == nullptr || !RunInsertBlankLineInBatchSqls()) return;
    for (int i = 0; i + 1 < statements->Count(); ++i) {
        TCustomSqlStatement* s = statements->GetStatement(i);
        if (s == nullptr) continue;
        TSourceToken* end = s->GetEndToken();
        // Two breaks leave one empty line between the statements. A count other than 0 is kept, so
        // an earlier layout decision is not overwritten.
        if (end != nullptr && end->pp_linebreakafter() == 0) end->setpp_linebreakafter(2);
    }
}

/// The statements of an ELSE clause (Token1 ELSE, Node2 the statements).
TKx_List* elseItems(TKx_DummyNode* elseClause) {
    // A missing clause, or one whose Node2 is not a list, gives nullptr, which bindList accepts as
    // nothing to bind.
    return elseClause != nullptr ? dynamic_cast<TKx_List*>(elseClause->Node2) : nullptr;
}

/// The body of a CASE statement: its WHEN items and ELSE clause, whichever form it has.
struct CaseBody {
    TKx_List* whenItems = nullptr;
    // Kept as the whole clause and not just its statements, because text, walk and line breaks
    // need the ELSE token in Token1.
    TKx_DummyNode* elseClause = nullptr;
    // Filled in for the simple form only, where it is v in CASE v WHEN 1. It stays nullptr for the
    // searched form.
    TKx_Node* operand = nullptr;
};

CaseBody caseBody(_TDb2CaseStmt* node) {
    CaseBody body;
    // Reduces the two forms to one shape, so that the methods of TDb2CaseStmt need no separate
    // paths. If neither cast matches, the result has no items, no ELSE and no operand. The
    // pointers refer to the node tree and own nothing.
    if (auto* simple = dynamic_cast<_TDb2SimpleCaseStatementWhenClause*>(node->SimpleCaseBody)) {
        body.whenItems = simple->WhenClauseList;
        body.elseClause = dynamic_cast<TKx_DummyNode*>(simple->ElseClause);
        body.operand = simple->CaseOperandNode;
    } else if (auto* searched =
                   dynamic_cast<_TDb2SearchedCaseStatementWhenClause*>(node->SearchedCaseBody)) {
        body.whenItems = searched->WhenClauseList;
        body.elseClause = dynamic_cast<TKx_DummyNode*>(searched->ElseClause);
    }
    return body;
}

/// The items of a list of the given raw class, in order.
template <typename Item>
std::vector<Item*> itemsOf(TKx_List* list) {
    // Items of another class are left out, so an index into the result can differ from the index
    // in the raw list. Binding, text, walk and layout all go through this function, which is what
    // keeps index i in step with ElseIfStatements[i] and WhenStatements[i].
    std::vector<Item*> items;
    if (list == nullptr) return items;
    for (TKxVisitedAbs* item : list->Items)
        if (auto* i = dynamic_cast<Item*>(item)) items.push_back(i);
    return items;
}

}  // namespace

// ---- TDb2IfStmt -------------------------------------------------------------------------------

TDb2IfStmt::TDb2IfStmt(TDbVendor vendor)
    : TCustomDb2Stmt(vendor),
      ThenStatements(std::make_unique<TKxStatementList>(true)),
      ElseStatements(std::make_unique<TKxStatementList>(true)) {
    SqlStatementType = sstDb2IfStmt;
}

// The THEN and ELSE lists are emptied but stay allocated, because other methods use them without a
// null test. ElseIfStatements holds one list for each ELSEIF, so there the lists themselves are
// removed.
void TDb2IfStmt::clear() {
    TCustomDb2Stmt::clear();
    ThenStatements->Clear();
    ElseIfStatements.clear();
    ElseStatements->Clear();
}

int TDb2IfStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2IfStmt*>(Root);
    if (node == nullptr) return result;
    Parsed = true;
    // An exception ends the binding but keeps the branches done so far. ElseIfStatements can then
    // be shorter than the ELSEIF list of the node, which is why the other methods compare the
    // index with its size first.
    try {
        bindExpression(node->ConditionNode, this);
        bindList(this, node->ThenStatementNodes, ThenStatements.get());
        for (_TDb2ElseIf* item : itemsOf<_TDb2ElseIf>(node->ElseIfList)) {
            // The list is added before its branch is bound, even if the branch turns out to be
            // empty. Position i in ElseIfStatements therefore belongs to the i-th ELSEIF.
            ElseIfStatements.push_back(std::make_unique<TKxStatementList>(true));
            bindList(this, item->StatementNodes, ElseIfStatements.back().get());
        }
        bindList(this, elseItems(dynamic_cast<TKx_DummyNode*>(node->ElseClause)),
                 ElseStatements.get());
    } catch (...) {
    }
    return 0;
}

// IF a > 0 THEN
//   SET b = 1;
// ELSEIF a < 0 THEN
//   SET b = -1;
// ELSE
//   SET b = 0;
// END IF;
void TDb2IfStmt::BuildSql() {
    auto* node = dynamic_cast<_TDb2IfStmt*>(Root);
    if (node == nullptr) return;
    // Keywords and conditions come from the node, but the branch bodies come from the bound
    // statements. A nested statement thus appears in its own rebuilt text.
    WideString text = tokenText(node->IfToken) + DmChars + plainText(node->ConditionNode) +
                      DmChars + tokenText(node->ThenToken);
    appendIndented(text, identLen(), joinedLines(ThenStatements.get()));
    const std::vector<_TDb2ElseIf*> items = itemsOf<_TDb2ElseIf>(node->ElseIfList);
    for (std::size_t i = 0; i < items.size(); ++i) {
        text = PPAddLinebreak(text) + tokenText(items[i]->ElseIfToken) + DmChars +
               plainText(items[i]->ConditionNode) + DmChars + tokenText(items[i]->ThenToken);
        // An ELSEIF that binding did not reach still gets its keyword and condition here, only
        // without a body.
        if (i < ElseIfStatements.size())
            appendIndented(text, identLen(), joinedLines(ElseIfStatements[i].get()));
    }
    // The clause in the node decides whether ELSE is written, not the number of statements, so an
    // ELSE with an empty body keeps its keyword.
    if (auto* e = dynamic_cast<TKx_DummyNode*>(node->ElseClause)) {
        text = PPAddLinebreak(std::move(text)) + tokenText(e->Token1);
        appendIndented(text, identLen(), joinedLines(ElseStatements.get()));
    }
    // The end label is passed as nullptr because an IF has none, in contrast to the loop
    // statements.
    appendEnd(text, node->EndKeywordToken, node->EndIfToken, nullptr, TerminatorToken);
    SqlText = text;
}

// Visits the parts in source order and takes the branch bodies from the bound lists. The coverage
// check counts on each token of the IF being reached from here, directly or through a condition or
// nested statement.
void TDb2IfStmt::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2IfStmt*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            visit(node->IfToken, visitor);
            visit(node->ConditionNode, visitor);
            visit(node->ThenToken, visitor);
            visitList(ThenStatements.get(), visitor);
            const std::vector<_TDb2ElseIf*> items = itemsOf<_TDb2ElseIf>(node->ElseIfList);
            for (std::size_t i = 0; i < items.size(); ++i) {
                visit(items[i]->ElseIfToken, visitor);
                visit(items[i]->ConditionNode, visitor);
                visit(items[i]->ThenToken, visitor);
                if (i < ElseIfStatements.size()) visitList(ElseIfStatements[i].get(), visitor);
            }
            if (auto* e = dynamic_cast<TKx_DummyNode*>(node->ElseClause)) {
                visit(e->Token1, visitor);
                visitList(ElseStatements.get(), visitor);
            }
            visit(node->EndKeywordToken, visitor);
            visit(node->EndIfToken, visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

// Breaks go before ELSEIF, ELSE and END only. THEN stays on the line of its condition, and the
// branch statements get their lines from layoutBody in p3_subnode.
void TDb2IfStmt::p3_linebreak() {
    auto* node = dynamic_cast<_TDb2IfStmt*>(Root);
    if (node == nullptr) return;
    for (_TDb2ElseIf* item : itemsOf<_TDb2ElseIf>(node->ElseIfList)) breakBefore(item->ElseIfToken);
    if (auto* e = dynamic_cast<TKx_DummyNode*>(node->ElseClause)) breakBefore(e->Token1);
    breakBefore(node->EndKeywordToken);
}

// Every branch's statements stand IdentLen further in than IF, ELSEIF and ELSE, which line up.
void TDb2IfStmt::p3_subnode() {
    auto* node = dynamic_cast<_TDb2IfStmt*>(Root);
    if (node == nullptr) return;
    // The last token argument is the one the width is measured from. IF starts this line, while
    // each ELSEIF condition further down is measured from its own ELSEIF.
    if (node->ConditionNode != nullptr)
        node->ConditionNode->ppv3(this, false, 0, 0, node->IfToken, elUnknown);
    layoutBody(this, ThenStatements.get(), gFmtOpt->IdentLen);
    const std::vector<_TDb2ElseIf*> items = itemsOf<_TDb2ElseIf>(node->ElseIfList);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->ConditionNode != nullptr)
            items[i]->ConditionNode->ppv3(this, false, 0, 0, items[i]->ElseIfToken, elUnknown);
        if (i < ElseIfStatements.size())
            layoutBody(this, ElseIfStatements[i].get(), gFmtOpt->IdentLen);
    }
    // No test for an ELSE clause is needed, because without one the list is empty and nothing is
    // laid out.
    layoutBody(this, ElseStatements.get(), gFmtOpt->IdentLen);
}

// ---- TDb2CaseStmt -----------------------------------------------------------------------------

TDb2CaseStmt::TDb2CaseStmt(TDbVendor vendor)
    : TCustomDb2Stmt(vendor), ElseStatements(std::make_unique<TKxStatementList>(true)) {
    SqlStatementType = sstDb2CaseStmt;
}

// DoParseStatement appends to WhenStatements. If the lists of an earlier binding were still there,
// index i would no longer match the i-th WHEN item.
void TDb2CaseStmt::clear() {
    TCustomDb2Stmt::clear();
    WhenStatements.clear();
    ElseStatements->Clear();
}

int TDb2CaseStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2CaseStmt*>(Root);
    if (node == nullptr) return result;
    Parsed = true;
    try {
        // The operand is bound first, then the WHEN branches, then ELSE. An exception on the way
        // leaves WhenStatements shorter than the item list, and the size tests in the other
        // methods allow for that.
        const CaseBody body = caseBody(node);
        bindExpression(body.operand, this);
        for (auto* item : itemsOf<_TDb2CaseStmtWhenClause>(body.whenItems)) {
            // One list is added for each WHEN item before its statements are bound, so that an
            // empty branch still takes up its position.
            WhenStatements.push_back(std::make_unique<TKxStatementList>(true));
            bindList(this, item->StatementNodes, WhenStatements.back().get());
        }
        bindList(this, elseItems(body.elseClause), ElseStatements.get());
    } catch (...) {
    }
    return 0;
}

// CASE v
//   WHEN 1
//     THEN SET a = 1;
//          SET b = 2;
//   ELSE
//     SET a = 0;
// END CASE;   THEN and the ELSE statements stand a fixed two columns in.
void TDb2CaseStmt::BuildSql() {
    auto* node = dynamic_cast<_TDb2CaseStmt*>(Root);
    if (node == nullptr) return;
    const CaseBody body = caseBody(node);
    WideString text = tokenText(node->CaseToken);
    // The searched form has no operand, so the line then consists of CASE alone.
    if (body.operand != nullptr) text += DmChars + plainText(body.operand);
    WideString bodyText;
    const auto items = itemsOf<_TDb2CaseStmtWhenClause>(body.whenItems);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The first item needs no break of its own, since appendIndented supplies the one after
        // CASE when the finished body is attached.
        if (i > 0) bodyText = PPAddLinebreak(std::move(bodyText));
        WideString item = tokenText(items[i]->WhenToken);
        appendHanging(item, plainText(items[i]->ConditionNode));
        // THEN stands 2 columns in and is 4 long, so the hanging width below is 2 + 4 + 1 = 7.
        // Attaching the body to CASE adds the indent: with an IdentLen of 2, the second statement
        // of a branch starts at column 9, as in the sample above.
        item = PPAddLinebreak(std::move(item)) + WideString(2, DmChars) + tokenText(items[i]->ThenToken);
        if (i < WhenStatements.size()) appendHanging(item, joinedLines(WhenStatements[i].get()));
        bodyText += item;
    }
    if (body.elseClause != nullptr) {
        bodyText = PPAddLinebreak(std::move(bodyText)) + tokenText(body.elseClause->Token1);
        appendIndented(bodyText, 2, joinedLines(ElseStatements.get()));
    }
    // The body is built from column 0 and moved in as one piece. The ELSE statements thus end up
    // at 2 plus the indent, which is column 4 with an IdentLen of 2.
    appendIndented(text, identLen(), bodyText);
    appendEnd(text, node->EndKeywordToken, node->EndCaseToken, nullptr, TerminatorToken);
    SqlText = text;
}

// Goes through caseBody as the other methods do, so both forms are walked alike. The WHEN
// conditions are offered from the node, while the statements are offered from the lists that
// binding filled.
void TDb2CaseStmt::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2CaseStmt*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            const CaseBody body = caseBody(node);
            visit(node->CaseToken, visitor);
            visit(body.operand, visitor);
            const auto items = itemsOf<_TDb2CaseStmtWhenClause>(body.whenItems);
            for (std::size_t i = 0; i < items.size(); ++i) {
                visit(items[i]->WhenToken, visitor);
                visit(items[i]->ConditionNode, visitor);
                visit(items[i]->ThenToken, visitor);
                // The test covers items that binding did not reach: their tokens are still
                // offered, but there are no statements to visit.
                if (i < WhenStatements.size()) visitList(WhenStatements[i].get(), visitor);
            }
            if (body.elseClause != nullptr) {
                visit(body.elseClause->Token1, visitor);
                visitList(ElseStatements.get(), visitor);
            }
            visit(node->EndKeywordToken, visitor);
            visit(node->EndCaseToken, visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

// WHEN, ELSE and END start lines of their own. THEN does so only when CaseWhenThenInSameLine is
// off; BuildSql does not consult that option and gives THEN its own line in either case.
void TDb2CaseStmt::p3_linebreak() {
    auto* node = dynamic_cast<_TDb2CaseStmt*>(Root);
    if (node == nullptr) return;
    const CaseBody body = caseBody(node);
    for (auto* item : itemsOf<_TDb2CaseStmtWhenClause>(body.whenItems)) {
        breakBefore(item->WhenToken);
        if (!gFmtOpt->CaseWhenThenInSameLine) breakBefore(item->ThenToken);
    }
    if (body.elseClause != nullptr) breakBefore(body.elseClause->Token1);
    breakBefore(node->EndKeywordToken);
}

// CASE v
//   WHEN 1 THEN
//     SET a = 1;
//   ELSE
//     SET a = 0;
// END CASE;
// The WHEN items and ELSE are laid out at CASE's column first, then shifted IdentLen in as one.
void TDb2CaseStmt::p3_subnode() {
    auto* node = dynamic_cast<_TDb2CaseStmt*>(Root);
    if (node == nullptr) return;
    const CaseBody body = caseBody(node);
    if (body.operand != nullptr) body.operand->ppv3(this, false, 0, 0, node->CaseToken, elUnknown);
    const auto items = itemsOf<_TDb2CaseStmtWhenClause>(body.whenItems);
    // The shift at the end needs the WHEN token of the first item as its start, so a CASE without
    // items stops here.
    if (items.empty()) return;
    // Follows the end of the body. Each later part overwrites it, so for WHEN 1 THEN SET a = 1; it
    // moves from 1 to THEN and then to the end token of the SET.
    TSourceToken* last = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->ConditionNode != nullptr) {
            items[i]->ConditionNode->ppv3(this, false, 0, 0, items[i]->WhenToken, elUnknown);
            last = items[i]->ConditionNode->GetEndToken();
        }
        if (items[i]->ThenToken != nullptr) last = items[i]->ThenToken;
        if (i < WhenStatements.size()) {
            layoutBody(this, WhenStatements[i].get(), gFmtOpt->IdentLen);
            // The whole branch is run through so that the last statement with a known end token
            // decides. Statements without one leave the earlier value in place.
            for (int k = 0; k < WhenStatements[i]->Count(); ++k)
                if (TCustomSqlStatement* s = WhenStatements[i]->GetStatement(k))
                    if (TSourceToken* end = s->GetEndToken()) last = end;
        }
    }
    if (body.elseClause != nullptr) {
        // ELSE itself becomes the end first, so the shift still reaches the keyword when the
        // clause holds no statements.
        last = body.elseClause->Token1;
        layoutBody(this, ElseStatements.get(), gFmtOpt->IdentLen);
        for (int k = 0; k < ElseStatements->Count(); ++k)
            if (TCustomSqlStatement* s = ElseStatements->GetStatement(k))
                if (TSourceToken* end = s->GetEndToken()) last = end;
    }
    // This comes last because it moves tokens whose layout must already be set. With an IdentLen
    // of 2, WHEN goes from column 0 to 2 and its statements from 2 to 4. END lies beyond `last`
    // and stays in line with CASE.
    p3_adjustOffsetWithStartEndToken(items.front()->WhenToken, last, true, gFmtOpt->IdentLen, 0,
                                     true);
}

// ---- TDb2WhileStmt ----------------------------------------------------------------------------

TDb2WhileStmt::TDb2WhileStmt(TDbVendor vendor)
    : TCustomDb2Stmt(vendor), Statements(std::make_unique<TKxStatementList>(true)) {
    SqlStatementType = sstDb2WhileStmt;
}

void TDb2WhileStmt::clear() {
    TCustomDb2Stmt::clear();
    Statements->Clear();
}

// Returns 0 once Root is a WHILE node, whatever happens to its parts. The condition is bound
// before the body, so an exception thrown from the condition leaves the body empty.
int TDb2WhileStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2WhileStmt*>(Root);
    if (node == nullptr) return result;
    Parsed = true;
    try {
        bindExpression(node->ConditionNode, this);
        bindList(this, node->StatementNodes, Statements.get());
    } catch (...) {
    }
    return 0;
}

void TDb2WhileStmt::BuildSql() {
    auto* node = dynamic_cast<_TDb2WhileStmt*>(Root);
    if (node == nullptr) return;
    // The label is part of the text before the condition is attached, so it counts towards the
    // hanging width. W1: WHILE is 9 long, and later lines of the condition begin at column 10.
    WideString text = labelText(node) + tokenText(node->WhileToken);
    appendHanging(text, plainText(node->ConditionNode));
    text += DmChars + tokenText(node->DoToken);
    appendIndented(text, identLen(), joinedLines(Statements.get()));
    // The end label is handed over as it is; appendEnd leaves it out, together with its blank,
    // when it is nullptr.
    appendEnd(text, node->EndKeywordToken, node->EndWhileToken, node->EndLabelToken,
              TerminatorToken);
    SqlText = text;
}

// The condition is visited before the body and the end label after END WHILE, just as they are
// written. The terminator is visited even when Root is not a WHILE node.
void TDb2WhileStmt::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2WhileStmt*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            visit(node->LabelToken, visitor);
            visit(node->WhileToken, visitor);
            visit(node->ConditionNode, visitor);
            visit(node->DoToken, visitor);
            visitList(Statements.get(), visitor);
            visit(node->EndKeywordToken, visitor);
            visit(node->EndWhileToken, visitor);
            visit(node->EndLabelToken, visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

void TDb2WhileStmt::p3_linebreak() {
    auto* node = dynamic_cast<_TDb2WhileStmt*>(Root);
    if (node == nullptr) return;
    // Only END needs a break here, since layoutBody gives each body statement its line. DO stays
    // behind the condition.
    breakBefore(node->EndKeywordToken);
    blankLinesBetween(Statements.get());
}

// The condition's later lines stand under its first word; the width is measured from the label
// when there is one, since the label starts the line:
//   W1: WHILE (SELECT COUNT(*)
//              FROM   t) > 0 DO
void TDb2WhileStmt::p3_subnode() {
    auto* node = dynamic_cast<_TDb2WhileStmt*>(Root);
    if (node == nullptr) return;
    TSourceToken* lineStart = node->LabelToken != nullptr ? node->LabelToken : node->WhileToken;
    if (node->ConditionNode != nullptr)
        node->ConditionNode->ppv3(this, false, 0, 0, lineStart, elUnknown);
    layoutBody(this, Statements.get(), gFmtOpt->IdentLen);
}

// ---- TDb2RepeatStmt ---------------------------------------------------------------------------

TDb2RepeatStmt::TDb2RepeatStmt(TDbVendor vendor)
    : TCustomDb2Stmt(vendor), Statements(std::make_unique<TKxStatementList>(true)) {
    SqlStatementType = sstDb2RepeatStmt;
}

void TDb2RepeatStmt::clear() {
    TCustomDb2Stmt::clear();
    Statements->Clear();
}

int TDb2RepeatStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2RepeatStmt*>(Root);
    if (node == nullptr) return result;
    Parsed = true;
    try {
        // The body is bound before the condition because UNTIL comes after it in the source. If
        // the condition throws, the statements are already in place.
        bindList(this, node->StatementNodes, Statements.get());
        bindExpression(node->ConditionNode, this);
    } catch (...) {
    }
    return 0;
}

void TDb2RepeatStmt::BuildSql() {
    auto* node = dynamic_cast<_TDb2RepeatStmt*>(Root);
    if (node == nullptr) return;
    WideString text = labelText(node) + tokenText(node->RepeatToken);
    appendIndented(text, identLen(), joinedLines(Statements.get()));
    // UNTIL gets its own line, and appendEnd then puts END REPEAT on a further one. The layout in
    // p3_linebreak differs and leaves END REPEAT behind the condition.
    text = PPAddLinebreak(std::move(text)) + tokenText(node->UntilToken);
    appendHanging(text, plainText(node->ConditionNode));
    appendEnd(text, node->EndKeywordToken, node->EndRepeatToken, node->EndLabelToken,
              TerminatorToken);
    SqlText = text;
}

// Here the body precedes the condition, the reverse of WHILE, so that the visitor meets the tokens
// in the order of the source.
void TDb2RepeatStmt::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2RepeatStmt*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            visit(node->LabelToken, visitor);
            visit(node->RepeatToken, visitor);
            visitList(Statements.get(), visitor);
            visit(node->UntilToken, visitor);
            visit(node->ConditionNode, visitor);
            visit(node->EndKeywordToken, visitor);
            visit(node->EndRepeatToken, visitor);
            visit(node->EndLabelToken, visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

// REPEAT
//   FETCH c1 INTO v;
// UNTIL done = 1 END REPEAT;   END REPEAT stays on the UNTIL line; no blank lines in the body.
void TDb2RepeatStmt::p3_linebreak() {
    if (auto* node = dynamic_cast<_TDb2RepeatStmt*>(Root)) breakBefore(node->UntilToken);
}

void TDb2RepeatStmt::p3_subnode() {
    auto* node = dynamic_cast<_TDb2RepeatStmt*>(Root);
    if (node == nullptr) return;
    layoutBody(this, Statements.get(), gFmtOpt->IdentLen);
    // The width is measured from UNTIL even when the statement has a label, because UNTIL starts
    // its own line and the label stands further up.
    if (node->ConditionNode != nullptr)
        node->ConditionNode->ppv3(this, false, 0, 0, node->UntilToken, elUnknown);
}

// ---- TDb2LoopStmt -----------------------------------------------------------------------------

TDb2LoopStmt::TDb2LoopStmt(TDbVendor vendor)
    : TCustomDb2Stmt(vendor), Statements(std::make_unique<TKxStatementList>(true)) {
    SqlStatementType = sstDb2LoopStmt;
}

void TDb2LoopStmt::clear() {
    TCustomDb2Stmt::clear();
    Statements->Clear();
}

// A LOOP has no condition, so its body is the only part to bind. As with the other loops, the
// result is 0 even if some of the body could not be bound.
int TDb2LoopStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2LoopStmt*>(Root);
    if (node == nullptr) return result;
    Parsed = true;
    try {
        bindList(this, node->StatementNodes, Statements.get());
    } catch (...) {
    }
    return 0;
}

void TDb2LoopStmt::BuildSql() {
    auto* node = dynamic_cast<_TDb2LoopStmt*>(Root);
    if (node == nullptr) return;
    // The rebuilt text keeps the label on the same line as LOOP; only the layout in p3_linebreak
    // separates the two.
    WideString text = labelText(node) + tokenText(node->LoopToken);
    appendIndented(text, identLen(), joinedLines(Statements.get()));
    appendEnd(text, node->EndKeywordToken, node->EndLoopToken, node->EndLabelToken,
              TerminatorToken);
    SqlText = text;
}

// LOOP has no closing condition, so END follows the body directly. The two labels are separate
// tokens and each is offered at its own place.
void TDb2LoopStmt::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2LoopStmt*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            visit(node->LabelToken, visitor);
            visit(node->LoopToken, visitor);
            visitList(Statements.get(), visitor);
            visit(node->EndKeywordToken, visitor);
            visit(node->EndLoopToken, visitor);
            visit(node->EndLabelToken, visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

// fetch_loop:
// LOOP          a labelled LOOP puts its label on a line of its own
void TDb2LoopStmt::p3_linebreak() {
    auto* node = dynamic_cast<_TDb2LoopStmt*>(Root);
    if (node == nullptr) return;
    if (node->LabelToken != nullptr) breakBefore(node->LoopToken);
    blankLinesBetween(Statements.get());
    breakBefore(node->EndKeywordToken);
}

// Root is tested only to confirm the node class. The body needs nothing else from the node, as its
// statements are already in the bound list.
void TDb2LoopStmt::p3_subnode() {
    if (dynamic_cast<_TDb2LoopStmt*>(Root) == nullptr) return;
    layoutBody(this, Statements.get(), gFmtOpt->IdentLen);
}

// ---- TDb2ForStmt ------------------------------------------------------------------------------

TDb2ForStmt::TDb2ForStmt(TDbVendor vendor)
    : TCustomDb2Stmt(vendor), Statements(std::make_unique<TKxStatementList>(true)) {
    SqlStatementType = sstDb2ForStmt;
}

// The query is released completely while the list is only emptied. The other methods test
// SelectStatement for nullptr but use Statements directly.
void TDb2ForStmt::clear() {
    TCustomDb2Stmt::clear();
    Statements->Clear();
    SelectStatement.reset();
}

int TDb2ForStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2ForStmt*>(Root);
    if (node == nullptr) return result;
    Parsed = true;
    try {
        // The query is bound ahead of the body, as it is written. If the node has none,
        // SelectStatement stays empty, and Db2NestedStatements passes that on as a null entry,
        // which makes the FOR count as unbound.
        if (node->SelectNode != nullptr) SelectStatement = bindQuery(this, node->SelectNode);
        bindList(this, node->StatementNodes, Statements.get());
    } catch (...) {
    }
    return 0;
}

// FOR r AS c1 CURSOR WITH HOLD FOR
//   Select a
//   From t
//     DO
//     SET x = r.a;
// END FOR;
void TDb2ForStmt::BuildSql() {
    auto* node = dynamic_cast<_TDb2ForStmt*>(Root);
    if (node == nullptr) return;
    WideString text = labelText(node) + tokenText(node->ForToken) + DmChars +
                      tokenText(node->LoopNameToken) + DmChars + tokenText(node->AsToken);
    // The cursor part is optional and takes a line of its own. WITH HOLD is written as a pair that
    // depends on the WITH token alone.
    if (node->CursorNameToken != nullptr) {
        WideString cursor =
            tokenText(node->CursorNameToken) + DmChars + tokenText(node->CursorToken);
        if (node->WithToken != nullptr)
            cursor += DmChars + tokenText(node->WithToken) + DmChars + tokenText(node->HoldToken);
        cursor += DmChars + tokenText(node->CursorForToken);
        appendIndented(text, identLen(), cursor);
    }
    // DO and the statements are attached to the query first, and the result is then attached to
    // FOR, so the indents add up. With an IdentLen of 2 the query stands at column 2, and DO and
    // the statements at column 4.
    WideString body = PPAddLinebreak(tokenText(node->DoToken)) + joinedLines(Statements.get());
    WideString query = SelectStatement != nullptr ? SelectStatement->GetAsText() : WideString();
    appendIndented(query, identLen(), body);
    appendIndented(text, identLen(), query);
    appendEnd(text, node->EndKeywordToken, node->EndForToken, node->EndLabelToken,
              TerminatorToken);
    SqlText = text;
}

void TDb2ForStmt::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2ForStmt*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            // The tokens are listed in source order, from the label to the FOR that introduces the
            // query. Keep that order when adding one, since the query and DO are visited right
            // after this loop.
            for (TSourceToken* t : {node->LabelToken, node->ForToken, node->LoopNameToken,
                                    node->AsToken, node->CursorNameToken, node->CursorToken,
                                    node->WithToken, node->HoldToken, node->CursorForToken})
                visit(t, visitor);
            visit(SelectStatement.get(), visitor);
            visit(node->DoToken, visitor);
            visitList(Statements.get(), visitor);
            visit(node->EndKeywordToken, visitor);
            visit(node->EndForToken, visitor);
            visit(node->EndLabelToken, visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

void TDb2ForStmt::p3_linebreak() {
    auto* node = dynamic_cast<_TDb2ForStmt*>(Root);
    if (node == nullptr) return;
    // DO starts a line of its own after the query. The query gets its break from p3_subnode, which
    // asks ppv3 for a new line.
    breakBefore(node->DoToken);
    blankLinesBetween(Statements.get());
    breakBefore(node->EndKeywordToken);
}

// FOR r AS c1 CURSOR WITH HOLD FOR
// SELECT a
// FROM   t
// DO
//   SET x = r.a;
// END FOR;
void TDb2ForStmt::p3_subnode() {
    if (dynamic_cast<_TDb2ForStmt*>(Root) == nullptr) return;
    // The query goes on a new line with an indent of 0, in line with FOR, while the body is
    // indented from there. BuildSql indents the query as well.
    if (SelectStatement != nullptr) SelectStatement->ppv3(this, true, 0, 0, nullptr, elUnknown);
    layoutBody(this, Statements.get(), gFmtOpt->IdentLen);
}

// ---- ITERATE, LEAVE, GOTO ---------------------------------------------------------------------

namespace {

/// ITERATE, LEAVE or GOTO, a blank, the label and the ';'.
WideString jumpText(TSourceToken* keyword, TSourceToken* label, TSourceToken* terminator) {
    // The three jump statements have the same shape and differ only in the keyword, so their
    // BuildSql methods share this text.
    return tokenText(keyword) + DmChars + tokenText(label) + tokenText(terminator);
}

}  // namespace

TDb2IterateStmt::TDb2IterateStmt(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2IterateStmt;
}

// The inherited result is dropped, because a jump has no condition, query or nested statement that
// could fail to bind. Success is reported even if Root is of another class; BuildSql then leaves
// SqlText alone and Iterate offers just the terminator.
int TDb2IterateStmt::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomDb2Stmt::DoParseStatement(owner);
    Parsed = true;
    return 0;
}

void TDb2IterateStmt::BuildSql() {
    if (auto* node = dynamic_cast<_TDb2IterateStmt*>(Root))
        SqlText = jumpText(node->IterateToken, node->TargetLabelToken, TerminatorToken);
}

// Offers the keyword, the label and the terminator, which together make up the whole statement, so
// the coverage check finds nothing left over.
void TDb2IterateStmt::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2IterateStmt*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            visit(node->IterateToken, visitor);
            visit(node->TargetLabelToken, visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

TDb2LeaveStmt::TDb2LeaveStmt(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2LeaveStmt;
}

// As with ITERATE, the outcome does not depend on the inherited result. The target label is kept
// as a plain token and is not matched against the label of an enclosing statement here.
int TDb2LeaveStmt::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomDb2Stmt::DoParseStatement(owner);
    Parsed = true;
    return 0;
}

void TDb2LeaveStmt::BuildSql() {
    if (auto* node = dynamic_cast<_TDb2LeaveStmt*>(Root))
        SqlText = jumpText(node->LeaveToken, node->TargetLabelToken, TerminatorToken);
}

// The label is offered as a token of its own, apart from the keyword, so a visitor can tell the
// jump target from LEAVE.
void TDb2LeaveStmt::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2LeaveStmt*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            visit(node->LeaveToken, visitor);
            visit(node->TargetLabelToken, visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

TDb2GotoStmt::TDb2GotoStmt(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2GotoStmt;
}

// Binding a GOTO does not look for its target, so a label that exists nowhere in the routine still
// gives 0 here.
int TDb2GotoStmt::DoParseStatement(TCustomSqlStatement* owner) {
    TCustomDb2Stmt::DoParseStatement(owner);
    Parsed = true;
    return 0;
}

// The node is needed for the keyword and label, while the ';' comes from the statement, where
// binding put it.
void TDb2GotoStmt::BuildSql() {
    if (auto* node = dynamic_cast<_TDb2GotoStmt*>(Root))
        SqlText = jumpText(node->GotoToken, node->TargetLabelToken, TerminatorToken);
}

void TDb2GotoStmt::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2GotoStmt*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            visit(node->GotoToken, visitor);
            visit(node->TargetLabelToken, visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

// ---- TDb2ReturnStmt ---------------------------------------------------------------------------

TDb2ReturnStmt::TDb2ReturnStmt(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2ReturnStmt;
}

// DoParseStatement sets SelectStatement only when the node has a query. Without the reset, a
// RETURN of a plain value could keep the query of an earlier binding.
void TDb2ReturnStmt::clear() {
    TCustomDb2Stmt::clear();
    SelectStatement.reset();
}

int TDb2ReturnStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2ReturnStmt*>(Root);
    if (node == nullptr) return result;
    Parsed = true;
    try {
        // A RETURN can carry a value, a query or neither. bindExpression ignores a missing value
        // and the query is tested, so a bare RETURN binds without special handling.
        bindExpression(node->ReturnValueNode, this);
        if (node->SelectNode != nullptr) SelectStatement = bindQuery(this, node->SelectNode);
    } catch (...) {
    }
    return 0;
}

// RETURN Select count(*)
//        From t;   the value's or query's later lines stand under its first word.
void TDb2ReturnStmt::BuildSql() {
    auto* node = dynamic_cast<_TDb2ReturnStmt*>(Root);
    if (node == nullptr) return;
    WideString text = tokenText(node->ReturnToken);
    // The hanging width after RETURN is 7, so the later lines of a long value or query begin at
    // column 7.
    if (node->ReturnValueNode != nullptr) appendHanging(text, plainText(node->ReturnValueNode));
    if (SelectStatement != nullptr) appendHanging(text, SelectStatement->GetAsText());
    SqlText = text + tokenText(TerminatorToken);
}

// The value comes from the node, but the query is offered as the bound statement, so the visitor
// also reaches what that statement holds.
void TDb2ReturnStmt::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2ReturnStmt*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            visit(node->ReturnToken, visitor);
            visit(node->ReturnValueNode, visitor);
            visit(SelectStatement.get(), visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

// Value and query both stay on the line of RETURN, with their width measured from it. The class
// has no line break step of its own in this code.
void TDb2ReturnStmt::p3_subnode() {
    auto* node = dynamic_cast<_TDb2ReturnStmt*>(Root);
    if (node == nullptr) return;
    if (node->ReturnValueNode != nullptr)
        node->ReturnValueNode->ppv3(this, false, 0, 0, node->ReturnToken, elUnknown);
    if (SelectStatement != nullptr)
        SelectStatement->ppv3(this, false, 0, 0, node->ReturnToken, elUnknown);
}

// ---- Nested statements for the coverage check ---------------------------------------------------

namespace {

// Null entries are copied along with the rest. firstUnbound depends on that, since it takes a null
// entry as a sign that the enclosing statement is not fully bound.
void appendList(TKxStatementList* statements, std::vector<TCustomSqlStatement*>& nested) {
    if (statements == nullptr) return;
    for (int i = 0; i < statements->Count(); ++i) nested.push_back(statements->GetStatement(i));
}

}  // namespace

// Appends the statements directly inside `s` and leaves deeper levels to the caller's recursion.
// `nested` is not cleared first, so it should arrive empty. The pointers stay owned by `s` and
// must not outlive it.
bool Db2NestedStatements(TCustomSqlStatement* s, std::vector<TCustomSqlStatement*>& nested) {
    if (auto* c = dynamic_cast<TDb2IfStmt*>(s)) {
        // The branches are added in source order, so the first unbound statement that firstUnbound
        // finds is also the earliest one in the text.
        appendList(c->ThenStatements.get(), nested);
        for (auto& list : c->ElseIfStatements) appendList(list.get(), nested);
        appendList(c->ElseStatements.get(), nested);
    } else if (auto* c = dynamic_cast<TDb2CaseStmt*>(s)) {
        for (auto& list : c->WhenStatements) appendList(list.get(), nested);
        appendList(c->ElseStatements.get(), nested);
    } else if (auto* c = dynamic_cast<TDb2WhileStmt*>(s)) {
        appendList(c->Statements.get(), nested);
    } else if (auto* c = dynamic_cast<TDb2RepeatStmt*>(s)) {
        appendList(c->Statements.get(), nested);
    } else if (auto* c = dynamic_cast<TDb2LoopStmt*>(s)) {
        appendList(c->Statements.get(), nested);
    } else if (auto* c = dynamic_cast<TDb2ForStmt*>(s)) {
        // The query is added without a test, because a FOR needs one. A missing query arrives as
        // nullptr and marks the FOR as unbound.
        nested.push_back(c->SelectStatement.get());
        appendList(c->Statements.get(), nested);
    } else if (auto* c = dynamic_cast<TDb2ReturnStmt*>(s)) {
        auto* node = dynamic_cast<_TDb2ReturnStmt*>(c->Root);
        // For RETURN the query is optional, so the node is asked first. RETURN 1 adds nothing and
        // counts as bound, whereas a query in the node without a bound statement adds nullptr and
        // counts as unbound.
        if (node != nullptr && node->SelectNode != nullptr)
            nested.push_back(c->SelectStatement.get());
    } else if (auto* c = dynamic_cast<TDb2HandlerDeclaration*>(s)) {
        // The handler's action is added even when it is nullptr, so a handler whose statement was
        // not bound is reported itself.
        nested.push_back(c->HandlerStatement.get());
    } else {
        // False tells firstUnbound that this class has no entry here, and it then judges the
        // statement by its type. A new class with nested statements needs a branch above, or its
        // content will go unchecked.
        return false;
    }
    return true;
}

}  // namespace zant
