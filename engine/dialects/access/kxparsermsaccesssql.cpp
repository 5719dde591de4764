// TKxParserMsaccessSql: the Access driver policy, the token feed, the token names and the helpers
// of the grammar actions (the actions themselves are generated from kxparsermsaccesssql.y).
#include "dialects/access/kxparsermsaccesssql.h"
#include "dialects/access/access_keywords.h"

#include <vector>

#include "core/sourcetokenlist.h"
#include "dialects/access/accesssqlstatement.h"
#include "dialects/mssql/mssqlroutinenodes.h"
#include "dialects/mssql/mssqlstmtnodes.h"
#include "kxparsermsaccesssql_tables.h"
#include "kxparsermsaccesssql_tokens.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_simple.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_nodes_value.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_ddlclause.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_groupby.h"
#include "nodes/u_parsenodes_helpers.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"
#include "nodes/u_parsenodes_tablesource.h"
#include "nodes/u_parsenodes_topclause.h"

namespace zant {
namespace access {

namespace {

using parsenodes::addRaw;

// The list is built once, on first use, and lives until the program ends. Row order matters when a
// code occurs twice, because the first matching row supplies the name. Single-character tokens use
// their own character code, for example 44 for the comma and 40 for the opening parenthesis.
const std::vector<TRWord>& tokenNames() {
    static const std::vector<TRWord> table = {
        {u"Identifier", 264}, {u"Select", 301},  {u"Insert", 302},   {u"Update", 304},
        {u"Delete", 303},     {u"From", 329},    {u"Where", 317},    {u"Group", 330},
        {u"Having", 318},     {u"Order", 333},   {u"And", 319},      {u"Or", 320},
        {u"Not", 321},        {u"Is", 526},      {u"Null", 568},     {u"Distinct", 338},
        {u"Any", 533},        {u"All", 339},     {u"As", 341},       {u",", 44},
        {u"By", 340},         {u"Asc", 534},     {u"Desc", 542},     {u"In", 551},
        {u"Like", 559},       {u"Minus", 353},   {u"Union", 342},    {u"intersect", 354},
        {u"CREATE", 307},     {u"DROP", 314},    {u"INDEX", 309},    {u"INTO", 332},
        {u"JOIN", 324},       {u"CASCADE", 595}, {u"UNIQUE", 514},   {u"ON", 323},
        {u"TABLE", 308},      {u"VALUES", 326},  {u"CASE", 316},     {u"CAST", 645},
        {u"CONSTRAINT", 515}, {u"COUNT", 538},   {u"OVERLAPS", 648}, {u"TIMESTAMP", 395},
        {u"TOP", 582},        {u"TRIM", 603},    {u"TYPE", 635},     {u"(", 40},
        {u")", 41},           {u"[", 91},        {u"]", 93},         {u".", 46},
        {u":", 58},           {u"-", 45},        {u"/", 47},         {u"*", 42},
        {u"+", 43},           {u"=", 61},        {u">", 62},         {u"<", 60},
        {u"@", 64},
    };
    return table;
}

}  // namespace

// The span only views the function-local static vector, so it stays valid after the call. The
// table must therefore keep its static storage; a span over a local vector would dangle.
std::span<const TRWord> AccessTokenNames() { return std::span<const TRWord>(tokenNames()); }

// The lambda fills the policy during the first call, and later calls return the same object. Each
// yyparse hands the driver this shared const reference, so a setting changed here affects all
// Access parsers in the process.
const TKxLrPolicy& AccessLrPolicy() {
    static const TKxLrPolicy policy = [] {
        TKxLrPolicy p;
        p.immediateErrorCode = 632;
        p.immediateErrorSkipsHandler = true;
        p.recovery = LrRecovery::None;
        p.consultsTokenErrorHandler = true;
        p.reportsFailuresToHandler = false;
        // These four outcomes deliberately share the value 1. A caller can test yyparse for
        // nonzero, but cannot tell from the number whether the input was rejected, the stack
        // overflowed or there was nothing to parse.
        p.nothingToParseResult = 1;
        p.failedResult = 1;
        p.overflowResult = 1;
        p.giveUpResult = 1;
        p.syntaxErrorKind = spSyntaxError;
        p.endOfInputText = WideString(u"end of input");
        p.expectedTokens = LrExpectedTokens::Named;
        // This is the same span that is_keywordtoken1 searches, so an edited row in the token
        // table changes both the error messages and that lookup.
        p.tokenNames = AccessTokenNames();
        p.otherNames = LrTerminalNames(access_keywords::keywords);
        return p;
    }();
    return policy;
}

TKxParserMsaccessSql::TKxParserMsaccessSql(TKxComponent* AOwner) : TKxLrParser(AOwner) {
    ParserType = ptAccess;
}

// The driver lives on the stack for one call and works on this object as its host, taking tokens
// from yylexwrap and running the grammar actions through yyaction. What must survive the parse has
// to be stored in the parser, because the driver is gone on return.
int TKxParserMsaccessSql::yyparse() {
    TKxLrDriver<accessYYSType, TKxParserMsaccessSql> driver(kxparsermsaccesssqlTables,
                                                            AccessLrPolicy(), *this);
    return driver.yyparse();
}

// The parameter is unnamed because its value is ignored: the base feed is always asked to skip
// blanks, whatever the caller passes. The grammar therefore needs no rules for whitespace or
// comments.
int TKxParserMsaccessSql::yylexwrap(bool) {
    // Without a token list the feed answers 0, the end-of-input code of a yacc-style parser, so
    // the base class is not asked to read from a null list.
    if (sourceTokens == nullptr) return 0;
    const int code = TKxLrParser::yylexwrap(true);
    // The test comes after the base call because currentToken then belongs to the code just
    // returned. The rewrite changes the token in the source list, so code that looks at the list
    // after the parse sees IDENT and not BIND_VARIABLE. If currentToken is null, the code is
    // returned unchanged.
    if (code == BIND_VARIABLE && currentToken != nullptr) {
        currentToken->TokenCode = IDENT;
        return IDENT;
    }
    return code;
}

bool TKxParserMsaccessSql::is_keywordtoken1(int code, WideString& name) {
    // The zant:: prefix is needed: an unqualified call would find this two-argument member and not
    // the free function that takes the table.
    return zant::is_keywordtoken1(AccessTokenNames(), code, name);
}

// ---- Expressions and names ----------------------------------------------------------------

TKx_DummyNode* TKxParserMsaccessSql::clause() { return yaccmakenode<TKx_DummyNode>(); }

// The words are passed on unchecked, so an optional keyword can be handed over as null without a
// test at the call. Their order in the list becomes their order in the raw tokens, so give them as
// written in the SQL.
TKx_DummyNode* TKxParserMsaccessSql::keywordClause(std::initializer_list<TSourceToken*> words,
                                                   TKx_Node* node) {
    TKx_DummyNode* c = clause();
    for (TSourceToken* t : words) addRaw(c, t);
    c->Node1 = node;
    return c;
}

// Only the entries of `raw` are appended here; `op` goes to yaccmakeA_Expr as the operator. A
// keyword that belongs to the expression but is not its operator has to be listed in `raw` to be
// recorded.
TKx_Node* TKxParserMsaccessSql::exprWithRaw(TKxOpType kind, TSourceToken* op, TKx_Node* left,
                                            TKx_Node* right,
                                            std::initializer_list<TSourceToken*> raw) {
    TKxCustomExpression* e = yaccmakeA_Expr(kind, op, left, right);
    for (TSourceToken* t : raw) addRaw(e, t);
    return e;
}

// The inner node becomes the left operand, while the operator and the right operand stay null.
// Both parentheses go into their own fields and not into the raw tokens, so code that handles this
// expression must look there for them.
TKx_Node* TKxParserMsaccessSql::parenthesis(TSourceToken* open, TKx_Node* inner,
                                            TSourceToken* close) {
    TKxCustomExpression* e = yaccmakeA_Expr(Expr_Parenthesis, nullptr, inner, nullptr);
    e->LeftParenToken = open;
    e->RightParenToken = close;
    return e;
}

// The holder must not be null; it is the one built by quantifier, which puts the kind in Int1 and
// the keyword in Token1. Both values are copied into the comparison and the holder itself is not
// attached. The kind is narrowed to eight bits, which is ample for 1 to 3.
TKx_Node* TKxParserMsaccessSql::quantified(TKx_Node* left, TSourceToken* op,
                                           TKx_DummyNode* quantifier, TKx_Node* right) {
    TKxCustomExpression* e = yaccmakeA_Expr(Expr_Comparison, op, left, right);
    e->QuantifierKind = static_cast<uint8_t>(quantifier->Int1);
    e->SetQuantifierToken(quantifier->Token1);
    return e;
}

// The numbering here (1 ANY, 2 SOME, 3 ALL) differs from the qualifierKind of call, where 1 means
// ALL and 2 means DISTINCT. The two must not be mixed.
TKx_DummyNode* TKxParserMsaccessSql::quantifier(int kind, TSourceToken* token) {
    TKx_DummyNode* c = clause();
    c->Int1 = kind;
    c->Token1 = token;
    return c;
}

// For a.b.c the first token is a, the separator is the first dot and the list holds b and c. A
// plain name such as a leaves the separator and the list null, which is how createIndex and
// indexColumn call it.
TKx_Attr* TKxParserMsaccessSql::attr(TSourceToken* first, TSourceToken* dot, TKx_List* parts) {
    auto* a = yaccmakenode<TKx_Attr>();
    a->FirstNameToken = first;
    a->FirstSeparator = dot;
    a->NameParts = parts;
    return a;
}

// The token is recorded twice, as the constant's value token and as a raw token of the node, so
// replacing the literal later means updating both places.
TKx_Node* TKxParserMsaccessSql::constant(TSourceToken* token, TNodeTag kind) {
    auto* c = yaccmakenode<TKx_Const>();
    c->ConstKind = kind;
    c->_stConst = token;
    addRaw(c, token);
    return c;
}

TKx_Node* TKxParserMsaccessSql::call(TKx_Node* name, TSourceToken* open, int qualifierKind,
                                     TSourceToken* qualifier, TKx_List* args, TSourceToken* close) {
    auto* f = yaccmakenode<TKx_FuncCall>();
    // The cast is unchecked, so `name` has to be a node made by attr; another node type here would
    // be undefined behaviour.
    f->Setfuncname(static_cast<TKx_Attr*>(name));
    f->LeftParen = open;
    f->QualifierToken = qualifier;
    f->Args = args;
    f->RightParen = close;
    // At most one of the three flags becomes true. COUNT(DISTINCT x) arrives with kind 2 and sets
    // only HasDistinct, COUNT(*) arrives with kind 3 and sets only HasStar, and kind 0 leaves all
    // three false.
    f->HasAll = qualifierKind == 1;
    f->HasDistinct = qualifierKind == 2;
    f->HasStar = qualifierKind == 3;
    return f;
}

TKx_Node* TKxParserMsaccessSql::caseExpr(TSourceToken* caseToken, TKx_Node* operand,
                                         TKx_List* whens, TKx_DummyNode* elsePart,
                                         TSourceToken* endToken) {
    auto* c = yaccmakenode<TKxCaseExpression>();
    // CASE x WHEN 1 THEN ... passes x as the operand. The searched form, CASE WHEN x > 1 THEN ...,
    // has none, and the condition is then left unset, which is how the two forms can be told
    // apart.
    if (operand != nullptr) c->SetConditionExpr(expression(operand));
    c->WhenClauseList = whens;
    // The ELSE part is handed over as its whole holder, not as a bare expression. This node's own
    // raw tokens are only CASE and END; each WHEN and THEN is recorded on the branch node that
    // caseWhen builds.
    c->SetElseExpr(elsePart);
    addRaw(c, caseToken);
    addRaw(c, endToken);
    return c;
}

TKx_Node* TKxParserMsaccessSql::caseWhen(TSourceToken* when, TKx_Node* condition,
                                         TSourceToken* then, TKx_Node* result) {
    auto* w = yaccmakenode<TKxCaseWhen>();
    w->SetWhenExpr(expression(condition));
    w->SetThenExpr(expression(result));
    addRaw(w, when);
    addRaw(w, then);
    return w;
}

// ---- Queries ------------------------------------------------------------------------------

TKx_Node* TKxParserMsaccessSql::distinct(TDistinctType type,
                                         std::initializer_list<TSourceToken*> words, TKx_List* on) {
    auto* d = yaccmakenode<TKx_SelectDistinct>();
    d->DistinctType = type;
    // Reading begin() of an empty list would be undefined, hence the size test. With no words the
    // start token is null; otherwise the first word serves as start token and is also added to the
    // raw tokens below.
    d->_stDistinct = words.size() > 0 ? *words.begin() : nullptr;
    d->OnList = on;
    for (TSourceToken* t : words) addRaw(d, t);
    return d;
}

// The count token is turned into an integer constant and wrapped in a holder, because settopexpr
// is given a holder and not the expression itself. A null `percent` means a plain row count: TOP
// 10 leaves PercentToken null, TOP 10 PERCENT sets it.
TKx_Node* TKxParserMsaccessSql::topClause(TSourceToken* top, TSourceToken* count,
                                          TSourceToken* percent) {
    TKx_DummyNode* holder = clause();
    holder->Int1 = 1;
    holder->Node1 = yaccmakeExprFromConst(count, T_Integer);
    auto* t = yaccmakenode<TKxTopClause>();
    t->TopToken = top;
    t->settopexpr(holder);
    t->PercentToken = percent;
    return t;
}

TKx_Node* TKxParserMsaccessSql::queryBlock(TSourceToken* select, TKx_Node* distinctNode,
                                           TKx_Node* top, TKx_List* targets, TKx_DummyNode* into,
                                           TKx_DummyNode* from, TKx_DummyNode* where,
                                           TKx_DummyNode* groupHavingNode) {
    // The into, from, where and groupHavingNode holders are read without a null test, so an absent
    // clause must still arrive as an empty holder. Only distinctNode and top may be null. Each
    // clause is kept both as its holder and as the list or condition taken out of it, and the two
    // views have to stay in step.
    auto* q = yaccmakenode<TKx_SelectStmt>();
    q->_stSelect = select;
    q->DistinctClause = static_cast<TKx_SelectDistinct*>(distinctNode);
    q->TopClause = static_cast<TKxTopClause*>(top);
    q->SelectList = targets;
    q->IntoNode = into;
    q->IntoList = static_cast<TKx_List*>(into->Node5);
    q->FromNode = from;
    q->FromList = static_cast<TKx_List*>(from->Node5);
    q->WhereNode = where;
    q->WhereCondition = expression(where->Node1);
    // The holder is the pair made by groupHaving: Node1 is the GROUP BY holder and Node2 the
    // HAVING holder. An empty holder has neither, and the group and having fields are then not
    // touched.
    if (auto* g = static_cast<TKx_DummyNode*>(groupHavingNode->Node1)) {
        q->GroupByNode = g;
        q->GroupByList = static_cast<TKx_List*>(g->Node5);
    }
    if (auto* h = static_cast<TKx_DummyNode*>(groupHavingNode->Node2)) {
        q->HavingNode = h;
        q->HavingCondition = expression(h->Node1);
    }
    addRaw(q, select);
    return q;
}

// Adds the pair to the existing query node and returns that same node, so nested parentheses do
// not create nested queries. The raw tokens keep all opening parentheses first, outermost leading,
// then the closing ones, outermost last, and then SELECT.
TKx_Node* TKxParserMsaccessSql::wrapQuery(TSourceToken* open, TKx_Node* query,
                                          TSourceToken* close) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    // The closing token must go in first, while the index still fits the old list. With one pair
    // present the list is ( ) SELECT and the index is 2 * 1 = 2, so the new ) lands just before
    // SELECT and the new ( then goes to the front. Inserting ( first would shift the list and put
    // the new ) before the old one.
    q->GetRawTokens()->Insert(2 * (q->KeywordOffset1 + q->KeywordOffset2), close);
    q->GetRawTokens()->Insert(0, open);
    ++q->KeywordOffset1;
    return q;
}

TKx_Node* TKxParserMsaccessSql::orderQuery(TKx_Node* query, TKx_DummyNode* orderByNode) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    q->OrderByNode = orderByNode;
    q->OrderByList = static_cast<TKx_List*>(orderByNode->Node5);
    // The pairs counted so far enclose the query without its ORDER BY, so their count moves to
    // KeywordOffset2, and KeywordOffset1 restarts for pairs around the ordered query. For ((SELECT
    // ...) ORDER BY x) the inner pair ends up as KeywordOffset2 = 1 and the outer one as
    // KeywordOffset1 = 1. The sum still gives wrapQuery its insert position.
    q->KeywordOffset2 = q->KeywordOffset1;
    q->KeywordOffset1 = 0;
    return q;
}

