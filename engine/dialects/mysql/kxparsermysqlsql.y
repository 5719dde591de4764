/* The MySQL grammar. The parser tables and the action routine are rebuilt from this file by
 * tools/lrgen; edit here. Terminals are the token names of mysql_keywords.txt; single characters
 * stand for themselves. Nonterminals are lower_snake_case, optional parts opt_x, lists x_list.
 * Actions build nodes and record tokens only; the longer ones call the helpers of
 * kxparsermysqlsql_*.cpp.
 *
 * The input is a sequence of statements separated by ';' or by the delimiter of a DELIMITER line
 * (each of its tokens reaches the grammar as DELIMITER_TEXT); the first statement's node is the
 * parse result, later statements are built and owned as usual.
 *
 * Fifteen conflicts, all shift-reduce and resolved by shifting as yacc does:
 * - ')' after '(' and a parenthesised query wraps that query once more, rather than ending a
 *   parenthesised expression around it: ((SELECT 1)) is one query in two pairs of parentheses
 *   (one conflict);
 * - '(' after an INSERT target, with or without alias, starts its column list, not a
 *   parenthesised query as the inserted data: INSERT INTO t (SELECT 1) does not parse, while
 *   INSERT INTO t SELECT 1 does (two conflicts);
 * - '(' after a data type that may take a length (the CHAR words, the VARCHAR words, TEXT, YEAR,
 *   BLOB, BINARY, the FLOAT and the INT words) starts that length, and '(' after DEFAULT or ON
 *   UPDATE CURRENT_TIMESTAMP of a TIMESTAMP belongs to it, not a parenthesised query as the
 *   single body statement of a function whose RETURNS type ends there (nine conflicts: the CHAR
 *   words and the VARCHAR words are one nonterminal each, so each family is one decision);
 * - DEFAULT after TIMESTAMP (with or without attributes) starts a timestamp attribute, not a
 *   column constraint or the DEFAULT of DECLARE: a TIMESTAMP column takes only DEFAULT
 *   CURRENT_TIMESTAMP or DEFAULT NOW() there; DEFAULT with another value needs NULL or NOT NULL
 *   before it (two conflicts).
 * Precedence settles the rest: the operator levels below, and INTERVAL ( a, b ) followed by an
 * operator is the call INTERVAL(a, b) as an operand, not a row predicate.
 */

%{
#include "dialects/mysql/kxparsermysqlsql.h"
#include "dialects/mysql/mysqlnodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_query.h"
%}

%expect 15

/* Operator precedence, loosest first; each line is one level of the expression grammar. */
%left OR                            /* a OR b OR c groups to the left */
%left AND                           /* a OR b AND c is a OR (b AND c) */
/* DIV, MOD, XOR, REGEXP and RLIKE share one loose level: a + b DIV c is (a + b) DIV c. */
%left DIV MOD XOR REGEXP RLIKE
%right NOT                          /* NOT a = b is NOT (a = b) */
/* NOT LIKE, NOT BETWEEN, NOT IN, NOT REGEXP: the left operand reaches down to '='. */
%nonassoc PREC_NOT_PREDICATE
%right '=' ASSIGN_OP                /* a = b = c is a = (b = c) */
%nonassoc '<' '>'                   /* a < b < c is an error */
%nonassoc LIKE                      /* a LIKE b LIKE c is an error */
%nonassoc ESCAPE                    /* ESCAPE binds to the LIKE before it */
%nonassoc BETWEEN IN_KW             /* the AND after BETWEEN x belongs to BETWEEN */
%left OPERATOR COMPARE_OP           /* multi-character operators and comparisons */
%nonassoc IS                        /* a + b IS NULL is (a + b) IS NULL */
%left '+' '-'
%left '*' '/' '%'
%left '^'
/* Prefix signs, BINARY and COLLATE bind tightest; INTERVAL ( a, b ) before an operator is the
 * call as an operand. */
%right PREC_UNARY BINARY COLLATE

%%

/* Statement level ---------------------------------------------------------------------------
 * statement [; statement ...], each also empty. */

parse_input
    : statement_seq                 { }
    ;

statement_seq
    : opt_top_statement             { takeRoot($1.node); $$ = $1; }
    | statement_seq statement_end opt_top_statement
                                    { endStatement($1.node, $2.token); takeRoot($3.node); $$ = $3; }
    ;

statement_end
    : ';'                           { $$ = $1; }
    | DELIMITER_TEXT                { $$ = $1; }
    ;

opt_top_statement
    : /* empty */                   { $$.node = nullptr; }
    | statement                     { $$ = $1; }
    | create_function_stmt          { $$ = $1; }
    | create_procedure_stmt         { $$ = $1; }
    | create_trigger_stmt           { $$ = $1; }
    ;

statement
    : query                         { $$ = $1; }
    | simple_statement              { $$ = $1; }
    ;

/* Every statement of the input but a query and a routine. */
simple_statement
    : insert_stmt                   { $$ = $1; }
    | update_stmt                   { $$ = $1; }
    | delete_stmt                   { $$ = $1; }
    | create_table_stmt             { $$ = $1; }
    | alter_table_stmt              { $$ = $1; }
    | create_index_stmt             { $$ = $1; }
    | create_view_stmt              { $$ = $1; }
    | create_database_stmt          { $$ = $1; }
    | drop_table_stmt               { $$ = $1; }
    | drop_index_stmt               { $$ = $1; }
    | drop_view_stmt                { $$ = $1; }
    | raw_statement                 { $$ = $1; }
    | transaction_statement         { $$ = $1; }
    | return_stmt                   { $$ = $1; }
    ;

/* SET, SHOW, CALL, and ALTER or DROP of a FUNCTION or PROCEDURE: everything up to the next ';'
 * is read as raw tokens, blanks and comments too. */
raw_statement
    : SET                           { $$.node = rawStatement(nullptr, $1.token); }
    | SHOW                          { $$.node = rawStatement(nullptr, $1.token); }
    | CALL                          { $$.node = rawStatement(nullptr, $1.token); }
    | ALTER FUNCTION                { $$.node = rawStatement($1.token, $2.token); }
    | ALTER PROCEDURE               { $$.node = rawStatement($1.token, $2.token); }
    | DROP FUNCTION                 { $$.node = rawStatement($1.token, $2.token); }
    | DROP PROCEDURE                { $$.node = rawStatement($1.token, $2.token); }
    ;

/* COMMIT [WORK]; ROLLBACK [WORK] [TO [SAVEPOINT] name | FORCE 'text']: its tokens as they stand,
 * so that in a body it is a statement of its own. */
transaction_statement
    : COMMIT opt_work               { $$.node = tokenStatement({markKeyword($1.token), markKeyword($2.token)}); }
    | ROLLBACK opt_work             { $$.node = tokenStatement({markKeyword($1.token), markKeyword($2.token)}); }
    | ROLLBACK opt_work TO ident    { $$.node = tokenStatement({markKeyword($1.token), markKeyword($2.token), markKeyword($3.token), $4.token}); }
    | ROLLBACK opt_work TO SAVEPOINT ident
                                    { $$.node = tokenStatement({markKeyword($1.token), markKeyword($2.token), markKeyword($3.token), markKeyword($4.token), $5.token}); }
    | ROLLBACK opt_work FORCE STRING_LITERAL
                                    { $$.node = tokenStatement({markKeyword($1.token), markKeyword($2.token), markKeyword($3.token), $4.token}); }
    ;

opt_work
    : /* empty */                   { $$.token = nullptr; }
    | WORK                          { $$ = $1; }
    ;

/* Queries ------------------------------------------------------------------------------------
 * query_term [ORDER BY ... [LIMIT ...] [FOR UPDATE]] | query_term [LIMIT ...] FOR UPDATE ... */

query
    : query_inner                   { $$ = $1; }
    | paren_query                   { $$ = $1; }
    ;

/* A query that is not only a parenthesised query: parentheses around a parenthesised query
 * wrap that query once more (paren_query), so ((SELECT 1)) is one query node. */
query_inner
    : query_term                    { $$ = $1; }
    | set_left order_by_clause opt_limit_clause opt_lock_clause
                                    { $$.node = trailingClauses($1.node, $2.clause, $3.node, $4.node); }
    | set_left limit_clause opt_lock_clause
                                    { $$.node = trailingClauses($1.node, nullptr, $2.node, $3.node); }
    | set_left lock_clause          { $$.node = trailingClauses($1.node, nullptr, nullptr, $2.node); }
    ;

/* Set operations share one level and group to the left. */
query_term
    : query_block                   { $$ = $1; }
    | set_left UNION opt_set_qualifier set_right
                                    { $$.node = setOperation(sltUnion, $2.token, $3.token, $1.node, $4.node); }
    | set_left INTERSECT opt_set_qualifier set_right
                                    { $$.node = setOperation(sltIntersect, $2.token, $3.token, $1.node, $4.node); }
    | set_left MINUS opt_set_qualifier set_right
                                    { $$.node = setOperation(sltMinus, $2.token, $3.token, $1.node, $4.node); }
    ;

set_left
    : query_term                    { $$ = $1; }
    | paren_query                   { $$ = $1; }
    ;

set_right
    : query_block                   { $$ = $1; }
    | paren_query                   { $$ = $1; }
    ;

paren_query
    : '(' query_inner ')'           { $$.node = wrapQuery($1.token, $2.node, $3.token); }
    | '(' paren_query ')'           { $$.node = wrapQuery($1.token, $2.node, $3.token); }
    ;

opt_set_qualifier
    : /* empty */                   { $$.token = nullptr; }
    | ALL                           { $$ = $1; }
    | DISTINCT                      { $$ = $1; }
    ;

/* SELECT [DISTINCT] [hints] list [INTO ...] [FROM ... [WHERE] [GROUP BY / HAVING]] [INTO ...] */
query_block
    : SELECT opt_distinct opt_select_hints result_list
                                    { $$.node = queryBlock($1.token, $2.node, $3.node, $4.list, nullptr, nullptr, nullptr, nullptr, false); }
    | SELECT opt_distinct opt_select_hints result_list from_clause where_clause group_having
                                    { $$.node = queryBlock($1.token, $2.node, $3.node, $4.list, nullptr, $5.clause, $6.clause, $7.clause, false); }
    | SELECT opt_distinct opt_select_hints result_list into_clause from_clause where_clause group_having
                                    { $$.node = queryBlock($1.token, $2.node, $3.node, $4.list, $5.clause, $6.clause, $7.clause, $8.clause, false); }
    | SELECT opt_distinct opt_select_hints result_list from_clause where_clause group_having into_clause
                                    { $$.node = queryBlock($1.token, $2.node, $3.node, $4.list, $8.clause, $5.clause, $6.clause, $7.clause, true); }
    ;

opt_distinct
    : /* empty */                   { $$.node = distinct(dtNone, nullptr); }
    | DISTINCT                      { $$.node = distinct(dtDistinct, $1.token); }
    | DISTINCTROW                   { $$.node = distinct(dtDistinct, $1.token); }
    | ALL                           { $$.node = distinct(dtAll, $1.token); }
    ;

opt_select_hints
    : /* empty */                   { $$.node = nullptr; }
    | select_hint_list              { $$.node = selectHints($1.list); }
    ;

select_hint_list
    : select_hint                   { $$.list = yaccmakeList1($1.token, true); }
    | select_hint_list select_hint  { $$.list = yacclappend($1.list, $2.token, true); }
    ;

select_hint
    : HIGH_PRIORITY                 { $$ = $1; }
    | SQL_CALC_FOUND_ROWS           { $$ = $1; }
    | SQL_BIG_RESULT                { $$ = $1; }
    | STRAIGHT_JOIN                 { $$ = $1; }
    ;

result_list
    : result_item                   { $$.list = yaccmakeList1($1.node, true); }
    | result_list ',' result_item   { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

result_item
    : restricted_expr               { $$.node = resTarget($1.node, nullptr); }
    | restricted_expr result_alias  { $$.node = resTarget($1.node, $2.node); }
    | '*'                           { $$.node = resTarget(yaccmakeAttrExprFromColId($1.token), nullptr); }
    ;

result_alias
    : AS STRING_LITERAL             { $$.node = alias($1.token, $2.token); }
    | AS alias_name                 { $$.node = dottedAlias($1.token, $2.list); }
    | alias_name                    { $$.node = dottedAlias(nullptr, $1.list); }
    ;

alias_name
    : alias_word                    { $$.list = yaccmakeList1($1.token, true); }
    | alias_name '.' alias_word     { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, true); }
    ;

into_clause
    : INTO expr_list                { $$.clause = clause(); $$.clause->GetRawTokens()->Add($1.token); $$.clause->Node5 = $2.list; }
    ;

from_clause
    : FROM table_ref_list           { $$.clause = clause(); $$.clause->GetRawTokens()->Add($1.token); $$.clause->Node5 = $2.list; }
    ;

where_clause
    : /* empty */                   { $$.clause = clause(); }
    | WHERE expr                    { $$.clause = clause(); $$.clause->GetRawTokens()->Add($1.token); $$.clause->Node1 = $2.node; }
    ;

