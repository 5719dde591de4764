// Raw nodes of the DB2 routines, triggers, compound statements and SQL PL statements, built by
// the grammar actions. Each node holds the tokens and sub-trees of its statement in named fields
// (nullptr where a part is absent); the statement classes read them after the parse. Lists of
// body statements and declarations keep every item; each item's ';' is its SemicolonToken, and
// the comma before a later list item is its SeparatorToken.
#pragma once

#include <cstdint>

#include "dialects/db2/db2rawnodes.h"

namespace zant {

/// _TDb2CreateProcedure – CREATE PROCEDURE name (parameters) [options] [body]. Tag
/// T_Db2CreateProcedure.
class _TDb2CreateProcedure : public _TDb2CustomStmt {
public:
    explicit _TDb2CreateProcedure(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2CreateProcedure;
    }
    const char* ClassName() const override { return "_TDb2CreateProcedure"; }

    TSourceToken* CreateToken = nullptr;
    TSourceToken* ProcedureToken = nullptr;
    TKx_Node* ProcedureName = nullptr;
    TSourceToken* LeftParenToken = nullptr;
    TKx_List* ParameterList = nullptr;
    TSourceToken* RightParenToken = nullptr;
    TKx_List* OptionList = nullptr;
    TKx_Node* BodyNode = nullptr;
};

/// TKx_Db2FuncParam – One routine parameter: [IN|OUT|INOUT] [name] type [AS LOCATOR]. Tag
/// T_Db2FuncParam.
class TKx_Db2FuncParam : public TKx_Node {
public:
    explicit TKx_Db2FuncParam(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {
        NodeTag = T_Db2FuncParam;
    }
    const char* ClassName() const override { return "TKx_Db2FuncParam"; }
    // Text and walk of the routine statements (db2stmtroutines_nodes.cpp).
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Offers the data type's first token to the statement, which lines the types up.
    void p3_collectaligntoken() override;
    /// The data type takes its own spacing (CLOB(1M), INTEGER[10]).
    void p3_space() override {
        if (DataType != nullptr) DataType->p3_space();
    }

    TSourceToken* ModeToken = nullptr;
    TSourceToken* ParameterNameToken = nullptr;
    TKx_Node* DataType = nullptr;
    TSourceToken* AsToken = nullptr;
    TSourceToken* LocatorToken = nullptr;
};

/// _TDb2CreateProcedureOptionItem – One routine option: a TKx_DummyNode with the option number in
/// Int1 (Token1.. its words), or a _TDb2PredicateSpecification. Tag T_Db2CreateProcedureOptionItem.
class _TDb2CreateProcedureOptionItem : public _TDb2CustomStmt {
public:
    explicit _TDb2CreateProcedureOptionItem(TKxComponent* AOwner = nullptr)
        : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2CreateProcedureOptionItem;
    }
    const char* ClassName() const override { return "_TDb2CreateProcedureOptionItem"; }
    // Text and walk of the routine statements (db2stmtroutines_nodes.cpp).
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Lays out a PREDICATES clause held as the option.
    void p3_subnode() override;

    TKx_Node* OptionNode = nullptr;
};

/// _TDb2ProcedureCompoundStatement – [label:] BEGIN [[NOT] ATOMIC] declarations statements END
/// [label]. Tag T_Db2ProcedureCompoundStatement.
class _TDb2ProcedureCompoundStatement : public _TDb2CustomStmt {
public:
    explicit _TDb2ProcedureCompoundStatement(TKxComponent* AOwner = nullptr)
        : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2ProcedureCompoundStatement;
    }
    const char* ClassName() const override { return "_TDb2ProcedureCompoundStatement"; }

    TSourceToken* BeginToken = nullptr;
    TKx_Node* AtomicNode = nullptr;
    TKx_List* DeclarationNodes = nullptr;
    TKx_List* StatementNodes = nullptr;
    TSourceToken* EndKeywordToken = nullptr;
};