TKx_Node* TKxParserMsaccessSql::setOperation(TSourceToken* op, TSourceToken* all, TKx_Node* left,
                                             TKx_Node* right) {
    // Whether ALL was written is the only thing that selects the kind of set operation; `op` is
    // passed on but not examined. A further operator would need its own choice here.
    TKx_SelectStmt* q =
        yaccmakeSetOp(all != nullptr ? sltUnionAll : sltUnion, op,
                      static_cast<TKx_SelectStmt*>(left), static_cast<TKx_SelectStmt*>(right));
    q->_stSetQualifier = all;
    return q;
}

// The list goes into Node5, where orderQuery picks it up. ORDER and BY are kept as Token1 and
// Token2 as well as raw tokens, unlike groupBy, which records its keywords as raw tokens only.
TKx_DummyNode* TKxParserMsaccessSql::orderBy(TSourceToken* order, TSourceToken* by,
                                             TKx_List* items) {
    TKx_DummyNode* c = clause();
    c->Token1 = order;
    c->Token2 = by;
    addRaw(c, order);
    addRaw(c, by);
    c->Node5 = items;
    return c;
}

// A null direction is stored as it is, so an item without ASC or DESC can still be told from one
// with an explicit ASC.
TKx_Node* TKxParserMsaccessSql::sortItem(TKx_Node* expressionNode, TSourceToken* direction) {
    auto* s = yaccmakenode<TKx_SortGroupBy>();
    s->SortExpr = expressionNode;
    s->_stSortOrder = direction;
    return s;
}

