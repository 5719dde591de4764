// The DB2 entry of the front-end registry; see db2frontend.h.
#include "dialects/db2/db2frontend.h"

#include "dialects/db2/db2statements.h"
#include "dialects/db2/db2stmt.h"
#include "dialects/db2/db2stmtroutines.h"
#include "dialects/db2/db2stmtsimple.h"
#include "dialects/db2/kxlexdb2.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "facade/parserfactory.h"
#include "statements/dropstatements.h"
#include "statements/statementshells.h"

namespace zant {

namespace {

/// The class and statement type that a registry type gets in DB2.
struct Db2Class {
    TSqlStatementType found;
    const char* className;
    TSqlStatementType type;
};

// The DB2 statement classes, and the generic classes whose general stand-in does not serve DB2
// (some types have no general stand-in); the data-change and definition statements get the
// generic classes (db2statements.h). Each shell is a shell until its class is built: it stays
// unparsed, so the fallback formatter lays it out. A query gets the generic SELECT class.
constexpr Db2Class kDb2Classes[] = {
    {sstTruncateTable, "TTruncateTable", sstTruncateTable},
    {sstCreateDatabase, "TCreateDatabaseSqlStatement", sstCreateDatabase},
    {sstDropIndex, "TDropIndexSqlStatement", sstDropIndex},
    {sstDropView, "TDropViewSqlStatement", sstDropView},
    {sstDropTable, "TDropTableSqlStatement", sstDropTable},
    {sstDb2Call, "TDb2CallStmt", sstDb2CallStmt},
    {sstDb2Connect, "TDb2DummyStmt", sstDb2DummyStmt},
    {sstDb2Execute, "TDb2DummyStmt", sstDb2DummyStmt},
    {sstDb2Refreshtable, "TDb2DummyStmt", sstDb2DummyStmt},
    {sstDB2Terminate, "TDb2DummyStmt", sstDb2DummyStmt},
    {sstDb2DummyStmt, "TDb2DummyStmt", sstDb2DummyStmt},
    {sstDb2Createfunction, "TDb2CreateFunction", sstDb2Createfunction},
    {sstDb2CreateProcedure, "TDb2CreateProcedure", sstDb2CreateProcedure},
    {sstDb2CreateTrigger, "TDb2CreateTrigger", sstDb2CreateTrigger},
    {sstDb2Return, "TDb2ReturnStmt", sstDb2ReturnStmt},
    {sstDb2Set, "TDb2SetVariableStatement", sstDb2Set},
    {sstDb2ProcedureCompoundStatement, "TDb2ProcedureCompoundStatement",
     sstDb2ProcedureCompoundStatement},
};

TCustomSqlStatement* createDb2Statement(TSqlStatementType found, TDbVendor vendor) {
    if (TCustomSqlStatement* generic = MakeDb2GenericStatement(found)) return generic;
    if (found == sstDb2ProcedureCompoundStatement) return MakeDb2ScriptBlock(vendor);
    if (TCustomSqlStatement* routine = MakeDb2RoutineStatement(found, vendor)) return routine;
    if (TCustomSqlStatement* s = MakeDb2ScriptStatement(found, vendor)) return s;
    // DROP TABLE, VIEW and INDEX and TRUNCATE TABLE are bound from their grammar trees.
    if (found == sstDropTable) return new TDropTableSqlStatement(vendor);
    if (found == sstDropView) return new TDropViewSqlStatement(vendor);
    if (found == sstDropIndex) return new TDropIndexSqlStatement(vendor);
    if (found == sstTruncateTable) return new TTruncateTable(vendor);
    for (const Db2Class& c : kDb2Classes)
        if (c.found == found) return new TKxStatementShell(c.className, vendor, c.type);
    return nullptr;
}

}  // namespace

void FillDb2FrontEnd(TKxFrontEnd& frontEnd) {
    frontEnd.CreateLexer = [] { return new TKxLexerdb2(); };
    frontEnd.CreateParser = [](TDbVendor) { return new TKxParserdb2Sql(); };
    frontEnd.CreateStatement = createDb2Statement;
}

}  // namespace zant
