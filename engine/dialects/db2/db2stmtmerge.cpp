// The WHEN items of a DB2 MERGE and the DB2 MERGE statement: binding, rebuilt text, walk and
// layout; see db2stmtmerge.h.
#include "dialects/db2/db2stmtmerge.h"

#include <algorithm>
#include <unordered_set>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetokenlist.h"
#include "dialects/db2/db2stmthelpers.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_helpers.h"
#include "nodes/u_parsenodes_query.h"

namespace zant {

namespace {

using db2stmt::appendWord;

using db2stmt::listOf;

using parsenodes::breakBefore;
using parsenodes::tokenText;
using parsenodes::visit;

// The node's text without blanks at either end, so callers can add exactly one blank of their own.
// Line breaks and inner blanks are kept.
WideString textOf(TKx_Node* n, bool pretty) {
    if (n == nullptr) return {};
    WideString text = pretty ? n->GetAsPrettyText() : n->GetAsText();
    // The second loop stops at the start position found by the first one. For a text of blanks
    // alone both end at the same place and the result is empty, never an index past the end.
    std::size_t start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == DmChars)) ++start;
    while (text.size() > start && (text.back() == u' ' || text.back() == DmChars)) text.pop_back();
    return text.substr(start);
}

/// `block` after one blank, its later lines under its first one.
void appendAtColumn(WideString& text, const WideString& block) {
    // An empty block returns before the blank is added, so a missing list leaves no stray blank in
    // front of the next word.
    if (block.empty()) return;
    // The blank goes in before the width is measured, so no + 1 is needed. After "UPDATE SET" the
    // width is 10 + 1 = 11, and the block's later lines start at column 11 under its first word.
    text += DmChars;
    text += AdjustPos(block, GetPPLength(text));
}

/// Collects the tokens a walk offers.
class TokenCollector : public TKxVisitorAbs {
public:
    // The walk offers nodes as well as tokens; a node gives nullptr here and is passed over.
    void PreExecute(TKxVisitedAbs* item) override {
        if (TSourceToken* t = item->AsSourceToken()) seen.insert(t);
    }
    // Holds pointers and not texts, so two tokens with the same word, such as two commas, count as
    // different ones.
    std::unordered_set<TSourceToken*> seen;
};

}  // namespace

// ---- TKx_Db2MergeWhenClauseItem ---------------------------------------------------------------

TKx_Db2MergeWhenClauseItem::TKx_Db2MergeWhenClauseItem(TKxComponent* AOwner)
    : TKx_Node(AOwner),
      SetFields(std::make_unique<TKxFieldList>()),
      InsertColumnFields(std::make_unique<TKxFieldList>()),
      InsertValueFields(std::make_unique<TKxFieldList>()) {
    // The three field lists are created with the item and may stay empty. The layout code calls
    // Count() on them without a check for nullptr and relies on this.
    NodeTag = T_Db2MergeWhenClauseItem;
}

TKx_Db2MergeWhenClauseItem::~TKx_Db2MergeWhenClauseItem() = default;

// Turns the raw action into fields. Int1 gives its kind: 1 has assignments in Node5; 2 has columns
// in Node5 and values in Node4; 3 is a single word with nothing to bind. An exception is swallowed
// and the fields added so far stay. Words that did not reach a field are then missing from the
// walk, which the merge statement checks after building its items.
void TKx_Db2MergeWhenClauseItem::DoParse(TCustomSqlStatement* owner) {
    if (ActionNode == nullptr) return;
    try {
        auto fieldOf = [&](TKx_Node* node) {
            auto* field = new TKxField(this);
            field->SourceNode = node;
            // The separator is carried over from the list entry to the field, because the text and
            // the walk use the field lists and no longer the raw list.
            field->SeparatorToken = node->SeparatorToken;
            return field;
        };
        if (ActionNode->Int1 == 1) {
            if (TKx_List* assignments = listOf(ActionNode->Node5))
                for (TKxVisitedAbs* entry : assignments->Items)
                    if (TKx_Node* node = asNode(entry)) {
                        TKxField* field = fieldOf(node);
                        // The analysis comes before Add, so a field whose analysis throws does not
                        // enter the list half filled.
                        ExpressionToField(owner, node, field);
                        SetFields->Add(field);
                    }
        } else if (ActionNode->Int1 == 2) {
            // Serves the columns and the values alike. A node that is no list, nullptr included,
            // leaves the target empty, which is how an INSERT without a column list ends up.
            auto items = [&](TKx_Node* list, TKxFieldList* fields) {
                if (TKx_List* l = listOf(list))
                    for (TKxVisitedAbs* entry : l->Items) {
                        TKx_Node* node = asNode(entry);
                        if (node == nullptr) continue;
                        TKxField* field = fieldOf(node);
                        auto* target = dynamic_cast<TKx_ResTarget*>(node);
                        // An entry wrapped in a result target is analysed by the expression inside
                        // it, a bare one by itself. SourceNode still points at the entry as it
                        // stands in the list, since fieldOf was called with it.
                        TKx_Node* value = target != nullptr && target->Expression != nullptr
                                              ? target->Expression
                                              : node;
                        ExpressionToField(owner, value, field);
                        // The alias is the item's, whatever the analysis of its value set.
                        if (target != nullptr && target->HasAlias) {
                            field->SetIshasAs(true);
                            if (TKx_AliasClause* alias = target->AliasClause) {
                                if (alias->AliasNameToken != nullptr)
                                    field->SetFieldAlias(alias->AliasNameToken->AsText);
                                else
                                    field->AliasClause = alias;  // a dotted name
                            }
                        }
                        fields->Add(field);
                    }
            };
            items(ActionNode->Node5, InsertColumnFields.get());
            items(ActionNode->Node4, InsertValueFields.get());
        }
    } catch (...) {
    }
}

