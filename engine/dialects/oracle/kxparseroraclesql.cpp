// TKxParserOracleSql: the Oracle driver policy, the token names of its messages, and the helpers
// of the grammar actions for queries, the FROM clause and names (the actions themselves are
// generated from kxparseroraclesql.y; expressions, calls, types and literals are in
// kxparseroraclesql_expr.cpp).
#include "dialects/oracle/kxparseroraclesql.h"
#include "dialects/oracle/oracle_keywords.h"

#include <array>
#include <charconv>
#include <system_error>

#include "core/kxerror.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/oraclekeywordnames.h"
#include "kxparseroraclesql_tables.h"
#include "kxparseroraclesql_tokens.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_cte.h"
#include "nodes/u_parsenodes_groupby.h"
#include "nodes/u_parsenodes_options.h"
#include "nodes/u_parsenodes_pivot.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"
#include "dialects/oracle/oraclecontextwords.h"
#include "dialects/oracle/oracleexternalnodes.h"
#include "dialects/oracle/oraclequerynodes.h"
#include "dialects/oracle/oracletablenodes.h"
#include "platform/encoding.h"

namespace zant::oracle {

std::span<const TRWord> OracleSqlTokenNames() {
    // Each text stands for its terminal in an expected-token message, which upper-cases it.
    static const std::array<TRWord, 73> table = {{
        {u"Identifier", IDENT},     {u"Select", SELECT},       {u"Insert", INSERT},
        {u"Update", UPDATE},        {u"Delete", DELETE_KW},    {u"From", FROM},
        {u"Where", WHERE},          {u"Group", GROUP},         {u"Having", HAVING},
        {u"Order", ORDER},          {u"And", AND},             {u"Or", OR},
        {u"Not", NOT},              {u"Is", IS},               {u"Null", NULL_KW},
        {u"Distinct", DISTINCT},    {u"Any", ANY},             {u"All", ALL},
        {u"As", AS},                {u",", ','},               {u"By", BY},
        {u"Asc", ASC},              {u"Desc", DESC},           {u"In", IN_KW},
        {u"Like", LIKE},            {u"Minus", MINUS},         {u"Union", UNION},
        {u"intersect", INTERSECT},  {u"CREATE", CREATE},       {u"DROP", DROP},
        {u"INDEX", INDEX},          {u"INTO", INTO},           {u"JOIN", JOIN},
        {u"CASCADE", CASCADE},      {u"UNIQUE", UNIQUE},       {u"ON", ON},
        {u"REVOKE", REVOKE},        {u"TABLE", TABLE},         {u"TRIGGER", TRIGGER},
        {u"USER", USER},            {u"VALUES", VALUES},       {u"CASE", CASE},
        {u"CAST", CAST},            {u"CLOSE", CLOSE},         {u"COMMIT", COMMIT},
        {u"CONSTRAINT", CONSTRAINT}, {u"CONSTRAINTS", CONSTRAINTS}, {u"COUNT", COUNT},
        {u"CURSOR", CURSOR},        {u"FUNCTION", FUNCTION},   {u"OVERLAPS", OVERLAPS},
        {u"PACKAGE", PACKAGE},      {u"SEQUENCE", SEQUENCE},   {u"TIMESTAMP", TIMESTAMP},
        {u"TRANSACTION", TRANSACTION}, {u"TRIGGERS", TRIGGERS}, {u"TRIM", TRIM},
        {u"TRUNCATE", TRUNCATE},    {u"TYPE", TYPE},           {u"(", '('},
        {u")", ')'},                {u"[", '['},               {u"]", ']'},
        {u".", '.'},                {u":", ':'},               {u"-", '-'},
        {u"/", '/'},                {u"*", '*'},               {u"+", '+'},
        {u"=", '='},                {u">", '>'},               {u"<", '<'},
        {u"@", '@'},
    }};
    return table;
}

const TKxLrPolicy& OracleSqlLrPolicy() {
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
        p.tokenNames = OracleSqlTokenNames();
        p.otherNames = LrTerminalNames(oracle_keywords::keywords);
        return p;
    }();
    return policy;
}

TKxParserOracleSql::TKxParserOracleSql(TKxComponent* AOwner) : TKxLrParser(AOwner) {
    ParserType = ptOracle;
}

