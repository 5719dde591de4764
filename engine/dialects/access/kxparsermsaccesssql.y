/* The Access grammar. The parser tables and the action routine are rebuilt from this file by
 * tools/lrgen; edit here. Terminals are the token names of access_keywords.txt; single characters
 * stand for themselves. Non-terminals are lower_snake_case, optional parts opt_x, lists x_list.
 * Actions build nodes and record token ranges only.
 *
 * The input is one or more statements separated by ';', each possibly empty; the node of the
 * first statement becomes the root. Statements: queries (SELECT with DISTINCT, DISTINCTROW,
 * DISTINCT ON, TOP n [PERCENT], INTO, FROM with joins, WHERE, GROUP BY and HAVING in either order;
 * UNION; parentheses; ORDER BY), TRANSFORM ... PIVOT, PARAMETERS, INSERT, UPDATE, DELETE, CREATE
 * TABLE, ALTER TABLE ... ADD, DROP TABLE, CREATE INDEX and DROP INDEX.
 */

%{
#include "dialects/access/accesssqlstatement.h"
#include "dialects/access/kxparsermsaccesssql.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_query.h"
%}

/* Twenty shift-reduce conflicts, all resolved by shifting as yacc does:
 * - '(' after an INSERT target name (with or without alias) starts its column list, not a
 *   parenthesised query union as the inserted data (two conflicts);
 * - '(' after a name ends no TRANSFORM aggregate: TRANSFORM f (SELECT ...) is a call of f, so the
 *   aggregate and a parenthesised query need an alias or a blank call between them (one);
 * - ')' after '(' paren_query wraps the query once more, so ((SELECT 1)) is one query node in two
 *   pairs of parentheses, not a parenthesised subquery expression (one);
 * - ')' after IN ( expression makes a parenthesised item expression, not a one-item list: the
 *   right side of a IN (1) is an Expr_Parenthesis over the expression, that of a IN (1, 2) one
 *   over the list (one);
 * - JOIN, LEFT, RIGHT, THEN and ORDER after a postfix operator (a %, a ^, a &) are read as its
 *   right operand, since they are also names: a join after an ON condition, a THEN after a WHEN
 *   condition and an ORDER BY after a GROUP BY item ending in a postfix operator need
 *   parentheses around it (fifteen: five tokens after each of the three postfix forms).
 * No reduce-reduce conflict. */
%expect 20

/* Operator precedence, loosest first. */
%left UNION
%left OR
%left AND
%right NOT
%right '='
%nonassoc '<' '>'
%nonassoc LIKE
%left BETWEEN IN_KW
%left OPERATOR COMPARE_OP
%left IS
%left '+' '-'
%left '*' '/' '%'
%left '^'
/* Prefix + - % ^ and prefix multi-character operators. */
%right PREC_UNARY
/* A postfix operator binds like its binary form. */
%left PREC_POSTFIX

%%

/* Statements ------------------------------------------------------------------------------- */

parse_input
    : first_statement               { $$ = $1; }
    | first_statement ';' more_statements
                                    { if ($1.node != nullptr) $1.node->SemicolonToken = $2.token; $$ = $1; }
    ;

first_statement
    : opt_statement                 { rootNode = $1.node; $$ = $1; }
    ;

more_statements
    : opt_statement                 { $$ = $1; }
    | more_statements ';' opt_statement
                                    { $$ = $1; }
    ;

opt_statement
    : /* empty */                   { $$.node = nullptr; }
    | statement                     { $$ = $1; }
    ;

statement
    : query                         { $$ = $1; }
    | transform_stmt                { $$ = $1; }
    | parameters_stmt               { $$ = $1; }
    | insert_stmt                   { $$ = $1; }
    | update_stmt                   { $$ = $1; }
    | delete_stmt                   { $$ = $1; }
    | create_table_stmt             { $$ = $1; }
    | alter_table_stmt              { $$ = $1; }
    | drop_table_stmt               { $$ = $1; }
    | create_index_stmt             { $$ = $1; }
    | drop_index_stmt               { $$ = $1; }
    ;

/* Queries ------------------------------------------------------------------------------------
 *   query_block [UNION [ALL] query_block ...] [ORDER BY items], any part in parentheses.
 * Parentheses around a query keep no wrapper: they live in the node's raw tokens and its two
 * parenthesis counts. */
query
    : query_body                    { $$ = $1; }
    | paren_query                   { $$ = $1; }
    ;

query_body
    : query_term                    { $$ = $1; }
    | query_term order_by_clause    { $$.node = orderQuery($1.node, $2.clause); }
    | paren_query order_by_clause   { $$.node = orderQuery($1.node, $2.clause); }
    ;

paren_query
    : '(' query_body ')'            { $$.node = wrapQuery($1.token, $2.node, $3.token); }
    | '(' paren_query ')'           { $$.node = wrapQuery($1.token, $2.node, $3.token); }
    ;

query_term
    : query_block                   { $$ = $1; }
    | set_operand UNION opt_all set_operand
                                    { $$.node = setOperation($2.token, $3.token, $1.node, $4.node); }
    ;

set_operand
    : query_term                    { $$ = $1; }
    | paren_query                   { $$ = $1; }
    ;

opt_all
    : /* empty */                   { $$.token = nullptr; }
    | ALL                           { $$ = $1; }
    ;

