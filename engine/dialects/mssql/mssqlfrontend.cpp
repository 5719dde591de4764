// The SQL Server entry of the front-end registry; see mssqlfrontend.h.
#include "dialects/mssql/mssqlfrontend.h"

#include "dialects/mssql/kxlexmssql.h"
#include "dialects/mssql/kxparsermssqlsql.h"
#include "dialects/mssql/mssqlstmt.h"
#include "facade/parserfactory.h"

namespace zant {

void FillMssqlFrontEnd(TKxFrontEnd& frontEnd) {
    frontEnd.CreateLexer = [] { return new TKxLexerMssql(); };
    frontEnd.CreateParser = [](TDbVendor) { return new TKxParserMssqlSql(); };
    frontEnd.CreateStatement = CreateMssqlStatement;
}

}  // namespace zant
