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
 * Conflicts, all shift-reduce and resolved by shifting as yacc does:
 * - '(' after '(' may open a parenthesised query or a parenthesised expression, and ')' after
 *   '(' query may close the query's parentheses or those of an expression around it:
 *   ((SELECT 1)) is one query in two pairs of parentheses;
 * - INTERVAL '(' x ')' is the interval of the parenthesised value x, not the call INTERVAL(x)
 *   of one argument (INTERVAL(a, b) is the call);
 * - after a postfix operator a word is read as the operator's right operand;
 * - a word after a select item or a table name is read as its alias where it can be one
 *   (SELECT a b; FROM t IGNORE INDEX is the index hint, the alias needs AS);
 * - ELSE, WHEN and END after a body statement list continue the compound statement;
 * The exact count is pinned below; bison reports each conflict's state.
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

%expect 3

/* Operator precedence, loosest first. */
%left UNION INTERSECT MINUS
%left OR
%left AND
/* DIV, MOD, XOR, REGEXP and RLIKE share one loose level: a + b DIV c is (a + b) DIV c. */
%left DIV MOD XOR REGEXP RLIKE
%right NOT
/* NOT LIKE, NOT BETWEEN, NOT IN, NOT REGEXP: the left operand reaches down to '='. */
%nonassoc PREC_NOT_PREDICATE
%right '=' ASSIGN_OP
%nonassoc '<' '>'
%nonassoc LIKE
%nonassoc ESCAPE
%nonassoc BETWEEN IN_KW
%left OPERATOR COMPARE_OP
%nonassoc IS
%left '+' '-'
%left '*' '/' '%'
%left '^'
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
    ;

statement
    : query                         { $$ = $1; }
    | insert_stmt                   { $$ = $1; }
    | update_stmt                   { $$ = $1; }
    | delete_stmt                   { $$ = $1; }
    | raw_statement                 { $$ = $1; }
    | transaction_statement         { $$.node = nullptr; }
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

/* COMMIT [WORK]; ROLLBACK [WORK] [TO [SAVEPOINT] name | FORCE 'text']: no node. */
transaction_statement
    : COMMIT opt_work               { }
    | ROLLBACK opt_work             { }
    | ROLLBACK opt_work TO ident    { }
    | ROLLBACK opt_work TO SAVEPOINT ident
                                    { }
    | ROLLBACK opt_work FORCE STRING_LITERAL
                                    { }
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
    | alias_name '.' alias_word     { $3.token->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.token, true); }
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
    | dotted_name '.' ident         { $3.token->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.token, true); }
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

/* name = value: the name's expression on the left, "=" also in the raw tokens. */
assignment
    : qualified_name '=' expr       { $$.node = exprWithRaw(Expr_Assign, $2.token, $1.node, $3.node, {$2.token}); }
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
 * DELETE FROM t [WHERE] [ORDER BY] [LIMIT] | DELETE t1, t2 FROM t1, t2 [WHERE] |
 * DELETE FROM t1, t2 USING t1, t2 [WHERE] */

