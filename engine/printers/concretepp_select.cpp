// The query printer. A plain query block is written with a keyword column:
//   SELECT a,
//          b
//   FROM   t
//   WHERE  c = 1
// whose width is 6, or 8 (12 for GROUP BY ALL) when left-aligned GROUP BY or ORDER BY need it.
// A chain of set operations is printed along its left spine in a loop.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_options.h"
#include "nodes/u_parsenodes_query.h"
#include "printers/concretepp.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

using pp::newLine;
using pp::nonBlank;
using pp::tok;

/// The select list: the columns' pretty texts.
WideString selectListText(TSelectSqlStatement* s) {
    std::vector<TKxField*> fields;
    TKxFieldList* list = s->getFields();
    for (int i = 0; i < list->Count(); ++i) fields.push_back(list->GetField(i));
    WideString text =
        pp::joinItems(fields, gFmtOpt->Select_Columnlist_Style, gFmtOpt->LinefeedsComma_options);
    // A trailing comma that SQL Server accepts stays.
    if (list->TrailingToken != nullptr) text += tok(list->TrailingToken);
    return text;
}

/// The FROM list: the joins' pretty texts after their separators.
WideString fromListText(TSelectSqlStatement* s) {
    std::vector<TKxJoin*> joins;
    for (int i = 0; i < s->JoinTables->Count(); ++i) joins.push_back(s->JoinTables->GetItem(i));
    return pp::joinItems(joins, gFmtOpt->Select_fromclause_Style, gFmtOpt->LinefeedsComma_options);
}

/// The ORDER BY items' pretty texts.
WideString sortItemsText(TSelectSqlStatement* s) {
    std::vector<TKxOrderBy*> items;
    if (s->SortClause != nullptr)
        for (int i = 0; i < s->SortClause->Count(); ++i)
            items.push_back(s->SortClause->GetValue(i));
    return pp::joinItems(items, gFmtOpt->Select_Orderby_Style, gFmtOpt->LinefeedsComma_options);
}

/// FETCH FIRST n ROWS ONLY from its tokens' pretty texts.
WideString fetchFirstText(TSelectSqlStatement* s) {
    if (s->FetchFirstClause == nullptr) return WideString();
    WideString text;
    for (int i = 1; i <= 5; ++i) pp::appendWord(text, tok(s->FetchFirstClause->tokenAt(i)));
    return text;
}

/// FOR XML PATH('x'), TYPE: one blank between words, none inside parentheses or before a comma.
WideString mssqlForText(TSelectSqlStatement* s) {
    WideString text;
    WideString previous;
    for (TSourceToken* t : forClauseTokens(s->MssqlForClause)) {
        const WideString& w = t->AsText;
        const bool glue = text.empty() || w == u")" || w == u"," || w == u"(" || previous == u"(";
        if (!glue) text += DmChars;
        text += t->GetAsPrettyText();
        previous = w;
    }
    return text;
}

WideString parens(TSelectSqlStatement* s, int count,
                  TSourceToken* (TSelectSqlStatement::*at)(int) const) {
    WideString text;
    for (int i = 0; i < count; ++i) text += tok((s->*at)(i));
    return text;
}

WideString openers(TSelectSqlStatement* s) {
    return parens(s, s->OuterParenCount + s->InnerParenCount, &TSelectSqlStatement::openParen);
}
WideString innerClosers(TSelectSqlStatement* s) {
    return parens(s, s->InnerParenCount, &TSelectSqlStatement::innerCloseParen);
}
WideString outerClosers(TSelectSqlStatement* s) {
    return parens(s, s->OuterParenCount, &TSelectSqlStatement::outerCloseParen);
}

/// How many of the statement's opening parentheses stand before its WITH part, as in
/// RETURN (WITH c AS (...) SELECT ...): those enclose the WITH part too.
int openersBeforeCte(TSelectSqlStatement* s) {
    if (s->CTE == nullptr) return 0;
    TSourceToken* with = s->CTE->GetStartToken();
    if (with == nullptr || with->Container == nullptr) return 0;
    int k = 0;
    const int n = s->OuterParenCount + s->InnerParenCount;
    while (k < n) {
        TSourceToken* open = s->openParen(k);
        if (open == nullptr || open->Container != with->Container ||
            open->PosInList > with->PosInList)
            break;
        ++k;
    }
    return k;
}

