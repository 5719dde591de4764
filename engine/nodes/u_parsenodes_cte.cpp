// The common table expression node (see the header).
#include "nodes/u_parsenodes_cte.h"

namespace zant {

TKx_Common_table_expression::TKx_Common_table_expression(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_Common_table_expression;
}

}  // namespace zant
