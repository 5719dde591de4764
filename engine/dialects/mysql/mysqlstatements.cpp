// The MySQL statement classes and the nested-statement factory; see mysqlstatements.h.
#include "dialects/mysql/mysqlstatements.h"

#include "statements/altertablestatement.h"
#include "statements/createtablestatement.h"
#include "statements/ddlstatement.h"
#include "statements/deletestatement.h"
#include "statements/insertstatement.h"
#include "statements/statementshells.h"
#include "statements/updatestatement.h"

namespace zant {

TCustomMySQLStmt::TCustomMySQLStmt(TDbVendor vendor, TSqlStatementType type)
    : TCustomSqlStatement(vendor) {
    SqlStatementType = type;
}

int TCustomMySQLStmt::DoCheckSyntax() {
    // The grammar runs, so a statement it refuses gets its error entry; the tree is not bound
    // yet, so the statement stays unparsed and the fallback formatter lays it out.
    const int result = TCustomSqlStatement::DoCheckSyntax();
    Root = nullptr;
    return result;
}

int TCustomMySQLStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomSqlStatement::DoParseStatement(owner);
    if (Root == nullptr || OwnTag() == T_Invalid || Root->NodeTag != OwnTag()) return result;
    try {
        ClearLists();
        BindBody();
    } catch (const std::exception&) {
        return result;
    }
    Parsed = true;
    return 0;
}

namespace {

/// The statement type each raw node tag of a body becomes.
TSqlStatementType typeOfNode(TNodeTag tag) {
    switch (tag) {
        case T_AlterTableStmt:
            return sstAlterTable;
        case T_CreateTableStmt:
            return sstCreateTable;
        case T_CreateViewStmt:
            return sstCreateView;
        case T_DeleteStmt:
            return sstDelete;
        case T_DropTableStmt:
            return sstDropTable;
        case T_InsertStmt:
            return sstInsert;
        case T_SelectStmt:
            return sstSelect;
        case T_UpdateStmt:
            return sstUpdate;
        case T_MySQLReturn:
            return sstMySQLReturn;
        case T_MySQLDeclare:
            return sstMySQLDeclare;
        case T_MySQLSet:
            return sstMySQLSet;
        case T_MySQLCaseStmt:
            return sstMySQLCaseStmt;
        case T_MySQLIfStmt:
            return sstMySQLIfStmt;
        case T_MySQLLoopStmt:
            return sstMySQLLoopStmt;
        case T_MySQLRepeatStmt:
            return sstMySQLRepeatStmt;
        case T_MySQLWhileStmt:
            return sstMySQLWhileStmt;
        case T_MySQLOpenCursor:
            return sstMySQLOpenCursor;
        case T_MySQLFetchCursor:
            return sstMySQLFetchCursor;
        default:
            return sstUnknown;
    }
}

}  // namespace

TCustomSqlStatement* TCustomMySQLStmt::makeNested(TKx_Node* node, bool& bound) {
    bound = false;
    const TSqlStatementType type = typeOfNode(node->NodeTag);
    TCustomSqlStatement* s = nullptr;
    if (type != sstUnknown) s = MakeMySQLStatement(type, DbVMysql);
    if (s == nullptr) s = new TUnknownSqlStatement(DbVMysql);
    s->Root = node;
    s->SetOnStatementField(OnStatementField);
    s->SetOnStatementTable(OnStatementTable);
    s->SetOnTableToken(OnTableToken);
    s->SetOnFieldToken(OnFieldToken);
    if (auto* mysql = dynamic_cast<TCustomMySQLStmt*>(s)) mysql->NestedEndToken = node->SemicolonToken;
    return s;
}

void TCustomMySQLStmt::ParseNodeToStmt(TKx_Node* node, TKxStatementList* list) {
    if (node == nullptr || list == nullptr) return;
    try {
        bool bound = false;
        TCustomSqlStatement* s = makeNested(node, bound);
        list->Add(s);
        if (s->DoParseStatement(this) == 0) s->Parsed = true;
    } catch (const std::exception&) {
    }
}

