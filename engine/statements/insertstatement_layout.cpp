// TInsertSqlStatement layout: the column list under the table name, VALUES and OUTPUT on their
// own lines padded to the width of the INSERT keywords, further rows under the first.
//
//   insert into t (a, b) values (1, 2), (3, 4)   INSERT INTO t
//                                                            (a,
//                                                             b)
//                                                VALUES      (1,
//                                                             2),
//                                                            (3,
//                                                             4)
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "statements/dmlcommon.h"
#include "statements/insertstatement.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

using dml::breakBefore;
using dml::layout;
using dml::startOf;
using parsenodes::rawToken;

namespace {

/// The INTO keyword's grammar code.
constexpr int32_t kCodeInto = 332;

/// One line break before and at least one after the token (the statement's last token keeps the
/// blank line that ends the statement).
void ownLine(TSourceToken* token) {
    if (token == nullptr) return;
    breakBefore(token);
    if (token->pp_linebreakafter() < 1) token->setpp_linebreakafter(1);
}

/// Whether a comment follows the token before any other token.
bool commentFollows(TSourceToken* token) {
    TSourceToken* next = dml::nextNonBlank(token);
    return next != nullptr &&
           (next->TokenType == ttSlashStarComment || next->TokenType == ttDoublehyphenComment);
}

/// A list after its "(" laid out at the column after the "(": on a line of its own when a comment
/// follows the "(", so the first item does not land at the start of the line after it:
///   (-- the keys        (-- the keys
///   a,           ->      a,
///    b)                  b)
void layoutAfterParen(TKx_Node* list, TKx_Node* parent, TSourceToken* open, TSourceToken* anchor,
                      TKxOwnerLocation location) {
    if (open != nullptr && commentFollows(open)) {
        list->ppv3(parent, true, parent->p3_TokenOffset(open, true) + 1, 0, nullptr, location);
        return;
    }
    if (anchor != nullptr) {
        list->ppv3(parent, false, 0, 0, anchor, location);
        return;
    }
    list->ppv3(parent, false, 0, parent->p3_TokenOffset(open, true) + 1, nullptr, location);
}

}  // namespace

int TInsertSqlStatement::keywordWidth() const {
    TKx_InsertStmt* r = rawInsert();
    TSourceToken* insert = rawToken(r, 0);
    TSourceTokenList* list = insert != nullptr ? insert->Container : nullptr;
    for (int i = insert != nullptr ? insert->PosInList + 1 : 0; list != nullptr && i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (!t->IsSolidToken()) continue;
        return t->TokenCode == kCodeInto ? 11 : 6;
    }
    return 6;
}

void TInsertSqlStatement::p3_linebreak() {
    if (rawInsert() == nullptr) return;
    const bool ownLines = gFmtOpt->Insert_Parenthesis_in_separate_line;
    if (CTE != nullptr)
        if (TSourceToken* end = CTE->GetEndToken()) end->setpp_linebreakafter(1);
    if (TargetTable != nullptr) {
        if (TSourceToken* open = rawToken(TargetTable, 0)) {
            if (ownLines) {
                ownLine(open);
            } else {
                open->setpp_linebreakbefore(1);
                open->setpp_spacebefore(p3_TokenOffset(TargetTable->GetStartToken(), true));
                open->setpp_spaceafter(0);
            }
        }
        if (TSourceToken* close = rawToken(TargetTable, 1)) {
            if (ownLines)
                ownLine(close);
            else
                close->Setpp_spacebefore_afterprevtoken(0);
        }
    }
    breakBefore(startOf(OutputClause));
    // Oracle multi-table INSERT: each WHEN part, ELSE and each INTO target start lines; a
    // target's VALUES starts the line after it, its lists follow their "(".
    //   INSERT FIRST
    //   WHEN a > 0 THEN
    //   INTO t (a,
    //           b)
    //   VALUES (a,
    //           b)
    //   SELECT a, b FROM s
    for (const TInsertCondition& part : InsertConditions) {
        breakBefore(part.Holder->Token1);
        for (const TInsertIntoTarget& target : part.Targets) {
            breakBefore(target.Holder->Token1);
            breakBefore(target.valuesToken(0));
        }
    }
    if (ValueType == ivtMultiTable) breakBefore(rawInsert()->ElseToken);
    for (const TInsertIntoTarget& target : InsertIntoValues) {
        breakBefore(target.Holder->Token1);
        breakBefore(target.valuesToken(0));
    }
    switch (ValueType) {
        case ivtValue:
            breakBefore(valuesToken(0));
            // One row held by ValueList: its parentheses stand alone like those of the columns;
            // what follows the ")" (the ";", RETURNING) decides its own line.
            if (ownLines && MultiValueList.empty() && ValueList->Count() > 0) {
                ownLine(valuesToken(1));
                breakBefore(valuesToken(2));
            }
            for (std::size_t i = 0; i < MultiValueList.size(); ++i) {
                const TInsertValueRow& row = MultiValueList[i];
                if (row.LeftParen == nullptr) continue;
                if (ownLines) {
                    ownLine(row.LeftParen);
                    ownLine(row.RightParen);
                    // The comma between two rows stays after the ")"; the next "(" starts its
                    // own line anyway:   ),
                    //                    (
                    if (row.RightParen != nullptr && i + 1 < MultiValueList.size())
                        row.RightParen->setpp_linebreakafter(0);
                } else if (i > 0) {
                    row.LeftParen->setpp_linebreakbefore(1);
                }
            }
            break;
        case ivtSubquery:
        case ivtMultiTable: breakBefore(startOf(SubQuery)); break;
        case ivtOracleFuncTable:
        case ivtOracleRecord: breakBefore(rawInsert()->ValuesToken); break;
        case ivtMssqlDefaultValues: breakBefore(valuesToken(0)); break;
        case ivtMssqlExec: breakBefore(startOf(ExecPart)); break;
        default: break;
    }
    breakBefore(startOf(ReturningClause));
    // MySQL INSERT ... SET: SET starts a line, each later assignment a line under the first.
    //   INSERT INTO t
    //   SET         a = 1,
    //               b = 2
    if (TSourceToken* set = asToken(rawInsert()->Slot7)) {
        breakBefore(set);
        const int column = keywordWidth() + 1;
        TKx_List* assignments = rawInsert()->SetColumns;
        for (int i = 1; assignments != nullptr && i < assignments->Count(); ++i) {
            TSourceToken* first = startOf(asNode(assignments->GetItems(i)));
            if (first == nullptr) continue;
            first->setpp_linebreakbefore(1);
            first->setpp_spacebefore(column);
        }
    }
}