int TKxParserOracleSql::yyparse() {
    WorkNode1 = WorkNode2 = nullptr;
    TKxLrDriver<oracleYYSType, TKxParserOracleSql> driver(kxparseroraclesqlTables,
                                                          OracleSqlLrPolicy(), *this);
    return driver.yyparse();
}

int TKxParserOracleSql::yylexwrap(bool skipBlanks) {
    const int code = TKxLrParser::yylexwrap(skipBlanks);
    if (code == IDENT) {
        switch (oracleContextWord(currentToken)) {
            case OracleContextWord::GeneratedIdentity:
                return GENERATED_IDENTITY;
            case OracleContextWord::ASet:
                return A_SET;
            case OracleContextWord::UnpivotNulls:
                return UNPIVOT_NULLS;
            case OracleContextWord::GlobalHash:
                return GLOBAL_HASH;
            case OracleContextWord::IndentSize:
                return SIZE;
            case OracleContextWord::XmlIndexName:
                return XMLINDEX_NAME;
            case OracleContextWord::XmlIndexSchema:
                return XMLINDEX_SCHEMA;
            case OracleContextWord::None:
                break;
        }
    }
    // select 1f, 0xFF from t -- the lexer gives two tokens each; the second is no alias.
    if ((code == INTEGER_LITERAL || code == REAL_LITERAL) && sourceTokens != nullptr &&
        nextIndex < sourceTokens->Count()) {
        TSourceToken* next = sourceTokens->GetItem(nextIndex);
        if (next->TokenCode == IDENT && next->TokenType == ttIdentifier) ++nextIndex;
    }
    return code;
}

int TKxParserOracleSql::RecodeLookahead(int code, std::span<const int> states) {
    oracle::typeReadAsName(currentToken, code, IDENT);
    // TYPE keeps its keyword code after CREATE, which a table of that name follows too:
    //   CREATE TABLE type (type NUMBER)
    if (code != CAST && code != XMLAGG && code != TYPE) return code;
    const int read = oracle::keywordOrName(kxparseroraclesqlTables, states, code, currentToken,
                                           IDENT, oracle::KeywordForm::Parsed,
                                           /*reduceOnSemicolon=*/false);
    if (read == IDENT && currentToken->TokenType == ttKeyWord)
        currentToken->TokenType = ttIdentifier;
    return read;
}

// ---- Holders ---------------------------------------------------------------------------------

TKx_DummyNode* TKxParserOracleSql::words(int kind, std::initializer_list<TSourceToken*> tokens) {
    auto* holder = yaccmakenode<TKx_DummyNode>();
    holder->Int1 = kind;
    for (TSourceToken* t : tokens)
        if (t != nullptr) holder->GetRawTokens()->Add(t);
    return holder;
}

TKx_DummyNode* TKxParserOracleSql::tokenHolder(std::initializer_list<TSourceToken*> tokens) {
    auto* holder = yaccmakenode<TKx_DummyNode>();
    TSourceToken** slots[] = {&holder->Token1, &holder->Token2, &holder->Token3, &holder->Token4,
                              &holder->Token5, &holder->Token6, &holder->Token7, &holder->Token8};
    size_t i = 0;
    for (TSourceToken* t : tokens)
        if (i < std::size(slots)) *slots[i++] = t;
    return holder;
}

// ---- Queries ---------------------------------------------------------------------------------

TKx_Node* TKxParserOracleSql::withQuery(TSourceToken* with, TKx_List* ctes, TKx_Node* query) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    q->_stCteToken1 = with;
    q->CteList = ctes;
    return q;
}

TKx_Node* TKxParserOracleSql::cteDefinition(TKx_Attr* name, TSourceToken* open,
                                            TKx_List* columns, TSourceToken* close,
                                            TSourceToken* as, TKx_Node* query) {
    auto* c = yaccmakenode<TKx_Common_table_expression>();
    c->CteName = name;
    c->ColumnsLeftParen = open;
    c->ColumnNames = columns;
    c->ColumnsRightParen = close;
    c->AsKeyword = as;
    c->Query = query;
    return c;
}