void TCustomMySQLStmt::ParseNodeToStmt(TKx_Node* node, TKx_List* list) {
    if (node == nullptr || list == nullptr) return;
    try {
        bool bound = false;
        TCustomSqlStatement* s = makeNested(node, bound);
        s->SetMyOwner(list);
        list->Add(s);
        if (s->DoParseStatement(this) == 0) s->Parsed = true;
    } catch (const std::exception&) {
    }
}

TCustomSqlStatement* TCustomMySQLStmt::ParseNodeToStmt(TKx_Node* node) {
    if (node == nullptr) return nullptr;
    std::unique_ptr<TCustomSqlStatement> s;
    try {
        bool bound = false;
        s.reset(makeNested(node, bound));
        if (s->DoParseStatement(this) == 0) s->Parsed = true;
    } catch (const std::exception&) {
        return nullptr;
    }
    return s.release();
}

// ---- Classes ---------------------------------------------------------------------------------

TMySQLBodyStmt::TMySQLBodyStmt(TDbVendor vendor, TSqlStatementType type, TNodeTag tag,
                               const char* className)
    : TCustomMySQLStmt(vendor, type),
      Statements(std::make_unique<TKxStatementList>(true)),
      Tag_(tag),
      ClassName_(className) {}

TMySQLCreateFunction::TMySQLCreateFunction(TDbVendor vendor)
    : TMySQLBodyStmt(vendor, sstMySQLCreateFunction, T_MySQLCreateFunction,
                     "TMySQLCreateFunction") {}
TMySQLCreateProcedure::TMySQLCreateProcedure(TDbVendor vendor)
    : TMySQLBodyStmt(vendor, sstMySQLCreateProcedure, T_MySQLCreateProcedure,
                     "TMySQLCreateProcedure") {}
TMySQLCreateTrigger::TMySQLCreateTrigger(TDbVendor vendor)
    : TMySQLBodyStmt(vendor, sstMySQLCreateTrigger, T_MySQLCreateTrigger,
                     "TMySQLCreateTrigger") {}
TMySQLLoopStmt::TMySQLLoopStmt(TDbVendor vendor)
    : TMySQLBodyStmt(vendor, sstMySQLLoopStmt, T_MySQLLoopStmt, "TMySQLLoopStmt") {}
TMySQLRepeatStmt::TMySQLRepeatStmt(TDbVendor vendor)
    : TMySQLBodyStmt(vendor, sstMySQLRepeatStmt, T_MySQLRepeatStmt, "TMySQLRepeatStmt") {}
TMySQLWhileStmt::TMySQLWhileStmt(TDbVendor vendor)
    : TMySQLBodyStmt(vendor, sstMySQLWhileStmt, T_MySQLWhileStmt, "TMySQLWhileStmt") {}

TMySQLSimpleStmt::TMySQLSimpleStmt(TDbVendor vendor, TSqlStatementType type, TNodeTag tag,
                                   const char* className)
    : TCustomMySQLStmt(vendor, type), Tag_(tag), ClassName_(className) {}

TMySQLSet::TMySQLSet(TDbVendor vendor)
    : TMySQLSimpleStmt(vendor, sstMySQLSet, T_Invalid, "TMySQLSet") {}
TMySQLReturn::TMySQLReturn(TDbVendor vendor)
    : TMySQLSimpleStmt(vendor, sstMySQLReturn, T_MySQLReturn, "TMySQLReturn") {}
TMySQLOpenCursor::TMySQLOpenCursor(TDbVendor vendor)
    : TMySQLSimpleStmt(vendor, sstMySQLOpenCursor, T_Invalid, "TMySQLOpenCursor") {}
TMySQLFetchCursor::TMySQLFetchCursor(TDbVendor vendor)
    : TMySQLSimpleStmt(vendor, sstMySQLFetchCursor, T_Invalid, "TMySQLFetchCursor") {}

TMySQLIfStmt::TMySQLIfStmt(TDbVendor vendor)
    : TCustomMySQLStmt(vendor, sstMySQLIfStmt),
      ThenStatements(std::make_unique<TKxStatementList>(true)),
      ElseStatements(std::make_unique<TKxStatementList>(true)) {}

void TMySQLIfStmt::ClearLists() {
    ThenStatements->Clear();
    ElseStatements->Clear();
}

TMySQLCaseStmt::TMySQLCaseStmt(TDbVendor vendor)
    : TCustomMySQLStmt(vendor, sstMySQLCaseStmt),
      elseStatements(std::make_unique<TKxStatementList>(true)) {}

