// The printers of the PL/SQL statements and nodes: blocks, declaration and statement sections,
// exception handlers, subprograms and their parameters; IF, ELSIF, the loops, FORALL, CASE, the
// assignment, calls, embedded SQL, EXECUTE IMMEDIATE and the simple and cursor statements; the
// declarations (variables, cursors, initial values, TABLE, VARRAY and RECORD types, PRAGMA).
// Each is created by its owner class's CreatePP and builds the owner's text in one string from
// the owner's own tokens; it adds only blanks, line breaks and indentation.
#pragma once

#include "printers/basepp.h"

namespace zant {

#define ZANT_PLSQL_PRINTER(Name)                                \
    class Name : public TCustomPP {                             \
    public:                                                     \
        using TCustomPP::TCustomPP;                             \
        const char* ClassName() const override { return #Name; } \
        WideString GetAsPrettyText() override;                  \
    }

// Program structure.
/// Procedure or function with a body: heading, parameters one a line, IS, declarations, body.
ZANT_PLSQL_PRINTER(TKxPlsql_SubProgramPP);
/// One formal parameter, its name padded to AlignWidth.
ZANT_PLSQL_PRINTER(TKxPlsql_ParameterDeclPP);
/// Anonymous, labelled or nested block.
ZANT_PLSQL_PRINTER(TKxPlsql_BlockPP);
/// Label and DECLARE section of a block, variable names padded to one width.
ZANT_PLSQL_PRINTER(TKxPlsql_DeclPP);
/// The statements of a section, one a line, a blank line between them when the options say so.
ZANT_PLSQL_PRINTER(TKxPlsql_ProcSectPP);
/// WHEN ... THEN with its statements indented.
ZANT_PLSQL_PRINTER(TKxPlsql_ExceptionhandlerPP);

// Units.
/// CREATE PACKAGE or PACKAGE BODY: items one blank line apart, indented.
ZANT_PLSQL_PRINTER(TKxPlsql_PackagePP);
/// A procedure or function heading without body, on one line.
ZANT_PLSQL_PRINTER(TKxPlsql_ProcedureSpecStmtPP);
/// CREATE TRIGGER: timing and events, REFERENCING, FOR EACH ROW and WHEN indented, then the body.
ZANT_PLSQL_PRINTER(TKxPlsql_TriggerPP);
/// The script-level PL/SQL statement: its unit's printed text.
ZANT_PLSQL_PRINTER(TPlsqlStatementPP);
/// A SQL*Plus command line as written: continued lines and a comment on its line kept, no
/// token retyped.
ZANT_PLSQL_PRINTER(TSqlplusCmdStatementPP);

// Control and simple statements.
ZANT_PLSQL_PRINTER(TKxPlsql_IfStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_ElsifStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_LoopStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_ForallStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_CaseStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_CaseExprPP);
ZANT_PLSQL_PRINTER(TKxPlsql_CaseExprWhenClausePP);
ZANT_PLSQL_PRINTER(TKxPlsql_ExitStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_GotoStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_RaiseStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_ReturnStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_AssignStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_ExprLeftSidePP);
ZANT_PLSQL_PRINTER(TKxPlsql_ProcBasicStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_SqlStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_DummyStmtPP);
/// EXECUTE IMMEDIATE; a quoted statement text is laid out only when it reads back as the same
/// tokens, so no literal inside it changes.
ZANT_PLSQL_PRINTER(TKxPlsql_ExecImmeStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_OpenStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_OpenforStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_FetchStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_CloseStmtPP);

// Declarations.
/// Variable, constant, subtype or exception; the name padded to AlignWidth.
ZANT_PLSQL_PRINTER(TKxPlsql_VarDeclStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_opt_declaration_exprPP);
ZANT_PLSQL_PRINTER(TKxPlsql_CursorDeclStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_CursorParamDeclPP);
ZANT_PLSQL_PRINTER(TKxPlsql_TableTypeDefStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_VarrayTypeDefStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_RecordTypeDefStmtPP);
ZANT_PLSQL_PRINTER(TKxPlsql_FieldDeclPP);
ZANT_PLSQL_PRINTER(TKxPlsql_PragmaDeclStmtPP);

#undef ZANT_PLSQL_PRINTER

}  // namespace zant
