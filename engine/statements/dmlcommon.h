// What the data-changing statements (INSERT, UPDATE, DELETE, MERGE) share: the interface through
// which a dialect node binds itself into the statement that holds it, and small helpers for the
// binding, texts and layout steps the four statements have in common. Internal to the engine.
#pragma once

#include <unordered_set>
#include <vector>

#include "core/kxbasevisitor.h"

#include "statements/sqlstatement.h"
#include "statements/statementbound.h"

namespace zant {
class TKxReturningClause;
}

namespace zant {

namespace dml {

/// What a walk offers of `obj` beside the tokens it visits, each given to `add`: a statement's
/// terminator (the statement lays it out itself) and the TABLE keyword and parentheses that a
/// table's walk leaves to the table.
template <typename Add>
void offerFrameTokens(TKxVisitedAbs* obj, Add&& add) {
    TKx_Node* node = obj->AsKxNode();
    if (node == nullptr) return;
    if (TCustomSqlStatement* s = node->AsStatement(); s != nullptr && s->TerminatorToken)
        add(s->TerminatorToken);
    if (TKxTable* table = node->AsTable())
        for (TSourceToken* t : table->FrameTokens()) add(t);
}

/// Collects every token a walk offers, with those of offerFrameTokens.
class TOfferedTokens : public TKxVisitorAbs {
public:
    std::unordered_set<const TSourceToken*> tokens;
    void Execute(TKxVisitedAbs* obj) override;
    void PreExecute(TKxVisitedAbs* obj) override;
};

/// Binds `node` when it binds itself (TKxStatementBound); nothing otherwise.
void bindNode(TKx_Node* node, TCustomSqlStatement* statement);

/// One FROM item (a join expression or a table reference) as a join of the statement; a table
/// reference gets `effect`. nullptr for an item of another kind.
TKxJoin* joinOfItem(TCustomSqlStatement* statement, TKx_Node* item, TTableEffectType effect);

/// WHERE of UPDATE and DELETE: the condition becomes the statement's WHERE clause; WHERE CURRENT
/// OF (three raw tokens in `whereNode`) keeps CURRENT and OF and leaves the name unresolved,
/// any other condition is resolved at elWhere.
void bindWhere(TCustomSqlStatement* statement, TKxCustomExpression* condition,
               TKx_Node* whereNode);

/// Table tokens that turn out to be aliases: a ttObjTable token without a linked token whose
/// text is that of the linked token of another ttObjTable token is marked ttObjTableAlias (with
/// its related tokens), joins that token's related tokens and leaves the table-token list.
///   UPDATE x SET a = 1 FROM t x      -- the x after UPDATE names the alias of t
void repairTableAliases(TCustomSqlStatement* statement);

/// The texts of `count` items joined by their separators, placed as the list style and comma
/// option ask: each item re-indented by the length of the last line so far; the separator is the
/// next item's separator text (`sep(i)`; its pretty text with `prettySeparator`), or "," when it
/// has none.
WideString joinPlaced(int count, const std::function<WideString(int)>& item,
                      const std::function<TSourceToken*(int)>& separator, TAlignStyle style,
                      bool reindent, bool prettySeparator = false);

/// A list's items joined by `joinPlaced`, each item (and separator) by its text or, with
/// `pretty`, by its pretty text: FROM lists in `style`, re-indented; ORDER BY items as the
/// ORDER BY option asks, not re-indented; SET assignments as the UPDATE column option asks.
/// Empty for nullptr.
WideString joinsText(TKxJoinList* list, TAlignStyle style, bool pretty);
WideString sortText(TKxOrderByList* list, bool pretty);
WideString assignmentsText(TKxFieldList* list, bool pretty);

/// The words of a clause kept in its token slots (a DB2 isolation clause: WITH UR, WITH RS USE
/// AND KEEP UPDATE LOCKS), in order; empty for nullptr.
std::vector<TSourceToken*> clauseWords(TKx_DummyNode* clause);

/// Every raw token of the node offered to the visitor in order; nothing for nullptr.
void visitRawTokens(TKx_Node* node, TKxVisitorAbs* visitor);

/// A LIMIT clause walked with its LIMIT keyword, which the clause's own walk leaves to the
/// statement; nothing for nullptr.
void visitLimit(TKx_Node* limit, TKxVisitorAbs* visitor);

/// An isolation clause as text (its words joined by one blank), as XML (the words' XML inside
/// <isolationclause>) and walked word by word; empty or nothing for nullptr.
WideString isolationText(TKx_DummyNode* clause);
WideString isolationXml(TKx_DummyNode* clause);
void visitIsolation(TKx_DummyNode* clause, TKxVisitorAbs* visitor);

/// The first token after `token` that is no blank and no line break (comments count); nullptr
/// when none.
TSourceToken* nextNonBlank(TSourceToken* token);

/// The node's start token; nullptr for nullptr.
TSourceToken* startOf(TKx_Node* node);

/// ORDER, the first raw token of a MySQL ORDER BY clause of UPDATE or DELETE; nullptr when the
/// statement has none.
TSourceToken* orderByKeyword(TKx_Node* orderByNode);

/// A line break before the token, at column 0; nothing for nullptr.
void breakBefore(TSourceToken* token);

/// ppv3 of `child` with `parent`; nothing for nullptr.
void layout(TKx_Node* child, TKx_Node* parent, bool newLine, int indent, TSourceToken* anchor,
            TKxOwnerLocation location);

/// The WHERE condition laid out as the SELECT lays it out: anchored to WHERE, or on a new line
/// indented by IdentLen when `newLine` is asked or a comment follows WHERE; then the AND/OR
/// passes the options ask for.
void layoutWhere(TKx_Node* parent, TKxCustomExpression* condition, TSourceToken* whereKeyword,
                 bool newLine);

/// Oracle optimizer hint: when the first token after `keyword` that is no blank and no line break
/// is a /*+ */ or --+ comment, it becomes the statement's hint (kind ttObjOracleHint).
///   update /*+ index(t t_pk) */ t set ...
void bindOracleHint(TCustomSqlStatement* statement, TSourceToken* keyword);

/// The keywords of a RETURNING … [BULK COLLECT] INTO clause marked as keywords.
void markReturningKeywords(TKxReturningClause* clause);

/// Whether the statement's walk offers every solid token of the statement up to its terminator:
/// a token it does not offer belongs to a clause the class does not bind, and the statement is
/// then left to the fallback formatter rather than laid out without it.
///   insert into t values (1) log errors into err$_t reject limit 10   -- LOG ERRORS is not bound
bool offersEveryToken(TCustomSqlStatement* statement);

}  // namespace dml

}  // namespace zant
