// TSelectSqlStatement layout: clause keywords on their own lines at the query's column, keyword
// padding so clause bodies line up, and the layout of every child node.
//
//   select a, b          SELECT a,
//   from t where x = 1   FROM   t
//                        WHERE  x = 1
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_options.h"
#include "statements/dmlcommon.h"
#include "statements/sqlstatement.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using dml::startOf;
using parsenodes::rawToken;

/// A line break before the token, at `column`.
void breakAt(TSourceToken* token, int column) {
    // A null token stands for a clause the query does not have. Callers hand in the start of
    // optional clauses unchecked, so this test is what keeps absent clauses from being touched.
    if (token == nullptr) return;
    token->setpp_linebreakbefore(1);
    token->setpp_spacebefore(column);
}

/// The token before `token`, blanks and line breaks skipped, is a -- comment.
bool lineCommentBefore(TSourceToken* token) {
    TSourceTokenList* list = token != nullptr ? token->Container : nullptr;
    // With a null token the index starts at -1, so the loop never runs and the token's position is
    // not read. The first token that is not blank decides the answer, whatever its type.
    for (int i = token != nullptr ? token->PosInList - 1 : -1; list != nullptr && i >= 0; --i) {
        TSourceToken* t = list->GetItem(i);
        if (t->TokenType == ttWhiteSpace || t->TokenType == ttReturn) continue;
        return t->TokenType == ttDoublehyphenComment;
    }
    return false;
}

// A null child is skipped, so optional clauses can be passed as they are. Callers combine the
// arguments in two ways: newLine with an indent puts the child on its own line, while newLine
// false, often with an anchor token, keeps it on the keyword's line.
void layout(TKx_Node* child, TKx_Node* parent, bool newLine, TKxOwnerLocation location,
            TSourceToken* anchor, int indent) {
    if (child != nullptr) child->ppv3(parent, newLine, indent, 0, anchor, location);
}

}  // namespace

// Column at which the query's own keywords start, just behind its last opening parenthesis. A
// parenthesis at offset 4 with one blank of padding gives 4 + 1 + 1 = 6, and a query without
// parentheses gives 0. With outer set, only the outer parentheses count, which suits clauses that
// stand behind the inner closing ones. The padding is read from the token, so p3_linebreak has to
// set the parenthesis spacing before it asks for a column.
int TSelectSqlStatement::queryColumn(bool outer) {
    const int count = outer ? OuterParenCount : OuterParenCount + InnerParenCount;
    if (count == 0) return 0;
    TSourceToken* paren = openParen(count - 1);
    if (paren == nullptr) return 0;
    return p3_TokenOffset(paren, true) + paren->pp_spaceafter() + 1;
}

void TSelectSqlStatement::p3_preprocess() {
    // A query enclosed in parentheses is part of something else: no blank lines after it.
    if (OuterParenCount + InnerParenCount > 0 || p3_parent != nullptr) return;
    TCustomSqlStatement::p3_preprocess();
}

// Sets the parenthesis spacing first, because queryColumn reads it, and then breaks the line
// before each clause keyword. A set operation handles only its operator and trailing clauses here,
// and its operands break their own lines when they are laid out.
void TSelectSqlStatement::p3_linebreak() {
    if (rawQuery() == nullptr) return;
    const bool pad = gFmtOpt->WSPadding_ParenthesesOfSubQuery;
    const int n = OuterParenCount + InnerParenCount;
    // Only the last opening parenthesis, the one next to the query, gets the padding. With padding
    // on, three parentheses get 0, 0 and 1 blanks after them.
    for (int i = 0; i < n; ++i)
        if (TSourceToken* p = openParen(i)) p->setpp_spaceafter(i == n - 1 && pad ? 1 : 0);
    // The member function pointer lets one lambda serve both the inner and the outer closing
    // parentheses. Within a group the first one gets the padding before it and the others sit
    // close together. The space after the last one is left as it is, since it belongs to whatever
    // follows.
    auto closing = [&](int count, TSourceToken* (TSelectSqlStatement::*at)(int) const) {
        for (int i = 0; i < count; ++i) {
            TSourceToken* p = (this->*at)(i);
            if (p == nullptr) continue;
            if (i + 1 < count) p->setpp_spaceafter(0);
            if (i == 0) p->Setpp_spacebefore_afterprevtoken(pad ? 1 : 0);
        }
    };
    closing(InnerParenCount, &TSelectSqlStatement::innerCloseParen);
    closing(OuterParenCount, &TSelectSqlStatement::outerCloseParen);
    // The query after a WITH prefix starts a line, also a set operation:
    //   WITH c AS (SELECT a FROM t)
    //   SELECT * FROM c UNION SELECT * FROM d
    if (CTE != nullptr)
        if (TSourceToken* end = CTE->GetEndToken()) end->setpp_linebreakafter(1);
    if (SetOperator != sltNone) {
        TKx_SelectStmt* raw = rawQuery();
        const int column = queryColumn(false);
        // The operator stands on a line of its own. With a qualifier, as in UNION ALL, the break
        // moves behind the qualifier and the one behind the operator is cleared, so that the two
        // words stay together.
        if (TSourceToken* op = raw->_stSetOperator) {
            breakAt(op, column);
            if (raw->_stSetQualifier != nullptr) {
                raw->_stSetQualifier->setpp_linebreakafter(1);
                op->setpp_linebreakafter(0);
            } else {
                op->setpp_linebreakafter(1);
            }
        }
        // These clauses apply to the result of the whole set operation and follow its inner
        // closing parentheses, so they line up with the outer column instead of the operands'
        // column.
        const int outer = queryColumn(true);
        breakAt(rawToken(raw->OrderByNode, 0), outer);
        breakAt(startOf(LimitClause), outer);
        breakAt(startOf(ComputeClause), outer);
        breakAt(startOf(ForUpdateClause), outer);
        breakAt(startOf(MssqlForClause), outer);
        breakAt(startOf(FetchFirstClause), outer);
        breakAt(startOf(MssqlOptionClause), outer);
        return;
    }
    linebreakPlain();
}

