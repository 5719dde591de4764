// The printers of the SQL Server statements and nodes: routines (CREATE PROCEDURE, FUNCTION and
// TRIGGER), BEGIN ... END, DECLARE, RETURN and their parameter, variable and default items;
// IF ... ELSE and WHILE, SET, EXECUTE, PRINT, USE, GO, FETCH, WITH ... AS, RAISERROR, DROP
// TABLE, the transaction statements, the statements kept as tokens, the statements the grammar skipped and the wrapper of a
// nested statement. Each is created by its owner class's CreatePP and builds the owner's text in
// one string; no token of the owner is dropped, reordered or changed.
#pragma once

#include <vector>

#include "printers/basepp.h"

namespace zant {

class TMssqlBeginTran;
class TMssqlBlock;
class TMssqlCommit;
class TMssqlCreateFunction;
class TMssqlCreateProcedure;
class TMssqlCreateTrigger;
class TMssqlDeclare;
class TMssqlDropTable;
class TMssqlDummyStmt;
class TMssqlErrorStmt;
class TMssqlExecute;
class TMssqlFetch;
class TMssqlGo;
class TMssqlIfElse;
class TMssqlPrint;
class TMssqlRaiserror;
class TMssqlReturn;
class TMssqlSaveTran;
class TMssqlSet;
class TMssqlUse;
class TMssqlWithas;
class _TMssqlStmt;
class _TMssql_ParameterDecl;
class _TMssql_declare_var;
class _TMssql_opt_declaration_expr;

class TCustomSqlStatement;
class TKx_List;

/// TMssqlCreateProcedurePP – CREATE (or ALTER) PROCEDURE: the parameters one a line under the
/// procedure's name, AS on its own line, the body indented by IdentLen.
class TMssqlCreateProcedurePP : public TPrinter<TMssqlCreateProcedure, "TMssqlCreateProcedure"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlCreateProcedurePP"; }
    WideString print(TMssqlCreateProcedure* owner) override;
};

/// TMssqlCreateFunctionPP – CREATE (or ALTER) FUNCTION of the three return kinds.
class TMssqlCreateFunctionPP : public TPrinter<TMssqlCreateFunction, "TMssqlCreateFunction"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlCreateFunctionPP"; }
    WideString print(TMssqlCreateFunction* owner) override;
};

/// TMssqlCreateTriggerPP – CREATE (or ALTER) TRIGGER: ON, each clause and AS on lines of their
/// own, the body indented by IdentLen.
class TMssqlCreateTriggerPP : public TPrinter<TMssqlCreateTrigger, "TMssqlCreateTrigger"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlCreateTriggerPP"; }
    WideString print(TMssqlCreateTrigger* owner) override;
};

/// TMssqlBlockPP – BEGIN ... END with its statements indented by IdentLen.
class TMssqlBlockPP : public TPrinter<TMssqlBlock, "TMssqlBlock"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlBlockPP"; }
    WideString print(TMssqlBlock* owner) override;
};

/// TMssqlDeclarePP – DECLARE of variables (aligned like parameters) or of a cursor.
class TMssqlDeclarePP : public TPrinter<TMssqlDeclare, "TMssqlDeclare"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlDeclarePP"; }
    WideString print(TMssqlDeclare* owner) override;
};

/// TMssqlReturnPP – RETURN; a returned sub-query goes on the next line.
class TMssqlReturnPP : public TPrinter<TMssqlReturn, "TMssqlReturn"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlReturnPP"; }
    WideString print(TMssqlReturn* owner) override;
};

/// _TMssql_ParameterDeclPP – one routine parameter, its name padded to AlignWidth.
class _TMssql_ParameterDeclPP : public TPrinter<_TMssql_ParameterDecl, "_TMssql_ParameterDecl"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "_TMssql_ParameterDeclPP"; }
    WideString print(_TMssql_ParameterDecl* owner) override;
};