/// _TDb2SqlVariableDeclaration – DECLARE names type [DEFAULT value]. Tag
/// T_Db2SqlVariableDeclaration.
class _TDb2SqlVariableDeclaration : public _TDb2CustomStmt {
public:
    explicit _TDb2SqlVariableDeclaration(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2SqlVariableDeclaration;
    }
    const char* ClassName() const override { return "_TDb2SqlVariableDeclaration"; }

    TSourceToken* DeclareToken = nullptr;
    TKx_List* VariableList = nullptr;
    TKx_Node* DataTypeNode = nullptr;
    TKx_Node* DefaultClause = nullptr;
};

/// _TDb2ConditionDeclaration – DECLARE name CONDITION FOR SQLSTATE [VALUE] 'xxxxx' (or a number).
/// Tag T_Db2ConditionDeclaration.
class _TDb2ConditionDeclaration : public _TDb2CustomStmt {
public:
    explicit _TDb2ConditionDeclaration(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2ConditionDeclaration;
    }
    const char* ClassName() const override { return "_TDb2ConditionDeclaration"; }

    TSourceToken* DeclareToken = nullptr;
    TSourceToken* ConditionNameToken = nullptr;
    TSourceToken* ConditionToken = nullptr;
    TSourceToken* ForToken = nullptr;
    TKx_Node* ConditionValue = nullptr;
};

/// _TDb2ReturnCodesDeclaration – DECLARE SQLSTATE CHAR(5) or DECLARE SQLCODE INTEGER, [DEFAULT
/// value]. Tag T_Db2ReturnCodesDeclaration.
class _TDb2ReturnCodesDeclaration : public _TDb2CustomStmt {
public:
    explicit _TDb2ReturnCodesDeclaration(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2ReturnCodesDeclaration;
    }
    const char* ClassName() const override { return "_TDb2ReturnCodesDeclaration"; }

    TSourceToken* DeclareToken = nullptr;
    TSourceToken* SqlstateToken = nullptr;
    TSourceToken* CharTypeToken = nullptr;
    TSourceToken* LeftParenToken = nullptr;
    TSourceToken* LengthToken = nullptr;
    TSourceToken* RightParenToken = nullptr;
    TSourceToken* SqlcodeToken = nullptr;
    TSourceToken* IntTypeToken = nullptr;
    TKx_Node* DefaultClause = nullptr;
};

/// _TDb2StatementDeclaration – DECLARE names STATEMENT. Tag T_Db2StatementDeclaration.
class _TDb2StatementDeclaration : public _TDb2CustomStmt {
public:
    explicit _TDb2StatementDeclaration(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2StatementDeclaration;
    }
    const char* ClassName() const override { return "_TDb2StatementDeclaration"; }

    TSourceToken* DeclareToken = nullptr;
    TKx_List* StatementNameList = nullptr;
    TSourceToken* StatementToken = nullptr;
};

/// _TDb2DeclareCursorStatement – DECLARE name CURSOR [WITH HOLD] [WITH RETURN [TO CALLER|CLIENT]]
/// FOR query. Tag T_Db2DeclareCursorStatement.
class _TDb2DeclareCursorStatement : public _TDb2CustomStmt {
public:
    explicit _TDb2DeclareCursorStatement(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2DeclareCursorStatement;
    }
    const char* ClassName() const override { return "_TDb2DeclareCursorStatement"; }

    TSourceToken* DeclareToken = nullptr;
    TSourceToken* CursorNameToken = nullptr;
    TSourceToken* CursorToken = nullptr;
    TSourceToken* WithToken = nullptr;
    TSourceToken* HoldToken = nullptr;
    TKx_Node* WithReturnClause = nullptr;
    TSourceToken* ForToken = nullptr;
    TKx_Node* SelectNode = nullptr;
};