// Clauses up to HAVING use the inner column, those from ORDER BY on the outer one. In ((select a
// from t) order by a), with one outer and one inner parenthesis and no padding, FROM goes to
// column 2 and ORDER BY to column 1.
void TSelectSqlStatement::linebreakPlain() {
    TKx_SelectStmt* raw = rawQuery();
    TKxFieldList* fields = getFields();
    if (!gFmtOpt->SelectItemInNewLine && fields->Count() > 0) {
        // A block comment right before the first item stays on the SELECT line.
        TSourceToken* first = fields->GetField(0)->GetStartToken();
        TSourceTokenList* list = first != nullptr ? first->Container : nullptr;
        for (int i = first != nullptr ? first->PosInList - 1 : -1; list != nullptr && i >= 0; --i) {
            TSourceToken* t = list->GetItem(i);
            if (t->TokenType == ttWhiteSpace || t->TokenType == ttReturn) continue;
            if (t->TokenType == ttSlashStarComment) {
                t->setpp_linebreakafter(0);
                // A blank is added only where there is none, so wider spacing after the comment
                // survives.
                if (t->pp_spaceafter() == 0) t->setpp_spaceafter(1);
            }
            break;
        }
    }
    const int column = queryColumn(false);
    if (JoinTables->Count() > 0) breakAt(rawToken(raw->FromNode, 0), column);
    if (IntoClause != nullptr) breakAt(rawToken(raw->IntoNode, 0), column);
    if (WhereClause != nullptr) breakAt(rawToken(raw->WhereNode, 0), column);
    // START WITH and CONNECT BY may come in either order, and both get the query's column. When
    // START WITH is not first it may also be absent, hence the extra test in the second branch.
    if (TKx_hierarchial_query_clause* h = raw->HierarchicalClause) {
        if (h->StartWithFirst) {
            breakAt(h->_stStart, column);
            breakAt(h->_stConnect, column);
        } else {
            breakAt(h->_stConnect, column);
            if (StartwithClause != nullptr) breakAt(h->_stStart, column);
        }
    }
    if (GroupbyClause != nullptr) breakAt(GroupbyClause->GroupToken, column);
    if (HavingClause != nullptr) breakAt(rawToken(raw->HavingNode, 0), column);
    const int outer = queryColumn(true);
    if (SortClause != nullptr) breakAt(rawToken(raw->OrderByNode, 0), outer);
    breakAt(startOf(raw->OrderByTrailer), outer);
    breakAt(startOf(LimitClause), outer);
    breakAt(startOf(ComputeClause), outer);
    breakAt(startOf(FetchFirstClause), outer);
    breakAt(startOf(ForUpdateClause), outer);
    breakAt(startOf(MssqlForClause), outer);
    breakAt(startOf(MssqlOptionClause), outer);
    breakAt(startOf(OptimizeForClause), outer);
    breakAt(startOf(IsolationClause), outer);
    breakAt(startOf(SubqueryRestrictionClause), outer);
}