delete_stmt
    : DELETE_KW FROM delete_table_list where_clause opt_order_by_clause opt_limit_clause
                                    { $$.node = deleteStmt($1.token, $2.token, $3.list, nullptr, nullptr, $4.clause, $5.clause, $6.node); }
    | DELETE_KW delete_table_list FROM delete_table_list where_clause
                                    { $$.node = deleteStmt($1.token, $3.token, $2.list, nullptr, $4.list, $5.clause, nullptr, nullptr); }
    | DELETE_KW FROM delete_table_list USING delete_table_list where_clause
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
    | expr OPERATOR expr            { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | OPERATOR expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | expr COMPARE_OP expr          { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr BETWEEN bound_expr AND bound_expr %prec BETWEEN
                                    { $$.node = yaccmakeA_Expr(Expr_Between, $2.token, $1.node, yaccmakeA_Expr(Expr_BetweenTo, $4.token, $3.node, $5.node)); }
    | expr IN_KW in_operand            { $$.node = yaccmakeA_Expr(Expr_In, $2.token, $1.node, $3.node); }
    | expr LIKE expr                { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr LIKE expr ESCAPE expr    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, yaccmakeA_Expr(Expr_Escape, $4.token, $3.node, $5.node)); }
    | expr '<' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '>' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '=' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr ASSIGN_OP expr           { $$.node = yaccmakeA_Expr(Expr_Assign, $2.token, $1.node, $3.node); }
    | expr NOT LIKE expr %prec PREC_NOT_PREDICATE
                                    { $$.node = exprWithRaw(Expr_NotLike, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | expr NOT LIKE expr ESCAPE expr %prec PREC_NOT_PREDICATE
                                    { $$.node = exprWithRaw(Expr_NotLike, $2.token, $1.node, yaccmakeA_Expr(Expr_Escape, $5.token, $4.node, $6.node), {$2.token, $3.token}); }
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
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, yaccmakeA_Expr(Expr_Escape, $4.token, $3.node, $5.node)); }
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
    | function_call '.' ident       { $3.token->SeparatorToken = $2.token; $$.node = yaccmakeA_Expr(Expr_FuncCall, $3.token, $1.node, nullptr); }
    | '(' expr ')'                  { $$.node = parenthesis($1.token, $2.node, $3.token); }
    | paren_query                   { $$.node = yaccmakeA_Expr(Expr_subquery, nullptr, $1.node, nullptr); }
    | EXISTS paren_query            { $$.node = exprWithRaw(Expr_Exists, $1.token, nullptr, $2.node, {$1.token}); }
    | CURSOR paren_query            { $$.node = exprWithRaw(Expr_Cursor, $1.token, nullptr, $2.node, {$1.token}); }
    | case_expr                     { $$ = $1; }
    | INTERVAL expr interval_unit   { $$.node = interval($1.token, $2.node, $3.token); }
    | INTERVAL '(' row_list ')' %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_FuncCall, nullptr, call(attr($1.token), $2.token, nullptr, $3.list, $4.token), nullptr); }
    | CURRENT TIMESTAMP             { $$.node = yaccmakeA_Expr(Expr_Other, nullptr, yaccmakeExprFromConst($1.token, T_Ident), yaccmakeExprFromConst($2.token, T_Ident)); }
    | CURRENT_TIMESTAMP             { $$.node = yaccmakeAttrExprFromColId($1.token); }
    | CURRENT_TIME                  { $$.node = yaccmakeAttrExprFromColId($1.token); }
    ;

literal
    : INTEGER_LITERAL               { $$.node = constant($1.token, T_Integer); }
    | REAL_LITERAL                  { $$.node = constant($1.token, T_Float); }
    | STRING_LITERAL                { $$.node = constant($1.token, T_String); }
    | NULL_KW                       { $$.node = constant($1.token, T_Null); }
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
                                    { $$.node = special($1.token, $2.token, fntExtract, yaccmakeList1(yaccmakeA_Expr(Expr_Other, $4.token, yaccmakeAttrExprFromColId($3.token), $5.node), true), $6.token); }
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
                                    { $7.node->SeparatorToken = $6.token; $$.node = special($1.token, $2.token, fntNormal, yacclappend(pairList(yaccmakeExprFromConst($3.token, T_Ident), $4.token, $5.node), $7.node, true), $8.token); }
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
 * [INTEGER], DECIMAL(p, s) */
cast_type
    : BINARY                        { $$.node = castType(nullptr, $1.token); }
    | DATE                          { $$.node = castType(nullptr, $1.token); }
    | DATETIME                      { $$.node = castType(nullptr, $1.token); }
    | TIME                          { $$.node = castType(nullptr, $1.token); }
    | CHAR_KW                          { $$.node = castType(nullptr, $1.token); }
    | CHAR_KW CHARSET ident            { $$.node = castType(nullptr, $1.token); }
    | CHAR_KW '(' INTEGER_LITERAL ')'  { $$.node = castLength(castType(nullptr, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
    | CHAR_KW '(' INTEGER_LITERAL ')' CHARSET ident
                                    { $$.node = castLength(castType(nullptr, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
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
    | name_part_list '.' name_part  { $3.token->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.token, true); }
    ;

name_part
    : ident { $$ = $1; } | '*' { $$ = $1; } | FULL { $$ = $1; } | LEFT { $$ = $1; }
    ;

/* Words, or variables, separated by commas. */
name_list
    : name_list_item                { $$.list = yaccmakeList1($1.token, true); }
    | name_list ',' name_list_item  { $3.token->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.token, true); }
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