// Writes the clause with WHEN, the condition and THEN on the first line and the action or the
// SIGNAL below. The flag is passed on to each token and node text, and is the sole difference
// between GetAsText and GetAsPrettyText.
WideString TKx_Db2MergeWhenClauseItem::buildText(bool pretty) {
    WideString text = tokenText(WhenToken, pretty);
    if (MatchCondition != nullptr) {
        appendWord(text, tokenText(MatchCondition->Token1, pretty));
        appendWord(text, tokenText(MatchCondition->Token2, pretty));
        appendWord(text, tokenText(MatchCondition->Token3, pretty));
        // A condition of several lines, such as an AND chain, keeps its later lines under its
        // first word.
        appendAtColumn(text, textOf(MatchCondition->Node1, pretty));
    }
    appendWord(text, tokenText(ThenToken, pretty));
    if (ActionNode != nullptr) {
        const TKx_DummyNode* a = ActionNode;
        // The action is built as a text of its own starting at column 0 and moved as a whole at
        // the end. Assignments aligned at column 11 behind "UPDATE SET" thus stand at 13, just
        // where the two leading blanks put the first one.
        WideString action;
        switch (a->Int1) {
            case 1:
                action = tokenText(a->Token1, pretty);
                appendWord(action, tokenText(a->Token2, pretty));
                appendAtColumn(action, textOf(SetFields.get(), pretty));
                break;
            case 2:
                action = tokenText(a->Token1, pretty);
                appendWord(action, tokenText(a->Token2, pretty));
                // Token2 and Token3 enclose the columns, Token5 and Token6 the values. Without
                // columns nothing is added here.
                appendAtColumn(action, textOf(InsertColumnFields.get(), pretty));
                appendWord(action, tokenText(a->Token3, pretty));
                // The values part starts a second line inside the action; p3_linebreak breaks
                // before the same token.
                action = PPAddLinebreak(std::move(action)) + tokenText(a->Token4, pretty);
                appendWord(action, tokenText(a->Token5, pretty));
                appendAtColumn(action, textOf(InsertValueFields.get(), pretty));
                appendWord(action, tokenText(a->Token6, pretty));
                break;
            case 3:
                action = tokenText(a->Token1, pretty);
                break;
            default:
                break;
        }
        // The action stands two blanks in under WHEN, whatever the indent option says.
        text = PPAddLinebreak(std::move(text)) + u"  " + AdjustPos(action, 2);
    }
    if (SignalStatement != nullptr) {
        WideString signal;
        // The words of the SIGNAL sit in six numbered slots. A slot with an empty text adds
        // nothing, so shorter forms need no case of their own.
        for (int n = 1; n <= 6; ++n)
            appendWord(signal, tokenText(SignalStatement->tokenAt(n), pretty));
        appendWord(signal, textOf(SignalStatement->Node1, pretty));
        text = PPAddLinebreak(std::move(text)) + signal;
    }
    return text;
}

WideString TKx_Db2MergeWhenClauseItem::GetAsText() { return buildText(false); }
WideString TKx_Db2MergeWhenClauseItem::GetAsPrettyText() { return buildText(true); }