// Pads the clause keywords to a common width. The start value 6 is the length of SELECT, so
// left-aligned FROM gets two extra blanks and its body starts under the select list. The width has
// to be final before the first p3_KxFormat call, or the keywords would be padded to different
// widths.
void TSelectSqlStatement::p3_align() {
    TKx_SelectStmt* raw = rawQuery();
    if (raw == nullptr) return;
    const bool padAfter = gFmtOpt->Select_keywords_align == aloLeft;
    int width = 6;
    // A set operation has no SELECT or FROM keyword of its own. Only the clauses behind the
    // operands are padded here, to the plain width of 6.
    if (SetOperator != sltNone) {
        p3_KxFormat(rawToken(raw->OrderByNode, 0), width, padAfter);
        p3_KxFormat(startOf(LimitClause), width, padAfter);
        p3_KxFormat(startOf(ComputeClause), width, padAfter);
        p3_KxFormat(startOf(ForUpdateClause),
                    width, padAfter);
        p3_KxFormat(startOf(MssqlForClause), width, padAfter);
        p3_KxFormat(startOf(FetchFirstClause), width, padAfter);
        p3_KxFormat(startOf(MssqlOptionClause), width, padAfter);
        return;
    }
    TKxJoin* firstJoin = JoinTables->GetItem(0);
    // Join keywords take part in the common width when they are to line up with FROM. If the
    // longest is 9 characters long, the width becomes 9 and SELECT needs three more blanks.
    if (firstJoin != nullptr && gFmtOpt->AlignJoinWithFromKeyword) {
        for (int i = 0; i < firstJoin->JoinItems->Count(); ++i)
            width = std::max(width, firstJoin->JoinItems->GetItem(i)->lengthOfJoinKeyword());
        if (padAfter) {
            for (int i = 0; i < firstJoin->JoinItems->Count(); ++i) {
                TKxJoinItem* item = firstJoin->JoinItems->GetItem(i);
                const int count = item->RawTokens ? item->RawTokens->Count() : 0;
                if (count == 0) continue;
                TSourceToken* last = item->RawTokens->GetItem(count - 1);
                // A join keyword may be several tokens, so the padding goes behind the last one.
                // With width 9 and a keyword length of 4, five blanks are added. The amount is
                // added to the present spacing, so running this twice without a reset in between
                // would pad twice.
                last->setpp_spaceafter(last->pp_spaceafter() + width - item->lengthOfJoinKeyword());
            }
        }
    }
    p3_KxFormat(selectKeyword(), width, padAfter);
    if (JoinTables->Count() > 0) p3_KxFormat(rawToken(raw->FromNode, 0), width, padAfter);
    if (IntoClause != nullptr) p3_KxFormat(rawToken(raw->IntoNode, 0), width, padAfter);
    if (WhereClause != nullptr) p3_KxFormat(rawToken(raw->WhereNode, 0), width, padAfter);
    if (GroupbyClause != nullptr) p3_KxFormat(GroupbyClause->GroupToken, width, padAfter);
    if (HavingClause != nullptr) p3_KxFormat(rawToken(raw->HavingNode, 0), width, padAfter);
    if (SortClause != nullptr) p3_KxFormat(rawToken(raw->OrderByNode, 0), width, padAfter);
    p3_KxFormat(startOf(LimitClause), width, padAfter);
}

// Runs after p3_linebreak and p3_align, the order subnodeSet also uses for the nodes it drives
// itself, because the columns below are taken from spacing those two steps have set.
void TSelectSqlStatement::p3_subnode() {
    if (rawQuery() == nullptr) return;
    if (SetOperator != sltNone)
        subnodeSet();
    else
        subnodePlain();
}

