// CREATE TRIGGER of DB2: binding of the triggered statement, rebuilt text, walk and layout; see
// db2stmtroutines.h. The layout keeps the event on the timing line:
//   CREATE TRIGGER trg
//     AFTER UPDATE OF a, b ON t
//     REFERENCING NEW AS n
//                 OLD AS o
//     FOR EACH ROW
//     WHEN (n.a > o.a)
//     BEGIN ATOMIC ... END
#include <algorithm>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "dialects/db2/db2routinenodes.h"
#include "dialects/db2/db2stmthelpers.h"
#include "dialects/db2/db2stmtroutines.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using db2stmt::listOf;

using parsenodes::tokenText;
using parsenodes::visit;

/// A node's text without the blanks that followed its last token in the script.
WideString textOf(TKx_Node* node) {
    WideString text = node != nullptr ? node->GetAsText() : WideString();
    while (!text.empty() && (text.back() == u' ' || text.back() == DmChars)) text.pop_back();
    return text;
}

/// The set tokens of `words` joined by blanks.
WideString wordsText(std::initializer_list<TSourceToken*> words) {
    WideString text;
    for (TSourceToken* t : words) {
        if (t == nullptr) continue;
        if (!text.empty()) text += DmChars;
        text += t->AsText;
    }
    return text;
}

/// The transition items of REFERENCING; nullptr when there is no such clause.
TKx_List* transitionItems(TKx_DummyNode* referencing) {
    return referencing != nullptr ? listOf(referencing->Node2) : nullptr;
}

TKx_DummyNode* itemAt(TKx_List* list, int i) {
    return dynamic_cast<TKx_DummyNode*>(asNode(list->GetItems(i)));
}

}  // namespace

// ---- _TDb2TriggerWhen -------------------------------------------------------------------------

void _TDb2TriggerWhen::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(WhenToken, visitor);
        visit(LeftParenToken, visitor);
        visit(ConditionNode, visitor);
        visit(RightParenToken, visitor);
        visitor->PostExecute(this);
    });
}

void _TDb2TriggerWhen::p3_subnode() {
    if (ConditionNode != nullptr) ConditionNode->ppv3(this, false, 0, 0, WhenToken, elUnknown);
}

// ---- TDb2CreateTrigger ------------------------------------------------------------------------

TDb2CreateTrigger::TDb2CreateTrigger(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2CreateTrigger;
}

int TDb2CreateTrigger::DoCheckSyntax() {
    return CheckDb2ScriptSyntax(this, TCustomDb2Stmt::DoCheckSyntax());
}

void TDb2CreateTrigger::clear() {
    TCustomDb2Stmt::clear();
    BodyStatement.reset();
}

int TDb2CreateTrigger::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2CreateTrigger*>(Root);
    if (node == nullptr) return result;
    if (node->SemicolonToken != nullptr) TerminatorToken = node->SemicolonToken;
    auto* action = dynamic_cast<_TDb2TriggerAction*>(node->ActionNode);
    TKx_Node* body = action != nullptr ? action->BodyNode : nullptr;
    if (body != nullptr) BodyStatement.reset(TCustomDb2Stmt::ParseNodeToStmt(this, body));
    // A triggered statement no class writes yet sends the trigger to the fallback formatter
    // whole; a trigger without a statement has nothing more to bind.
    Parsed = true;
    TCustomSqlStatement* unbound = nullptr;
    if (body != nullptr)
        unbound = BodyStatement != nullptr ? Db2FirstUnbound(BodyStatement.get()) : this;
    if (unbound == nullptr && Db2WalkCoversTokens(this)) return 0;
    Db2ReportFallback(this, unbound);
    BodyStatement.reset();
    Parsed = false;
    return 1;
}

void TDb2CreateTrigger::BuildSql() {
    auto* node = dynamic_cast<_TDb2CreateTrigger*>(Root);
    // Left to the fallback formatter (or never read): the statement's own text, body and all.
    if (!Parsed || node == nullptr) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    const int indent = std::max<int>(0, gFmtOpt->IdentLen);
    WideString text =
        wordsText({node->CreateToken, node->TriggerToken}) + DmChars + textOf(node->TriggerName);
    auto line = [&](const WideString& part) {
        text = PPAddLinebreak(text) + WideString(static_cast<std::size_t>(indent), DmChars) +
               AdjustPos(part, indent);
    };
    if (auto* timing = dynamic_cast<TKx_DummyNode*>(node->TimingNode))
        line(wordsText({timing->Token1, timing->Token2, timing->Token3}));
    if (auto* event = dynamic_cast<TKx_DummyNode*>(node->EventNode)) {
        WideString part = tokenText(event->Token1);
        if (TKx_List* columns = listOf(event->Node2))
            part +=
                DmChars + tokenText(event->Token2) + DmChars + NamelistAsPrettyText(columns, false);
        line(part + DmChars + tokenText(node->OnToken) + DmChars + textOf(node->TableName));
    }
    auto* referencing = dynamic_cast<TKx_DummyNode*>(node->ReferencingNode);
    if (TKx_List* items = transitionItems(referencing)) {
        WideString itemText;
        for (int i = 0; i < items->Count(); ++i) {
            TKx_DummyNode* item = itemAt(items, i);
            if (item == nullptr) continue;
            itemText += tokenText(item->Token1) + DmChars + textOf(item->Node1);
            if (i + 1 < items->Count()) itemText = PPAddLinebreak(std::move(itemText));
        }
        const WideString head = tokenText(referencing->Token1) + DmChars;
        line(head + AdjustPos(itemText, GetPPLength(head)));
    }
    if (auto* g = dynamic_cast<TKx_DummyNode*>(node->GranularityNode))
        line(wordsText({g->Token1, g->Token2, g->Token3, g->Token4, g->Token5}));
    auto* action = dynamic_cast<_TDb2TriggerAction*>(node->ActionNode);
    if (action != nullptr && action->WhenNode != nullptr) {
        const WideString when = action->WhenNode->GetAsText();
        if (!when.empty()) line(when);
    }
    if (BodyStatement != nullptr) line(BodyStatement->GetAsText());
    SqlText = text + tokenText(TerminatorToken);
}