query_block
    : SELECT opt_distinct opt_top result_target_list opt_into opt_from opt_where group_having
                                    { $$.node = queryBlock($1.token, $2.node, $3.node, $4.list, $5.clause, $6.clause, $7.clause, $8.clause); }
    ;

opt_distinct
    : /* empty */                   { $$.node = distinct(dtNone, {}); }
    | DISTINCT                      { $$.node = distinct(dtDistinct, {$1.token}); }
    | DISTINCT ON '(' expr_list ')' { $$.node = distinct(dtDistinctOn, {$1.token, $2.token, $3.token, $5.token}, $4.list); }
    | ALL                           { $$.node = distinct(dtAll, {$1.token}); }
    | UNIQUE                        { $$.node = distinct(dtUnique, {$1.token}); }
    | DISTINCTROW                   { $$.node = distinct(dtDistinctRow, {$1.token}); }
    ;

opt_top
    : /* empty */                   { $$.node = nullptr; }
    | TOP INTEGER_LITERAL           { $$.node = topClause($1.token, $2.token, nullptr); }
    | TOP INTEGER_LITERAL PERCENT   { $$.node = topClause($1.token, $2.token, $3.token); }
    ;

opt_into
    : /* empty */                   { $$.clause = clause(); }
    | INTO expr_list                { $$.clause = keywordClause({$1.token}, nullptr); $$.clause->Node5 = $2.list; }
    ;

opt_from
    : /* empty */                   { $$.clause = clause(); }
    | FROM from_list                { $$.clause = keywordClause({$1.token}, nullptr); $$.clause->Node5 = $2.list; }
    ;

opt_where
    : /* empty */                   { $$.clause = clause(); }
    | WHERE expr                    { $$.clause = keywordClause({$1.token}, $2.node); }
    ;

/* The pair holder: Node1 the GROUP BY holder (an empty one when neither clause is written, none
 * after HAVING alone), Node2 the HAVING holder (always). */
group_having
    : /* empty */                   { $$.clause = groupHaving(clause(), nullptr, nullptr); }
    | group_by_clause               { $$.clause = groupHaving($1.clause, nullptr, nullptr); }
    | group_by_clause HAVING expr   { $$.clause = groupHaving($1.clause, $2.token, $3.node); }
    | HAVING expr group_by_clause   { $$.clause = groupHaving($3.clause, $1.token, $2.node); }
    | HAVING expr                   { $$.clause = groupHaving(nullptr, $1.token, $2.node); }
    ;

group_by_clause
    : GROUP BY group_by_item_list   { $$.clause = groupBy($1.token, $2.token, $3.list); }
    ;

group_by_item_list
    : expr                          { $$.list = yaccmakeList1(groupByItem($1.node), false); }
    | group_by_item_list ',' expr   { TKx_Node* item = groupByItem($3.node); item->SeparatorToken = $2.token; $$.list = yacclappend($1.list, item, false); }
    ;

order_by_clause
    : ORDER BY sort_item_list       { $$.clause = orderBy($1.token, $2.token, $3.list); }
    ;

sort_item_list
    : expr opt_direction            { $$.list = yaccmakeList1(sortItem($1.node, $2.token), false); }
    | sort_item_list ',' expr opt_direction
                                    { TKx_Node* item = sortItem($3.node, $4.token); item->SeparatorToken = $2.token; $$.list = yacclappend($1.list, item, false); }
    ;

opt_direction
    : /* empty */                   { $$.token = nullptr; }
    | ASC                           { $$ = $1; }
    | DESC                          { $$ = $1; }
    ;

/* Select list ------------------------------------------------------------------------------ */

result_target_list
    : result_target                 { $$.list = yaccmakeList1($1.node, false); }
    | result_target_list ',' result_target
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

result_target
    : '*'                           { $$.node = resTarget(yaccmakeAttrExprFromColId($1.token), nullptr); }
    | item_expr                     { $$.node = resTarget($1.node, nullptr); }
    | item_expr column_alias        { $$.node = resTarget($1.node, $2.node); }
    ;

/* A column alias: AS and a dotted name or a string, or the same without AS. */
column_alias
    : AS alias_part_list            { $$.node = dottedAlias($1.token, $2.list); }
    | AS STRING_LITERAL             { $$.node = alias($1.token, $2.token); }
    | bare_alias_part_list          { $$.node = dottedAlias(nullptr, $1.list); }
    | STRING_LITERAL                { $$.node = alias(nullptr, $1.token); }
    ;