// For a UNION b UNION c UNION d, this node holds d on its right, the spine holds the two nodes for
// c and b, and the bottom is a. The layout then goes a, b, c, d, in the order of the text.
void TSelectSqlStatement::subnodeSet() {
    TSourceToken* firstParen = openParen(0);
    layout(CTE, this, false, elUnknown, firstParen, 0);
    // A left-deep chain of set operations written without parentheses is laid out in a loop
    // from here, each set operand taking its own steps, so a long UNION chain does not nest one
    // layout level per operator.
    std::vector<TSelectSqlStatement*> spine;
    TSelectSqlStatement* bottom = LeftStmt;
    // A nested node with parentheses or a WITH clause ends the walk. It needs a full layout of its
    // own, and subnodeSetOwn lays out no WITH clause.
    while (bottom != nullptr && bottom->SetOperator != sltNone &&
           bottom->OuterParenCount + bottom->InnerParenCount == 0 && bottom->CTE == nullptr) {
        spine.push_back(bottom);
        bottom = bottom->LeftStmt;
    }
    // When no nested set operation was collected, or the walk ended at nothing or at a set
    // operation that has to keep its own level, the whole left side goes through the ordinary
    // nested layout and the collected nodes are not used.
    if (spine.empty() || bottom == nullptr || bottom->SetOperator != sltNone) {
        layout(LeftStmt, this, false, elUnknown, firstParen, 0);
    } else {
        layout(bottom, this, false, elUnknown, firstParen, 0);
        // Deepest node first, so each operand is placed after the text in front of it.
        for (auto it = spine.rbegin(); it != spine.rend(); ++it) {
            TSelectSqlStatement* node = *it;
            // The spine nodes do not pass through ppv3 here, so their parent, depth and owner
            // locations are set by hand before their steps run. Each gets this node's depth plus
            // one, so the depth does not grow with the length of the chain.
            node->p3_parent = this;
            node->p3_depth = p3_depth + 1;
            node->p3_ownerlocations = p3_ownerlocations;
            node->p3_linebreak();
            node->p3_align();
            node->subnodeSetOwn();
        }
    }
    subnodeSetOwn();
}

// Everything of a set operation except its left operand and WITH clause, which the caller has
// already placed. That split is what lets subnodeSet call it for each node of the spine.
void TSelectSqlStatement::subnodeSetOwn() {
    TKx_SelectStmt* raw = rawQuery();
    // The right operand uses the same column as the operator, so the two start directly under each
    // other.
    layout(RightStmt, this, true, elUnknown, nullptr, queryColumn(false));
    if (SortClause != nullptr) {
        if (gFmtOpt->OrderByClauseInNewline)
            layout(SortClause, this, true, elUnknown, nullptr, gFmtOpt->IdentLen);
        else
            layout(SortClause, this, false, elUnknown, rawToken(raw->OrderByNode, 0), 0);
    }
    const int outer = queryColumn(true);
    // A braced list in a range-for needs a single element type, hence the casts of the clauses
    // whose pointers have a more specific type.
    for (TKx_Node* clause : {LimitClause, ComputeClause, static_cast<TKx_Node*>(ForUpdateClause),
                             MssqlForClause, static_cast<TKx_Node*>(FetchFirstClause),
                             MssqlOptionClause})
        layout(clause, this, true, elUnknown, nullptr, outer);
}

