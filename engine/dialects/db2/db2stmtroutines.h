// The DB2 routine and trigger statements of a script, bound from their raw nodes
// (db2routinenodes.h):
//   CREATE PROCEDURE p (IN a INT, OUT b INT)
//     LANGUAGE SQL
//     BEGIN
//       SET b = a;
//     END
// A statement keeps its binding only when the classes of its body cover every statement and
// every word of it; otherwise it stays unparsed and the fallback formatter lays it out whole.
// A statement the grammar refuses stays unparsed too, with an error entry, unless the parse
// stopped at a form DB2 accepts that no rule reads (CREATE PROCEDURE p without parentheses).
#pragma once

#include <memory>

#include "dialects/db2/db2stmt.h"

namespace zant {

/// TDb2CreateProcedure – CREATE PROCEDURE name (parameters) [options] [body]; Statements holds
/// the body's declarations, then its statements (each in its wrapper).
class TDb2CreateProcedure : public TCustomDb2Stmt {
public:
    explicit TDb2CreateProcedure(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2CreateProcedure"; }
    void CreatePP() override;
    int DoCheckSyntax() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_align() override;
    void p3_subnode() override;

    std::unique_ptr<TKxStatementList> Statements;
};

/// TDb2CreateFunction – CREATE FUNCTION name (parameters) RETURNS ... options [body]; the body
/// (RETURN ... or BEGIN ATOMIC ... END) is BodyStatement, nullptr for a function without one.
class TDb2CreateFunction : public TCustomDb2Stmt {
public:
    explicit TDb2CreateFunction(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2CreateFunction"; }
    void CreatePP() override;
    int DoCheckSyntax() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_align() override;
    void p3_subnode() override;

    std::unique_ptr<TCustomSqlStatement> BodyStatement;
};

/// TDb2CreateTrigger – CREATE TRIGGER name timing event ON table [REFERENCING ...] granularity
/// [WHEN (condition)] action; the triggered statement is BodyStatement, nullptr when the trigger
/// has none.
class TDb2CreateTrigger : public TCustomDb2Stmt {
public:
    explicit TDb2CreateTrigger(TDbVendor vendor = DbVDB2);
    const char* ClassName() const override { return "TDb2CreateTrigger"; }
    void CreatePP() override;
    int DoCheckSyntax() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void BuildSql() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    std::unique_ptr<TCustomSqlStatement> BodyStatement;
};

/// The syntax check of the DB2 statements of a script that hold SQL PL (routines, triggers,
/// BEGIN blocks, CALL, SET, RETURN, the statements kept as their words), after the grammar ran
/// with `grammarResult`: 0 for a statement the grammar read. A refused statement keeps its
/// error entries and `grammarResult`, unless the parse stopped at a form DB2 accepts that no
/// rule reads (a COMMIT in a body, GET DIAGNOSTICS, CREATE OR REPLACE, CALL p (), ...; the
/// list is in db2syntaxgaps.cpp): then it is cleared and left without a tree, with one warning
/// entry that names the form, and the result is 0.
int CheckDb2ScriptSyntax(TCustomSqlStatement* s, int grammarResult);

/// A new routine or trigger statement of the script for a registry type; nullptr for the other
/// types.
TCustomSqlStatement* MakeDb2RoutineStatement(TSqlStatementType type, TDbVendor vendor);

}  // namespace zant