// Has to offer every word of the clause: the merge statement compares this walk with its source
// tokens and gives up on the statement if one is missing. A token newly kept in the item must
// therefore be visited here as well as written in buildText.
void TKx_Db2MergeWhenClauseItem::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(WhenToken, visitor);
        if (MatchCondition != nullptr) {
            for (TSourceToken* t :
                 {MatchCondition->Token1, MatchCondition->Token2, MatchCondition->Token3})
                visit(t, visitor);
            visit(MatchCondition->Node1, visitor);
        }
        visit(ThenToken, visitor);
        if (ActionNode != nullptr) {
            const TKx_DummyNode* a = ActionNode;
            switch (a->Int1) {
                case 1:
                    visit(a->Token1, visitor);
                    visit(a->Token2, visitor);
                    // The bound fields are walked and not the raw Node5, so an assignment that
                    // could not be bound shows up as missing words.
                    visit(SetFields.get(), visitor);
                    break;
                case 2:
                    visit(a->Token1, visitor);
                    visit(a->Token2, visitor);
                    visit(InsertColumnFields.get(), visitor);
                    visit(a->Token3, visitor);
                    visit(a->Token4, visitor);
                    visit(a->Token5, visitor);
                    visit(InsertValueFields.get(), visitor);
                    visit(a->Token6, visitor);
                    break;
                case 3:
                    visit(a->Token1, visitor);
                    break;
                default:
                    break;
            }
        }
        if (SignalStatement != nullptr) {
            for (int n = 1; n <= 6; ++n) visit(SignalStatement->tokenAt(n), visitor);
            visit(SignalStatement->Node1, visitor);
        }
        visitor->PostExecute(this);
    });
}

// Gives the action its own line, one indent step in, and does the same for the values part of kind
// 2. The indent option applies here, while buildText uses a fixed two blanks.
void TKx_Db2MergeWhenClauseItem::p3_linebreak() {
    const int32_t indent = gFmtOpt->IdentLen;
    if (ActionNode != nullptr && ActionNode->Int1 >= 1 && ActionNode->Int1 <= 3) {
        breakBefore(ActionNode->Token1, indent);
        if (ActionNode->Int1 == 2) breakBefore(ActionNode->Token4, indent);
    }
    // The SIGNAL in place of an action starts its own line, indented.
    if (SignalStatement != nullptr) breakBefore(SignalStatement->Token1, indent);
}

// Each block is measured from the token that starts the line it stands on: the assignments and the
// columns from the action's first word, the values from Token4, the condition from WHEN. A token
// from the middle of the line would give too small a width. Empty lists are skipped.
void TKx_Db2MergeWhenClauseItem::p3_subnode() {
    if (ActionNode != nullptr && ActionNode->Int1 == 1 && SetFields->Count() > 0)
        SetFields->ppv3(this, false, 0, 0, ActionNode->Token1, elUnknown);
    if (ActionNode != nullptr && ActionNode->Int1 == 2) {
        if (InsertColumnFields->Count() > 0)
            InsertColumnFields->ppv3(this, false, 0, 0, ActionNode->Token1, elUnknown);
        if (InsertValueFields->Count() > 0)
            InsertValueFields->ppv3(this, false, 0, 0, ActionNode->Token4, elUnknown);
    }
    if (MatchCondition != nullptr && MatchCondition->Node1 != nullptr)
        MatchCondition->Node1->ppv3(this, false, 0, 0, WhenToken, elUnknown);
    if (SignalStatement != nullptr && SignalStatement->Node1 != nullptr)
        SignalStatement->Node1->ppv3(this, false, 0, 0, SignalStatement->Token1, elUnknown);
}

// ---- TDb2MergeSqlStatement --------------------------------------------------------------------

TDb2MergeSqlStatement::TDb2MergeSqlStatement(TDbVendor vendor) : TMergeSqlStatement(vendor) {}

TDb2MergeSqlStatement::~TDb2MergeSqlStatement() = default;

// The items point at tokens and nodes of the parse tree, so they must not outlive the parse they
// were built from.
void TDb2MergeSqlStatement::clear() {
    TMergeSqlStatement::clear();
    WhenItems.clear();
}