/// The WITH part and the opening parentheses in their written order, ended where the query's
/// first keyword goes: at column OuterParenCount + InnerParenCount of a new line after the WITH
/// part.
WideString cteAndOpeners(TSelectSqlStatement* s) {
    if (s->CTE == nullptr) return openers(s);
    const int k = openersBeforeCte(s);
    const int n = s->OuterParenCount + s->InnerParenCount;
    WideString text;
    for (int i = 0; i < k; ++i) text += tok(s->openParen(i));
    text = pp::breakLine(text + pp::indent(s->CTE->GetAsPrettyText(), k)) + pp::blanks(k);
    for (int i = k; i < n; ++i) text += tok(s->openParen(i));
    return text;
}

/// Whether the FROM text (GetFromClausetext) is not empty. A nested query in FROM has text of
/// its own (it begins with its SELECT keyword), so its plain text, which holds every query
/// inside it, is not built to find that out: at every level of a deep nesting that would cost
/// the square of the text.
bool hasFromText(TSelectSqlStatement* s) {
    const int count = s->JoinTables->Count();
    if (count == 0) return false;
    if (count > 1) {
        TSourceToken* separator = s->JoinTables->GetItem(1)->SeparatorToken;
        if (separator == nullptr || !separator->AsText.empty()) return true;
    }
    TKxJoin* join = s->JoinTables->GetItem(0);
    if (!join->AssignedText().empty() || join->JoinItems->Count() > 0 || join->JoinAlias != nullptr)
        return true;
    TKxTable* table = join->JoinTableType != jttJoin ? join->JoinTable : nullptr;
    if (table != nullptr && table->AssignedText().empty() && table->TableName().empty() &&
        table->TableType == lttSubquery) {
        TSelectSqlStatement* query = table->Subquery;
        if (query != nullptr && query->Parsed && query->rawQuery() != nullptr &&
            query->SetOperator == sltNone && query->ValueClause == nullptr)
            return true;
    }
    return !s->GetFromClausetext().empty();
}

/// The WHERE condition's pretty text (GetWhereClauseAsPrettyText) as a printer asks for it, so
/// that the lines of a query nested in it are moved once however deep queries nest.
WideString whereText(TSelectSqlStatement* s) {
    if (!s->WhereText.empty()) return s->WhereText;
    if (s->WhereClause == nullptr) return WideString();
    WideString text = pp::asked(s->WhereClause);
    if (s->CurrentToken != nullptr) {
        WideString head = s->CurrentToken->GetAsPrettyText() + DmChars;
        if (s->OfToken != nullptr) head += s->OfToken->GetAsPrettyText();
        text = head + text;
    }
    return text;
}

