// Stand-ins for statement classes not built yet (see the header).
#include "statements/statementshells.h"

#include "facade/parserfactory.h"
#include "statements/altertablestatement.h"
#include "statements/createtablestatement.h"
#include "statements/ddlstatement.h"
#include "statements/deletestatement.h"
#include "statements/insertstatement.h"
#include "statements/mergestatement.h"
#include "statements/updatestatement.h"

namespace zant {

// Builds the statement object for a statement type, with a shell standing in where no working
// class is chosen. MakeStatementOfType asks the vendor's front end first, then tries the classes
// it can construct directly, then the kClasses table, and ends with an unknown statement, so a
// type always yields an object. A shell keeps the class name, vendor and type it was given.
// DoCheckSyntax later reads the last two to decide whether the base class runs the grammar or the
// tree is simply emptied. The name is kept as a bare pointer, so its text must outlive the shell.
TKxStatementShell::TKxStatementShell(const char* className, TDbVendor vendor,
                                     TSqlStatementType type)
    : TCustomSqlStatement(vendor), ClassName_(className) {
    // The base constructor receives only the vendor, so the type has to be set here; runsGrammar
    // depends on it.
    SqlStatementType = type;
}

namespace {

// The SQL Server and DB2 statement types whose grammar rules exist before their classes: their shells
// run the grammar, so the parse is recorded and a statement the grammar refuses gets its error
// entry; a parsed one still goes to the fallback formatter, without an entry.
bool runsGrammar(TDbVendor vendor, TSqlStatementType type) {
    if (vendor == DbVDB2 && (type == sstDropTable || type == sstDropIndex || type == sstDropView))
        return true;
    // Every DB2 type is settled by this point, so the SQL Server types below answer false for a
    // DB2 shell.
    if (vendor == DbVDB2) return type == sstTruncateTable;
    if (vendor != DbVMssql) return false;
    switch (type) {
        case sstMssqlBulkInsert:
        case sstMssqlUpdatetext:
        case sstMssqlWritetext:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Each statement class, once built, replaces its shell and binds the tree.
int TKxStatementShell::DoCheckSyntax() {
    if (runsGrammar(DBVendor, SqlStatementType)) return TCustomSqlStatement::DoCheckSyntax();
    // Drops whatever an earlier check left behind, so that a repeated call also ends with no tree.
    // The 0 returned means only that no error was found, not that a tree exists.
    clear();
    Root = nullptr;
    return 0;
}

// The owner is recorded even though the result is 1, so a nested shell still knows which statement
// holds it.
int TKxStatementShell::DoParseStatement(TCustomSqlStatement* owner) {
    SetOwnerStmt(owner);
    return 1;
}

namespace {

// One row of the lookup below. Several types may share a class name: sstMssqlIf and sstMssqlWhile
// both give "TMssqlIfElse", and the shell's own type keeps them apart.
struct ClassOfType {
    TSqlStatementType type;
    const char* className;
};

// The class each statement type gets; types in no row get TUnknownSqlStatement.
constexpr ClassOfType kClasses[] = {
    {sstDelete, "TDeleteSqlStatement"},
    {sstUpdate, "TUpdateSqlStatement"},
    {sstInsert, "TInsertSqlStatement"},
    {sstCreateTable, "TCreateTableSqlStatement"},
    {sstCreateView, "TCreateViewSqlStatement"},
    {sstMssqlAlterView, "TCreateViewSqlStatement"},
    {sstCreateIndex, "TCreateIndexSqlStatement"},
    {sstAlterIndex, "TAlterIndexSqlStatement"},
    {sstAlterTable, "TAlterTableStatement"},
    {sstMerge, "TMergeSqlStatement"},
    {sstMssqlCreateProcedure, "TMssqlCreateProcedure"},
    {sstMssqlAlterProcedure, "TMssqlCreateProcedure"},
    {sstMssqlCreateTrigger, "TMssqlCreateTrigger"},
    {sstMssqlAlterTrigger, "TMssqlCreateTrigger"},
    {sstMssqlCreateFunction, "TMssqlCreateFunction"},
    {sstMssqlAlterFunction, "TMssqlCreateFunction"},
    {sstMssqlIf, "TMssqlIfElse"},
    {sstMssqlWhile, "TMssqlIfElse"},
    {sstMssqlBlock, "TMssqlBlock"},
    {sstMssqlGo, "TMssqlGo"},
    {sstMssqlDBCC, "TMssqlDummyStmt"},
    {sstMssqlRestore, "TMssqlDummyStmt"},
    {sstMssqlBackup, "TMssqlDummyStmt"},
    {sstMssqlRevoke, "TMssqlDummyStmt"},
    {sstMssqlReadtext, "TMssqlDummyStmt"},
    {sstMssqlGrant, "TMssqlGrant"},
    {sstMssqlTruncateTable, "TMssqlTruncateTable"},
    {sstMssqlBeginDialog, "TMssqlBeginDialog"},
    {sstMssqlBeginTran, "TMssqlBeginTran"},
    {sstMssqlBreak, "TMssqlBreak"},
    {sstMssqlBulkInsert, "TMssqlBulkInsert"},
    {sstMssqlClose, "TMssqlClose"},
    {sstMssqlContinue, "TMssqlContinue"},
    {sstMssqlCreateStatistics, "TMssqlCreateStatistics"},
    {sstMssqlCreateType, "TMssqlCreateType"},
    {sstMssqlDeallocate, "TMssqlDeallocate"},
    {sstMssqlDeclare, "TMssqlDeclare"},
    {sstMssqlDisableTrigger, "TMssqlDisableTrigger"},
    {sstMssqlEnableTrigger, "TMssqlDisableTrigger"},
    {sstMssqlDropFunction, "TMssqlDropFunction"},
    {sstMssqlDropProcedure, "TMssqlDropProcedure"},
    {sstMssqlDropindex, "TMssqlDropIndex"},
    {sstMssqlDropTable, "TMssqlDropTable"},
    {sstMssqlDropTrigger, "TMssqlDropTrigger"},
    {sstMssqlDropType, "TMssqlDropType"},
    {sstMssqlDropView, "TMssqlDropView"},
    {sstMssqlEndConversation, "TMssqlEndConversation"},
    {sstMssqlExecuteAs, "TMssqlExecuteAs"},
    {sstMssqlFetch, "TMssqlFetch"},
    {sstMssqlGoto, "TMssqlGoTo"},
    {sstMssqlOpen, "TMssqlOpen"},
    {sstMssqlPrint, "TMssqlPrint"},
    {sstMssqlRaiserror, "TMssqlRaiserror"},
    {sstMssqlReceive, "TMssqlReceive"},
    {sstMssqlRevert, "TMssqlRevert"},
    {sstMssqlReturn, "TMssqlReturn"},
    {sstMssqlSaveTran, "TMssqlSaveTran"},
    {sstMssqlSendOnConversation, "TMssqlSendOnConversation"},
    {sstMssqlSet, "TMssqlSet"},
    {sstMssqlTryCatch, "TMssqlTryCatch"},
    {sstMssqlUpdatetext, "TMssqlUpdateText"},
    {sstMssqlUse, "TMssqlUse"},
    {sstMssqlWaitfor, "TMssqlWaitFor"},
    {sstMssqlWritetext, "TMssqlWriteText"},
    {sstMssqlExec, "TMssqlExecute"},
    {sstMssqlCommit, "TMssqlCommit"},
    {sstMssqlRollback, "TMssqlRollback"},
    {sstMssqlThrow, "TMssqlThrow"},
    {sstMssqlLabel, "TMssqlLabel"},
    {sstAccessTransform, "TAccessTransform"},
    {sstAccessParameters, "TAccessParameters"},
};

}  // namespace

// The order of the steps decides the result, because the first match returns. For example,
// sstInsert under DbVMssql gives a TInsertSqlStatement, but under DbVDB2, if the front end makes
// nothing, it passes the vendor block and becomes a shell named "TInsertSqlStatement".
TCustomSqlStatement* MakeStatementOfType(TSqlStatementType type, TDbVendor vendor) {
    if (const TKxFrontEnd* frontEnd = TKxParserFactory::FindFrontEnd(vendor);
        frontEnd != nullptr && frontEnd->CreateStatement) {
        // A null result means the front end has no class of its own for this type, and the search
        // goes on below.
        if (TCustomSqlStatement* own = frontEnd->CreateStatement(type, vendor)) return own;
    }
    // These three types are tested outside the vendor condition, so they get the same class
    // whatever the dialect.
    if (type == sstSqlplusCmd) return new TSqlplusCmdStatement(vendor);
    if (type == sstSelect) return new TSelectSqlStatement(vendor);
    if (type == sstAlterSession) return new TAlterSessionStatement(vendor);
    // The data-changing and definition statements bind the trees of the SQL Server grammar.
    if (vendor == DbVMssql || vendor == DbVGeneric) {
        if (type == sstInsert) return new TInsertSqlStatement(vendor);
        if (type == sstUpdate) return new TUpdateSqlStatement(vendor);
        if (type == sstDelete) return new TDeleteSqlStatement(vendor);
        if (type == sstMerge) return new TMergeSqlStatement(vendor);
        if (type == sstCreateTable) return new TCreateTableSqlStatement(vendor);
        // Two types share this class, so the type is passed along to tell a CREATE VIEW from an
        // ALTER VIEW.
        if (type == sstCreateView || type == sstMssqlAlterView)
            return new TCreateViewSqlStatement(vendor, type);
        if (type == sstCreateIndex) return new TCreateIndexSqlStatement(vendor);
        if (type == sstAlterTable) return new TAlterTableStatement(vendor);
        if (type == sstAlterIndex) return new TAlterIndexSqlStatement(vendor);
    }
    // The names in the table are string literals, which meets the shell's demand that its name
    // outlive it.
    for (const ClassOfType& c : kClasses)
        if (c.type == type) return new TKxStatementShell(c.className, vendor, type);
    // This range test relies on the declaration order of the enum: a type inserted between the two
    // trigger types becomes a "TMssqlDropDbObject" shell unless it has a row in kClasses, since
    // the table is searched first. Both ends are excluded.
    if (type > sstMssqlDisableTrigger && type < sstMssqlEnableTrigger && type != sstMssqlDropDbObject)
        return new TKxStatementShell("TMssqlDropDbObject", DbVMssql, type);
    auto* unknown = new TUnknownSqlStatement(vendor);
    // Keeps the requested type on the object, so callers can still tell which type had no class.
    unknown->SqlStatementType = type;
    return unknown;
}

}  // namespace zant
