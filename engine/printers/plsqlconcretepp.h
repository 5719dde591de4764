// The printers of the PL/SQL statements and nodes: blocks, declaration and statement sections,
// exception handlers, subprograms and their parameters; IF, ELSIF, the loops, FORALL, CASE, the
// assignment, calls, embedded SQL, EXECUTE IMMEDIATE and the simple and cursor statements; the
// declarations (variables, cursors, initial values, TABLE, VARRAY and RECORD types, PRAGMA).
// Each is created by its owner class's CreatePP and builds the owner's text in one string from
// the owner's own tokens; it adds only blanks, line breaks and indentation.
#pragma once

#include "printers/basepp.h"

namespace zant {

#define ZANT_PLSQL_PRINTER(Name, Owner, OwnerName)               \
    class Owner;                                                 \
    class Name : public TPrinter<Owner, OwnerName> {             \
    public:                                                      \
        using TPrinter::TPrinter;                                \
        const char* ClassName() const override { return #Name; } \
        WideString print(Owner* owner) override;                 \
    }

// Program structure.
/// Procedure or function with a body: heading, parameters one a line, IS, declarations, body.
ZANT_PLSQL_PRINTER(TKxPlsql_SubProgramPP, TKxPlsql_SubProgram, "TKxPlsql_SubProgram");
/// One formal parameter, its name padded to AlignWidth.
ZANT_PLSQL_PRINTER(TKxPlsql_ParameterDeclPP, TKxPlsql_ParameterDecl, "TKxPlsql_ParameterDecl");
/// Anonymous, labelled or nested block.
ZANT_PLSQL_PRINTER(TKxPlsql_BlockPP, TKxPlsql_Block, "TKxPlsql_Block");
/// Label and DECLARE section of a block, variable names padded to one width.
ZANT_PLSQL_PRINTER(TKxPlsql_DeclPP, TKxPlsql_Decl, "TKxPlsql_Decl");
/// The statements of a section, one a line, a blank line between them when the options say so.
ZANT_PLSQL_PRINTER(TKxPlsql_ProcSectPP, TkxPlsql_ProcSect, "TKxPlsql_ProcSect");
/// WHEN ... THEN with its statements indented.
ZANT_PLSQL_PRINTER(TKxPlsql_ExceptionhandlerPP, TKxPlsql_Exceptionhandler,
                   "TKxPlsql_Exceptionhandler");

// Units.
/// CREATE PACKAGE or PACKAGE BODY: items one blank line apart, indented.
ZANT_PLSQL_PRINTER(TKxPlsql_PackagePP, TKxPlsql_Package, "TKxPlsql_Package");
/// A procedure or function heading without body, on one line.
ZANT_PLSQL_PRINTER(TKxPlsql_ProcedureSpecStmtPP, TKxPlsql_ProcedureSpecStmt,
                   "TKxPlsql_ProcedureSpecStmt");
/// CREATE TRIGGER: timing and events, REFERENCING, FOR EACH ROW and WHEN indented, then the body.
ZANT_PLSQL_PRINTER(TKxPlsql_TriggerPP, TKxPlsql_Trigger, "TKxPlsql_Trigger");
/// The script-level PL/SQL statement: its unit's printed text.
ZANT_PLSQL_PRINTER(TPlsqlStatementPP, TPlsqlStatement, "TPlsqlStatement");
/// A SQL*Plus command line as written: continued lines and a comment on its line kept, no
/// token retyped.
ZANT_PLSQL_PRINTER(TSqlplusCmdStatementPP, TSqlplusCmdStatement, "TSqlplusCmdStatement");

// Control and simple statements.
ZANT_PLSQL_PRINTER(TKxPlsql_IfStmtPP, TKxPlsql_IfStmt, "TKxPlsql_IfStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_ElsifStmtPP, TKxPlsql_ElsifStmt, "TKxPlsql_ElsifStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_LoopStmtPP, TKxPlsql_LoopStmt, "TKxPlsql_LoopStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_ForallStmtPP, TKxPlsql_ForallStmt, "TKxPlsql_ForallStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_CaseStmtPP, TKxPlsql_CaseStmt, "TKxPlsql_CaseStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_CaseExprPP, TKxPlsql_CaseExpr, "TKxPlsql_CaseExpr");
ZANT_PLSQL_PRINTER(TKxPlsql_CaseExprWhenClausePP, TKxPlsql_CaseExprWhenClause,
                   "TKxPlsql_CaseExprWhenClause");
ZANT_PLSQL_PRINTER(TKxPlsql_ExitStmtPP, TKxPlsql_ExitStmt, "TKxPlsql_ExitStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_GotoStmtPP, TKxPlsql_GotoStmt, "TKxPlsql_GotoStmt");
/// NULL; the statement that does nothing.
ZANT_PLSQL_PRINTER(TKxPlsql_NullStmtPP, TKxPlsql_NullStmt, "TKxPlsql_NullStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_RaiseStmtPP, TKxPlsql_RaiseStmt, "TKxPlsql_RaiseStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_ReturnStmtPP, TKxPlsql_ReturnStmt, "TKxPlsql_ReturnStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_AssignStmtPP, TKxPlsql_AssignStmt, "TKxPlsql_AssignStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_ExprLeftSidePP, TKxPlsql_ExprLeftSide, "TKxPlsql_ExprLeftSide");
ZANT_PLSQL_PRINTER(TKxPlsql_ProcBasicStmtPP, TKxPlsql_ProcBasicStmt, "TKxPlsql_ProcBasicStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_SqlStmtPP, TKxPlsql_SqlStmt, "TKxPlsql_SqlStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_DummyStmtPP, TKxPlsql_DummyStmt, "TKxPlsql_DummyStmt");
/// EXECUTE IMMEDIATE; a quoted statement text is laid out only when it reads back as the same
/// tokens, so no literal inside it changes.
ZANT_PLSQL_PRINTER(TKxPlsql_ExecImmeStmtPP, TKxPlsql_ExecImmeStmt, "TKxPlsql_ExecImmeStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_OpenStmtPP, TKxPlsql_OpenStmt, "TKxPlsql_OpenStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_OpenforStmtPP, TKxPlsql_OpenforStmt, "TKxPlsql_OpenforStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_FetchStmtPP, TKxPlsql_FetchStmt, "TKxPlsql_FetchStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_CloseStmtPP, TKxPlsql_CloseStmt, "TKxPlsql_CloseStmt");

// Declarations.
/// Variable, constant, subtype or exception; the name padded to AlignWidth.
ZANT_PLSQL_PRINTER(TKxPlsql_VarDeclStmtPP, TKxPlsql_VarDeclStmt, "TKxPlsql_VarDeclStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_opt_declaration_exprPP, TKxPlsql_opt_declaration_expr,
                   "TKxPlsql_opt_declaration_expr");
ZANT_PLSQL_PRINTER(TKxPlsql_CursorDeclStmtPP, TKxPlsql_CursorDeclStmt, "TKxPlsql_CursorDeclStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_CursorParamDeclPP, TKxPlsql_CursorParamDecl,
                   "TKxPlsql_CursorParamDecl");
ZANT_PLSQL_PRINTER(TKxPlsql_TableTypeDefStmtPP, TKxPlsql_TableTypeDefStmt,
                   "TKxPlsql_TableTypeDefStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_VarrayTypeDefStmtPP, TKxPlsql_VarrayTypeDefStmt,
                   "TKxPlsql_VarrayTypeDefStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_RecordTypeDefStmtPP, TKxPlsql_RecordTypeDefStmt,
                   "TKxPlsql_RecordTypeDefStmt");
ZANT_PLSQL_PRINTER(TKxPlsql_FieldDeclPP, TKxPlsql_FieldDecl, "TKxPlsql_FieldDecl");
ZANT_PLSQL_PRINTER(TKxPlsql_PragmaDeclStmtPP, TKxPlsql_PragmaDeclStmt, "TKxPlsql_PragmaDeclstmt");

#undef ZANT_PLSQL_PRINTER

}  // namespace zant
