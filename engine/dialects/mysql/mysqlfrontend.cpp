// The MySQL entry of the front-end registry; see mysqlfrontend.h.
#include "dialects/mysql/mysqlfrontend.h"

#include "dialects/mysql/kxlexmysql.h"
#include "dialects/mysql/kxparsermysqlsql.h"
#include "dialects/mysql/mysqlstatements.h"
#include "facade/parserfactory.h"

namespace zant {

// Installs the factories for the lexer, the parser and the statements. The parser factory ignores
// its vendor, while MakeMySQLStatement receives type and vendor and returns nullptr for a type it
// does not know.
void FillMySQLFrontEnd(TKxFrontEnd& frontEnd) {
    frontEnd.CreateLexer = [] { return new TKxLexerMySQL(); };
    frontEnd.CreateParser = [](TDbVendor) { return new TKxParserMySQLSql(); };
    frontEnd.CreateStatement = [](TSqlStatementType type, TDbVendor vendor) {
        return MakeMySQLStatement(type, vendor);
    };
}

}  // namespace zant
