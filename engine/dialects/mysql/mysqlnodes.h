// The raw parse nodes of the MySQL grammar: the statement nodes a routine body is made of (each
// bound by a statement class of mysqlstatements.h), and the small clause nodes of CAST, the
// select options and the index hints.
#pragma once

#include "core/kxnode.h"

namespace zant {

class TKx_DummyNode;
class TCustomSqlStatement;

/// _TMySQLCustomStmt – base of the raw statement nodes; tag T_MySQLCustomStmt. Made by grammar
/// actions with the statement's parser as owner.
class _TMySQLCustomStmt : public TKx_Node {
public:
    explicit _TMySQLCustomStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMySQLCustomStmt"; }
};

/// One raw statement node class per tag; each only sets its tag.
#define ZANT_MYSQL_RAW_NODE(Class, Tag)                                          \
    class Class : public _TMySQLCustomStmt {                                     \
    public:                                                                      \
        explicit Class(TKxComponent* AOwner = nullptr) : _TMySQLCustomStmt(AOwner) { \
            NodeTag = Tag;                                                       \
        }                                                                        \
        const char* ClassName() const override { return #Class; }                \
    };
ZANT_MYSQL_RAW_NODE(_TMySQLCreateFunction, T_MySQLCreateFunction)
ZANT_MYSQL_RAW_NODE(_TMySQLCreateProcedure, T_MySQLCreateProcedure)
ZANT_MYSQL_RAW_NODE(_TMySQLCreateTrigger, T_MySQLCreateTrigger)
ZANT_MYSQL_RAW_NODE(_TMySQLReturn, T_MySQLReturn)
ZANT_MYSQL_RAW_NODE(_TMysqlDeclare, T_MySQLDeclare)
ZANT_MYSQL_RAW_NODE(_TMysqlSet, T_MySQLSet)
ZANT_MYSQL_RAW_NODE(_TMysqlCaseStmt, T_MySQLCaseStmt)
ZANT_MYSQL_RAW_NODE(_TMySQLIfStmt, T_MySQLIfStmt)
ZANT_MYSQL_RAW_NODE(_TMySQLElseIf, T_MySQLElseIf)
ZANT_MYSQL_RAW_NODE(_TMySQLLoopStmt, T_MySQLLoopStmt)
ZANT_MYSQL_RAW_NODE(_TMySQLRepeatStmt, T_MySQLRepeatStmt)
ZANT_MYSQL_RAW_NODE(_TMySQLWhileStmt, T_MySQLWhileStmt)
ZANT_MYSQL_RAW_NODE(_TMysqlOpenCursor, T_MySQLOpenCursor)
ZANT_MYSQL_RAW_NODE(_TMysqlFetchCursor, T_MySQLFetchCursor)
#undef ZANT_MYSQL_RAW_NODE

/// _TMySQLElement – base of the MySQL clause nodes. Its text is its pretty text.
class _TMySQLElement : public TKx_Node {
public:
    explicit _TMySQLElement(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {}
    const char* ClassName() const override { return "_TMySQLElement"; }
    WideString GetAsText() override { return GetAsPrettyText(); }
    virtual int DoClear() { return 0; }
    virtual int DoParse(TCustomSqlStatement*) { return 0; }
};

/// _TMySQLCastTypename – the target type of CAST and CONVERT; tag T_MySQLCastTypename:
/// UNSIGNED INTEGER, SIGNED, CHAR(10), DECIMAL(10,2). At least one of TypeToken and SignToken is
/// set; LengthToken and RightParenToken are set with LeftParenToken.
class _TMySQLCastTypename : public _TMySQLElement {
public:
    explicit _TMySQLCastTypename(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMySQLCastTypename"; }

    TSourceToken* TypeToken = nullptr;
    TSourceToken* SignToken = nullptr;
    TSourceToken* LeftParenToken = nullptr;
    TSourceToken* RightParenToken = nullptr;
    TSourceToken* LengthToken = nullptr;
    TSourceToken* CommaToken = nullptr;
    TSourceToken* ScaleToken = nullptr;

    void Iterate(TKxVisitorAbs* visitor) override;
    /// Sign, blank, type, then "(" length [, scale] ")" without blanks; the tokens as written.
    WideString GetAsText() override;
    /// The same from the tokens' pretty texts.
    WideString GetAsPrettyText() override;

private:
    WideString buildText(bool pretty);
};

/// _TMySQLSelectHints – the options right after SELECT (HIGH_PRIORITY, STRAIGHT_JOIN, ...); tag
/// T_MySQLSelectHints.
class _TMySQLSelectHints : public _TMySQLElement {
public:
    explicit _TMySQLSelectHints(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMySQLSelectHints"; }

    /// The option keyword tokens in source order; not owned.
    TKx_List* Hints = nullptr;

    void Iterate(TKxVisitorAbs* visitor) override;
    /// The pretty texts of the options, one blank between two of them.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override { return GetAsText(); }
};

/// _TMySQLIndexHint – USE, IGNORE or FORCE INDEX or KEY [FOR JOIN | FOR ORDER BY | FOR GROUP BY]
/// (names) after a table reference; tag T_MySQLIndexHint.
class _TMySQLIndexHint : public _TMySQLElement {
public:
    explicit _TMySQLIndexHint(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMySQLIndexHint"; }

    TSourceToken* HintToken = nullptr;
    TSourceToken* IndexToken = nullptr;
    TSourceToken* LeftParenToken = nullptr;
    TSourceToken* RightParenToken = nullptr;
    /// FOR and JOIN, or FOR, ORDER and BY, or FOR, GROUP and BY in Token1 to Token3; may be
    /// nullptr.
    TKx_DummyNode* ForClause = nullptr;
    /// The index names, each after the first with its comma as separator token.
    TKx_List* IndexNames = nullptr;

    void Iterate(TKxVisitorAbs* visitor) override;
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;

private:
    WideString buildText(bool pretty);
};

}  // namespace zant
