// The T-SQL statement classes of control of flow, declarations and routines: each binds one
// raw node of the SQL Server grammar into its model, fires the token events, rebuilds its text,
// walks its parts for visitors and lays its tokens out through the p3_ hooks. Nested statements
// of a body are made from their _TMssqlStmt wrappers and bound from the tree of the outer parse,
// never parsed again. No output here: layout only sets token attributes.
#pragma once

#include <initializer_list>
#include <vector>

#include "statements/sqlstatement.h"

namespace zant {

class _TMssqlStmt;
class _TMssqlBlock;
class _TMssqlIfElse;
class _TMssqlTryCatch;
class _TMssqlCreateProcedure;
class _TMssqlCreateFunction;
class _TMssqlCreatetrigger;
class TKx_Attr;
class TKx_DummyNode;
class TKx_TypeName;

/// A new statement of this dialect's own classes for a statement type, or nullptr when the
/// dialect has no class of its own for it (the factory's entry CreateStatement).
TCustomSqlStatement* CreateMssqlStatement(TSqlStatementType type, TDbVendor vendor);

/// The statement type that a nested statement's raw node tag gets; sstUnknown for a tag without
/// a class.
TSqlStatementType MssqlStatementTypeOfTag(TNodeTag tag);

/// TMssqlStatement – common base of the T-SQL statement classes here. At script level it runs
/// the grammar and binds; a statement whose tree holds a nested statement without a class of its
/// own, or whose parse stopped at a statement the grammar has no rule for yet, is left unparsed
/// without an error entry, so the fallback formatter lays it out as it did before.
class TMssqlStatement : public TCustomSqlStatement {
public:
    explicit TMssqlStatement(TDbVendor vendor);
    const char* ClassName() const override { return "TMssqlStatement"; }

    /// The grammar's parse; a parse that failed only for want of a rule leaves no entry.
    int DoCheckSyntax() override;
    /// The common binding: owner, clear, the root's tag, then Bind. A script-level statement
    /// whose tree holds a nested statement without a class stays unparsed (Parsed false, 0).
    int DoParseStatement(TCustomSqlStatement* owner) override;

    /// Set on the outermost statement while nested statements are made: one of them has no
    /// class of its own (it would be laid out by nobody).
    bool HoldsForeignStatement = false;

protected:
    /// The raw node tag the class binds.
    virtual TNodeTag OwnTag() const = 0;
    /// Copies the root's parts into the model; 0 on success.
    virtual int Bind() = 0;