alias_part_list
    : alias_part                    { $$.list = yaccmakeList1($1.token, false); }
    | alias_part_list '.' alias_part
                                    { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    ;

bare_alias_part_list
    : bare_alias_part               { $$.list = yaccmakeList1($1.token, false); }
    | bare_alias_part_list '.' alias_part
                                    { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    ;

/* A name part of an alias: a name or a keyword of any of the four groups. */
alias_part
    : bare_alias_part               { $$ = $1; }
    | AS                            { $$ = $1; }
    ;

/* Without AS the alias cannot be the word AS itself. */
bare_alias_part
    : IDENT                         { $$ = $1; }
    | kw_group1                     { $$ = $1; }
    | kw_group2                     { $$ = $1; }
    | kw_group3                     { $$ = $1; }
    | END                           { $$ = $1; }
    | EXISTS                        { $$ = $1; }
    | INNER                         { $$ = $1; }
    | PERCENT                       { $$ = $1; }
    | PRIMARY                       { $$ = $1; }
    | SOME                          { $$ = $1; }
    | TOP                           { $$ = $1; }
    | WHEN                          { $$ = $1; }
    ;

/* FROM and joins ---------------------------------------------------------------------------- */

from_list
    : from_item                     { $$.list = yaccmakeList1($1.node, false); }
    | from_list ',' from_item       { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

from_item
    : table_item                    { $$ = $1; }
    | join                          { $$ = $1; }
    | '(' join ')'                  { $$.node = nestedJoin($1.token, $2.node, $3.token, nullptr); }
    | '(' join ')' table_alias      { $$.node = nestedJoin($1.token, $2.node, $3.token, $4.node); }
    ;

/* A join groups to the left: a JOIN b ON x JOIN c ON y is (a JOIN b ON x) JOIN c ON y. */
join
    : from_item join_kind JOIN from_item ON expr
                                    { $$.node = joinExpr($2.clause, $3.token, $1.node, $4.node, $5.token, $6.node); }
    | from_item JOIN from_item ON expr
                                    { $$.node = joinExpr(nullptr, $2.token, $1.node, $3.node, $4.token, $5.node); }
    ;

join_kind
    : INNER                         { $$.clause = joinKind(JOIN_INNER, $1.token, nullptr); }
    | LEFT                          { $$.clause = joinKind(JOIN_LEFT, $1.token, nullptr); }
    | LEFT OUTER                    { $$.clause = joinKind(JOIN_LEFTOUTER, $1.token, $2.token); }
    | RIGHT                         { $$.clause = joinKind(JOIN_RIGHT, $1.token, nullptr); }
    | RIGHT OUTER                   { $$.clause = joinKind(JOIN_RIGHTOUTER, $1.token, $2.token); }
    ;

table_item
    : table_name                    { $$.node = tableRef($1.node, nullptr); }
    | table_name table_alias        { $$.node = tableRef($1.node, $2.node); }
    | table_name '(' expr_list ')'  { $$.node = tableArgs(tableRef($1.node, nullptr), nullptr, $2.token, $3.list, $4.token); }
    | table_name '(' expr_list ')' table_alias
                                    { $$.node = tableArgs(tableRef($1.node, $5.node), nullptr, $2.token, $3.list, $4.token); }
    | table_name table_alias '(' expr_list ')'
                                    { $$.node = tableArgs(tableRef($1.node, $2.node), nullptr, $3.token, $4.list, $5.token); }
    | table_name WITH '(' expr_list ')'
                                    { $$.node = tableArgs(tableRef($1.node, nullptr), $2.token, $3.token, $4.list, $5.token); }
    | paren_query                   { $$.node = tableRef($1.node, nullptr); }
    | paren_query table_alias       { $$.node = tableRef($1.node, $2.node); }
    ;

/* A table alias. Without AS it is one name: a keyword that goes on the statement (LEFT, INNER,
 * VALUES, SET, ...) is never an alias there. */
table_alias
    : AS alias_part_list            { $$.node = dottedAlias($1.token, $2.list); }
    | AS STRING_LITERAL             { $$.node = alias($1.token, $2.token); }
    | table_alias_word              { $$.node = alias(nullptr, $1.token); }
    | STRING_LITERAL                { $$.node = alias(nullptr, $1.token); }
    ;

table_alias_word
    : IDENT                         { $$ = $1; }
    | kw_group2                     { $$ = $1; }
    | COUNT                         { $$ = $1; }
    | DATABASE                      { $$ = $1; }
    | DOUBLE                        { $$ = $1; }
    | LEVEL                         { $$ = $1; }
    | MAX                           { $$ = $1; }
    | MIN                           { $$ = $1; }
    | MOD                           { $$ = $1; }
    | STDEV                         { $$ = $1; }
    | STDEVP                        { $$ = $1; }
    | SUM                           { $$ = $1; }
    | TABLED                        { $$ = $1; }
    | VALUE                         { $$ = $1; }
    | VAR                           { $$ = $1; }
    | VARP                          { $$ = $1; }
    ;

/* TRANSFORM and PARAMETERS -------------------------------------------------------------------
 *   TRANSFORM aggregate [alias] query PIVOT expression
 *   PARAMETERS name type, ... */
transform_stmt
    : TRANSFORM result_target query PIVOT expr
                                    { $$.node = transform($1.token, $2.node, $3.node, $4.token, $5.node); }
    ;

parameters_stmt
    : PARAMETERS parameter_list     { $$.node = parameters($1.token, $2.list); }
    ;

parameter_list
    : parameter                     { $$.list = yaccmakeList1($1.node, false); }
    | parameter_list ',' parameter  { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

parameter
    : plain_name data_type          { $$.node = declaration($1.token, $2.typeName); }
    ;

/* INSERT, UPDATE, DELETE ------------------------------------------------------------------- */

insert_stmt
    : INSERT INTO insert_target insert_rest
                                    { $$.node = insertStmt($1.token, $2.token, $3.node, $4.node); }
    | INSERT insert_target insert_rest
                                    { $$.node = insertStmt($1.token, nullptr, $2.node, $3.node); }
    ;

insert_target
    : table_name                    { $$.node = insertTarget($1.node, nullptr, nullptr, nullptr, nullptr); }
    | table_name table_alias        { $$.node = insertTarget($1.node, $2.node, nullptr, nullptr, nullptr); }
    | table_name '(' ')'            { $$.node = insertTarget($1.node, nullptr, $2.token, nullptr, $3.token); }
    | table_name '(' expr_list ')'  { $$.node = insertTarget($1.node, nullptr, $2.token, $3.list, $4.token); }
    | table_name table_alias '(' expr_list ')'
                                    { $$.node = insertTarget($1.node, $2.node, $3.token, $4.list, $5.token); }
    | paren_query                   { $$.node = tableRef($1.node, nullptr); }
    ;

insert_rest
    : VALUES '(' result_target_list ')'
                                    { $$.node = insertValues($1.token, $2.token, $3.list, $4.token); }
    | query_term                    { $$.node = insertQuery($1.node); }
    | query_term order_by_clause    { $$.node = insertQuery(orderQuery($1.node, $2.clause)); }
    | paren_query                   { $$.node = insertQuery($1.node); }
    | paren_query order_by_clause   { $$.node = insertQuery(orderQuery($1.node, $2.clause)); }
    ;

update_stmt
    : UPDATE from_list SET assignment_list opt_from opt_where
                                    { $$.node = updateStmt($1.token, $2.list, $3.token, $4.list, $5.clause, $6.clause); }
    ;

assignment_list
    : assignment                    { $$.list = yaccmakeList1($1.node, false); }
    | assignment_list ',' assignment
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

assignment
    : qualified_name '=' expr       { $$.node = exprWithRaw(Expr_Assign, $2.token, $1.node, $3.node, {$2.token}); }
    | VARIABLE '=' expr             { $$.node = yaccmakeA_Expr(Expr_Assign, $2.token, yaccmakeAttrExprFromColId($1.token), $3.node); }
    /* Row forms: ( a ) = ( query ), ( a, b ) = ( query ), ( a, b ) = ( c, d ). */
    | '(' expr ')' comparison_op paren_query
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.node, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' row_list ')' comparison_op paren_query
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' row_list ')' comparison_op '(' row_list ')'
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), parenthesis($5.token, $6.list, $7.token)); }
    ;

