// TDeleteSqlStatement layout: DELETE, the second FROM and WHERE padded to six columns, the second
// FROM and WHERE on lines of their own; the condition follows WHERE.
//
//   delete o from orders o join holds h on h.id = o.id where h.x = 1
//
//   DELETE o
//   FROM   orders o
//          JOIN holds h
//            ON h.id = o.id
//   WHERE  h.x = 1
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_options.h"
#include "statements/deletestatement.h"
#include "statements/dmlcommon.h"

namespace zant {

using dml::breakBefore;
using dml::layout;
using dml::startOf;

void TDeleteSqlStatement::p3_linebreak() {
    if (rawDelete() == nullptr) return;
    if (CTE != nullptr)
        if (TSourceToken* end = CTE->GetEndToken()) end->setpp_linebreakafter(1);
    breakBefore(startOf(OutputClause));
    if (JoinTables->Count() > 0) breakBefore(secondFromKeyword());
    if (WhereClause != nullptr) breakBefore(whereKeyword());
    // MySQL: ORDER BY and LIMIT after the condition start lines of their own.
    breakBefore(dml::orderByKeyword(rawDelete()->OrderByNode));
    breakBefore(startOf(rawDelete()->LimitClause));
    breakBefore(startOf(ReturningClause));
    breakBefore(startOf(MssqlOptionClause));
}

void TDeleteSqlStatement::p3_align() {
    TKx_DeleteStmt* r = rawDelete();
    if (r == nullptr) return;
    const bool padAfter = gFmtOpt->Select_keywords_align == aloLeft;
    p3_KxFormat(r->_stDelete, 6, padAfter);
    if (OutputClause != nullptr) p3_KxFormat(startOf(OutputClause), 6, padAfter);
    if (JoinTables->Count() > 0) p3_KxFormat(secondFromKeyword(), 6, padAfter);
    if (WhereClause != nullptr) p3_KxFormat(whereKeyword(), 6, padAfter);
    p3_KxFormat(dml::orderByKeyword(r->OrderByNode), 6, padAfter);
    p3_KxFormat(startOf(r->LimitClause), 6, padAfter);
}

void TDeleteSqlStatement::p3_subnode() {
    TKx_DeleteStmt* r = rawDelete();
    if (r == nullptr) return;
    layout(CTE, this, false, 0, nullptr, elUnknown);
    layout(TopClause, this, false, 0, r->_stDelete, elUnknown);
    layout(TargetTable, this, false, 0, r->_stDelete, elUnknown);
    layout(OutputClause, this, false, 0, nullptr, elUnknown);
    if (JoinTables->Count() > 0)
        layout(JoinTables.get(), this, false, 0, secondFromKeyword(), elfromclause);
    // WhereClauseInNewline does not move a DELETE condition to a new line.
    dml::layoutWhere(this, WhereClause, whereKeyword(), false);
    layout(ReturningClause, this, false, 0, nullptr, elUnknown);
    layout(MssqlOptionClause, this, false, 0, nullptr, elUnknown);
}

}  // namespace zant