/// _TDb2HandlerDeclaration – DECLARE CONTINUE|EXIT|UNDO HANDLER FOR conditions statement; the
/// conditions are a list or one general condition. Tag T_Db2HandlerDeclaration.
class _TDb2HandlerDeclaration : public _TDb2CustomStmt {
public:
    explicit _TDb2HandlerDeclaration(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2HandlerDeclaration;
    }
    const char* ClassName() const override { return "_TDb2HandlerDeclaration"; }

    TSourceToken* DeclareToken = nullptr;
    TSourceToken* HandlerKindToken = nullptr;
    TSourceToken* HandlerToken = nullptr;
    TSourceToken* ForToken = nullptr;
    TKx_List* ConditionValueList = nullptr;
    TKx_Node* GeneralConditionNode = nullptr;
    TKx_Node* HandlerStatementNode = nullptr;
};

/// _TDb2SqlProcedureStatement – One statement of a procedure body with its optional label
/// (LabelToken); its ';' is the SemicolonToken. Tag T_Db2SqlProcedureStatement.
class _TDb2SqlProcedureStatement : public _TDb2CustomStmt {
public:
    explicit _TDb2SqlProcedureStatement(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2SqlProcedureStatement;
    }
    const char* ClassName() const override { return "_TDb2SqlProcedureStatement"; }

    TKx_Node* StatementNode = nullptr;
};

/// _TDb2CreateFunction – CREATE FUNCTION name (parameters) RETURNS ... options [body]. Tag
/// T_Db2CreateFunction.
class _TDb2CreateFunction : public _TDb2CustomStmt {
public:
    explicit _TDb2CreateFunction(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2CreateFunction;
    }
    const char* ClassName() const override { return "_TDb2CreateFunction"; }

    TSourceToken* CreateToken = nullptr;
    TSourceToken* FunctionToken = nullptr;
    TKx_Node* FunctionName = nullptr;
    TSourceToken* LeftParenToken = nullptr;
    TKx_List* ParameterList = nullptr;
    TSourceToken* RightParenToken = nullptr;
    TKx_Node* ReturnsNode = nullptr;
    TKx_List* OptionList = nullptr;
    TKx_Node* BodyNode = nullptr;
};

/// _TDb2FunctionReturns – The RETURNS clause of CREATE FUNCTION: a type [AS LOCATOR|TEMPLATE] [CAST
/// FROM type [AS LOCATOR]], or ROW|TABLE (columns). Tag T_Db2FunctionReturns.
class _TDb2FunctionReturns : public TKx_Node {
public:
    explicit _TDb2FunctionReturns(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {
        NodeTag = T_Db2FunctionReturns;
    }
    const char* ClassName() const override { return "_TDb2FunctionReturns"; }
    // Text and walk of the routine statements (db2stmtroutines_nodes.cpp).
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

    TSourceToken* ReturnsToken = nullptr;
    TKx_Node* DataType = nullptr;
    TSourceToken* AsToken = nullptr;
    TSourceToken* LocatorOrTemplateToken = nullptr;
    TSourceToken* CastToken = nullptr;
    TSourceToken* FromToken = nullptr;
    TKx_Node* CastFromDataType = nullptr;
    TSourceToken* RowToken = nullptr;
    TSourceToken* TableToken = nullptr;
    TSourceToken* LeftParenToken = nullptr;
    TKx_List* ColumnList = nullptr;
    TSourceToken* RightParenToken = nullptr;
};

/// _TDb2PredicateSpecification – PREDICATES (WHEN op constant|EXPRESSION AS name, data filter and
/// index exploitation in either order); ClauseOrder 2 when the index exploitation is written first.
/// Tag T_Db2PredicateSpecification.
class _TDb2PredicateSpecification : public TKx_Node {
public:
    explicit _TDb2PredicateSpecification(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {
        NodeTag = T_Db2PredicateSpecification;
    }
    const char* ClassName() const override { return "_TDb2PredicateSpecification"; }
    // Text and walk of the routine statements (db2stmtroutines_nodes.cpp).
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The WHEN part and the two clauses on lines of their own, as in the text.
    void p3_linebreak() override;

    int32_t ClauseOrder = 1;
    TSourceToken* PredicatesToken = nullptr;
    TSourceToken* LeftParenToken = nullptr;
    TSourceToken* WhenToken = nullptr;
    TSourceToken* OperatorToken = nullptr;
    TKx_Node* ConstantNode = nullptr;
    TSourceToken* ExpressionToken = nullptr;
    TSourceToken* AsToken = nullptr;
    TSourceToken* ExpressionName = nullptr;
    TKx_Node* DataFilterNode = nullptr;
    TKx_Node* IndexExploitationNode = nullptr;
    TSourceToken* RightParenToken = nullptr;
};

/// _TDb2DataFilter – FILTER USING call or CASE expression. Tag T_Db2DataFilter.
class _TDb2DataFilter : public _TDb2CustomStmt {
public:
    explicit _TDb2DataFilter(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2DataFilter;
    }
    const char* ClassName() const override { return "_TDb2DataFilter"; }
    // Walk of the routine statements (db2stmtroutines_nodes.cpp); the text comes from it.
    void Iterate(TKxVisitorAbs* visitor) override;