delete_stmt
    : DELETE_KW FROM delete_target opt_where
                                    { $$.node = deleteStmt($1.token, nullptr, $2.token, $3.node, $4.clause); }
    | DELETE_KW result_target_list FROM delete_target opt_where
                                    { $$.node = deleteStmt($1.token, $2.list, $3.token, $4.node, $5.clause); }
    ;

delete_target
    : table_name                    { $$.node = tableRef($1.node, nullptr); }
    | table_name table_alias        { $$.node = tableRef($1.node, $2.node); }
    ;

/* CREATE TABLE, ALTER TABLE, DROP TABLE, CREATE and DROP INDEX ---------------------------------- */

create_table_stmt
    : CREATE TABLE table_name '(' table_element_list ')'
                                    { $$.node = createTable($1.token, $2.token, $3.node, $4.token, $5.list, $6.token); }
    | CREATE TABLE table_name AS query
                                    { $$.node = createTableAs($1.token, $2.token, $3.node, nullptr, nullptr, nullptr, $4.token, $5.node); }
    | CREATE TABLE table_name '(' name_list ')' AS query
                                    { $$.node = createTableAs($1.token, $2.token, $3.node, $4.token, $5.list, $6.token, $7.token, $8.node); }
    ;

table_element_list
    : table_element                 { $$.list = yaccmakeList1($1.node, false); }
    | table_element_list ',' table_element
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

table_element
    : column_definition             { $$ = $1; }
    | table_constraint              { $$ = $1; }
    ;

column_definition
    : plain_name data_type          { $$.node = columnDef($1.token, $2.typeName, nullptr); }
    | plain_name data_type column_constraint_list
                                    { $$.node = columnDef($1.token, $2.typeName, $3.list); }
    ;

column_constraint_list
    : column_constraint             { $$.list = yaccmakeList1($1.node, false); }
    | column_constraint_list column_constraint
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

column_constraint
    : column_constraint_elem        { $$ = $1; }
    | CONSTRAINT plain_name column_constraint_elem
                                    { $$.node = namedConstraint($1.token, $2.token, $3.node); }
    ;

column_constraint_elem
    : NOT NULL_KW                   { auto* c = constraint(ctNotnull, clColumn); c->_stNot = $1.token; c->_stNull = $2.token; $$.node = c; }
    | NULL_KW                       { auto* c = constraint(ctNull, clColumn); c->_stNull = $1.token; $$.node = c; }
    | UNIQUE                        { auto* c = constraint(ctUnique, clColumn); c->_stUnique = $1.token; $$.node = c; }
    | PRIMARY KEY                   { auto* c = constraint(ctPrimarykey, clColumn); c->_stPrimary = $1.token; c->_stKey = $2.token; $$.node = c; }
    | references_clause             { auto* c = constraint(ctReference, clColumn); c->SetRefClause(static_cast<TKxConstraintRefClause*>($1.node)); $$.node = c; }
    ;

table_constraint
    : table_constraint_elem         { $$ = $1; }
    | CONSTRAINT plain_name table_constraint_elem
                                    { $$.node = namedConstraint($1.token, $2.token, $3.node); }
    ;