TKx_Node* TKxParserOracleSql::wrapQuery(TSourceToken* open, TKx_Node* query,
                                        TSourceToken* close) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    q->GetRawTokens()->Insert(2 * (q->KeywordOffset1 + q->KeywordOffset2), close);
    q->GetRawTokens()->Insert(0, open);
    ++q->KeywordOffset1;
    return q;
}

TKx_Node* TKxParserOracleSql::orderedQuery(TKx_Node* query, TKx_DummyNode* orderBy,
                                           TKx_Node* forUpdate) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    insertSelectOptions(q, orderBy != nullptr ? static_cast<TKx_List*>(orderBy->Node5) : nullptr,
                        forUpdate, nullptr, nullptr);
    if (orderBy != nullptr) q->OrderByNode = orderBy;
    q->KeywordOffset2 = q->KeywordOffset1;
    q->KeywordOffset1 = 0;
    return q;
}

TKx_Node* TKxParserOracleSql::queryBlock(TSourceToken* select, TKx_Node* distinctNode,
                                         TKx_List* targets, TKx_DummyNode* into,
                                         TKx_DummyNode* from, TKx_DummyNode* where,
                                         TKx_Node* hierarchical, TKx_DummyNode* groupHaving) {
    auto* q = yaccmakenode<TKx_SelectStmt>();
    q->_stSelect = select;
    q->DistinctClause = static_cast<TKx_SelectDistinct*>(distinctNode);
    q->SelectList = targets;
    q->IntoNode = into;
    q->IntoList = static_cast<TKx_List*>(into->Node5);
    q->IntoOption1 = into->Int1 == 2;  // BULK COLLECT INTO
    q->FromNode = from;
    q->FromList = static_cast<TKx_List*>(from->Node5);
    q->WhereNode = where;
    q->WhereCondition = static_cast<TKxCustomExpression*>(where->Node1);
    q->HierarchicalClause = static_cast<TKx_hierarchial_query_clause*>(hierarchical);
    if (auto* g = static_cast<TKx_DummyNode*>(groupHaving->Node1)) {
        q->GroupByNode = g;
        q->GroupByList = static_cast<TKx_List*>(g->Node5);
    }
    if (auto* h = static_cast<TKx_DummyNode*>(groupHaving->Node2)) {
        q->HavingNode = h;
        q->HavingCondition = static_cast<TKxCustomExpression*>(h->Node1);
    }
    q->GetRawTokens()->Add(select);
    return q;
}

TKx_Node* TKxParserOracleSql::setOperation(TSelectSetType type, TSourceToken* op,
                                           TSourceToken* all, TKx_Node* left, TKx_Node* right) {
    if (type == sltUnion && all != nullptr) type = sltUnionAll;
    TKx_SelectStmt* q = yaccmakeSetOp(type, op, static_cast<TKx_SelectStmt*>(left),
                                      static_cast<TKx_SelectStmt*>(right));
    q->_stSetQualifier = all;
    return q;
}

TKx_Node* TKxParserOracleSql::distinct(TDistinctType type, TSourceToken* keyword,
                                       TSourceToken* on, TSourceToken* open, TKx_List* exprs,
                                       TSourceToken* close) {
    auto* d = yaccmakenode<TKx_SelectDistinct>();
    d->DistinctType = type;
    d->_stDistinct = keyword;
    d->OnList = exprs;
    for (TSourceToken* t : {keyword, on, open, close})
        if (t != nullptr) d->GetRawTokens()->Add(t);
    return d;
}

TKx_Node* TKxParserOracleSql::hierarchy(TSourceToken* start, TSourceToken* with,
                                        TSourceToken* connect, TSourceToken* by,
                                        TSourceToken* nocycle, TKx_Node* connectBy,
                                        TKx_Node* startWith, bool startWithFirst) {
    auto* h = yaccmakenode<TKx_hierarchial_query_clause>();
    h->setElement(start, with, connect, by, nocycle, connectBy, startWith, startWithFirst);
    return h;
}

TKx_DummyNode* TKxParserOracleSql::groupHaving(TKx_DummyNode* groupBy, TSourceToken* having,
                                               TKx_Node* condition) {
    TKx_DummyNode* havingNode = words(-9999, {having});
    havingNode->Node1 = condition;
    TKx_DummyNode* pair = words(-9999, {});
    pair->Node1 = groupBy;
    pair->Node2 = havingNode;
    return pair;
}