    TSourceToken* FilterToken = nullptr;
    TSourceToken* UsingToken = nullptr;
    TKx_Node* FilterFunction = nullptr;
};

/// _TDb2IndexExploitation – SEARCH BY [EXACT] INDEX EXTENSION name rules. Tag
/// T_Db2IndexExploitation.
class _TDb2IndexExploitation : public _TDb2CustomStmt {
public:
    explicit _TDb2IndexExploitation(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2IndexExploitation;
    }
    const char* ClassName() const override { return "_TDb2IndexExploitation"; }
    // Walk of the routine statements (db2stmtroutines_nodes.cpp); the text comes from it.
    void Iterate(TKxVisitorAbs* visitor) override;

    TSourceToken* SearchToken = nullptr;
    TSourceToken* ByToken = nullptr;
    TSourceToken* ExactToken = nullptr;
    TSourceToken* IndexToken = nullptr;
    TSourceToken* ExtensionToken = nullptr;
    TSourceToken* IndexExtensionName = nullptr;
    TKx_List* RuleList = nullptr;
};

/// _TDb2ExploitationRuleItem – WHEN KEY (column) USE method (arguments). Tag
/// T_Db2ExploitationRuleItem.
class _TDb2ExploitationRuleItem : public _TDb2CustomStmt {
public:
    explicit _TDb2ExploitationRuleItem(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2ExploitationRuleItem;
    }
    const char* ClassName() const override { return "_TDb2ExploitationRuleItem"; }
    // Walk of the routine statements (db2stmtroutines_nodes.cpp); the text comes from it.
    void Iterate(TKxVisitorAbs* visitor) override;

    TSourceToken* WhenToken = nullptr;
    TSourceToken* KeyToken = nullptr;
    TSourceToken* KeyLeftParenToken = nullptr;
    TSourceToken* KeyColumnName = nullptr;
    TSourceToken* KeyRightParenToken = nullptr;
    TSourceToken* UseToken = nullptr;
    TSourceToken* SearchMethodName = nullptr;
    TSourceToken* UseLeftParenToken = nullptr;
    TKx_List* ArgumentNames = nullptr;
    TSourceToken* UseRightParenToken = nullptr;
};

/// _TDb2DynamicCompoundStatement – [label:] BEGIN ATOMIC declarations statements END [label]; the
/// statements are the statement nodes themselves. Tag T_Db2DynamicCompoundStatement.
class _TDb2DynamicCompoundStatement : public _TDb2CustomStmt {
public:
    explicit _TDb2DynamicCompoundStatement(TKxComponent* AOwner = nullptr)
        : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2DynamicCompoundStatement;
    }
    const char* ClassName() const override { return "_TDb2DynamicCompoundStatement"; }

