// Helpers shared by the data-changing statements (see the header).
#include "statements/dmlcommon.h"

#include <unordered_set>

#include "core/kxbasetype_text.h"
#include "core/kxbasevisitor.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_options.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant::dml {

// The base Execute runs first, then the object is recorded if it is a token. offersEveryToken
// compares the resulting set with the source, so a token that is walked twice does no harm.
void TOfferedTokens::Execute(TKxVisitedAbs* obj) {
    TKxVisitorAbs::Execute(obj);
    if (const TSourceToken* t = obj->AsSourceToken()) tokens.insert(t);
}

// Adds the tokens that belong to a node but are not visited as its children. Without them
// offersEveryToken would report a table's parentheses as missing although the layout handles them.
void TOfferedTokens::PreExecute(TKxVisitedAbs* obj) {
    offerFrameTokens(obj, [this](const TSourceToken* t) { tokens.insert(t); });
}

void markReturningKeywords(TKxReturningClause* clause) {
    if (clause == nullptr) return;
    for (TSourceToken* t : {clause->ReturningToken, clause->BulkToken, clause->CollectToken,
                            clause->IntoToken})
        markKeyword(t);
}

void bindOracleHint(TCustomSqlStatement* statement, TSourceToken* keyword) {
    if (statement->DBVendor != DbVOracle) return;
    TSourceToken* t = nextNonBlank(keyword);
    if (t == nullptr) return;
    const bool hint = (t->TokenType == ttSlashStarComment && t->AsText.rfind(u"/*+", 0) == 0) ||
                      (t->TokenType == ttDoublehyphenComment && t->AsText.rfind(u"--+", 0) == 0);
    if (!hint) return;
    t->DBObjType = ttObjOracleHint;
    statement->SetOracleHint(t->AsText);
}

// Walks the statement once to collect the offered tokens, then goes through the source tokens in
// order and fails on the first solid one that is not in the set.
bool offersEveryToken(TCustomSqlStatement* statement) {
    TOfferedTokens visitor;
    statement->Iterate(&visitor);
    // A walk flagged TooDeep cannot vouch for its tokens, so the answer is no before anything is
    // compared.
    if (visitor.TooDeep) return false;
    TSourceTokenList* list = statement->SourceTokenList.get();
    for (int i = 0; i < list->Count(); ++i) {
        const TSourceToken* t = list->GetItem(i);
        // A token with code 0 ends the check just as the terminator does; what follows either one
        // is not compared.
        if (t->TokenCode == 0) break;
        if (t == statement->TerminatorToken) break;
        if (t->IsSolidToken() && visitor.tokens.count(t) == 0) return false;
    }
    return true;
}

void bindNode(TKx_Node* node, TCustomSqlStatement* statement) {
    // dynamic_cast yields null for a null node as well as for one of another type, so callers may
    // pass an optional clause unchecked.
    if (auto* bound = dynamic_cast<TKxStatementBound*>(node)) bound->BindToStatement(statement);
}

// Both kinds of item come out as a TKxJoin, a plain table being wrapped in one of type jttTable,
// so the FROM list has a single element type for joinsText to print.
TKxJoin* joinOfItem(TCustomSqlStatement* statement, TKx_Node* item, TTableEffectType effect) {
    if (item == nullptr) return nullptr;
    TKxJoin* join = nullptr;
    if (item->NodeTag == T_JoinExpr) {
        join = AnalyzeJoin(statement, item, nullptr, true);
    } else if (item->NodeTag == T_TableRef) {
        TKxTable* table = AnalyzeTableElement(statement, item);
        // The effect is set just for a plain table reference; the tables inside a join expression
        // do not get it here.
        if (table != nullptr) table->SeteffectType(effect);
        join = new TKxJoin(statement);
        join->SetDBVendor(statement->DBVendor);
        join->SetJoinTable(table);
        join->SetJoinTableType(jttTable);
        // The table and its join point at each other; the link back is skipped when the analysis
        // gave no table, while the join is still made and returned.
        if (table != nullptr) table->SetOwnerJoin(join);
    }
    if (join == nullptr) return nullptr;
    join->DoParse(statement);
    // The separator travels from the raw item to the join, because joinsText asks the join for it
    // when it puts the list back together.
    join->SeparatorToken = item->SeparatorToken;
    return join;
}