TKx_DummyNode* TKxParserOracleSql::groupBy(TSourceToken* group, TSourceToken* by,
                                           TKx_List* items) {
    TKx_DummyNode* g = words(-9999, {group, by});
    g->Node5 = items;
    return g;
}

TKx_Node* TKxParserOracleSql::groupByItem(TKx_Node* expression) {
    auto* item = yaccmakenode<TKxGroupByItem>();
    item->Expression = expression;
    return item;
}

TKx_Node* TKxParserOracleSql::groupingExpr(TKxOpType kind, TSourceToken* op, TSourceToken* second,
                                           TSourceToken* open, TKx_List* items,
                                           TSourceToken* close) {
    TKx_Node* inner = parenthesis(open, items, close);
    TKxCustomExpression* e = yaccmakeA_Expr(kind, op, inner, nullptr);
    e->SetOperatorToken2(second);
    return e;
}

TKx_Node* TKxParserOracleSql::sortItem(TKx_Node* expression, TSourceToken* direction,
                                       TKx_DummyNode* nulls) {
    auto* s = yaccmakenode<TKx_SortGroupBy>();
    s->SortExpr = expression;
    s->_stSortOrder = direction;
    s->NullsNode = nulls;
    s->NullsKind = nulls->Int1;
    return s;
}

TKx_Node* TKxParserOracleSql::forUpdate(int kind, TKx_List* columns, TKx_DummyNode* wait,
                                        std::initializer_list<TSourceToken*> keywords) {
    auto* f = yaccmakenode<TKx_for_update_clause>();
    f->UpdateKind = kind;
    f->ColumnList = columns;
    f->WaitOption = wait;
    for (TSourceToken* t : keywords) f->GetRawTokens()->Add(t);
    return f;
}

TKx_DummyNode* TKxParserOracleSql::lockWait(TSourceToken* keyword, TSourceToken* number) {
    TKx_DummyNode* w = words(-9999, {keyword, number});
    w->Str1 = keyword->GetAsText();
    if (number != nullptr) {
        const std::string digits = ToUtf8(number->GetAsText());
        int32_t value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        w->Int1 = (ec == std::errc() && end == digits.data() + digits.size()) ? value : 0;
    }
    return w;
}

// ---- FROM ------------------------------------------------------------------------------------

TKx_Node* TKxParserOracleSql::tableRef(TKx_Node* source, TKx_Node* aliasClause) {
    auto* t = yaccmakenode<TKx_TableRef>();
    t->TableSource = source;
    t->HasHints = false;
    t->AliasClause = static_cast<TKx_AliasClause*>(aliasClause);
    return t;
}

TKx_Node* TKxParserOracleSql::tableClauses(TKx_Node* ref, TKx_Node* granule,
                                           TKx_Node* partitionOrSample, TKx_Node* flashback) {
    auto* t = static_cast<TKx_TableRef*>(ref);
    t->PxGranuleClause = granule;
    t->TableSample = static_cast<TKx_TableSample*>(partitionOrSample);
    t->FlashbackClause = flashback;
    return t;
}

TKx_Node* TKxParserOracleSql::subqueryRef(TKx_Node* query, TKx_Node* aliasClause,
                                          TKx_Node* partitionExtension) {
    auto* t = static_cast<TKx_TableRef*>(tableRef(query, aliasClause));
    t->PartitionExtensionClause = partitionExtension;
    return t;
}

TKx_Node* TKxParserOracleSql::collectionRef(TSourceToken* keyword, TSourceToken* open,
                                            TKx_Node* source, TSourceToken* close,
                                            TKx_Node* aliasClause) {
    auto* t = static_cast<TKx_TableRef*>(tableRef(source, aliasClause));
    t->IsCollection = true;
    t->CollectionKeyword = keyword;
    t->CollectionLeftParen = open;
    t->CollectionRightParen = close;
    return t;
}

