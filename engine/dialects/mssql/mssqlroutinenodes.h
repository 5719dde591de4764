// Raw T-SQL nodes of declarations and routines that the SQL Server grammar builds: DECLARE with
// its variables, CREATE and ALTER PROCEDURE, FUNCTION and TRIGGER, their parameters and WITH
// options. Plain data holders filled by the grammar actions; the statement classes bind, write
// and lay them out. Keywords without a field of their own are the node's raw tokens.
#pragma once

#include "core/kxbasetype.h"
#include "core/kxnode.h"
#include "dialects/mssql/mssqlrawnodes.h"

namespace zant {

class TKx_Attr;
class TKx_DummyNode;
class TKx_TypeName;

/// _TMssqlDeclare – DECLARE of variables (kind 1) or of a cursor (kind 2); tag T_MssqlDeclare.
/// Raw tokens: DECLARE; for a cursor also CURSOR and FOR.
class _TMssqlDeclare : public _TMssqlElement {
public:
    explicit _TMssqlDeclare(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlDeclare"; }
    /// Kind 1: the _TMssql_declare_var items, each after the first with its comma as separator.
    TKx_List* Variables = nullptr;
    /// Kind 2: the cursor's name.
    TSourceToken* CursorName = nullptr;
    /// Kind 2: INSENSITIVE and SCROLL before CURSOR (tokens 1 and 2 of a holder), or nullptr.
    TKx_DummyNode* CursorOptions = nullptr;
    /// 1 a variable list, 2 a cursor.
    int32_t DeclareKind = 1;
    /// Kind 2: the query after FOR.
    TKx_Node* CursorQuery = nullptr;
    /// Kind 2: the option words between CURSOR and FOR (tokens), or nullptr.
    TKx_List* CursorWords = nullptr;
};

/// _TMssql_declare_var – one declared variable: @v type [= value], @v [AS] TABLE ( elements ),
/// or a cursor variable; tag T_Mssql_declare_var. No raw tokens.
class _TMssql_declare_var : public _TMssqlElement {
public:
    explicit _TMssql_declare_var(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssql_declare_var"; }
    /// Makes the printer _TMssql_declare_varPP (engine/printers) once.
    void CreatePP() override;
    /// Reports a table variable and its initial value to the statement (see mssqlstmt_routine.cpp).
    int DoParse(TKxComponent* statement) override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;
    void p3_collectaligntoken() override;
    TSourceToken* VarName = nullptr;
    /// TABLE and its parentheses; table variables only.
    TSourceToken* TableToken = nullptr;
    TSourceToken* OpenParen = nullptr;
    TSourceToken* CloseParen = nullptr;
    /// The data type of a scalar or cursor variable; nullptr for a table variable.
    TKx_TypeName* DataType = nullptr;
    TKxDeclareVarType VarKind = dvtGeneric;
    /// AS between the name and the type; nullptr when not written.
    TSourceToken* AsToken = nullptr;
    /// A table variable's column definitions and table constraints.
    TKx_List* Elements = nullptr;
    /// "=" and the initial value; nullptr when none.
    TSourceToken* EqualsToken = nullptr;
    TKx_Node* InitValue = nullptr;

private:
    /// A table variable's column names (and the names its computed columns read) become
    /// columns of the variable.
    void reportTableColumns(TCustomSqlStatement* s);
};

/// _TMssql_opt_declaration_expr – what follows a parameter's type: [VARYING [(n)]] [= default]
/// [OUTPUT | OUT | READONLY]; tag T_Mssql_opt_declaration_expr.
class _TMssql_opt_declaration_expr : public _TMssqlElement {
public:
    explicit _TMssql_opt_declaration_expr(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssql_opt_declaration_expr"; }
    /// Makes the printer _TMssql_opt_declaration_exprPP (engine/printers) once.
    void CreatePP() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The default value (an expression), or nullptr.
    TKx_Node* DefaultValue = nullptr;
    TSourceToken* EqualsToken = nullptr;
    /// VARYING, or nullptr.
    TSourceToken* PrefixToken = nullptr;
    /// OUTPUT, OUT or READONLY, or nullptr.
    TSourceToken* ModeToken = nullptr;
    /// ( n ) after VARYING: tokens 1 to 3 of a holder, or nullptr.
    TKx_DummyNode* PrefixWords = nullptr;
};

/// _TMssql_ParameterDecl – one parameter of a procedure or function; tag T_Mssql_ParameterDecl.
/// Items after the first carry their comma as separator. No raw tokens.
class _TMssql_ParameterDecl : public _TMssqlElement {
public:
    explicit _TMssql_ParameterDecl(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssql_ParameterDecl"; }
    /// Makes the printer _TMssql_ParameterDeclPP (engine/printers) once.
    void CreatePP() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_collectaligntoken() override;
    TSourceToken* ParamName = nullptr;
    TKx_TypeName* DataType = nullptr;
    /// The suffix (_TMssql_opt_declaration_expr), or nullptr.
    TKx_Node* OptDecl = nullptr;
    /// AS between the name and the type, or nullptr.
    TSourceToken* AsToken = nullptr;
};

/// _TMssqlWithFunctionOption – WITH options of a procedure or function; tag
/// T_MssqlWithFunctionOption. Each option is a holder whose words are its raw tokens and whose
/// Int1 is 1 RECOMPILE, 2 ENCRYPTION, 3 any other option; options after the first carry their
/// comma as separator.
class _TMssqlWithFunctionOption : public _TMssqlElement {
public:
    explicit _TMssqlWithFunctionOption(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlWithFunctionOption"; }
    /// WITH, a blank and the options, each option's words one blank apart and the commas
    /// between options written without blanks: "WITH SCHEMABINDING,ENCRYPTION".
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    /// WITH, then each option's words, each later option after its comma.
    void Iterate(TKxVisitorAbs* visitor) override;
    TSourceToken* WithToken = nullptr;
    TKx_List* Options = nullptr;
};

/// _TMssqlCreateProcedure – CREATE or ALTER PROCEDURE; tag T_MssqlCreateprocedure. Raw tokens, in
/// order: OR and ALTER of CREATE OR ALTER; ";" before the number when written; "(" and ")" when
/// the parameters are parenthesised; AS, always last.
class _TMssqlCreateProcedure : public _TMssqlElement {
public:
    explicit _TMssqlCreateProcedure(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlCreateProcedure"; }
    /// PROCEDURE or PROC.
    TSourceToken* ProcToken = nullptr;
    TKx_Node* ProcName = nullptr;
    /// The WITH options (_TMssqlWithFunctionOption), or nullptr.
    TKx_Node* Options = nullptr;
    /// 1 with FOR REPLICATION, else 0.
    int32_t ForReplication = 0;
    /// The replication holder: always present; Int1 as ForReplication, raw tokens FOR REPLICATION.
    TKx_DummyNode* ReplicationPart = nullptr;
    /// The body's _TMssqlStmt wrappers; nullptr when nothing follows AS or for EXTERNAL NAME.
    TKx_List* BodyItems = nullptr;
    /// The number after ";" (its ";" is re-typed ttSemicolon2), or nullptr.
    TSourceToken* NumberToken = nullptr;
    /// The _TMssql_ParameterDecl items, or nullptr.
    TKx_List* Parameters = nullptr;
    /// CREATE or ALTER.
    TSourceToken* CreateToken = nullptr;
    /// The parameters are written in parentheses (also "()").
    bool HasParens = false;
    /// EXTERNAL NAME method; nullptr without.
    TSourceToken* ExternalToken = nullptr;
    TSourceToken* NameToken = nullptr;
    TKx_Node* ExternalName = nullptr;
};

/// _TMssqlCreateFunction – CREATE or ALTER FUNCTION; tag T_MssqlCreatefunction. Raw tokens: OR
/// and ALTER of CREATE OR ALTER, then FUNCTION, "(", ")", RETURNS.
class _TMssqlCreateFunction : public _TMssqlElement {
public:
    explicit _TMssqlCreateFunction(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlCreateFunction"; }
    TKx_Node* FunctionName = nullptr;
    /// The WITH options (_TMssqlWithFunctionOption), or nullptr.
    TKx_Node* Options = nullptr;
    /// The body: a _TMssqlBlock (BodyKind 1) or a _TMssqlReturn (BodyKind 2).
    TKx_Node* BodyNode = nullptr;
    TKx_List* Parameters = nullptr;
    /// The scalar return type; nullptr for a table-valued function.
    TKx_TypeName* ReturnType = nullptr;
    TKxUDFType UdfType = uftScalar;
    int32_t BodyKind = 0;
    /// CREATE or ALTER.
    TSourceToken* CreateToken = nullptr;
    /// AS before the body, or nullptr.
    TSourceToken* AsToken = nullptr;
    /// RETURNS TABLE (Int1 2, raw token TABLE) or RETURNS @t TABLE ( elements ) (Int1 3, Node5 the
    /// elements, raw tokens @t, TABLE, "(", ")"); nullptr for a scalar function.
    TKx_DummyNode* ReturnsTable = nullptr;
};

/// _TMssqlCreatetrigger – CREATE or ALTER TRIGGER, on a table or view (DML) or ON DATABASE
/// (DDL); tag T_MssqlCreatetrigger. Raw tokens: OR and ALTER of CREATE OR ALTER.
class _TMssqlCreatetrigger : public _TMssqlElement {
public:
    explicit _TMssqlCreatetrigger(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlCreatetrigger"; }
    /// CREATE or ALTER.
    TSourceToken* CreateToken = nullptr;
    TSourceToken* TriggerToken = nullptr;
    TSourceToken* OnToken = nullptr;
    /// DDL trigger: DATABASE.
    TSourceToken* DatabaseToken = nullptr;
    TSourceToken* AsToken = nullptr;
    /// Token 1 FOR or AFTER, or tokens 1 and 2 INSTEAD OF.
    TKx_DummyNode* TimingClause = nullptr;
    TKx_Node* TriggerName = nullptr;
    /// DML trigger: the table or view.
    TKx_Node* TableName = nullptr;
    /// DML trigger: WITH ENCRYPTION or WITH EXECUTE (tokens 1 and 2), or nullptr.
    TKx_DummyNode* WithClause = nullptr;
    /// DML trigger: WITH APPEND (tokens 1 and 2), or nullptr.
    TKx_DummyNode* AppendClause = nullptr;
    /// DML trigger: NOT FOR REPLICATION (tokens 1 to 3), or nullptr.
    TKx_DummyNode* ReplicationClause = nullptr;
    /// The body's _TMssqlStmt wrappers.
    TKx_List* BodyItems = nullptr;
    /// DML trigger: the INSERT, DELETE and UPDATE tokens, each after the first with its comma as
    /// separator.
    TKx_List* DmlEvents = nullptr;
    TMssqlTriggerType TriggerType = mttDMLTrigger;
    /// DDL trigger: token 1 WITH, Node5 the option holders; or nullptr.
    TKx_DummyNode* DatabaseWithClause = nullptr;
    /// DDL trigger: holders whose token 1 is the event name.
    TKx_List* DdlEvents = nullptr;
};

}  // namespace zant
