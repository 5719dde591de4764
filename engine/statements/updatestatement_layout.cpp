// TUpdateSqlStatement layout: SET, FROM and WHERE start lines and are padded, like UPDATE, to six
// columns; the assignments follow SET, the FROM tables follow FROM, the condition follows WHERE.
//
//   update t set a = 1, b = 2 where c = 3     UPDATE t
//                                             SET    a = 1,
//                                                    b = 2
//                                             WHERE  c = 3
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_options.h"
#include "statements/dmlcommon.h"
#include "statements/updatestatement.h"

namespace zant {

using dml::breakBefore;
using dml::layout;
using dml::startOf;

// Breaks are put on tokens, before the first token of a clause. IsolationClause gets none here.
void TUpdateSqlStatement::p3_linebreak() {
    if (rawUpdate() == nullptr) return;
    // UPDATE itself gets no break in this method, so the line after a CTE is started from the
    // CTE's last token.
    if (CTE != nullptr)
        if (TSourceToken* end = CTE->GetEndToken()) end->setpp_linebreakafter(1);
    breakBefore(startOf(IncludeColumns));
    breakBefore(setKeyword());
    breakBefore(startOf(OutputClause));
    if (JoinTables->Count() > 0) breakBefore(fromKeyword());
    if (WhereClause != nullptr) breakBefore(whereKeyword());
    // MySQL: ORDER BY and LIMIT after the condition start lines of their own.
    if (SortClause != nullptr) breakBefore(dml::orderByKeyword(rawUpdate()->OrderByNode));
    breakBefore(startOf(LimitClause));
    breakBefore(startOf(ReturningClause));
    breakBefore(startOf(MssqlOptionClause));
}

// Six is the length of UPDATE. With left alignment the blanks go behind the keyword: SET gets
// three, and the usual blank then puts its items in column eight, level with the table after
// UPDATE.
void TUpdateSqlStatement::p3_align() {
    if (rawUpdate() == nullptr) return;
    const bool padAfter = gFmtOpt->Select_keywords_align == aloLeft;
    p3_KxFormat(updateKeyword(), 6, padAfter);
    p3_KxFormat(setKeyword(), 6, padAfter);
    if (JoinTables->Count() > 0) p3_KxFormat(fromKeyword(), 6, padAfter);
    if (WhereClause != nullptr) p3_KxFormat(whereKeyword(), 6, padAfter);
    if (SortClause != nullptr) p3_KxFormat(dml::orderByKeyword(rawUpdate()->OrderByNode), 6, padAfter);
    p3_KxFormat(startOf(LimitClause), 6, padAfter);
}

// The token passed to layout is the keyword its clause follows; nullptr stands for a clause
// without such a keyword.
void TUpdateSqlStatement::p3_subnode() {
    if (rawUpdate() == nullptr) return;
    const int ident = gFmtOpt->IdentLen;
    layout(CTE, this, false, 0, nullptr, elUnknown);
    layout(TopClause, this, false, 0, nullptr, elUnknown);
    // One of the two is laid out, never both, as the first table of UpdateTables is the target
    // table as well.
    if (UpdateTables->Count() > 0)
        layout(UpdateTables.get(), this, false, 0, updateKeyword(), elUnknown);
    else
        layout(TargetTable, this, false, 0, updateKeyword(), elUnknown);
    layout(IncludeColumns, this, false, 0, nullptr, elUnknown);
    // The options that start the SET list or the FROM list on a new line are handed over together
    // with the indent width; the other clauses get false and 0.
    if (getFields()->Count() > 0)
        layout(getFields(), this, gFmtOpt->update_set_clause_inNewLine, ident, setKeyword(),
               elUpdateSetList);
    layout(OutputClause, this, false, 0, nullptr, elUnknown);
    if (JoinTables->Count() > 0)
        layout(JoinTables.get(), this, gFmtOpt->update_from_clause_inNewLine, ident, fromKeyword(),
               elfromclause);
    dml::layoutWhere(this, WhereClause, whereKeyword(), gFmtOpt->WhereClauseInNewline);
    layout(ReturningClause, this, false, 0, nullptr, elUnknown);
    layout(IsolationClause, this, false, 0, nullptr, elUnknown);
    if (SortClause != nullptr)
        layout(SortClause, this, false, 0, dml::orderByKeyword(rawUpdate()->OrderByNode), elUnknown);
    // The LIMIT node contains its own keyword, so its first token serves as the keyword here.
    if (LimitClause != nullptr) layout(LimitClause, this, false, 0, startOf(LimitClause), elUnknown);
    layout(MssqlOptionClause, this, false, 0, nullptr, elUnknown);
}

}  // namespace zant