// GROUP BY and HAVING travel as one value because queryBlock takes them in a single argument. The
// HAVING holder is created on each call, even when `having` and `condition` are null, while
// `groupByNode` is passed through unchanged and may be null.
TKx_DummyNode* TKxParserMsaccessSql::groupHaving(TKx_DummyNode* groupByNode, TSourceToken* having,
                                                 TKx_Node* condition) {
    TKx_DummyNode* havingNode = clause();
    addRaw(havingNode, having);
    havingNode->Node1 = condition;
    TKx_DummyNode* pair = clause();
    pair->Node1 = groupByNode;
    pair->Node2 = havingNode;
    return pair;
}

// Node5 carries the items, and queryBlock copies that list into the query's GroupByList. Storing
// it in another slot would leave the query with a group node but no list.
TKx_DummyNode* TKxParserMsaccessSql::groupBy(TSourceToken* group, TSourceToken* by,
                                             TKx_List* items) {
    TKx_DummyNode* c = clause();
    addRaw(c, group);
    addRaw(c, by);
    c->Node5 = items;
    return c;
}

TKx_Node* TKxParserMsaccessSql::groupByItem(TKx_Node* expressionNode) {
    auto* item = yaccmakenode<TKxGroupByItem>();
    item->Expression = expressionNode;
    return item;
}