/* GROUP BY and HAVING in either order; Node1 the group clause, Node2 the having clause. */
group_having
    : /* empty */                   { $$.clause = groupHaving(groupBy(nullptr, nullptr, nullptr), nullptr, nullptr); }
    | group_by_clause               { $$.clause = groupHaving($1.clause, nullptr, nullptr); }
    | group_by_clause HAVING expr   { $$.clause = groupHaving($1.clause, $2.token, $3.node); }
    | HAVING expr group_by_clause   { $$.clause = groupHaving($3.clause, $1.token, $2.node); }
    | HAVING expr                   { $$.clause = groupHaving(nullptr, $1.token, $2.node); }
    ;

group_by_clause
    : GROUP BY group_item_list      { $$.clause = groupBy($1.token, $2.token, $3.list); }
    ;

group_item_list
    : group_item                    { $$.list = yaccmakeList1($1.node, true); }
    | group_item_list ',' group_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

group_item
    : restricted_expr opt_sort_direction
                                    { $$.node = groupByItem($1.node, nullptr, $2.token); }
    | restricted_expr table_alias opt_sort_direction
                                    { $$.node = groupByItem($1.node, $2.node, $3.token); }
    ;

opt_sort_direction
    : /* empty */                   { $$.token = nullptr; }
    | ASC                           { $$ = $1; }
    | DESC                          { $$ = $1; }
    ;

order_by_clause
    : ORDER BY sort_item_list       { $$.clause = orderBy($1.token, $2.token, $3.list); }
    ;

sort_item_list
    : sort_item                     { $$.list = yaccmakeList1($1.node, true); }
    | sort_item_list ',' sort_item  { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

sort_item
    : expr opt_sort_direction       { $$.node = sortItem($1.node, $2.token); }
    | expr USING sort_using_op      { $$.node = sortItem($1.node, $2.token); }
    ;

sort_using_op
    : OPERATOR { $$ = $1; } | COMPARE_OP { $$ = $1; } | '<' { $$ = $1; } | '>' { $$ = $1; } | '=' { $$ = $1; }
    ;

opt_limit_clause
    : /* empty */                   { $$.node = nullptr; }
    | limit_clause                  { $$ = $1; }
    ;

/* LIMIT n, LIMIT offset, n, LIMIT n OFFSET offset */
limit_clause
    : LIMIT limit_value             { $$.node = limitClause($1.token, nullptr, nullptr, nullptr, $2.token); }
    | LIMIT limit_value ',' limit_value
                                    { $$.node = limitClause($1.token, $2.token, $3.token, nullptr, $4.token); }
    | LIMIT limit_value OFFSET limit_value
                                    { $$.node = limitClause($1.token, $4.token, nullptr, $3.token, $2.token); }
    ;

limit_value
    : INTEGER_LITERAL               { $$ = $1; }
    | ident                         { $$ = $1; }
    ;

opt_lock_clause
    : /* empty */                   { $$.node = nullptr; }
    | lock_clause                   { $$ = $1; }
    ;

lock_clause
    : FOR UPDATE                    { $$.node = lockClause(3, {$1.token, $2.token}); }
    | LOCK IN_KW SHARE MODE         { $$.node = lockClause(4, {$1.token, $2.token, $3.token, $4.token}); }
    ;

/* FROM tables and joins ---------------------------------------------------------------------- */

table_ref_list
    : table_ref                     { $$.list = yaccmakeList1($1.node, true); }
    | table_ref_list ',' table_ref  { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

table_ref
    : table_primary                 { $$ = $1; }
    | joined_table                  { $$ = $1; }
    ;

table_primary
    : qualified_name                { $$.node = tableRef($1.node, nullptr); }
    | qualified_name index_hint_list
                                    { $$.node = hintedTable(tableRef($1.node, nullptr), $2.list); }
    | qualified_name table_alias    { $$.node = tableRef($1.node, $2.node); }
    | qualified_name table_alias index_hint_list
                                    { $$.node = hintedTable(tableRef($1.node, $2.node), $3.list); }
    | paren_query                   { $$.node = tableRef($1.node, nullptr); }
    | paren_query table_alias       { $$.node = tableRef($1.node, $2.node); }
    | '(' joined_table ')'          { $$.node = nestedJoin($1.token, $2.node, $3.token, nullptr); }
    | '(' joined_table ')' table_alias
                                    { $$.node = nestedJoin($1.token, $2.node, $3.token, $4.node); }
    ;

table_alias
    : AS STRING_LITERAL             { $$.node = alias($1.token, $2.token); }
    | AS dotted_name                { $$.node = dottedAlias($1.token, $2.list); }
    | ident                         { $$.node = alias(nullptr, $1.token); }
    | STRING_LITERAL                { $$.node = alias(nullptr, $1.token); }
    ;

dotted_name
    : ident                         { $$.list = yaccmakeList1($1.token, true); }
    | dotted_name '.' ident         { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, true); }
    ;

index_hint_list
    : index_hint                    { $$.list = yaccmakeList1($1.node, true); }
    | index_hint_list index_hint    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

/* USE | IGNORE | FORCE  INDEX | KEY  [FOR JOIN | FOR ORDER BY | FOR GROUP BY] (names) */
index_hint
    : index_hint_word index_word opt_index_hint_for '(' attr_list ')'
                                    { $$.node = indexHint($1.token, $2.token, $3.clause, $4.token, $5.list, $6.token); }
    ;

index_hint_word
    : USE { $$ = $1; } | IGNORE { $$ = $1; } | FORCE { $$ = $1; }
    ;

index_word
    : INDEX { $$ = $1; } | KEY { $$ = $1; }
    ;

opt_index_hint_for
    : /* empty */                   { $$.clause = nullptr; }
    | FOR JOIN                      { $$.clause = wordsClause(-9999, {$1.token, $2.token}); }
    | FOR ORDER BY                  { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token}); }
    | FOR GROUP BY                  { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token}); }
    ;

attr_list
    : qualified_name                { $$.list = yaccmakeList1($1.node, true); }
    | attr_list ',' qualified_name  { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

joined_table
    : table_ref CROSS JOIN table_primary
                                    { $$.node = wordJoin(JOIN_CROSS, $2.token, $3.token, $1.node, $4.node); }
    | table_ref NATURAL JOIN table_primary
                                    { $$.node = wordJoin(JOIN_NATURAL, $2.token, $3.token, $1.node, $4.node); }
    | table_ref JOIN table_ref join_qual
                                    { $$.node = joinExpr(nullptr, $2.token, $1.node, $3.node, $4.node); }
    | table_ref join_kind JOIN table_ref join_qual
                                    { $$.node = joinExpr($2.clause, $3.token, $1.node, $4.node, $5.node); }
    ;

join_kind
    : INNER                         { $$.clause = joinKind(JOIN_INNER, $1.token, nullptr); }
    | LEFT                          { $$.clause = joinKind(JOIN_LEFT, $1.token, nullptr); }
    | LEFT OUTER                    { $$.clause = joinKind(JOIN_LEFTOUTER, $1.token, $2.token); }
    | RIGHT                         { $$.clause = joinKind(JOIN_RIGHT, $1.token, nullptr); }
    | RIGHT OUTER                   { $$.clause = joinKind(JOIN_RIGHTOUTER, $1.token, $2.token); }
    | FULL                          { $$.clause = joinKind(JOIN_FULL, $1.token, nullptr); }
    | FULL OUTER                    { $$.clause = joinKind(JOIN_FULLOUTER, $1.token, $2.token); }
    ;

join_qual
    : ON expr                       { $$.node = joinOn($1.token, $2.node); }
    | USING '(' name_list ')'       { $$.node = joinUsing($1.token, $2.token, $3.list, $4.token); }
    ;

/* INSERT ------------------------------------------------------------------------------------
 * INSERT [INTO] t [alias] [(columns)] VALUES (...), ... | VALUES () | query | SET a = x, ... */

insert_stmt
    : INSERT INTO insert_target insert_source
                                    { $$.node = insertStmt($1.token, $2.token, $3.node, $4.node); }
    | INSERT insert_target insert_source
                                    { $$.node = insertStmt($1.token, nullptr, $2.node, $3.node); }
    ;

insert_target
    : qualified_name opt_insert_columns
                                    { $$.node = insertTarget($1.node, nullptr, $2.clause); }
    | qualified_name table_alias opt_insert_columns
                                    { $$.node = insertTarget($1.node, $2.node, $3.clause); }
    ;

/* Token1 and Token2 the parentheses, Node5 the columns; nullptr without parentheses. */
opt_insert_columns
    : /* empty */                   { $$.clause = nullptr; }
    | '(' ')'                       { $$.clause = wordsClause(-9999, {$1.token, $2.token}); }
    | '(' expr_list ')'             { $$.clause = wordsClause(-9999, {$1.token, $3.token}); $$.clause->Node5 = $2.list; }
    ;

insert_source
    : VALUES values_row_list        { $$.node = insertRows($1.token, $2.list, nullptr, nullptr); }
    | VALUES '(' ')'                { $$.node = insertRows($1.token, nullptr, $2.token, $3.token); }
    | query                         { $$.node = insertQuery($1.node); }
    | SET assignment_list           { $$.node = insertSet($1.token, $2.list); }
    ;

values_row_list
    : values_row                    { $$.list = yaccmakeList1($1.node, true); }
    | values_row_list ',' values_row
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

values_row
    : '(' result_list ')'           { $$.node = valuesRow($1.token, $2.list, $3.token); }
    ;

assignment_list
    : assignment                    { $$.list = yaccmakeList1($1.node, true); }
    | assignment_list ',' assignment
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

/* name = value: the name's expression on the left, "=" also in the raw tokens.
 * (x) cmp (query) and (x, y) cmp (query): a comparison of the parenthesised names with the
 * query. */
assignment
    : qualified_name '=' expr       { $$.node = exprWithRaw(Expr_Assign, $2.token, $1.node, $3.node, {$2.token}); }
    | '(' expr ')' quantified_op paren_query
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.node, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' row_list ')' quantified_op paren_query
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    ;

/* UPDATE ------------------------------------------------------------------------------------
 * UPDATE tables SET a = x, ... [WHERE ...] [ORDER BY ...] [LIMIT ...] */

update_stmt
    : UPDATE table_ref_list SET assignment_list where_clause opt_order_by_clause opt_limit_clause
                                    { $$.node = updateStmt($1.token, $2.list, $3.token, $4.list, $5.clause, $6.clause, $7.node); }
    ;

opt_order_by_clause
    : /* empty */                   { $$.clause = nullptr; }
    | order_by_clause               { $$ = $1; }
    ;

/* DELETE ------------------------------------------------------------------------------------
 * DELETE FROM t [WHERE] [ORDER BY] [LIMIT] | DELETE t1, t2 FROM tables [WHERE] |
 * DELETE FROM t1, t2 USING tables [WHERE]; the tables after FROM or USING are table references
 * as in a query, joins too: DELETE t1 FROM t1 JOIN t2 ON t1.id = t2.id */

delete_stmt
    : DELETE_KW FROM delete_table_list where_clause opt_order_by_clause opt_limit_clause
                                    { $$.node = deleteStmt($1.token, $2.token, $3.list, nullptr, nullptr, $4.clause, $5.clause, $6.node); }
    | DELETE_KW delete_table_list FROM table_ref_list where_clause
                                    { $$.node = deleteStmt($1.token, $3.token, $2.list, nullptr, $4.list, $5.clause, nullptr, nullptr); }
    | DELETE_KW FROM delete_table_list USING table_ref_list where_clause
                                    { $$.node = deleteStmt($1.token, $2.token, $3.list, $4.token, $5.list, $6.clause, nullptr, nullptr); }
    ;

delete_table_list
    : delete_table                  { $$.list = yaccmakeList1($1.node, true); }
    | delete_table_list ',' delete_table
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

delete_table
    : qualified_name                { $$.node = tableRef($1.node, nullptr); }
    | qualified_name table_alias    { $$.node = tableRef($1.node, $2.node); }
    ;

/* CREATE TABLE ------------------------------------------------------------------------------
 * CREATE [TEMPORARY] TABLE [IF NOT EXISTS] t [(elements)] [options] [[IGNORE|REPLACE] [AS] query]
 * | ... t LIKE s | ... t (LIKE s) */

create_table_stmt
    : CREATE opt_temporary TABLE opt_if_not_exists qualified_name opt_table_query
                                    { $$.node = createTable($1.token, $2.clause, $3.token, $4.clause, $5.node, nullptr, nullptr, nullptr, nullptr, $6.clause); }
    | CREATE opt_temporary TABLE opt_if_not_exists qualified_name table_option_list opt_table_query
                                    { $$.node = createTable($1.token, $2.clause, $3.token, $4.clause, $5.node, nullptr, nullptr, nullptr, $6.list, $7.clause); }
    | CREATE opt_temporary TABLE opt_if_not_exists qualified_name '(' table_element_list ')' opt_table_option_list opt_table_query
                                    { $$.node = createTable($1.token, $2.clause, $3.token, $4.clause, $5.node, $6.token, $7.list, $8.token, $9.list, $10.clause); }
    | CREATE opt_temporary TABLE opt_if_not_exists qualified_name LIKE qualified_name
                                    { $$.node = createTableLike($1.token, $2.clause, $3.token, $4.clause, $5.node, nullptr, $6.token, $7.node, nullptr); }
    | CREATE opt_temporary TABLE opt_if_not_exists qualified_name '(' LIKE qualified_name ')'
                                    { $$.node = createTableLike($1.token, $2.clause, $3.token, $4.clause, $5.node, $6.token, $7.token, $8.node, $9.token); }
    ;