table_constraint_elem
    : UNIQUE '(' name_list ')'      { $$.node = tableKey(ctUnique, $1.token, nullptr, $2.token, $3.list, $4.token, nullptr); }
    | PRIMARY KEY '(' name_list ')' { $$.node = tableKey(ctPrimarykey, $1.token, $2.token, $3.token, $4.list, $5.token, nullptr); }
    | FOREIGN KEY '(' name_list ')' { $$.node = tableKey(ctForeignkey, $1.token, $2.token, $3.token, $4.list, $5.token, nullptr); }
    | FOREIGN KEY '(' name_list ')' references_clause
                                    { $$.node = tableKey(ctForeignkey, $1.token, $2.token, $3.token, $4.list, $5.token, $6.node); }
    ;

references_clause
    : REFERENCES table_name opt_key_actions
                                    { $$.node = refClause($1.token, $2.node, nullptr, nullptr, nullptr, $3.clause); }
    | REFERENCES table_name '(' name_list ')' opt_key_actions
                                    { $$.node = refClause($1.token, $2.node, $3.token, $4.list, $5.token, $6.clause); }
    ;

opt_key_actions
    : /* empty */                   { $$.clause = nullptr; }
    | key_action                    { $$.clause = keyActions($1.clause, nullptr); }
    | key_action key_action         { $$.clause = keyActions($1.clause, $2.clause); }
    ;

key_action
    : ON DELETE_KW SET NULL_KW      { $$.clause = setNullAction(true, {$1.token, $2.token, $3.token, $4.token}); }
    | ON UPDATE SET NULL_KW         { $$.clause = setNullAction(false, {$1.token, $2.token, $3.token, $4.token}); }
    ;

name_list
    : plain_name                    { $$.list = yaccmakeList1($1.token, false); }
    | name_list ',' plain_name      { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    ;

alter_table_stmt
    : ALTER TABLE table_name ADD column_definition_list
                                    { $$.node = alterTableAdd($1.token, $2.token, $3.node, $4.token, $5.list); }
    ;

column_definition_list
    : column_definition             { $$.list = yaccmakeList1($1.node, false); }
    | column_definition_list ',' column_definition
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

drop_table_stmt
    : DROP TABLE table_name_list    { $$.node = dropTable($1.token, $2.token, $3.list); }
    ;

table_name_list
    : table_name                    { $$.list = yaccmakeList1($1.node, false); }
    | table_name_list ',' table_name
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

/* CREATE [UNIQUE] INDEX name ON table ( column [ASC | DESC], ... ): the node of the generic CREATE
 * INDEX statement, each key column a holder (Int1 0, 1 for ASC or 2 for DESC, Node1 the column
 * as a name expression, Token1 the direction word). */
create_index_stmt
    : CREATE opt_unique INDEX plain_name ON table_name '(' index_column_list ')'
                                    { $$.node = createIndex($1.token, $2.token, $3.token, $4.token, $5.token, $6.node, $7.token, $8.list, $9.token); }
    ;

opt_unique
    : /* empty */                   { $$.token = nullptr; }
    | UNIQUE                        { $$ = $1; }
    ;

index_column_list
    : index_column                  { $$.list = yaccmakeList1($1.clause, false); }
    | index_column_list ',' index_column
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, false); }
    ;

index_column
    : plain_name                    { $$.clause = indexColumn($1.token, 0, nullptr); }
    | plain_name ASC                { $$.clause = indexColumn($1.token, 1, $2.token); }
    | plain_name DESC               { $$.clause = indexColumn($1.token, 2, $2.token); }
    ;

/* DROP INDEX name: one item of the DROP INDEX node, without ON. */
drop_index_stmt
    : DROP INDEX table_name         { $$.node = dropIndex($1.token, $2.token, $3.node); }
    ;

/* Data types --------------------------------------------------------------------------------- */