TKx_Node* TKxParserMsaccessSql::resTarget(TKx_Node* value, TKx_Node* aliasClause) {
    auto* r = yaccmakenode<TKx_ResTarget>();
    // The value goes through expression() because the field holds an expression and the grammar
    // only supplies a general node.
    r->Expression = expression(value);
    r->AliasClause = static_cast<TKx_AliasClause*>(aliasClause);
    // HasAlias simply mirrors whether an alias node was given, so code that adds or removes the
    // alias later has to change both fields.
    r->HasAlias = aliasClause != nullptr;
    return r;
}

TKx_Node* TKxParserMsaccessSql::tableRef(TKx_Node* source, TKx_Node* aliasClause) {
    auto* t = yaccmakenode<TKx_TableRef>();
    t->TableSource = source;
    // Starts out without hints; tableArgs changes this afterwards on the same node when a WITH
    // list follows. insertTarget also builds on this method, so its table starts the same way.
    t->HasHints = false;
    t->AliasClause = static_cast<TKx_AliasClause*>(aliasClause);
    return t;
}

TKx_Node* TKxParserMsaccessSql::tableArgs(TKx_Node* tableRefNode, TSourceToken* with,
                                          TSourceToken* open, TKx_List* items,
                                          TSourceToken* close) {
    auto* t = static_cast<TKx_TableRef*>(tableRefNode);
    // Arguments and hints share this one field, and HasHints alone says which they are. A reader
    // that skips the flag would take the arguments of name(list) for table hints.
    t->TableHints = items;
    t->HasHints = with != nullptr;
    addRaw(t, open);
    addRaw(t, close);
    // WITH is added after the parentheses although it is written before them. The parentheses thus
    // keep the same positions whether or not WITH is present, but the raw tokens are not in source
    // order.
    addRaw(t, with);
    return t;
}