void TInsertSqlStatement::p3_align() {
    if (rawInsert() == nullptr) return;
    const int width = keywordWidth();
    const bool padAfter = gFmtOpt->Select_keywords_align == aloLeft;
    if (OutputClause != nullptr) p3_KxFormat(startOf(OutputClause), width, padAfter);
    p3_KxFormat(asToken(rawInsert()->Slot7), width, padAfter);
    if (ValueType != ivtValue) return;
    p3_KxFormat(valuesToken(0), width, padAfter);
    if (gFmtOpt->Insert_Parenthesis_in_separate_line) return;
    for (std::size_t i = 1; i < MultiValueList.size(); ++i)
        if (TSourceToken* open = MultiValueList[i].LeftParen) open->setpp_spacebefore(width + 1);
}

void TInsertSqlStatement::p3_subnode() {
    TKx_InsertStmt* r = rawInsert();
    if (r == nullptr) return;
    const bool ownLines = gFmtOpt->Insert_Parenthesis_in_separate_line;
    const int ident = gFmtOpt->IdentLen;
    TSourceToken* insert = rawToken(r, 0);
    layout(CTE, this, false, 0, nullptr, elUnknown);
    layout(TopClause, this, false, 0, insert, elUnknown);
    layout(TargetTable, this, false, 0, insert, elUnknown);
    TKxFieldList* fields = getFields();
    if (fields->Count() > 0) {
        if (ownLines) {
            layout(fields, this, true, ident, nullptr, elinsertcolumns);
        } else {
            // The "(" stands under the table name; the names follow it.
            layoutAfterParen(fields, this, rawToken(TargetTable, 0), nullptr, elinsertcolumns);
        }
    }
    layout(OutputClause, this, false, 0, nullptr, elUnknown);
    for (const TInsertCondition& part : InsertConditions) {
        layout(part.Condition, this, false, 0, part.Holder->Token1, elUnknown);
        for (const TInsertIntoTarget& target : part.Targets) LayoutIntoTarget(target);
    }
    for (const TInsertIntoTarget& target : InsertIntoValues) LayoutIntoTarget(target);
    switch (ValueType) {
        case ivtValue:
            // One row held by ValueList: the values follow the "(" after VALUES.
            if (MultiValueList.empty() && ValueList->Count() > 0) {
                if (ownLines)
                    layout(ValueList.get(), this, true, ident, nullptr, elinsertvalues);
                else
                    layoutAfterParen(ValueList.get(), this, valuesToken(1), nullptr, elinsertvalues);
            }
            for (const TInsertValueRow& row : MultiValueList) {
                if (ownLines)
                    layout(row.Values.get(), this, true, ident, nullptr, elinsertvalues);
                else
                    layoutAfterParen(row.Values.get(), this, row.LeftParen, valuesToken(0),
                                     elinsertvalues);
            }
            break;
        case ivtSubquery:
        case ivtMultiTable:
            if (gFmtOpt->Insert_Indent_Select)
                layout(SubQuery, this, true, ident, nullptr, elinsertSubquery);
            else
                layout(SubQuery, this, false, 0, nullptr, elinsertSubquery);
            break;
        case ivtMssqlExec: layout(ExecPart, this, false, 0, nullptr, elUnknown); break;
        case ivtOracleFuncTable:
            layout(r->FunctionTable, this, false, 0, r->ValuesToken, elUnknown);
            break;
        default: break;
    }
    layout(ReturningClause, this, false, 0, nullptr, elUnknown);
}

void TInsertSqlStatement::LayoutIntoTarget(const TInsertIntoTarget& target) {
    layout(target.Table, this, false, 0, target.Holder->Token1, elUnknown);
    if (target.Columns->Count() > 0)
        layoutAfterParen(target.Columns.get(), this, rawToken(target.Table, 0), nullptr,
                         elinsertcolumns);
    if (target.Values->Count() > 0)
        layoutAfterParen(target.Values.get(), this, target.valuesToken(1), nullptr, elinsertvalues);
}

}  // namespace zant