void bindWhere(TCustomSqlStatement* statement, TKxCustomExpression* condition,
               TKx_Node* whereNode) {
    // Assigned before the null test, so a statement without a condition ends up with a null
    // WhereClause.
    statement->WhereClause = condition;
    if (condition == nullptr) return;
    condition->Location = elWhere;
    // Three raw tokens mean WHERE, CURRENT and OF, at positions 0, 1 and 2. The early return keeps
    // the cursor name from being resolved like a column, and the stored CurrentToken later tells
    // layoutWhere which form it has.
    if (parsenodes::rawCount(whereNode) == 3) {
        statement->CurrentToken = parsenodes::rawToken(whereNode, 1);
        statement->OfToken = parsenodes::rawToken(whereNode, 2);
        return;
    }
    condition->doParse(statement, elWhere, true, nullptr);
}

void repairTableAliases(TCustomSqlStatement* statement) {
    // Table names are collected by the outermost statement, so a nested UPDATE or DELETE finds
    // its own there; only the names of its own tables are looked at, so that a table of another
    // statement that happens to share the alias's text stays a table.
    TSourceTokenList* tokens = statement->GetAncestorStmt()->getTableTokens();
    // Name tokens of this statement's own tables. Both sides of the comparison below must be in
    // this set, since the ancestor's list can also hold tokens of other statements.
    std::unordered_set<const TSourceToken*> own;
    TKxTableList* tables = statement->getTables();
    for (int i = 0; i < tables->Count(); ++i)
        if (const TSourceToken* name = tables->GetTable(i)->TableNameToken()) own.insert(name);
    // Tokens to take out of the list at the end. Deleting them inside the loops would shift the
    // positions that i and j are counting.
    std::vector<TSourceToken*> repaired;
    for (int i = 0; i < tokens->Count(); ++i) {
        TSourceToken* t = tokens->GetItem(i);
        // A candidate is an own table token with no alias link; the inner loop looks for an own
        // table token that has one.
        if (own.count(t) == 0 || t->DBObjType != ttObjTable || t->GetAliasOfToken() != nullptr)
            continue;
        for (int j = 0; j < tokens->Count(); ++j) {
            TSourceToken* other = tokens->GetItem(j);
            if (other == t || own.count(other) == 0 || other->DBObjType != ttObjTable ||
                other->GetAliasOfToken() == nullptr)
                continue;
            TSourceToken* target = other->GetAliasOfToken();
            // In UPDATE x SET a = 1 FROM t x, t is the first x, other is the token t and target is
            // the x after it. The texts match, so the first x becomes an alias and the column a
            // moves to the token t.
            if (!MySameText(t->AsText, target->AsText)) continue;
            t->DBObjType = ttObjTableAlias;
            TSourceTokenList* related = t->GetRelatedTokens();
            for (int k = 0; k < related->Count(); ++k) {
                TSourceToken* r = related->GetItem(k);
                if (r->DBObjType == ttObjField) {
                    // A column the statement gave to the alias (SET c = ...) is a column of
                    // the table the alias stands for, not a further use of the alias.
                    other->GetRelatedTokens()->Add(r);
                    r->SetParentObjectToken(other);
                    continue;
                }
                r->DBObjType = ttObjTableAlias;
                target->GetRelatedTokens()->Add(r);
            }
            target->GetRelatedTokens()->Add(t);
            repaired.push_back(t);
            // The first table whose alias matches wins, so a token is repaired and recorded at
            // most once.
            break;
        }
    }
    // Runs from the end so that a deletion leaves the positions still to be visited unchanged.
    for (int i = tokens->Count() - 1; i >= 0 && !repaired.empty(); --i) {
        TSourceToken* t = tokens->GetItem(i);
        for (TSourceToken* r : repaired)
            if (r == t) {
                tokens->Delete(i);
                break;
            }
    }
}

