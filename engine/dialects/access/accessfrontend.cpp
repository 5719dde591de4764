// The Access entry of the front-end registry; see accessfrontend.h.
#include "dialects/access/accessfrontend.h"

#include "dialects/access/accesssqlstatement.h"
#include "dialects/access/kxlexmsaccess.h"
#include "dialects/access/kxparsermsaccesssql.h"
#include "dialects/mssql/mssqlstmt.h"
#include "facade/parserfactory.h"
#include "statements/altertablestatement.h"
#include "statements/createtablestatement.h"
#include "statements/ddlstatement.h"
#include "statements/deletestatement.h"
#include "statements/insertstatement.h"
#include "statements/updatestatement.h"

namespace zant {

namespace {

/// The Access classes, and the generic and SQL Server classes that bind the trees of the Access
/// grammar; the other statement types get the shared classes.
TCustomSqlStatement* createAccessStatement(TSqlStatementType type, TDbVendor vendor) {
    switch (type) {
        case sstAccessTransform:
            return new TAccessTransform(vendor);
        case sstAccessParameters:
            return new TAccessParameters(vendor);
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
            return new TCreateIndexSqlStatement(vendor);
        case sstMssqlDropTable:
            return new TMssqlDropTable(vendor);
        case sstMssqlDropindex:
            return new TMssqlDropIndex(vendor);
        default:
            return nullptr;
    }
}

}  // namespace

void FillAccessFrontEnd(TKxFrontEnd& frontEnd) {
    frontEnd.CreateLexer = [] { return new TKxLexerMsaccess(); };
    frontEnd.CreateParser = [](TDbVendor) { return new TKxParserMsaccessSql(); };
    frontEnd.CreateStatement = createAccessStatement;
}

}  // namespace zant