data_type
    : IDENT                         { $$.typeName = typeName(lfdGeneric, $1.token); }
    | kw_group1                     { $$.typeName = typeName(lfdGeneric, $1.token); }
    | FLOAT opt_length              { $$.typeName = sizedType(lfdFloat, $1.token, $2.clause); }
    | FLOAT4 opt_length             { $$.typeName = sizedType(lfdFloat4, $1.token, $2.clause); }
    | FLOAT8 opt_length             { $$.typeName = sizedType(lfdFloat8, $1.token, $2.clause); }
    | NUMERIC opt_precision         { $$.typeName = sizedType(lfdNumeric, $1.token, $2.clause); }
    | NUMBER opt_precision          { $$.typeName = sizedType(lfdnumber, $1.token, $2.clause); }
    | IEEEDOUBLE                    { $$.typeName = typeName(lfdIeeeDouble, $1.token); }
    | INTEGER                       { $$.typeName = typeName(lfdInteger, $1.token); }
    | INT_KW                        { $$.typeName = typeName(lfdInt, $1.token); }
    | INTEGER1                      { $$.typeName = typeName(lfdInteger1, $1.token); }
    | INTEGER2                      { $$.typeName = typeName(lfdInteger2, $1.token); }
    | INTEGER4                      { $$.typeName = typeName(lfdInteger4, $1.token); }
    | SMALLINT                      { $$.typeName = typeName(lfdSmallint, $1.token); }
    | REAL                          { $$.typeName = typeName(lfdReal, $1.token); }
    | BIT                           { $$.typeName = typeName(lfdBit, $1.token); }
    | BOOLEAN                       { $$.typeName = typeName(lfdBoolean, $1.token); }
    | LOGICAL                       { $$.typeName = typeName(lfdlogical, $1.token); }
    | LOGICAL1                      { $$.typeName = typeName(lfdlogical1, $1.token); }
    | YESNO                         { $$.typeName = typeName(lfdyesno, $1.token); }
    | CURRENCY                      { $$.typeName = typeName(lfdcurrency, $1.token); }
    | MONEY                         { $$.typeName = typeName(lfdmoney, $1.token); }
    | SINGLE                        { $$.typeName = typeName(lfdsingle, $1.token); }
    | IEEESINGLE                    { $$.typeName = typeName(lfdIeeesingle, $1.token); }
    | SHORT                         { $$.typeName = typeName(lfdshort, $1.token); }
    | CHAR_KW opt_length            { $$.typeName = sizedType(lfdChar, $1.token, $2.clause); }
    | VARCHAR opt_length            { $$.typeName = sizedType(lfdVarchar, $1.token, $2.clause); }
    | TIMESTAMP opt_length          { $$.typeName = sizedType(lfdTimeStamp, $1.token, $2.clause); }
    | DATE                          { $$.typeName = typeName(lfdDate, $1.token); }
    | TIME                          { $$.typeName = typeName(lfdTime, $1.token); }
    | LONG                          { $$.typeName = typeName(lfdLong, $1.token); }
    | LONGTEXT                      { $$.typeName = typeName(lfdlongtext, $1.token); }
    | LONGBINARY                    { $$.typeName = typeName(lfdlongbinary, $1.token); }
    | MEMO                          { $$.typeName = typeName(lfdmemo, $1.token); }
    | GENERAL                       { $$.typeName = typeName(lfdgeneral, $1.token); }
    | OLEOBJECT                     { $$.typeName = typeName(lfdoleobject, $1.token); }
    | GUID                          { $$.typeName = typeName(lfdguid, $1.token); }
    | TEXT opt_length               { $$.typeName = sizedType(lfdtext, $1.token, $2.clause); }
    ;

/* ( n ): tokens 1 to 3 of a holder; nullptr when not written. */
opt_length
    : /* empty */                   { $$.clause = nullptr; }
    | '(' INTEGER_LITERAL ')'       { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; $$.clause->Token3 = $3.token; }
    ;

/* ( p ) or ( p , s ): tokens 1 to 5 of a holder. */
opt_precision
    : opt_length                    { $$ = $1; }
    | '(' INTEGER_LITERAL ',' INTEGER_LITERAL ')'
                                    { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; $$.clause->Token4 = $3.token; $$.clause->Token5 = $4.token; $$.clause->Token3 = $5.token; }
    ;

/* Expressions -------------------------------------------------------------------------------- */

/* The general expression: conditions, function arguments, sort and group items, SET values. */
expr
    : primary                       { $$ = $1; }
    | '+' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '%' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '^' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | OPERATOR expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | expr '+' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '-' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '*' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '/' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '%' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '^' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '%' %prec PREC_POSTFIX   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | expr '^' %prec PREC_POSTFIX   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | expr '<' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '>' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '=' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr COMPARE_OP expr          { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr OPERATOR expr            { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | expr OPERATOR %prec PREC_POSTFIX
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, nullptr); }
    | expr AND expr                 { $$.node = yaccmakeA_Expr(Expr_AND, $2.token, $1.node, $3.node); }
    | expr OR expr                  { $$.node = yaccmakeA_Expr(Expr_OR, $2.token, $1.node, $3.node); }
    | NOT expr                      { $$.node = yaccmakeA_Expr(Expr_NOT, $1.token, nullptr, $2.node); }
    | expr LIKE expr                { $$.node = yaccmakeA_Expr(Expr_Like, $2.token, $1.node, $3.node); }
    | expr NOT LIKE expr %prec LIKE { $$.node = exprWithRaw(Expr_NotLike, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | expr IS NULL_KW               { $$.node = exprWithRaw(Expr_IsNull, nullptr, $1.node, nullptr, {$2.token, $3.token}); }
    | expr IS NOT NULL_KW           { $$.node = exprWithRaw(Expr_IsNotNull, nullptr, $1.node, nullptr, {$2.token, $3.token, $4.token}); }
    | expr BETWEEN bound_expr AND bound_expr %prec BETWEEN
                                    { $$.node = yaccmakeA_Expr(Expr_Between, $2.token, $1.node, yaccmakeA_Expr(Expr_BetweenTo, $4.token, $3.node, $5.node)); }
    | expr NOT BETWEEN bound_expr AND bound_expr %prec BETWEEN
                                    { $$.node = exprWithRaw(Expr_NotBetween, $2.token, $1.node, yaccmakeA_Expr(Expr_BetweenTo, $5.token, $4.node, $6.node), {$2.token, $3.token}); }
    | expr IN_KW in_operand         { $$.node = yaccmakeA_Expr(Expr_In, $2.token, $1.node, $3.node); }
    | expr NOT IN_KW in_operand %prec IN_KW
                                    { $$.node = exprWithRaw(Expr_NotIn, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | expr comparison_op group_quantifier paren_query %prec '='
                                    { $$.node = quantified($1.node, $2.token, $3.clause, yaccmakeA_Expr(Expr_subquery, nullptr, $4.node, nullptr)); }
    | expr comparison_op group_quantifier '(' expr_list ')' %prec '='
                                    { $$.node = quantified($1.node, $2.token, $3.clause, parenthesis($4.token, $5.list, $6.token)); }
    | row_predicate                 { $$ = $1; }
    ;

/* ( a, b ) IN ( query ) and the other row forms: at least two expressions on the left. */
row_predicate
    : '(' row_list ')' IN_KW paren_query
                                    { $$.node = yaccmakeA_Expr(Expr_In, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' row_list ')' NOT IN_KW paren_query
                                    { $$.node = exprWithRaw(Expr_NotIn, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $6.node, nullptr), {$4.token, $5.token}); }
    | '(' row_list ')' comparison_op paren_query
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' row_list ')' comparison_op group_quantifier paren_query
                                    { $$.node = quantified(parenthesis($1.token, $2.list, $3.token), $4.token, $5.clause, yaccmakeA_Expr(Expr_subquery, nullptr, $6.node, nullptr)); }
    | '(' row_list ')' comparison_op '(' row_list ')'
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), parenthesis($5.token, $6.list, $7.token)); }
    | '(' row_list ')' comparison_op group_quantifier '(' row_list ')'
                                    { $$.node = quantified(parenthesis($1.token, $2.list, $3.token), $4.token, $5.clause, parenthesis($6.token, $7.list, $8.token)); }
    ;

