// Constructors of the raw T-SQL nodes: each sets its tag; fields start empty.
#include "dialects/mssql/mssqlrawnodes.h"

#include "statements/sqlstatement.h"

namespace zant {

// Sets up the basic T-SQL nodes in two steps: this base stores a general tag, then the derived
// constructor overwrites it. TKx_MssqlExecParam skips this base and derives from TKx_Node
// directly. DoParse and DoClear succeed with 0 by default, so a plain data holder need not
// override them.
_TMssqlElement::_TMssqlElement(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlElement;
}

int _TMssqlElement::DoParse(TKxComponent* statement) {
    (void)statement;
    return 0;
}

int _TMssqlElement::DoClear() { return 0; }

_TMssqlStmt::_TMssqlStmt(TKxComponent* AOwner) : _TMssqlElement(AOwner) { NodeTag = T_MssqlStmt; }

int _TMssqlStmt::DoClear() {
    _TMssqlElement::DoClear();
    // Only the pointer is dropped; the raw node is freed with the statement or parser it was
    // registered with.
    StmtNode = nullptr;
    return 0;
}

_TMssqlBlock::_TMssqlBlock(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlBlock;
}

_TMssqlReturn::_TMssqlReturn(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlReturn;
}

_TMssqlDummyStmt::_TMssqlDummyStmt(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlDummyStmt;
}

_TMssqlErrorStmt::_TMssqlErrorStmt(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    // This tag lacks the Mssql prefix of the others, so tests for this node must compare with
    // T_ErrorStmt.
    NodeTag = T_ErrorStmt;
}

_TMssqlExecute::_TMssqlExecute(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlExecute;
}

_TMssqlExecuteAs::_TMssqlExecuteAs(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlExecuteAs;
}

TKx_MssqlExecParam::TKx_MssqlExecParam(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlExecParam;
}

}  // namespace zant
