// Raw nodes of the DB2 statements the grammar does not analyse: their words are kept as the
// node's raw tokens, read past the grammar up to the statement's end.
#pragma once

#include "core/kxnode.h"

namespace zant {

/// _TDb2DummyStmt – REFRESH TABLE, CONNECT, TERMINATE, EXECUTE or PREPARE with the rest of the
/// statement; tag T_Db2DummyStmt. Its raw tokens are every token of the statement up to (not
/// including) the ';' that ends it. Built by the raw_statement rules of the DB2 grammar.
class _TDb2DummyStmt : public TKx_Node {
public:
    explicit _TDb2DummyStmt(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {
        NodeTag = T_Db2DummyStmt;
    }
    const char* ClassName() const override { return "_TDb2DummyStmt"; }
};

}  // namespace zant