row_list
    : expr ',' expr                 { $3.node->SeparatorToken = $2.token; $$.list = yacclappend(yaccmakeList1($1.node, false), $3.node, false); }
    | row_list ',' expr             { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

group_quantifier
    : ANY                           { $$.clause = quantifier(1, $1.token); }
    | SOME                          { $$.clause = quantifier(2, $1.token); }
    | ALL                           { $$.clause = quantifier(3, $1.token); }
    ;

comparison_op
    : '+' { $$ = $1; } | '-' { $$ = $1; } | '*' { $$ = $1; } | '/' { $$ = $1; } | '%' { $$ = $1; }
    | '^' { $$ = $1; } | '<' { $$ = $1; } | '>' { $$ = $1; } | '=' { $$ = $1; }
    | COMPARE_OP { $$ = $1; } | OPERATOR { $$ = $1; }
    ;

/* The right side of IN: a parenthesised list, or one item expression (a parenthesised query
 * arrives this way as a subquery). The item ends before an operator that binds less than IN:
 * a IN b + c = d is (a IN (b + c)) = d. */
in_operand
    : '(' expr_list ')'             { $$.node = parenthesis($1.token, $2.list, $3.token); }
    | item_expr %prec IN_KW         { $$ = $1; }
    ;

/* The bounds of BETWEEN: no AND, OR, NOT, LIKE, IN, IS or BETWEEN. */
bound_expr
    : primary                       { $$ = $1; }
    | '+' bound_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' bound_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | OPERATOR bound_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | bound_expr '+' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '-' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '*' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '/' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '%' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '^' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | bound_expr '<' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | bound_expr '>' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | bound_expr '=' bound_expr     { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | bound_expr COMPARE_OP bound_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | bound_expr OPERATOR bound_expr
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    ;

/* The item expression of a select-list item and the TRANSFORM aggregate: "=" here makes the
 * form alias = expression. */
item_expr
    : primary                       { $$ = $1; }
    | '+' item_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' item_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | OPERATOR item_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | item_expr '+' item_expr       { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | item_expr '-' item_expr       { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | item_expr '*' item_expr       { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | item_expr '/' item_expr       { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | item_expr '<' item_expr       { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | item_expr '>' item_expr       { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | item_expr COMPARE_OP item_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | item_expr OPERATOR item_expr  { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | item_expr '=' item_expr       { $$.node = yaccmakeA_Expr(Expr_Assign, $2.token, $1.node, $3.node); }
    ;

expr_list
    : expr                          { $$.list = yaccmakeList1($1.node, false); }
    | expr_list ',' expr            { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

/* Primaries ---------------------------------------------------------------------------------- */

primary
    : primary_name                  { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, $1.node, nullptr); }
    | name_first '.' '*'            { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, attr($1.token, $2.token, yaccmakeList1($3.token, false)), nullptr); }
    | literal                       { $$.node = yaccmakeA_Expr(Expr_Const, nullptr, $1.node, nullptr); }
    | function_call                 { $$.node = yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr); }
    | case_expr                     { $$ = $1; }
    | '(' expr ')'                  { $$.node = parenthesis($1.token, $2.node, $3.token); }
    | paren_query                   { $$.node = yaccmakeA_Expr(Expr_subquery, nullptr, $1.node, nullptr); }
    | EXISTS paren_query            { $$.node = exprWithRaw(Expr_Exists, $1.token, nullptr, $2.node, {$1.token}); }
    ;

literal
    : INTEGER_LITERAL               { $$.node = constant($1.token, T_Integer); }
    | REAL_LITERAL                  { $$.node = constant($1.token, T_Float); }
    | STRING_LITERAL                { $$.node = constant($1.token, T_String); }
    | NULL_KW                       { $$.node = constant($1.token, T_Null); }
    ;

