// The raw parse nodes of the MySQL grammar: the statement nodes a routine body is made of (each
// bound by a statement class of mysqlstatements.h), and the small clause nodes of CAST, the
// select options and the index hints.
#pragma once

#include "core/kxnode.h"

namespace zant {

class TKx_Attr;
class TKx_DummyNode;
class TKx_TypeName;
class TCustomSqlStatement;
class TKxStatementList;

/// _TMySQLCustomStmt – base of the raw statement nodes; tag T_MySQLCustomStmt. Made by grammar
/// actions with the statement's parser as owner.
class _TMySQLCustomStmt : public TKx_Node {
public:
    explicit _TMySQLCustomStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMySQLCustomStmt"; }
};

/// One raw statement node class per tag, with the fields the grammar fills; nothing here binds
/// or lays them out. Token fields are nullptr and node fields empty when the part is absent.
#define ZANT_MYSQL_RAW_NODE_BEGIN(Class, Tag)                                    \
    class Class : public _TMySQLCustomStmt {                                     \
    public:                                                                      \
        explicit Class(TKxComponent* AOwner = nullptr) : _TMySQLCustomStmt(AOwner) { \
            NodeTag = Tag;                                                       \
        }                                                                        \
        const char* ClassName() const override { return #Class; }
#define ZANT_MYSQL_RAW_NODE_END };

/// CREATE FUNCTION name (params) RETURNS type [characteristics] body.
ZANT_MYSQL_RAW_NODE_BEGIN(_TMySQLCreateFunction, T_MySQLCreateFunction)
    TSourceToken* CreateToken = nullptr;
    TSourceToken* FunctionToken = nullptr;
    TKx_Attr* RoutineName = nullptr;
    TSourceToken* LeftParenToken = nullptr;
    /// TKx_MySQLFuncParam items.
    TKx_List* Params = nullptr;
    TSourceToken* RightParenToken = nullptr;
    TSourceToken* ReturnsToken = nullptr;
    TKx_TypeName* ReturnType = nullptr;
    /// Clauses, their words in Token1 onwards.
    TKx_List* Characteristics = nullptr;
    /// The single body statement, or the BEGIN ... END block; the other one is nullptr.
    TKx_Node* BodyStmt = nullptr;
    TKx_Node* Block = nullptr;
ZANT_MYSQL_RAW_NODE_END

/// CREATE [ALGORITHM = x] [DEFINER = user] PROCEDURE name (params) [characteristics] body.
ZANT_MYSQL_RAW_NODE_BEGIN(_TMySQLCreateProcedure, T_MySQLCreateProcedure)
    TSourceToken* CreateToken = nullptr;
    /// DEFINER, "=", the user, "@" and the host in Token1 to Token5.
    TKx_DummyNode* DefinerClause = nullptr;
    TSourceToken* ProcedureToken = nullptr;
    TKx_Attr* RoutineName = nullptr;
    TSourceToken* LeftParenToken = nullptr;
    TKx_List* Params = nullptr;
    TSourceToken* RightParenToken = nullptr;
    TKx_List* Characteristics = nullptr;
    TKx_Node* BodyStmt = nullptr;
    TKx_Node* Block = nullptr;
ZANT_MYSQL_RAW_NODE_END

/// CREATE TRIGGER name BEFORE | AFTER INSERT | UPDATE | DELETE ON table FOR EACH ROW body.
ZANT_MYSQL_RAW_NODE_BEGIN(_TMySQLCreateTrigger, T_MySQLCreateTrigger)
    TSourceToken* CreateToken = nullptr;
    TSourceToken* TriggerToken = nullptr;
    TKx_Attr* TriggerName = nullptr;
    TSourceToken* TimingToken = nullptr;
    TSourceToken* EventToken = nullptr;
    TSourceToken* OnToken = nullptr;
    TKx_Attr* TableName = nullptr;
    TSourceToken* ForToken = nullptr;
    TSourceToken* EachToken = nullptr;
    TSourceToken* RowToken = nullptr;
    TKx_Node* BodyStmt = nullptr;
    TKx_Node* Block = nullptr;
ZANT_MYSQL_RAW_NODE_END

/// RETURN expression.
ZANT_MYSQL_RAW_NODE_BEGIN(_TMySQLReturn, T_MySQLReturn)
    TSourceToken* ReturnToken = nullptr;
    TKx_Node* Expr = nullptr;
ZANT_MYSQL_RAW_NODE_END

/// DECLARE of variables (kind 1), a condition (2), a cursor (3) or a handler (4).
ZANT_MYSQL_RAW_NODE_BEGIN(_TMysqlDeclare, T_MySQLDeclare)
    int DeclareKind = 0;
    TSourceToken* DeclareToken = nullptr;
    /// Kind 1: the names (tokens, each later one with its comma), the type, and DEFAULT x as a
    /// clause (Token1 DEFAULT, Node1 the value).
    TKx_List* VarNames = nullptr;
    TKx_TypeName* DataType = nullptr;
    TKx_DummyNode* DefaultClause = nullptr;
    /// Kind 2: name CONDITION FOR value.
    TSourceToken* ConditionName = nullptr;
    TSourceToken* ConditionToken = nullptr;
    TKx_DummyNode* ConditionValue = nullptr;
    /// Kinds 2 to 4: FOR.
    TSourceToken* ForToken = nullptr;
    /// Kind 3: name CURSOR FOR query.
    TSourceToken* CursorName = nullptr;
    TSourceToken* CursorToken = nullptr;
    /// Kind 4: CONTINUE or EXIT HANDLER FOR conditions statement.
    TSourceToken* HandlerAction = nullptr;
    TSourceToken* HandlerToken = nullptr;
    TKx_List* ConditionValues = nullptr;
    /// The query of a cursor or the statement of a handler.
    TKx_Node* SubStmt = nullptr;
ZANT_MYSQL_RAW_NODE_END

/// SET, SHOW, CALL, ALTER or DROP of a routine: the whole statement in the raw tokens.
ZANT_MYSQL_RAW_NODE_BEGIN(_TMysqlSet, T_MySQLSet)
ZANT_MYSQL_RAW_NODE_END

/// CASE [selector] WHEN ... THEN statements ... [ELSE statements] END CASE.
ZANT_MYSQL_RAW_NODE_BEGIN(_TMysqlCaseStmt, T_MySQLCaseStmt)
    TSourceToken* CaseToken = nullptr;
    TKx_Node* Selector = nullptr;
    /// TKxCaseWhen items whose node list holds the statements.
    TKx_List* WhenItems = nullptr;
    /// Token1 ELSE, Node5 the statements.
    TKx_DummyNode* ElsePart = nullptr;
    TSourceToken* EndToken = nullptr;
    TSourceToken* EndCaseToken = nullptr;
ZANT_MYSQL_RAW_NODE_END

/// IF condition THEN statements [ELSEIF ...] [ELSE statements] END IF.
ZANT_MYSQL_RAW_NODE_BEGIN(_TMySQLIfStmt, T_MySQLIfStmt)
    TSourceToken* IfToken = nullptr;
    TKx_Node* Condition = nullptr;
    TSourceToken* ThenToken = nullptr;
    TKx_List* ThenStmtNodes = nullptr;
    /// _TMySQLElseIf items in text order.
    TKx_List* ElseIfs = nullptr;
    /// Token1 ELSE, Node5 the statements.
    TKx_DummyNode* ElsePart = nullptr;
    TSourceToken* EndToken = nullptr;
    TSourceToken* EndIfToken = nullptr;
ZANT_MYSQL_RAW_NODE_END

/// ELSEIF condition THEN statements. Walked and laid out as a part of its IF statement.
ZANT_MYSQL_RAW_NODE_BEGIN(_TMySQLElseIf, T_MySQLElseIf)
    TSourceToken* ElseIfToken = nullptr;
    TSourceToken* ThenToken = nullptr;
    TKx_Node* Condition = nullptr;
    TKx_List* StmtNodes = nullptr;
    /// The branch's statements, set by the IF statement that binds the branch and owns them;
    /// nullptr before.
    TKxStatementList* Statements = nullptr;
    /// ELSEIF, the condition, THEN, the statements.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The condition follows ELSEIF; each statement starts a line, IdentLen to the right.
    void p3_subnode() override;
ZANT_MYSQL_RAW_NODE_END

/// [label:] LOOP statements END LOOP [label].
ZANT_MYSQL_RAW_NODE_BEGIN(_TMySQLLoopStmt, T_MySQLLoopStmt)
    TSourceToken* LoopToken = nullptr;
    TKx_List* StmtNodes = nullptr;
    TSourceToken* EndToken = nullptr;
    TSourceToken* EndLoopToken = nullptr;
    TSourceToken* BeginLabel = nullptr;
    TSourceToken* EndLabel = nullptr;
ZANT_MYSQL_RAW_NODE_END

/// [label:] REPEAT statements UNTIL condition END REPEAT [label].
ZANT_MYSQL_RAW_NODE_BEGIN(_TMySQLRepeatStmt, T_MySQLRepeatStmt)
    TSourceToken* RepeatToken = nullptr;
    TKx_List* StmtNodes = nullptr;
    TSourceToken* UntilToken = nullptr;
    TKx_Node* Condition = nullptr;
    TSourceToken* EndToken = nullptr;
    TSourceToken* EndRepeatToken = nullptr;
    TSourceToken* BeginLabel = nullptr;
    TSourceToken* EndLabel = nullptr;
ZANT_MYSQL_RAW_NODE_END

/// [label:] WHILE condition DO statements END WHILE [label].
ZANT_MYSQL_RAW_NODE_BEGIN(_TMySQLWhileStmt, T_MySQLWhileStmt)
    TSourceToken* WhileToken = nullptr;
    TKx_Node* Condition = nullptr;
    TSourceToken* DoToken = nullptr;
    TKx_List* StmtNodes = nullptr;
    TSourceToken* EndToken = nullptr;
    TSourceToken* EndWhileToken = nullptr;
    TSourceToken* BeginLabel = nullptr;
    TSourceToken* EndLabel = nullptr;
ZANT_MYSQL_RAW_NODE_END

/// OPEN, CLOSE, ITERATE or LEAVE and a name.
ZANT_MYSQL_RAW_NODE_BEGIN(_TMysqlOpenCursor, T_MySQLOpenCursor)
    /// The OPEN, CLOSE, ITERATE or LEAVE token.
    TSourceToken* OpenToken = nullptr;
    TSourceToken* CursorName = nullptr;
ZANT_MYSQL_RAW_NODE_END

/// FETCH [[NEXT] FROM] cursor INTO targets.
ZANT_MYSQL_RAW_NODE_BEGIN(_TMysqlFetchCursor, T_MySQLFetchCursor)
    TSourceToken* FetchToken = nullptr;
    TSourceToken* NextToken = nullptr;
    TSourceToken* FromToken = nullptr;
    TSourceToken* CursorName = nullptr;
    TSourceToken* IntoToken = nullptr;
    /// The target names (tokens, each later one with its comma).
    TKx_List* Variables = nullptr;
ZANT_MYSQL_RAW_NODE_END

#undef ZANT_MYSQL_RAW_NODE_BEGIN
#undef ZANT_MYSQL_RAW_NODE_END

/// TKx_MySQLFuncParam – one routine parameter: [IN | OUT | INOUT] name type; tag
/// T_MySQLFuncParam.
class TKx_MySQLFuncParam : public TKx_Node {
public:
    explicit TKx_MySQLFuncParam(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {
        NodeTag = T_MySQLFuncParam;
    }
    const char* ClassName() const override { return "TKx_MySQLFuncParam"; }
    TSourceToken* ParamName = nullptr;
    TKx_TypeName* DataType = nullptr;
    /// IN, OUT or INOUT; nullptr when not written.
    TSourceToken* ModeToken = nullptr;

    /// The mode, the name, the type.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// [mode blank] name blank type.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    /// Stacked parameters line their types up in one column of the routine.
    void p3_collectaligntoken() override;

private:
    WideString buildText(bool pretty);
};

/// TKx_MySQLBlock – [label:] BEGIN statements END [label], the whole body of a routine; tag
/// T_MySQLBlock. The statement list keeps query nodes.
class TKx_MySQLBlock : public TKx_Node {
public:
    explicit TKx_MySQLBlock(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {
        NodeTag = T_MySQLBlock;
    }
    const char* ClassName() const override { return "TKx_MySQLBlock"; }
    TSourceToken* BeginToken = nullptr;
    TSourceToken* EndToken = nullptr;
    TSourceToken* BeginLabel = nullptr;
    TSourceToken* EndLabel = nullptr;
    TKx_List* StmtNodes = nullptr;

    /// The routine that holds the block writes and walks its parts.
    WideString GetAsText() override { return {}; }
    WideString GetAsPrettyText() override { return {}; }
};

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
    /// CHARSET and its name after CHAR [(n)]; nullptr when not written. Kept so that the tree
    /// holds every word of the cast.
    TSourceToken* CharsetToken = nullptr;
    TSourceToken* CharsetNameToken = nullptr;

    void Iterate(TKxVisitorAbs* visitor) override;
    /// Sign, blank, type, then "(" length [, scale] ")" without blanks, then blank, CHARSET,
    /// blank, name; the tokens as written.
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