/// _TMssql_declare_varPP – one declared variable, its name padded to AlignWidth.
class _TMssql_declare_varPP : public TPrinter<_TMssql_declare_var, "_TMssql_declare_var"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "_TMssql_declare_varPP"; }
    WideString print(_TMssql_declare_var* owner) override;
};

/// _TMssql_opt_declaration_exprPP – what follows a parameter's type: VARYING, the default value,
/// OUTPUT or READONLY.
class _TMssql_opt_declaration_exprPP
    : public TPrinter<_TMssql_opt_declaration_expr, "_TMssql_opt_declaration_expr"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "_TMssql_opt_declaration_exprPP"; }
    WideString print(_TMssql_opt_declaration_expr* owner) override;
};

/// TMssqlIfElsePP – IF ... ELSE and WHILE: each branch on its own line, indented unless
/// AlignIFStatement is set.
class TMssqlIfElsePP : public TPrinter<TMssqlIfElse, "TMssqlIfElse"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlIfElsePP"; }
    WideString print(TMssqlIfElse* owner) override;
};

/// TMssqlSetPP – SET of a variable, a cursor variable or an option.
class TMssqlSetPP : public TPrinter<TMssqlSet, "TMssqlSet"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlSetPP"; }
    WideString print(TMssqlSet* owner) override;
};

/// TMssqlExecutePP – EXECUTE of a procedure (its arguments one a line), of a string (the SQL in
/// it laid out when it reads back as the same tokens), or a call without EXEC (as written).
class TMssqlExecutePP : public TPrinter<TMssqlExecute, "TMssqlExecute"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlExecutePP"; }
    WideString print(TMssqlExecute* owner) override;
};

/// TMssqlPrintPP – PRINT and its expression.
class TMssqlPrintPP : public TPrinter<TMssqlPrint, "TMssqlPrint"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlPrintPP"; }
    WideString print(TMssqlPrint* owner) override;
};

/// TMssqlUsePP – USE and the database name.
class TMssqlUsePP : public TPrinter<TMssqlUse, "TMssqlUse"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlUsePP"; }
    WideString print(TMssqlUse* owner) override;
};

/// TMssqlGoPP – GO and its repeat count.
class TMssqlGoPP : public TPrinter<TMssqlGo, "TMssqlGo"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlGoPP"; }
    WideString print(TMssqlGo* owner) override;
};

/// TMssqlFetchPP – FETCH; the INTO variables one a line under the first.
class TMssqlFetchPP : public TPrinter<TMssqlFetch, "TMssqlFetch"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlFetchPP"; }
    WideString print(TMssqlFetch* owner) override;
};

/// TMssqlWithasPP – a common-table-expression part and its query on the next lines.
class TMssqlWithasPP : public TPrinter<TMssqlWithas, "TMssqlWithas"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlWithasPP"; }
    WideString print(TMssqlWithas* owner) override;
};

/// TMssqlRaiserrorPP – RAISERROR in its three forms, with its WITH options.
class TMssqlRaiserrorPP : public TPrinter<TMssqlRaiserror, "TMssqlRaiserror"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlRaiserrorPP"; }
    WideString print(TMssqlRaiserror* owner) override;
};

/// TMssqlDropTablePP – DROP TABLE and the table names on one line.
class TMssqlDropTablePP : public TPrinter<TMssqlDropTable, "TMssqlDropTable"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlDropTablePP"; }
    WideString print(TMssqlDropTable* owner) override;
};

/// TMssqlDummyStmtPP – a statement kept as its tokens: its words one blank apart, dotted names
/// kept whole.
class TMssqlDummyStmtPP : public TPrinter<TMssqlDummyStmt, "TMssqlDummyStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlDummyStmtPP"; }
    WideString print(TMssqlDummyStmt* owner) override;
};

