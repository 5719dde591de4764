// The MySQL parser: driver policy, token feed, raw-token collector and token names; see
// kxparsermysqlsql.h.
#include "dialects/mysql/kxparsermysqlsql.h"
#include "dialects/mysql/mysql_keywords.h"

#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser_mysql.h"
#include "kxparsermysqlsql_tables.h"
#include "kxparsermysqlsql_tokens.h"

namespace zant {
namespace mysql {

namespace {

// Where two rows share a code the earlier one supplies the name, so row order matters.
// One-character rows use the character's own code, such as 40 for "(" and 44 for ",".
const std::vector<TRWord>& tokenNames() {
    // Built on the first call and kept until the program exits, which is what lets MySQLTokenNames
    // hand out a span that owns nothing.
    static const std::vector<TRWord> table = {
        {u"Identifier", 264},  {u"Select", 301},     {u"Insert", 302},    {u"Update", 304},
        {u"Delete", 303},      {u"From", 329},       {u"Where", 317},     {u"Group", 330},
        {u"Having", 318},      {u"Order", 333},      {u"And", 319},       {u"Or", 320},
        {u"Not", 321},         {u"Is", 526},         {u"Null", 613},      {u"Distinct", 338},
        {u"Any", 595},         {u"All", 339},        {u"As", 341},        {u",", 44},
        {u"By", 340},          {u"Asc", 596},        {u"Desc", 601},      {u"In", 605},
        {u"Like", 606},        {u"Minus", 353},      {u"Union", 342},     {u"intersect", 354},
        {u"CREATE", 307},      {u"DROP", 314},       {u"INDEX", 309},     {u"INTO", 332},
        {u"JOIN", 324},        {u"CASCADE", 641},    {u"UNIQUE", 514},    {u"ON", 323},
        {u"REVOKE", 422},      {u"TABLE", 308},      {u"TRIGGER", 625},   {u"VALUES", 326},
        {u"CASE", 316},        {u"CAST", 642},       {u"CLOSE", 429},     {u"COMMIT", 419},
        {u"CONSTRAINT", 515},  {u"CONSTRAINTS", 659}, {u"CURSOR", 548},   {u"FUNCTION", 478},
        {u"OVERLAPS", 876},    {u"PASSWORD", 783},   {u"TIMESTAMP", 395}, {u"TRANSACTION", 853},
        {u"TRIM", 885},        {u"TRUNCATE", 424},   {u"TYPE", 588},      {u"(", 40},
        {u")", 41},            {u"[", 91},           {u"]", 93},          {u".", 46},
        {u":", 58},            {u"-", 45},           {u"/", 47},          {u"*", 42},
        {u"+", 43},            {u"=", 61},           {u">", 62},          {u"<", 60},
        {u"@", 64},
    };
    return table;
}

}  // namespace

std::span<const TRWord> MySQLTokenNames() {
    return std::span<const TRWord>(tokenNames());
}

const TKxLrPolicy& MySQLLrPolicy() {
    // The lambda runs once, on the first call; every parser instance then reads the same constant
    // policy.
    static const TKxLrPolicy policy = [] {
        TKxLrPolicy p;
        p.immediateErrorCode = 1047;
        p.immediateErrorSkipsHandler = true;
        p.recovery = LrRecovery::None;
        p.consultsTokenErrorHandler = true;
        p.reportsFailuresToHandler = false;
        // All four failure outcomes give 1, so a caller can test for 0 but cannot tell empty input
        // from a syntax error by the result.
        p.nothingToParseResult = 1;
        p.failedResult = 1;
        p.overflowResult = 1;
        p.giveUpResult = 1;
        p.syntaxErrorKind = spSyntaxError;
        p.endOfInputText = WideString(u"end of input");
        p.expectedTokens = LrExpectedTokens::Named;
        p.tokenNames = MySQLTokenNames();
        p.otherNames = LrTerminalNames(mysql_keywords::keywords);
        return p;
    }();
    return policy;
}

TKxParserMySQLSql::TKxParserMySQLSql(TKxComponent* AOwner) : TKxLrParser(AOwner) {
    ParserType = ptMysql;
}

int TKxParserMySQLSql::yyparse() {
    // Must be cleared before the driver runs: a flag left true by an earlier parse would make the
    // first statement of this one look already taken.
    rootTaken = false;
    TKxLrDriver<mysqlYYSType, TKxParserMySQLSql> driver(kxparsermysqlsqlTables, MySQLLrPolicy(),
                                                        *this);
    const int result = driver.yyparse();
    // A label is a name, spelled as at its LEAVE, ITERATE and END (read_loop: LOOP), also in a
    // statement the grammar refuses and the fallback formatter lays out.
    if (sourceTokens != nullptr)
        for (int i = 0; i < sourceTokens->Count(); ++i)
            if (TSourceToken* t = sourceTokens->GetItem(i); t->TokenCode == LABEL) {
                t->TokenType = ttIdentifier;
                // Or-ing keeps the token's other flags. TokenCode stays LABEL, so repeating the
                // pass changes nothing more.
                t->TokenFlags |= kRoutineNameFlag;
            }
    return result;
}

int TKxParserMySQLSql::yylexwrap(bool skipBlanks) {
    // Without a token list the feed reports 0, the value make_stmt also takes as the end of input.
    if (sourceTokens == nullptr) return 0;
    const int code = TKxLrParser::yylexwrap(skipBlanks);
    if (code == BIND_VARIABLE && currentToken != nullptr) {
        // The code is changed in the token as well as in the result, so a later look at TokenCode
        // agrees with what the grammar was given.
        currentToken->TokenCode = IDENT;
        return IDENT;
    }
    return code;
}

void TKxParserMySQLSql::make_stmt(TKx_Node* node, TSourceToken* token) {
    // For another tag nothing is read or added, and the read position stays where it was.
    if (node == nullptr || node->NodeTag != T_MySQLSet) return;
    TSourceTokenList* raw = node->GetRawTokens();
    if (token != nullptr) raw->Add(token);
    for (;;) {
        // Passing false keeps blanks and comments in the collected text. The call goes through the
        // override above, so a bind variable in the body is recoded to IDENT too.
        const int code = yylexwrap(false);
        if (code <= 0 || currentToken == nullptr) break;
        // The statement ends at its ";", or at the delimiter a DELIMITER line set.
        if (currentToken->TokenType == ttSemicolon ||
            currentToken->TokenCode == kCodeMySQLDelimiterText) {
            // Steps back over the terminator just read, so the grammar receives it next. In "SET a
            // = 1;" the ";" is token 7; the index goes from 8 back to 7.
            --nextIndex;
            break;
        }
        raw->Add(currentToken);
        // The end token moves along with each token added, so it may finish on a trailing blank or
        // comment. If nothing follows `token`, it is not set here.
        node->setEndToken(currentToken);
    }
}

bool TKxParserMySQLSql::is_keywordtoken1(int code, WideString& name) {
    // The zant:: qualifier is needed: inside the class the plain name finds this two-argument
    // member and hides the three-argument function.
    return zant::is_keywordtoken1(MySQLTokenNames(), code, name);
}

}  // namespace mysql
}  // namespace zant