TKx_Node* TKxParserMsaccessSql::alias(TSourceToken* as, TSourceToken* name) {
    auto* a = yaccmakenode<TKx_AliasClause>();
    a->AliasNameToken = name;
    // This marks the token in the source list itself, not just the alias node, so other code that
    // reads the token also sees it as an alias. `name` must not be null; only `as` is optional.
    name->DBObjType = ttObjAlias;
    if (as != nullptr) {
        a->AsToken = as;
        a->WithAs = true;
    }
    return a;
}

// Only AliasNameParts is filled here. AliasNameToken is not set and no token is marked as an
// alias, so code that reads aliases has to handle this form separately from the one built by
// alias.
TKx_Node* TKxParserMsaccessSql::dottedAlias(TSourceToken* as, TKx_List* parts) {
    auto* a = yaccmakenode<TKx_AliasClause>();
    a->AliasNameParts = parts;
    if (as != nullptr) {
        a->AsToken = as;
        a->WithAs = true;
    }
    return a;
}

// The join type is stored as an integer in Int1, and joinExpr casts it back. `outer` may be null,
// as for LEFT JOIN without the word OUTER.
TKx_DummyNode* TKxParserMsaccessSql::joinKind(TJoinType type, TSourceToken* word,
                                              TSourceToken* outer) {
    TKx_DummyNode* c = clause();
    c->Int1 = static_cast<int32_t>(type);
    c->Token1 = word;
    c->Token2 = outer;
    return c;
}

TKx_Node* TKxParserMsaccessSql::joinExpr(TKx_DummyNode* kind, TSourceToken* join, TKx_Node* left,
                                         TKx_Node* right, TSourceToken* on, TKx_Node* condition) {
    auto* qual = yaccmakenode<TKx_JoinQual>();
    qual->QualKind = 2;
    qual->OnCondition = expression(condition);
    addRaw(qual, on);
    auto* j = yaccmakenode<TKx_JoinExpr>();
    // A bare JOIN has no kind holder and counts as an inner join. JoinKeywords then stays null,
    // which still distinguishes it from a join whose kind was spelled out.
    j->JoinType = kind != nullptr ? static_cast<TJoinType>(kind->Int1) : JOIN_INNER;
    j->LeftArg = left;
    j->RightArg = right;
    j->JoinQual = qual;
    j->JoinKeywords = kind;
    addRaw(j, join);
    return j;
}

// The parenthesised join becomes the left argument of a new JOIN_NESTED node. No right argument
// and no join condition are set, so code that walks joins must treat this type as having one
// operand.
TKx_Node* TKxParserMsaccessSql::nestedJoin(TSourceToken* open, TKx_Node* join, TSourceToken* close,
                                           TKx_Node* aliasClause) {
    auto* j = yaccmakenode<TKx_JoinExpr>();
    j->JoinType = JOIN_NESTED;
    j->LeftArg = join;
    j->JoinAlias = aliasClause;
    addRaw(j, open);
    addRaw(j, close);
    return j;
}

// ---- Data change --------------------------------------------------------------------------

TKx_Node* TKxParserMsaccessSql::insertStmt(TSourceToken* insert, TSourceToken* into,
                                           TKx_Node* target, TKx_Node* restNode) {
    auto* s = yaccmakenode<TKx_InsertStmt>();
    auto* rest = static_cast<TKxinsert_rest*>(restNode);
    // INTO is optional: INSERT t gives false here, and the null token is skipped when the raw
    // tokens are added below.
    s->HasInto = into != nullptr;
    s->TargetTable = static_cast<TKx_TableRef*>(target);
    s->Slot6 = rest;
    // The statement repeats the three fields of `rest` beside the node itself. insertValues fills
    // the two value lists and insertQuery fills only the query, so the fields that are set show
    // which form was written.
    s->ValueList = rest->ValueList;
    s->Query = rest->Query;
    s->MultiValueList = rest->MultiValueList;
    addRaw(s, insert);
    addRaw(s, into);
    return s;
}

// For INSERT INTO t VALUES ... without column names, the parentheses and the list are all null.
// The parentheses are stored in fields of their own, not as raw tokens.
TKx_Node* TKxParserMsaccessSql::insertTarget(TKx_Node* name, TKx_Node* aliasClause,
                                             TSourceToken* open, TKx_List* columns,
                                             TSourceToken* close) {
    auto* t = static_cast<TKx_TableRef*>(tableRef(name, aliasClause));
    t->ColumnListLeftParen = open;
    t->TargetColumns = columns;
    t->ColumnListRightParen = close;
    return t;
}

// VALUES ( items ): the items are the row's values; the INSERT statement binds them as the one
// row of its value rows, so the row node carries the parentheses.
TKx_Node* TKxParserMsaccessSql::insertValues(TSourceToken* values, TSourceToken* open,
                                             TKx_List* items, TSourceToken* close) {
    auto* row = yaccmakenode<TKx_RowValueExpressionListNode>();
    row->LeftParen = open;
    row->Items = items;
    row->RightParen = close;
    auto* r = yaccmakenode<TKxinsert_rest>();
    r->ValueList = items;
    // The row node and ValueList point to the same item list, so a change made through one is
    // visible through the other. The list of rows has exactly one entry.
    r->MultiValueList = yaccmakeList1(row, false);
    addRaw(r, values);
    return r;
}

