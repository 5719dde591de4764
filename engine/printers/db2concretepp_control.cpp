// The DB2 printers of the control statements that hold a body: IF, CASE, FOR, WHILE, REPEAT and
// LOOP, and CreatePP of their owner classes. A body's statements give their own pretty texts and
// stand IdentLen further in than the keyword that opens them.
//   IF a > 0 THEN
//     SET b = 1;
//   ELSE
//     SET b = 2;
//   END IF;
#include <vector>

#include "dialects/db2/db2routinenodes.h"
#include "dialects/db2/db2stmtcontrol.h"
#include "nodes/u_nodes_small.h"
#include "printers/db2concretepp.h"
#include "printers/db2concretepp_shared.h"

namespace zant {

namespace {

using db2pp::appendAligned;
using db2pp::appendBlock;
using db2pp::appendEnd;
using db2pp::appendLine;
using db2pp::label;
using db2pp::makePrinter;
using db2pp::printed;
using db2pp::statementList;
using pp::appendWord;
using pp::tok;

/// The items of a list of the given raw class, in order.
template <typename Item>
std::vector<Item*> itemsOf(TKx_List* list) {
    std::vector<Item*> items;
    for (int i = 0; list != nullptr && i < list->Count(); ++i)
        if (auto* item = dynamic_cast<Item*>(list->GetItems(i))) items.push_back(item);
    return items;
}

/// The statement list at `i` of a list of branches; nullptr past its end.
const TKxStatementList* branch(const std::vector<std::unique_ptr<TKxStatementList>>& lists,
                               std::size_t i) {
    return i < lists.size() ? lists[i].get() : nullptr;
}

}  // namespace

void TDb2IfStmt::CreatePP() { makePrinter<TDb2IfStmtPP>(this); }
void TDb2CaseStmt::CreatePP() { makePrinter<TDb2CaseStmtPP>(this); }
void TDb2ForStmt::CreatePP() { makePrinter<TDb2ForStmtPP>(this); }
void TDb2WhileStmt::CreatePP() { makePrinter<TDb2WhileStmtPP>(this); }
void TDb2RepeatStmt::CreatePP() { makePrinter<TDb2RepeatStmtPP>(this); }
void TDb2LoopStmt::CreatePP() { makePrinter<TDb2LoopStmtPP>(this); }

// A condition of several lines continues under its first character, as under WHILE. The
// ELSEIF branches are written from their tokens and the statements bound for them, so that
// their statements give their printers' texts like those of THEN and ELSE.
WideString TDb2IfStmtPP::print(TDb2IfStmt* owner) {
    return printed<TDb2IfStmt, _TDb2IfStmt>(
        *owner, [](TDb2IfStmt& s, _TDb2IfStmt& r, WideString& text) {
            text = tok(r.IfToken);
            appendAligned(text, pp::node(r.ConditionNode));
            appendWord(text, tok(r.ThenToken));
            appendBlock(text, statementList(s.ThenStatements.get()));
            const std::vector<_TDb2ElseIf*> items = itemsOf<_TDb2ElseIf>(r.ElseIfList);
            for (std::size_t i = 0; i < items.size(); ++i) {
                WideString item = tok(items[i]->ElseIfToken);
                appendAligned(item, pp::node(items[i]->ConditionNode));
                appendWord(item, tok(items[i]->ThenToken));
                appendBlock(item, statementList(branch(s.ElseIfStatements, i)));
                appendLine(text, item);
            }
            if (auto* e = dynamic_cast<TKx_DummyNode*>(r.ElseClause)) {
                WideString part = tok(e->Token1);
                appendBlock(part, statementList(s.ElseStatements.get()));
                appendLine(text, part);
            }
            appendEnd(text, r.EndKeywordToken, r.EndIfToken, nullptr);
        });
}

// Each WHEN item starts a line, its THEN a line two blanks in with the statements after it;
// ELSE starts a line with its statements two blanks in below it. The items stand IdentLen in.
WideString TDb2CaseStmtPP::print(TDb2CaseStmt* owner) {
    return printed<TDb2CaseStmt, _TDb2CaseStmt>(*owner, [](TDb2CaseStmt& s, _TDb2CaseStmt& r,
                                                           WideString& text) {
        TKx_List* whenItems = nullptr;
        TKx_Node* elseClause = nullptr;
        text = tok(r.CaseToken);
        if (auto* simple = dynamic_cast<_TDb2SimpleCaseStatementWhenClause*>(r.SimpleCaseBody)) {
            appendWord(text, pp::node(simple->CaseOperandNode));
            whenItems = simple->WhenClauseList;
            elseClause = simple->ElseClause;
        } else if (auto* searched =
                       dynamic_cast<_TDb2SearchedCaseStatementWhenClause*>(r.SearchedCaseBody)) {
            whenItems = searched->WhenClauseList;
            elseClause = searched->ElseClause;
        }
        WideString clause;
        const auto items = itemsOf<_TDb2CaseStmtWhenClause>(whenItems);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) pp::addLinebreak(clause);
            WideString item = tok(items[i]->WhenToken);
            appendAligned(item, pp::node(items[i]->ConditionNode));
            appendLine(item, u"  " + tok(items[i]->ThenToken));
            appendAligned(item, statementList(branch(s.WhenStatements, i)));
            clause += item;
        }
        if (auto* e = dynamic_cast<TKx_DummyNode*>(elseClause)) {
            if (!clause.empty()) pp::addLinebreak(clause);
            clause += tok(e->Token1);
            pp::addLinebreak(clause);
            clause += u"  " + pp::indent(statementList(s.ElseStatements.get()), 2);
        }
        if (!clause.empty()) appendBlock(text, clause);
        appendEnd(text, r.EndKeywordToken, r.EndCaseToken, nullptr);
    });
}