    TSourceToken* BeginToken = nullptr;
    TSourceToken* AtomicToken = nullptr;
    TKx_List* DeclarationNodes = nullptr;
    TKx_List* StatementNodes = nullptr;
    TSourceToken* EndKeywordToken = nullptr;
};

/// _TDb2CreateTrigger – CREATE TRIGGER name time event ON table [REFERENCING ...] granularity
/// action. Tag T_Db2CreateTrigger.
class _TDb2CreateTrigger : public _TDb2CustomStmt {
public:
    explicit _TDb2CreateTrigger(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2CreateTrigger;
    }
    const char* ClassName() const override { return "_TDb2CreateTrigger"; }

    TSourceToken* CreateToken = nullptr;
    TSourceToken* TriggerToken = nullptr;
    TKx_Node* TriggerName = nullptr;
    TKx_Node* TimingNode = nullptr;
    TKx_Node* EventNode = nullptr;
    TSourceToken* OnToken = nullptr;
    TKx_Node* TableName = nullptr;
    TKx_Node* ReferencingNode = nullptr;
    TKx_Node* GranularityNode = nullptr;
    TKx_Node* ActionNode = nullptr;
};

/// _TDb2TriggerWhen – WHEN (condition) of a trigger. Tag T_Db2TriggerWhen.
class _TDb2TriggerWhen : public _TDb2CustomStmt {
public:
    explicit _TDb2TriggerWhen(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2TriggerWhen;
    }
    const char* ClassName() const override { return "_TDb2TriggerWhen"; }
    // Walk and layout of the trigger statement (db2stmttrigger.cpp): the condition's later lines
    // stand under its first word.
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;

    TSourceToken* WhenToken = nullptr;
    TSourceToken* LeftParenToken = nullptr;
    TKx_Node* ConditionNode = nullptr;
    TSourceToken* RightParenToken = nullptr;
};

/// _TDb2TriggerAction – A trigger's action: the optional WHEN and a BEGIN ATOMIC block or one
/// statement (or none). Tag T_Db2TriggerAction.
class _TDb2TriggerAction : public _TDb2CustomStmt {
public:
    explicit _TDb2TriggerAction(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2TriggerAction;
    }
    const char* ClassName() const override { return "_TDb2TriggerAction"; }

    TKx_Node* WhenNode = nullptr;
    TKx_Node* BodyNode = nullptr;
};

/// _TDb2CallStmt – CALL name [(arguments)]. Tag T_Db2CallStmt.
class _TDb2CallStmt : public _TDb2CustomStmt {
public:
    explicit _TDb2CallStmt(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2CallStmt;
    }
    const char* ClassName() const override { return "_TDb2CallStmt"; }

    TSourceToken* CallToken = nullptr;
    TKx_Node* ProcedureNameNode = nullptr;
    TSourceToken* LeftParenToken = nullptr;
    TKx_List* ArgumentList = nullptr;
    TSourceToken* RightParenToken = nullptr;
};

/// _TDb2ForStmt – [label:] FOR name AS [cursor CURSOR [WITH HOLD] FOR] query DO statements END FOR
/// [label]. Tag T_Db2ForStmt.
class _TDb2ForStmt : public _TDb2CustomStmt {
public:
    explicit _TDb2ForStmt(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2ForStmt;
    }
    const char* ClassName() const override { return "_TDb2ForStmt"; }