// The cast is unchecked: the node must be a select statement, as queryBlock and setOperation
// produce. A TRANSFORM node would not fit.
TKx_Node* TKxParserMsaccessSql::insertQuery(TKx_Node* query) {
    auto* r = yaccmakenode<TKxinsert_rest>();
    r->Query = static_cast<TKx_SelectStmt*>(query);
    return r;
}

// `from` and `where` are read without a null test, so the grammar has to pass empty holders when
// these clauses are missing. The FROM holder is kept whole in Slot3 beside its extracted list,
// which preserves its keyword.
TKx_Node* TKxParserMsaccessSql::updateStmt(TSourceToken* update, TKx_List* targets,
                                           TSourceToken* set, TKx_List* assignments,
                                           TKx_DummyNode* from, TKx_DummyNode* where) {
    auto* u = yaccmakenode<TKx_UpdateStmt>();
    u->TargetTableList = targets;
    u->SetList = assignments;
    u->FromList = static_cast<TKx_List*>(from->Node5);
    u->Slot3 = from;
    u->WhereCondition = expression(where->Node1);
    u->WhereNode = where;
    addRaw(u, update);
    addRaw(u, set);
    return u;
}

// As in updateStmt, `where` must be a holder even when no WHERE was written. DELETE and FROM go
// into named fields here, not into the raw tokens.
TKx_Node* TKxParserMsaccessSql::deleteStmt(TSourceToken* deleteToken, TKx_List* items,
                                           TSourceToken* from, TKx_Node* target,
                                           TKx_DummyNode* where) {
    auto* d = yaccmakenode<TKx_DeleteStmt>();
    d->TargetTable = static_cast<TKx_TableRef*>(target);
    d->WhereCondition = expression(where->Node1);
    d->WhereNode = where;
    d->WithoutFrom = false;
    d->_stDelete = deleteToken;
    d->_stFrom = from;
    // DELETE t.*, * FROM t: the target list.
    d->AccessColumns = items;
    return d;
}

// ---- Data definition ----------------------------------------------------------------------

TKx_Node* TKxParserMsaccessSql::createTable(TSourceToken* create, TSourceToken* table,
                                            TKx_Node* name, TSourceToken* open, TKx_List* elements,
                                            TSourceToken* close) {
    auto* s = yaccmakenode<TKx_CreateTableStmt>();
    s->TempTableType = tttnone;
    // The clause is an empty holder and not null, so code that visits it finds a node even though
    // no temporary table was requested.
    s->TemporaryClause = clause();
    s->TableName = static_cast<TKx_Attr*>(name);
    s->ElementList = elements;
    addRaw(s, create);
    addRaw(s, table);
    addRaw(s, open);
    addRaw(s, close);
    return s;
}

// Differs from createTable in that the parentheses hold plain names, stored in NameList, while
// ElementList is not set. Without a name list both parentheses are null and are skipped as raw
// tokens. AS is kept in its own field.
TKx_Node* TKxParserMsaccessSql::createTableAs(TSourceToken* create, TSourceToken* table,
                                              TKx_Node* name, TSourceToken* open, TKx_List* names,
                                              TSourceToken* close, TSourceToken* as,
                                              TKx_Node* query) {
    auto* s = yaccmakenode<TKx_CreateTableStmt>();
    s->TempTableType = tttnone;
    s->TemporaryClause = clause();
    s->TableName = static_cast<TKx_Attr*>(name);
    s->NameList = names;
    s->_stAs = as;
    s->Query = static_cast<TKx_SelectStmt*>(query);
    addRaw(s, create);
    addRaw(s, table);
    addRaw(s, open);
    addRaw(s, close);
    return s;
}

TKx_Node* TKxParserMsaccessSql::columnDef(TSourceToken* name, TKx_TypeName* type,
                                          TKx_List* constraints) {
    auto* c = yaccmakenode<TKxColumnDef>();
    c->_stColumnName = name;
    c->SetColumnType(type);
    c->Constraints = constraints;
    addRaw(c, name);
    return c;
}

// Sets only type and level; the caller fills in the tokens and lists that belong to the type, as
// tableKey does for table-level constraints.
TKxConstraint* TKxParserMsaccessSql::constraint(TKxConstraintType type, TKxConstraintLevel level) {
    auto* c = yaccmakenode<TKxConstraint>();
    c->ConstraintType = type;
    c->ConstraintLevel = level;
    return c;
}

// Changes the given constraint in place and returns the same node, so CONSTRAINT name can be put
// before an already complete constraint of any type. `name` must not be null, since its text is
// read at once.
TKx_Node* TKxParserMsaccessSql::namedConstraint(TSourceToken* keyword, TSourceToken* name,
                                                TKx_Node* inner) {
    auto* c = static_cast<TKxConstraint*>(inner);
    c->ConstraintName = name->AsText;
    c->_stConstraint = keyword;
    c->_stConstraintName = name;
    return c;
}