WideString TDb2ForStmtPP::print(TDb2ForStmt* owner) {
    return printed<TDb2ForStmt, _TDb2ForStmt>(
        *owner, [](TDb2ForStmt& s, _TDb2ForStmt& r, WideString& text) {
            text = label(r) + tok(r.ForToken);
            appendWord(text, tok(r.LoopNameToken));
            appendWord(text, tok(r.AsToken));
            if (r.CursorNameToken != nullptr) {
                WideString cursor = tok(r.CursorNameToken);
                for (TSourceToken* t : {r.CursorToken, r.WithToken, r.HoldToken, r.CursorForToken})
                    appendWord(cursor, tok(t));
                appendBlock(text, cursor);
            }
            WideString body = tok(r.DoToken);
            pp::addLinebreak(body);
            body += statementList(s.Statements.get());
            WideString loop = s.SelectStatement != nullptr ? pp::node(s.SelectStatement.get())
                                                           : pp::node(r.SelectNode);
            appendBlock(loop, body);
            appendBlock(text, loop);
            appendEnd(text, r.EndKeywordToken, r.EndForToken, r.EndLabelToken);
        });
}

WideString TDb2WhileStmtPP::print(TDb2WhileStmt* owner) {
    return printed<TDb2WhileStmt, _TDb2WhileStmt>(
        *owner, [](TDb2WhileStmt& s, _TDb2WhileStmt& r, WideString& text) {
            text = label(r) + tok(r.WhileToken);
            appendAligned(text, pp::node(r.ConditionNode));
            appendWord(text, tok(r.DoToken));
            appendBlock(text, statementList(s.Statements.get()));
            appendEnd(text, r.EndKeywordToken, r.EndWhileToken, r.EndLabelToken);
        });
}

WideString TDb2RepeatStmtPP::print(TDb2RepeatStmt* owner) {
    return printed<TDb2RepeatStmt, _TDb2RepeatStmt>(
        *owner, [](TDb2RepeatStmt& s, _TDb2RepeatStmt& r, WideString& text) {
            text = label(r) + tok(r.RepeatToken);
            appendBlock(text, statementList(s.Statements.get()));
            appendLine(text, tok(r.UntilToken));
            appendAligned(text, pp::node(r.ConditionNode));
            appendEnd(text, r.EndKeywordToken, r.EndRepeatToken, r.EndLabelToken);
        });
}

WideString TDb2LoopStmtPP::print(TDb2LoopStmt* owner) {
    return printed<TDb2LoopStmt, _TDb2LoopStmt>(
        *owner, [](TDb2LoopStmt& s, _TDb2LoopStmt& r, WideString& text) {
            text = label(r) + tok(r.LoopToken);
            appendBlock(text, statementList(s.Statements.get()));
            appendEnd(text, r.EndKeywordToken, r.EndLoopToken, r.EndLabelToken);
        });
}

}  // namespace zant
