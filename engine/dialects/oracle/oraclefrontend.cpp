// The Oracle entry of the front-end registry; see oraclefrontend.h.
#include "dialects/oracle/oraclefrontend.h"

#include "dialects/oracle/kxlexoracle.h"
#include "dialects/oracle/kxparseroraclesql.h"
#include "dialects/oracle/kxparserplsql.h"
#include "dialects/oracle/oraclestatements.h"
#include "facade/parserfactory.h"

namespace zant {

void FillOracleFrontEnd(TKxFrontEnd& frontEnd) {
    frontEnd.CreateLexer = [] { return new TKxLexerOracle(); };
    frontEnd.KeywordValue = [](std::u16string_view text, int& value) {
        // One table for the whole process: the lookup reads only the keyword data.
        static const TKxLexerOracle lexer;
        return lexer.IsKeyword(text, value);
    };
    frontEnd.CreateStatement = MakeOracleStatement;
    frontEnd.CreateParser = [](TDbVendor) { return new TKxParserOracleSql(); };
    frontEnd.CreatePlsqlParser = [](TDbVendor) { return new TKxParserOraclePlsql(); };
}

}  // namespace zant