TMySQLDeclare::TMySQLDeclare(TDbVendor vendor) : TCustomMySQLStmt(vendor, sstMySQLDeclare) {}

void TMySQLDeclare::clear() {
    TCustomMySQLStmt::clear();
    CursorSelect.reset();
    HandlerStatement.reset();
}

// ---- Classes by statement type -----------------------------------------------------------------

namespace {

/// A statement whose class is not built yet but whose grammar is: the parse runs, so a statement
/// the grammar refuses gets its error entry; a parsed one keeps its tree in Root and still goes
/// to the fallback formatter, without an entry.
class TMySQLGrammarShell : public TKxStatementShell {
public:
    using TKxStatementShell::TKxStatementShell;
    int DoCheckSyntax() override { return TCustomSqlStatement::DoCheckSyntax(); }
};

}  // namespace

TCustomSqlStatement* MakeMySQLStatement(TSqlStatementType type, TDbVendor vendor) {
    switch (type) {
        case sstMySQLCreateFunction:
            return new TMySQLCreateFunction(vendor);
        case sstMySQLCreateProcedure:
            return new TMySQLCreateProcedure(vendor);
        case sstMySQLCreateTrigger:
            return new TMySQLCreateTrigger(vendor);
        case sstMySQLSet:
            return new TMySQLSet(vendor);
        case sstMySQLReturn:
            return new TMySQLReturn(vendor);
        case sstMySQLDeclare:
            return new TMySQLDeclare(vendor);
        case sstMySQLOpenCursor:
            return new TMySQLOpenCursor(vendor);
        case sstMySQLFetchCursor:
            return new TMySQLFetchCursor(vendor);
        case sstMySQLIfStmt:
            return new TMySQLIfStmt(vendor);
        case sstMySQLCaseStmt:
            return new TMySQLCaseStmt(vendor);
        case sstMySQLLoopStmt:
            return new TMySQLLoopStmt(vendor);
        case sstMySQLRepeatStmt:
            return new TMySQLRepeatStmt(vendor);
        case sstMySQLWhileStmt:
            return new TMySQLWhileStmt(vendor);
        default:
            break;
    }
    // The generic classes bind the trees the MySQL grammar builds.
    switch (type) {
        case sstSelect:
            return new TSelectSqlStatement(vendor);
        case sstInsert:
            return new TInsertSqlStatement(vendor);
        case sstUpdate:
            return new TUpdateSqlStatement(vendor);
        case sstDelete:
            return new TDeleteSqlStatement(vendor);
        case sstCreateTable:
            return new TCreateTableSqlStatement(vendor);
        case sstAlterTable:
            return new TAlterTableStatement(vendor);
        case sstCreateIndex:
        case sstMySQLCreateIndex:
            return new TCreateIndexSqlStatement(vendor);
        case sstCreateView:
            return new TCreateViewSqlStatement(vendor, type);
        default:
            break;
    }
    // The classes not built yet stand in as shells.
    static constexpr struct {
        TSqlStatementType type;
        const char* className;
    } kGeneric[] = {
        {sstMerge, "TMergeSqlStatement"},
        {sstCreateDatabase, "TCreateDatabaseSqlStatement"},
        {sstMySQLCreateDatabase, "TCreateDatabaseSqlStatement"},
        {sstMySQLDropIndex, "TDropIndexSqlStatement"},
        {sstMySQLDropView, "TDropViewSqlStatement"},
        // No class will take REPLACE: the grammar refuses it, and the refusal is reported.
        {sstMySQLReplace, "TUnknownSqlStatement"},
        {sstAlterSession, "TAlterSessionStatement"},
        {sstDropIndex, "TDropIndexSqlStatement"},
        {sstDropView, "TDropViewSqlStatement"},
        {sstDropTable, "TDropTableSqlStatement"},
        {sstMySQLDropTable, "TDropTableSqlStatement"},
    };
    for (const auto& g : kGeneric) {
        if (g.type != type) continue;
        if (type == sstMerge || type == sstAlterSession)
            return new TKxStatementShell(g.className, vendor, type);
        return new TMySQLGrammarShell(g.className, vendor, type);
    }
    return nullptr;
}

}  // namespace zant
