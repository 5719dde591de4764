// TDeleteSqlStatement layout: DELETE, the second FROM (MySQL: FROM or USING before the reference
// tables), WHERE, ORDER BY and LIMIT padded to six columns and on lines of their own; the
// condition follows WHERE. DB2 INCLUDE and assignments, and the Access target list, start lines.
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
    TKx_DeleteStmt* r = rawDelete();
    if (r == nullptr) return;
    if (CTE != nullptr)
        if (TSourceToken* end = CTE->GetEndToken()) end->setpp_linebreakafter(1);
    const bool hasFields = getFields()->Count() > 0;
    // Access: DELETE, the target list on its own lines, FROM on a new line.
    if (DBVendor == DbVAccess && hasFields) breakBefore(r->_stFrom);
    if (DBVendor != DbVMysql) breakBefore(startOf(OutputClause));
    if (JoinTables->Count() > 0) breakBefore(secondFromKeyword());
    breakBefore(startOf(IncludeColumns));
    // DB2: SET and its assignments start a line, SET padded like WHERE.
    if (hasFields) breakBefore(r->_stSet != nullptr ? r->_stSet : getFields()->GetStartToken());
    if (WhereClause != nullptr) breakBefore(whereKeyword());
    breakBefore(startOf(ReturningClause));
    // MySQL: ORDER BY and LIMIT after the condition start lines of their own.
    if (SortClause != nullptr) breakBefore(dml::orderByKeyword(r->OrderByNode));
    breakBefore(startOf(LimitClause));
    breakBefore(startOf(MssqlOptionClause));
}

void TDeleteSqlStatement::p3_align() {
    TKx_DeleteStmt* r = rawDelete();
    if (r == nullptr) return;
    const bool padAfter = gFmtOpt->Select_keywords_align == aloLeft;
    p3_KxFormat(r->_stDelete, 6, padAfter);
    if (DBVendor != DbVMysql && OutputClause != nullptr)
        p3_KxFormat(startOf(OutputClause), 6, padAfter);
    if (JoinTables->Count() > 0) p3_KxFormat(secondFromKeyword(), 6, padAfter);
    // Access: FROM starts the line after the target list, like WHERE below it.
    if (DBVendor == DbVAccess && getFields()->Count() > 0) p3_KxFormat(r->_stFrom, 6, padAfter);
    p3_KxFormat(r->_stSet, 6, padAfter);
    if (WhereClause != nullptr) p3_KxFormat(whereKeyword(), 6, padAfter);
    if (SortClause != nullptr) p3_KxFormat(dml::orderByKeyword(r->OrderByNode), 6, padAfter);
    p3_KxFormat(startOf(LimitClause), 6, padAfter);
}

void TDeleteSqlStatement::p3_subnode() {
    TKx_DeleteStmt* r = rawDelete();
    if (r == nullptr) return;
    layout(CTE, this, false, 0, nullptr, elUnknown);
    layout(TopClause, this, false, 0, r->_stDelete, elUnknown);
    if (DBVendor == DbVMysql && DeletedTables->Count() > 0) {
        // The deleted tables stay on the DELETE line (DELETE s, l FROM …): each is laid out on
        // its own, so the list's commas break no line.
        for (int i = 0; i < DeletedTables->Count(); ++i)
            layout(DeletedTables->GetItem(i), this, false, 0, r->_stDelete, elUnknown);
    } else {
        layout(TargetTable, this, false, 0, r->_stDelete, elUnknown);
        layout(OutputClause, this, false, 0, nullptr, elUnknown);
    }
    if (JoinTables->Count() > 0)
        layout(JoinTables.get(), this, false, 0, secondFromKeyword(), elfromclause);
    layout(IncludeColumns, this, false, 0, nullptr, elUnknown);
    if (getFields()->Count() > 0) {
        if (DBVendor == DbVAccess)
            layout(getFields(), this, true, gFmtOpt->IdentLen, nullptr, elUnknown);
        else
            layout(getFields(), this, false, 0, r->_stSet, elUnknown);
    }
    // WhereClauseInNewline does not move a DELETE condition to a new line.
    dml::layoutWhere(this, WhereClause, whereKeyword(), false);
    layout(IsolationClause, this, false, 0, nullptr, elUnknown);
    layout(ReturningClause, this, false, 0, nullptr, elUnknown);
    if (SortClause != nullptr)
        layout(SortClause, this, false, 0, dml::orderByKeyword(r->OrderByNode), elUnknown);
    if (LimitClause != nullptr) layout(LimitClause, this, false, 0, startOf(LimitClause), elUnknown);
    layout(MssqlOptionClause, this, false, 0, nullptr, elUnknown);
}

}  // namespace zant
