// The FOR BROWSE and FOR XML clause nodes (see the header).
#include "nodes/u_parsenodes_forclause.h"

namespace zant {

_TMssqlForXmlClause::_TMssqlForXmlClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlForXmlClause;
}

_TMssqlForClause::_TMssqlForClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlForClause;
}

}  // namespace zant