    TSourceToken* ForToken = nullptr;
    TSourceToken* LoopNameToken = nullptr;
    TSourceToken* AsToken = nullptr;
    TSourceToken* CursorNameToken = nullptr;
    TSourceToken* CursorToken = nullptr;
    TSourceToken* WithToken = nullptr;
    TSourceToken* HoldToken = nullptr;
    TSourceToken* CursorForToken = nullptr;
    TKx_Node* SelectNode = nullptr;
    TSourceToken* DoToken = nullptr;
    TKx_List* StatementNodes = nullptr;
    TSourceToken* EndKeywordToken = nullptr;
    TSourceToken* EndForToken = nullptr;
};

/// _TDb2IfStmt – IF condition THEN statements [ELSEIF ...] [ELSE statements] END IF; the ELSE
/// clause is a TKx_DummyNode (Token1 ELSE, Node2 the statements). Tag T_Db2IfStmt.
class _TDb2IfStmt : public _TDb2CustomStmt {
public:
    explicit _TDb2IfStmt(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2IfStmt;
    }
    const char* ClassName() const override { return "_TDb2IfStmt"; }

    TSourceToken* IfToken = nullptr;
    TKx_Node* ConditionNode = nullptr;
    TSourceToken* ThenToken = nullptr;
    TKx_List* ThenStatementNodes = nullptr;
    TKx_List* ElseIfList = nullptr;
    TKx_Node* ElseClause = nullptr;
    TSourceToken* EndKeywordToken = nullptr;
    TSourceToken* EndIfToken = nullptr;
};

/// _TDb2ElseIf – ELSEIF condition THEN statements. Tag T_Db2ElseIf.
class _TDb2ElseIf : public _TDb2CustomStmt {
public:
    explicit _TDb2ElseIf(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2ElseIf;
    }
    const char* ClassName() const override { return "_TDb2ElseIf"; }

    TSourceToken* ElseIfToken = nullptr;
    TKx_Node* ConditionNode = nullptr;
    TSourceToken* ThenToken = nullptr;
    TKx_List* StatementNodes = nullptr;
};

/// _TDb2IterateStmt – ITERATE label. Tag T_Db2IterateStmt.
class _TDb2IterateStmt : public _TDb2CustomStmt {
public:
    explicit _TDb2IterateStmt(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2IterateStmt;
    }
    const char* ClassName() const override { return "_TDb2IterateStmt"; }

    TSourceToken* IterateToken = nullptr;
    TSourceToken* TargetLabelToken = nullptr;
};

/// _TDb2LeaveStmt – LEAVE label. Tag T_Db2LeaveStmt.
class _TDb2LeaveStmt : public _TDb2CustomStmt {
public:
    explicit _TDb2LeaveStmt(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2LeaveStmt;
    }
    const char* ClassName() const override { return "_TDb2LeaveStmt"; }

    TSourceToken* LeaveToken = nullptr;
    TSourceToken* TargetLabelToken = nullptr;
};

/// _TDb2SignalStatement – SIGNAL or RESIGNAL with SQLSTATE [VALUE] 'xxxxx' or a condition name,
/// [SET MESSAGE_TEXT = value]. Tag T_Db2SignalStatement.
class _TDb2SignalStatement : public _TDb2CustomStmt {
public:
    explicit _TDb2SignalStatement(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2SignalStatement;
    }
    const char* ClassName() const override { return "_TDb2SignalStatement"; }

    TSourceToken* SignalToken = nullptr;
    TSourceToken* SqlstateToken = nullptr;
    TSourceToken* ValueKeywordToken = nullptr;
    TSourceToken* SqlstateValueToken = nullptr;
    TSourceToken* ConditionNameToken = nullptr;
    TKx_Node* MessageClause = nullptr;
};

/// _TDb2SetVariableStatement – SET assignments (SetForm 1), or SET INTEGRITY / SET CURRENT REFRESH
/// kept as raw tokens after SET (SetForm 2). Tag T_Db2SetVariableStatement.
class _TDb2SetVariableStatement : public _TDb2CustomStmt {
public:
    explicit _TDb2SetVariableStatement(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2SetVariableStatement;
    }
    const char* ClassName() const override { return "_TDb2SetVariableStatement"; }