TKx_Node* TKxParserOracleSql::make_Opaque_format_spec() {
    // Reduced right after XMLTABLE '(' without a look-ahead: the tokens up to the parenthesis
    // that closes it are taken as they stand, and that parenthesis is left for the grammar.
    auto* spec = yaccmakenode<_TOracleOpaque_format_spec>();
    if (sourceTokens == nullptr) return spec;
    int depth = 0;
    while (nextIndex < sourceTokens->Count()) {
        TSourceToken* t = sourceTokens->GetItem(nextIndex);
        if (t->TokenCode == 0) break;
        if (t->TokenStatus == tsDeleted || t->TokenStatus == tsIgnoreByYacc) {
            ++nextIndex;
            continue;
        }
        if (t->TokenType == ttOpenBracket) ++depth;
        if (t->TokenType == ttCloseBracket && --depth < 0) break;
        spec->Tokens->Add(t);
        ++nextIndex;
        if (t->TokenType == ttSemicolon) break;
    }
    lastConsumedIndex = nextIndex - 1;
    return spec;
}

TKx_Node* TKxParserOracleSql::xmlTableRef(TSourceToken* keyword, TSourceToken* open,
                                          TKx_Node* spec, TSourceToken* close,
                                          TKx_Node* aliasClause) {
    auto* t = static_cast<TKx_TableRef*>(tableRef(yaccmakeAttrFromSourceToken(keyword), aliasClause));
    auto* words = yaccmakenode<TKx_DummyNode>();
    TSourceTokenList* raw = words->GetRawTokens();
    raw->Add(open);
    if (auto* captured = dynamic_cast<_TOracleOpaque_format_spec*>(spec))
        for (int i = 0; i < captured->Tokens->Count(); ++i)
            if (TSourceToken* token = captured->Tokens->GetItem(i); token->IsSolidToken())
                raw->Add(token);
    raw->Add(close);
    t->WordsAsWritten = words;
    return t;
}

TKx_Node* TKxParserOracleSql::pivotRef(TKx_Node* ref, TSourceToken* keyword, TKx_Node* clause,
                                       TKx_Node* aliasClause) {
    auto* pivot = yaccmakenode<TKx_PivotTable>();
    pivot->PivotKeyword = keyword;
    pivot->Clause = static_cast<TKx_PivotClause*>(clause);
    pivot->Alias = static_cast<TKx_AliasClause*>(aliasClause);
    if (pivot->Clause != nullptr && keyword != nullptr && keyword->Container != nullptr) {
        // The words after the keyword (INCLUDE NULLS, XML, the parenthesised part) are not read
        // into a tree; the clause keeps them as they stand.
        TSourceTokenList* list = keyword->Container;
        TSourceToken* first = list->NextSolidToken(keyword->PosInList, 1, false);
        if (TKx_DummyNode* words = wordsAsWritten(first, pivot->Clause->GetEndToken()))
            for (int i = 0; i < words->GetRawTokens()->Count(); ++i)
                pivot->Clause->GetRawTokens()->Add(words->GetRawTokens()->GetItem(i));
    }
    auto* t = static_cast<TKx_TableRef*>(ref);
    t->OraclePivotTable = pivot;
    return t;
}

TKx_Node* TKxParserOracleSql::pivotClause(TSourceToken* close) {
    auto* clause = yaccmakenode<TKx_PivotClause>();
    clause->setEndToken(close);
    return clause;
}

void TKxParserOracleSql::keywordCase(std::initializer_list<TSourceToken*> words) {
    markKeywords(words);
}

void TKxParserOracleSql::asName(TSourceToken* token) {
    if (token == nullptr || token->TokenType != ttKeyWord) return;
    switch (token->TokenCode) {
        case SYSDATE: case LEVEL: case ROWNUM: case ROWID: case NEXTVAL: case CURRVAL:
        case FALSE_KW:
            return;
        default:
            token->TokenType = ttIdentifier;
    }
}

TKx_DummyNode* TKxParserOracleSql::wordsAsWritten(TSourceToken* first, TSourceToken* last) {
    if (first == nullptr || last == nullptr || first->Container == nullptr ||
        first->Container != last->Container || first->PosInList > last->PosInList)
        return nullptr;
    auto* holder = yaccmakenode<TKx_DummyNode>();
    TSourceTokenList* list = first->Container;
    for (int i = first->PosInList; i <= last->PosInList && i < list->Count(); ++i)
        if (TSourceToken* t = list->GetItem(i); t->IsSolidToken()) holder->GetRawTokens()->Add(t);
    return holder;
}