// Lets the base bind the target, source and search condition, builds one item for each WHEN
// clause, then checks that the model covers the whole source. A base failure or a missing raw node
// is returned as it is, before any item is built.
int TDb2MergeSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TMergeSqlStatement::DoParseStatement(owner);
    TKx_MergeStmt* r = rawMerge();
    if (result != 0 || r == nullptr) return result;
    // Starts from an empty list, so parsing the same statement again does not double the clauses.
    WhenItems.clear();
    if (r->Db2WhenClauses != nullptr)
        for (TKxVisitedAbs* entry : r->Db2WhenClauses->Items) {
            // The holder carries WHEN and THEN as tokens and the condition, action and SIGNAL as
            // nodes; a part that is absent becomes nullptr in the item. An entry that is no such
            // holder is skipped, and its words then fail the check below.
            auto* holder = dynamic_cast<TKx_DummyNode*>(asNode(entry));
            if (holder == nullptr) continue;
            auto item = std::make_unique<TKx_Db2MergeWhenClauseItem>();
            item->WhenToken = holder->Token1;
            item->ThenToken = holder->Token2;
            item->MatchCondition = dynamic_cast<TKx_DummyNode*>(holder->Node1);
            item->ActionNode = dynamic_cast<TKx_DummyNode*>(holder->Node2);
            item->SignalStatement = dynamic_cast<TKx_DummyNode*>(holder->Node3);
            // Reads ActionNode, so it has to come after the assignments above.
            item->DoParse(this);
            WhenItems.push_back(std::move(item));
        }
    // A word the model does not hold leaves the statement to the fallback formatter.
    TokenCollector walk;
    // Must run after WhenItems is filled, because the walk reaches the words of the clauses
    // through the items.
    Iterate(&walk);
    for (int i = 0; i < SourceTokenList->Count(); ++i) {
        TSourceToken* t = SourceTokenList->GetItem(i);
        // Blanks, comments and tokens without text are not part of the model and may be missing
        // from the walk.
        if (t == nullptr || !t->IsSolidToken() || t->IsComment() || t->AsText.empty()) continue;
        // Iterate does not offer the closing semicolon. Without this exception a MERGE that ends
        // in one would be turned down.
        if (t == TerminatorToken || t == r->SemicolonToken) continue;
        if (!walk.seen.contains(t)) {
            // The first word not covered fails the whole statement: the items are dropped and
            // Parsed is taken back, so no partly built model is left that looks complete.
            WhenItems.clear();
            Parsed = false;
            return -1;
        }
    }
    return 0;
}

// Without the raw merge node the base walk is used. Otherwise the order is that of the source, and
// every word except the terminator must be offered, since DoParseStatement uses this walk for its
// check.
void TDb2MergeSqlStatement::Iterate(TKxVisitorAbs* visitor) {
    TKx_MergeStmt* r = rawMerge();
    if (r == nullptr) {
        TMergeSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(r->_stMerge, visitor);
        visit(r->_stInto, visitor);
        visit(MergeTargetTable, visitor);
        visit(r->_stUsing, visitor);
        // A joined source takes the place of the single source table; BuildSql makes the same
        // choice.
        if (MergeSourceJoin != nullptr)
            visit(MergeSourceJoin, visitor);
        else
            visit(MergeSourceTable, visitor);
        visit(r->_stOn, visitor);
        visit(SearchCondition, visitor);
        for (const auto& item : WhenItems) visit(item.get(), visitor);
        if (r->ElseGroup != nullptr) {
            visit(r->ElseGroup->Token1, visitor);
            visit(r->ElseGroup->Token2, visitor);
        }
        visitor->PostExecute(this);
    });
}

// Writes MERGE with its target, USING with the source, ON with the condition, each WHEN clause and
// the ELSE group, each starting a new line. Without the raw node the base builds the text.
void TDb2MergeSqlStatement::BuildSql() {
    TKx_MergeStmt* r = rawMerge();
    if (r == nullptr) {
        TMergeSqlStatement::BuildSql();
        return;
    }
    WideString text = tokenText(r->_stMerge, true);
    appendWord(text, tokenText(r->_stInto, false));
    appendWord(text, textOf(MergeTargetTable, false));
    text = PPAddLinebreak(std::move(text)) + tokenText(r->_stUsing, true);
    appendWord(text, MergeSourceJoin != nullptr ? textOf(MergeSourceJoin, false)
                                                : textOf(MergeSourceTable, false));
    text = PPAddLinebreak(std::move(text)) + tokenText(r->_stOn, true);
    // ON is two characters wide and the blank makes it three, so the later lines of the condition
    // start at column 3.
    appendAtColumn(text, textOf(SearchCondition, false));
    for (const auto& item : WhenItems) text = PPAddLinebreak(std::move(text)) + item->GetAsText();
    if (r->ElseGroup != nullptr) {
        text = PPAddLinebreak(std::move(text)) + tokenText(r->ElseGroup->Token1, false);
        appendWord(text, tokenText(r->ElseGroup->Token2, false));
    }
    if (TerminatorToken != nullptr) text += TerminatorToken->AsText;
    SqlText = text;
}

// The ELSE group is a pair of tokens and not a WHEN item, so its line break is set here, at the
// left edge, after the base has set its own.
void TDb2MergeSqlStatement::p3_linebreak() {
    TMergeSqlStatement::p3_linebreak();
    TKx_MergeStmt* r = rawMerge();
    if (r != nullptr && r->ElseGroup != nullptr) breakBefore(r->ElseGroup->Token1, 0);
}

void TDb2MergeSqlStatement::p3_subnode() {
    TMergeSqlStatement::p3_subnode();
    // Every WHEN clause starts a line of its own.
    for (const auto& item : WhenItems) item->ppv3(this, true, 0, 0, nullptr, elUnknown);
}

}  // namespace zant