/* Int1 1 TEMPORARY, 2 TEMP, 0 none; always made. */
opt_temporary
    : /* empty */                   { $$.clause = wordsClause(tttnone, {}); }
    | TEMPORARY                     { $$.clause = wordsClause(tttTemporary, {$1.token}); }
    | TEMP                          { $$.clause = wordsClause(tttTemp, {$1.token}); }
    ;

opt_if_not_exists
    : /* empty */                   { $$.clause = nullptr; }
    | IF NOT EXISTS                 { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token}); }
    ;

/* Node1 the query; Int1 1 IGNORE, 2 REPLACE; Int2 1 with AS; Token1 AS, Token2 IGNORE or
 * REPLACE. */
opt_table_query
    : /* empty */                   { $$.clause = nullptr; }
    | table_query                   { $$ = $1; }
    ;

table_query
    : query                         { $$.clause = tableQuery(-9999, nullptr, nullptr, $1.node); }
    | IGNORE query                  { $$.clause = tableQuery(1, nullptr, $1.token, $2.node); }
    | REPLACE query                 { $$.clause = tableQuery(2, nullptr, $1.token, $2.node); }
    | AS query                      { $$.clause = tableQuery(-9999, $1.token, nullptr, $2.node); }
    | IGNORE AS query               { $$.clause = tableQuery(1, $2.token, $1.token, $3.node); }
    | REPLACE AS query              { $$.clause = tableQuery(2, $2.token, $1.token, $3.node); }
    ;

opt_table_option_list
    : /* empty */                   { $$.list = nullptr; }
    | table_option_list             { $$ = $1; }
    ;

table_option_list
    : table_option                  { $$.list = yaccmakeList1($1.node, true); }
    | table_option_list table_option
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    | table_option_list ',' table_option
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

table_option
    : table_option_name opt_equals table_option_value
                                    { $$.node = tableOption($1.clause, $2.token, $3.token); }
    | UNION opt_equals '(' name_list ')'
                                    { $$.node = tableOptionUnion($1.token, $2.token, $3.token, $4.list, $5.token); }
    ;

opt_equals
    : /* empty */                   { $$.token = nullptr; }
    | '='                           { $$ = $1; }
    ;

/* The option's words in Token1 to Token3. */
table_option_name
    : ENGINE                        { $$.clause = wordsClause(-9999, {$1.token}); }
    | TYPE                          { $$.clause = wordsClause(-9999, {$1.token}); }
    | AUTO_INCREMENT                { $$.clause = wordsClause(-9999, {$1.token}); }
    | AVG_ROW_LENGTH                { $$.clause = wordsClause(-9999, {$1.token}); }
    | CHECKSUM                      { $$.clause = wordsClause(-9999, {$1.token}); }
    | MAX_ROWS                      { $$.clause = wordsClause(-9999, {$1.token}); }
    | MIN_ROWS                      { $$.clause = wordsClause(-9999, {$1.token}); }
    | DELAY_KEY_WRITE               { $$.clause = wordsClause(-9999, {$1.token}); }
    | RAID_CHUNKS                   { $$.clause = wordsClause(-9999, {$1.token}); }
    | RAID_CHUNKSIZE                { $$.clause = wordsClause(-9999, {$1.token}); }
    | PACK_KEYS                     { $$.clause = wordsClause(-9999, {$1.token}); }
    | COMMENT                       { $$.clause = wordsClause(-9999, {$1.token}); }
    | PASSWORD                      { $$.clause = wordsClause(-9999, {$1.token}); }
    | ROW_FORMAT                    { $$.clause = wordsClause(-9999, {$1.token}); }
    | RAID_TYPE                     { $$.clause = wordsClause(-9999, {$1.token}); }
    | DATA DIRECTORY                { $$.clause = wordsClause(-9999, {$1.token, $2.token}); }
    | INDEX DIRECTORY               { $$.clause = wordsClause(-9999, {$1.token, $2.token}); }
    | INSERT_METHOD                 { $$.clause = wordsClause(-9999, {$1.token}); }
    | CHARACTER SET                 { $$.clause = wordsClause(-9999, {nullptr, $1.token, $2.token}); }
    | DEFAULT CHARACTER SET         { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token}); }
    | CHARSET                       { $$.clause = wordsClause(-9999, {nullptr, $1.token}); }
    | DEFAULT CHARSET               { $$.clause = wordsClause(-9999, {$1.token, $2.token}); }
    | COLLATE                       { $$.clause = wordsClause(-9999, {nullptr, $1.token}); }
    | DEFAULT COLLATE               { $$.clause = wordsClause(-9999, {$1.token, $2.token}); }
    ;

table_option_value
    : ident                         { $$ = $1; }
    | INTEGER_LITERAL               { $$ = $1; }
    | STRING_LITERAL                { $$ = $1; }
    | DEFAULT                       { $$ = $1; }
    ;

table_element_list
    : table_element                 { $$.list = yaccmakeList1($1.node, true); }
    | table_element_list ',' table_element
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

table_element
    : column_def                    { $$ = $1; }
    | table_constraint              { $$ = $1; }
    ;

column_def
    : ident data_type opt_column_constraint_list
                                    { $$.node = columnDef($1.token, $2.typeName, $3.list); }
    ;

opt_column_constraint_list
    : /* empty */                   { $$.list = nullptr; }
    | column_constraint_list        { $$ = $1; }
    ;

column_constraint_list
    : column_constraint             { $$.list = yaccmakeList1($1.node, true); }
    | column_constraint_list column_constraint
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

/* ON UPDATE CURRENT_TIMESTAMP after a constraint (NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE
 * CURRENT_TIMESTAMP, as the dump tool writes a TIMESTAMP or DATETIME column) is written after
 * that constraint. */
column_constraint
    : column_constraint_body        { $$ = $1; }
    | plain_constraint_body on_update_attr
                                    { $$.node = withTrailing($1.node, $2.clause); }
    | CONSTRAINT ident column_constraint_body
                                    { $$.node = namedConstraint($1.token, $2.token, $3.node); }
    ;

on_update_attr
    : ON UPDATE CURRENT_TIMESTAMP   { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token}); }
    | ON UPDATE CURRENT_TIMESTAMP '(' ')'
                                    { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | ON UPDATE NOW '(' ')'         { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    ;

column_constraint_body
    : plain_constraint_body         { $$ = $1; }
    | references_clause             { $$.node = referenceConstraint($1.node); }
    ;

/* The column constraints but REFERENCES, whose ON UPDATE action would compete with the timestamp
 * attribute. */
plain_constraint_body
    : NOT NULL_KW                   { $$.node = simpleConstraint(ctNotnull, {$1.token, $2.token}); }
    | NULL_KW                       { $$.node = simpleConstraint(ctNull, {$1.token}); }
    | UNIQUE                        { $$.node = simpleConstraint(ctUnique, {$1.token}); }
    | UNIQUE KEY                    { $$.node = simpleConstraint(ctUnique, {$1.token, $2.token}); }
    | PRIMARY KEY                   { $$.node = simpleConstraint(ctPrimarykey, {$1.token, $2.token}); }
    | DEFAULT bound_expr            { $$.node = defaultConstraint($1.token, $2.node); }
    | AUTO_INCREMENT                { $$.node = simpleConstraint(ctMySQLAutoIncrement, {$1.token}); }
    | COMMENT STRING_LITERAL        { $$.node = simpleConstraint(ctMySQLComment, {$1.token, $2.token}); }
    ;

table_constraint
    : table_constraint_body         { $$ = $1; }
    | CONSTRAINT table_constraint_body
                                    { $$.node = namedConstraint($1.token, nullptr, $2.node); }
    | CONSTRAINT ident table_constraint_body
                                    { $$.node = namedConstraint($1.token, $2.token, $3.node); }
    ;

/* opt_index_name, opt_index_using and the column list, each as in the table of forms. */
table_constraint_body
    : CHECK '(' expr ')'            { $$.node = checkConstraint($1.token, $2.token, $3.node, $4.token); }
    | UNIQUE opt_index_name opt_index_using column_name_parens
                                    { $$.node = keyConstraint(ctUnique, $1.token, nullptr, $2.token, $3.clause, $4.clause); }
    | UNIQUE INDEX opt_index_name opt_index_using column_name_parens
                                    { $$.node = keyConstraint(ctUnique, $1.token, $2.token, $3.token, $4.clause, $5.clause); }
    | UNIQUE KEY opt_index_name opt_index_using column_name_parens
                                    { $$.node = keyConstraint(ctUnique, $1.token, $2.token, $3.token, $4.clause, $5.clause); }
    | PRIMARY KEY opt_index_name opt_index_using column_name_parens
                                    { $$.node = keyConstraint(ctPrimarykey, $1.token, $2.token, $3.token, $4.clause, $5.clause); }
    | FOREIGN KEY opt_index_name column_name_parens
                                    { $$.node = foreignKey($1.token, $2.token, $3.token, $4.clause, nullptr); }
    | FOREIGN KEY opt_index_name column_name_parens references_clause
                                    { $$.node = foreignKey($1.token, $2.token, $3.token, $4.clause, $5.node); }
    | KEY opt_index_name opt_index_using column_name_parens
                                    { $$.node = keyConstraint(ctMySQLKey, nullptr, $1.token, $2.token, $3.clause, $4.clause); }
    | INDEX opt_index_name opt_index_using column_name_parens
                                    { $$.node = keyConstraint(ctMySQLIndex, nullptr, $1.token, $2.token, $3.clause, $4.clause); }
    | FULLTEXT index_word opt_index_name column_name_parens
                                    { $$.node = keyConstraint(ctMySQLFullText, $1.token, $2.token, $3.token, nullptr, $4.clause); }
    | SPATIAL index_word opt_index_name column_name_parens
                                    { $$.node = keyConstraint(ctMySQLSpatial, $1.token, $2.token, $3.token, nullptr, $4.clause); }
    ;

opt_index_name
    : /* empty */                   { $$.token = nullptr; }
    | ident                         { $$ = $1; }
    ;

/* USING = word: Token1 USING, Token2 "=", Token3 the word. */
opt_index_using
    : /* empty */                   { $$.clause = nullptr; }
    | USING '=' ident               { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token}); }
    ;

/* "(" names ")": Node5 the names, the parentheses in the raw tokens. */
column_name_parens
    : '(' name_list ')'             { $$.clause = rawClause({$1.token, $3.token}); $$.clause->Node5 = $2.list; }
    ;

/* REFERENCES t [(names)] [ON DELETE r] [ON UPDATE r] [MATCH FULL | PARTIAL | SIMPLE] */
references_clause
    : REFERENCES qualified_name opt_ref_columns opt_ref_actions opt_ref_match
                                    { $$.node = refClause($1.token, $2.node, $3.clause, $4.clause, $5.clause); }
    ;

opt_ref_columns
    : /* empty */                   { $$.clause = clause(); }
    | column_name_parens            { $$ = $1; }
    ;

opt_ref_actions
    : /* empty */                   { $$.clause = wordsClause(catNone, {}); }
    | ref_action                    { $$.clause = keyActions($1.clause, nullptr); }
    | ref_action ref_action         { $$.clause = keyActions($1.clause, $2.clause); }
    ;

/* Int1 1 ON DELETE, 2 ON UPDATE; Int2 the reference kind; Token1 to Token4 the words. */
ref_action
    : ON DELETE_KW ref_kind         { $$.clause = wordsClause(catDelete, {$1.token, $2.token, $3.clause->Token1, $3.clause->Token2}); $$.clause->Int2 = $3.clause->Int1; }
    | ON UPDATE ref_kind            { $$.clause = wordsClause(catUpdate, {$1.token, $2.token, $3.clause->Token1, $3.clause->Token2}); $$.clause->Int2 = $3.clause->Int1; }
    ;

ref_kind
    : NO ACTION                     { $$.clause = wordsClause(ckrNoAction, {$1.token, $2.token}); }
    | RESTRICT                      { $$.clause = wordsClause(ckrRestrict, {$1.token}); }
    | CASCADE                       { $$.clause = wordsClause(ckrCascade, {$1.token}); }
    | SET NULL_KW                   { $$.clause = wordsClause(ckrSetNull, {$1.token, $2.token}); }
    | SET DEFAULT                   { $$.clause = wordsClause(ckrSetDefault, {$1.token, $2.token}); }
    ;

