// The T-SQL statement classes of control of flow, declarations and routines: each binds one
// raw node of the SQL Server grammar into its model, fires the token events, rebuilds its text,
// walks its parts for visitors and lays its tokens out through the p3_ hooks. Nested statements
// of a body are made from their _TMssqlStmt wrappers and bound from the tree of the outer parse,
// never parsed again. No output here: layout only sets token attributes.
#pragma once

#include <initializer_list>
#include <memory>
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
class TKx_AttrList;
class TKx_Attr;
class TKx_DummyNode;
class TKx_FuncCall;
class TKx_TypeName;
class TKxCustomExpression;
class TKxTopClause;
class TKxExpressionList;
class TKxNameList;
class TQuorinParser;
class TMssqlReceive;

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

    /// The grammar's parse. A refusal of a form no rule reads gets a warning entry that names
    /// the form instead of a syntax error. When every refused statement lies in a body (block,
    /// branch, routine, TRY or CATCH), the tree is kept: the refused ones are error statements
    /// laid out in place by the fallback formatter, the entries stay, and the rest of the
    /// statement keeps its own layout (ErrorsHeldInPlace). Otherwise the whole statement goes to
    /// the fallback formatter with its entries.
    int DoCheckSyntax() override;
    /// The common binding: owner, clear, the root's tag, then Bind. A script-level statement
    /// whose tree holds a nested statement without a class stays unparsed (Parsed false, 0).
    int DoParseStatement(TCustomSqlStatement* owner) override;
    bool KeepsRecoveredTree() const override { return true; }
    bool isnotParsedOrParseError() const override;

    /// Set on the outermost statement while nested statements are made: one of them has no
    /// class of its own (it would be laid out by nobody).
    bool HoldsForeignStatement = false;
    /// Set by DoCheckSyntax: the entries belong to error statements of the tree, which lay
    /// themselves out; the statement is laid out by its class all the same.
    bool ErrorsHeldInPlace = false;

protected:
    /// The raw node tag the class binds.
    virtual TNodeTag OwnTag() const = 0;
    /// Whether every word among the root's raw tokens takes keyword case; false for statements
    /// whose raw tokens hold names as well.
    virtual bool MarksRawWords() const { return true; }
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
    /// Makes the printer TMssqlUsePP (engine/printers) once.
    void CreatePP() override;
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
    /// Makes the printer TMssqlGoPP (engine/printers) once.
    void CreatePP() override;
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
    /// Makes the printer TMssqlBlockPP (engine/printers) once.
    void CreatePP() override;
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
    /// Makes the printer TMssqlIfElsePP (engine/printers) once.
    void CreatePP() override;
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
    /// Makes the printer TMssqlReturnPP (engine/printers) once.
    void CreatePP() override;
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
    /// Makes the printer TMssqlPrintPP (engine/printers) once.
    void CreatePP() override;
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
    /// Makes the printer TMssqlDeclarePP (engine/printers) once.
    void CreatePP() override;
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
    /// Makes the printer TMssqlCreateProcedurePP (engine/printers) once.
    void CreatePP() override;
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
    /// Makes the printer TMssqlCreateFunctionPP (engine/printers) once.
    void CreatePP() override;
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
    /// The returned table's columns take the CREATE TABLE alignment options.
    void p3_alignsubnode() override;

protected:
    TNodeTag OwnTag() const override { return T_MssqlCreatefunction; }
    int Bind() override;
    _TMssqlCreateFunction* raw() const;
    TSourceToken* rawToken(int i) const;
    TCustomSqlStatement* body() const;
    /// The column definitions and constraints of RETURNS @t TABLE (...); nullptr for the other
    /// kinds.
    TKx_List* returnsTableColumns() const;
};