// Builds the text from left to right, with each separator and line break placed according to what
// has been written so far. For items a and b, wrapped style gives "a,b", lfAfterComma breaks after
// the comma, lfBeforeComma starts the second line with ",b" and lfbeforeCommaWithSpace with ", b".
WideString joinPlaced(int count, const std::function<WideString(int)>& item,
                      const std::function<TSourceToken*(int)>& separator, TAlignStyle style,
                      bool reindent, bool prettySeparator) {
    WideString text;
    for (int i = 0; i < count; ++i) {
        const WideString piece = item(i);
        text += reindent ? AdjustPos(piece, GetPPLength(text)) : piece;
        // Leaves before the separator step, so the last item gets neither a comma nor a line
        // break.
        if (i + 1 >= count) break;
        // A separator is stored with the item that follows it, hence i + 1. The callback is
        // therefore not asked for item 0.
        TSourceToken* sep = separator(i + 1);
        const WideString comma = sep == nullptr     ? WideString(u",")
                                 : prettySeparator ? sep->GetAsPrettyText()
                                                   : sep->AsText;
        // Wrapped style ignores the comma option and adds no line break.
        if (style == asWrapped) {
            text += comma;
            continue;
        }
        switch (gFmtOpt->LinefeedsComma_options) {
            case lfAfterComma:
                text = PPAddLinebreak(text + comma);
                break;
            case lfBeforeComma:
                text = PPAddLinebreak(std::move(text)) + comma;
                break;
            case lfbeforeCommaWithSpace:
                text = PPAddLinebreak(std::move(text)) + comma + u" ";
                break;
            default:
                text += comma;
                break;
        }
    }
    return text;
}

namespace {

/// The text of one item, or its pretty text.
template <typename Item>
WideString itemText(Item* item, bool pretty) {
    return pretty ? item->GetAsPrettyText() : item->GetAsText();
}

}  // namespace

WideString joinsText(TKxJoinList* list, TAlignStyle style, bool pretty) {
    if (list == nullptr) return WideString();
    return joinPlaced(
        list->Count(), [&](int i) { return itemText(list->GetItem(i), pretty); },
        [&](int i) { return list->GetItem(i)->SeparatorToken; }, style, true, pretty);
}

WideString sortText(TKxOrderByList* list, bool pretty) {
    if (list == nullptr) return WideString();
    return joinPlaced(
        list->Count(), [&](int i) { return itemText(list->GetValue(i), pretty); },
        [&](int i) { return list->GetValue(i)->SeparatorToken; }, gFmtOpt->Select_Orderby_Style,
        false, pretty);
}

WideString assignmentsText(TKxFieldList* list, bool pretty) {
    if (list == nullptr) return WideString();
    return joinPlaced(
        list->Count(), [&](int i) { return itemText(list->GetField(i), pretty); },
        [&](int i) { return list->GetField(i)->SeparatorToken; },
        gFmtOpt->Update_Columnlist_Style, true, pretty);
}

std::vector<TSourceToken*> clauseWords(TKx_DummyNode* clause) {
    std::vector<TSourceToken*> words;
    // Slots count from 1, and an empty one is skipped rather than ending the scan. The longest
    // form in the header, WITH RS USE AND KEEP UPDATE LOCKS, fills seven of the eight.
    for (int i = 1; clause != nullptr && i <= 8; ++i)
        if (TSourceToken* t = clause->tokenAt(i)) words.push_back(t);
    return words;
}

void visitLimit(TKx_Node* limit, TKxVisitorAbs* visitor) {
    if (limit == nullptr) return;
    // The keyword goes first to keep source order. A limit node of another type has no such field
    // and is just visited itself.
    if (auto* l = dynamic_cast<TKx_SelectLimitClause*>(limit)) parsenodes::visit(l->_stLimit, visitor);
    parsenodes::visit(limit, visitor);
}