opt_ref_match
    : /* empty */                   { $$.clause = wordsClause(ckmNone, {}); }
    | MATCH FULL                    { $$.clause = wordsClause(ckmFull, {$1.token, $2.token}); }
    | MATCH PARTIAL                 { $$.clause = wordsClause(ckmPartial, {$1.token, $2.token}); }
    | MATCH SIMPLE                  { $$.clause = wordsClause(ckmSimple, {$1.token, $2.token}); }
    ;

/* ALTER TABLE -------------------------------------------------------------------------------
 * ALTER [IGNORE] TABLE t option, ... | ALTER [IGNORE] TABLE t table options */

alter_table_stmt
    : ALTER opt_ignore TABLE qualified_name alter_option_list
                                    { $$.node = alterTable($1.token, $2.token, $3.token, $4.node, $5.list, nullptr); }
    | ALTER opt_ignore TABLE qualified_name table_option_list
                                    { $$.node = alterTable($1.token, $2.token, $3.token, $4.node, nullptr, $5.list); }
    ;

opt_ignore
    : /* empty */                   { $$.token = nullptr; }
    | IGNORE                        { $$ = $1; }
    ;

alter_option_list
    : alter_option                  { $$.list = yaccmakeList1($1.node, true); }
    | alter_option_list ',' alter_option
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

alter_option
    : ADD opt_column column_def opt_column_position
                                    { $$.node = alterAddColumns($1.token, $2.token, nullptr, yaccmakeList1($3.node, true), nullptr, $4.clause); }
    | ADD opt_column '(' table_element_list ')'
                                    { $$.node = alterAddColumns($1.token, $2.token, $3.token, $4.list, $5.token, nullptr); }
    | ADD INDEX opt_index_name column_name_parens
                                    { $$.node = alterAddConstraint($1.token, nullptr, keyConstraint(ctMySQLIndex, nullptr, $2.token, $3.token, nullptr, $4.clause)); }
    | ADD opt_constraint_prefix PRIMARY KEY column_name_parens
                                    { $$.node = alterAddConstraint($1.token, $2.clause, keyConstraint(ctPrimarykey, $3.token, $4.token, nullptr, nullptr, $5.clause)); }
    | ADD opt_constraint_prefix UNIQUE opt_index_name column_name_parens
                                    { $$.node = alterAddConstraint($1.token, $2.clause, keyConstraint(ctUnique, $3.token, nullptr, $4.token, nullptr, $5.clause)); }
    | ADD opt_constraint_prefix FOREIGN KEY column_name_parens
                                    { $$.node = alterAddConstraint($1.token, $2.clause, foreignKey($3.token, $4.token, nullptr, $5.clause, nullptr)); }
    | ADD opt_constraint_prefix FOREIGN KEY column_name_parens references_clause
                                    { $$.node = alterAddConstraint($1.token, $2.clause, foreignKey($3.token, $4.token, nullptr, $5.clause, $6.node)); }
    | MODIFY opt_column column_def opt_column_position
                                    { $$.node = alterModify($1.token, $2.token, $3.node, $4.clause); }
    | CHANGE opt_column ident column_def opt_column_position
                                    { $$.node = alterChange($1.token, $2.token, $3.token, $4.node, $5.clause); }
    | RENAME ident                  { $$.node = alterRename($1.token, nullptr, $2.token); }
    | RENAME TO ident               { $$.node = alterRename($1.token, $2.token, $3.token); }
    | RENAME AS ident               { $$.node = alterRename($1.token, $2.token, $3.token); }
    | ALTER opt_column ident SET DEFAULT STRING_LITERAL
                                    { $$.node = alterColumnDefault($1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
    | ALTER opt_column ident DROP DEFAULT
                                    { $$.node = alterColumnDefault($1.token, $2.token, $3.token, $4.token, $5.token, nullptr); }
    | DROP opt_column ident         { $$.node = alterDropColumn($1.token, $2.token, $3.token); }
    | DROP PRIMARY KEY              { $$.node = alterDropKey(atoDropConstraintPK, $1.token, $2.token, $3.token, nullptr); }
    | DROP INDEX ident              { $$.node = alterDropKey(atoDropConstraintIndex, $1.token, $2.token, nullptr, $3.token); }
    | DROP KEY ident                { $$.node = alterDropKey(atoDropConstraintKey, $1.token, $2.token, nullptr, $3.token); }
    | DROP FOREIGN KEY ident        { $$.node = alterDropKey(atoDropConstraintFK, $1.token, $2.token, $3.token, $4.token); }
    ;

opt_column
    : /* empty */                   { $$.token = nullptr; }
    | COLUMN                        { $$ = $1; }
    ;

opt_column_position
    : /* empty */                   { $$.clause = nullptr; }
    | FIRST                         { $$.clause = rawClause({$1.token}); }
    | AFTER ident                   { $$.clause = rawClause({$1.token, $2.token}); }
    ;

opt_constraint_prefix
    : /* empty */                   { $$.clause = nullptr; }
    | CONSTRAINT                    { $$.clause = rawClause({$1.token}); }
    | CONSTRAINT ident              { $$.clause = rawClause({$1.token, $2.token}); }
    ;

/* Data types --------------------------------------------------------------------------------- */

data_type
    : numeric_type opt_unsigned opt_zerofill
                                    { $$.typeName = numericSuffix($1.typeName, $2.token, $3.token); }
    | character_type                { $$ = $1; }
    | TIMESTAMP                     { $$.typeName = typeName(lfdTimeStamp, $1.token); }
    | TIMESTAMP timestamp_attr_list { $$.typeName = typeName(lfdTimeStamp, $1.token); $$.typeName->SuffixGroups = $2.list; }
    | DATE                          { $$.typeName = typeName(lfdDate, $1.token); }
    | TIME                          { $$.typeName = typeName(lfdTime, $1.token); }
    | DATETIME                      { $$.typeName = typeName(lfdDatetime, $1.token); }
    | YEAR opt_type_length          { $$.typeName = typeLength(typeName(lfdYear, $1.token), $2.clause); }
    | BINARY opt_type_length        { $$.typeName = typeLength(typeName(lfdbinary, $1.token), $2.clause); }
    | VARBINARY type_length         { $$.typeName = typeLength(typeName(lfdbinary, $1.token), $2.clause); }
    | BLOB opt_type_length          { $$.typeName = typeLength(typeName(lfdBlob, $1.token), $2.clause); }
    | TINYBLOB                      { $$.typeName = typeName(lfdtinyblob, $1.token); }
    | MEDIUMBLOB                    { $$.typeName = typeName(lfdmediumblob, $1.token); }
    | LONGBLOB                      { $$.typeName = typeName(lfdlongblob, $1.token); }
    | IDENT                         { $$.typeName = typeName(lfdGeneric, $1.token); }
    | ident_keyword                 { $$.typeName = typeName(lfdGeneric, $1.token); }
    ;

numeric_type
    : float_word opt_precision      { $$.typeName = typeLength(typeName(static_cast<TKxFieldDataType>($1.clause->Int1), $1.clause->Token1), $2.clause); }
    | integer_word opt_type_length  { $$.typeName = typeLength(typeName(static_cast<TKxFieldDataType>($1.clause->Int1), $1.clause->Token1), $2.clause); }
    ;

float_word
    : FLOAT                         { $$.clause = wordsClause(lfdFloat, {$1.token}); }
    | FLOAT4                        { $$.clause = wordsClause(lfdFloat, {$1.token}); }
    | FLOAT8                        { $$.clause = wordsClause(lfdFloat, {$1.token}); }
    | DOUBLE                        { $$.clause = wordsClause(lfdDouble, {$1.token}); }
    | DECIMAL                       { $$.clause = wordsClause(lfddecimal, {$1.token}); }
    | DEC                           { $$.clause = wordsClause(lfddecimal, {$1.token}); }
    | NUMERIC                       { $$.clause = wordsClause(lfdNumeric, {$1.token}); }
    | REAL                          { $$.clause = wordsClause(lfdReal, {$1.token}); }
    ;

integer_word
    : TINYINT                       { $$.clause = wordsClause(lfdTinyInt, {$1.token}); }
    | SMALLINT                      { $$.clause = wordsClause(lfdSmallint, {$1.token}); }
    | MEDIUMINT                     { $$.clause = wordsClause(lfdMediumInt, {$1.token}); }
    | MIDDLEINT                     { $$.clause = wordsClause(lfdMediumInt, {$1.token}); }
    | INT_KW                        { $$.clause = wordsClause(lfdInt, {$1.token}); }
    | INT1                          { $$.clause = wordsClause(lfdInt, {$1.token}); }
    | INT2                          { $$.clause = wordsClause(lfdInt, {$1.token}); }
    | INT3                          { $$.clause = wordsClause(lfdInt, {$1.token}); }
    | INT4                          { $$.clause = wordsClause(lfdInt, {$1.token}); }
    | INT8                          { $$.clause = wordsClause(lfdInt, {$1.token}); }
    | INTEGER                       { $$.clause = wordsClause(lfdInteger, {$1.token}); }
    | BIGINT                        { $$.clause = wordsClause(lfdBigInt, {$1.token}); }
    | BIT                           { $$.clause = wordsClause(lfdBit, {$1.token}); }
    ;

/* Token1 "(", Token2 the length or precision, Token3 ",", Token4 the scale, Token5 ")". */
opt_precision
    : /* empty */                   { $$.clause = nullptr; }
    | type_length                   { $$ = $1; }
    | '(' INTEGER_LITERAL ',' INTEGER_LITERAL ')'
                                    { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    ;

opt_type_length
    : /* empty */                   { $$.clause = nullptr; }
    | type_length                   { $$ = $1; }
    ;

type_length
    : '(' INTEGER_LITERAL ')'       { $$.clause = wordsClause(-9999, {$1.token, $2.token, nullptr, nullptr, $3.token}); }
    ;

opt_unsigned
    : /* empty */                   { $$.token = nullptr; }
    | UNSIGNED                      { $$ = $1; }
    ;

opt_zerofill
    : /* empty */                   { $$.token = nullptr; }
    | ZEROFILL                      { $$ = $1; }
    ;

character_type
    : char_word opt_type_length opt_char_attr
                                    { $$.typeName = charType(lfdChar, $1.clause->Token1, $1.clause->Token2, nullptr, $2.clause, $3.clause); }
    | varchar_word opt_type_length opt_char_attr
                                    { $$.typeName = charType(lfdVarchar, $1.clause->Token1, $1.clause->Token2, nullptr, $2.clause, $3.clause); }
    | char_word VARYING type_length { $$.typeName = charType(lfdChar, $1.clause->Token1, $1.clause->Token2, $2.token, $3.clause, nullptr); }
    | LONG VARCHAR                  { $$.typeName = typeName(lfdlongvarchar, $1.token); $$.typeName->Set_stTypename2($2.token); }
    | LONG VARBINARY                { $$.typeName = typeName(lfdlongvarbinary, $1.token); $$.typeName->Set_stTypename2($2.token); }
    | TINYTEXT opt_char_attr        { $$.typeName = charType(lfdtinytext, nullptr, $1.token, nullptr, nullptr, $2.clause); }
    | TEXT opt_type_length opt_char_attr
                                    { $$.typeName = charType(lfdtext, nullptr, $1.token, nullptr, $2.clause, $3.clause); }
    | MEDIUMTEXT opt_char_attr      { $$.typeName = charType(lfdmediumtext, nullptr, $1.token, nullptr, nullptr, $2.clause); }
    | LONGTEXT opt_char_attr        { $$.typeName = charType(lfdlongtext, nullptr, $1.token, nullptr, nullptr, $2.clause); }
    | ENUM '(' expr_list ')' opt_char_attr
                                    { $$.typeName = valueListType(lfdEnum, $1.token, $2.token, $3.list, $4.token, $5.clause); }
    | SET '(' expr_list ')' opt_char_attr
                                    { $$.typeName = valueListType(lfdMySQLSet, $1.token, $2.token, $3.list, $4.token, $5.clause); }
    ;

/* The words of a fixed-length character type, NATIONAL in Token1 and the type word in Token2:
 * one nonterminal for all of them, so that a length after any of them is one decision (see the
 * conflicts above). CHARACTER is CHAR written out. */
char_word
    : CHAR_KW                       { $$.clause = wordsClause(-9999, {nullptr, $1.token}); }
    | CHARACTER                     { $$.clause = wordsClause(-9999, {nullptr, $1.token}); }
    | NATIONAL CHAR_KW              { $$.clause = wordsClause(-9999, {$1.token, $2.token}); }
    | NATIONAL CHARACTER            { $$.clause = wordsClause(-9999, {$1.token, $2.token}); }
    | NCHAR                         { $$.clause = wordsClause(-9999, {nullptr, $1.token}); }
    ;

/* VARCHAR and NATIONAL VARCHAR, the same way. */
varchar_word
    : VARCHAR                       { $$.clause = wordsClause(-9999, {nullptr, $1.token}); }
    | NATIONAL VARCHAR              { $$.clause = wordsClause(-9999, {$1.token, $2.token}); }
    ;

/* BINARY, ASCII, UNICODE, or CHARACTER SET name [COLLATE name]: the words in Token1 to Token5. */
opt_char_attr
    : /* empty */                   { $$.clause = nullptr; }
    | BINARY                        { $$.clause = wordsClause(-9999, {$1.token}); }
    | ASCII                         { $$.clause = wordsClause(-9999, {$1.token}); }
    | UNICODE                       { $$.clause = wordsClause(-9999, {$1.token}); }
    | CHARACTER SET ident           { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token}); }
    | CHARACTER SET ident COLLATE ident
                                    { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    ;

timestamp_attr_list
    : timestamp_attr                { $$.list = yaccmakeList1($1.clause, true); }
    | timestamp_attr_list timestamp_attr
                                    { $$.list = yacclappend($1.list, $2.clause, true); }
    ;

timestamp_attr
    : DEFAULT CURRENT_TIMESTAMP     { $$.clause = wordsClause(-9999, {$1.token, $2.token}); }
    | DEFAULT CURRENT_TIMESTAMP '(' ')'
                                    { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token, $4.token}); }
    | DEFAULT NOW '(' ')'           { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token, $4.token}); }
    | ON UPDATE CURRENT_TIMESTAMP   { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token}); }
    | ON UPDATE CURRENT_TIMESTAMP '(' ')'
                                    { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | ON UPDATE NOW '(' ')'         { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    ;

/* CREATE INDEX ------------------------------------------------------------------------------
 * CREATE [UNIQUE | FULLTEXT | SPATIAL] INDEX i [USING = word] ON t (columns) */

create_index_stmt
    : CREATE opt_index_kind INDEX ident opt_index_using ON qualified_name '(' index_column_list ')'
                                    { $$.node = createIndex($1.token, $2.clause, $3.token, $4.token, $5.clause, $6.token, $7.node, $8.token, $9.list, $10.token); }
    ;

opt_index_kind
    : /* empty */                   { $$.clause = wordsClause(ctoNone, {}); }
    | UNIQUE                        { $$.clause = wordsClause(ctoUnique, {$1.token}); }
    | FULLTEXT                      { $$.clause = wordsClause(ctoFullText, {$1.token}); }
    | SPATIAL                       { $$.clause = wordsClause(ctoSpatial, {$1.token}); }
    ;

index_column_list
    : index_column                  { $$.list = yaccmakeList1($1.clause, true); }
    | index_column_list ',' index_column
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, true); }
    ;