TKx_Node* TKxParserMsaccessSql::tableKey(TKxConstraintType type, TSourceToken* first,
                                         TSourceToken* key, TSourceToken* open, TKx_List* columns,
                                         TSourceToken* close, TKx_Node* reference) {
    TKxConstraint* c = constraint(type, clTable);
    switch (type) {
        case ctUnique:
            c->_stUnique = first;
            break;
        case ctPrimarykey:
            c->_stPrimary = first;
            c->_stKey = key;
            break;
        // Handles FOREIGN KEY, but also any type without a case of its own, so a new constraint
        // type needs its own case to avoid being filled as a foreign key. The reference is used
        // only here; the other two cases ignore it.
        default:
            c->_stForeign = first;
            c->_stKey = key;
            c->SetRefClause(static_cast<TKxConstraintRefClause*>(reference));
            break;
    }
    c->_stLeftParen = open;
    c->ColumnList = columns;
    c->_stRightParen = close;
    return c;
}

TKx_Node* TKxParserMsaccessSql::refClause(TSourceToken* references, TKx_Node* table,
                                          TSourceToken* open, TKx_List* columns,
                                          TSourceToken* close, TKx_DummyNode* actions) {
    auto* r = yaccmakenode<TKxConstraintRefClause>();
    r->_stReferences = references;
    r->RefTable = static_cast<TKx_Attr*>(table);
    // REFERENCES t without names leaves both RefColumnList and ColumnsNode unset. With names, the
    // extra holder keeps the parentheses together with the list.
    if (columns != nullptr) {
        TKx_DummyNode* holder = clause();
        holder->Node5 = columns;
        addRaw(holder, open);
        addRaw(holder, close);
        r->RefColumnList = columns;
        r->ColumnsNode = holder;
    }
    r->MatchGroup = clause();
    // The defaults are set first and only then replaced, so an event without its own ON part keeps
    // ckrNoAction.
    r->SetKeyMatch(ckmNone);
    r->SetKeyDeleteReference(ckrNoAction);
    r->SetKeyUpdateReference(ckrNoAction);
    if (actions == nullptr) {
        r->SetKeyAction(catNone);
        r->ActionGroup = clause();
    } else {
        // `actions` must come from keyActions, where Int1 is the combined action type. The Int1 of
        // a setNullAction holder is only a 1 or 2 marker and would be misread here. For ON DELETE
        // SET NULL alone, Int2 is 1 and Int3 is 0, so only the delete reference becomes
        // ckrSetNull.
        r->SetKeyAction(static_cast<TCRKeyActionType>(actions->Int1));
        r->ActionGroup = actions;
        if (actions->Int2 != 0) r->SetKeyDeleteReference(ckrSetNull);
        if (actions->Int3 != 0) r->SetKeyUpdateReference(ckrSetNull);
    }
    return r;
}

TKx_DummyNode* TKxParserMsaccessSql::setNullAction(bool isDelete,
                                                   std::initializer_list<TSourceToken*> words) {
    TKx_DummyNode* c = clause();
    // keyActions reads this marker to recognise the event, so the values 1 and 2 have to match its
    // tests.
    c->Int1 = isDelete ? 1 : 2;
    int n = 0;
    for (TSourceToken* t : words) {
        // ON DELETE SET NULL fills Token1 to Token4 in that order. A fifth word would overwrite
        // Token4, so pass no more than four.
        switch (n++) {
            case 0:
                c->Token1 = t;
                break;
            case 1:
                c->Token2 = t;
                break;
            case 2:
                c->Token3 = t;
                break;
            default:
                c->Token4 = t;
                break;
        }
    }
    return c;
}

// ON DELETE SET NULL ON UPDATE SET NULL -> catDeleteUpdate, tokens 1 to 8 in written order.
TKx_DummyNode* TKxParserMsaccessSql::keyActions(TKx_DummyNode* first, TKx_DummyNode* second) {
    TKx_DummyNode* c = clause();
    // Both parts are checked for each event, so the written order does not affect the result.
    // `first` is required and `second` may be null.
    const bool deletes = first->Int1 == 1 || (second != nullptr && second->Int1 == 1);
    const bool updates = first->Int1 == 2 || (second != nullptr && second->Int1 == 2);
    // Since the first part is marked either 1 or 2, at least one flag is true, and the last branch
    // means update only. Two parts for the same event give that single event, though all eight
    // tokens are still kept.
    c->Int1 = deletes && updates ? catDeleteUpdate : (deletes ? catDelete : catUpdate);
    c->Int2 = deletes ? 1 : 0;
    c->Int3 = updates ? 1 : 0;
    c->Token1 = first->Token1;
    c->Token2 = first->Token2;
    c->Token3 = first->Token3;
    c->Token4 = first->Token4;
    if (second != nullptr) {
        c->Token5 = second->Token1;
        c->Token6 = second->Token2;
        c->Token7 = second->Token3;
        c->Token8 = second->Token4;
    }
    return c;
}

// The size tokens default to null, so a type without a size needs only its kind and name. A single
// length goes into the precision field, leaving the comma and scale null.
TKx_TypeName* TKxParserMsaccessSql::typeName(TKxFieldDataType kind, TSourceToken* name,
                                             TSourceToken* open, TSourceToken* length,
                                             TSourceToken* comma, TSourceToken* scale,
                                             TSourceToken* close) {
    auto* t = yaccmakenode<TKx_TypeName>();
    t->DataType = kind;
    t->Set_stTypename(name);
    t->_stLeftParen = open;
    t->_stPrecision = length;
    t->SetSeparatorToken2(comma);
    t->_stScale = scale;
    t->_stRightParen = close;
    return t;
}