/// TMssqlBeginTranPP – BEGIN [DISTRIBUTED] TRANSACTION and its name and mark, one blank apart.
class TMssqlBeginTranPP : public TPrinter<TMssqlBeginTran, "TMssqlBeginTran"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlBeginTranPP"; }
    WideString print(TMssqlBeginTran* owner) override;
};

/// TMssqlSaveTranPP – SAVE TRANSACTION and the savepoint, one blank apart.
class TMssqlSaveTranPP : public TPrinter<TMssqlSaveTran, "TMssqlSaveTran"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlSaveTranPP"; }
    WideString print(TMssqlSaveTran* owner) override;
};

/// TMssqlCommitPP – COMMIT and ROLLBACK with WORK or TRANSACTION and the name, one blank apart.
class TMssqlCommitPP : public TPrinter<TMssqlCommit, "TMssqlCommit"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlCommitPP"; }
    WideString print(TMssqlCommit* owner) override;
};

/// TMssqlErrprStmtPP – a statement the grammar skipped: its text as written, with the comments
/// above it and the comment that ends its last line.
class TMssqlErrprStmtPP : public TPrinter<TMssqlErrorStmt, "TMssqlErrorStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "TMssqlErrprStmtPP"; }
    WideString print(TMssqlErrorStmt* owner) override;
};

/// _TMssqlStmtPP – the wrapper of a nested statement: that statement's pretty text.
class _TMssqlStmtPP : public TPrinter<_TMssqlStmt, "_TMssqlStmt"> {
public:
    using TPrinter::TPrinter;
    const char* ClassName() const override { return "_TMssqlStmtPP"; }
    WideString print(_TMssqlStmt* owner) override;
};

/// Pieces shared by the SQL Server printers.
namespace mssqlpp {

/// `text` followed by the statement's terminator, unless it has none or `text` (its trailing
/// blanks and line breaks aside) already ends with it.
WideString withTerminator(TCustomSqlStatement* s, const WideString& text);
/// The statements of a body, each by its pretty text and terminator, each ended by a line
/// break; one empty line between two statements under InsertBlankLineInBatchSqls.
WideString bodyText(const std::vector<TCustomSqlStatement*>& body);
/// The items of a parameter or variable list, each by its printer's pretty text, names padded
/// to one width and separators placed by `style` and `comma`. With `parametersOnly` only the
/// parameter items count for the width.
WideString alignedList(TKx_List* items, TAlignStyle style, TLinefeedsCommaOption comma,
                       bool parametersOnly);
/// The same over `nodes`, item i after `separators[i]` ("," when it is nullptr).
WideString alignedList(const std::vector<TKx_Node*>& nodes,
                       const std::vector<TSourceToken*>& separators, TAlignStyle style,
                       TLinefeedsCommaOption comma, bool parametersOnly);
/// The solid tokens strictly between `from` and `to` in their token list (a token's pretty text
/// brings the comments before it); empty when they are not in one list.
std::vector<TSourceToken*> tokensBetween(TSourceToken* from, TSourceToken* to);
/// Tokens by their pretty texts, one blank apart, except none around a dot or a comma, after an
/// opening parenthesis, before a closing one, and before an opening one that follows the token
/// before it directly in the script.
WideString words(const std::vector<TSourceToken*>& tokens);
/// The tokens between two parentheses as a list of elements split at the commas outside inner
/// parentheses, each element by `words`, the commas placed by `style` and `comma`.
WideString elementList(TSourceToken* open, TSourceToken* close, TAlignStyle style,
                       TLinefeedsCommaOption comma);
/// `text` re-indented by AdjustPos with `column`, without the blanks that would end an empty
/// line.
WideString indented(const WideString& text, int column);
/// The input text of the tokens `first` to `last` of a script's token list, unformatted: the
/// comments above `first`, then the text up to `last` and the blanks and comment that end its
/// line; up to the end of the script when nothing solid follows `last`.
WideString inputText(TSourceToken* first, TSourceToken* last);

}  // namespace mssqlpp

}  // namespace zant