/* Int1 0, 1 ASC or 2 DESC; Node1 the column; Token1 ASC or DESC. */
index_column
    : restricted_expr               { $$.clause = wordsClause(0, {}); $$.clause->Node1 = $1.node; }
    | restricted_expr ASC           { $$.clause = wordsClause(1, {$2.token}); $$.clause->Node1 = $1.node; }
    | restricted_expr DESC          { $$.clause = wordsClause(2, {$2.token}); $$.clause->Node1 = $1.node; }
    ;

/* CREATE VIEW -------------------------------------------------------------------------------
 * CREATE [OR REPLACE] [ALGORITHM = x] [DEFINER = user] [SQL SECURITY x] VIEW v [(names)] AS
 * query [WITH [CASCADED | LOCAL] CHECK OPTION] */

create_view_stmt
    : CREATE OR REPLACE opt_algorithm opt_definer opt_sql_security VIEW qualified_name opt_view_columns AS query opt_check_option
                                    { $$.node = createView($1.token, $2.token, $3.token, $4.clause, $5.clause, $6.clause, $7.token, $8.node, $9.clause, $10.token, $11.node, $12.clause); }
    | CREATE opt_algorithm opt_definer opt_sql_security VIEW qualified_name opt_view_columns AS query opt_check_option
                                    { $$.node = createView($1.token, nullptr, nullptr, $2.clause, $3.clause, $4.clause, $5.token, $6.node, $7.clause, $8.token, $9.node, $10.clause); }
    ;

opt_algorithm
    : /* empty */                   { $$.clause = nullptr; }
    | ALGORITHM '=' algorithm_word  { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token}); }
    ;

algorithm_word
    : MERGE { $$ = $1; } | TEMPTABLE { $$ = $1; } | UNDEFINED { $$ = $1; }
    ;

/* DEFINER = user: Token1 DEFINER, Token2 "=", Token3 the user, Token4 "@", Token5 the host. */
opt_definer
    : /* empty */                   { $$.clause = nullptr; }
    | DEFINER '=' definer_word      { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token}); }
    | DEFINER '=' definer_word at_sign definer_word
                                    { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    ;

definer_word
    : STRING_LITERAL { $$ = $1; } | ident { $$ = $1; }
    ;

at_sign
    : '@' { $$ = $1; } | OPERATOR { $$ = $1; }
    ;

opt_sql_security
    : /* empty */                   { $$.clause = nullptr; }
    | SQL SECURITY DEFINER          { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token}); }
    | SQL SECURITY INVOKER          { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token}); }
    ;

opt_view_columns
    : /* empty */                   { $$.clause = clause(); }
    | column_name_parens            { $$ = $1; }
    ;

opt_check_option
    : /* empty */                   { $$.clause = wordsClause(vrtNone, {}); }
    | WITH CHECK OPTION             { $$.clause = wordsClause(vrtWithCheckOption, {}); for (TSourceToken* t : {$1.token, $2.token, $3.token}) $$.clause->GetRawTokens()->Add(t); }
    | WITH CASCADED CHECK OPTION    { $$.clause = wordsClause(vrtWithCascadedCheckOption, {}); for (TSourceToken* t : {$1.token, $2.token, $3.token, $4.token}) $$.clause->GetRawTokens()->Add(t); }
    | WITH LOCAL CHECK OPTION       { $$.clause = wordsClause(vrtWithLocalCheckOption, {}); for (TSourceToken* t : {$1.token, $2.token, $3.token, $4.token}) $$.clause->GetRawTokens()->Add(t); }
    ;

/* CREATE DATABASE ----------------------------------------------------------------------------
 * CREATE DATABASE [IF NOT EXISTS] d [CHARACTER SET x] [COLLATE y] */

create_database_stmt
    : CREATE DATABASE opt_if_not_exists ident opt_database_charset
                                    { $$.node = createDatabase($1.token, $2.token, $3.clause, $4.token, $5.clause); }
    ;