/* A name in the primary position and as a function name: a plain or qualified name, @name, or
 * one of BETWEEN, IS, JOIN, LEFT, LIKE, RIGHT. */
primary_name
    : qualified_name                { $$ = $1; }
    | VARIABLE                      { $$.node = attr($1.token); }
    | kw_group3                     { $$.node = attr($1.token); }
    ;

/* name, name.part, name.part.part ...; ORDER and LEFT may be the first and second part, so
 * Order.ID is a name. */
qualified_name
    : plain_name                    { $$.node = attr($1.token); }
    | name_first '.' name_second    { $$.node = attr($1.token, $2.token, yaccmakeList1($3.token, false)); }
    | name_first '.' name_second '.' later_part_list
                                    { $5.list->Items.insert($5.list->Items.begin(), $3.token); $$.node = attr($1.token, $2.token, $5.list); }
    ;

later_part_list
    : later_part                    { $$.list = yaccmakeList1($1.token, false); }
    | later_part_list '.' later_part
                                    { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    ;

later_part
    : name_part                     { $1.token->SetSeparatorToken(nullptr); $$ = $1; }
    ;

name_first
    : name_part                     { $$ = $1; }
    | ORDER                         { $$ = $1; }
    | LEFT                          { $$ = $1; }
    ;

name_second
    : name_part                     { $$ = $1; }
    | ORDER                         { $$ = $1; }
    | LEFT                          { $$ = $1; }
    ;

/* A plain name: a name or a keyword of the first two groups; ORDER too (SELECT * FROM Order). */
plain_name
    : name_part                     { $$ = $1; }
    | ORDER                         { $$ = $1; }
    ;

name_part
    : IDENT                         { $$ = $1; }
    | kw_group1                     { $$ = $1; }
    | kw_group2                     { $$ = $1; }
    ;

table_name
    : qualified_name                { $$ = $1; }
    ;

function_call
    : primary_name '(' ')'          { $$.node = call($1.node, $2.token, 0, nullptr, nullptr, $3.token); }
    | primary_name '(' expr_list ')'
                                    { $$.node = call($1.node, $2.token, 0, nullptr, $3.list, $4.token); }
    | primary_name '(' ALL expr_list ')'
                                    { $$.node = call($1.node, $2.token, 1, $3.token, $4.list, $5.token); }
    | primary_name '(' DISTINCT expr_list ')'
                                    { $$.node = call($1.node, $2.token, 2, $3.token, $4.list, $5.token); }
    | primary_name '(' '*' ')'      { $$.node = call($1.node, $2.token, 3, $3.token, nullptr, $4.token); }
    ;

case_expr
    : CASE case_when_list opt_case_else END
                                    { $$.node = caseExpr($1.token, nullptr, $2.list, $3.clause, $4.token); }
    | CASE expr case_when_list opt_case_else END
                                    { $$.node = caseExpr($1.token, $2.node, $3.list, $4.clause, $5.token); }
    ;

case_when_list
    : case_when                     { $$.list = yaccmakeList1($1.node, false); }
    | case_when_list case_when      { $$.list = yacclappend($1.list, $2.node, false); }
    ;

case_when
    : WHEN expr THEN expr           { $$.node = caseWhen($1.token, $2.node, $3.token, $4.node); }
    ;

opt_case_else
    : /* empty */                   { $$.clause = nullptr; }
    | ELSE expr                     { $$.clause = clause(); $$.clause->Node1 = $2.node; $$.clause->Token1 = $1.token; }
    ;

/* Keywords usable as names --------------------------------------------------------------------
 * Group 1: plain names, type names, name parts. */
kw_group1
    : BY { $$ = $1; } | COUNT { $$ = $1; } | DATABASE { $$ = $1; } | DOUBLE { $$ = $1; }
    | INSERT { $$ = $1; } | LEVEL { $$ = $1; } | MAX { $$ = $1; } | MIN { $$ = $1; }
    | MOD { $$ = $1; } | OPTION { $$ = $1; } | OUTER { $$ = $1; } | STDEV { $$ = $1; }
    | STDEVP { $$ = $1; } | SUM { $$ = $1; } | TABLED { $$ = $1; } | THEN { $$ = $1; }
    | VALUE { $$ = $1; } | VALUES { $$ = $1; } | VAR { $$ = $1; } | VARP { $$ = $1; }
    ;

/* Group 2: plain names and name parts, not type names. */
kw_group2
    : BOOLEAN { $$ = $1; } | CHAR_KW { $$ = $1; } | CHARACTER { $$ = $1; } | DATE { $$ = $1; }
    | FLOAT { $$ = $1; } | GUID { $$ = $1; } | INT_KW { $$ = $1; } | INTEGER { $$ = $1; }
    | NUMERIC { $$ = $1; } | OLEOBJECT { $$ = $1; } | REAL { $$ = $1; } | SMALLINT { $$ = $1; }
    | TIME { $$ = $1; } | TIMESTAMP { $$ = $1; } | VARCHAR { $$ = $1; }
    ;

/* Group 3: function names, primaries and alias name parts. */
kw_group3
    : BETWEEN { $$ = $1; } | IS { $$ = $1; } | JOIN { $$ = $1; } | LEFT { $$ = $1; }
    | LIKE { $$ = $1; } | RIGHT { $$ = $1; }
    ;
