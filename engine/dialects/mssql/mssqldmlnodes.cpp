// Constructors of the raw T-SQL nodes of the data-changing statements: each sets its tag;
// fields start empty.
#include "dialects/mssql/mssqldmlnodes.h"

namespace zant {

TMssqlOutputClause::TMssqlOutputClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlOutputClause;
}

_TMssqlOutputClauseSelectItem::_TMssqlOutputClauseSelectItem(TKxComponent* AOwner)
    : _TMssqlElement(AOwner) {}

_TMssqlMergeMatchClause::_TMssqlMergeMatchClause(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlMergeMatchClause;
}

_TMssqlBulkInsert::_TMssqlBulkInsert(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlBulkInsert;
}

_TMssqlBulkInsertOption::_TMssqlBulkInsertOption(TKxComponent* AOwner) : _TMssqlElement(AOwner) {}

_TMssqlWriteText::_TMssqlWriteText(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlWriteText;
}

_TMssqlUpdateText::_TMssqlUpdateText(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlUpdateText;
}

}  // namespace zant