void TDb2CreateTrigger::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2CreateTrigger*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            visit(node->CreateToken, visitor);
            visit(node->TriggerToken, visitor);
            visit(node->TriggerName, visitor);
            if (auto* timing = dynamic_cast<TKx_DummyNode*>(node->TimingNode))
                timing->IterateAllTokens(visitor);
            if (auto* event = dynamic_cast<TKx_DummyNode*>(node->EventNode)) {
                visit(event->Token1, visitor);
                if (TKx_List* columns = listOf(event->Node2)) {
                    visit(event->Token2, visitor);
                    VisitNamelist(columns, visitor);
                }
            }
            visit(node->OnToken, visitor);
            visit(node->TableName, visitor);
            auto* referencing = dynamic_cast<TKx_DummyNode*>(node->ReferencingNode);
            if (referencing != nullptr) {
                visit(referencing->Token1, visitor);
                if (TKx_List* items = transitionItems(referencing))
                    for (int i = 0; i < items->Count(); ++i)
                        if (TKx_DummyNode* item = itemAt(items, i)) {
                            visit(item->Token1, visitor);
                            visit(item->Node1, visitor);
                        }
            }
            if (auto* g = dynamic_cast<TKx_DummyNode*>(node->GranularityNode))
                g->IterateAllTokens(visitor);
            if (auto* action = dynamic_cast<_TDb2TriggerAction*>(node->ActionNode))
                visit(action->WhenNode, visitor);
            visit(BodyStatement.get(), visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

void TDb2CreateTrigger::p3_linebreak() {
    auto* node = dynamic_cast<_TDb2CreateTrigger*>(Root);
    if (node == nullptr) return;
    const int indent = gFmtOpt->IdentLen;
    if (auto* timing = dynamic_cast<TKx_DummyNode*>(node->TimingNode))
        if (timing->Token1 != nullptr) {
            timing->Token1->setpp_linebreakbefore(1);
            timing->Token1->setpp_spacebefore(indent);
        }
    auto* referencing = dynamic_cast<TKx_DummyNode*>(node->ReferencingNode);
    if (referencing != nullptr && referencing->Token1 != nullptr) {
        referencing->Token1->setpp_linebreakbefore(1);
        if (TKx_List* items = transitionItems(referencing))
            for (int i = 1; i < items->Count(); ++i)
                if (TKx_DummyNode* item = itemAt(items, i))
                    if (item->Token1 != nullptr) item->Token1->setpp_linebreakbefore(1);
    }
    if (auto* g = dynamic_cast<TKx_DummyNode*>(node->GranularityNode))
        if (g->Token1 != nullptr) {
            g->Token1->setpp_linebreakbefore(1);
            g->Token1->setpp_spacebefore(indent);
        }
}

void TDb2CreateTrigger::p3_subnode() {
    auto* node = dynamic_cast<_TDb2CreateTrigger*>(Root);
    if (node == nullptr) return;
    auto* referencing = dynamic_cast<TKx_DummyNode*>(node->ReferencingNode);
    TKx_List* items = transitionItems(referencing);
    if (items != nullptr && items->Count() > 0) {
        TKx_DummyNode* first = itemAt(items, 0);
        TKx_DummyNode* last = itemAt(items, items->Count() - 1);
        if (first != nullptr && last != nullptr && first->Token1 != nullptr) {
            TSourceToken* end = last->Node1 != nullptr ? last->Node1->GetEndToken() : last->Token1;
            // The later items line up under the first, then the clause moves in as a whole.
            p3_adjustOffsetWithStartEndToken(first->Token1, end, false, 0,
                                             p3_TokenOffset(first->Token1, true), true);
            p3_adjustOffsetWithStartEndToken(referencing->Token1, end, true, gFmtOpt->IdentLen, 0,
                                             true);
        }
    }
    auto* action = dynamic_cast<_TDb2TriggerAction*>(node->ActionNode);
    if (action != nullptr && action->WhenNode != nullptr)
        action->WhenNode->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
    if (BodyStatement != nullptr)
        BodyStatement->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

}  // namespace zant