WideString isolationText(TKx_DummyNode* clause) {
    WideString text;
    for (TSourceToken* t : clauseWords(clause)) text += (text.empty() ? u"" : u" ") + t->AsText;
    return text;
}

WideString isolationXml(TKx_DummyNode* clause) {
    // The null test is needed here, unlike in isolationText: clauseWords would return no words and
    // the result would be an empty element instead of no text.
    if (clause == nullptr) return WideString();
    WideString text = u"<isolationclause>";
    for (TSourceToken* t : clauseWords(clause)) text += t->GetAsXmlText();
    return text + u"</isolationclause>";
}

void visitIsolation(TKx_DummyNode* clause, TKxVisitorAbs* visitor) {
    for (TSourceToken* t : clauseWords(clause)) parsenodes::visit(t, visitor);
}

void visitRawTokens(TKx_Node* node, TKxVisitorAbs* visitor) {
    for (int i = 0; i < parsenodes::rawCount(node); ++i)
        parsenodes::visit(parsenodes::rawToken(node, i), visitor);
}

TSourceToken* nextNonBlank(TSourceToken* token) {
    // The search uses the token's position in its container, so a token that is in no list has no
    // successor.
    if (token == nullptr || token->Container == nullptr) return nullptr;
    TSourceTokenList* list = token->Container;
    for (int i = token->PosInList + 1; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t->TokenType == ttWhiteSpace || t->TokenType == ttReturn) continue;
        return t;
    }
    return nullptr;
}

TSourceToken* startOf(TKx_Node* node) { return node != nullptr ? node->GetStartToken() : nullptr; }

TSourceToken* orderByKeyword(TKx_Node* orderByNode) {
    if (orderByNode == nullptr || orderByNode->RawTokens == nullptr ||
        orderByNode->RawTokens->Count() == 0)
        return nullptr;
    return orderByNode->RawTokens->GetItem(0);
}

void breakBefore(TSourceToken* token) {
    if (token == nullptr) return;
    token->setpp_linebreakbefore(1);
    token->setpp_spacebefore(0);
}

void layout(TKx_Node* child, TKx_Node* parent, bool newLine, int indent, TSourceToken* anchor,
            TKxOwnerLocation location) {
    if (child != nullptr) child->ppv3(parent, newLine, indent, 0, anchor, location);
}

void layoutWhere(TKx_Node* parent, TKxCustomExpression* condition, TSourceToken* whereKeyword,
                 bool newLine) {
    if (condition == nullptr) return;
    // WHERE CURRENT OF cursor: the cursor name stays after OF.
    if (auto* statement = dynamic_cast<TCustomSqlStatement*>(parent);
        statement != nullptr && statement->CurrentToken != nullptr) {
        // The cursor form returns here, so newLine, a comment after WHERE and the AND/OR options
        // have no effect on it.
        layout(condition, parent, false, 0, whereKeyword, elUnknown);
        return;
    }
    TSourceToken* next = nextNonBlank(whereKeyword);
    // A double-hyphen comment runs to the end of its line, so a condition placed behind it on that
    // line would become part of the comment.
    const bool commentNext = next != nullptr && (next->TokenType == ttSlashStarComment ||
                                                 next->TokenType == ttDoublehyphenComment);
    if (newLine || commentNext)
        layout(condition, parent, true, gFmtOpt->IdentLen, nullptr, elUnknown);
    else
        layout(condition, parent, false, 0, whereKeyword, elUnknown);
    if (gFmtOpt->AndOrUnderWhere && !gFmtOpt->WhereClauseInNewline)
        condition->p3_indentAndOrUnderWhere(4);
    // Aligning the expressions makes sense only when AND and OR start new lines, so it is skipped
    // for lfNolinebreak. It runs after the indenting above.
    if (gFmtOpt->WhereClauseAlignExpr && gFmtOpt->LinefeedsAndOr_options != lfNolinebreak)
        condition->p3_alignExprAfterAndOr(elWhere);
}

}  // namespace zant::dml
