// The DB2 parser: its driver policy, the token names of its messages, and the helpers of its
// grammar actions. The grammar itself is kxparserdb2sql.y.
#include "dialects/db2/kxparserdb2sql.h"
#include "dialects/db2/db2_keywords.h"

#include <array>
#include <string_view>
#include <unordered_set>

#include "core/kxerror.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "kxparserdb2sql_tables.h"
#include "kxparserdb2sql_tokens.h"
#include "dialects/db2/db2rawnodes.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_ddlclause.h"
#include "platform/widecase.h"

namespace zant::db2 {

std::span<const TRWord> Db2TokenNames() {
    // Each text stands for its terminal in an expected-token message, which upper-cases it.
    // REVOKE, COUNT and TRANSACTION reach the grammar as names, so their rows never match.
    static const std::array<TRWord, 71> table = {{
        {u"Identifier", 264},  {u"Select", 301},     {u"Insert", 302},      {u"Update", 304},
        {u"Delete", 303},      {u"From", 329},       {u"Where", 317},       {u"Group", 330},
        {u"Having", 318},      {u"Order", 333},      {u"And", 319},         {u"Or", 320},
        {u"Not", 321},         {u"Is", 526},         {u"Null", 601},        {u"Distinct", 338},
        {u"Any", 583},         {u"All", 339},        {u"As", 341},          {u",", 44},
        {u"By", 340},          {u"Asc", 584},        {u"Desc", 589},        {u"In", 594},
        {u"Like", 596},        {u"Union", 342},      {u"intersect", 354},   {u"CREATE", 307},
        {u"DROP", 314},        {u"INDEX", 309},      {u"INTO", 332},        {u"JOIN", 324},
        {u"CASCADE", 629},     {u"UNIQUE", 514},     {u"ON", 323},          {u"REVOKE", 422},
        {u"TABLE", 308},       {u"TRIGGER", 615},    {u"USER", 616},        {u"VALUES", 326},
        {u"CASE", 316},        {u"CAST", 630},       {u"CLOSE", 429},       {u"COMMIT", 419},
        {u"CONSTRAINT", 515},  {u"CONSTRAINTS", 645}, {u"COUNT", 649},      {u"CURSOR", 541},
        {u"FUNCTION", 478},    {u"PACKAGE", 479},    {u"SEQUENCE", 788},    {u"TIMESTAMP", 395},
        {u"TRANSACTION", 815}, {u"TRIM", 841},       {u"TRUNCATE", 424},    {u"TYPE", 577},
        {u"(", 40},            {u")", 41},           {u"[", 91},            {u"]", 93},
        {u".", 46},            {u":", 58},           {u"-", 45},            {u"/", 47},
        {u"*", 42},            {u"+", 43},           {u"-", 45},            {u"=", 61},
        {u">", 62},            {u"<", 60},           {u"@", 64},
    }};
    return table;
}

const TKxLrPolicy& Db2LrPolicy() {
    static const TKxLrPolicy policy = [] {
        TKxLrPolicy p;
        p.recovery = LrRecovery::None;
        p.consultsTokenErrorHandler = true;
        p.reportsFailuresToHandler = false;
        p.nothingToParseResult = 1;
        p.failedResult = 1;
        p.overflowResult = 1;
        p.syntaxErrorKind = spSyntaxError;
        p.endOfInputText = WideString(u"end of input");
        p.expectedTokens = LrExpectedTokens::Named;
        p.tokenNames = Db2TokenNames();
        p.otherNames = LrTerminalNames(db2_keywords::keywords);
        return p;
    }();
    return policy;
}

TKxParserdb2Sql::TKxParserdb2Sql(TKxComponent* AOwner) : TKxLrParser(AOwner) {
    ParserType = ptDB2;
}

TKx_Node* TKxParserdb2Sql::StatementRoot() {
    if (rootNode == nullptr) throw EKxError("No sql found in db2 parser");
    return rootNode;
}

int TKxParserdb2Sql::yyparse() {
    WorkNode1 = WorkNode2 = WorkNode3 = nullptr;
    readAsNames_.clear();
    // CONCAT with a bracket after it, right after an operator, is the function, not the infix
    // operator: with one token of lookahead the grammar would take the operator before it for a
    // postfix one ('a' || CONCAT(b, c) in SET, RETURN, IF).
    if (sourceTokens != nullptr) {
        const TSourceToken* before = nullptr;
        for (int i = 0; i < sourceTokens->Count(); ++i) {
            TSourceToken* t = sourceTokens->GetItem(i);
            if (!t->IsSolidToken()) continue;
            if (t->TokenCode == CONCAT && before != nullptr &&
                (before->TokenCode == TOK_OPERATOR || before->TokenCode == '%' ||
                 before->TokenCode == '^')) {
                const TSourceToken* next = sourceTokens->NextSolidToken(i, 1, false);
                if (next != nullptr && next->TokenCode == '(') t->TokenCode = TOK_IDENT;
            }
            before = t;
        }
    }
    TKxLrDriver<db2YYSType, TKxParserdb2Sql> driver(kxparserdb2sqlTables, Db2LrPolicy(), *this);
    const int result = driver.yyparse();
    // A label is a name, spelled as at its LEAVE, ITERATE and END (read_loop: LOOP), also in a
    // statement the grammar refuses and the fallback formatter lays out.
    if (sourceTokens != nullptr)
        for (int i = 0; i < sourceTokens->Count(); ++i)
            if (TSourceToken* t = sourceTokens->GetItem(i); t->TokenCode == TOK_LABEL) {
                t->TokenType = ttIdentifier;
                t->TokenFlags |= kRoutineNameFlag;
            }
    // Also when the grammar refuses the statement: the fallback layout takes over what this
    // reading learnt, so CREATE OR REPLACE, SMALLINT and ROW_COUNT are cased as keywords there
    // as in the statements that parse.
    markContextKeywords();
    // A backslash that continues a command line sits inside the statement; the statement
    // layout would move the words after it, so the fallback formatter, which keeps that line
    // break, lays such a statement out.
    if (result == 0 && sourceTokens != nullptr) {
        for (int i = 0; i < sourceTokens->Count(); ++i) {
            if (sourceTokens->GetItem(i)->TokenType != ttBackSlash) continue;
            rootNode = nullptr;
            return 1;
        }
    }
    return result;
}

// A word the lexer reads as a name though it is a keyword of the grammar (FIRST, ONLY, LAST,
// MATCHED, IGNORE, ATOMIC, CASCADE) takes the keyword case where the grammar read it as a
// keyword; one the grammar took as a name is part of a name node, or stands by a dot.
void TKxParserdb2Sql::markContextKeywords() {
    if (sourceTokens == nullptr) return;
    auto solidAt = [&](int from, int step) -> const TSourceToken* {
        for (int k = from + step; k >= 0 && k < sourceTokens->Count(); k += step)
            if (sourceTokens->GetItem(k)->IsSolidToken()) return sourceTokens->GetItem(k);
        return nullptr;
    };
    // A name the statement declares stays a name wherever it stands:
    //   DECLARE overflow CONDITION FOR SQLSTATE '22003'; … HANDLER FOR overflow
    // One pass finds them and the first HANDLER.
    std::unordered_set<WideString> declared;
    int handler = -1;
    const TSourceToken* previous = nullptr;  // the solid token before t
    for (int i = 0; i < sourceTokens->Count(); ++i) {
        const TSourceToken* t = sourceTokens->GetItem(i);
        if (t->TokenType == ttIdentifier && previous != nullptr &&
            WideSameText(previous->AsText, u"DECLARE"))
            declared.insert(WideUpperCase(t->AsText));
        if (handler < 0 && WideSameText(t->AsText, u"HANDLER")) handler = i;
        if (t->IsSolidToken()) previous = t;
    }
    auto isDeclared = [&](const TSourceToken* t) {
        return !declared.empty() && declared.contains(WideUpperCase(t->AsText));
    };
    // An operand of an operator is a name:  SET changes = changes + 1
    auto isOperator = [](const TSourceToken* n) {
        static const std::u16string_view ops[] = {u"=", u"+",  u"-",  u"*",  u"/",  u"<",
                                                  u">", u"<>", u"<=", u">=", u"||", u"!="};
        if (n == nullptr) return false;
        for (std::u16string_view op : ops)
            if (n->AsText == op) return true;
        return false;
    };
    auto textIs = [](const TSourceToken* n, std::u16string_view text) {
        return n != nullptr && WideSameText(n->AsText, text);
    };
    // The item of GET DIAGNOSTICS after its "=" is a keyword:  GET DIAGNOSTICS n = ROW_COUNT.
    // Whether the statement part before a token is such an assignment list (DIAGNOSTICS came
    // after the last ";", BEGIN or THEN) is followed along the one pass below.
    bool inDiagnostics = false;
    const TSourceToken* lastSolid = nullptr;
    bool equalsInDiagnostics = false;  // inDiagnostics where the last "=" stood
    for (int i = 0; i < sourceTokens->Count(); ++i) {
        TSourceToken* t = sourceTokens->GetItem(i);
        if (!t->IsSolidToken()) continue;
        const TSourceToken* before = lastSolid;
        lastSolid = t;
        if (t->AsText == u";" || textIs(t, u"BEGIN") || textIs(t, u"THEN"))
            inDiagnostics = false;
        else if (textIs(t, u"DIAGNOSTICS"))
            inDiagnostics = true;
        else if (t->AsText == u"=")
            equalsInDiagnostics = inDiagnostics;
        const bool diagnosticsItem = textIs(before, u"=") && equalsInDiagnostics;
        if (t->TokenCode == TOK_LABEL) continue;
        if (t->TokenType != ttIdentifier) continue;
        if (t->TokenCode <= TOK_IDENT && !diagnosticsItem) continue;
        // The grammar read it as a name:  SELECT x FROM log   CREATE INDEX name ON level (a)
        if (readAsNames_.contains(t)) continue;
        if (t->GetAttrNode() != nullptr || t->DBObjType != ttObjUnknown || isDeclared(t)) continue;
        const TSourceToken* after = solidAt(i, 1);
        if (textIs(before, u".") || textIs(after, u".") || textIs(after, u":") ||
            (isOperator(before) && !diagnosticsItem) || isOperator(after))
            continue;
        // Where a list of names or a single name is due, the word is a name, unless a bracket
        // follows it (GROUP BY ROLLUP (a, b), ORGANIZE BY DIMENSIONS (a)):
        //   SELECT name, first FROM t ORDER BY name   ALTER COLUMN name   (first, last)   AS last
        static constexpr std::u16string_view kNameDue[] = {u"SELECT", u",",  u"(",        u"BY",
                                                           u"COLUMN", u"AS", u"DISTINCT", u"TO"};
        bool nameDue = false;
        for (std::u16string_view word : kNameDue) nameDue = nameDue || textIs(before, word);
        if (nameDue && !textIs(after, u"(")) continue;
        // A condition is a name:  SIGNAL overflow;  HANDLER FOR SQLSTATE '22012', overflow
        if (textIs(before, u"SIGNAL") || textIs(before, u"RESIGNAL")) continue;
        // SQLEXCEPTION, SQLWARNING and NOT FOUND are the handler's own words.
        const bool handlerWord =
            textIs(t, u"SQLEXCEPTION") || textIs(t, u"SQLWARNING") || textIs(t, u"FOUND");
        if (handler >= 0 && handler < i && !handlerWord &&
            (textIs(before, u",") || textIs(before, u"FOR")))
            continue;
        t->TokenType = ttKeyWord;
    }
}

TKx_Node* TKxParserdb2Sql::rawStatement(TSourceToken* keyword, TSourceToken* second) {
    auto* node = yaccmakenode<TKx_DummyNode>();
    node->Token1 = keyword;
    node->Token2 = second;
    node->GetRawTokens()->Add(keyword);
    if (second != nullptr) node->GetRawTokens()->Add(second);
    return node;
}

void TKxParserdb2Sql::make_stmt(TKx_Node* node, TSourceToken* start) {
    node->GetRawTokens()->Add(start);
    TKxLrRawStatementRules rules;
    rules.end = LrRawStatementEnd::ReadAgain;
    rules.take = [node](TSourceToken& t) { node->GetRawTokens()->Add(&t); };
    LrReadRawStatement(*this, rules);
}

TKx_Node* TKxParserdb2Sql::dummyStmt(TSourceToken* first) {
    auto* node = yaccmakenode<_TDb2DummyStmt>();
    if (first != nullptr) node->GetRawTokens()->Add(first);
    return node;
}

TKx_Node* TKxParserdb2Sql::spanStatement(TSourceToken* first, TSourceToken* last) {
    auto* node = yaccmakenode<_TDb2DummyStmt>();
    if (first == nullptr) return node;
    const TSourceTokenList* list = first->Container;
    if (last == nullptr || list == nullptr || list != last->Container) {
        node->GetRawTokens()->Add(first);
        return node;
    }
    for (int i = first->PosInList; i >= 0 && i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t->IsSolidToken() && !t->IsComment()) node->GetRawTokens()->Add(t);
        if (t == last) break;
    }
    return node;
}

TKx_Node* TKxParserdb2Sql::truncateTable(TSourceToken* truncate, TSourceToken* table,
                                         TKx_Attr* name, TSourceToken* immediate) {
    auto* node = yaccmakenode<TKx_TruncateTable>();
    node->TruncateKeyword = truncate;
    node->TableKeyword = table;
    node->TableName = name;
    node->TrailingKeyword = immediate;
    return node;
}

TKx_DummyNode* TKxParserdb2Sql::clause() { return yaccmakenode<TKx_DummyNode>(); }

TKx_DummyNode* TKxParserdb2Sql::tokenClause(std::initializer_list<TSourceToken*> tokens) {
    TKx_DummyNode* c = clause();
    TSourceToken** slots[] = {&c->Token1, &c->Token2, &c->Token3, &c->Token4,
                              &c->Token5, &c->Token6, &c->Token7, &c->Token8};
    std::size_t i = 0;
    for (TSourceToken* t : tokens)
        if (i < std::size(slots)) *slots[i++] = t;
    return c;
}

}  // namespace zant::db2