    int32_t SetForm = 0;
    TSourceToken* SetToken = nullptr;
    TKx_List* AssignmentList = nullptr;
};

/// _TDb2WhileStmt – [label:] WHILE condition DO statements END WHILE [label]. Tag T_Db2WhileStmt.
class _TDb2WhileStmt : public _TDb2CustomStmt {
public:
    explicit _TDb2WhileStmt(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2WhileStmt;
    }
    const char* ClassName() const override { return "_TDb2WhileStmt"; }

    TSourceToken* WhileToken = nullptr;
    TKx_Node* ConditionNode = nullptr;
    TSourceToken* DoToken = nullptr;
    TKx_List* StatementNodes = nullptr;
    TSourceToken* EndKeywordToken = nullptr;
    TSourceToken* EndWhileToken = nullptr;
};

/// _TDb2RepeatStmt – [label:] REPEAT statements UNTIL condition END REPEAT [label]. Tag
/// T_Db2RepeatStmt.
class _TDb2RepeatStmt : public _TDb2CustomStmt {
public:
    explicit _TDb2RepeatStmt(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2RepeatStmt;
    }
    const char* ClassName() const override { return "_TDb2RepeatStmt"; }

    TSourceToken* RepeatToken = nullptr;
    TKx_List* StatementNodes = nullptr;
    TSourceToken* UntilToken = nullptr;
    TKx_Node* ConditionNode = nullptr;
    TSourceToken* EndKeywordToken = nullptr;
    TSourceToken* EndRepeatToken = nullptr;
};

/// _TDb2CloseCursorStmt – CLOSE cursor [WITH RELEASE]. Tag T_Db2CloseCursorStmt.
class _TDb2CloseCursorStmt : public _TDb2CustomStmt {
public:
    explicit _TDb2CloseCursorStmt(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2CloseCursorStmt;
    }
    const char* ClassName() const override { return "_TDb2CloseCursorStmt"; }

    TSourceToken* CloseToken = nullptr;
    TSourceToken* CursorNameToken = nullptr;
    TSourceToken* WithToken = nullptr;
    TSourceToken* ReleaseToken = nullptr;
};

/// _TDb2OpenCursorStmt – OPEN cursor [USING names | USING DESCRIPTOR name]. Tag
/// T_Db2OpenCursorStmt.
class _TDb2OpenCursorStmt : public _TDb2CustomStmt {
public:
    explicit _TDb2OpenCursorStmt(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2OpenCursorStmt;
    }
    const char* ClassName() const override { return "_TDb2OpenCursorStmt"; }

    TSourceToken* OpenToken = nullptr;
    TSourceToken* CursorNameToken = nullptr;
    TSourceToken* UsingToken = nullptr;
    TKx_List* UsingVariableList = nullptr;
    TSourceToken* DescriptorToken = nullptr;
    TSourceToken* DescriptorNameToken = nullptr;
};

/// _TDb2FetchCursorStmt – FETCH [FROM] cursor INTO names | USING DESCRIPTOR name. Tag
/// T_Db2FetchCursorStmt.
class _TDb2FetchCursorStmt : public _TDb2CustomStmt {
public:
    explicit _TDb2FetchCursorStmt(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2FetchCursorStmt;
    }
    const char* ClassName() const override { return "_TDb2FetchCursorStmt"; }

    TSourceToken* FetchToken = nullptr;
    TSourceToken* FromToken = nullptr;
    TSourceToken* CursorNameToken = nullptr;
    TSourceToken* IntoToken = nullptr;
    TKx_List* IntoVariableList = nullptr;
    TSourceToken* UsingToken = nullptr;
    TSourceToken* DescriptorToken = nullptr;
    TSourceToken* DescriptorNameToken = nullptr;
};

/// _TDb2GotoStmt – GOTO label. Tag T_Db2GotoStmt.
class _TDb2GotoStmt : public _TDb2CustomStmt {
public:
    explicit _TDb2GotoStmt(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2GotoStmt;
    }
    const char* ClassName() const override { return "_TDb2GotoStmt"; }