TKx_TypeName* TKxParserMsaccessSql::sizedType(TKxFieldDataType kind, TSourceToken* name,
                                              TKx_DummyNode* size) {
    if (size == nullptr) return typeName(kind, name);
    // The holder numbers the closing parenthesis before the comma and scale, which is why Token3
    // is passed last. For (10, 2) the tokens 1 to 5 are ( then 10 then ) then the comma then 2;
    // for (10) the last two are null.
    return typeName(kind, name, size->Token1, size->Token2, size->Token4, size->Token5,
                    size->Token3);
}

TKx_Node* TKxParserMsaccessSql::alterTableAdd(TSourceToken* alter, TSourceToken* table,
                                              TKx_Node* name, TSourceToken* add,
                                              TKx_List* columns) {
    auto* o = yaccmakenode<TKxAlterTableOption>();
    o->AlterTableOptionType = atoAddColumn;
    o->AddToken = add;
    o->ElementList = columns;
    auto* s = yaccmakenode<TKx_alterTableStmt>();
    s->_stAlter = alter;
    s->_stTable = table;
    s->TableName = static_cast<TKx_Attr*>(name);
    // The statement holds a list of options, so the single ADD is wrapped in a list of one. All
    // the added columns sit in that one option's ElementList, not in separate options.
    s->AlterOptions = yaccmakeList1(o, false);
    return s;
}

// The node type is the one from the mssql dialect, so a change to that class also affects Access
// DROP TABLE statements. The names stay in one list on one statement.
TKx_Node* TKxParserMsaccessSql::dropTable(TSourceToken* drop, TSourceToken* table,
                                          TKx_List* names) {
    auto* d = yaccmakenode<_TMssqlDropTable>();
    d->DropToken = drop;
    d->ObjectToken = table;
    d->Names = names;
    return d;
}

TKx_Node* TKxParserMsaccessSql::createIndex(TSourceToken* create, TSourceToken* unique,
                                            TSourceToken* index, TSourceToken* name,
                                            TSourceToken* on, TKx_Node* table, TSourceToken* open,
                                            TKx_List* columns, TSourceToken* close) {
    auto* s = yaccmakenode<TKx_CreateIndexSqlStatement>();
    s->_stCreate = create;
    // The kind follows from the optional UNIQUE token, which is also kept, so the two fields must
    // agree.
    s->IndexKind = unique != nullptr ? ctoUnique : ctoNone;
    s->_stIndexKind = unique;
    s->_stIndex = index;
    // The index name is a single token and is wrapped into a one-part name, whereas the table
    // already arrives as a finished name node.
    s->IndexName = attr(name);
    s->_stOn = on;
    s->TableName = static_cast<TKx_Attr*>(table);
    s->_stLeftParen = open;
    s->ElementList = columns;
    s->_stRightParen = close;
    return s;
}

TKx_DummyNode* TKxParserMsaccessSql::indexColumn(TSourceToken* column, int direction,
                                                 TSourceToken* word) {
    TKx_DummyNode* c = clause();
    c->Int1 = direction;
    // The column is wrapped twice, first as a one-part name and then as a name expression, so it
    // has the same shape as a column reference inside an expression.
    c->Node1 = yaccmakeA_Expr(Expr_Attr, nullptr, attr(column), nullptr);
    c->Token1 = word;
    return c;
}

// The statement stores a list of items, so the one index name is wrapped in an item and then in a
// list of one entry.
TKx_Node* TKxParserMsaccessSql::dropIndex(TSourceToken* drop, TSourceToken* index, TKx_Node* name) {
    auto* item = yaccmakenode<_TMssqlDropIndexItem>();
    item->IndexName = name;
    auto* d = yaccmakenode<_TMssqlDropIndex>();
    d->DropToken = drop;
    d->IndexToken = index;
    d->Items = yaccmakeList1(item, false);
    return d;
}

// ---- TRANSFORM and PARAMETERS ---------------------------------------------------------------

TKx_Node* TKxParserMsaccessSql::transform(TSourceToken* transformToken, TKx_Node* item,
                                          TKx_Node* query, TSourceToken* pivot,
                                          TKx_Node* pivotExpression) {
    auto* t = yaccmakenode<_TAccessTransform>();
    t->TransformToken = transformToken;
    t->PivotToken = pivot;
    // Both casts are unchecked: the item has to come from resTarget and the query has to be a
    // select statement. The query node is attached unchanged, so the PIVOT part is found only on
    // the transform node.
    t->AggregateItem = static_cast<TKx_ResTarget*>(item);
    t->Query = static_cast<TKx_SelectStmt*>(query);
    t->PivotExpression = expression(pivotExpression);
    return t;
}

// The list is stored as given, without a check or a copy in this method.
TKx_Node* TKxParserMsaccessSql::parameters(TSourceToken* parametersToken, TKx_List* declarations) {
    auto* p = yaccmakenode<_TAccessParameters>();
    p->ParametersToken = parametersToken;
    p->Declarations = declarations;
    return p;
}

// Each parameter reuses the variable declaration node of the mssql dialect with the generic kind,
// so code that handles those declarations can also meet Access parameters.
TKx_Node* TKxParserMsaccessSql::declaration(TSourceToken* name, TKx_TypeName* type) {
    auto* v = yaccmakenode<_TMssql_declare_var>();
    v->VarName = name;
    v->DataType = type;
    v->VarKind = dvtGeneric;
    return v;
}

}  // namespace access
}  // namespace zant