    /// Makes and binds the statement of each wrapper of `items` (other items are skipped) and
    /// appends it to `out`. With `handDown` the statement also gets the terminator and the
    /// handlers a block hands down.
    void bindBody(TKx_List* items, std::vector<TCustomSqlStatement*>& out, bool handDown);
    /// Walks a body: each statement, then its terminator when not walked yet.
    static void iterateBody(const std::vector<TCustomSqlStatement*>& body, TKxVisitorAbs* visitor);
    /// The statement's text with its terminator after it, unless it is a block, the text ends
    /// with it already, or (with `unlessWalked`) the statement wrote it itself.
    static WideString withTerminator(TCustomSqlStatement* s, bool unlessWalked);
    /// The text of a body of a block: each statement's text, its unwalked terminator, CR LF.
    static WideString blockBodyText(const std::vector<TCustomSqlStatement*>& body);
    /// The text of a routine body: statements separated by one empty line.
    static WideString routineBodyText(const std::vector<TCustomSqlStatement*>& body);
    /// The blank-line rules of a body (InsertBlankLineInBatchSqls,
    /// NoEmptyLinesBetweenMultiSetStmts).
    static void bodyLineBreaks(const std::vector<TCustomSqlStatement*>& body);
    /// Lays each body statement out on a new line: `blockIndent` for a BEGIN ... END block,
    /// `otherIndent` for every other statement.
    void layoutBody(const std::vector<TCustomSqlStatement*>& body, int32_t blockIndent,
                    int32_t otherIndent);
};

/// Marks the word tokens among `tokens` that the grammar read as names (words usable as names,
/// such as GO, RETURNS or TRY) as keywords of their statement, so they take keyword case.
void MarkMssqlKeywords(std::initializer_list<TSourceToken*> tokens);
/// The same for every word among a node's raw tokens.
void MarkMssqlRawKeywords(TKx_Node* node);

/// Makes the statement object of a wrapper (`_TMssqlStmt.DoParse`), owned by the wrapper.
/// Returns 0 always; errors leave what was made.
int MakeNestedStatement(_TMssqlStmt* wrapper, TCustomSqlStatement* outer);
/// The statement object a wrapper made; nullptr when none.
TCustomSqlStatement* NestedStatementOf(TKx_Node* wrapper);

/// TMssqlUse – USE database.
class TMssqlUse : public TMssqlStatement {
public:
    explicit TMssqlUse(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlUse"; }
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The database name token; nullptr when none.
    TSourceToken* DatabaseToken = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlUse; }
    int Bind() override;
};

/// TMssqlGo – the batch separator GO.
class TMssqlGo : public TMssqlStatement {
public:
    explicit TMssqlGo(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlGo"; }
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Repeat count (1 unless a count token is written) and its token.
    int32_t RepeatCount = 1;
    TSourceToken* CountToken = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlGo; }
    int Bind() override;
};

/// TMssqlBlock – BEGIN ... END with its nested statements.
class TMssqlBlock : public TMssqlStatement {
public:
    explicit TMssqlBlock(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlBlock"; }
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;
    /// The nested statements in order; owned by their wrappers.
    std::vector<TCustomSqlStatement*> Statements;

protected:
    TNodeTag OwnTag() const override { return T_MssqlBlock; }
    int Bind() override;
    _TMssqlBlock* raw() const;
};

/// TMssqlIfElse – IF condition statement [ELSE statement], also WHILE condition statement.
class TMssqlIfElse : public TMssqlStatement {
public:
    explicit TMssqlIfElse(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlIfElse"; }
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;
    /// The condition; nullptr when absent.
    TKx_Node* Condition = nullptr;
    /// The branch wrappers (_TMssqlStmt), not statement objects; ElseStmt nullptr without ELSE.
    TKx_Node* ThenStmt = nullptr;
    TKx_Node* ElseStmt = nullptr;
    bool HasElse = false;
    bool IsWhile = false;

protected:
    TNodeTag OwnTag() const override { return T_MssqlIfelse; }
    int Bind() override;
    /// IF UPDATE(column) in a trigger: reports the column as one of the trigger table's.
    bool processFuncExpr(TKx_Node* node);
};

/// TMssqlTryCatch – BEGIN TRY ... END TRY BEGIN CATCH ... END CATCH.
class TMssqlTryCatch : public TMssqlStatement {
public:
    explicit TMssqlTryCatch(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlTryCatch"; }
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;
    std::vector<TCustomSqlStatement*> TryStatements;
    std::vector<TCustomSqlStatement*> CatchStatements;

protected:
    TNodeTag OwnTag() const override { return T_MssqlTryCatch; }
    int Bind() override;
    _TMssqlTryCatch* raw() const;
};

/// TMssqlReturn – RETURN [value or query].
class TMssqlReturn : public TMssqlStatement {
public:
    explicit TMssqlReturn(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlReturn"; }
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
    /// The returned value; nullptr for a bare RETURN.
    TKx_Node* ReturnValue = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlReturn; }
    int Bind() override;
};

/// TMssqlPrint – PRINT expression[, expression ...].
class TMssqlPrint : public TMssqlStatement {
public:
    explicit TMssqlPrint(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlPrint"; }
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
    /// The printed items as one expression (a comma chain for several); nullptr when none.
    TKx_Node* PrintExpr = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlPrint; }
    int Bind() override;
};

/// TMssqlDeclare – DECLARE of variables (also table variables) or of a cursor.
class TMssqlDeclare : public TMssqlStatement {
public:
    explicit TMssqlDeclare(TDbVendor vendor = DbVMssql);
    ~TMssqlDeclare() override;
    const char* ClassName() const override { return "TMssqlDeclare"; }
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;
    void p3_alignsubnode() override;
    /// 1 variables, 2 cursor.
    int32_t DeclareKind = 0;
    /// The _TMssql_declare_var items; nullptr for a cursor.
    TKx_List* Variables = nullptr;
    TSourceToken* CursorName = nullptr;
    TKx_DummyNode* CursorOptions = nullptr;
    TKx_List* CursorWords = nullptr;
    /// The cursor's query; owned.
    TSelectSqlStatement* CursorSelect = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlDeclare; }
    int Bind() override;
};

/// Shared by procedures and functions: the parameter list's text, walk and layout.
class TMssqlRoutine : public TMssqlStatement {
public:
    using TMssqlStatement::TMssqlStatement;
    /// Nothing: the leading commas of the parameters move left once the list is placed.
    void p3_align() override;

protected:
    /// The parameter text: each parameter followed by the next one's separator.
    static WideString parametersText(TKx_List* parameters);
    static void iterateParameters(TKx_List* parameters, TKxVisitorAbs* visitor);
    void parametersLineBreaks(TKx_List* parameters, TSourceToken* openParen,
                              TSourceToken* closeParen);
    void layoutParameters(TKx_List* parameters, bool commentOpensLine);
    void pullLeadingCommas(TKx_List* parameters);
    TKx_List* RoutineParameters = nullptr;
};

/// TMssqlCreateProcedure – CREATE or ALTER PROCEDURE.
class TMssqlCreateProcedure : public TMssqlRoutine {
public:
    explicit TMssqlCreateProcedure(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlCreateProcedure"; }
    WideString GetName() const override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;
    std::vector<TCustomSqlStatement*> Statements;
    TSourceToken* ProcToken = nullptr;
    TKx_Attr* ProcName = nullptr;
    int32_t ForReplication = 0;
    TSourceToken* NumberToken = nullptr;
    TKx_List* Parameters = nullptr;
    TSourceToken* CreateToken = nullptr;
    bool HasParens = false;

protected:
    TNodeTag OwnTag() const override { return T_MssqlCreateprocedure; }
    int Bind() override;
    _TMssqlCreateProcedure* raw() const;
    /// Raw token positions: the ";" of a number, "(" and ")", and AS.
    TSourceToken* rawToken(int i) const;
    TSourceToken* openParen() const;
    TSourceToken* closeParen() const;
    TSourceToken* asToken() const;
};

/// TMssqlCreateFunction – CREATE or ALTER FUNCTION of the three kinds.
class TMssqlCreateFunction : public TMssqlRoutine {
public:
    explicit TMssqlCreateFunction(TDbVendor vendor = DbVMssql);
    ~TMssqlCreateFunction() override;
    const char* ClassName() const override { return "TMssqlCreateFunction"; }
    WideString GetName() const override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;
    TKx_Attr* FunctionName = nullptr;
    TKx_TypeName* ReturnType = nullptr;
    TKx_List* Parameters = nullptr;
    TKxUDFType UdfType = uftScalar;
    int32_t BodyKind = 0;
    TSourceToken* CreateToken = nullptr;
    TSourceToken* AsToken = nullptr;
    TKx_DummyNode* ReturnsTable = nullptr;
    /// The body: a block or a RETURN statement, bound to the raw body node; owned.
    TMssqlBlock* BodyBlock = nullptr;
    TMssqlReturn* BodyReturn = nullptr;
    TSourceToken* TableVariable = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlCreatefunction; }
    int Bind() override;
    _TMssqlCreateFunction* raw() const;
    TSourceToken* rawToken(int i) const;
    TCustomSqlStatement* body() const;
};

/// TMssqlCreateTrigger – CREATE or ALTER TRIGGER (DML and DDL triggers).
class TMssqlCreateTrigger : public TMssqlStatement {
public:
    explicit TMssqlCreateTrigger(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlCreateTrigger"; }
    WideString GetName() const override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;
    /// The trigger's table name token: INSERTED and DELETED in the body are linked to it.
    bool GetTriggeredTableToken(TSourceToken*& token) const override;
    void SetTableToken(TSourceToken* token) { TableToken = token; }
    std::vector<TCustomSqlStatement*> BodyStatements;
    TSourceToken* TableToken = nullptr;
    TKx_Attr* TriggerName = nullptr;
    TKx_Attr* TableName = nullptr;
    std::vector<TSourceToken*> EventTokens;
    /// 0 FOR, 1 AFTER, 2 INSTEAD OF.
    int32_t FiringMode = 0;
    TMssqlTriggerType TriggerType = mttDMLTrigger;

protected:
    TNodeTag OwnTag() const override { return T_MssqlCreatetrigger; }
    int Bind() override;
    _TMssqlCreatetrigger* raw() const;
};

}  // namespace zant