void TSelectSqlStatement::subnodePlain() {
    TKx_SelectStmt* raw = rawQuery();
    const int column = queryColumn(false);
    const int ident = gFmtOpt->IdentLen;
    layout(CTE, this, false, elUnknown, nullptr, 0);
    layout(ValueClause, this, false, elUnknown, nullptr, 0);
    // DISTINCT and TOP are placed like select items, on lines of their own and indented, only when
    // both options are on. Otherwise they stay behind SELECT.
    const bool distinctAsColumn = gFmtOpt->TreatDistinctAsVirtualColumn && gFmtOpt->SelectItemInNewLine;
    layout(SelectDistinct, this, distinctAsColumn, elUnknown, nullptr, distinctAsColumn ? column + ident : 0);
    layout(MySQLSelectHints, this, false, elUnknown, nullptr, 0);
    layout(topclause, this, distinctAsColumn, elUnknown, nullptr, distinctAsColumn ? column + ident : 0);
    TKxFieldList* fields = getFields();
    if (fields->Count() > 0) {
        bool newLine = gFmtOpt->SelectItemInNewLine;
        int indent = column + ident;
        if (SelectDistinct != nullptr && gFmtOpt->TreatDistinctAsVirtualColumn) {
            newLine = true;
            // The items go under DISTINCT itself, even when select items normally stay on the
            // SELECT line. The offset is read from the token, so DISTINCT has to be laid out
            // before the list.
            indent = p3_TokenOffset(SelectDistinct->GetStartToken(), true);
        } else if (!newLine && lineCommentBefore(fields->GetField(0)->GetStartToken())) {
            // A line comment ends the SELECT line: the list goes on under where it would start.
            newLine = true;
            // SELECT and one blank take 7 characters, so a query at column 0 continues its list at
            // column 7.
            indent = column + 7;
        }
        layout(fields, this, newLine, elselectlist, rawToken(raw, 0), indent);
    }
    if (IntoClause != nullptr) {
        if (gFmtOpt->IntoClauseInNewline)
            layout(IntoClause, this, true, elUnknown, nullptr, ident);
        else
            layout(IntoClause, this, false, elUnknown, nullptr, 0);
    }
    if (JoinTables->Count() > 0) {
        TSourceToken* from = rawToken(raw->FromNode, 0);
        layout(JoinTables.get(), this, gFmtOpt->FromClauseInNewLine, elfromclause, from, column + ident);
        if (gFmtOpt->AlignJoinWithFromKeyword) {
            // Moves each join so that its keyword lines up with FROM. This has to follow the
            // layout of the join tables, since the distance is worked out from the spacing the
            // join tokens got there.
            for (int j = 0; j < JoinTables->Count(); ++j) {
                TKxJoin* join = JoinTables->GetItem(j);
                for (int i = 0; i < join->JoinItems->Count(); ++i) {
                    TKxJoinItem* item = join->JoinItems->GetItem(i);
                    TSourceToken* start = item->GetStartToken();
                    if (start == nullptr) continue;
                    // Distance between the join's present start and its wanted one. Left-aligned
                    // keywords start at the query's column. Otherwise they end where FROM, 4
                    // characters long, ends: with a join at 10, FROM at 5 and a keyword of 9, the
                    // distance is 10 - 5 + 9 - 4 = 10, so the join belongs at column 0 and both
                    // keywords end at 9.
                    const int amount =
                        gFmtOpt->Select_keywords_align == aloLeft
                            ? start->pp_spacebefore() - column
                            : start->pp_spacebefore() - (from != nullptr ? from->pp_spacebefore() : 0) +
                                  item->lengthOfJoinKeyword() - 4;
                    p3_adjustOffsetWithStartEndToken(start, item->GetEndToken(), false, amount,
                                                     amount, false);
                }
            }
        }
    }
    if (WhereClause != nullptr) {
        TSourceToken* where = rawToken(raw->WhereNode, 0);
        TSourceToken* next = nullptr;
        if (where != nullptr && where->Container != nullptr) {
            // Looks for the first real token behind WHERE, because a comment there decides where
            // the condition goes.
            for (int i = where->PosInList + 1; i < where->Container->Count(); ++i) {
                TSourceToken* t = where->Container->GetItem(i);
                if (t->TokenType == ttWhiteSpace || t->TokenType == ttReturn) continue;
                next = t;
                break;
            }
        }
        const bool commentNext = next != nullptr && (next->TokenType == ttSlashStarComment ||
                                                     next->TokenType == ttDoublehyphenComment);
        // A comment directly behind WHERE forces the condition onto a new line whatever the option
        // says.
        if (gFmtOpt->WhereClauseInNewline || commentNext)
            layout(WhereClause, this, true, elUnknown, nullptr, ident);
        else
            layout(WhereClause, this, false, elUnknown, where, 0);
        if (gFmtOpt->AndOrUnderWhere && !gFmtOpt->WhereClauseInNewline)
            WhereClause->p3_indentAndOrUnderWhere(4);
        // Lining up the expressions behind AND and OR makes sense only if those words start lines,
        // so the step is left out when no line breaks are made at them.
        if (gFmtOpt->WhereClauseAlignExpr && gFmtOpt->LinefeedsAndOr_options != lfNolinebreak)
            WhereClause->p3_alignExprAfterAndOr(elWhere);
    }
    if (raw->HierarchicalClause != nullptr)
        layout(raw->HierarchicalClause, this, false, elUnknown, raw->HierarchicalClause->GetStartToken(), 0);
    layout(GroupbyClause, this, false, elUnknown, nullptr, 0);
    if (HavingClause != nullptr) {
        if (gFmtOpt->HavingClauseInNewline)
            layout(HavingClause, this, true, elUnknown, nullptr, ident);
        else
            layout(HavingClause, this, false, elUnknown, rawToken(raw->HavingNode, 0), 0);
    }
    if (SortClause != nullptr) {
        if (gFmtOpt->OrderByClauseInNewline)
            layout(SortClause, this, true, elUnknown, nullptr, ident);
        else
            layout(SortClause, this, false, elUnknown, rawToken(raw->OrderByNode, 0), 0);
    }
    if (LimitClause != nullptr) layout(LimitClause, this, false, elUnknown, LimitClause->GetStartToken(), 0);
    // linebreakPlain has already put these clauses on their own lines at the outer column, so they
    // are laid out here without a new line or an anchor.
    for (TKx_Node* clause : {ComputeClause, static_cast<TKx_Node*>(FetchFirstClause),
                             static_cast<TKx_Node*>(ForUpdateClause), MssqlForClause, MssqlOptionClause,
                             static_cast<TKx_Node*>(OptimizeForClause),
                             static_cast<TKx_Node*>(IsolationClause),
                             static_cast<TKx_Node*>(SubqueryRestrictionClause)})
        layout(clause, this, false, elUnknown, nullptr, 0);
}

}  // namespace zant
