// Raw nodes of the DB2 statements: the base of the SQL PL statement nodes, and the node of the
// statements the grammar does not analyse, whose words are kept as the node's raw tokens, read
// past the grammar up to the statement's end.
#pragma once

#include "core/kxnode.h"

namespace zant {

/// _TDb2CustomStmt – the base of the DB2 statement nodes; tag T_Db2CustomStmt. LabelToken is the
/// label with its colon in front of the statement (L1:), EndLabelToken the name after its END;
/// both nullptr when absent.
class _TDb2CustomStmt : public TKx_Node {
public:
    explicit _TDb2CustomStmt(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {
        NodeTag = T_Db2CustomStmt;
    }
    const char* ClassName() const override { return "_TDb2CustomStmt"; }

    TSourceToken* LabelToken = nullptr;
    TSourceToken* EndLabelToken = nullptr;
};

/// _TDb2DummyStmt – REFRESH TABLE, CONNECT, TERMINATE, EXECUTE or PREPARE with the rest of the
/// statement; tag T_Db2DummyStmt. Its raw tokens are every token of the statement up to (not
/// including) the ';' that ends it. Built by the raw_statement rules of the DB2 grammar.
class _TDb2DummyStmt : public _TDb2CustomStmt {
public:
    explicit _TDb2DummyStmt(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2DummyStmt;
    }
    const char* ClassName() const override { return "_TDb2DummyStmt"; }
};

}  // namespace zant