/// Whether the condition's top operator is AND or OR.
bool isAndOr(TKx_Node* condition) {
    return IsExprOf(condition, Expr_AND) || IsExprOf(condition, Expr_OR);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The pretty text of a field: a select-list item, a column of CREATE TABLE, an assignment. Its
// name, expression or nested query is asked for as printers ask, so that queries nested in a
// select list move their lines once however deep they nest.

WideString TKxField::GetAsPrettyText() {
    return pp::ownPretty(this, [this] {
        if (!AssignedText().empty()) return WideString(AssignedText());
        WideString text;
        if (AssignAliasToken() != nullptr)
            text = AssignAliasToken()->GetAsPrettyText() + DmChars +
                   (AssignToken() != nullptr ? AssignToken()->GetAsPrettyText() : WideString()) +
                   DmChars;
        // The part continues the line the text ends.
        auto after = [&](TKx_Node* part) {
            text += pp::adjustBlock(pp::asked(part), GetPPLength(text));
        };
        switch (FieldType) {
            case lftAttr:
                if (FieldAttr != nullptr) after(FieldAttr);
                break;
            case lftExpression:
                if (FieldExpr != nullptr) after(FieldExpr);
                break;
            case lftSubquery:
                if (FieldSubquery() != nullptr) after(FieldSubquery());
                break;
            case lftColumn: {
                WideString name = tok(ColumnNameToken);
                if (RunFieldListStyle() == asStacked &&
                    static_cast<int>(name.size()) < NameWidth) {
                    const WideString pad(static_cast<std::size_t>(NameWidth) - name.size(), u' ');
                    name = gFmtOpt->Createtable_Fieldlist_Style_option == aloLeft ? name + pad
                                                                                  : pad + name;
                }
                text = name;
                auto word = [&](const WideString& w) {
                    text += DmChars;
                    text += w;
                };
                auto plain = [](TSourceToken* t) {
                    return t != nullptr ? t->AsText : WideString();
                };
                if (ColumnExpr() != nullptr) {
                    word(plain(ColumnExprKeyword()));
                    word(ColumnExpr()->GetAsText());
                    if (ColumnExprSuffix1() != nullptr) {
                        word(ColumnExprSuffix1()->AsText);
                        if (ColumnExprSuffix2() != nullptr) {
                            word(ColumnExprSuffix2()->AsText);
                            word(plain(ColumnExprSuffix3()));
                        }
                    }
                }
                if (DataType() != nullptr) word(DataType()->GetAsPrettyText());
                if (ColumnTailToken() != nullptr) word(ColumnTailToken()->GetAsPrettyText());
                if (TKxConstraintList* constraints = MadeConstraints())
                    for (int i = 0; i < constraints->Count(); ++i)
                        word(constraints->GetConstraint(i)->GetAsPrettyText());
                break;
            }
            default:
                break;
        }
        if (AliasClause != nullptr) {
            if (gFmtOpt->AlignAliasInSelectList && FieldType != lftSubquery &&
                GetPPLength(text) < AliasWidth)
                text += pp::blanks(AliasWidth - GetPPLength(text));
            text += DmChars;
            text += AliasClause->GetAsPrettyText();
        }
        return text;
    });
}

WideString TSelectSqlStatementPP::print(TSelectSqlStatement* s) {
    if (s->rawQuery() == nullptr) return WideString();
    return s->SetOperator == sltNone ? plainQuery(s) : setQuery(s);
}

WideString TSelectSqlStatementPP::plainQuery(TSelectSqlStatement* s) {
    TKx_SelectStmt* raw = s->rawQuery();
    const TAlignOption align = gFmtOpt->Select_keywords_align;
    const int a = s->OuterParenCount;
    const int b = s->InnerParenCount;
    const bool left = align == aloLeft;
    const WideString groupText =
        s->GroupbyClause != nullptr ? s->GroupbyClause->PrettyTextWithoutKeyword() : WideString();
    const bool hasGroup = s->GroupbyClause != nullptr && nonBlank(s->GetGroupbyClauseText());
    const bool hasSort = nonBlank(s->GetSortClauseText());
    int W = 6;
    if (hasGroup && left) W = s->GroupbyClause->GroupModifierToken != nullptr ? 12 : 8;
    if (hasSort && left) W = 8;
    const WideString unit = pp::indentUnit();
    const int indent = gFmtOpt->IdentLen;

    WideString text = cteAndOpeners(s);
    s->SetPPStartPos(a + b);
    const int P = s->PPStartPos();
    const WideString terminator = tok(s->TerminatorToken);
    if (s->ValueClause != nullptr)
        return text + s->ValueClause->GetAsPrettyText() + outerClosers(s) + terminator;
    // An Oracle hint is the comment after SELECT, so SELECT's pretty text carries it.
    text += pp::keyword(tok(s->selectKeyword()), W, align) + DmChars;
    const WideString distinct = s->GetSelectDistinctText();
    const bool distinctOnOwnLine = !distinct.empty() && gFmtOpt->SelectItemInNewLine;
    if (!distinct.empty()) {
        if (distinctOnOwnLine) {
            text = pp::breakLine(text) + unit + pp::indent(distinct, indent);
        } else {
            text += distinct + DmChars;
        }
    }
    if (s->MySQLSelectHints != nullptr) {
        const WideString hints = s->MySQLSelectHints->GetAsPrettyText();
        if (gFmtOpt->SelectItemInNewLine)
            text = pp::breakLine(text) + unit + pp::indent(hints, indent);
        else
            text = pp::breakLine(text) + pp::blanks(indent) + hints + DmChars;
    }
    const WideString top = s->topclause != nullptr ? s->topclause->GetAsPrettyText() : WideString();
    if (nonBlank(top)) {
        if (distinctOnOwnLine) text += DmChars;
        pp::appendAtColumn(text, top);
        text += DmChars;
    }
    const WideString columns = selectListText(s);
    if (gFmtOpt->SelectItemInNewLine) {
        text = pp::breakLine(text) + unit + pp::indent(columns, indent);
    } else if (!s->OracleHint.empty()) {
        newLine(text, 7);
        text += pp::indent(columns, 7);
    } else {
        pp::appendAtColumn(text, columns);
    }
    auto into = [&] {
        const WideString intoText =
            s->IntoClause != nullptr ? s->IntoClause->GetAsPrettyText() : WideString();
        if (!nonBlank(intoText)) return;
        const WideString word =
            s->BulkCollectInto ? pp::rawWords(raw->IntoNode, 0, 2) : tok(pp::raw(raw->IntoNode, 0));
        newLine(text, a + b);
        text += pp::keyword(word, W, align) + DmChars + pp::indent(intoText, a + b + W + 1);
    };
    if (!s->IntoAtEnd) into();
    // Words the tree keeps out between two clauses (PIVOT or UNPIVOT after the FROM list, a
    // MODEL clause) are written as they stand on a line of their own, from where the clause
    // before them ends up to the next clause, an inner closing parenthesis or the end.
    TSourceToken* clauseEnd = nullptr;
    auto endOf = [&](TKx_Node* clause) {
        if (TSourceToken* t = pp::lastTokenOf(clause))
            if (t->Container != nullptr) clauseEnd = t;
    };
    auto wordsBefore = [&](TSourceToken* next) {
        if (clauseEnd == nullptr || next == nullptr || next->Container != clauseEnd->Container ||
            next->PosInList <= clauseEnd->PosInList)
            return;
        for (int i = 0; i < a + b; ++i) {
            TSourceToken* c = i < b ? s->innerCloseParen(i) : s->outerCloseParen(i - b);
            if (c != nullptr && c->Container == next->Container &&
                c->PosInList > clauseEnd->PosInList && c->PosInList < next->PosInList)
                next = c;
        }
        const WideString words = pp::writtenBetween(clauseEnd, next);
        if (words.empty()) return;
        newLine(text, P);
        text += pp::indent(words, P);
    };
    if (hasFromText(s)) {
        newLine(text, P);
        text += pp::keyword(tok(pp::raw(raw->FromNode, 0)), W, align) + DmChars;
        const WideString from = fromListText(s);
        if (gFmtOpt->FromClauseInNewLine)
            text = pp::breakLine(text) + unit + pp::indent(from, indent);
        else
            text += pp::indentBlock(from, P + W + 1);
        if (s->JoinTables->Count() > 0) endOf(s->JoinTables->GetItem(s->JoinTables->Count() - 1));
    }
    if (s->GetIsWhereClauseTextReadyForPP()) {
        wordsBefore(pp::raw(raw->WhereNode, 0));
        int c = 0;
        if (gFmtOpt->AndOrUnderWhere && isAndOr(s->WhereClause)) c = left ? W + 1 : 4;
        newLine(text, P);
        text += pp::keyword(tok(pp::raw(raw->WhereNode, 0)), W, align) + DmChars +
                pp::indentBlock(whereText(s), P + W + 1 - c);
        endOf(s->WhereClause);
    }
    if (raw->HierarchicalClause != nullptr) {
        wordsBefore(raw->HierarchicalClause->GetStartToken());
        newLine(text, P);
        text += pp::indent(raw->HierarchicalClause->GetAsPrettyText(), P);
        endOf(raw->HierarchicalClause);
    }
    auto groupClause = [&] {
        TKxGroupBy* g = s->GroupbyClause;
        wordsBefore(g->GroupToken);
        newLine(text, P);
        WideString clause;
        if (left) {
            WideString word = tok(g->GroupToken);
            pp::appendWord(word, tok(g->ByToken));
            pp::appendWord(word, tok(g->GroupModifierToken));
            clause = pp::keyword(word, W, align) + DmChars + groupText;
        } else {
            clause = pp::keyword(tok(g->GroupToken), W, align) + DmChars + tok(g->ByToken);
            pp::appendWord(clause, tok(g->GroupModifierToken));
            clause += DmChars + groupText;
        }
        if (g->WithToken != nullptr)
            clause += DmChars + tok(g->WithToken) + DmChars + tok(g->WithOptionToken);
        text += pp::indent(clause, W + 1 + P);
        endOf(g);
        if (g->WithOptionToken != nullptr && g->WithOptionToken->Container != nullptr)
            clauseEnd = g->WithOptionToken;
    };
    auto havingClause = [&] {
        wordsBefore(pp::raw(raw->HavingNode, 0));
        newLine(text, P);
        text += pp::keyword(tok(pp::raw(raw->HavingNode, 0)), W, align) + DmChars +
                pp::indentBlock(pp::asked(s->HavingClause), P + W + 1);
        endOf(s->HavingClause);
    };
    // GROUP BY and HAVING in the order they are written (Access reads HAVING first too).
    const bool hasHaving = s->HavingClause != nullptr && nonBlank(s->HavingClause->GetAsText());
    TSourceToken* havingWord = hasHaving ? pp::raw(raw->HavingNode, 0) : nullptr;
    TSourceToken* groupWord = hasGroup ? s->GroupbyClause->GroupToken : nullptr;
    const bool havingFirst = havingWord != nullptr && groupWord != nullptr &&
                             havingWord->Container == groupWord->Container &&
                             havingWord->PosInList < groupWord->PosInList;
    if (havingFirst) havingClause();
    if (hasGroup) groupClause();
    if (hasHaving && !havingFirst) havingClause();
    const bool trailingClauses =
        raw->OrderByTrailer != nullptr || nonBlank(s->Getlimitclausetext()) ||
        nonBlank(s->GetComputeClauseText()) || s->FetchFirstClause != nullptr || s->IntoAtEnd ||
        s->ForUpdateClause != nullptr || s->OptimizeForClause != nullptr ||
        s->IsolationClause != nullptr || nonBlank(mssqlForText(s)) ||
        nonBlank(s->GetMssqlOptionClauseText()) || s->SubqueryRestrictionClause != nullptr;
    if (hasSort)
        wordsBefore(pp::raw(raw->OrderByNode, 0));
    else if (!trailingClauses)
        wordsBefore(s->TerminatorToken);
    if (hasSort) {
        text += innerClosers(s);
        // ORDER [SIBLINGS] BY as written.
        const int words = pp::rawCount(raw->OrderByNode);
        newLine(text, a);
        WideString clause;
        if (left)
            clause = pp::keyword(pp::rawWords(raw->OrderByNode, 0, words - 1), W, align);
        else
            clause = pp::keyword(tok(pp::raw(raw->OrderByNode, 0)), W, align) + DmChars +
                     pp::rawWords(raw->OrderByNode, 1, words - 1);
        text += pp::indent(clause + DmChars + sortItemsText(s), W + 1 + a);
    }
    if (raw->OrderByTrailer != nullptr) {
        newLine(text, a);
        text += pp::indent(raw->OrderByTrailer->GetAsPrettyText(), a);
    }
    const WideString limit = s->Getlimitclausetext();
    if (nonBlank(limit) && raw->LimitClause != nullptr) {
        newLine(text, P);
        text += pp::keyword(tok(raw->LimitClause->_stLimit), W, align) + DmChars +
                pp::indent(limit, P + W + 1);
    }
    auto trailing = [&](const WideString& clause, bool innerFirst) {
        if (!nonBlank(clause)) return;
        if (innerFirst) text += innerClosers(s);
        newLine(text, a);
        text += pp::indent(clause, a);
    };
    if (nonBlank(s->GetComputeClauseText())) trailing(s->ComputeClause->GetAsPrettyText(), false);
    trailing(fetchFirstText(s), false);
    if (s->IntoAtEnd) into();
    // FOR UPDATE (or READ ONLY), OPTIMIZE FOR n ROWS and WITH UR in the order they are
    // written; the last two are holders of their words.
    // The grammar keeps them in written order in the query's list of trailing clauses.
    auto at = [&](TKx_Node* clause) {
        TKx_List* written = raw->TrailingClauses;
        for (int i = 0; written != nullptr && i < written->Count(); ++i)
            if (asNode(written->GetItems(i)) == clause) return i;
        return -1;
    };
    std::vector<std::pair<int, WideString>> words;
    if (s->ForUpdateClause != nullptr)
        words.emplace_back(at(s->ForUpdateClause->GetRawNode()), s->GetForUpdateClauseText());
    if (s->OptimizeForClause != nullptr)
        words.emplace_back(at(s->OptimizeForClause), pp::holderText(s->OptimizeForClause));
    if (s->IsolationClause != nullptr)
        words.emplace_back(at(s->IsolationClause), pp::holderText(s->IsolationClause));
    std::stable_sort(words.begin(), words.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& clause : words) trailing(clause.second, false);
    trailing(mssqlForText(s), false);
    // Inner parentheses close before OPTION when no ORDER BY closed them.
    trailing(s->GetMssqlOptionClauseText(), !hasSort);
    if (!hasSort && !nonBlank(s->GetMssqlOptionClauseText())) text += innerClosers(s);
    if (s->SubqueryRestrictionClause != nullptr)
        trailing(pp::rawWords(s->SubqueryRestrictionClause, 0,
                              pp::rawCount(s->SubqueryRestrictionClause) - 1),
                 false);
    return text + outerClosers(s) + terminator;
}

WideString TSelectSqlStatementPP::setQuery(TSelectSqlStatement* top) {
    // The left spine, top first; its bottom operand is printed first and each set node wraps
    // the text built so far, so a long chain of UNIONs does not nest calls.
    std::vector<TSelectSqlStatement*> spine;
    TSelectSqlStatement* bottom = top;
    while (bottom != nullptr && bottom->SetOperator != sltNone &&
           (bottom == top || dynamic_cast<TSelectSqlStatementPP*>(bottom->CustomPP()) != nullptr)) {
        if (bottom != top && !bottom->Parsed) break;
        spine.push_back(bottom);
        bottom = bottom->LeftStmt;
    }
    WideString text = pp::node(bottom);
    for (std::size_t level = spine.size(); level-- > 0;) {
        TSelectSqlStatement* s = spine[level];
        TKx_SelectStmt* raw = s->rawQuery();
        const int a = s->OuterParenCount;
        const int b = s->InnerParenCount;
        WideString t = cteAndOpeners(s) + pp::indent(text, a + b);
        newLine(t, a + b);
        t += tok(raw != nullptr ? raw->_stSetOperator : nullptr);
        if (raw != nullptr && raw->_stSetQualifier != nullptr)
            t += DmChars + tok(raw->_stSetQualifier);
        newLine(t, a + b);
        t += pp::indent(pp::node(s->RightStmt), a + b);
        t += innerClosers(s);
        const WideString sort = s->GetSortClauseText();
        if (!sort.empty() && raw != nullptr) {
            newLine(t, a);
            t += pp::rawWords(raw->OrderByNode, 0, pp::rawCount(raw->OrderByNode) - 1) + DmChars +
                 pp::indent(sort, a + 9);
        }
        const WideString limit = s->Getlimitclausetext();
        if (nonBlank(limit) && raw != nullptr && raw->LimitClause != nullptr) {
            newLine(t, a);
            const WideString word = tok(raw->LimitClause->_stLimit);
            t += word + DmChars + pp::indent(limit, static_cast<int>(word.size()) + a + 1);
        }
        auto clause = [&](const WideString& c, bool reindent, bool always) {
            if (always ? c.empty() : !nonBlank(c)) return;
            newLine(t, a);
            t += reindent ? pp::indent(c, a) : c;
        };
        if (nonBlank(s->GetComputeClauseText()))
            clause(s->ComputeClause->GetAsPrettyText(), true, false);
        clause(s->GetForUpdateClauseText(), false, true);
        clause(mssqlForText(s), false, false);
        clause(fetchFirstText(s), true, false);
        clause(s->GetMssqlOptionClauseText(), false, false);
        t += outerClosers(s) + tok(s->TerminatorToken);
        text = std::move(t);
    }
    return text;
}

}  // namespace zant