TKx_Node* TKxParserOracleSql::resTarget(TKx_Node* value, TKx_Node* aliasClause) {
    auto* r = yaccmakenode<TKx_ResTarget>();
    r->Expression = static_cast<TKxCustomExpression*>(value);
    r->AliasClause = static_cast<TKx_AliasClause*>(aliasClause);
    r->HasAlias = aliasClause != nullptr;
    return r;
}

TKx_Node* TKxParserOracleSql::nestedJoin(TSourceToken* open, TKx_Node* join, TSourceToken* close,
                                         TKx_Node* aliasClause) {
    auto* j = yaccmakenode<TKx_JoinExpr>();
    j->JoinType = JOIN_NESTED;
    j->LeftArg = join;
    j->JoinAlias = aliasClause;
    j->GetRawTokens()->Add(open);
    j->GetRawTokens()->Add(close);
    return j;
}

TKx_Node* TKxParserOracleSql::wordJoin(TJoinType type, TSourceToken* first, TSourceToken* second,
                                       TKx_Node* left, TKx_Node* right) {
    auto* j = yaccmakenode<TKx_JoinExpr>();
    j->JoinType = type;
    j->LeftArg = left;
    j->RightArg = right;
    j->GetRawTokens()->Add(first);
    j->GetRawTokens()->Add(second);
    markKeywords({first, second});
    return j;
}

TKx_Node* TKxParserOracleSql::joinExpr(TKx_DummyNode* kind, TSourceToken* join, TKx_Node* left,
                                       TKx_Node* right, TKx_Node* qualifier) {
    auto* j = yaccmakenode<TKx_JoinExpr>();
    j->JoinType = kind != nullptr ? static_cast<TJoinType>(kind->Int1) : JOIN_INNER;
    j->LeftArg = left;
    j->RightArg = right;
    j->JoinQual = qualifier;
    j->JoinKeywords = kind;
    j->GetRawTokens()->Add(join);
    markKeyword(join);
    return j;
}

TKx_DummyNode* TKxParserOracleSql::joinKind(TJoinType type, TSourceToken* word,
                                            TKx_DummyNode* outer) {
    TKx_DummyNode* c = words(static_cast<int>(type), {});
    c->Token1 = word;
    c->Token2 = outer != nullptr ? outer->Token1 : nullptr;
    markKeywords({c->Token1, c->Token2});
    return c;
}

TKx_Node* TKxParserOracleSql::joinOn(TSourceToken* on, TKx_Node* condition) {
    auto* qual = yaccmakenode<TKx_JoinQual>();
    qual->QualKind = 2;
    qual->OnCondition = static_cast<TKxCustomExpression*>(condition);
    qual->GetRawTokens()->Add(on);
    return qual;
}

TKx_Node* TKxParserOracleSql::joinUsing(TSourceToken* usingToken, TSourceToken* open,
                                        TKx_List* names, TSourceToken* close) {
    auto* qual = yaccmakenode<TKx_JoinQual>();
    qual->QualKind = 1;
    qual->UsingColumns = names;
    for (TSourceToken* t : {usingToken, open, close}) qual->GetRawTokens()->Add(t);
    return qual;
}

TKx_Node* TKxParserOracleSql::partitionSample(TKx_Node* sampleNode, TSourceToken* keyword,
                                              TSourceToken* by, TSourceToken* open,
                                              TKx_Node* expression, TSourceToken* close) {
    auto* s = sampleNode != nullptr ? static_cast<TKx_TableSample*>(sampleNode)
                                    : yaccmakenode<TKx_TableSample>();
    s->SetDBVendor(DbVOracle);
    s->OracleLeadKeyword = keyword;
    s->OracleLeadKeyword2 = by;
    s->LeftParen = open;
    s->SampleExpr = expression;
    s->RightParen = close;
    return s;
}