opt_database_charset
    : /* empty */                   { $$.clause = nullptr; }
    | CHARACTER SET ident           { $$.clause = wordsClause(1, {$1.token, $2.token, $3.token}); }
    | COLLATE ident                 { $$.clause = wordsClause(2, {$1.token, $2.token}); }
    | CHARACTER SET ident COLLATE ident
                                    { $$.clause = wordsClause(3, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    ;

/* DROP TABLE, DROP INDEX, DROP VIEW ---------------------------------------------------------
 * DROP [TEMPORARY] TABLE [IF EXISTS] t, ... [RESTRICT | CASCADE]; DROP INDEX i [FORCE];
 * DROP VIEW v */

drop_table_stmt
    : DROP opt_temporary TABLE opt_if_exists name_list opt_drop_behaviour
                                    { $$.node = dropTable($1.token, $2.clause, $3.token, $4.clause, $5.list, $6.token); }
    ;

opt_if_exists
    : /* empty */                   { $$.clause = nullptr; }
    | IF EXISTS                     { $$.clause = rawClause({$1.token, $2.token}); }
    ;

opt_drop_behaviour
    : /* empty */                   { $$.token = nullptr; }
    | RESTRICT                      { $$ = $1; }
    | CASCADE                       { $$ = $1; }
    ;

drop_index_stmt
    : DROP INDEX ident              { $$.node = dropIndex($1.token, $2.token, $3.token, nullptr); }
    | DROP INDEX ident FORCE        { $$.node = dropIndex($1.token, $2.token, $3.token, $4.token); }
    ;

drop_view_stmt
    : DROP VIEW qualified_name      { $$.node = dropView($1.token, $2.token, $3.node); }
    ;

/* Stored routines and triggers ----------------------------------------------------------------
 * CREATE FUNCTION f (params) RETURNS type [characteristics] body
 * CREATE [ALGORITHM = x] [DEFINER = user] PROCEDURE p (params) [characteristics] body
 * CREATE TRIGGER t BEFORE | AFTER INSERT | UPDATE | DELETE ON table FOR EACH ROW body
 * A body is one statement or one BEGIN ... END block. */

create_function_stmt
    : CREATE FUNCTION qualified_name '(' opt_param_list ')' RETURNS data_type opt_characteristic_list function_body
                                    { $$.node = createFunction($1.token, $2.token, $3.node, $4.token, $5.list, $6.token, $7.token, $8.typeName, $9.list, $10.node); }
    ;

create_procedure_stmt
    : CREATE opt_algorithm opt_definer PROCEDURE qualified_name '(' opt_param_list ')' opt_characteristic_list routine_body
                                    { $$.node = createProcedure($1.token, $3.clause, $4.token, $5.node, $6.token, $7.list, $8.token, $9.list, $10.node); }
    ;

create_trigger_stmt
    : CREATE TRIGGER qualified_name trigger_timing trigger_event ON qualified_name FOR EACH ROW routine_body
                                    { $$.node = createTrigger($1.token, $2.token, $3.node, $4.token, $5.token, $6.token, $7.node, $8.token, $9.token, $10.token, $11.node); }
    ;

trigger_timing
    : BEFORE { $$ = $1; } | AFTER { $$ = $1; }
    ;

trigger_event
    : INSERT { $$ = $1; } | UPDATE { $$ = $1; } | DELETE_KW { $$ = $1; }
    ;

opt_param_list
    : /* empty */                   { $$.list = nullptr; }
    | param_list                    { $$ = $1; }
    ;

param_list
    : param                         { $$.list = yaccmakeList1($1.node, true); }
    | param_list ',' param          { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

param
    : param_name data_type          { $$.node = funcParam(nullptr, $1.token, $2.typeName); }
    | IN_KW param_name data_type    { $$.node = funcParam($1.token, $2.token, $3.typeName); }
    | OUT_KW param_name data_type   { $$.node = funcParam($1.token, $2.token, $3.typeName); }
    | INOUT param_name data_type    { $$.node = funcParam($1.token, $2.token, $3.typeName); }
    ;

/* A parameter or condition name: a name token or a keyword that may stand as a name. */
param_name
    : IDENT { $$ = $1; } | ident_keyword { $$ = $1; } | type_keyword { $$ = $1; }
    ;

opt_characteristic_list
    : /* empty */                   { $$.list = nullptr; }
    | characteristic_list           { $$ = $1; }
    ;

characteristic_list
    : characteristic                { $$.list = yaccmakeList1($1.clause, true); }
    | characteristic_list characteristic
                                    { $$.list = yacclappend($1.list, $2.clause, true); }
    ;

characteristic
    : DETERMINISTIC                 { $$.clause = keywordsClause({$1.token}); }
    | NOT DETERMINISTIC             { $$.clause = keywordsClause({$1.token, $2.token}); }
    | LANGUAGE SQL                  { $$.clause = keywordsClause({$1.token, $2.token}); }
    | SQL SECURITY DEFINER          { $$.clause = keywordsClause({$1.token, $2.token, $3.token}); }
    | SQL SECURITY INVOKER          { $$.clause = keywordsClause({$1.token, $2.token, $3.token}); }
    | COMMENT STRING_LITERAL        { $$.clause = keywordsClause({$1.token}); $$.clause->Token2 = $2.token; }
    | READS SQL DATA                { $$.clause = keywordsClause({$1.token, $2.token, $3.token}); }
    | CONTAINS SQL                  { $$.clause = keywordsClause({$1.token, $2.token}); }
    | NO SQL                        { $$.clause = keywordsClause({$1.token, $2.token}); }
    | MODIFIES SQL DATA             { $$.clause = keywordsClause({$1.token, $2.token, $3.token}); }
    ;

routine_body
    : body_statement                { $$ = $1; }
    | block                         { $$ = $1; }
    ;

function_body
    : function_statement            { $$ = $1; }
    | block                         { $$ = $1; }
    ;

/* A function's single statement: no DECLARE, and a query without parentheses around it or
 * clauses after it. */
function_statement
    : query_term                    { $$ = $1; }
    | simple_statement              { $$ = $1; }
    | flow_statement                { $$ = $1; }
    ;

/* [label:] BEGIN statement; ... END [label] */
block
    : BEGIN body_list END           { $$.node = block(nullptr, $1.token, $2.list, $3.token, nullptr); }
    | LABEL BEGIN body_list END     { $$.node = block($1.token, $2.token, $3.list, $4.token, nullptr); }
    | LABEL BEGIN body_list END ident
                                    { $$.node = block($1.token, $2.token, $3.list, $4.token, $5.token); }
    ;

/* Statements each followed by ';', stored in the statement's node; query nodes stay in the
 * list. */
body_list
    : body_statement ';'            { endStatement($1.node, $2.token); $$.list = yaccmakeList1($1.node, false); }
    | body_list body_statement ';'  { endStatement($2.node, $3.token); $$.list = yacclappend($1.list, $2.node, false); }
    ;

body_statement
    : statement                     { $$ = $1; }
    | declare_stmt                  { $$ = $1; }
    | flow_statement                { $$ = $1; }
    ;

flow_statement
    : if_stmt                       { $$ = $1; }
    | case_stmt                     { $$ = $1; }
    | loop_stmt                     { $$ = $1; }
    | repeat_stmt                   { $$ = $1; }
    | while_stmt                    { $$ = $1; }
    | cursor_stmt                   { $$ = $1; }
    | fetch_stmt                    { $$ = $1; }
    ;

/* RETURN expression */
return_stmt
    : RETURN expr                   { $$.node = returnStmt($1.token, $2.node); }
    ;

/* DECLARE names type [DEFAULT x] | name CONDITION FOR value | name CURSOR FOR query |
 * CONTINUE | EXIT HANDLER FOR conditions statement */
declare_stmt
    : DECLARE name_list data_type   { $$.node = declareVariables($1.token, $2.list, $3.typeName, nullptr); }
    | DECLARE name_list data_type DEFAULT expr
                                    { $$.node = declareVariables($1.token, $2.list, $3.typeName, wordsClause(-9999, {$4.token})); static_cast<TKx_DummyNode*>(static_cast<_TMysqlDeclare*>($$.node)->DefaultClause)->Node1 = $5.node; }
    | DECLARE param_name CONDITION FOR condition_value
                                    { $$.node = declareCondition($1.token, $2.token, $3.token, $4.token, $5.clause); }
    | DECLARE ident CURSOR FOR query
                                    { $$.node = declareCursor($1.token, $2.token, $3.token, $4.token, $5.node); }
    | DECLARE handler_action HANDLER FOR handler_condition_list statement
                                    { $$.node = declareHandler($1.token, $2.token, $3.token, $4.token, $5.list, $6.node); }
    | DECLARE handler_action HANDLER FOR handler_condition_list flow_statement
                                    { $$.node = declareHandler($1.token, $2.token, $3.token, $4.token, $5.list, $6.node); }
    ;

handler_action
    : CONTINUE { $$ = $1; } | EXIT { $$ = $1; }
    ;

/* SQLSTATE [VALUE] 'text' or an error number, in Token1 onwards. */
condition_value
    : SQLSTATE STRING_LITERAL       { $$.clause = keywordsClause({$1.token, $2.token}); }
    | SQLSTATE VALUE STRING_LITERAL { $$.clause = keywordsClause({$1.token, $2.token, $3.token}); }
    | INTEGER_LITERAL               { $$.clause = wordsClause(-9999, {$1.token}); }
    ;

handler_condition_list
    : handler_condition             { $$.list = yaccmakeList1($1.clause, true); }
    | handler_condition_list ',' handler_condition
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, true); }
    ;

handler_condition
    : condition_value               { $$ = $1; }
    | param_name                    { $$.clause = wordsClause(-9999, {$1.token}); }
    | NOT FOUND                     { $$.clause = keywordsClause({$1.token, $2.token}); }
    ;

/* IF c THEN statements [ELSEIF c THEN statements ...] [ELSE statements] END IF */
if_stmt
    : IF expr THEN body_list opt_elseif_list opt_else_statements END IF
                                    { $$.node = ifStmt($1.token, $2.node, $3.token, $4.list, $5.list, $6.clause, $7.token, $8.token); }
    ;

opt_elseif_list
    : /* empty */                   { $$.list = nullptr; }
    | elseif_list                   { $$ = $1; }
    ;

elseif_list
    : elseif                        { $$.list = yaccmakeList1($1.node, true); }
    | elseif_list elseif            { $$.list = yacclappend($1.list, $2.node, true); }
    ;

elseif
    : ELSEIF expr THEN body_list    { $$.node = elseIf($1.token, $2.node, $3.token, $4.list); }
    ;

/* Token1 ELSE, Node5 the statements. */
opt_else_statements
    : /* empty */                   { $$.clause = nullptr; }
    | ELSE body_list                { $$.clause = wordsClause(-9999, {$1.token}); $$.clause->Node5 = $2.list; }
    ;

/* CASE [x] WHEN c THEN statements ... [ELSE statements] END CASE */
case_stmt
    : CASE opt_case_operand case_stmt_when_list opt_else_statements END CASE
                                    { $$.node = caseStmt($1.token, $2.node, $3.list, $4.clause, $5.token, $6.token); }
    ;

case_stmt_when_list
    : case_stmt_when                { $$.list = yaccmakeList1($1.node, true); }
    | case_stmt_when_list case_stmt_when
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

case_stmt_when
    : WHEN expr THEN body_list      { $$.node = caseStmtWhen($1.token, $2.node, $3.token, $4.list); }
    ;

/* [label:] LOOP statements END LOOP [label] */
loop_stmt
    : LOOP body_list END LOOP       { $$.node = loopStmt(nullptr, $1.token, $2.list, $3.token, $4.token, nullptr); }
    | LABEL LOOP body_list END LOOP opt_end_label
                                    { $$.node = loopStmt($1.token, $2.token, $3.list, $4.token, $5.token, $6.token); }
    ;

/* [label:] REPEAT statements UNTIL c END REPEAT [label] */
repeat_stmt
    : REPEAT body_list UNTIL expr END REPEAT
                                    { $$.node = repeatStmt(nullptr, $1.token, $2.list, $3.token, $4.node, $5.token, $6.token, nullptr); }
    | LABEL REPEAT body_list UNTIL expr END REPEAT opt_end_label
                                    { $$.node = repeatStmt($1.token, $2.token, $3.list, $4.token, $5.node, $6.token, $7.token, $8.token); }
    ;

/* [label:] WHILE c DO statements END WHILE [label] */
while_stmt
    : WHILE expr DO body_list END WHILE
                                    { $$.node = whileStmt(nullptr, $1.token, $2.node, $3.token, $4.list, $5.token, $6.token, nullptr); }
    | LABEL WHILE expr DO body_list END WHILE opt_end_label
                                    { $$.node = whileStmt($1.token, $2.token, $3.node, $4.token, $5.list, $6.token, $7.token, $8.token); }
    ;

opt_end_label
    : /* empty */                   { $$.token = nullptr; }
    | ident                         { $$ = $1; }
    ;

/* OPEN c, CLOSE c, ITERATE label, LEAVE label */
cursor_stmt
    : OPEN ident                    { $$.node = openCursor($1.token, $2.token); }
    | CLOSE ident                   { $$.node = openCursor($1.token, $2.token); }
    | ITERATE ident                 { $$.node = openCursor($1.token, $2.token); }
    | LEAVE ident                   { $$.node = openCursor($1.token, $2.token); }
    ;

/* FETCH [[NEXT] FROM] c INTO targets */
fetch_stmt
    : FETCH ident INTO name_list    { $$.node = fetchCursor($1.token, nullptr, nullptr, $2.token, $3.token, $4.list); }
    | FETCH FROM ident INTO name_list
                                    { $$.node = fetchCursor($1.token, nullptr, $2.token, $3.token, $4.token, $5.list); }
    | FETCH NEXT FROM ident INTO name_list
                                    { $$.node = fetchCursor($1.token, $2.token, $3.token, $4.token, $5.token, $6.list); }
    ;

/* Expressions -------------------------------------------------------------------------------
 * expr is the full family (conditions, values, arguments); restricted_expr has no BETWEEN, no
 * quantified comparison, no IS TRUE or FALSE and no row predicate (select items, GROUP BY
 * items, index columns); bound_expr has only arithmetic and comparison (BETWEEN bounds, column
 * DEFAULT values). */

expr
    : primary_expr                  { $$ = $1; }
    | '+' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '~' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | BINARY expr                   { $$.node = yaccmakeA_Expr(Expr_Other, $1.token, nullptr, $2.node); }
    | expr COLLATE ident            { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, collation($3.token)); }
    | expr '^' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '*' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '/' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '%' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '+' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '-' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr DIV expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr MOD expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr IS NULL_KW               { $$.node = exprWithRaw(Expr_IsNull, nullptr, $1.node, nullptr, {$2.token, $3.token}); }
    | expr IS NOT NULL_KW           { $$.node = exprWithRaw(Expr_IsNotNull, nullptr, $1.node, nullptr, {$2.token, $3.token, $4.token}); }
    | expr IS TRUE_KW                  { $$.node = exprWithRaw(Expr_IsNull, nullptr, $1.node, nullptr, {$2.token, $3.token}); }
    | expr IS FALSE_KW                 { $$.node = exprWithRaw(Expr_IsNull, nullptr, $1.node, nullptr, {$2.token, $3.token}); }
    | expr IS NOT TRUE_KW              { $$.node = exprWithRaw(Expr_IsNotNull, nullptr, $1.node, nullptr, {$2.token, $3.token, $4.token}); }
    | expr IS NOT FALSE_KW             { $$.node = exprWithRaw(Expr_IsNotNull, nullptr, $1.node, nullptr, {$2.token, $3.token, $4.token}); }
    | expr IS OF '(' of_type_list ')'
                                    { $$.node = isOfType($1.node, {$2.token, $3.token}, $4.token, $5.list, $6.token); }
    | expr IS OF TYPE '(' of_type_list ')'
                                    { $$.node = isOfType($1.node, {$2.token, $3.token, $4.token}, $5.token, $6.list, $7.token); }
    | expr IS NOT OF '(' of_type_list ')'
                                    { $$.node = isOfType($1.node, {$2.token, $3.token, $4.token}, $5.token, $6.list, $7.token); }
    | expr IS NOT OF TYPE '(' of_type_list ')'
                                    { $$.node = isOfType($1.node, {$2.token, $3.token, $4.token, $5.token}, $6.token, $7.list, $8.token); }
    | expr OPERATOR expr            { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | OPERATOR expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | expr COMPARE_OP expr          { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr BETWEEN bound_expr AND bound_expr %prec BETWEEN
                                    { $$.node = yaccmakeA_Expr(Expr_Between, $2.token, $1.node, yaccmakeA_Expr(Expr_BetweenTo, $4.token, $3.node, $5.node)); }
    | expr IN_KW in_operand            { $$.node = yaccmakeA_Expr(Expr_In, $2.token, $1.node, $3.node); }
    | expr LIKE expr                { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr LIKE expr ESCAPE expr    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, yaccmakeA_Expr(Expr_Escape, markKeyword($4.token), $3.node, $5.node)); }
    | expr '<' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '>' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '=' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr ASSIGN_OP expr           { $$.node = yaccmakeA_Expr(Expr_Assign, $2.token, $1.node, $3.node); }
    | expr NOT LIKE expr %prec PREC_NOT_PREDICATE
                                    { $$.node = exprWithRaw(Expr_NotLike, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | expr NOT LIKE expr ESCAPE expr %prec PREC_NOT_PREDICATE
                                    { $$.node = exprWithRaw(Expr_NotLike, $2.token, $1.node, yaccmakeA_Expr(Expr_Escape, markKeyword($5.token), $4.node, $6.node), {$2.token, $3.token}); }
    | expr NOT REGEXP expr %prec PREC_NOT_PREDICATE
                                    { $$.node = exprWithRaw(Expr_NotLike, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | expr NOT RLIKE expr %prec PREC_NOT_PREDICATE
                                    { $$.node = exprWithRaw(Expr_NotLike, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | expr NOT BETWEEN bound_expr AND bound_expr %prec PREC_NOT_PREDICATE
                                    { $$.node = exprWithRaw(Expr_NotBetween, $2.token, $1.node, yaccmakeA_Expr(Expr_BetweenTo, $5.token, $4.node, $6.node), {$2.token, $3.token}); }
    | expr NOT IN_KW in_operand %prec PREC_NOT_PREDICATE
                                    { $$.node = exprWithRaw(Expr_NotIn, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | NOT expr                      { $$.node = yaccmakeA_Expr(Expr_NOT, $1.token, nullptr, $2.node); }
    | expr XOR expr                 { $$.node = yaccmakeA_Expr(Expr_XOR, $2.token, $1.node, $3.node); }
    | expr REGEXP expr              { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr RLIKE expr               { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr AND expr                 { $$.node = yaccmakeA_Expr(Expr_AND, $2.token, $1.node, $3.node); }
    | expr OR expr                  { $$.node = yaccmakeA_Expr(Expr_OR, $2.token, $1.node, $3.node); }
    | expr quantified_op quantifier paren_query %prec '='
                                    { $$.node = quantified($1.node, $2.token, $3.clause, yaccmakeA_Expr(Expr_subquery, nullptr, $4.node, nullptr)); }
    | expr quantified_op quantifier '(' expr_list ')' %prec '='
                                    { $$.node = quantified($1.node, $2.token, $3.clause, parenthesis($4.token, $5.list, $6.token)); }
    | row_predicate                 { $$ = $1; }
    ;

restricted_expr
    : primary_expr                  { $$ = $1; }
    | '+' restricted_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' restricted_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '~' restricted_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | BINARY restricted_expr        { $$.node = yaccmakeA_Expr(Expr_Other, $1.token, nullptr, $2.node); }
    | restricted_expr COLLATE ident { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, collation($3.token)); }
    | restricted_expr '^' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '*' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '/' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '%' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '+' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '-' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr DIV restricted_expr { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr MOD restricted_expr { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr IS NULL_KW    { $$.node = exprWithRaw(Expr_IsNull, nullptr, $1.node, nullptr, {$2.token, $3.token}); }
    | restricted_expr IS NOT NULL_KW
                                    { $$.node = exprWithRaw(Expr_IsNotNull, nullptr, $1.node, nullptr, {$2.token, $3.token, $4.token}); }
    | restricted_expr OPERATOR restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | OPERATOR restricted_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | restricted_expr COMPARE_OP restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr IN_KW in_operand { $$.node = yaccmakeA_Expr(Expr_In, $2.token, $1.node, $3.node); }
    | restricted_expr LIKE restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr LIKE restricted_expr ESCAPE restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, yaccmakeA_Expr(Expr_Escape, markKeyword($4.token), $3.node, $5.node)); }
    | restricted_expr '<' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr '>' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr '=' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr ASSIGN_OP restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Assign, $2.token, $1.node, $3.node); }
    | restricted_expr NOT LIKE restricted_expr %prec PREC_NOT_PREDICATE
                                    { $$.node = exprWithRaw(Expr_NotLike, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | restricted_expr NOT REGEXP restricted_expr %prec PREC_NOT_PREDICATE
                                    { $$.node = exprWithRaw(Expr_NotLike, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | restricted_expr NOT RLIKE restricted_expr %prec PREC_NOT_PREDICATE
                                    { $$.node = exprWithRaw(Expr_NotLike, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | restricted_expr NOT IN_KW in_operand %prec PREC_NOT_PREDICATE
                                    { $$.node = exprWithRaw(Expr_NotIn, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | NOT primary_expr              { $$.node = yaccmakeA_Expr(Expr_NOT, $1.token, nullptr, $2.node); }
    | restricted_expr XOR restricted_expr { $$.node = yaccmakeA_Expr(Expr_XOR, $2.token, $1.node, $3.node); }
    | restricted_expr REGEXP restricted_expr { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr RLIKE restricted_expr { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr AND restricted_expr { $$.node = yaccmakeA_Expr(Expr_AND, $2.token, $1.node, $3.node); }
    | restricted_expr OR restricted_expr { $$.node = yaccmakeA_Expr(Expr_OR, $2.token, $1.node, $3.node); }
    ;

bound_expr
    : primary_expr                  { $$ = $1; }
    | '+' bound_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' bound_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '~' bound_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | bound_expr '^' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '*' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '/' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '%' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '+' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '-' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr OPERATOR bound_expr
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | OPERATOR bound_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | bound_expr COMPARE_OP bound_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | bound_expr '<' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | bound_expr '>' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | bound_expr '=' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    ;

/* The types of IS [NOT] OF [TYPE] ( ... ): user type names, each in a holder whose Node1 is the
 * name. */
of_type_list
    : of_type_item                  { $$.list = yaccmakeList1($1.clause, true); }
    | of_type_list ',' of_type_item { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, true); }
    ;

of_type_item
    : qualified_name                { $$.clause = clause(); $$.clause->Node1 = $1.node; }
    ;

/* (a, b) IN query, (a, b) = (1, 2), (a, b) = ANY query */
row_predicate
    : '(' row_list ')' IN_KW paren_query
                                    { $$.node = yaccmakeA_Expr(Expr_In, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' row_list ')' NOT IN_KW paren_query
                                    { $$.node = exprWithRaw(Expr_NotIn, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $6.node, nullptr), {$4.token, $5.token}); }
    | '(' row_list ')' quantified_op paren_query
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' row_list ')' quantified_op quantifier paren_query
                                    { $$.node = quantified(parenthesis($1.token, $2.list, $3.token), $4.token, $5.clause, yaccmakeA_Expr(Expr_subquery, nullptr, $6.node, nullptr)); }
    | '(' row_list ')' quantified_op '(' row_list ')'
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), parenthesis($5.token, $6.list, $7.token)); }
    | '(' row_list ')' quantified_op quantifier '(' row_list ')'
                                    { $$.node = quantified(parenthesis($1.token, $2.list, $3.token), $4.token, $5.clause, parenthesis($6.token, $7.list, $8.token)); }
    ;

/* Two or more expressions. */
row_list
    : expr ',' expr                 { $3.node->SeparatorToken = $2.token; $$.list = yacclappend(yaccmakeList1($1.node, true), $3.node, true); }
    | row_list ',' expr             { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

quantifier
    : ANY                           { $$.clause = quantifier(1, $1.token); }
    | SOME                          { $$.clause = quantifier(2, $1.token); }
    | ALL                           { $$.clause = quantifier(3, $1.token); }
    ;

quantified_op
    : COMPARE_OP { $$ = $1; } | OPERATOR { $$ = $1; } | '+' { $$ = $1; } | '-' { $$ = $1; }
    | '*' { $$ = $1; } | '/' { $$ = $1; } | '%' { $$ = $1; } | '^' { $$ = $1; } | '<' { $$ = $1; }
    | '>' { $$ = $1; } | '=' { $$ = $1; }
    ;

in_operand
    : paren_query                   { $$.node = yaccmakeA_Expr(Expr_subquery, nullptr, $1.node, nullptr); }
    | '(' expr_list ')'             { $$.node = parenthesis($1.token, $2.list, $3.token); }
    ;

expr_list
    : expr                          { $$.list = yaccmakeList1($1.node, true); }
    | expr_list ',' expr            { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

primary_expr
    : qualified_name                { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, $1.node, nullptr); }
    | VARIABLE                      { $$.node = yaccmakeAttrExprFromColId($1.token); }
    | VARIABLE '.' ident            { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, attr($1.token, $2.token, yaccmakeList1($3.token, true)), nullptr); }
    | FULL                          { $$.node = yaccmakeAttrExprFromColId($1.token); }
    | LEFT                          { $$.node = yaccmakeAttrExprFromColId($1.token); }
    | literal                       { $$.node = yaccmakeA_Expr(Expr_Const, nullptr, $1.node, nullptr); }
    | function_call                 { $$.node = yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr); }
    | function_call '.' ident       { $3.token->SetSeparatorToken($2.token); $$.node = yaccmakeA_Expr(Expr_FuncCall, $3.token, $1.node, nullptr); }
    | '(' expr ')'                  { $$.node = parenthesis($1.token, $2.node, $3.token); }
    | paren_query                   { $$.node = yaccmakeA_Expr(Expr_subquery, nullptr, $1.node, nullptr); }
    | EXISTS paren_query            { $$.node = exprWithRaw(Expr_Exists, $1.token, nullptr, $2.node, {$1.token}); }
    | CURSOR paren_query            { $$.node = exprWithRaw(Expr_Cursor, $1.token, nullptr, $2.node, {$1.token}); }
    | case_expr                     { $$ = $1; }
    | INTERVAL expr interval_unit   { $$.node = interval($1.token, $2.node, $3.token); }
    | INTERVAL '(' row_list ')' %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_FuncCall, nullptr, call(attr($1.token), $2.token, nullptr, $3.list, $4.token), nullptr); }
    | CURRENT TIMESTAMP             { $$.node = yaccmakeA_Expr(Expr_Other, nullptr, yaccmakeExprFromConst(markKeyword($1.token), T_Ident), yaccmakeExprFromConst(markKeyword($2.token), T_Ident)); }
    | CURRENT_TIMESTAMP             { $$.node = yaccmakeAttrExprFromColId($1.token); }
    | CURRENT_TIME                  { $$.node = yaccmakeAttrExprFromColId($1.token); }
    ;

literal
    : INTEGER_LITERAL               { $$.node = constant($1.token, T_Integer); }
    | REAL_LITERAL                  { $$.node = constant($1.token, T_Float); }
    | STRING_LITERAL                { $$.node = constant($1.token, T_String); }
    | NULL_KW                       { $$.node = constant($1.token, T_Null); }
    | TRUE_KW                       { $$.node = constant($1.token, T_Ident); }
    | FALSE_KW                      { $$.node = constant($1.token, T_Ident); }
    ;

case_expr
    : CASE opt_case_operand case_when_list opt_case_else END
                                    { $$.node = caseExpr($1.token, $2.node, $3.list, $4.clause, $5.token); }
    ;

opt_case_operand
    : /* empty */                   { $$.node = nullptr; }
    | expr                          { $$ = $1; }
    ;

case_when_list
    : case_when                     { $$.list = yaccmakeList1($1.node, true); }
    | case_when_list case_when      { $$.list = yacclappend($1.list, $2.node, true); }
    ;

case_when
    : WHEN expr THEN expr           { $$.node = caseWhen($1.token, $2.node, $3.token, $4.node); }
    ;

opt_case_else
    : /* empty */                   { $$.clause = nullptr; }
    | ELSE expr                     { $$.clause = clause(); $$.clause->Node1 = $2.node; $$.clause->Token1 = $1.token; }
    ;

/* Function calls -------------------------------------------------------------------------- */

function_call
    : function_name '(' ')'         { $$.node = call($1.node, $2.token, nullptr, nullptr, $3.token); }
    | function_name '(' expr_list ')'
                                    { $$.node = call($1.node, $2.token, nullptr, $3.list, $4.token); }
    | function_name '(' ALL expr_list ')'
                                    { auto* f = call($1.node, $2.token, $3.token, $4.list, $5.token); f->HasAll = true; $$.node = f; }
    | function_name '(' DISTINCT expr_list ')'
                                    { auto* f = call($1.node, $2.token, $3.token, $4.list, $5.token); f->HasDistinct = true; $$.node = f; }
    | function_name '(' '*' ')'     { auto* f = call($1.node, $2.token, $3.token, nullptr, $4.token); f->HasStar = true; $$.node = f; }
    | special_function              { $$ = $1; }
    ;

function_name
    : qualified_name                { $$ = $1; }
    | function_word                 { $$.node = keywordName($1.token); }
    ;

function_word
    : BETWEEN { $$ = $1; } | FULL { $$ = $1; } | IS { $$ = $1; } | LIKE { $$ = $1; }
    | JOIN { $$ = $1; } | RIGHT { $$ = $1; } | LEFT { $$ = $1; } | IF { $$ = $1; }
    | DEFAULT { $$ = $1; } | INSERT { $$ = $1; }
    ;

special_function
    : EXTRACT '(' extract_unit FROM expr ')'
                                    { $$.node = special($1.token, $2.token, fntExtract, yaccmakeList1(yaccmakeA_Expr(Expr_Other, $4.token, yaccmakeAttrExprFromColId(markKeyword($3.token)), $5.node), true), $6.token); }
    | EXTRACT '(' ')'               { $$.node = special($1.token, $2.token, fntExtract, nullptr, $3.token); }
    | TRIM '(' trim_argument ')'    { $$.node = trimCall($1.token, $2.token, nullptr, $3.node, $4.token); }
    | TRIM '(' trim_kind trim_argument ')'
                                    { $$.node = trimCall($1.token, $2.token, $3.token, $4.node, $5.token); }
    | CAST '(' expr AS cast_type ')'
                                    { $$.node = castCall($1.token, $2.token, $3.node, $4.token, $5.node, $6.token); }
    | CONVERT '(' expr ',' cast_type ')'
                                    { $5.node->SeparatorToken = $4.token; $$.node = convertCall($1.token, $2.token, $3.node, $5.node, $6.token); }
    | CONVERT '(' expr USING ident ')'
                                    { $$.node = special($1.token, $2.token, fntConvert, yaccmakeList1(yaccmakeA_Expr(Expr_Other, $4.token, $3.node, yaccmakeExprFromConst($5.token, T_Integer)), true), $6.token); }
    | SUBSTRING '(' expr ',' expr ')'
                                    { $$.node = special($1.token, $2.token, fntNormal, pairList($3.node, $4.token, $5.node), $6.token); }
    | SUBSTRING '(' expr ',' expr ',' expr ')'
                                    { $7.node->SeparatorToken = $6.token; $$.node = special($1.token, $2.token, fntNormal, yacclappend(pairList($3.node, $4.token, $5.node), $7.node, true), $8.token); }
    | SUBSTRING '(' expr FROM expr ')'
                                    { $$.node = special($1.token, $2.token, fntNormal, yaccmakeList1(yaccmakeA_Expr(Expr_Other, $4.token, $3.node, $5.node), true), $6.token); }
    | SUBSTRING '(' expr FROM expr FOR expr ')'
                                    { $$.node = special($1.token, $2.token, fntNormal, yaccmakeList1(yaccmakeA_Expr(Expr_Other, $4.token, $3.node, yaccmakeA_Expr(Expr_Other, $6.token, $5.node, $7.node)), true), $8.token); }
    | date_add_word '(' expr ',' expr ')'
                                    { $$.node = special($1.token, $2.token, fntNormal, pairList($3.node, $4.token, $5.node), $6.token); }
    | timestamp_word '(' timestamp_unit ',' expr ',' expr ')'
                                    { $7.node->SeparatorToken = $6.token; $$.node = special($1.token, $2.token, fntNormal, yacclappend(pairList(yaccmakeExprFromConst(markKeyword($3.token), T_Ident), $4.token, $5.node), $7.node, true), $8.token); }
    | GROUP_CONCAT '(' group_concat_body ')'
                                    { $$.node = special($1.token, $2.token, fntNormal, yaccmakeList1($3.node, true), $4.token); }
    ;

trim_kind
    : BOTH { $$ = $1; } | LEADING { $$ = $1; } | TRAILING { $$ = $1; }
    ;

trim_argument
    : expr                          { $$ = $1; }
    | expr FROM expr                { $$.node = yaccmakeA_Expr(Expr_Other, $2.token, $1.node, $3.node); }
    ;

extract_unit
    : IDENT { $$ = $1; } | interval_unit_word { $$ = $1; } | STRING_LITERAL { $$ = $1; }
    ;

date_add_word
    : ADDDATE { $$ = $1; } | DATE_ADD { $$ = $1; } | SUBDATE { $$ = $1; } | DATE_SUB { $$ = $1; }
    ;

timestamp_word
    : TIMESTAMPADD { $$ = $1; } | TIMESTAMPDIFF { $$ = $1; }
    ;

/* [DISTINCT] list [ORDER BY list [ASC | DESC]] [SEPARATOR 'text'] */
group_concat_body
    : opt_distinct_word expr_list opt_group_concat_order opt_group_concat_separator
                                    { $$.node = groupConcat($1.token, $2.list, $3.clause, $4.clause); }
    ;

opt_distinct_word
    : /* empty */                   { $$.token = nullptr; }
    | DISTINCT                      { $$ = $1; }
    ;

opt_group_concat_order
    : /* empty */                   { $$.clause = nullptr; }
    | ORDER BY expr_list opt_sort_direction
                                    { $$.clause = wordsClause(-9999, {$1.token, $2.token, $4.token}); $$.clause->Node5 = $3.list; }
    ;

opt_group_concat_separator
    : /* empty */                   { $$.clause = nullptr; }
    | SEPARATOR STRING_LITERAL      { $$.clause = wordsClause(-9999, {$1.token, $2.token}); }
    ;

/* BINARY, CHAR [(n)] [CHARSET name], DATE, DATETIME, TIME, SIGNED [INTEGER], UNSIGNED
 * [INTEGER], DECIMAL(p, s); CHARSET and its name are kept in the cast type too, so that its
 * tree holds every word. */
cast_type
    : BINARY                        { $$.node = castType(nullptr, $1.token); }
    | DATE                          { $$.node = castType(nullptr, $1.token); }
    | DATETIME                      { $$.node = castType(nullptr, $1.token); }
    | TIME                          { $$.node = castType(nullptr, $1.token); }
    | CHAR_KW                          { $$.node = castType(nullptr, $1.token); }
    | CHAR_KW CHARSET ident            { $$.node = castCharset(castType(nullptr, $1.token), $2.token, $3.token); }
    | CHAR_KW '(' INTEGER_LITERAL ')'  { $$.node = castLength(castType(nullptr, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
    | CHAR_KW '(' INTEGER_LITERAL ')' CHARSET ident
                                    { $$.node = castCharset(castLength(castType(nullptr, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token), $5.token, $6.token); }
    | SIGNED                        { $$.node = castType($1.token, nullptr); }
    | UNSIGNED                      { $$.node = castType($1.token, nullptr); }
    | SIGNED INTEGER                { $$.node = castType($1.token, $2.token); }
    | UNSIGNED INTEGER              { $$.node = castType($1.token, $2.token); }
    | DECIMAL '(' INTEGER_LITERAL ',' INTEGER_LITERAL ')'
                                    { $$.node = castLength(castType(nullptr, $1.token), $2.token, $3.token, $4.token, $5.token, $6.token); }
    ;

interval_unit
    : interval_unit_word            { $$ = $1; }
    ;

interval_unit_word
    : MICROSECOND { $$ = $1; } | SECOND { $$ = $1; } | MINUTE { $$ = $1; } | HOUR { $$ = $1; }
    | DAY { $$ = $1; } | WEEK { $$ = $1; } | MONTH { $$ = $1; } | QUARTER { $$ = $1; }
    | YEAR { $$ = $1; } | SECOND_MICROSECOND { $$ = $1; } | MINUTE_SECOND { $$ = $1; }
    | MINUTE_MICROSECOND { $$ = $1; } | HOUR_MINUTE { $$ = $1; } | HOUR_SECOND { $$ = $1; }
    | HOUR_MICROSECOND { $$ = $1; } | DAY_HOUR { $$ = $1; } | DAY_MINUTE { $$ = $1; }
    | DAY_SECOND { $$ = $1; } | DAY_MICROSECOND { $$ = $1; } | YEAR_MONTH { $$ = $1; }
    ;

timestamp_unit
    : SECOND { $$ = $1; } | MINUTE { $$ = $1; } | HOUR { $$ = $1; } | DAY { $$ = $1; }
    | WEEK { $$ = $1; } | MONTH { $$ = $1; } | QUARTER { $$ = $1; } | YEAR { $$ = $1; }
    | FRAC_SECOND { $$ = $1; } | SQL_TSI_FRAC_SECOND { $$ = $1; } | SQL_TSI_SECOND { $$ = $1; }
    | SQL_TSI_MINUTE { $$ = $1; } | SQL_TSI_HOUR { $$ = $1; } | SQL_TSI_DAY { $$ = $1; }
    | SQL_TSI_WEEK { $$ = $1; } | SQL_TSI_MONTH { $$ = $1; } | SQL_TSI_QUARTER { $$ = $1; }
    | SQL_TSI_YEAR { $$ = $1; }
    ;

/* Names ------------------------------------------------------------------------------------ */

/* name, or first.part[.part ...]; a later part may be '*', FULL or LEFT. */
qualified_name
    : ident                         { $$.node = attr($1.token); }
    | name_first '.' name_part_list { $$.node = attr($1.token, $2.token, $3.list); }
    ;

name_first
    : ident { $$ = $1; } | FULL { $$ = $1; } | LEFT { $$ = $1; }
    ;

name_part_list
    : name_part                     { $$.list = yaccmakeList1($1.token, true); }
    | name_part_list '.' name_part  { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, true); }
    ;

name_part
    : ident { $$ = $1; } | '*' { $$ = $1; } | FULL { $$ = $1; } | LEFT { $$ = $1; }
    ;

/* Words, or variables, separated by commas. */
name_list
    : name_list_item                { $$.list = yaccmakeList1($1.token, true); }
    | name_list ',' name_list_item  { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, true); }
    ;

name_list_item
    : ident { $$ = $1; } | VARIABLE { $$ = $1; }
    ;

/* A word: a name token, or a keyword that may stand as a name. Reserved words of the lexer are
 * not names here, except the type words. */
ident
    : IDENT { $$ = $1; } | ident_keyword { $$ = $1; } | type_keyword { $$ = $1; }
    | CONDITION { $$ = $1; } | HANDLER { $$ = $1; } | OUT_KW { $$ = $1; } | INOUT { $$ = $1; }
    ;

/* A select-item alias may also be a function-name word or one of a few reserved words. */
alias_word
    : ident { $$ = $1; } | CASCADE { $$ = $1; } | INNER { $$ = $1; } | LOCAL { $$ = $1; }
    | TEMPORARY { $$ = $1; } | BEGIN { $$ = $1; } | BLOB { $$ = $1; } | LOB { $$ = $1; }
    | ONLY { $$ = $1; } | OPEN { $$ = $1; } | FUNCTION { $$ = $1; } | RETURN { $$ = $1; }
    | SOME { $$ = $1; } | WHILE { $$ = $1; } | PRIOR { $$ = $1; } | VALUES { $$ = $1; }
    ;

ident_keyword
    : ACTION { $$ = $1; } | AFTER { $$ = $1; } | CACHE { $$ = $1; } | CLOSE { $$ = $1; }
    | COMMENT { $$ = $1; } | ESCAPE { $$ = $1; } | HOUR { $$ = $1; } | MINUTE { $$ = $1; }
    | MODE { $$ = $1; } | MONTH { $$ = $1; } | NO { $$ = $1; } | OF { $$ = $1; }
    | PARTIAL { $$ = $1; } | PASSWORD { $$ = $1; } | SECOND { $$ = $1; } | SHARE { $$ = $1; }
    | SUM { $$ = $1; } | TRANSACTION { $$ = $1; } | UNTIL { $$ = $1; } | VALUE { $$ = $1; }
    | VIEW { $$ = $1; } | WORK { $$ = $1; } | FIRST { $$ = $1; } | FOUND { $$ = $1; }
    | COMMIT { $$ = $1; } | ROLLBACK { $$ = $1; } | MERGE { $$ = $1; } | DAY { $$ = $1; }
    | SIZE { $$ = $1; } | TYPE { $$ = $1; } | LAST { $$ = $1; } | ENGINE { $$ = $1; }
    | AVG_ROW_LENGTH { $$ = $1; } | CHECKSUM { $$ = $1; } | MAX_ROWS { $$ = $1; }
    | MIN_ROWS { $$ = $1; } | PACK_KEYS { $$ = $1; } | DELAY_KEY_WRITE { $$ = $1; }
    | ROW_FORMAT { $$ = $1; } | RAID_TYPE { $$ = $1; } | RAID_CHUNKS { $$ = $1; }
    | RAID_CHUNKSIZE { $$ = $1; } | CHARSET { $$ = $1; } | ASCII { $$ = $1; }
    | UNICODE { $$ = $1; } | DYNAMIC { $$ = $1; } | FIXED { $$ = $1; } | TEMP { $$ = $1; }
    | RETURNS { $$ = $1; } | STRIPED { $$ = $1; } | SIGNED { $$ = $1; } | MICROSECOND { $$ = $1; }
    | WEEK { $$ = $1; } | QUARTER { $$ = $1; } | FRAC_SECOND { $$ = $1; }
    | SQL_TSI_FRAC_SECOND { $$ = $1; } | SQL_TSI_SECOND { $$ = $1; } | SQL_TSI_MINUTE { $$ = $1; }
    | SQL_TSI_HOUR { $$ = $1; } | SQL_TSI_DAY { $$ = $1; } | SQL_TSI_WEEK { $$ = $1; }
    | SQL_TSI_MONTH { $$ = $1; } | SQL_TSI_QUARTER { $$ = $1; } | SQL_TSI_YEAR { $$ = $1; }
    | NATIONAL { $$ = $1; } | NOW { $$ = $1; } | DATA { $$ = $1; } | DIRECTORY { $$ = $1; }
    | INSERT_METHOD { $$ = $1; } | SIMPLE { $$ = $1; } | QUICK { $$ = $1; } | ALGORITHM { $$ = $1; }
    | UNDEFINED { $$ = $1; } | TEMPTABLE { $$ = $1; } | CASCADED { $$ = $1; }
    | LANGUAGE { $$ = $1; } | SECURITY { $$ = $1; } | DEFINER { $$ = $1; } | INVOKER { $$ = $1; }
    | DO { $$ = $1; } | NEXT { $$ = $1; } | AUTO_INCREMENT { $$ = $1; } | MODIFY { $$ = $1; }
    | SAVEPOINT { $$ = $1; } | OFFSET { $$ = $1; }
    ;

type_keyword
    : CHAR_KW { $$ = $1; } | CHARACTER { $$ = $1; } | DEC { $$ = $1; } | DECIMAL { $$ = $1; }
    | FLOAT { $$ = $1; } | INTEGER { $$ = $1; } | NCHAR { $$ = $1; } | NUMERIC { $$ = $1; }
    | REAL { $$ = $1; } | ROW { $$ = $1; } | SMALLINT { $$ = $1; } | TIME { $$ = $1; }
    | TIMESTAMP { $$ = $1; } | VARCHAR { $$ = $1; } | DATE { $$ = $1; } | TINYINT { $$ = $1; }
    | BIGINT { $$ = $1; } | MEDIUMINT { $$ = $1; } | TINYBLOB { $$ = $1; } | MEDIUMBLOB { $$ = $1; }
    | LONGBLOB { $$ = $1; } | TINYTEXT { $$ = $1; } | TEXT { $$ = $1; } | MEDIUMTEXT { $$ = $1; }
    | LONGTEXT { $$ = $1; } | DATETIME { $$ = $1; } | INT_KW { $$ = $1; } | DOUBLE { $$ = $1; }
    | INT1 { $$ = $1; } | INT2 { $$ = $1; } | INT3 { $$ = $1; } | INT4 { $$ = $1; }
    | INT8 { $$ = $1; } | FLOAT4 { $$ = $1; } | FLOAT8 { $$ = $1; } | MIDDLEINT { $$ = $1; }
    | BIT { $$ = $1; } | ENUM { $$ = $1; } | VARBINARY { $$ = $1; } | YEAR { $$ = $1; }
    ;
