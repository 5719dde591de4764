// Table-source nodes (see the header).
#include "nodes/u_parsenodes_tablesource.h"

namespace zant {

_TMssqlTableHintItem::_TMssqlTableHintItem(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlTableHintItem;
}

}  // namespace zant