TKx_Node* TKxParserOracleSql::sample(TSourceToken* sampleToken, TSourceToken* block,
                                     TSourceToken* open, TKx_Node* percent, TSourceToken* close,
                                     TSourceToken* seed, TSourceToken* seedOpen,
                                     TKx_Node* seedValue, TSourceToken* seedClose) {
    auto* s = yaccmakenode<TKx_TableSample>();
    s->SetDBVendor(DbVOracle);
    s->OracleSampleKeyword = sampleToken;
    s->OracleSampleKeyword2 = block;
    s->RepeatLeftParen = open;
    s->RepeatExpr = percent;
    s->RepeatRightParen = close;
    s->SeedKeyword = seed;
    s->SeedLeftParen = seedOpen;
    s->SeedExpr = seedValue;
    s->SeedRightParen = seedClose;
    return s;
}

TKx_Node* TKxParserOracleSql::flashback(TSourceToken* as, TSourceToken* of,
                                        TSourceToken* versions, TSourceToken* between,
                                        TSourceToken* scnOrTimestamp, TKx_Node* first,
                                        TSourceToken* andToken, TKx_Node* second) {
    markKeywords({versions, scnOrTimestamp});
    auto* f = yaccmakenode<TKx_FlashbackClause>();
    f->As = as;
    f->Of = of;
    f->Versions = versions;
    f->Between = between;
    if (scnOrTimestamp->TokenCode == SCN)
        f->Scn = scnOrTimestamp;
    else
        f->Timestamp = scnOrTimestamp;
    f->FirstExpr = first;
    f->And = andToken;
    f->SecondExpr = second;
    return f;
}

TKx_Node* TKxParserOracleSql::partitionExtension(TSourceToken* keyword, TSourceToken* by,
                                                 TSourceToken* open, TKx_Node* name,
                                                 TKx_List* columns, TSourceToken* close) {
    auto* p = yaccmakenode<_TOraclePartition_extension_clause>();
    p->Keyword = keyword;
    p->By = by;
    p->LeftParen = open;
    p->Name = name;
    p->KeyValues = columns;
    p->RightParen = close;
    return p;
}

TKx_Node* TKxParserOracleSql::pxGranule(TSourceToken* keyword, TSourceToken* open, TKx_Node* first,
                                        TSourceToken* comma1, TSourceToken* second,
                                        TSourceToken* comma2, TSourceToken* third,
                                        TSourceToken* close) {
    auto* g = yaccmakenode<TKx_PxGranuleClause>();
    g->PxGranule = keyword;
    g->LeftParen = open;
    g->FirstArg = first;
    g->FirstComma = comma1;
    g->SecondArg = second;
    g->SecondComma = comma2;
    g->ThirdArg = third;
    g->RightParen = close;
    return g;
}

TKx_Node* TKxParserOracleSql::alias(TSourceToken* as, TSourceToken* name, TKx_List* dotted) {
    auto* a = yaccmakenode<TKx_AliasClause>();
    a->AliasNameToken = name;
    a->AliasNameParts = dotted;
    if (name != nullptr) name->DBObjType = ttObjAlias;
    if (as != nullptr) {
        a->AsToken = as;
        a->WithAs = true;
    }
    return a;
}

// ---- Names -----------------------------------------------------------------------------------

TKx_Attr* TKxParserOracleSql::attr(TSourceToken* first, TSourceToken* dot, TKx_List* parts) {
    auto* a = yaccmakenode<TKx_Attr>();
    a->FirstNameToken = first;
    a->FirstSeparator = dot;
    a->NameParts = parts;
    return a;
}

TKx_List* TKxParserOracleSql::tokenPair(TSourceToken* first, TSourceToken* dot,
                                        TSourceToken* second) {
    second->SetSeparatorToken(dot);
    return yacclappend(yaccmakeList1(first, true), second, true);
}

TKx_List* TKxParserOracleSql::tokenTail(TSourceToken* first, TSourceToken* dot, TKx_List* tail) {
    if (tail->Count() > 0)
        if (auto* t = dynamic_cast<TSourceToken*>(tail->GetItems(0))) t->SetSeparatorToken(dot);
    return yaccnconc(yaccmakeList1(first, true), tail);
}

TKx_Attr* TKxParserOracleSql::dbLink(TKx_Attr* name, TSourceToken* at, TKx_Attr* link) {
    name->SetDbLinkSeparator(at);
    name->SetDbLinkNode(link);
    return name;
}

}  // namespace zant::oracle