/// TMssqlCreateTrigger – CREATE or ALTER TRIGGER (DML and DDL triggers).
class TMssqlCreateTrigger : public TMssqlStatement {
public:
    explicit TMssqlCreateTrigger(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlCreateTrigger"; }
    /// Makes the printer TMssqlCreateTriggerPP (engine/printers) once.
    void CreatePP() override;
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

// ---------------------------------------------------------------------------------------------
// SET, EXECUTE and the execution context (mssqlstmt_exec.cpp)

/// TMssqlSet – SET of a variable, of a cursor variable, an option command held as its tokens,
/// or an xml method call on a variable.
class TMssqlSet : public TMssqlStatement {
public:
    explicit TMssqlSet(TDbVendor vendor = DbVMssql);
    ~TMssqlSet() override;
    const char* ClassName() const override { return "TMssqlSet"; }
    /// Makes the printer TMssqlSetPP (engine/printers) once.
    void CreatePP() override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;
    TKxMssqlSetType SetKind = mstUnknown;
    /// The cursor form's query; owned.
    TSelectSqlStatement* CursorQueryStmt = nullptr;
    /// The raw node's parts (not owned).
    TKx_Attr* Variable = nullptr;
    TKx_Node* ValueExpr = nullptr;
    TKx_FuncCall* XmlMethodCall = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlSet; }
    bool MarksRawWords() const override { return false; }
    int Bind() override;
    /// The cursor options written between CURSOR and FOR, in source order.
    std::vector<TSourceToken*> cursorOptions() const;
};

/// TMssqlExecute – EXEC of a procedure, of a string command, or a bare procedure call. The SQL
/// of a string command is parsed by a facade of its own (its objects are reported as this
/// statement's) and laid out in place.
class TMssqlExecute : public TMssqlStatement {
public:
    explicit TMssqlExecute(TDbVendor vendor = DbVMssql);
    ~TMssqlExecute() override;
    const char* ClassName() const override { return "TMssqlExecute"; }
    /// Makes the printer TMssqlExecutePP (engine/printers) once.
    void CreatePP() override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_align() override;
    void p3_subnode() override;
    /// The facade of the nested parse, made on first use and freed when the string is done.
    TQuorinParser* getParser();
    /// Copies of the nested facade's tokens, owned by this statement; the list does not own them.
    TSourceTokenList* CloneTokens();
    TSourceToken* ReturnVariable = nullptr;
    TKx_Attr* ProcName = nullptr;
    TSourceToken* ProcVariable = nullptr;
    /// Procedure form: TKx_MssqlExecParam items; string form: the string pieces.
    TKx_List* Params = nullptr;
    /// False for the bare form.
    bool BoundFromNode = false;
    TKxMssqlExecType ExecKind = metExecSp;

protected:
    TNodeTag OwnTag() const override { return T_MssqlExecute; }
    int Bind() override;
    void bindBareForm();
    /// The first token after the procedure name of a call without EXEC that cannot stand in an
    /// argument list; nullptr when the arguments read as EXECUTE reads them.
    TSourceToken* bareFormRefusal() const;
    void parseNestedSql();
    void copyObjectTokens(TCustomSqlStatement* nested);
    /// The text of a bare call: its tokens as they stand, the comments above it first.
    WideString bareCallText();
    /// The one string piece a string command (or a procedure's only argument) holds; nullptr
    /// when there is none of more than 4 characters.
    TSourceToken* nestedSqlLiteral() const;

private:
    std::unique_ptr<TQuorinParser> parser_;
    std::unique_ptr<TSourceTokenList> clones_;
};

/// TMssqlExecuteAs – EXECUTE AS a context, optionally after a string command.
class TMssqlExecuteAs : public TMssqlStatement {
public:
    explicit TMssqlExecuteAs(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlExecuteAs"; }
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

protected:
    TNodeTag OwnTag() const override { return T_MssqlExecuteAs; }
    int Bind() override;
    std::vector<TSourceToken*> words(bool withStrings) const;
};

/// TMssqlRevert – REVERT [WITH COOKIE = @variable].
class TMssqlRevert : public TMssqlStatement {
public:
    explicit TMssqlRevert(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlRevert"; }
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

protected:
    TNodeTag OwnTag() const override { return T_MssqlRevert; }
    int Bind() override;
    std::vector<TSourceToken*> words() const;
};

// ---------------------------------------------------------------------------------------------
// Transaction, cursor, jump and error statements (mssqlstmt_small.cpp)

/// Common part of the small statements written as a run of words: the text is the words joined
/// by one blank, the walk offers them in order.
class TMssqlWordStatement : public TMssqlStatement {
public:
    using TMssqlStatement::TMssqlStatement;
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The statement's words in source order (absent ones left out).
    std::vector<TSourceToken*> wordTokens() const { return words(); }

protected:
    virtual std::vector<TSourceToken*> words() const = 0;
};

/// TMssqlBeginTran – BEGIN [DISTRIBUTED] TRAN[SACTION] [name [WITH MARK ['description']]].
class TMssqlBeginTran : public TMssqlWordStatement {
public:
    explicit TMssqlBeginTran(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlBeginTran"; }
    void CreatePP() override;
    TSourceToken* TransactionName = nullptr;
    TSourceToken* MarkDescription = nullptr;
    bool WithMark = false;
    bool Distributed = false;

protected:
    TNodeTag OwnTag() const override { return T_MssqlBeginTran; }
    int Bind() override;
    std::vector<TSourceToken*> words() const override;
};

/// TMssqlSaveTran – SAVE [TRAN | TRANSACTION] [savepoint].
class TMssqlSaveTran : public TMssqlWordStatement {
public:
    explicit TMssqlSaveTran(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlSaveTran"; }
    void CreatePP() override;
    int32_t KindNumber = 0;
    TSourceToken* SavepointName = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlSaveTrans; }
    int Bind() override;
    std::vector<TSourceToken*> words() const override;
};

/// TMssqlCommit – COMMIT [WORK | TRAN | TRANSACTION] [name]; also ROLLBACK (TMssqlRollback).
class TMssqlCommit : public TMssqlWordStatement {
public:
    explicit TMssqlCommit(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlCommit"; }
    void CreatePP() override;
    TSourceToken* WorkWord = nullptr;
    TSourceToken* TransactionWord = nullptr;
    TSourceToken* TransactionName = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlCommit; }
    int Bind() override;
    std::vector<TSourceToken*> words() const override;
};

class TMssqlRollback : public TMssqlCommit {
public:
    explicit TMssqlRollback(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlRollback"; }

protected:
    TNodeTag OwnTag() const override { return T_MssqlRollback; }
};

/// TMssqlOpen – OPEN [GLOBAL] cursor; TMssqlClose and TMssqlDeallocate the same for CLOSE and
/// DEALLOCATE.
class TMssqlOpen : public TMssqlWordStatement {
public:
    explicit TMssqlOpen(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlOpen"; }
    TSourceToken* Keyword = nullptr;
    TSourceToken* GlobalWord = nullptr;
    TSourceToken* CursorWord = nullptr;
    TSourceToken* CursorName = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlOpen; }
    bool MarksRawWords() const override { return false; }
    int Bind() override;
    std::vector<TSourceToken*> words() const override;
};

class TMssqlClose : public TMssqlOpen {
public:
    explicit TMssqlClose(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlClose"; }

protected:
    TNodeTag OwnTag() const override { return T_MssqlClose; }
};

class TMssqlDeallocate : public TMssqlOpen {
public:
    explicit TMssqlDeallocate(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlDeallocate"; }

protected:
    TNodeTag OwnTag() const override { return T_MssqlDeallocate; }
    int Bind() override;
};

/// TMssqlLabel – a label definition (name:).
class TMssqlLabel : public TMssqlWordStatement {
public:
    explicit TMssqlLabel(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlLabel"; }

protected:
    TNodeTag OwnTag() const override { return T_MssqlLabel; }
    bool MarksRawWords() const override { return false; }
    int Bind() override;
    std::vector<TSourceToken*> words() const override;
};

/// TMssqlGoTo – GOTO label.
class TMssqlGoTo : public TMssqlWordStatement {
public:
    explicit TMssqlGoTo(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlGoTo"; }

protected:
    TNodeTag OwnTag() const override { return T_MssqlGoto; }
    int Bind() override;
    std::vector<TSourceToken*> words() const override;
};

/// TMssqlContinue – CONTINUE; TMssqlBreak – BREAK.
class TMssqlContinue : public TMssqlWordStatement {
public:
    explicit TMssqlContinue(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlContinue"; }

protected:
    TNodeTag OwnTag() const override { return T_MssqlContinue; }
    int Bind() override { return 0; }
    std::vector<TSourceToken*> words() const override;
};

class TMssqlBreak : public TMssqlContinue {
public:
    explicit TMssqlBreak(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlBreak"; }

protected:
    TNodeTag OwnTag() const override { return T_MssqlBreak; }
};

/// TMssqlRaiserror – RAISERROR (arguments) [WITH options], and the two forms without
/// parentheses.
class TMssqlRaiserror : public TMssqlStatement {
public:
    explicit TMssqlRaiserror(TDbVendor vendor = DbVMssql);
    ~TMssqlRaiserror() override;
    const char* ClassName() const override { return "TMssqlRaiserror"; }
    /// Makes the printer TMssqlRaiserrorPP (engine/printers) once.
    void CreatePP() override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
    /// Over the raw node's lists; owned.
    TKxExpressionList* ArgumentList = nullptr;
    TKxNameList* OptionList = nullptr;
    /// The operands of the third form as one comma chain; owned through the statement tree.
    TKx_Node* OperandExpr = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlRaiserror; }
    int Bind() override;
};

/// TMssqlThrow – THROW [number, message, state]; the three arguments are read from the raw
/// node when asked.
class TMssqlThrow : public TMssqlStatement {
public:
    explicit TMssqlThrow(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlThrow"; }
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The texts of the error number, message and state; empty for a THROW without them or
    /// without a tree of its own.
    WideString Geterror_number();
    WideString Geterror_message();
    WideString Geterror_state();

protected:
    TNodeTag OwnTag() const override { return T_MssqlThrow; }
    int Bind() override { return 0; }
};

/// TMssqlFetch – FETCH [orientation FROM] [GLOBAL] cursor [INTO variables].
class TMssqlFetch : public TMssqlStatement {
public:
    explicit TMssqlFetch(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlFetch"; }
    /// Makes the printer TMssqlFetchPP (engine/printers) once.
    void CreatePP() override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
    TSourceToken* FetchToken = nullptr;
    TKx_DummyNode* Orientation = nullptr;
    TSourceToken* CursorName = nullptr;
    bool IsGlobal = false;
    TKx_Node* IntoClause = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlFetch; }
    bool MarksRawWords() const override { return false; }
    int Bind() override;
};

/// TMssqlWaitFor – WAITFOR DELAY value or TIME value. The form that waits for a RECEIVE is
/// left to the fallback formatter: RECEIVE has no class of its own yet.
class TMssqlWaitFor : public TMssqlStatement {
public:
    explicit TMssqlWaitFor(TDbVendor vendor = DbVMssql);
    ~TMssqlWaitFor() override;
    const char* ClassName() const override { return "TMssqlWaitFor"; }
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The RECEIVE laid out after the opening parenthesis.
    void p3_subnode() override;
    void SetreceiveStmt(std::unique_ptr<TMssqlReceive> value) { receiveStmt = std::move(value); }
    /// The RECEIVE waited for; owned; made anew by each binding; nullptr without one.
    std::unique_ptr<TMssqlReceive> receiveStmt;
    void SetTimeout(const WideString& value) { Timeout = value; }
    void SetTime_to_execute(const WideString& value) { Time_to_execute = value; }
    void SetTime_to_pass(const WideString& value) { Time_to_pass = value; }
    WideString Timeout;
    WideString Time_to_execute;
    WideString Time_to_pass;

protected:
    TNodeTag OwnTag() const override { return T_MssqlWaitfor; }
    int Bind() override;
};

// ---------------------------------------------------------------------------------------------
// DROP, TRUNCATE, UPDATETEXT, statements held as tokens (mssqlstmt_ddl.cpp)

/// TMssqlDropTable – DROP TABLE names; each name is reported as a dropped table.
class TMssqlDropTable : public TMssqlStatement {
public:
    explicit TMssqlDropTable(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlDropTable"; }
    /// Makes the printer TMssqlDropTablePP (engine/printers) once.
    void CreatePP() override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    TKx_Attr* FirstTableName = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlDropTable; }
    int Bind() override;
};

/// TMssqlDropView – DROP VIEW names; each name is reported as a view.
class TMssqlDropView : public TMssqlStatement {
public:
    explicit TMssqlDropView(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlDropView"; }
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

protected:
    TNodeTag OwnTag() const override { return T_MssqlDropView; }
    int Bind() override;
    WideString text(bool pretty);
};

/// TMssqlDropIndex – DROP [JOIN] INDEX items [WITH (options)].
class TMssqlDropIndex : public TMssqlStatement {
public:
    explicit TMssqlDropIndex(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlDropIndex"; }
    void clear() override;
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    TKx_List* IndexItems = nullptr;
    TKx_List* Options = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlDropIndex; }
    int Bind() override;
    WideString text(bool pretty);
};

/// TMssqlDropNames – DROP PROCEDURE, FUNCTION, TYPE or TRIGGER names: the dropped names are
/// kept in `Names` and reported as nothing else. The statement type tells the four apart.
class TMssqlDropNames : public TMssqlStatement {
public:
    explicit TMssqlDropNames(TDbVendor vendor, TSqlStatementType type, TNodeTag tag,
                             const char* className);
    ~TMssqlDropNames() override;
    const char* ClassName() const override { return className_; }
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The dropped names in source order, not owned (the raw tree owns them); filled by
    /// binding, emptied by clear.
    TKx_AttrList* Names = nullptr;

protected:
    TNodeTag OwnTag() const override { return tag_; }
    int Bind() override;

private:
    TNodeTag tag_;
    const char* className_;
};

/// TMssqlDropProcedure – DROP PROC[EDURE] names.
class TMssqlDropProcedure : public TMssqlDropNames {
public:
    explicit TMssqlDropProcedure(TDbVendor vendor = DbVMssql)
        : TMssqlDropNames(vendor, sstMssqlDropProcedure, T_MssqlDropProcedure,
                          "TMssqlDropProcedure") {}
};

/// TMssqlDropFunction – DROP FUNCTION names.
class TMssqlDropFunction : public TMssqlDropNames {
public:
    explicit TMssqlDropFunction(TDbVendor vendor = DbVMssql)
        : TMssqlDropNames(vendor, sstMssqlDropFunction, T_MssqlDropFunction,
                          "TMssqlDropFunction") {}
};

/// TMssqlDropType – DROP TYPE names.
class TMssqlDropType : public TMssqlDropNames {
public:
    explicit TMssqlDropType(TDbVendor vendor = DbVMssql)
        : TMssqlDropNames(vendor, sstMssqlDropType, T_MssqlDropType, "TMssqlDropType") {}
};

/// TMssqlDropTrigger – DROP TRIGGER names [ON DATABASE | ON ALL SERVER].
class TMssqlDropTrigger : public TMssqlDropNames {
public:
    explicit TMssqlDropTrigger(TDbVendor vendor = DbVMssql)
        : TMssqlDropNames(vendor, sstMssqlDropTrigger, T_MssqlDropTrigger,
                          "TMssqlDropTrigger") {}
};

/// TMssqlDropDbObject – DROP of every other object kind (SCHEMA, SYNONYM, LOGIN …), kept as
/// its tokens; the recogniser gives it the type of the kind it saw.
class TMssqlDropDbObject : public TMssqlStatement {
public:
    explicit TMssqlDropDbObject(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlDropDbObject"; }
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    /// Every raw token but the semicolon, blanks and comments included.
    void Iterate(TKxVisitorAbs* visitor) override;

protected:
    TNodeTag OwnTag() const override { return T_MssqlDropDbObject; }
    bool MarksRawWords() const override { return false; }
    int Bind() override;
};

/// TMssqlDisableTrigger – DISABLE or ENABLE TRIGGER {ALL | names} ON {object | DATABASE |
/// ALL SERVER}; an ENABLE at script level has the type sstMssqlEnableTrigger.
class TMssqlDisableTrigger : public TMssqlStatement {
public:
    explicit TMssqlDisableTrigger(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlDisableTrigger"; }
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;

protected:
    TNodeTag OwnTag() const override { return T_MssqlDisableTrigger; }
    int Bind() override;
};

/// TMssqlGrant – GRANT {ALL [PRIVILEGES] | permissions} [ON securable [(columns)] |
/// (columns) ON securable] TO principals [WITH GRANT OPTION] [AS principal]. No name is
/// reported: GRANT names no table or column of the statement's objects.
class TMssqlGrant : public TMssqlStatement {
public:
    explicit TMssqlGrant(TDbVendor vendor = DbVMssql);
    ~TMssqlGrant() override;
    const char* ClassName() const override { return "TMssqlGrant"; }
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The principals after TO, not owned (the raw tree owns them); filled by binding.
    TKx_AttrList* Grantees = nullptr;
    /// The securable of the ON clause; nullptr without ON.
    TKx_Node* Securable = nullptr;
    /// The column names of the ON clause; nullptr without them.
    TKx_List* Columns = nullptr;
    /// The permissions (_TMssqlPermission); nullptr for GRANT ALL.
    TKx_List* Permissions = nullptr;
    /// GRANT ALL; WITH GRANT OPTION.
    bool IsAll = false;
    bool WithGrantOption = false;
    /// The principal of the AS clause; empty without one.
    WideString AsPrincipal;

protected:
    TNodeTag OwnTag() const override { return T_MssqlGrant; }
    int Bind() override;
};

/// TMssqlBulkInsert – BULK INSERT table FROM 'file' [WITH (option, ...)]; the table is reported
/// as a table of the statement.
class TMssqlBulkInsert : public TMssqlStatement {
public:
    explicit TMssqlBulkInsert(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlBulkInsert"; }
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// FROM and WITH on lines of their own; the parentheses of the options each on a line of
    /// its own.
    void p3_linebreak() override;
    /// Each option on a new line, one indent right of the opening parenthesis.
    void p3_subnode() override;

protected:
    TNodeTag OwnTag() const override { return T_MssqlBulkInsert; }
    int Bind() override;
    WideString text(bool pretty);
};

/// The column list of a table type or of a function's RETURNS @t TABLE: column definitions of
/// `list` become fields of `table` (lftColumn; names typed ttObjField), table constraints its
/// constraints; constraints are bound against `table` on behalf of `statement`.
void bindTableElements(TCustomSqlStatement* statement, TKxTable* table, TKx_List* list);
/// The text of the columns and then the constraints of `table`, one a line, comma-separated.
WideString tableElementsText(TKxTable* table, TDbVendor vendor);
/// Walks the columns of `table`, then its constraints (with the comma before the first).
void iterateTableElements(TKxTable* table, TKxVisitorAbs* visitor);
/// The line breaks of a column list in parentheses, under the CREATE TABLE options.
void tableElementsLineBreaks(TKxTable* table, TSourceToken* open, TSourceToken* close);
/// Stacked columns aligned to the right under Createtable_Fieldlist_Style_option.
void alignTableElementsRight(TKxTable* table);

/// TMssqlCreateType – CREATE TYPE name FROM base type [[NOT] NULL] | EXTERNAL NAME assembly |
/// AS TABLE (columns and constraints). The table form keeps its columns and constraints in the
/// target table, as CREATE TABLE does.
class TMssqlCreateType : public TMssqlStatement {
public:
    explicit TMssqlCreateType(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlCreateType"; }
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Adds a field to the target table for each column definition of `list` and a constraint
    /// for each table constraint; binding empties the table's lists first.
    void analyzeElementList(TKx_List* list);
    /// The table form lays its column list out as CREATE TABLE does, under the same options.
    void p3_linebreak() override;
    void p3_subnode() override;
    void p3_alignsubnode() override;

protected:
    TNodeTag OwnTag() const override { return T_MssqlCreateType; }
    int Bind() override;
};

/// TMssqlCreateStatistics – CREATE STATISTICS name ON table (columns) [WHERE condition]; its
/// parts are read from the raw node when asked. Nothing is reported.
class TMssqlCreateStatistics : public TMssqlStatement {
public:
    explicit TMssqlCreateStatistics(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlCreateStatistics"; }
    /// The statement's words joined by single blanks (no blank around a dot or inside the
    /// parentheses).
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The raw node's parts; nullptr without a tree of the statement's own.
    TKx_Node* getstatistics_name();
    TKx_Node* gettable_name();
    TKx_List* getlstColumnlist();
    TKx_Node* getfilter_predicate();

protected:
    TNodeTag OwnTag() const override { return T_MssqlCreatestatistics; }
    int Bind() override;
};

/// TMssqlEndConversation – END CONVERSATION handle [WITH CLEANUP | WITH ERROR = n DESCRIPTION =
/// text]; its words on one line. Nothing is reported.
class TMssqlEndConversation : public TMssqlStatement {
public:
    explicit TMssqlEndConversation(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlEndConversation"; }
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

protected:
    TNodeTag OwnTag() const override { return T_MssqlEndConversation; }
    int Bind() override;
    WideString text(bool pretty);
};

/// TMssqlBeginDialog – BEGIN DIALOG [CONVERSATION] handle FROM SERVICE s TO SERVICE 't'
/// [, instance] [ON CONTRACT c] [WITH options]; FROM, TO, ON and WITH each start a line.
class TMssqlBeginDialog : public TMssqlStatement {
public:
    explicit TMssqlBeginDialog(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlBeginDialog"; }
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    /// The WITH options laid out on a new line, one indent in.
    void p3_subnode() override;

protected:
    TNodeTag OwnTag() const override { return T_MssqlBeginDialog; }
    int Bind() override;
    WideString text(bool pretty);
};

/// TMssqlSendOnConversation – SEND ON CONVERSATION handle [MESSAGE TYPE name [(body)]]; MESSAGE
/// starts a line of its own.
class TMssqlSendOnConversation : public TMssqlStatement {
public:
    explicit TMssqlSendOnConversation(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlSendOnConversation"; }
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;

protected:
    TNodeTag OwnTag() const override { return T_MssqlSendOnConversation; }
    int Bind() override;
    WideString text(bool pretty);
};

/// TMssqlReceive – RECEIVE [TOP (n)] columns FROM queue [INTO table variable] [WHERE condition];
/// its columns are the statement's fields, bound like a select list.
class TMssqlReceive : public TMssqlStatement {
public:
    explicit TMssqlReceive(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlReceive"; }
    void BuildSql() override;
    /// Nothing at all (not even the visitor's frame) without a RECEIVE tree.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// FROM, INTO and WHERE each start a line, as in the statement's text.
    void p3_linebreak() override;
    void Settopclause(TKxTopClause* value) { topclause = value; }
    void SetIntoClause(TKxCustomExpression* value) { IntoClause = value; }
    void SetWhereClause(TKxCustomExpression* value) { WhereClause = value; }
    void SetqueueName(TKx_Attr* value) { queueName = value; }
    /// The TOP clause; nullptr without one. Set by binding.
    TKxTopClause* topclause = nullptr;
    /// The INTO variables joined into one expression; nullptr without INTO. Set by binding.
    TKxCustomExpression* IntoClause = nullptr;
    /// The WHERE condition, kept apart from the base class's WHERE expression; nullptr without
    /// WHERE. Set by binding.
    TKxCustomExpression* WhereClause = nullptr;
    /// The queue; no event is fired for it. Set by binding.
    TKx_Attr* queueName = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlReceive; }
    int Bind() override;
};

/// TMssqlTruncateTable – TRUNCATE TABLE name; the name is reported as a table.
class TMssqlTruncateTable : public TMssqlStatement {
public:
    explicit TMssqlTruncateTable(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlTruncateTable"; }
    void clear() override;
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    TSourceToken* TruncateToken = nullptr;
    TSourceToken* TableToken = nullptr;
    TKx_Attr* TableName = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MSsqlTruncateTable; }
    int Bind() override;
};

/// TMssqlWriteText – WRITETEXT [BULK] table.column pointer [WITH LOG] data; the column is bound
/// as a field of the statement.
class TMssqlWriteText : public TMssqlStatement {
public:
    explicit TMssqlWriteText(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlWriteText"; }
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The texts of the column, the text pointer and the data; empty without a tree.
    WideString GetTableColumn();
    WideString getText_ptr();
    WideString getWriteData();

protected:
    TNodeTag OwnTag() const override { return T_MssqlWriteText; }
    int Bind() override;
};

/// TMssqlUpdateText – UPDATETEXT column pointer offset length [data | column pointer].
class TMssqlUpdateText : public TMssqlStatement {
public:
    explicit TMssqlUpdateText(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlUpdateText"; }
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;

protected:
    TNodeTag OwnTag() const override { return T_MssqlUpdateText; }
    int Bind() override;
    WideString text(bool pretty);
};

/// TMssqlDummyStmt – a statement kept as its tokens (DBCC, BACKUP, RESTORE, REVOKE, READTEXT,
/// CHECKPOINT, OPEN and CLOSE SYMMETRIC KEY, WITH XMLNAMESPACES, DROP of other kinds); the type
/// comes from the raw node's tag.
class TMssqlDummyStmt : public TMssqlStatement {
public:
    explicit TMssqlDummyStmt(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlDummyStmt"; }
    /// Makes the printer TMssqlDummyStmtPP (engine/printers) once.
    void CreatePP() override;
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    TSourceToken* GetStartToken() override;
    TSourceToken* GetEndToken() override;

protected:
    /// Any tag: the statement type follows it.
    TNodeTag OwnTag() const override;
    bool MarksRawWords() const override { return false; }
    int Bind() override;
};

/// TMssqlStmtStub – a statement known by its leading words only (ALTER LOGIN, CREATE
/// CERTIFICATE, SETUSER ...); TMssqlUpdateStatistics – UPDATE STATISTICS. Both are kept as their
/// raw tokens.
class TMssqlStmtStub : public TMssqlStatement {
public:
    explicit TMssqlStmtStub(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlStmtStub"; }
    void BuildSql() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

protected:
    TNodeTag OwnTag() const override { return T_MssqlStmtStub; }
    bool MarksRawWords() const override { return false; }
    int Bind() override;
    WideString text(bool pretty);
};

class TMssqlUpdateStatistics : public TMssqlStmtStub {
public:
    explicit TMssqlUpdateStatistics(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlUpdateStatistics"; }

protected:
    TNodeTag OwnTag() const override { return T_Mssqlupdatestatistics; }
};

/// TMssqlErrorStmt – a statement in a body that the grammar skipped by its error recovery: it
/// claims the run of skipped tokens, and the ";" that ends them, and reproduces them as written.
class TMssqlErrorStmt : public TMssqlStatement {
public:
    explicit TMssqlErrorStmt(TDbVendor vendor = DbVMssql);
    const char* ClassName() const override { return "TMssqlErrorStmt"; }
    /// Makes the printer TMssqlErrprStmtPP (engine/printers) once.
    void CreatePP() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Whether a comment belongs before the first token, after the last one, and whether a
    /// blank stands right before the first one.
    bool GetIsCmtBeforeStmt() const;
    bool GetIsCmtAfterStmt() const;
    bool GetIsSpaceBeforeStmt() const;
    /// Lays the claimed tokens out as the fallback formatter lays the statement's text out, in
    /// place: the line breaks and the columns (from the statement's first word) it gives, and the
    /// letter case of its words. Without a usable result the tokens keep the default spacing.
    void p3_space() override;

protected:
    TNodeTag OwnTag() const override { return T_ErrorStmt; }
    bool MarksRawWords() const override { return false; }
    int Bind() override;
    /// The facade's token list the claimed tokens belong to; nullptr when none.
    TSourceTokenList* scriptTokens() const;
};

/// TMssqlWithas – a common-table-expression part and its query, nested in a body.
class TMssqlWithas : public TMssqlStatement {
public:
    explicit TMssqlWithas(TDbVendor vendor = DbVMssql);
    ~TMssqlWithas() override;
    const char* ClassName() const override { return "TMssqlWithas"; }
    /// Makes the printer TMssqlWithasPP (engine/printers) once.
    void CreatePP() override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
    TKx_Node* CtePart = nullptr;
    /// The query; owned.
    TSelectSqlStatement* QueryStmt = nullptr;

protected:
    TNodeTag OwnTag() const override { return T_MssqlWithas; }
    int Bind() override;
};

}  // namespace zant