    TSourceToken* GotoToken = nullptr;
    TSourceToken* TargetLabelToken = nullptr;
};

/// _TDb2LoopStmt – [label:] LOOP statements END LOOP [label]. Tag T_Db2LoopStmt.
class _TDb2LoopStmt : public _TDb2CustomStmt {
public:
    explicit _TDb2LoopStmt(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2LoopStmt;
    }
    const char* ClassName() const override { return "_TDb2LoopStmt"; }

    TSourceToken* LoopToken = nullptr;
    TKx_List* StatementNodes = nullptr;
    TSourceToken* EndKeywordToken = nullptr;
    TSourceToken* EndLoopToken = nullptr;
};

/// _TDb2CaseStmt – CASE body END CASE; the body is simple (with an operand) or searched. Tag
/// T_Db2CaseStmt.
class _TDb2CaseStmt : public _TDb2CustomStmt {
public:
    explicit _TDb2CaseStmt(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2CaseStmt;
    }
    const char* ClassName() const override { return "_TDb2CaseStmt"; }

    TSourceToken* CaseToken = nullptr;
    TKx_Node* SimpleCaseBody = nullptr;
    TKx_Node* SearchedCaseBody = nullptr;
    TSourceToken* EndKeywordToken = nullptr;
    TSourceToken* EndCaseToken = nullptr;
};

/// _TDb2SimpleCaseStatementWhenClause – operand WHEN ... [ELSE statements] of a CASE statement; the
/// ELSE clause is a TKx_DummyNode (Token1 ELSE, Node2 the statements). Tag
/// T_Db2SimpleCaseStatementWhenClause.
class _TDb2SimpleCaseStatementWhenClause : public _TDb2CustomStmt {
public:
    explicit _TDb2SimpleCaseStatementWhenClause(TKxComponent* AOwner = nullptr)
        : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2SimpleCaseStatementWhenClause;
    }
    const char* ClassName() const override { return "_TDb2SimpleCaseStatementWhenClause"; }

    TKx_Node* CaseOperandNode = nullptr;
    TKx_List* WhenClauseList = nullptr;
    TKx_Node* ElseClause = nullptr;
};

/// _TDb2SearchedCaseStatementWhenClause – WHEN ... [ELSE statements] of a searched CASE statement.
/// Tag T_Db2SearchedCaseStatementWhenClause.
class _TDb2SearchedCaseStatementWhenClause : public _TDb2CustomStmt {
public:
    explicit _TDb2SearchedCaseStatementWhenClause(TKxComponent* AOwner = nullptr)
        : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2SearchedCaseStatementWhenClause;
    }
    const char* ClassName() const override { return "_TDb2SearchedCaseStatementWhenClause"; }

    TKx_List* WhenClauseList = nullptr;
    TKx_Node* ElseClause = nullptr;
};

/// _TDb2CaseStmtWhenClause – WHEN value-or-condition THEN statements. Tag T_Db2CaseStmtWhenClause.
class _TDb2CaseStmtWhenClause : public _TDb2CustomStmt {
public:
    explicit _TDb2CaseStmtWhenClause(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2CaseStmtWhenClause;
    }
    const char* ClassName() const override { return "_TDb2CaseStmtWhenClause"; }

    TSourceToken* WhenToken = nullptr;
    TKx_Node* ConditionNode = nullptr;
    TSourceToken* ThenToken = nullptr;
    TKx_List* StatementNodes = nullptr;
};

/// _TDb2ReturnStmt – RETURN value, or RETURN query. Tag T_Db2ReturnStmt.
class _TDb2ReturnStmt : public _TDb2CustomStmt {
public:
    explicit _TDb2ReturnStmt(TKxComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
        NodeTag = T_Db2ReturnStmt;
    }
    const char* ClassName() const override { return "_TDb2ReturnStmt"; }

    TSourceToken* ReturnToken = nullptr;
    TKx_Node* ReturnValueNode = nullptr;
    TKx_Node* SelectNode = nullptr;
};

}  // namespace zant
