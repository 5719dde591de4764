/* The Oracle SQL grammar. The parser tables and the action routine are rebuilt from this file by
 * tools/lrgen; edit here.
 *
 * One parse accepts one statement, followed by any number of ';'. Terminals are the token names
 * of oracle_keywords.txt (IDENT, STRING_LITERAL, INTEGER_LITERAL, REAL_LITERAL, BIND_VARIABLE,
 * OPERATOR for a run of operator characters, COMPARE_OP for a two-character comparison,
 * CONCAT_OP for "||", OUTER_JOIN for "(+)"); single characters stand for themselves.
 * Nonterminals are lower_snake_case, optional parts opt_x, lists x_list. Actions build nodes and
 * record tokens only; anything longer than a few lines is a helper of TKxParserOracleSql
 * (kxparseroraclesql*.cpp).
 *
 * Built so far: queries (WITH, set operators, parenthesised queries, the SELECT block with INTO,
 * FROM, WHERE, CONNECT BY, GROUP BY, HAVING, MODEL, ORDER BY and FOR UPDATE), the FROM clause
 * (names, subqueries, joins, partition extension, SAMPLE, flashback, PX_GRANULE, TABLE and ONLY
 * collections, XMLTABLE, PIVOT and UNPIVOT), data types, expressions and conditions, names,
 * function calls with their analytic clauses and the special functions, literals and the
 * keywords usable as names; INSERT (single-table, multi-table, error logging), UPDATE, DELETE,
 * MERGE and RETURNING; constraints, CREATE TABLE with its physical and table properties, index
 * properties and partitioned indexes, CREATE INDEX, CREATE VIEW, the DROP statements, TRUNCATE,
 * COMMENT ON, CREATE SYNONYM and SEQUENCE, and the statements accepted without a tree (COMMIT,
 * ROLLBACK, SAVEPOINT, SET TRANSACTION, LOCK TABLE, DROP SEQUENCE and TYPE, ALTER SESSION);
 * ALTER TABLE with its properties, column and constraint clauses and ENABLE / DISABLE; CREATE
 * MATERIALIZED VIEW and its LOG; CREATE DATABASE, whose clauses are read as they stand.
 * SET at the start of a statement is a SQL*Plus command for the token pass unless TRANSACTION,
 * ROLE or CONSTRAINT(S) follows it. GENERATED of an identity column, A of IS [NOT] A SET and
 * INCLUDE / EXCLUDE before NULLS after UNPIVOT come from the token feed as tokens of their own
 * (oraclecontextwords.h), and so do HASH of GLOBAL PARTITION BY HASH, SIZE of INDENT SIZE = n
 * and the XMLINDEX index type with its schema; elsewhere they are names. Left out because no
 * token carries the word they start with: the
 * PRESERVE / PURGE MATERIALIZED VIEW LOG and REUSE STORAGE endings of TRUNCATE; table
 * partitioning and GRANT have no rules. Statements without a statement class of their own are
 * laid out by the fallback formatter whatever this grammar says about them.
 *
 * Conflicts. The precedence lines below settle the operator forms; the 141 shift-reduce conflicts
 * left are pinned by %expect and all resolved by shifting, as yacc does:
 * - INSERT INTO name followed by VALUES, SELECT, WITH or '(' goes on with the name as the target
 *   of the name-only form instead of reducing it to a target first; both build the same tree, and
 *   INSERT INTO t (SELECT ...) reads the parenthesised query as the source (4 conflicts);
 * - '(' after the target name (or name and alias) of an INTO clause of a multi-table INSERT opens
 *   the column list: INSERT ALL INTO t (SELECT ...) is refused (2 conflicts);
 * - SAMPLE ( after the name of an INSERT target starts the sample clause, not an alias SAMPLE
 *   with a column list (1 conflict);
 * - NULL, DEFERRABLE, FAST, COMPLETE, FORCE or NEXT after a postfix OPERATOR, '%' or '^' is read
 *   as the right operand, not as the next constraint or refresh option: DEFAULT a % NULL
 *   (24 conflicts);
 * - PCTFREE, PCTUSED, INITRANS, MAXTRANS, STORAGE or STORE right after PARTITION of an index
 *   partition starts its attributes, not a partition of that name (6 conflicts);
 * - PCTFREE, PCTUSED, INITRANS, MAXTRANS or STORAGE after a physical attribute goes on with the
 *   same physical attributes clause: PCTFREE 10 PCTUSED 40 is one clause of two items
 *   (5 conflicts);
 * - ENABLE or DISABLE after a constraint, after MODIFY CONSTRAINT name or after a constraint
 *   state goes on with that constraint's state, not with the ENABLE / DISABLE clauses of ALTER
 *   TABLE: ALTER TABLE t ADD PRIMARY KEY (a) ENABLE has no such clause (12 conflicts);
 * - TRIM ( BOTH, LEADING or TRAILING followed by an operator, a predicate word or '(' reads the
 *   word as the trim side, not as a column of that name: TRIM(LEADING -x FROM s)
 *   (48 conflicts);
 * - after a postfix OPERATOR, '%' or '^' (in an expression and in a restricted expression) a
 *   THEN, ROWS, RANGE, IGNORE or NULLS is read as the right operand, not as the word that goes
 *   on after the expression (20 conflicts);
 * - EXTRACT, TRIM, ROLLUP and CUBE before '(' start their own form, not a call of a name that
 *   happens to be a keyword usable as a name (4 conflicts);
 * - SAMPLE (...) followed by SEED, and PARTITION [BY] (...) followed by SAMPLE, go on with the
 *   clause (4 conflicts);
 * - a bind variable followed by a bind variable or INDICATOR is a host variable with its
 *   indicator, :a :b and :a INDICATOR :b, not a name followed by an alias (2 conflicts);
 * - INTERVAL followed by YEAR or DAY in a data type starts the interval type (2 conflicts);
 * - WITH after TIMESTAMP or TIMESTAMP (n) in a data type goes on with WITH [LOCAL] TIME ZONE, not
 *   with the WITH READ ONLY or WITH CHECK OPTION that may end a parenthesised query (2
 *   conflicts);
 * - ')' after '(' query wraps the query once more: ((SELECT 1 FROM dual)) is one query in two
 *   pairs of parentheses, not a parenthesised expression over a subquery (1 conflict);
 * - ')' after '(' expr in a grouping element closes a parenthesised expression, not a list of
 *   one: ROLLUP((a)) (1 conflict);
 * - f(*) is a call with the star argument, not a call over the name "*" (1 conflict);
 * - CAST ( MULTISET (query) AS starts the cast type, not an alias of the MULTISET operand
 *   (1 conflict);
 * - TABLESPACE after OVERFLOW in a hash partition of a GLOBAL index goes on with OVERFLOW
 *   TABLESPACE name, not a second storage item (1 conflict).
 * The join words have one left-grouping level: t CROSS JOIN u JOIN v ... ON ... joins t and u
 * first, and a join word after a postfix OPERATOR ends the expression.
 */

%{
#include "dialects/oracle/kxparseroraclesql.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_nodes_xml.h"
#include "dialects/oracle/oracleconstraintnodes.h"
#include "dialects/oracle/oracleexternalnodes.h"
#include "dialects/oracle/oracleindexnodes.h"
#include "dialects/oracle/oraclepartitionnodes.h"
#include "dialects/oracle/oraclestoragenodes.h"
#include "dialects/oracle/oracletablenodes.h"
#include "dialects/oracle/oracleviewnodes.h"
#include "dialects/oracle/oraclerawnodes.h"
%}

/* Binding strength, loosest first. Each line names the ambiguity it settles: when a form is
 * complete up to its last operand and the next token could extend that operand, a tighter token
 * extends it, a looser one closes the form first. */
%nonassoc NEVER REFRESH             /* USING INDEX REFRESH ...: see PREC_USING_INDEX */
%nonassoc PREC_USING_INDEX          /* USING INDEX before NEVER or REFRESH ends there: the word
                                       starts the refresh clause, not an index name */
%left JOIN CROSS NATURAL LEFT RIGHT FULL INNER /* joins group from the left */
%nonassoc PRIOR CONNECT_BY_ROOT    /* PRIOR a = b takes the whole rest as its operand */
%nonassoc DAY YEAR                 /* a OR b DAY TO SECOND converts the whole a OR b */
%left UNION EXCEPT INTERSECT MINUS /* set operators group from the left */
%left OR
%left AND
%right NOT                         /* NOT a = b is NOT over a = b */
%right '='                         /* a = b = c is a = (b = c) */
%nonassoc '<' '>' LIKE BETWEEN IN_KW MEMBER OF SUBMULTISET MULTISET /* a < b < c is refused */
%nonassoc ESCAPE
%nonassoc PREC_POSTFIX              /* a OPERATOR, the operator written after its operand */
%left OPERATOR COMPARE_OP          /* a < b >= c is a < (b >= c) */
%nonassoc IS OUTER_JOIN            /* a + b IS NULL and a + b (+) take the whole sum */
%left '+' '-' CONCAT_OP
%left '*' '/' '%'
%left '^'
%nonassoc AT                       /* a + b AT TIME ZONE z converts only b */
%nonassoc PREC_UNARY               /* -a ^ b is (-a) ^ b */
%nonassoc TYPECAST                 /* -x TYPECAST NUMBER is the sign over the whole cast */
%left '@'                          /* a@b@c: the second link replaces the first */

%expect 141

%%

/* Script and statement ---------------------------------------------------------------------
 * statement [;]...  The statement's node becomes the root; the ';' after it change nothing. */
sql_script
    : sql_script ';'                { $$ = $1; }
    | sql_statement                 { rootNode = $1.node; $$ = $1; }
    ;

sql_statement
    : select_no_with                { $$ = $1; }
    | with_select                   { $$ = $1; }
    | insert_stmt                   { $$ = $1; }
    | update_stmt                   { $$ = $1; }
    | delete_stmt                   { $$ = $1; }
    | merge_stmt                    { $$ = $1; }
    | create_table_stmt             { $$ = $1; }
    | create_object_table_stmt      { $$ = $1; }
    | comment_on_stmt               { $$ = $1; }
    | create_index_stmt             { $$ = $1; }
    | create_view_stmt              { $$ = $1; }
    | drop_table_stmt               { $$ = $1; }
    | drop_index_stmt               { $$ = $1; }
    | drop_view_stmt                { $$ = $1; }
    | commit_stmt                   { $$ = $1; }
    | rollback_stmt                 { $$ = $1; }
    | savepoint_stmt                { $$ = $1; }
    | set_transaction_stmt          { $$ = $1; }
    | lock_table_stmt               { $$ = $1; }
    | create_synonym_stmt           { $$ = $1; }
    | create_sequence_stmt          { $$ = $1; }
    | truncate_table_stmt           { $$ = $1; }
    | drop_sequence_stmt            { $$ = $1; }
    | drop_type_stmt                { $$ = $1; }
    | alter_session_stmt            { $$ = $1; }
    | alter_table_stmt              { $$ = $1; }
    | create_mview_log_stmt         { $$ = $1; }
    | create_mview_stmt             { $$ = $1; }
    | create_database_stmt          { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

/* Queries -----------------------------------------------------------------------------------
 * [WITH name [(columns)] AS (query), ...] query
 * Every rule yields a TKx_SelectStmt, also a set operation; the parentheses around a query live
 * in the node's raw tokens and its two parenthesis counts. */
with_select
    : WITH cte_list select_no_with  { $$.node = withQuery($1.token, $2.list, $3.node); }
    ;

cte_list
    : common_table_expr             { $$.list = yaccmakeList1($1.node, true); }
    | cte_list ',' common_table_expr
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

common_table_expr
    : object_name AS select_with_parens
                                    { $$.node = cteDefinition($1.name, nullptr, nullptr, nullptr, $2.token, $3.node); }
    | object_name '(' name_list ')' AS select_with_parens
                                    { $$.node = cteDefinition($1.name, $2.token, $3.list, $4.token, $5.token, $6.node); }
    ;

select_no_with
    : select_no_parens              { $$ = $1; }
    | select_with_parens            { $$ = $1; }
    ;

select_with_parens
    : '(' select_no_parens ')'      { $$.node = wrapQuery($1.token, $2.node, $3.token); }
    | '(' select_no_parens subquery_restriction_clause ')'
                                    { $$.node = wrapQuery($1.token, $2.node, $4.token); static_cast<TKx_SelectStmt*>($$.node)->SubqueryRestrictionClause = $3.clause; }
    | '(' select_with_parens ')'    { $$.node = wrapQuery($1.token, $2.node, $3.token); }
    | '(' with_select ')'           { $$.node = wrapQuery($1.token, $2.node, $3.token); }
    ;

/* WITH READ ONLY | WITH CHECK OPTION [CONSTRAINT name]: a holder of kind 1 or 2 with every word
 * as a raw token and the constraint name's text in Str1. */
subquery_restriction_clause
    : WITH READ ONLY                { $$.clause = words(1, {$1.token, $2.token, $3.token}); $$.clause->Str1.clear(); }
    | WITH READ ONLY CONSTRAINT simple_name
                                    { $$.clause = words(1, {$1.token, $2.token, $3.token, $4.token, $5.token}); $$.clause->Str1 = $5.token->AsText; }
    | WITH CHECK OPTION             { $$.clause = words(2, {$1.token, $2.token, $3.token}); $$.clause->Str1.clear(); }
    | WITH CHECK OPTION CONSTRAINT simple_name
                                    { $$.clause = words(2, {$1.token, $2.token, $3.token, $4.token, $5.token}); $$.clause->Str1 = $5.token->AsText; }
    ;

/* query ORDER BY ... [FOR UPDATE ...] | query FOR UPDATE ... [ORDER BY ...] */
select_no_parens
    : simple_select                 { $$ = $1; }
    | select_operand order_by_clause opt_for_update_clause
                                    { $$.node = orderedQuery($1.node, $2.clause, $3.node); }
    | select_operand for_update_clause
                                    { $$.node = orderedQuery($1.node, nullptr, $2.node); }
    | select_operand for_update_clause order_by_clause
                                    { $$.node = orderedQuery($1.node, $3.clause, $2.node); }
    ;

select_operand
    : simple_select                 { $$ = $1; }
    | select_with_parens            { $$ = $1; }
    ;

/* SELECT [DISTINCT] items [INTO ...] FROM ... [WHERE ...] [CONNECT BY ...] [GROUP BY ...]
 *   [HAVING ...] [MODEL ...]
 * query {UNION [ALL] | INTERSECT | MINUS} query */
simple_select
    : SELECT opt_distinct target_list opt_into_clause from_clause opt_where_clause opt_hierarchical_query_clause opt_group_by_having_clause opt_model_clause
                                    { $$.node = queryBlock($1.token, $2.node, $3.list, $4.clause, $5.clause, $6.clause, $7.node, $8.clause); }
    | select_operand UNION opt_all select_operand
                                    { $$.node = setOperation(sltUnion, $2.token, $3.token, $1.node, $4.node); }
    | select_operand INTERSECT opt_all select_operand
                                    { $$.node = setOperation(sltIntersect, $2.token, $3.token, $1.node, $4.node); }
    | select_operand MINUS opt_all select_operand
                                    { $$.node = setOperation(sltMinus, $2.token, $3.token, $1.node, $4.node); }
    ;

opt_all
    : ALL                           { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_distinct
    : DISTINCT                      { $$.node = distinct(dtDistinct, $1.token, nullptr, nullptr, nullptr, nullptr); }
    | DISTINCT ON '(' expr_list ')' { $$.node = distinct(dtDistinctOn, $1.token, $2.token, $3.token, $4.list, $5.token); }
    | ALL                           { $$.node = distinct(dtAll, $1.token, nullptr, nullptr, nullptr, nullptr); }
    | UNIQUE                        { $$.node = distinct(dtUnique, $1.token, nullptr, nullptr, nullptr, nullptr); }
    | /* empty */                   { $$.node = distinct(dtNone, nullptr, nullptr, nullptr, nullptr, nullptr); }
    ;

/* INTO targets | BULK COLLECT INTO targets: holder kind 1 or 2, Node5 the targets. */
opt_into_clause
    : INTO expr_list                { $$.clause = words(1, {$1.token}); $$.clause->Node5 = $2.list; }
    | BULK COLLECT INTO expr_list   { $$.clause = keywordWords({$1.token, $2.token, $3.token}); $$.clause->Int1 = 2; $$.clause->Node5 = $4.list; }
    | /* empty */                   { $$.clause = words(-9999, {}); }
    ;

/* CONNECT BY [NOCYCLE] cond [START WITH cond] | START WITH cond CONNECT BY [NOCYCLE] cond */
opt_hierarchical_query_clause
    : CONNECT BY opt_nocycle expr START WITH expr
                                    { $$.node = hierarchy($5.token, $6.token, $1.token, $2.token, $3.token, $4.node, $7.node, false); }
    | START WITH expr CONNECT BY opt_nocycle expr
                                    { $$.node = hierarchy($1.token, $2.token, $4.token, $5.token, $6.token, $7.node, $3.node, true); }
    | CONNECT BY opt_nocycle expr   { $$.node = hierarchy(nullptr, nullptr, $1.token, $2.token, $3.token, $4.node, nullptr, false); }
    | /* empty */                   { $$.node = nullptr; }
    ;

opt_nocycle
    : NOCYCLE                       { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

/* The pair holder: Node1 the GROUP BY holder (an empty one when neither clause is written, none
 * after HAVING alone), Node2 the HAVING holder (always). */
opt_group_by_having_clause
    : GROUP BY group_by_list        { $$.clause = groupHaving(groupBy($1.token, $2.token, $3.list), nullptr, nullptr); }
    | GROUP BY group_by_list HAVING expr
                                    { $$.clause = groupHaving(groupBy($1.token, $2.token, $3.list), $4.token, $5.node); }
    | HAVING expr GROUP BY group_by_list
                                    { $$.clause = groupHaving(groupBy($3.token, $4.token, $5.list), $1.token, $2.node); }
    | HAVING expr                   { $$.clause = groupHaving(nullptr, $1.token, $2.node); }
    | /* empty */                   { $$.clause = groupHaving(groupBy(nullptr, nullptr, nullptr), nullptr, nullptr); }
    ;

group_by_list
    : group_by_item                 { $$.list = yaccmakeList1($1.node, true); }
    | group_by_list ',' group_by_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

group_by_item
    : expr                          { $$.node = groupByItem($1.node); }
    | rollup_cube_clause            { $$.node = groupByItem($1.node); }
    | grouping_sets_clause          { $$.node = groupByItem($1.node); }
    ;

/* ROLLUP (...), CUBE (...), GROUPING SETS (...): an expression of their kind over a
 * parenthesis expression of the elements. */
rollup_cube_clause
    : ROLLUP '(' grouping_expr_list ')'
                                    { $$.node = groupingExpr(Expr_Rollup, $1.token, nullptr, $2.token, $3.list, $4.token); }
    | CUBE '(' grouping_expr_list ')'
                                    { $$.node = groupingExpr(Expr_Cube, $1.token, nullptr, $2.token, $3.list, $4.token); }
    ;

grouping_sets_clause
    : GROUPING SETS '(' grouping_expr_list ')'
                                    { $$.node = groupingExpr(Expr_GroupingSets, $1.token, $2.token, $3.token, $4.list, $5.token); }
    ;

grouping_expr_list
    : grouping_expr                 { $$.list = yaccmakeList1($1.node, true); }
    | grouping_expr_list ',' grouping_expr
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

grouping_expr
    : restricted_expr               { $$ = $1; }
    | rollup_cube_clause            { $$ = $1; }
    | '(' expr_list ')'             { $$.node = parenthesis($1.token, $2.list, $3.token); }
    | '(' ')'                       { $$.node = parenthesis($1.token, static_cast<TKx_List*>(nullptr), $2.token); }
    ;

/* MODEL: accepted and kept out of the tree; its tokens are laid out as they stand.
 * MODEL PARTITION BY (...) DIMENSION BY (...) MEASURES (...) RULES (cell = expr, ...) */
opt_model_clause
    : model_clause                  { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

model_clause
    : MODEL model_body              { $$ = $1; }
    ;

model_body
    : model_column_clauses model_rules_clause
                                    { $$ = $1; }
    ;

model_column_clauses
    : PARTITION BY '(' qualified_name_list ')' DIMENSION BY '(' qualified_name_list ')' MEASURES '(' qualified_name_list ')'
                                    { $$ = $1; }
    ;

model_rules_clause
    : RULES '(' model_rule_list ')' { $$ = $1; }
    ;

model_rule_list
    : model_rule                    { $$ = $1; }
    | model_rule_list ',' model_rule
                                    { $$ = $1; }
    ;

model_rule
    : cell_reference '=' expr       { $$ = $1; }
    ;

cell_reference
    : object_name '[' expr_list ']' { $$ = $1; }
    ;

model_cell_ref
    : cell_reference                { $$ = $1; }
    ;

qualified_name_list
    : object_name                   { $$.list = yaccmakeList1($1.name, true); }
    | qualified_name_list ',' object_name
                                    { $3.name->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.name, true); }
    ;

/* ORDER [SIBLINGS] BY item [ASC | DESC] [NULLS FIRST | LAST], ... */
opt_order_by
    : order_by_clause               { $$ = $1; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

order_by_clause
    : ORDER BY sort_list            { $$.clause = words(-9999, {$1.token, $2.token}); $$.clause->Node5 = $3.list; }
    | ORDER SIBLINGS BY sort_list   { $$.clause = words(-9999, {$1.token, $2.token, $3.token}); $$.clause->Node5 = $4.list; }
    ;

sort_list
    : sort_item                     { $$.list = yaccmakeList1($1.node, true); }
    | sort_list ',' sort_item       { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

sort_item
    : expr opt_sort_direction opt_nulls_order
                                    { $$.node = sortItem($1.node, $2.token, $3.clause); }
    ;

opt_sort_direction
    : USING comparison_operator     { $$ = $1; }
    | ASC                           { $$ = $1; }
    | DESC                          { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_nulls_order
    : NULLS FIRST                   { markKeywords({$1.token, $2.token}); $$.clause = words(1, {$1.token, $2.token}); }
    | NULLS LAST                    { markKeywords({$1.token, $2.token}); $$.clause = words(2, {$1.token, $2.token}); }
    | /* empty */                   { $$.clause = words(0, {}); }
    ;

/* FOR UPDATE [OF columns] [NOWAIT | WAIT n | SKIP LOCKED] | FOR READ ONLY */
opt_for_update_clause
    : for_update_clause             { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

for_update_clause
    : FOR UPDATE OF qualified_name_list opt_wait_clause
                                    { $$.node = forUpdate(1, $4.list, $5.clause, {$1.token, $2.token, $3.token}); }
    | FOR READ ONLY                 { $$.node = forUpdate(2, nullptr, nullptr, {$1.token, $2.token, $3.token}); }
    | FOR UPDATE opt_wait_clause    { $$.node = forUpdate(3, nullptr, $3.clause, {$1.token, $2.token}); }
    ;

opt_wait_clause
    : NOWAIT                        { $$.clause = lockWait($1.token, nullptr); }
    | WAIT integer_literal          { $$.clause = lockWait($1.token, $2.token); }
    | SKIP LOCKED                   { $$.clause = words(-9999, {$1.token, $2.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

name_list
    : simple_name                   { $$.list = yaccmakeList1($1.token, true); }
    | name_list ',' simple_name     { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, true); }
    ;

/* INSERT, UPDATE, DELETE and MERGE ------------------------------------------------------------
 * INSERT INTO target source [RETURNING ...] [LOG ERRORS ...]
 * INSERT ALL INTO target [VALUES (...)] ... query
 * INSERT [ALL | FIRST] WHEN cond THEN INTO ... ... [ELSE INTO ...] query
 * UPDATE target SET item, ... [WHERE ...] [RETURNING ...]
 * DELETE [FROM] target [WHERE ...] [RETURNING ...]
 * MERGE INTO name [alias] USING name | (query) [alias] ON cond WHEN [NOT] MATCHED THEN ... */
select_stmt
    : select_no_with                { $$ = $1; }
    | with_select                   { $$ = $1; }
    ;

insert_stmt
    : INSERT INTO insert_target insert_source opt_returning_clause opt_error_logging_clause
                                    { $$.node = insertStmt($1.token, $2.token, $3.node, $4.node, $5.node, $6.clause); }
    | INSERT INTO object_name insert_source opt_returning_clause opt_error_logging_clause
                                    { $$.node = insertStmt($1.token, $2.token, dmlTable($3.name, nullptr, nullptr, nullptr, nullptr, false), $4.node, $5.node, $6.clause); }
    | INSERT ALL insert_into_list select_stmt
                                    { $$.node = multiInsert($1.token, $2.token, nullptr, nullptr, $3.list, $4.node); }
    | INSERT opt_all_or_first conditional_insert_list select_stmt
                                    { $$.node = multiInsert($1.token, $2.token, $3.list, nullptr, nullptr, $4.node); }
    | INSERT opt_all_or_first conditional_insert_list ELSE insert_into_list select_stmt
                                    { $$.node = multiInsert($1.token, $2.token, $3.list, $4.token, $5.list, $6.node); }
    ;

/* The inserted data: a row, a query, a table function or a record. */
insert_source
    : insert_values_clause          { $$ = $1; }
    | select_stmt                   { $$.node = insertRest(nullptr, $1.node, nullptr, nullptr); }
    | VALUES function_call          { $$.node = insertRest($1.token, nullptr, $2.node, nullptr); }
    | VALUES object_name            { $$.node = insertRest($1.token, nullptr, nullptr, $2.name); }
    ;

insert_values_clause
    : VALUES '(' insert_value_list ')'
                                    { $$.node = insertRow($1.token, $2.token, $3.list, $4.token); }
    ;

opt_insert_values_clause
    : insert_values_clause          { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

insert_value_list
    : insert_value                  { $$.list = yaccmakeList1($1.node, true); }
    | insert_value_list ',' insert_value
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

insert_value
    : target_expr                   { $$.node = resTarget($1.node, nullptr); }
    ;

/* name [(columns)] | name PARTITION (p) [alias] | (query) [alias] | name alias [(columns)] */
insert_target
    : object_name                   { $$.node = dmlTable($1.name, nullptr, nullptr, nullptr, nullptr, false); }
    | object_name '(' expr_list ')' { $$.node = dmlTable($1.name, nullptr, $2.token, $3.list, $4.token, false); }
    | object_name partition_or_sample_clause
                                    { $$.node = tableClauses(dmlTable($1.name, nullptr, nullptr, nullptr, nullptr, false), nullptr, $2.node, nullptr); }
    | object_name partition_or_sample_clause table_alias
                                    { $$.node = tableClauses(dmlTable($1.name, $3.node, nullptr, nullptr, nullptr, false), nullptr, $2.node, nullptr); }
    | select_with_parens            { $$.node = dmlTable($1.node, nullptr, nullptr, nullptr, nullptr, false); }
    | object_name table_alias       { $$.node = dmlTable($1.name, $2.node, nullptr, nullptr, nullptr, false); }
    | object_name table_alias '(' expr_list ')'
                                    { $$.node = dmlTable($1.name, $2.node, $3.token, $4.list, $5.token, false); }
    | select_with_parens table_alias
                                    { $$.node = dmlTable($1.node, $2.node, nullptr, nullptr, nullptr, false); }
    ;

opt_all_or_first
    : ALL                           { $$ = $1; }
    | FIRST                         { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

conditional_insert_list
    : conditional_insert_branch     { $$.list = yaccmakeList1($1.node, true); }
    | conditional_insert_list conditional_insert_branch
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

conditional_insert_branch
    : WHEN expr THEN insert_into_list
                                    { $$.node = insertBranch($1.token, $2.node, $3.token, $4.list); }
    ;

insert_into_list
    : insert_into_clause            { $$.list = yaccmakeList1($1.node, true); }
    | insert_into_list insert_into_clause
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

insert_into_clause
    : INTO insert_target opt_insert_values_clause
                                    { $$.node = insertInto($1.token, $2.node, $3.node); }
    ;

/* LOG ERRORS [INTO name] [(tag)] [REJECT LIMIT n | UNLIMITED]: read into no tree; a holder keeps
 * its words, laid out as they stand, its keywords written as keywords. LOG_ERRORS is a LOG
 * directly followed by ERRORS. The two optional parts yield their last token. */
opt_error_logging_clause
    : LOG_ERRORS ERRORS opt_error_log_into opt_reject_limit
                                    { keywordCase({$1.token, $2.token}); $$.clause = wordsAsWritten($1.token, $4.token != nullptr ? $4.token : $3.token != nullptr ? $3.token : $2.token); }
    | LOG_ERRORS ERRORS opt_error_log_into '(' expr ')' opt_reject_limit
                                    { keywordCase({$1.token, $2.token}); $$.clause = wordsAsWritten($1.token, $7.token != nullptr ? $7.token : $6.token); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

opt_error_log_into
    : INTO object_name              { $$.token = $2.name->GetEndToken(); }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_reject_limit
    : REJECT LIMIT integer_or_unlimited
                                    { keywordCase({$1.token, $2.token}); $$.token = $3.token; }
    | /* empty */                   { $$.token = nullptr; }
    ;

integer_or_unlimited
    : integer_literal               { $$ = $1; }
    | UNLIMITED                     { $$ = $1; }
    ;

update_stmt
    : UPDATE dml_table_expression SET update_set_list opt_where_clause opt_returning_clause
                                    { $$.node = updateStmt($1.token, $2.node, $3.token, $4.list, $5.clause, $6.node); }
    ;

update_set_list
    : update_set_item               { $$.list = yaccmakeList1($1.node, true); }
    | update_set_list ',' update_set_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

/* a = expr | (a) = (query) | (a, b) = (query) */
update_set_item
    : object_name '=' expr          { $$.node = exprWithRaw(Expr_Assign, $2.token, yaccmakeA_Expr(Expr_Attr, nullptr, $1.name, nullptr), $3.node, {$2.token}); }
    | '(' expr ')' comparison_operator select_with_parens
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.node, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' multi_expr_list ')' comparison_operator select_with_parens
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    ;

delete_stmt
    : DELETE_KW FROM delete_target opt_where_clause opt_returning_clause
                                    { $$.node = deleteStmt($1.token, $2.token, $3.node, $4.clause, $5.node); }
    | DELETE_KW delete_target opt_where_clause opt_returning_clause
                                    { $$.node = deleteStmt($1.token, nullptr, $2.node, $3.clause, $4.node); }
    ;

delete_target
    : dml_table_expression          { $$ = $1; }
    | TABLE '(' select_no_parens ')'
                                    { $$.node = collectionRef($1.token, $2.token, $3.node, $4.token, nullptr); }
    | TABLE '(' select_no_parens ')' table_alias
                                    { $$.node = collectionRef($1.token, $2.token, $3.node, $4.token, $5.node); }
    ;

/* name [alias] [(args)] | (query) [alias] */
dml_table_expression
    : object_name                   { $$.node = dmlTable($1.name, nullptr, nullptr, nullptr, nullptr, true); }
    | object_name '(' expr_list ')' { $$.node = dmlTable($1.name, nullptr, $2.token, $3.list, $4.token, true); }
    | select_with_parens            { $$.node = dmlTable($1.node, nullptr, nullptr, nullptr, nullptr, true); }
    | object_name table_alias       { $$.node = dmlTable($1.name, $2.node, nullptr, nullptr, nullptr, true); }
    | object_name table_alias '(' expr_list ')'
                                    { $$.node = dmlTable($1.name, $2.node, $3.token, $4.list, $5.token, true); }
    | select_with_parens table_alias
                                    { $$.node = dmlTable($1.node, $2.node, nullptr, nullptr, nullptr, true); }
    ;

/* RETURNING exprs [BULK COLLECT] INTO targets */
opt_returning_clause
    : RETURNING expr_list INTO expr_list
                                    { $$.node = returning($1.token, $2.list, nullptr, nullptr, $3.token, $4.list); }
    | RETURNING expr_list BULK COLLECT INTO expr_list
                                    { $$.node = returning($1.token, $2.list, $3.token, $4.token, $5.token, $6.list); }
    | /* empty */                   { $$.node = nullptr; }
    ;

merge_stmt
    : MERGE INTO object_name opt_merge_alias USING merge_source opt_merge_alias ON expr merge_clauses
                                    { $$.node = mergeStmt($1.token, $2.token, $3.name, $4.node, $5.token, $6.node, $7.node, $8.token, $9.node, $10.clause); }
    ;

merge_source
    : object_name                   { $$.node = $1.name; }
    | select_with_parens            { $$ = $1; }
    ;

/* The two clauses in either order or alone: Node1 the matched, Node2 the not-matched clause,
 * Int1 0 when the not-matched clause comes first. */
merge_clauses
    : merge_matched_clause merge_not_matched_clause
                                    { $$.clause = words(1, {}); $$.clause->Node1 = $1.node; $$.clause->Node2 = $2.node; }
    | merge_not_matched_clause merge_matched_clause
                                    { $$.clause = words(0, {}); $$.clause->Node1 = $2.node; $$.clause->Node2 = $1.node; }
    | merge_matched_clause          { $$.clause = words(1, {}); $$.clause->Node1 = $1.node; }
    | merge_not_matched_clause      { $$.clause = words(1, {}); $$.clause->Node2 = $1.node; }
    ;

opt_merge_alias
    : table_alias                   { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

merge_matched_clause
    : WHEN MATCHED THEN merge_update_clause
                                    { $$.node = mergeMatch($1.token, nullptr, $2.token, $3.token, $4.node); }
    ;

merge_not_matched_clause
    : WHEN NOT MATCHED THEN merge_insert_clause
                                    { $$.node = mergeMatch($1.token, $2.token, $3.token, $4.token, $5.node); }
    ;

/* UPDATE SET items [WHERE cond] [DELETE WHERE cond] */
merge_update_clause
    : UPDATE SET update_set_list opt_merge_where opt_merge_delete
                                    { $$.node = mergeUpdate($1.token, $2.token, $3.list, $4.clause, $5.clause); }
    ;

opt_merge_where
    : WHERE expr                    { $$.clause = tokenHolder({$1.token}); $$.clause->Node1 = $2.node; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

opt_merge_delete
    : DELETE_KW WHERE expr          { $$.clause = tokenHolder({$1.token, $2.token}); $$.clause->Node1 = $3.node; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* INSERT [(columns)] VALUES (values) [WHERE cond] */
merge_insert_clause
    : INSERT '(' target_list ')' VALUES '(' target_list ')' opt_merge_where
                                    { $$.node = mergeInsert({$1.token, $2.token, $4.token, $5.token, $6.token, $8.token}, $3.list, $7.list, $9.clause); }
    | INSERT VALUES '(' target_list ')' opt_merge_where
                                    { $$.node = mergeInsert({$1.token, nullptr, nullptr, $2.token, $3.token, $5.token}, nullptr, $4.list, $6.clause); }
    ;

/* Constraints --------------------------------------------------------------------------------
 * [CONSTRAINT name] NOT NULL | NULL | UNIQUE | PRIMARY KEY | CHECK (cond) | DEFAULT expr
 *   | REFERENCES table [(columns)] [MATCH FULL | PARTIAL] [ON DELETE ...] [ON UPDATE ...]
 *   [state ...]
 * [CONSTRAINT name] CHECK (cond) | UNIQUE (columns) | PRIMARY KEY (columns)
 *   | FOREIGN KEY (columns) [REFERENCES ...]  [state ...]
 * Every constraint is a TKxConstraint; its state a _TOracleConstraintState. */
inline_constraint
    : CONSTRAINT simple_name inline_constraint_body constraint_state
                                    { $$.node = namedConstraint($1.token, $2.token, $3.node, $4.node); }
    | inline_constraint_body constraint_state
                                    { $$.node = namedConstraint(nullptr, nullptr, $1.node, $2.node); }
    | inline_constraint_nostate     { $$ = $1; }
    ;

inline_constraint_nostate
    : CONSTRAINT simple_name inline_constraint_body
                                    { $$.node = namedConstraint($1.token, $2.token, $3.node, nullptr); }
    | inline_constraint_body        { $$ = $1; }
    ;

inline_constraint_body
    : NOT NULL_KW                   { $$.node = constraint(ctNotnull, clColumn, {$1.token, $2.token}, nullptr, nullptr); }
    | NULL_KW                       { $$.node = constraint(ctNull, clColumn, {$1.token}, nullptr, nullptr); }
    | UNIQUE                        { $$.node = constraint(ctUnique, clColumn, {$1.token}, nullptr, nullptr); }
    | PRIMARY KEY                   { $$.node = constraint(ctPrimarykey, clColumn, {$1.token, $2.token}, nullptr, nullptr); }
    | CHECK '(' expr ')'            { $$.node = constraint(ctCheck, clColumn, {$1.token, $2.token, $4.token}, $3.node, nullptr); }
    | DEFAULT restricted_expr       { $$.node = constraint(ctDefault, clColumn, {$1.token}, $2.node, nullptr); }
    | REFERENCES object_name opt_ref_column_list opt_match_clause opt_referential_actions
                                    { $$.node = references(constraint(ctReference, clColumn, {}, nullptr, nullptr), $1.token, $2.name, $3.clause, $4.clause, $5.clause); }
    | identity_clause               { $$ = $1; }
    ;

/* Identity column: GENERATED {ALWAYS | BY DEFAULT [ON NULL]} AS IDENTITY [(sequence options)].
 * The token feed gives GENERATED its own token only in front of the rest of the phrase, so the
 * identifiers here are ALWAYS and IDENTITY. */
identity_clause
    : GENERATED_IDENTITY identity_generation AS identifier opt_identity_options
                                    { $$.node = identityColumn($1.token, $2.clause, $3.token, $4.token, $5.clause); }
    ;

identity_generation
    : identifier                    { $$.clause = keywordWords({$1.token}); }
    | BY DEFAULT                    { $$.clause = keywordWords({$1.token, $2.token}); }
    | BY DEFAULT ON NULL_KW         { $$.clause = keywordWords({$1.token, $2.token, $3.token, $4.token}); }
    ;

opt_identity_options
    : '(' sequence_options ')'      { $$.clause = keywordWords({$1.token, $3.token}); $$.clause->Node5 = $2.list; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

out_of_line_constraint
    : check_constraint              { $$ = $1; }
    | key_constraint                { $$ = $1; }
    ;

check_constraint
    : CONSTRAINT simple_name check_constraint_body constraint_state
                                    { $$.node = namedConstraint($1.token, $2.token, $3.node, $4.node); }
    | CONSTRAINT simple_name check_constraint_body
                                    { $$.node = namedConstraint($1.token, $2.token, $3.node, nullptr); }
    | check_constraint_body constraint_state
                                    { $$.node = namedConstraint(nullptr, nullptr, $1.node, $2.node); }
    | check_constraint_body         { $$ = $1; }
    ;

key_constraint
    : CONSTRAINT simple_name key_constraint_body constraint_state
                                    { $$.node = namedConstraint($1.token, $2.token, $3.node, $4.node); }
    | CONSTRAINT simple_name key_constraint_body
                                    { $$.node = namedConstraint($1.token, $2.token, $3.node, nullptr); }
    | key_constraint_body constraint_state
                                    { $$.node = namedConstraint(nullptr, nullptr, $1.node, $2.node); }
    | key_constraint_body           { $$ = $1; }
    ;

check_constraint_body
    : CHECK '(' expr ')'            { $$.node = constraint(ctCheck, clTable, {$1.token, $2.token, $4.token}, $3.node, nullptr); }
    ;

key_constraint_body
    : UNIQUE '(' column_name_list ')'
                                    { $$.node = constraint(ctUnique, clTable, {$1.token, $2.token, $4.token}, nullptr, $3.list); }
    | PRIMARY KEY '(' column_name_list ')'
                                    { $$.node = constraint(ctPrimarykey, clTable, {$1.token, $2.token, $3.token, $5.token}, nullptr, $4.list); }
    | FOREIGN KEY '(' column_name_list ')'
                                    { $$.node = constraint(ctForeignkey, clTable, {$1.token, $2.token, $3.token, $5.token}, nullptr, $4.list); }
    | FOREIGN KEY '(' column_name_list ')' REFERENCES object_name opt_ref_column_list opt_match_clause opt_referential_actions
                                    { $$.node = references(constraint(ctForeignkey, clTable, {$1.token, $2.token, $3.token, $5.token}, nullptr, $4.list), $6.token, $7.name, $8.clause, $9.clause, $10.clause); }
    ;

column_name_list
    : qualified_name_list           { $$ = $1; }
    ;

/* Holders: the column list in Node5 with "(" and ")" as raw tokens; MATCH with its kind in Int1;
 * the ON DELETE / ON UPDATE words in Token1 to Token8 with the kinds in Int1 to Int3. */
opt_ref_column_list
    : '(' column_name_list ')'      { $$.clause = words(-9999, {$1.token, $3.token}); $$.clause->Node5 = $2.list; }
    | /* empty */                   { $$.clause = words(-9999, {}); }
    ;

opt_match_clause
    : MATCH FULL                    { $$.clause = tokenHolder({$1.token, $2.token}); $$.clause->Int1 = ckmFull; }
    | MATCH PARTIAL                 { $$.clause = tokenHolder({$1.token, $2.token}); $$.clause->Int1 = ckmPartial; }
    | /* empty */                   { $$.clause = tokenHolder({}); $$.clause->Int1 = ckmNone; }
    ;

opt_referential_actions
    : on_delete_clause              { $$.clause = referentialActions($1.clause, nullptr); }
    | on_update_clause              { $$.clause = referentialActions($1.clause, nullptr); }
    | on_delete_clause on_update_clause
                                    { $$.clause = referentialActions($1.clause, $2.clause); }
    | on_update_clause on_delete_clause
                                    { $$.clause = referentialActions($1.clause, $2.clause); }
    | /* empty */                   { $$.clause = referentialActions(nullptr, nullptr); }
    ;

/* The action node with ON and DELETE or UPDATE in Token3 and Token4, Int2 1 for DELETE, 2 for
 * UPDATE. */
on_delete_clause
    : ON DELETE_KW referential_action
                                    { $$ = $3; $$.clause->Token3 = $1.token; $$.clause->Token4 = $2.token; $$.clause->Int2 = 1; }
    ;

on_update_clause
    : ON UPDATE referential_action   { $$ = $3; $$.clause->Token3 = $1.token; $$.clause->Token4 = $2.token; $$.clause->Int2 = 2; }
    ;

referential_action
    : NO ACTION                     { $$.clause = tokenHolder({$1.token, $2.token}); $$.clause->Int1 = ckrNoAction; }
    | RESTRICT                      { $$.clause = tokenHolder({$1.token}); $$.clause->Int1 = ckrRestrict; }
    | CASCADE                       { $$.clause = tokenHolder({$1.token}); $$.clause->Int1 = ckrCascade; }
    | SET NULL_KW                   { $$.clause = tokenHolder({$1.token, $2.token}); $$.clause->Int1 = ckrSetNull; }
    | SET DEFAULT                   { $$.clause = tokenHolder({$1.token, $2.token}); $$.clause->Int1 = ckrSetDefault; }
    ;

constraint_state
    : constraint_state_items        { auto* s = yaccmakenode<_TOracleConstraintState>(); s->Items = $1.list; $$.node = s; }
    ;

constraint_state_items
    : constraint_state_item         { $$.list = yaccmakeList1($1.node, true); }
    | constraint_state_items constraint_state_item
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

constraint_state_item
    : DEFERRABLE                    { $$.node = stateItem({nullptr, $1.token}, nullptr, nullptr); }
    | NOT_DEFERRABLE DEFERRABLE     { $$.node = stateItem({$1.token, $2.token}, nullptr, nullptr); }
    | INITIALLY DEFERRED            { $$.node = stateItem({$1.token, $2.token}, nullptr, nullptr); }
    | INITIALLY IMMEDIATE           { $$.node = stateItem({$1.token, $2.token}, nullptr, nullptr); }
    | RELY                          { $$.node = stateItem({$1.token}, nullptr, nullptr); }
    | NORELY                        { $$.node = stateItem({$1.token}, nullptr, nullptr); }
    | enable_or_disable             { $$.node = stateItem({$1.token}, nullptr, nullptr); }
    | VALIDATE                      { $$.node = stateItem({$1.token}, nullptr, nullptr); }
    | NOVALIDATE                    { $$.node = stateItem({$1.token}, nullptr, nullptr); }
    | exceptions_clause             { $$.node = stateItem({}, $1.node, nullptr); }
    | using_index_clause            { $$.node = stateItem({}, nullptr, $1.node); }
    ;

enable_or_disable
    : ENABLE                        { $$ = $1; }
    | DISABLE                       { $$ = $1; }
    ;

/* USING INDEX [name | (CREATE INDEX ...) | properties] | USING NO INDEX */
using_index_clause
    : USING INDEX object_name       { $$.node = usingIndex($1.token, nullptr, $2.token); static_cast<_TOracleUsingIndexClause*>($$.node)->IndexName = $3.name; }
    | USING INDEX '(' create_index_stmt ')'
                                    { $$.node = usingIndex($1.token, nullptr, $2.token); auto* u = static_cast<_TOracleUsingIndexClause*>($$.node); u->LeftParen = $3.token; u->RawCreateIndex = $4.node; u->RightParen = $5.token; }
    | USING INDEX index_properties  { $$.node = usingIndex($1.token, nullptr, $2.token); static_cast<_TOracleUsingIndexClause*>($$.node)->IndexProperties = $3.node; }
    | USING NO INDEX                { $$.node = usingIndex($1.token, $2.token, $3.token); }
    | USING INDEX %prec PREC_USING_INDEX
                                    { $$.node = usingIndex($1.token, nullptr, $2.token); }
    ;

exceptions_clause
    : EXCEPTIONS INTO object_name   { auto* e = yaccmakenode<_TOracleExceptionsClause>(); e->Exceptions = $1.token; e->Into = $2.token; e->TableName = $3.name; $$.node = e; }
    ;

/* CREATE TABLE -------------------------------------------------------------------------------
 * CREATE [GLOBAL | LOCAL] [TEMPORARY | TEMP] TABLE name
 *   (elements) [ON COMMIT ...] [physical properties] [table properties]
 *   | [(names)] [ON COMMIT ...] [physical properties] [table properties] AS query
 *   | OF type
 * The table-properties-first flag (IntSlot1) is 1 when the table properties come first. */
create_table_stmt
    : CREATE temporary_table_kind TABLE object_name '(' table_element_list ')' opt_on_commit_clause opt_physical_properties
                                    { $$.node = createTable({$1.token, $3.token, $5.token, $7.token}, $2.clause, $4.name, $6.list, nullptr, $8.clause, $9.node, nullptr, 0, nullptr, nullptr); }
    | CREATE temporary_table_kind TABLE object_name opt_on_commit_clause opt_physical_properties opt_table_properties AS select_stmt
                                    { $$.node = createTable({$1.token, $3.token}, $2.clause, $4.name, nullptr, nullptr, $5.clause, $6.node, $7.node, 0, $8.token, $9.node); }
    | CREATE temporary_table_kind TABLE object_name '(' name_list ')' opt_on_commit_clause opt_physical_properties opt_table_properties AS select_stmt
                                    { $$.node = createTable({$1.token, $3.token, $5.token, $7.token}, $2.clause, $4.name, nullptr, $6.list, $8.clause, $9.node, $10.node, 0, $11.token, $12.node); }
    | CREATE temporary_table_kind TABLE object_name '(' table_element_list ')' opt_on_commit_clause physical_properties table_properties
                                    { $$.node = createTable({$1.token, $3.token, $5.token, $7.token}, $2.clause, $4.name, $6.list, nullptr, $8.clause, $9.node, $10.node, 0, nullptr, nullptr); }
    | CREATE temporary_table_kind TABLE object_name '(' table_element_list ')' opt_on_commit_clause table_properties physical_properties
                                    { $$.node = createTable({$1.token, $3.token, $5.token, $7.token}, $2.clause, $4.name, $6.list, nullptr, $8.clause, $10.node, $9.node, 1, nullptr, nullptr); }
    | CREATE temporary_table_kind TABLE object_name '(' table_element_list ')' opt_on_commit_clause table_properties
                                    { $$.node = createTable({$1.token, $3.token, $5.token, $7.token}, $2.clause, $4.name, $6.list, nullptr, $8.clause, nullptr, $9.node, 1, nullptr, nullptr); }
    ;

/* CREATE TABLE name OF type: accepted without a tree. */
create_object_table_stmt
    : CREATE temporary_table_kind TABLE object_name OF object_name
                                    { $$.node = nullptr; }
    ;

temporary_table_kind
    : TEMPORARY                     { $$.clause = tokenHolder({$1.token}); $$.clause->Int1 = tttTemporary; }
    | TEMP                          { $$.clause = tokenHolder({$1.token}); $$.clause->Int1 = tttTemp; }
    | LOCAL TEMPORARY               { $$.clause = tokenHolder({$1.token, $2.token}); $$.clause->Int1 = tttLocalTemporary; }
    | LOCAL TEMP                    { $$.clause = tokenHolder({$1.token, $2.token}); $$.clause->Int1 = tttLocalTemp; }
    | GLOBAL TEMPORARY              { $$.clause = tokenHolder({$1.token, $2.token}); $$.clause->Int1 = tttGlobalTemporary; }
    | GLOBAL TEMP                   { $$.clause = tokenHolder({$1.token, $2.token}); $$.clause->Int1 = tttGlobalTemp; }
    | /* empty */                   { $$.clause = tokenHolder({}); $$.clause->Int1 = tttnone; }
    ;

opt_on_commit_clause
    : ON COMMIT DELETE_KW ROWS      { $$.clause = tokenHolder({$1.token, $2.token, $3.token, $4.token}); }
    | ON COMMIT PRESERVE ROWS       { $$.clause = tokenHolder({$1.token, $2.token, $3.token, $4.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

table_element_list
    : table_element                 { $$.list = yaccmakeList1($1.node, true); }
    | table_element_list ',' table_element
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

table_element
    : column_definition             { $$ = $1; }
    | out_of_line_constraint        { $$ = $1; }
    ;

/* name type [constraints] | name constraints */
column_definition
    : column_name datatype          { $$.node = columnDef($1.token, $2.typeName, nullptr); }
    | column_name datatype column_constraint_list
                                    { $$.node = columnDef($1.token, $2.typeName, $3.list); }
    | column_name column_constraint_list
                                    { $$.node = columnDef($1.token, nullptr, $2.list); }
    ;

column_name
    : identifier                    { $$ = $1; }
    | TYPE                          { $$ = $1; asName($1.token); }
    ;

column_constraint_list
    : inline_constraint             { $$.list = yaccmakeList1($1.node, true); }
    | column_constraint_list inline_constraint
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

/* CACHE | NOCACHE | parallel clause | LOB storage clauses: exactly one. */
opt_table_properties
    : table_properties              { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

table_properties
    : cache_clause                  { auto* p = yaccmakenode<_TOracleCreate_table_properties>(); p->CacheToken = $1.token; $$.node = p; }
    | parallel_clause               { auto* p = yaccmakenode<_TOracleCreate_table_properties>(); p->Parallel = $1.node; $$.node = p; }
    | column_properties_list        { auto* p = yaccmakenode<_TOracleCreate_table_properties>(); p->ColumnProperties = $1.list; $$.node = p; }
    ;

cache_clause
    : CACHE                         { $$ = $1; }
    | NOCACHE                       { $$ = $1; }
    ;

column_properties_list
    : column_properties             { $$.list = yaccmakeList1($1.node, true); }
    | column_properties_list column_properties
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

column_properties
    : lob_storage_clause            { auto* c = yaccmakenode<_TOraclecolumn_properties>(); c->Kind = 1; c->LobStorage = $1.node; $$.node = c; }
    ;

/* LOB (columns) STORE AS [segment] [(parameters)] */
lob_storage_clause
    : LOB '(' name_list ')' STORE AS '(' lob_storage_parameters ')'
                                    { $$.node = lobStorage({$1.token, $2.token, $4.token, $5.token, $6.token}, $3.list, nullptr, $7.token, $8.node, $9.token); }
    | LOB '(' name_list ')' STORE AS identifier
                                    { $$.node = lobStorage({$1.token, $2.token, $4.token, $5.token, $6.token}, $3.list, $7.token, nullptr, nullptr, nullptr); }
    | LOB '(' name_list ')' STORE AS identifier '(' lob_storage_parameters ')'
                                    { $$.node = lobStorage({$1.token, $2.token, $4.token, $5.token, $6.token}, $3.list, $7.token, $8.token, $9.node, $10.token); }
    ;

lob_storage_parameters
    : TABLESPACE identifier         { $$.node = lobParameters(1, $1.token, $2.token, nullptr, nullptr); }
    | TABLESPACE identifier lob_parameter_list
                                    { $$.node = lobParameters(2, $1.token, $2.token, $3.list, nullptr); }
    | TABLESPACE identifier lob_parameter_list storage_clause
                                    { $$.node = lobParameters(3, $1.token, $2.token, $3.list, $4.node); }
    | lob_parameter_list            { $$.node = lobParameters(4, nullptr, nullptr, $1.list, nullptr); }
    | lob_parameter_list storage_clause
                                    { $$.node = lobParameters(5, nullptr, nullptr, $1.list, $2.node); }
    | storage_clause                { $$.node = lobParameters(6, nullptr, nullptr, nullptr, $1.node); }
    ;

lob_parameter_list
    : lob_parameter                 { $$.list = yaccmakeList1($1.node, true); }
    | lob_parameter_list lob_parameter
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

lob_parameter
    : ENABLE STORAGE IN_KW ROW      { $$.node = lobParameter(1, {$1.token, $2.token, $3.token, $4.token}); }
    | DISABLE STORAGE IN_KW ROW     { $$.node = lobParameter(2, {$1.token, $2.token, $3.token, $4.token}); }
    | CHUNK integer_literal         { $$.node = lobParameter(3, {$1.token, $2.token}); }
    | PCTVERSION integer_literal    { $$.node = lobParameter(4, {$1.token, $2.token}); }
    | FREEPOOLS integer_literal     { $$.node = lobParameter(5, {$1.token, $2.token}); }
    | NOCACHE                       { $$.node = lobParameter(6, {$1.token}); }
    | CACHE                         { $$.node = lobParameter(7, {$1.token}); }
    ;

/* Segment attributes | ORGANIZATION HEAP | INDEX | EXTERNAL ... | CLUSTER name (columns) */
opt_physical_properties
    : physical_properties           { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

physical_properties
    : segment_attributes_clause     { $$.node = physicalProperties({}, $1.node, nullptr); }
    | ORGANIZATION HEAP             { $$.node = physicalProperties({$1.token, $2.token}, nullptr, nullptr); }
    | ORGANIZATION HEAP segment_attributes_clause
                                    { $$.node = physicalProperties({$1.token, $2.token}, $3.node, nullptr); }
    | ORGANIZATION INDEX opt_index_org_table_clause
                                    { $$.node = physicalProperties({$1.token, $2.token}, nullptr, $3.node); }
    | ORGANIZATION INDEX segment_attributes_clause opt_index_org_table_clause
                                    { $$.node = physicalProperties({$1.token, $2.token}, $3.node, $4.node); }
    | ORGANIZATION EXTERNAL external_table_clause
                                    { $$.node = physicalProperties({$1.token, $2.token}, nullptr, $3.node); }
    | CLUSTER identifier '(' name_list ')'
                                    { auto* p = static_cast<_TOraclePhysical_properties*>(physicalProperties({}, nullptr, nullptr)); p->Cluster = $1.token; p->ClusterName = $2.token; p->LeftParen = $3.token; p->ClusterColumns = $4.list; p->RightParen = $5.token; $$.node = p; }
    ;

opt_index_org_table_clause
    : index_org_table_clause        { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

index_org_table_clause
    : index_org_table_item_list     { auto* c = yaccmakenode<_TOracleIndex_org_table_clause>(); c->Items = $1.list; $$.node = c; }
    ;

index_org_table_item_list
    : index_org_table_item          { $$.list = yaccmakeList1($1.node, true); }
    | index_org_table_item_list index_org_table_item
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

index_org_table_item
    : PCTTHRESHOLD integer_literal  { auto* i = yaccmakenode<_TOracleIndex_org_table_clause_item>(); i->Pctthreshold = $1.token; i->Value = $2.token; $$.node = i; }
    | mapping_table_clause          { auto* i = yaccmakenode<_TOracleIndex_org_table_clause_item>(); i->MappingTable = $1.node; $$.node = i; }
    | index_org_overflow_clause     { auto* i = yaccmakenode<_TOracleIndex_org_table_clause_item>(); i->Overflow = $1.node; $$.node = i; }
    ;

mapping_table_clause
    : MAPPING TABLE                 { auto* m = yaccmakenode<_TOracleMapping_table_clause>(); m->Keyword = $1.token; m->Table = $2.token; $$.node = m; }
    | NOMAPPING                     { auto* m = yaccmakenode<_TOracleMapping_table_clause>(); m->Keyword = $1.token; $$.node = m; }
    ;

index_org_overflow_clause
    : OVERFLOW_KW                   { $$.node = overflow(nullptr, nullptr, $1.token, nullptr); }
    | OVERFLOW_KW segment_attributes_clause
                                    { $$.node = overflow(nullptr, nullptr, $1.token, $2.node); }
    | INCLUDING identifier OVERFLOW_KW { $$.node = overflow($1.token, $2.token, $3.token, nullptr); }
    | INCLUDING identifier OVERFLOW_KW segment_attributes_clause
                                    { $$.node = overflow($1.token, $2.token, $3.token, $4.node); }
    ;

/* ( [TYPE driver] DEFAULT DIRECTORY d [ACCESS PARAMETERS ...] LOCATION (...) ) [REJECT LIMIT n] */
external_table_clause
    : '(' external_data_properties ')'
                                    { $$.node = externalTable($1.token, nullptr, nullptr, $2.node, $3.token, {}); }
    | '(' TYPE access_driver_type external_data_properties ')'
                                    { $$.node = externalTable($1.token, $2.token, $3.token, $4.node, $5.token, {}); }
    | '(' external_data_properties ')' REJECT LIMIT integer_or_unlimited
                                    { $$.node = externalTable($1.token, nullptr, nullptr, $2.node, $3.token, {$4.token, $5.token, $6.token}); }
    | '(' TYPE access_driver_type external_data_properties ')' REJECT LIMIT integer_or_unlimited
                                    { $$.node = externalTable($1.token, $2.token, $3.token, $4.node, $5.token, {$6.token, $7.token, $8.token}); }
    ;

access_driver_type
    : identifier                    { $$ = $1; }
    ;

external_data_properties
    : DEFAULT DIRECTORY identifier LOCATION '(' location_list ')'
                                    { $$.node = externalData({$1.token, $2.token, $3.token, $4.token, $5.token, $7.token}, $6.list); }
    | DEFAULT DIRECTORY identifier ACCESS PARAMETERS '(' opaque_format_spec ')' LOCATION '(' location_list ')'
                                    { $$.node = externalData({$1.token, $2.token, $3.token, $9.token, $10.token, $12.token}, $11.list); auto* d = static_cast<_TOracleExternal_data_properties*>($$.node); d->Access = $4.token; d->Parameters = $5.token; d->AccessLeftParen = $6.token; d->OpaqueSpec = $7.node; d->AccessRightParen = $8.token; }
    | DEFAULT DIRECTORY identifier ACCESS PARAMETERS USING CLOB select_no_with LOCATION '(' location_list ')'
                                    { $$.node = externalData({$1.token, $2.token, $3.token, $9.token, $10.token, $12.token}, $11.list); auto* d = static_cast<_TOracleExternal_data_properties*>($$.node); d->Access = $4.token; d->Parameters = $5.token; d->Using = $6.token; d->Clob = $7.token; d->RawSubquery = $8.node; }
    ;

location_list
    : location_specifier            { $$.list = yaccmakeList1($1.node, true); }
    | location_list ',' location_specifier
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

location_specifier
    : string_literal                { auto* l = yaccmakenode<_TOracleDirectory_location>(); l->Location = $1.token; $$.node = l; }
    | identifier ':' string_literal { auto* l = yaccmakenode<_TOracleDirectory_location>(); l->Directory = $1.token; l->Colon = $2.token; l->Location = $3.token; $$.node = l; }
    ;

/* Physical attributes, TABLESPACE name, logging and compression, in any order; consecutive
 * physical attributes make one clause. */
segment_attributes_clause
    : segment_attribute_list        { auto* s = yaccmakenode<_TOracleSegment_attributes_clause>(); s->Items = $1.list; $$.node = s; }
    ;

segment_attribute_list
    : segment_attribute             { $$.list = yaccmakeList1($1.node, true); }
    | segment_attribute_list segment_attribute
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

segment_attribute
    : physical_attributes_clause    { auto* s = yaccmakenode<_TOracleSegment_attributes_clause_item>(); s->PhysicalAttributes = $1.node; $$.node = s; }
    | TABLESPACE identifier         { auto* s = yaccmakenode<_TOracleSegment_attributes_clause_item>(); s->Tablespace = $1.token; s->TablespaceName = $2.token; $$.node = s; }
    | logging_clause                { auto* s = yaccmakenode<_TOracleSegment_attributes_clause_item>(); s->Logging = $1.node; $$.node = s; }
    | table_compression             { auto* s = yaccmakenode<_TOracleSegment_attributes_clause_item>(); s->Other = $1.node; $$.node = s; }
    ;

logging_clause
    : LOGGING                       { auto* l = yaccmakenode<_TOracleLoggingClause>(); l->Keyword = $1.token; $$.node = l; }
    | NOLOGGING                     { auto* l = yaccmakenode<_TOracleLoggingClause>(); l->Keyword = $1.token; $$.node = l; }
    | FILESYSTEM_LIKE_LOGGING       { auto* l = yaccmakenode<_TOracleLoggingClause>(); l->Keyword = $1.token; $$.node = l; }
    ;

physical_attributes_clause
    : physical_attribute_list       { auto* p = yaccmakenode<_TOraclePhysical_attributes_clause>(); p->Items = $1.list; $$.node = p; }
    ;

physical_attribute_list
    : physical_attribute            { $$.list = yaccmakeList1($1.node, true); }
    | physical_attribute_list physical_attribute
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

physical_attribute
    : PCTFREE integer_literal       { $$.node = physicalAttribute($1.token, $2.token, nullptr); }
    | PCTUSED integer_literal       { $$.node = physicalAttribute($1.token, $2.token, nullptr); }
    | INITRANS integer_literal      { $$.node = physicalAttribute($1.token, $2.token, nullptr); }
    | MAXTRANS integer_literal      { $$.node = physicalAttribute($1.token, $2.token, nullptr); }
    | storage_clause                { $$.node = physicalAttribute(nullptr, nullptr, $1.node); }
    ;

storage_clause
    : STORAGE '(' storage_item_list ')'
                                    { auto* s = yaccmakenode<_TOracleStorageClause>(); s->Storage = $1.token; s->LeftParen = $2.token; s->Params = $3.list; s->RightParen = $4.token; $$.node = s; }
    ;

storage_item_list
    : storage_item                  { $$.list = yaccmakeList1($1.clause, true); }
    | storage_item_list storage_item
                                    { $$.list = yacclappend($1.list, $2.clause, true); }
    ;

/* Token1 to Token3 the words; Int1 the code of the first word (FREELISTS for FREELIST GROUPS).
 * A unit after a size (K, M) comes as a name. */
storage_item
    : INITIAL integer_literal       { $$.clause = storageItem($1.token, {$1.token, $2.token}); }
    | INITIAL integer_literal IDENT { $$.clause = storageItem($1.token, {$1.token, $2.token, $3.token}); }
    | NEXT integer_literal          { $$.clause = storageItem($1.token, {$1.token, $2.token}); }
    | NEXT integer_literal IDENT    { $$.clause = storageItem($1.token, {$1.token, $2.token, $3.token}); }
    | MINEXTENTS integer_literal    { $$.clause = storageItem($1.token, {$1.token, $2.token}); }
    | MAXEXTENTS integer_literal    { $$.clause = storageItem($1.token, {$1.token, $2.token}); }
    | MAXEXTENTS IDENT              { $$.clause = storageItem($1.token, {$1.token, $2.token}); }
    | PCTINCREASE integer_literal   { $$.clause = storageItem($1.token, {$1.token, $2.token}); }
    | FREELISTS integer_literal     { $$.clause = storageItem($1.token, {$1.token, $2.token}); }
    | FREELIST GROUPS integer_literal
                                    { $$.clause = storageItem(nullptr, {$1.token, $2.token, $3.token}); $$.clause->Int1 = FREELISTS; }
    | OPTIMAL                       { $$.clause = storageItem($1.token, {$1.token}); }
    | OPTIMAL NULL_KW               { $$.clause = storageItem($1.token, {$1.token, $2.token}); }
    | OPTIMAL integer_literal       { $$.clause = storageItem($1.token, {$1.token, $2.token}); }
    | OPTIMAL integer_literal IDENT { $$.clause = storageItem($1.token, {$1.token, $2.token, $3.token}); }
    | BUFFER_POOL KEEP              { $$.clause = storageItem($1.token, {$1.token, $2.token}); }
    | BUFFER_POOL RECYCLE           { $$.clause = storageItem($1.token, {$1.token, $2.token}); }
    | BUFFER_POOL DEFAULT           { $$.clause = storageItem($1.token, {$1.token, $2.token}); }
    | ENCRYPT                       { $$.clause = storageItem($1.token, {$1.token}); }
    ;

/* Index properties and partitioning ----------------------------------------------------------
 * INDEXTYPE IS [schema.]type [LOCAL ...] [PARALLEL n] [PARAMETERS ('...')]
 * | [GLOBAL PARTITION BY RANGE | HASH ... | LOCAL ...] [attributes]
 * | attributes [GLOBAL ... | LOCAL ...] */
index_properties
    : INDEXTYPE IS domain_index_clause
                                    { auto* p = yaccmakenode<_TOracleIndexProperties>(); p->Indextype = $1.token; p->Is = $2.token; p->DomainIndex = $3.node; $$.node = p; }
    | INDEXTYPE IS xmlindex_clause  { auto* p = yaccmakenode<_TOracleIndexProperties>(); p->Indextype = $1.token; p->Is = $2.token; p->XmlIndex = $3.node; $$.node = p; }
    | index_property_list           { auto* p = yaccmakenode<_TOracleIndexProperties>(); p->Items = $1.list; $$.node = p; }
    ;

index_property_list
    : partitioned_index             { $$.list = yaccmakeList1($1.node, true); }
    | index_attributes              { $$.list = yaccmakeList1($1.node, true); }
    | partitioned_index index_attributes
                                    { $$.list = yacclappend(yaccmakeList1($1.node, true), $2.node, true); }
    | index_attributes partitioned_index
                                    { $$.list = yacclappend(yaccmakeList1($1.node, true), $2.node, true); }
    ;

partitioned_index
    : global_partitioned_index      { $$ = $1; }
    | local_partitioned_index       { $$ = $1; }
    ;

local_partitioned_index
    : LOCAL                         { $$.node = localIndex($1.token, nullptr, nullptr); }
    | LOCAL on_range_partitioned_table
                                    { $$.node = localIndex($1.token, $2.node, nullptr); }
    | LOCAL on_hash_partitioned_table
                                    { $$.node = localIndex($1.token, nullptr, $2.node); }
    ;

on_range_partitioned_table
    : '(' index_partition_list ')'  { auto* r = yaccmakenode<_TOracleOn_range_partitioned_table>(); r->LeftParen = $1.token; r->Items = $2.list; r->RightParen = $3.token; $$.node = r; }
    ;

on_hash_partitioned_table
    : store_in_clause               { auto* h = yaccmakenode<_TOracleOn_hash_partitioned_table>(); h->StoreIn = $1.node; $$.node = h; }
    | store_in_clause '(' index_partition_list ')'
                                    { auto* h = yaccmakenode<_TOracleOn_hash_partitioned_table>(); h->StoreIn = $1.node; h->LeftParen = $2.token; h->Items = $3.list; h->RightParen = $4.token; $$.node = h; }
    ;

index_partition_list
    : index_partition               { $$.list = yaccmakeList1($1.node, true); }
    | index_partition_list ',' index_partition
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

/* PARTITION [name] [segment attributes] [subpartitions] */
index_partition
    : PARTITION opt_partition_name opt_index_partition_segment_list opt_index_subpartition_clause
                                    { auto* p = yaccmakenode<_TOracleOn_range_partitioned_table_item>(); p->Partition = $1.token; p->Name = $2.token; p->Attributes = $3.list; p->Subpartition = $4.node; $$.node = p; }
    ;

opt_partition_name
    : identifier                    { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_index_partition_segment_list
    : segment_attributes_clause     { $$.list = yaccmakeList1($1.node, true); }
    | /* empty */                   { $$.list = nullptr; }
    ;

opt_index_subpartition_clause
    : store_in_clause               { auto* s = yaccmakenode<_TOracleIndex_subpartition_clause>(); s->StoreIn = $1.node; $$.node = s; }
    | '(' index_subpartition_list ')'
                                    { auto* s = yaccmakenode<_TOracleIndex_subpartition_clause>(); s->LeftParen = $1.token; s->Items = $2.list; s->RightParen = $3.token; $$.node = s; }
    | /* empty */                   { $$.node = nullptr; }
    ;

index_subpartition_list
    : index_subpartition            { $$.list = yaccmakeList1($1.node, true); }
    | index_subpartition_list ',' index_subpartition
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

/* SUBPARTITION [name] [TABLESPACE name] [compression] */
index_subpartition
    : SUBPARTITION opt_partition_name opt_tablespace opt_key_compression
                                    { auto* s = yaccmakenode<_TOracleOn_index_subpartition_clause_item>(); s->Keyword = $1.token; s->Name = $2.token; if ($3.clause != nullptr) { s->Tablespace = $3.clause->Token1; s->TablespaceName = $3.clause->Token2; } s->Compression = $4.node; $$.node = s; }
    ;

opt_tablespace
    : TABLESPACE identifier         { $$.clause = tokenHolder({$1.token, $2.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

opt_key_compression
    : key_compression               { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

store_in_clause
    : STORE IN_KW '(' name_list ')' { auto* s = yaccmakenode<_TOracleStoreintablespace>(); s->Store = $1.token; s->In = $2.token; s->LeftParen = $3.token; s->Names = $4.list; s->RightParen = $5.token; $$.node = s; }
    ;

/* GLOBAL PARTITION BY RANGE (columns)
 *   (PARTITION [name] VALUES LESS THAN (value | MAXVALUE, ...) [attributes], ...)
 * GLOBAL PARTITION BY HASH (columns) {(PARTITION [name] [storage], ...) | PARTITIONS n [...]}
 * HASH comes from the token feed as GLOBAL_HASH (oraclecontextwords.h). A bound is an
 * expression (TO_DATE('2024-01-01', 'YYYY-MM-DD')); MAXVALUE is read as one. */
global_partitioned_index
    : GLOBAL PARTITION BY RANGE '(' column_name_list ')' '(' index_partitioning_list ')'
                                    { $$.node = globalIndex({$1.token, $2.token, $3.token, $4.token, $5.token, $7.token, $8.token, $10.token}, $6.list, $9.list); }
    | GLOBAL PARTITION BY GLOBAL_HASH '(' column_name_list ')' individual_hash_partitions
                                    { $$.node = globalHashIndex({$1.token, $2.token, $3.token, $4.token, $5.token, $7.token}, $6.list, $8.node, nullptr); }
    | GLOBAL PARTITION BY GLOBAL_HASH '(' column_name_list ')' hash_partitions_by_quantity
                                    { $$.node = globalHashIndex({$1.token, $2.token, $3.token, $4.token, $5.token, $7.token}, $6.list, nullptr, $8.node); }
    ;

index_partitioning_list
    : index_partitioning_clause     { $$.list = yaccmakeList1($1.node, true); }
    | index_partitioning_list ',' index_partitioning_clause
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

index_partitioning_clause
    : PARTITION opt_partition_name VALUES LESS THAN '(' range_values_list ')' opt_segment_attributes_clause
                                    { auto* p = yaccmakenode<_TOracleIndex_partitioning_clause>(); p->Partition = $1.token; p->Name = $2.token; p->Values = $3.token; p->Less = $4.token; p->Than = $5.token; p->BoundLeftParen = $6.token; p->BoundValues = $7.list; p->BoundRightParen = $8.token; p->SegmentAttributes = $9.node; $$.node = p; }
    ;

range_values_list
    : expr                          { $$.list = yaccmakeList1($1.node, true); }
    | range_values_list ',' expr    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

individual_hash_partitions
    : '(' hash_partition_list ')'   { auto* h = yaccmakenode<_TOracleIndividual_hash_partitions>(); h->LeftParen = $1.token; h->Items = $2.list; h->RightParen = $3.token; $$.node = h; }
    ;

hash_partition_list
    : hash_partition                { $$.list = yaccmakeList1($1.node, true); }
    | hash_partition_list ',' hash_partition
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

/* PARTITION [name] [TABLESPACE name | OVERFLOW [TABLESPACE name] | compression ...] */
hash_partition
    : PARTITION opt_partition_name  { auto* p = yaccmakenode<_TOracleIndividual_hash_partition_item>(); p->Partition = $1.token; p->Name = $2.token; $$.node = p; }
    | PARTITION opt_partition_name partitioning_storage_items
                                    { auto* p = yaccmakenode<_TOracleIndividual_hash_partition_item>(); p->Partition = $1.token; p->Name = $2.token; auto* s = yaccmakenode<_TOraclePartitioning_storage_clause>(); s->Items = $3.list; p->Storage = s; $$.node = p; }
    ;

partitioning_storage_items
    : partitioning_storage_item     { $$.list = yaccmakeList1($1.node, true); }
    | partitioning_storage_items partitioning_storage_item
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

partitioning_storage_item
    : TABLESPACE identifier         { auto* i = yaccmakenode<_TOraclePartitioning_storage_clause_item>(); i->Tablespace = $1.token; i->TablespaceName = $2.token; $$.node = i; }
    | OVERFLOW_KW                   { auto* i = yaccmakenode<_TOraclePartitioning_storage_clause_item>(); i->Overflow = $1.token; $$.node = i; }
    | OVERFLOW_KW TABLESPACE identifier
                                    { auto* i = yaccmakenode<_TOraclePartitioning_storage_clause_item>(); i->Overflow = $1.token; i->Tablespace = $2.token; i->TablespaceName = $3.token; $$.node = i; }
    | table_compression             { auto* i = yaccmakenode<_TOraclePartitioning_storage_clause_item>(); i->Compression = $1.node; $$.node = i; }
    ;

/* PARTITIONS n [STORE IN (names)] [OVERFLOW STORE IN (names)]; COMPRESS after it is the index
 * attribute that follows the partitioned index. */
hash_partitions_by_quantity
    : PARTITIONS integer_literal    { auto* h = yaccmakenode<_TOracleHash_partitions_by_quantity>(); h->Partitions = $1.token; h->Count = $2.token; $$.node = h; }
    | PARTITIONS integer_literal hash_quantity_items
                                    { auto* h = yaccmakenode<_TOracleHash_partitions_by_quantity>(); h->Partitions = $1.token; h->Count = $2.token; h->Items = $3.list; $$.node = h; }
    ;

hash_quantity_items
    : hash_quantity_item            { $$.list = yaccmakeList1($1.node, true); }
    | hash_quantity_items hash_quantity_item
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

hash_quantity_item
    : store_in_clause               { $$ = $1; }
    | OVERFLOW_KW store_in_clause   { auto* o = yaccmakenode<_TOracleOverflowstoreintablespace>(); o->Overflow = $1.token; o->StoreIn = $2.node; $$.node = o; }
    ;

opt_segment_attributes_clause
    : segment_attributes_clause     { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

/* type [LOCAL [(PARTITION p [PARAMETERS ...], ...)]] [parallel] [PARAMETERS ('...')] */
domain_index_clause
    : indextype_name opt_local_domain_index_clause opt_parallel_clause
                                    { $$.node = domainIndex($1.clause, $2.node, $3.node, {}); }
    | indextype_name opt_local_domain_index_clause opt_parallel_clause PARAMETERS '(' string_literal ')'
                                    { $$.node = domainIndex($1.clause, $2.node, $3.node, {$4.token, $5.token, $6.token, $7.token}); }
    ;

/* ctxsys.context: the schema and "." in the clause's Schema and Dot. */
indextype_name
    : identifier                    { $$.clause = tokenHolder({nullptr, nullptr, $1.token}); }
    | identifier '.' identifier     { $$.clause = tokenHolder({$1.token, $2.token, $3.token}); }
    ;

/* [XDB.]XMLINDEX [LOCAL [(PARTITION p [PARAMETERS ...], ...)]] [parallel] [PARAMETERS ('...')];
 * the two words come from the token feed as XMLINDEX_SCHEMA and XMLINDEX_NAME after INDEXTYPE IS
 * (oraclecontextwords.h). */
xmlindex_clause
    : xmlindex_name opt_local_xmlindex_clause opt_parallel_clause
                                    { $$.node = xmlIndex($1.clause, $2.node, $3.node, {}); }
    | xmlindex_name opt_local_xmlindex_clause opt_parallel_clause PARAMETERS '(' string_literal ')'
                                    { $$.node = xmlIndex($1.clause, $2.node, $3.node, {$4.token, $5.token, $6.token, $7.token}); }
    ;

xmlindex_name
    : XMLINDEX_NAME                 { $$.clause = tokenHolder({nullptr, nullptr, $1.token}); }
    | XMLINDEX_SCHEMA '.' XMLINDEX_NAME
                                    { $$.clause = tokenHolder({$1.token, $2.token, $3.token}); }
    ;

opt_local_xmlindex_clause
    : LOCAL                         { auto* l = yaccmakenode<_TOraclelocal_XMLIndex_clause>(); l->Local = $1.token; $$.node = l; }
    | LOCAL '(' partition_parameters_list ')'
                                    { auto* l = yaccmakenode<_TOraclelocal_XMLIndex_clause>(); l->Local = $1.token; l->LeftParen = $2.token; l->Items = $3.list; l->RightParen = $4.token; $$.node = l; }
    | /* empty */                   { $$.node = nullptr; }
    ;

opt_local_domain_index_clause
    : LOCAL                         { auto* l = yaccmakenode<_TOracleLocal_domain_index_clause>(); l->Local = $1.token; $$.node = l; }
    | LOCAL '(' partition_parameters_list ')'
                                    { auto* l = yaccmakenode<_TOracleLocal_domain_index_clause>(); l->Local = $1.token; l->LeftParen = $2.token; l->Items = $3.list; l->RightParen = $4.token; $$.node = l; }
    | /* empty */                   { $$.node = nullptr; }
    ;

partition_parameters_list
    : partition_parameters_item     { $$.list = yaccmakeList1($1.node, true); }
    | partition_parameters_list ',' partition_parameters_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

partition_parameters_item
    : PARTITION identifier          { $$.node = partitionParameters($1.token, $2.token, nullptr, nullptr, nullptr, nullptr); }
    | PARTITION identifier PARAMETERS string_literal
                                    { $$.node = partitionParameters($1.token, $2.token, $3.token, nullptr, $4.token, nullptr); }
    | PARTITION identifier PARAMETERS '(' string_literal ')'
                                    { $$.node = partitionParameters($1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
    ;

index_attributes
    : index_attribute_list          { auto* a = yaccmakenode<_TOracleIndexAttributes>(); a->Items = $1.list; $$.node = a; }
    ;

index_attribute_list
    : index_attribute               { $$.list = yaccmakeList1($1.node, true); }
    | index_attribute_list index_attribute
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

index_attribute
    : physical_attributes_clause    { auto* a = yaccmakenode<_TOracleIndexAttribute>(); a->PhysicalAttributes = $1.node; $$.node = a; }
    | logging_clause                { auto* a = yaccmakenode<_TOracleIndexAttribute>(); a->Logging = $1.node; $$.node = a; }
    | TABLESPACE identifier         { auto* a = yaccmakenode<_TOracleIndexAttribute>(); a->First = $1.token; a->Second = $2.token; $$.node = a; }
    | key_compression               { auto* a = yaccmakenode<_TOracleIndexAttribute>(); a->KeyCompression = $1.node; $$.node = a; }
    | index_attribute_word          { auto* a = yaccmakenode<_TOracleIndexAttribute>(); a->OneWord = $1.token; $$.node = a; }
    | parallel_clause               { auto* a = yaccmakenode<_TOracleIndexAttribute>(); a->Parallel = $1.node; $$.node = a; }
    ;

index_attribute_word
    : ONLINE { $$ = $1; } | SORT { $$ = $1; } | NOSORT { $$ = $1; } | REVERSE { $$ = $1; }
    | VISIBLE { $$ = $1; } | INVISIBLE { $$ = $1; }
    ;

opt_parallel_clause
    : parallel_clause               { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

parallel_clause
    : PARALLEL                      { auto* p = yaccmakenode<_TOracleParallel_clause>(); p->Keyword = $1.token; $$.node = p; }
    | PARALLEL integer_literal      { auto* p = yaccmakenode<_TOracleParallel_clause>(); p->Keyword = $1.token; p->Degree = $2.token; $$.node = p; }
    | NOPARALLEL                    { auto* p = yaccmakenode<_TOracleParallel_clause>(); p->Keyword = $1.token; $$.node = p; }
    ;

/* COMPRESS [n] | NOCOMPRESS | COMPRESS FOR ALL | DIRECT_LOAD OPERATIONS (FOR_ALL is the FOR that
 * ALL or DIRECT_LOAD follows) */
table_compression
    : key_compression               { $$ = $1; }
    | COMPRESS FOR_ALL ALL OPERATIONS
                                    { $$.node = compression($1.token, nullptr, {$2.token, $3.token, $4.token}); }
    | COMPRESS FOR_ALL DIRECT_LOAD OPERATIONS
                                    { $$.node = compression($1.token, nullptr, {$2.token, $3.token, $4.token}); }
    ;

key_compression
    : COMPRESS                      { $$.node = compression($1.token, nullptr, {}); }
    | NOCOMPRESS                    { $$.node = compression($1.token, nullptr, {}); }
    | COMPRESS integer_literal      { $$.node = compression($1.token, $2.token, {}); }
    ;

/* Index, view and the other statements ---------------------------------------------------------
 * COMMENT ON kind name IS 'text'
 * CREATE [UNIQUE | BITMAP] INDEX name ON table (expr [ASC | DESC], ...) [properties]
 * CREATE [OR REPLACE] [[NO]FORCE] [EDITIONING] VIEW name [(aliases)] AS query [restriction]
 * DROP TABLE | INDEX | VIEW | SEQUENCE | TYPE ..., TRUNCATE TABLE, CREATE SYNONYM, CREATE
 * SEQUENCE, COMMIT, ROLLBACK, SAVEPOINT, SET TRANSACTION, LOCK TABLE, ALTER SESSION. The last
 * eight build no node: the parse succeeds with an empty root. */
comment_on_stmt
    : COMMENT ON TABLE object_name IS string_literal
                                    { $$.node = commentOn(ttObjTable, {$1.token, $2.token, $5.token, $6.token}, {$3.token}, $4.name); }
    | COMMENT ON COLUMN object_name IS string_literal
                                    { $$.node = commentOn(ttObjField, {$1.token, $2.token, $5.token, $6.token}, {$3.token}, $4.name); }
    | COMMENT ON OPERATOR_KW object_name IS string_literal
                                    { $$.node = commentOn(ttobjOperator, {$1.token, $2.token, $5.token, $6.token}, {$3.token}, $4.name); }
    | COMMENT ON INDEXTYPE object_name IS string_literal
                                    { $$.node = commentOn(ttobjIndexType, {$1.token, $2.token, $5.token, $6.token}, {$3.token}, $4.name); }
    | COMMENT ON MATERIALIZED VIEW object_name IS string_literal
                                    { $$.node = commentOn(ttobjMaterializedView, {$1.token, $2.token, $6.token, $7.token}, {$3.token, $4.token}, $5.name); }
    | COMMENT ON MINING MODEL object_name IS string_literal
                                    { $$.node = commentOn(ttobjMiningModel, {$1.token, $2.token, $6.token, $7.token}, {$3.token, $4.token}, $5.name); }
    ;

create_index_stmt
    : CREATE opt_index_kind INDEX object_name ON object_name '(' index_element_list ')' opt_index_properties
                                    { $$.node = createIndex({$1.token, $3.token, $5.token, $7.token, $9.token}, $2.clause, $4.name, $6.name, $8.list, $10.node); }
    ;

opt_index_kind
    : UNIQUE                        { $$.clause = tokenHolder({$1.token}); $$.clause->Int1 = 1; }
    | BITMAP                        { $$.clause = tokenHolder({$1.token}); $$.clause->Int1 = 2; }
    | /* empty */                   { $$.clause = tokenHolder({}); $$.clause->Int1 = 0; }
    ;

index_element_list
    : index_element                 { $$.list = yaccmakeList1($1.clause, true); }
    | index_element_list ',' index_element
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, true); }
    ;

/* Node1 the expression, Int1 0 / 1 ASC / 2 DESC, Token1 the word. */
index_element
    : target_expr                   { $$.clause = tokenHolder({}); $$.clause->Node1 = $1.node; $$.clause->Int1 = 0; }
    | target_expr ASC               { $$.clause = tokenHolder({$2.token}); $$.clause->Node1 = $1.node; $$.clause->Int1 = 1; }
    | target_expr DESC              { $$.clause = tokenHolder({$2.token}); $$.clause->Node1 = $1.node; $$.clause->Int1 = 2; }
    ;

opt_index_properties
    : index_properties              { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

create_view_stmt
    : CREATE opt_force opt_editioning VIEW object_name opt_view_alias_clause AS select_stmt opt_subquery_restriction
                                    { $$.node = createView({$1.token, $4.token, $7.token}, $2.clause, $5.name, $6.node, $8.node, $9.clause); static_cast<TKx_CreateViewSqlStatement*>($$.node)->_stEditioning = $3.token; }
    | CREATE OR REPLACE opt_force opt_editioning VIEW object_name opt_view_alias_clause AS select_stmt opt_subquery_restriction
                                    { $$.node = createView({$1.token, $6.token, $9.token, $2.token, $3.token}, $4.clause, $7.name, $8.node, $10.node, $11.clause); static_cast<TKx_CreateViewSqlStatement*>($$.node)->_stEditioning = $5.token; }
    ;

opt_force
    : FORCE                         { $$.clause = tokenHolder({$1.token}); $$.clause->Int1 = 1; }
    | NOFORCE                       { $$.clause = tokenHolder({$1.token}); $$.clause->Int1 = 2; }
    | /* empty */                   { $$.clause = tokenHolder({}); $$.clause->Int1 = 0; }
    ;

opt_editioning
    : EDITIONING                    { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_view_alias_clause
    : '(' view_alias_items ')'      { auto* a = yaccmakenode<_TOracleViewAliasClause>(); a->LeftParen = $1.token; a->Items = $2.list; a->RightParen = $3.token; $$.node = a; }
    | /* empty */                   { $$.node = nullptr; }
    ;

view_alias_items
    : view_alias_item               { $$.list = yaccmakeList1($1.node, true); }
    | view_alias_items ',' view_alias_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

view_alias_item
    : identifier                    { auto* i = yaccmakenode<_TOracleViewAliasItem>(); i->AliasName = $1.token; $$.node = i; }
    | identifier column_constraint_list
                                    { auto* i = yaccmakenode<_TOracleViewAliasItem>(); i->AliasName = $1.token; i->InlineConstraints = $2.list; $$.node = i; }
    | out_of_line_constraint        { auto* i = yaccmakenode<_TOracleViewAliasItem>(); i->OutOfLineConstraint = static_cast<TKxConstraint*>($1.node); $$.node = i; }
    ;

opt_subquery_restriction
    : subquery_restriction_clause   { $$ = $1; }
    | /* empty */                   { $$.clause = words(0, {}); $$.clause->Str1.clear(); }
    ;

drop_table_stmt
    : DROP TABLE object_name        { $$.node = dropTable($1.token, $2.token, $3.name, nullptr, nullptr, nullptr); }
    | DROP TABLE object_name CASCADE CONSTRAINTS
                                    { $$.node = dropTable($1.token, $2.token, $3.name, $4.token, $5.token, nullptr); }
    | DROP TABLE object_name CASCADE CONSTRAINTS PURGE
                                    { $$.node = dropTable($1.token, $2.token, $3.name, $4.token, $5.token, $6.token); }
    | DROP TABLE object_name PURGE  { $$.node = dropTable($1.token, $2.token, $3.name, nullptr, nullptr, $4.token); }
    ;

drop_index_stmt
    : DROP INDEX object_name        { $$.node = dropIndex({$1.token, $2.token}, $3.name); }
    | DROP INDEX object_name FORCE  { $$.node = dropIndex({$1.token, $2.token, $4.token}, $3.name); }
    ;

drop_view_stmt
    : DROP VIEW object_name         { $$.node = dropView({$1.token, $2.token}, $3.name); }
    | DROP VIEW object_name CASCADE CONSTRAINTS
                                    { $$.node = dropView({$1.token, $2.token, $4.token, $5.token}, $3.name); }
    ;

commit_stmt
    : COMMIT                        { $$.node = nullptr; }
    | COMMIT WORK                   { $$.node = nullptr; }
    ;

rollback_stmt
    : ROLLBACK opt_work             { $$.node = nullptr; }
    | ROLLBACK opt_work TO simple_name
                                    { $$.node = nullptr; }
    | ROLLBACK opt_work TO SAVEPOINT simple_name
                                    { $$.node = nullptr; }
    | ROLLBACK opt_work FORCE string_literal
                                    { $$.node = nullptr; }
    ;

opt_work
    : WORK                          { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

savepoint_stmt
    : SAVEPOINT simple_name         { $$.node = nullptr; }
    ;

set_transaction_stmt
    : SET TRANSACTION READ ONLY opt_transaction_name
                                    { $$.node = nullptr; }
    | SET TRANSACTION READ WRITE opt_transaction_name
                                    { $$.node = nullptr; }
    | SET TRANSACTION ISOLATION LEVEL SERIALIZABLE opt_transaction_name
                                    { $$.node = nullptr; }
    | SET TRANSACTION ISOLATION LEVEL READ COMMITTED opt_transaction_name
                                    { $$.node = nullptr; }
    | SET TRANSACTION USE ROLLBACK SEGMENT identifier opt_transaction_name
                                    { $$.node = nullptr; }
    ;

opt_transaction_name
    : NAME string_literal           { $$.node = nullptr; }
    | /* empty */                   { $$.node = nullptr; }
    ;

lock_table_stmt
    : LOCK TABLE column_name_list IN_KW lock_mode MODE
                                    { $$.node = nullptr; }
    | LOCK TABLE column_name_list IN_KW lock_mode MODE NOWAIT
                                    { $$.node = nullptr; }
    ;

lock_mode
    : ROW SHARE                     { $$.node = nullptr; }
    | ROW EXCLUSIVE                 { $$.node = nullptr; }
    | SHARE UPDATE                  { $$.node = nullptr; }
    | SHARE                         { $$.node = nullptr; }
    | SHARE ROW EXCLUSIVE           { $$.node = nullptr; }
    | EXCLUSIVE                     { $$.node = nullptr; }
    ;

create_synonym_stmt
    : CREATE opt_public SYNONYM object_name FOR object_name
                                    { $$.node = createSynonym({$1.token, nullptr, nullptr, $2.token, $3.token, $5.token}, $4.name, $6.name); }
    | CREATE OR REPLACE opt_public SYNONYM object_name FOR object_name
                                    { $$.node = createSynonym({$1.token, $2.token, $3.token, $4.token, $5.token, $7.token}, $6.name, $8.name); }
    ;

opt_public
    : PUBLIC                        { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

create_sequence_stmt
    : CREATE SEQUENCE object_name opt_sequence_options
                                    { auto* s = yaccmakenode<_TOracleCreateSequenceStmt>(); s->Create = $1.token; s->Sequence = $2.token; s->SequenceName = $3.name; s->Options = $4.list; $$.node = s; }
    ;

opt_sequence_options
    : sequence_options              { $$ = $1; }
    | /* empty */                   { $$.list = nullptr; }
    ;

sequence_options
    : sequence_option               { $$.list = yaccmakeList1($1.node, true); }
    | sequence_options sequence_option
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

sequence_option
    : INCREMENT BY sequence_number  { $$.node = sequenceOption(sot_increment_by, $1.token, $2.token, $3.node); }
    | START WITH sequence_number    { $$.node = sequenceOption(sot_start_with, $1.token, $2.token, $3.node); }
    | MAXVALUE sequence_number      { $$.node = sequenceOption(sot_maxvalue, $1.token, nullptr, $2.node); }
    | NOMAXVALUE                    { $$.node = sequenceOption(sot_nomaxvalue, $1.token, nullptr, nullptr); }
    | MINVALUE sequence_number      { $$.node = sequenceOption(sot_minvalue, $1.token, nullptr, $2.node); }
    | NOMINVALUE                    { $$.node = sequenceOption(sot_nominvalue, $1.token, nullptr, nullptr); }
    | CYCLE                         { $$.node = sequenceOption(sot_cycle, $1.token, nullptr, nullptr); }
    | NOCYCLE                       { $$.node = sequenceOption(sot_nocycle, $1.token, nullptr, nullptr); }
    | CACHE sequence_number         { $$.node = sequenceOption(sot_cache, $1.token, nullptr, $2.node); }
    | NOCACHE                       { $$.node = sequenceOption(sot_nocache, $1.token, nullptr, nullptr); }
    | ORDER                         { $$.node = sequenceOption(sot_order, $1.token, nullptr, nullptr); }
    | NOORDER                       { $$.node = sequenceOption(sot_noorder, $1.token, nullptr, nullptr); }
    ;

sequence_number
    : integer_literal               { $$.node = yaccmakeExprFromConst($1.token, T_Integer); }
    | '+' integer_literal           { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, yaccmakeExprFromConst($2.token, T_Integer)); }
    | '-' integer_literal           { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, yaccmakeExprFromConst($2.token, T_Integer)); }
    ;

/* TRUNCATE TABLE name [PRESERVE | PURGE MATERIALIZED VIEW LOG] [DROP STORAGE]: REUSE comes as a
 * name, and a LOG after VIEW as VIEW_LOG, so only the DROP STORAGE form can follow the name. */
truncate_table_stmt
    : TRUNCATE TABLE object_name opt_truncate_storage
                                    { $$.node = truncateTable($1.token, $2.token, $3.name); }
    ;

opt_truncate_storage
    : DROP STORAGE                  { $$.node = nullptr; }
    | /* empty */                   { $$.node = nullptr; }
    ;

drop_sequence_stmt
    : DROP SEQUENCE qualified_identifier
                                    { $$.node = nullptr; }
    ;

drop_type_stmt
    : DROP TYPE qualified_identifier
                                    { $$.node = nullptr; }
    | DROP TYPE qualified_identifier FORCE
                                    { $$.node = nullptr; }
    | DROP TYPE qualified_identifier VALIDATE
                                    { $$.node = nullptr; }
    ;

alter_session_stmt
    : ALTER SESSION SET session_setting_list
                                    { $$.node = nullptr; }
    ;

/* name = value ...: a value may be a string, a number or a name (also a substitution
 * variable of an install script: current_schema = &&owner). */
session_setting_list
    : session_setting               { $$.node = nullptr; }
    | session_setting_list session_setting
                                    { $$.node = nullptr; }
    ;

session_setting
    : identifier '=' string_literal { $$.node = nullptr; }
    | identifier '=' identifier     { $$.node = nullptr; }
    | identifier '=' integer_literal
                                    { $$.node = nullptr; }
    ;

/* CREATE DATABASE ---------------------------------------------------------------------------
 * CREATE DATABASE [name] [clauses]: the words after DATABASE are read as they stand, up to the
 * ';' or the end, without the grammar; the node keeps the name and a lone CHARACTER SET name. */
create_database_stmt
    : CREATE DATABASE database_words
                                    { $$.node = createDatabase($1.token, $2.token, $3.node); }
    ;

/* Reduced right after DATABASE without a look-ahead. */
database_words
    : /* empty */                   { $$.node = readDatabaseWords(); }
    ;

/* ALTER TABLE --------------------------------------------------------------------------------
 * ALTER TABLE name {properties | column clauses | constraint clause} [ENABLE | DISABLE ...]
 *   | ALTER TABLE name ENABLE | DISABLE ...
 * Properties and column clauses are runs without separators and do not mix; at most one
 * constraint clause. */
alter_table_stmt
    : ALTER TABLE object_name alter_table_property_list opt_enable_disable_clauses
                                    { $$.node = alterTable($1.token, $2.token, $3.name, $4.list, $5.node); }
    | ALTER TABLE object_name column_clause_list opt_enable_disable_clauses
                                    { $$.node = alterTable($1.token, $2.token, $3.name, $4.list, $5.node); }
    | ALTER TABLE object_name constraint_clause opt_enable_disable_clauses
                                    { $$.node = alterTable($1.token, $2.token, $3.name, yaccmakeList1($4.node, true), $5.node); }
    | ALTER TABLE object_name enable_disable_clauses
                                    { $$.node = alterTable($1.token, $2.token, $3.name, nullptr, $4.node); }
    ;

alter_table_property_list
    : alter_table_property          { $$.list = yaccmakeList1($1.node, true); }
    | alter_table_property_list alter_table_property
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

alter_table_property
    : physical_attribute            { $$.node = alterOption(atoOraclePhysicalAttrs); alterOf($$.node)->PhysicalAttribute = $1.node; }
    | logging_clause                { $$.node = alterOption(atoOracleLogClause); alterOf($$.node)->LoggingClause = $1.node; }
    | CACHE                         { $$.node = alterOption(atoOracleTableP); alterOf($$.node)->TablePropertyToken = $1.token; }
    | NOCACHE                       { $$.node = alterOption(atoOracleTableP); alterOf($$.node)->TablePropertyToken = $1.token; }
    | MONITORING                    { $$.node = alterOption(atoOracleTableP); alterOf($$.node)->TablePropertyToken = $1.token; }
    | NOMONITORING                  { $$.node = alterOption(atoOracleTableP); alterOf($$.node)->TablePropertyToken = $1.token; }
    | RENAME TO identifier          { $$.node = alterOption(atoOracleTableP); auto* o = alterOf($$.node); o->RenameToken = $1.token; o->ToToken = $2.token; o->NewName = $3.token; }
    | PARALLEL                      { $$.node = alterOption(atoOracleTableP); alterOf($$.node)->ParallelToken = $1.token; }
    | PARALLEL integer_literal      { $$.node = alterOption(atoOracleTableP); alterOf($$.node)->ParallelToken = $1.token; alterOf($$.node)->ParallelDegree = $2.token; }
    | NOPARALLEL                    { $$.node = alterOption(atoOracleTableP); alterOf($$.node)->ParallelToken = $1.token; }
    ;

column_clause_list
    : column_clause                 { $$.list = yaccmakeList1($1.node, true); }
    | column_clause_list column_clause
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

column_clause
    : add_column_clause             { $$ = $1; }
    | modify_column_clause          { $$ = $1; }
    | drop_column_clause            { $$ = $1; }
    | rename_column_clause          { $$ = $1; }
    ;

add_column_clause
    : ADD '(' table_element_list ')'
                                    { $$.node = columnOption(atoAddColumn, $1.token, $2.token, $3.list, $4.token, nullptr); }
    | ADD column_definition         { $$.node = columnOption(atoAddColumn, $1.token, nullptr, yaccmakeList1($2.node, true), nullptr, nullptr); }
    ;

modify_column_clause
    : MODIFY '(' table_element_list ')'
                                    { $$.node = columnOption(atoModifyColumn, $1.token, $2.token, $3.list, $4.token, nullptr); }
    | MODIFY column_definition      { $$.node = columnOption(atoModifyColumn, $1.token, nullptr, nullptr, nullptr, $2.node); }
    ;

/* SET UNUSED COLUMN c | SET UNUSED (c, ...) | DROP COLUMN c | DROP (c, ...) with CASCADE
 * CONSTRAINTS / INVALIDATE and CHECKPOINT n; DROP UNUSED COLUMNS; DROP COLUMNS CONTINUE. */
drop_column_clause
    : SET UNUSED COLUMN identifier opt_cascade_invalidate
                                    { $$.node = dropColumn(atoSetUnUsedColumn, 1, {$1.token, $2.token, $3.token, $4.token}, $4.token, nullptr, $5.clause, nullptr); }
    | SET UNUSED '(' column_name_list ')' opt_cascade_invalidate
                                    { $$.node = dropColumn(atoSetUnUsedColumn, 2, {$1.token, $2.token, $3.token, $5.token}, nullptr, $4.list, $6.clause, nullptr); }
    | DROP COLUMN identifier opt_cascade_invalidate opt_checkpoint_clause
                                    { $$.node = dropColumn(atoDropColumn, 3, {$1.token, $2.token, $3.token}, $3.token, nullptr, $4.clause, $5.clause); }
    | DROP '(' column_name_list ')' opt_cascade_invalidate opt_checkpoint_clause
                                    { $$.node = dropColumn(atoDropColumn, 4, {$1.token, $2.token, $4.token}, nullptr, $3.list, $5.clause, $6.clause); }
    | DROP UNUSED COLUMNS opt_checkpoint_clause
                                    { $$.node = dropColumn(atoDropUnUsedColumn, 5, {$1.token, $2.token, $3.token}, nullptr, nullptr, $4.clause, nullptr); }
    | DROP COLUMNS CONTINUE opt_checkpoint_clause
                                    { $$.node = dropColumn(atoDropColumnsContinue, 6, {$1.token, $2.token, $3.token}, nullptr, nullptr, $4.clause, nullptr); }
    ;

opt_cascade_invalidate
    : CASCADE CONSTRAINTS           { $$.clause = words(-9999, {$1.token, $2.token}); }
    | INVALIDATE                    { $$.clause = words(-9999, {$1.token}); }
    | CASCADE CONSTRAINTS INVALIDATE
                                    { $$.clause = words(-9999, {$1.token, $2.token, $3.token}); }
    | INVALIDATE CASCADE CONSTRAINTS
                                    { $$.clause = words(-9999, {$1.token, $2.token, $3.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

opt_checkpoint_clause
    : CHECKPOINT integer_literal    { $$.clause = words(-9999, {$1.token, $2.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

rename_column_clause
    : RENAME COLUMN identifier TO identifier
                                    { $$.node = renameColumn({$1.token, $2.token, $3.token, $4.token, $5.token}); }
    ;

constraint_clause
    : ADD inline_constraint_nostate_list
                                    { $$.node = alterOption(atoAddConstraint); auto* o = alterOf($$.node); o->AddToken = $1.token; o->InlineConstraints = $2.list; }
    | ADD key_constraint            { $$.node = alterOption(atoAddConstraint); auto* o = alterOf($$.node); o->AddToken = $1.token; o->OutOfLineConstraint = $2.node; }
    | MODIFY CONSTRAINT identifier  { $$.node = constraintOption(atoModifyConstraint, {$1.token, $2.token, $3.token}, nullptr); }
    | MODIFY CONSTRAINT identifier constraint_state
                                    { $$.node = constraintOption(atoModifyConstraint, {$1.token, $2.token, $3.token}, $4.node); }
    | RENAME CONSTRAINT identifier TO identifier
                                    { $$.node = constraintOption(atoRenameConstraint, {$1.token, $2.token, $3.token, $4.token, $5.token}, nullptr); }
    | DROP PRIMARY KEY opt_cascade_index_clause
                                    { $$.node = constraintOption(atoDropConstraintPK, {$1.token, $2.token, $3.token}, $4.node); }
    | DROP UNIQUE '(' column_name_list ')' opt_cascade_index_clause
                                    { $$.node = constraintOption(atoDropConstraintUnique, {$1.token, $2.token, $3.token, $5.token}, $6.node); alterOf($$.node)->DropUniqueColumns = $4.list; }
    | DROP CONSTRAINT identifier    { $$.node = constraintOption(atoDropConstraint, {$1.token, $2.token, $3.token}, nullptr); }
    | DROP CONSTRAINT identifier CASCADE
                                    { $$.node = constraintOption(atoDropConstraint, {$1.token, $2.token, $3.token, $4.token}, nullptr); }
    ;

inline_constraint_nostate_list
    : inline_constraint_nostate     { $$.list = yaccmakeList1($1.node, true); }
    | inline_constraint_nostate_list inline_constraint_nostate
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

opt_cascade_index_clause
    : CASCADE                       { $$.node = cascadeIndex({$1.token}); }
    | CASCADE KEEP INDEX            { $$.node = cascadeIndex({$1.token, $2.token, $3.token}); }
    | CASCADE DROP INDEX            { $$.node = cascadeIndex({$1.token, $2.token, $3.token}); }
    | KEEP INDEX                    { $$.node = cascadeIndex({$1.token, $2.token}); }
    | DROP INDEX                    { $$.node = cascadeIndex({$1.token, $2.token}); }
    | /* empty */                   { $$.node = nullptr; }
    ;

opt_enable_disable_clauses
    : enable_disable_clauses        { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

enable_disable_clauses
    : enable_disable_item_list      { auto* c = yaccmakenode<_TOracleEnable_disable_clause>(); c->Items = $1.list; $$.node = c; }
    ;

enable_disable_item_list
    : enable_disable_item           { $$.list = yaccmakeList1($1.node, true); }
    | enable_disable_item_list enable_disable_item
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

/* ENABLE | DISABLE [TABLE LOCK | ALL TRIGGERS | [VALIDATE | NOVALIDATE] UNIQUE (...) | PRIMARY
 * KEY | CONSTRAINT name, with USING INDEX, EXCEPTIONS INTO and CASCADE / KEEP / DROP INDEX] */
enable_disable_item
    : enable_or_disable TABLE LOCK  { $$.node = enableItem($1.token, nullptr, {}); auto* i = enableOf($$.node); i->Table = $2.token; i->Lock = $3.token; }
    | enable_or_disable ALL TRIGGERS
                                    { $$.node = enableItem($1.token, nullptr, {}); auto* i = enableOf($$.node); i->All = $2.token; i->Triggers = $3.token; }
    | enable_or_disable opt_validate UNIQUE '(' name_list ')' opt_using_index_clause opt_exceptions_clause opt_cascade_index_clause
                                    { $$.node = enableItem($1.token, $2.token, {$7.node, $8.node, $9.node}); auto* i = enableOf($$.node); i->Unique = $3.token; i->LeftParen = $4.token; i->Columns = $5.list; i->RightParen = $6.token; }
    | enable_or_disable opt_validate PRIMARY KEY opt_using_index_clause opt_exceptions_clause opt_cascade_index_clause
                                    { $$.node = enableItem($1.token, $2.token, {$5.node, $6.node, $7.node}); auto* i = enableOf($$.node); i->Primary = $3.token; i->Key = $4.token; }
    | enable_or_disable opt_validate CONSTRAINT identifier opt_using_index_clause opt_exceptions_clause opt_cascade_index_clause
                                    { $$.node = enableItem($1.token, $2.token, {$5.node, $6.node, $7.node}); auto* i = enableOf($$.node); i->Constraint = $3.token; i->ConstraintName = $4.token; }
    | enable_or_disable             { $$.node = enableItem($1.token, nullptr, {}); }
    | enable_or_disable VALIDATE    { $$.node = enableItem($1.token, $2.token, {}); }
    | enable_or_disable NOVALIDATE  { $$.node = enableItem($1.token, $2.token, {}); }
    ;

opt_validate
    : VALIDATE                      { $$ = $1; }
    | NOVALIDATE                    { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_using_index_clause
    : using_index_clause            { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

opt_exceptions_clause
    : exceptions_clause             { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

/* CREATE MATERIALIZED VIEW and its LOG -------------------------------------------------------
 * CREATE MATERIALIZED VIEW LOG ON table [options] [parallel] [WITH items] [INCLUDING |
 *   EXCLUDING NEW VALUES]          (VIEW_LOG is a LOG directly after VIEW)
 * CREATE MATERIALIZED VIEW name [(aliases)] [OF type] [ON PREBUILT TABLE ...] [physical
 *   properties] [CACHE] [parallel] [BUILD ...] [USING INDEX ...] [REFRESH ...] [FOR UPDATE]
 *   [ENABLE | DISABLE QUERY REWRITE] AS query */
create_mview_log_stmt
    : CREATE MATERIALIZED VIEW VIEW_LOG ON object_name opt_mview_log_options opt_parallel_clause opt_mview_log_with opt_mview_log_new_values
                                    { auto* l = yaccmakenode<_TOracleCreateMaterializedViewLogStmt>(); l->setElements($1.token, $2.token, $3.token, $4.token, $5.token, $6.name, $7.list, $8.node, $9.clause, $10.clause); $$.node = l; }
    ;

opt_mview_log_options
    : mview_log_options             { $$ = $1; }
    | /* empty */                   { $$.list = nullptr; }
    ;

mview_log_options
    : mview_log_option              { $$.list = yaccmakeList1($1.node, true); }
    | mview_log_options mview_log_option
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

mview_log_option
    : physical_attributes_clause    { auto* o = yaccmakenode<_TOracleCreatematerializedviewlog_option>(); o->PhysicalAttributes = $1.node; $$.node = o; }
    | logging_clause                { auto* o = yaccmakenode<_TOracleCreatematerializedviewlog_option>(); o->Logging = $1.node; $$.node = o; }
    | TABLESPACE identifier         { auto* o = yaccmakenode<_TOracleCreatematerializedviewlog_option>(); o->Tablespace = $1.token; o->TablespaceName = $2.token; $$.node = o; }
    | cache_clause                  { auto* o = yaccmakenode<_TOracleCreatematerializedviewlog_option>(); o->Cache = $1.token; $$.node = o; }
    ;

opt_mview_log_with
    : WITH mview_log_with_items     { $$.clause = tokenHolder({$1.token}); $$.clause->Node1 = $2.list; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* ROWID, SEQUENCE (a, b): the items keep the comma in front of them; a column list after an
 * item has none. */
mview_log_with_items
    : mview_log_with_item           { $$.list = yaccmakeList1($1.node, true); }
    | mview_log_with_columns        { $$.list = yaccmakeList1($1.node, true); }
    | mview_log_with_items ',' mview_log_with_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    | mview_log_with_items mview_log_with_columns
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

mview_log_with_item
    : OBJECT ID                     { $$.node = mviewLogWith($1.token, $2.token); }
    | PRIMARY KEY                   { $$.node = mviewLogWith($1.token, $2.token); }
    | ROWID                         { $$.node = mviewLogWith($1.token, nullptr); }
    | SEQUENCE                      { $$.node = mviewLogWith($1.token, nullptr); }
    ;

mview_log_with_columns
    : '(' name_list ')'             { $$.node = mviewLogWith(nullptr, nullptr); auto* w = static_cast<_TOracleCreatematerializedviewlog_withoption*>($$.node); w->LeftParen = $1.token; w->Columns = $2.list; w->RightParen = $3.token; }
    ;

opt_mview_log_new_values
    : INCLUDING NEW VALUES          { $$.clause = tokenHolder({$1.token, $2.token, $3.token}); }
    | EXCLUDING NEW VALUES          { $$.clause = tokenHolder({$1.token, $2.token, $3.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

create_mview_stmt
    : CREATE MATERIALIZED VIEW object_name opt_view_alias_clause opt_of_type_clause opt_prebuilt_clause opt_physical_properties mview_cache_parallel_build opt_using_index_clause opt_mview_refresh opt_mview_for_update opt_query_rewrite AS select_no_with
                                    { auto* v = yaccmakenode<_TOracleCreateMaterializedViewStmt>(); v->setElements($1.token, $2.token, $3.token, $4.name, $5.node, $6.clause, $7.clause, $8.node, $9.clause, $10.node, $11.node, $12.clause, $13.clause, $14.token, $15.node); $$.node = v; }
    ;

opt_of_type_clause
    : OF object_name                { $$.clause = tokenHolder({$1.token}); $$.clause->Node1 = $2.name; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

opt_prebuilt_clause
    : ON PREBUILT TABLE             { $$.clause = tokenHolder({$1.token, $2.token, $3.token}); }
    | ON PREBUILT TABLE WITH REDUCED PRECISION
                                    { $$.clause = tokenHolder({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | ON PREBUILT TABLE WITHOUT REDUCED PRECISION
                                    { $$.clause = tokenHolder({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* Token1 CACHE or NOCACHE, Node1 the parallel clause, Node2 the BUILD holder; nothing when none
 * is written. */
mview_cache_parallel_build
    : opt_cache_clause opt_parallel_clause opt_build_clause
                                    { $$.clause = nullptr; if ($1.token != nullptr || $2.node != nullptr || $3.clause != nullptr) { $$.clause = tokenHolder({$1.token}); $$.clause->Node1 = $2.node; $$.clause->Node2 = $3.clause; } }
    ;

opt_cache_clause
    : cache_clause                  { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_build_clause
    : BUILD IMMEDIATE               { $$.clause = tokenHolder({$1.token, $2.token}); }
    | BUILD DEFERRED                { $$.clause = tokenHolder({$1.token, $2.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

opt_mview_refresh
    : NEVER REFRESH                 { auto* r = yaccmakenode<_TOracleCreate_mv_refresh>(); r->Never = $1.token; r->Refresh = $2.token; $$.node = r; }
    | REFRESH mview_refresh_options { auto* r = yaccmakenode<_TOracleCreate_mv_refresh>(); r->Refresh = $1.token; r->Options = $2.list; $$.node = r; }
    | /* empty */                   { $$.node = nullptr; }
    ;

mview_refresh_options
    : mview_refresh_option          { $$.list = yaccmakeList1($1.node, true); }
    | mview_refresh_options mview_refresh_option
                                    { $$.list = yacclappend($1.list, $2.node, true); }
    ;

mview_refresh_option
    : FAST                          { $$.node = refreshOption({$1.token}, nullptr, nullptr); }
    | COMPLETE                      { $$.node = refreshOption({$1.token}, nullptr, nullptr); }
    | FORCE                         { $$.node = refreshOption({$1.token}, nullptr, nullptr); }
    | ON DEMAND                     { $$.node = refreshOption({$1.token, $2.token}, nullptr, nullptr); }
    | ON COMMIT                     { $$.node = refreshOption({$1.token, $2.token}, nullptr, nullptr); }
    | START WITH expr               { $$.node = refreshOption({$1.token, $2.token}, $3.node, nullptr); }
    | NEXT expr                     { $$.node = refreshOption({$1.token}, $2.node, nullptr); }
    | WITH PRIMARY KEY              { $$.node = refreshOption({$1.token, $2.token, $3.token}, nullptr, nullptr); }
    | WITH ROWID                    { $$.node = refreshOption({$1.token, $2.token}, nullptr, nullptr); }
    | USING rollback_segment_items  { $$.node = refreshOption({$1.token}, nullptr, $2.list); }
    ;

rollback_segment_items
    : rollback_segment_item         { $$.list = yaccmakeList1($1.clause, true); }
    | rollback_segment_items rollback_segment_item
                                    { $$.list = yacclappend($1.list, $2.clause, true); }
    ;

rollback_segment_item
    : DEFAULT ROLLBACK SEGMENT      { $$.clause = tokenHolder({$1.token, $2.token, $3.token}); }
    | DEFAULT MASTER ROLLBACK SEGMENT
                                    { $$.clause = tokenHolder({$1.token, $2.token, $3.token, $4.token}); }
    | DEFAULT LOCAL ROLLBACK SEGMENT
                                    { $$.clause = tokenHolder({$1.token, $2.token, $3.token, $4.token}); }
    | ROLLBACK SEGMENT identifier   { $$.clause = tokenHolder({$1.token, $2.token, $3.token}); }
    | MASTER ROLLBACK SEGMENT identifier
                                    { $$.clause = tokenHolder({$1.token, $2.token, $3.token, $4.token}); }
    | LOCAL ROLLBACK SEGMENT identifier
                                    { $$.clause = tokenHolder({$1.token, $2.token, $3.token, $4.token}); }
    | ENFORCED CONSTRAINTS          { $$.clause = tokenHolder({$1.token, $2.token}); }
    | TRUSTED CONSTRAINTS           { $$.clause = tokenHolder({$1.token, $2.token}); }
    ;

opt_mview_for_update
    : FOR UPDATE                    { $$.clause = tokenHolder({$1.token, $2.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

opt_query_rewrite
    : enable_or_disable QUERY REWRITE
                                    { $$.clause = tokenHolder({$1.token, $2.token, $3.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* FROM and table references -----------------------------------------------------------------
 * FROM table_ref, ...  where a table_ref is a name, a subquery, a join, TABLE (...), XMLTABLE
 * (...) or a PIVOT / UNPIVOT, with its clauses and alias. */
from_clause
    : FROM table_ref_list           { $$.clause = words(-9999, {$1.token}); $$.clause->Node5 = $2.list; }
    ;

table_ref_list
    : table_ref                     { $$.list = yaccmakeList1($1.node, true); }
    | table_ref_list ',' table_ref  { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

table_ref
    : object_name                   { $$.node = tableRef($1.name, nullptr); }
    | object_name table_alias       { $$.node = tableRef($1.name, $2.node); }
    | object_name px_granule_clause { $$.node = tableClauses(tableRef($1.name, nullptr), $2.node, nullptr, nullptr); }
    | object_name px_granule_clause table_alias
                                    { $$.node = tableClauses(tableRef($1.name, $3.node), $2.node, nullptr, nullptr); }
    | object_name px_granule_clause partition_or_sample_clause
                                    { $$.node = tableClauses(tableRef($1.name, nullptr), $2.node, $3.node, nullptr); }
    | object_name px_granule_clause partition_or_sample_clause table_alias
                                    { $$.node = tableClauses(tableRef($1.name, $4.node), $2.node, $3.node, nullptr); }
    | object_name partition_or_sample_clause
                                    { $$.node = tableClauses(tableRef($1.name, nullptr), nullptr, $2.node, nullptr); }
    | object_name partition_or_sample_clause table_alias
                                    { $$.node = tableClauses(tableRef($1.name, $3.node), nullptr, $2.node, nullptr); }
    | object_name flashback_query_clause
                                    { $$.node = tableClauses(tableRef($1.name, nullptr), nullptr, nullptr, $2.node); }
    | select_with_parens opt_partition_extension_clause
                                    { $$.node = subqueryRef($1.node, nullptr, $2.node); }
    | select_with_parens table_alias opt_partition_extension_clause
                                    { $$.node = subqueryRef($1.node, $2.node, $3.node); }
    | joined_table                  { $$ = $1; }
    | '(' joined_table ')' table_alias
                                    { $$.node = nestedJoin($1.token, $2.node, $3.token, $4.node); }
    | table_collection_keyword '(' select_no_parens ')'
                                    { $$.node = collectionRef($1.token, $2.token, $3.node, $4.token, nullptr); }
    | table_collection_keyword '(' select_no_parens ')' table_alias
                                    { $$.node = collectionRef($1.token, $2.token, $3.node, $4.token, $5.node); }
    | table_collection_keyword '(' expr ')'
                                    { $$.node = collectionRef($1.token, $2.token, $3.node, $4.token, nullptr); }
    | table_collection_keyword '(' expr ')' table_alias
                                    { $$.node = collectionRef($1.token, $2.token, $3.node, $4.token, $5.node); }
    | '(' table_collection_keyword '(' expr ')' ')'
                                    { $$.node = collectionRef($2.token, $3.token, $4.node, $5.token, nullptr); }
    | XMLTABLE '(' opaque_format_spec ')'
                                    { $$.node = xmlTableRef($1.token, $2.token, $3.node, $4.token, nullptr); }
    | XMLTABLE '(' opaque_format_spec ')' table_alias
                                    { $$.node = xmlTableRef($1.token, $2.token, $3.node, $4.token, $5.node); }
    | pivot_table_ref               { $$ = $1; }
    ;

table_collection_keyword
    : TABLE                         { $$ = $1; }
    | ONLY                          { $$ = $1; }
    ;

/* The tokens inside XMLTABLE ( ... ), read without the grammar up to the closing parenthesis;
 * reduced without a look-ahead. */
opaque_format_spec
    : /* empty */                   { $$.node = make_Opaque_format_spec(); }
    ;

/* source {PIVOT [XML] (...) | UNPIVOT (...)} [alias] */
pivot_table_ref
    : pivot_source PIVOT pivot_clause
                                    { $$.node = pivotRef($1.node, $2.token, $3.node, nullptr); }
    | pivot_source PIVOT pivot_clause table_alias
                                    { $$.node = pivotRef($1.node, $2.token, $3.node, $4.node); }
    | pivot_source UNPIVOT unpivot_clause
                                    { $$.node = pivotRef($1.node, $2.token, $3.node, nullptr); }
    | pivot_source UNPIVOT unpivot_clause table_alias
                                    { $$.node = pivotRef($1.node, $2.token, $3.node, $4.node); }
    | pivot_source UNPIVOT unpivot_nulls unpivot_clause
                                    { $$.node = pivotRef($1.node, $2.token, $4.node, nullptr); }
    | pivot_source UNPIVOT unpivot_nulls unpivot_clause table_alias
                                    { $$.node = pivotRef($1.node, $2.token, $4.node, $5.node); }
    | '(' pivot_table_ref ')'       { $$ = $2; }
    ;

pivot_source
    : select_with_parens            { $$.node = tableRef($1.node, nullptr); }
    | object_name                   { $$.node = tableRef($1.name, nullptr); }
    | object_name table_alias       { $$.node = tableRef($1.name, $2.node); }
    ;

pivot_clause
    : opt_xml '(' pivot_aggregates FOR pivot_for_columns IN_KW pivot_in_clause ')'
                                    { $$.node = pivotClause($8.token); }
    ;

pivot_aggregates
    : pivot_aggregate_list          { $$ = $1; }
    | '(' pivot_aggregate_list ')'  { $$ = $2; }
    ;

pivot_for_columns
    : object_name                   { $$ = $1; }
    | '(' name_list ')'             { $$ = $2; }
    ;

pivot_in_clause
    : '(' target_list ')'           { $$ = $2; }
    | select_with_parens            { $$ = $1; }
    ;

unpivot_clause
    : opt_xml '(' unpivot_columns FOR pivot_for_columns IN_KW '(' unpivot_in_list ')' ')'
                                    { $$.node = pivotClause($10.token); }
    ;

/* INCLUDE NULLS | EXCLUDE NULLS: words of the clause, written as they stand like its inside. */
unpivot_nulls
    : UNPIVOT_NULLS NULLS           { $$.clause = keywordWords({$1.token, $2.token}); }
    ;

unpivot_columns
    : name_list                     { $$ = $1; }
    | '(' name_list ')'             { $$ = $2; }
    ;

opt_xml
    : XML                           { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

pivot_aggregate_list
    : pivot_aggregate               { $$.list = yaccmakeList1($1.node, true); }
    | pivot_aggregate_list ',' pivot_aggregate
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

pivot_aggregate
    : pivot_aggregate_call          { $$.node = resTarget($1.node, nullptr); }
    | pivot_aggregate_call column_alias
                                    { $$.node = resTarget($1.node, $2.node); }
    ;

pivot_aggregate_call
    : function_call                 { $$.node = yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr); }
    ;

unpivot_in_list
    : unpivot_in_item               { $$ = $1; }
    | unpivot_in_list ',' unpivot_in_item
                                    { $$ = $1; }
    ;

unpivot_in_item
    : unpivot_column opt_unpivot_alias
                                    { $$ = $1; }
    | '(' unpivot_column_list ')' opt_unpivot_alias
                                    { $$ = $1; }
    ;

unpivot_column_list
    : unpivot_column                { $$ = $1; }
    | unpivot_column_list ',' unpivot_column
                                    { $$ = $1; }
    ;

unpivot_column
    : identifier                    { $$.name = yaccmakeAttrFromSourceToken($1.token); }
    ;

opt_unpivot_alias
    : unpivot_alias                 { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

unpivot_alias
    : AS unpivot_alias_value        { $$ = $1; }
    | AS '(' unpivot_alias_value_list ')'
                                    { $$ = $1; }
    ;

unpivot_alias_value_list
    : unpivot_alias_value           { $$ = $1; }
    | unpivot_alias_value_list ',' unpivot_alias_value
                                    { $$ = $1; }
    ;

unpivot_alias_value
    : integer_literal               { $$ = $1; }
    | string_literal                { $$ = $1; }
    ;

/* left [INNER | {LEFT | RIGHT | FULL} [OUTER]] JOIN right {ON cond | USING (columns)}
 * left CROSS JOIN right | left NATURAL JOIN right; joins nest to the left. */
joined_table
    : '(' joined_table ')'          { $$.node = nestedJoin($1.token, $2.node, $3.token, nullptr); }
    | table_ref CROSS JOIN table_ref
                                    { $$.node = wordJoin(JOIN_CROSS, $2.token, $3.token, $1.node, $4.node); }
    | table_ref NATURAL JOIN table_ref
                                    { $$.node = wordJoin(JOIN_NATURAL, $2.token, $3.token, $1.node, $4.node); }
    | table_ref JOIN table_ref join_qualifier
                                    { $$.node = joinExpr(nullptr, $2.token, $1.node, $3.node, $4.node); }
    | table_ref outer_join_type JOIN table_ref join_qualifier
                                    { $$.node = joinExpr($2.clause, $3.token, $1.node, $4.node, $5.node); }
    ;

outer_join_type
    : FULL opt_outer                { $$.clause = joinKind($2.clause ? JOIN_FULLOUTER : JOIN_FULL, $1.token, $2.clause); }
    | LEFT opt_outer                { $$.clause = joinKind($2.clause ? JOIN_LEFTOUTER : JOIN_LEFT, $1.token, $2.clause); }
    | RIGHT opt_outer               { $$.clause = joinKind($2.clause ? JOIN_RIGHTOUTER : JOIN_RIGHT, $1.token, $2.clause); }
    | INNER                         { $$.clause = joinKind(JOIN_INNER, $1.token, nullptr); }
    ;

opt_outer
    : OUTER                         { $$.clause = words(1, {}); $$.clause->Token1 = $1.token; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

join_qualifier
    : USING '(' name_list ')'       { $$.node = joinUsing($1.token, $2.token, $3.list, $4.token); }
    | ON expr                       { $$.node = joinOn($1.token, $2.node); }
    ;

/* {PARTITION | SUBPARTITION} [BY] (expr) [SAMPLE ...] | SAMPLE [BLOCK] (pct) [SEED (n)] */
partition_or_sample_clause
    : sample_clause                 { $$ = $1; }
    | partition_word '(' expr ')'   { $$.node = partitionSample(nullptr, $1.token, nullptr, $2.token, $3.node, $4.token); }
    | partition_word BY '(' expr ')'
                                    { $$.node = partitionSample(nullptr, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | partition_word '(' expr ')' sample_clause
                                    { $$.node = partitionSample($5.node, $1.token, nullptr, $2.token, $3.node, $4.token); }
    | partition_word BY '(' expr ')' sample_clause
                                    { $$.node = partitionSample($6.node, $1.token, $2.token, $3.token, $4.node, $5.token); }
    ;

partition_word
    : PARTITION                     { $$ = $1; }
    | SUBPARTITION                  { $$ = $1; }
    ;

sample_clause
    : SAMPLE '(' expr ')'           { $$.node = sample($1.token, nullptr, $2.token, $3.node, $4.token, nullptr, nullptr, nullptr, nullptr); }
    | SAMPLE BLOCK '(' expr ')'     { $$.node = sample($1.token, $2.token, $3.token, $4.node, $5.token, nullptr, nullptr, nullptr, nullptr); }
    | SAMPLE '(' expr ')' SEED '(' expr ')'
                                    { $$.node = sample($1.token, nullptr, $2.token, $3.node, $4.token, $5.token, $6.token, $7.node, $8.token); }
    | SAMPLE BLOCK '(' expr ')' SEED '(' expr ')'
                                    { $$.node = sample($1.token, $2.token, $3.token, $4.node, $5.token, $6.token, $7.token, $8.node, $9.token); }
    ;

opt_partition_extension_clause
    : partition_extension_clause    { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

/* {PARTITION | SUBPARTITION} (name) | {PARTITION | SUBPARTITION} BY (columns) */
partition_extension_clause
    : partition_word '(' object_name ')'
                                    { $$.node = partitionExtension($1.token, nullptr, $2.token, $3.name, nullptr, $4.token); }
    | partition_word BY '(' qualified_name_list ')'
                                    { $$.node = partitionExtension($1.token, $2.token, $3.token, nullptr, $4.list, $5.token); }
    ;

/* AS OF {SCN | TIMESTAMP} expr | VERSIONS BETWEEN {SCN | TIMESTAMP} expr AND expr */
flashback_query_clause
    : AS OF scn_or_timestamp expr   { $$.node = flashback($1.token, $2.token, nullptr, nullptr, $3.token, $4.node, nullptr, nullptr); }
    | VERSIONS BETWEEN scn_or_timestamp restricted_expr AND restricted_expr
                                    { $$.node = flashback(nullptr, nullptr, $1.token, $2.token, $3.token, $4.node, $5.token, $6.node); }
    ;

scn_or_timestamp
    : SCN                           { $$ = $1; }
    | TIMESTAMP                     { $$ = $1; }
    ;

/* PX_GRANULE (expr, name, name) */
px_granule_clause
    : PX_GRANULE '(' expr ',' IDENT ',' IDENT ')'
                                    { $$.node = pxGranule($1.token, $2.token, $3.node, $4.token, $5.token, $6.token, $7.token, $8.token); }
    ;

/* [AS] alias; AS "alias"; AS a.b; AS UNION */
table_alias
    : AS string_literal             { $$.node = alias($1.token, $2.token, nullptr); }
    | AS dotted_name                { $$.node = alias($1.token, nullptr, $2.list); }
    | identifier                    { $$.node = alias(nullptr, $1.token, nullptr); }
    | string_literal                { $$.node = alias(nullptr, $1.token, nullptr); }
    | AS UNION                      { $$.node = alias($1.token, $2.token, nullptr); }
    ;

dotted_name
    : alias_identifier              { $$.list = yaccmakeList1($1.token, true); }
    | dotted_name '.' alias_identifier
                                    { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, true); }
    ;

/* WHERE cond | WHERE CURRENT OF cursor */
opt_where_clause
    : WHERE expr                    { $$.clause = words(-9999, {$1.token}); $$.clause->Node1 = $2.node; }
    | WHERE CURRENT OF expr         { $$.clause = words(-9999, {$1.token, $2.token, $3.token}); $$.clause->Node1 = $4.node; }
    | /* empty */                   { $$.clause = words(-9999, {}); }
    ;

/* Data types --------------------------------------------------------------------------------
 * type [ [n] ]...  One TKx_TypeName per type; the kind chooses its text form. The array suffixes
 * are a list of integer constants in PtrSlot1, which no text form writes (their brackets are
 * laid out as they stand). */
datatype
    : base_datatype opt_array_suffix
                                    { $$ = $1; $$.typeName->PtrSlot1 = $2.list; }
    ;

opt_array_suffix
    : opt_array_suffix '[' ']'      { $$.list = yacclappend($1.list, makeIntegerNode(nullptr), true); }
    | opt_array_suffix '[' integer_literal ']'
                                    { $$.list = yacclappend($1.list, makeIntegerNode($3.token), true); }
    | /* empty */                   { $$.list = nullptr; }
    ;

base_datatype
    : builtin_datatype              { $$ = $1; }
    | interval_datatype             { $$ = $1; }
    ;

builtin_datatype
    : user_datatype                 { $$ = $1; }
    | numeric_datatype              { $$ = $1; }
    | character_datatype            { $$ = $1; }
    | datetime_datatype             { $$ = $1; }
    | long_raw_datatype             { $$ = $1; }
    | lob_datatype                  { $$ = $1; }
    | rowid_datatype                { $$ = $1; }
    ;

user_datatype
    : identifier_or_bind            { $$.typeName = typeName(lfdGeneric, $1.token, nullptr); }
    | identifier_or_bind '.' identifier_or_bind
                                    { $$.typeName = qualifiedType(attr($1.token, $2.token, yaccmakeList1($3.token, true))); }
    ;

numeric_datatype
    : NUMBER opt_number_precision   { $$.typeName = typeName(lfdnumber, $1.token, $2.clause); }
    | NUMERIC opt_number_precision  { $$.typeName = typeName(lfdNumeric, $1.token, $2.clause); }
    | REAL opt_number_precision     { $$.typeName = typeName(lfdReal, $1.token, $2.clause); }
    | DECIMAL opt_decimal_precision { $$.typeName = typeName(lfddecimal, $1.token, $2.clause); }
    | DEC opt_decimal_precision     { $$.typeName = typeName(lfdDec, $1.token, $2.clause); }
    | FLOAT opt_float_precision     { $$.typeName = typeName(lfdFloat, $1.token, $2.clause); }
    | BINARY_FLOAT                  { $$.typeName = typeName(lfdnumber, $1.token, nullptr); }
    | BINARY_DOUBLE                 { $$.typeName = typeName(lfdnumber, $1.token, nullptr); }
    | INTEGER                       { $$.typeName = typeName(lfdInteger, $1.token, nullptr); }
    | INT_KW                        { $$.typeName = typeName(lfdInt, $1.token, nullptr); }
    | SMALLINT                      { $$.typeName = typeName(lfdSmallint, $1.token, nullptr); }
    | DOUBLE PRECISION              { $$.typeName = typeName(lfdDoublePrecision, $1.token, nullptr); $$.typeName->Set_stTypename2($2.token); }
    ;

/* (p, s) | (*, s) | (p): a precision holder, tokens "(", p, ",", s, ")" or "(", p, ")". */
opt_number_precision
    : '(' integer_literal ',' integer_literal ')'
                                    { $$.clause = precision($1.token, $2.token, $3.token, $4.token, $5.token); }
    | '(' '*' ',' integer_literal ')'
                                    { $$.clause = precision($1.token, $2.token, $3.token, $4.token, $5.token); }
    | '(' integer_literal ')'       { $$.clause = precision($1.token, $2.token, $3.token, nullptr, nullptr); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

opt_decimal_precision
    : '(' integer_literal ',' integer_literal ')'
                                    { $$.clause = precision($1.token, $2.token, $3.token, $4.token, $5.token); }
    | '(' integer_literal ')'       { $$.clause = precision($1.token, $2.token, $3.token, nullptr, nullptr); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

opt_float_precision
    : '(' integer_literal ')'       { $$.clause = precision($1.token, $2.token, $3.token, nullptr, nullptr); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

datetime_datatype
    : DATE                          { $$.typeName = typeName(lfdDate, $1.token, nullptr); }
    | TIMESTAMP                     { $$.typeName = typeName(lfdTimeStamp, $1.token, nullptr); }
    | TIMESTAMP '(' integer_literal ')'
                                    { $$.typeName = typeName(lfdTimeStamp, $1.token, precision($2.token, $3.token, $4.token, nullptr, nullptr)); }
    | TIMESTAMP WITH TIME ZONE      { $$.typeName = typeName(lfdTimeStampWithTZ, $1.token, nullptr); timeZone($$.typeName, $2.token, nullptr, $3.token, $4.token); }
    | TIMESTAMP '(' integer_literal ')' WITH TIME ZONE
                                    { $$.typeName = typeName(lfdTimeStampWithTZ, $1.token, precision($2.token, $3.token, $4.token, nullptr, nullptr)); timeZone($$.typeName, $5.token, nullptr, $6.token, $7.token); }
    | TIMESTAMP WITH LOCAL TIME ZONE
                                    { $$.typeName = typeName(lfdTimeStampWithLTZ, $1.token, nullptr); timeZone($$.typeName, $2.token, $3.token, $4.token, $5.token); }
    | TIMESTAMP '(' integer_literal ')' WITH LOCAL TIME ZONE
                                    { $$.typeName = typeName(lfdTimeStampWithLTZ, $1.token, precision($2.token, $3.token, $4.token, nullptr, nullptr)); timeZone($$.typeName, $5.token, $6.token, $7.token, $8.token); }
    ;

long_raw_datatype
    : LONG                          { $$.typeName = typeName(lfdLong, $1.token, nullptr); }
    | RAW                           { $$.typeName = typeName(lfdRaw, $1.token, nullptr); }
    | RAW '(' integer_literal ')'   { $$.typeName = typeName(lfdRaw, $1.token, precision($2.token, $3.token, $4.token, nullptr, nullptr)); }
    | LONG RAW                      { $$.typeName = typeName(lfdLongRaw, $1.token, nullptr); $$.typeName->Set_stTypename2($2.token); }
    ;

lob_datatype
    : BLOB                          { $$.typeName = typeName(lfdBlob, $1.token, nullptr); }
    | CLOB                          { $$.typeName = typeName(lfdClob, $1.token, nullptr); }
    | NCLOB                         { $$.typeName = typeName(lfdNClob, $1.token, nullptr); }
    | BFILE                         { $$.typeName = typeName(lfdBfile, $1.token, nullptr); }
    ;

rowid_datatype
    : UROWID                        { $$.typeName = typeName(lfdURowid, $1.token, nullptr); }
    | UROWID '(' integer_literal ')'
                                    { $$.typeName = typeName(lfdURowid, $1.token, precision($2.token, $3.token, $4.token, nullptr, nullptr)); }
    ;

/* CHAR [VARYING] (n [BYTE | CHAR]) [CHARACTER SET name] and the other character types */
character_datatype
    : character_type_keyword '(' integer_literal opt_length_semantics ')' opt_character_set_clause
                                    { $$.typeName = characterType($1.clause, $2.token, $3.token, $4.token, $5.token, $6.clause); }
    | character_type_keyword opt_character_set_clause
                                    { $$.typeName = characterType($1.clause, nullptr, nullptr, nullptr, nullptr, $2.clause); }
    ;

character_type_keyword
    : CHAR_KW opt_varying           { $$.clause = typeWord(lfdChar, $1.token, $2.token, nullptr); }
    | NCHAR opt_varying             { $$.clause = typeWord(lfdNchar, $1.token, $2.token, nullptr); }
    | NVARCHAR2                     { $$.clause = typeWord(lfdNvarchar2, $1.token, nullptr, nullptr); }
    | VARCHAR2                      { $$.clause = typeWord(lfdVarchar2, $1.token, nullptr, nullptr); }
    | VARCHAR                       { $$.clause = typeWord(lfdVarchar, $1.token, nullptr, nullptr); }
    | CHARACTER opt_varying         { $$.clause = typeWord(lfdCharacter, $1.token, $2.token, nullptr); }
    | NATIONAL CHARACTER opt_varying
                                    { $$.clause = typeWord(lfdNationalCharacter, $2.token, $3.token, $1.token); }
    | NATIONAL CHAR_KW opt_varying  { $$.clause = typeWord(lfdNationalChar, $2.token, $3.token, $1.token); }
    ;

opt_varying
    : VARYING                       { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_length_semantics
    : BYTE                          { $$ = $1; }
    | CHAR_KW                       { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_character_set_clause
    : CHARACTER SET identifier      { $$.clause = words(-9999, {}); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; $$.clause->Token3 = $3.token; }
    | /* empty */                   { $$.clause = words(-9999, {}); }
    ;

/* INTERVAL YEAR [(p)] TO MONTH | INTERVAL DAY [(p)] TO SECOND [(s)] */
interval_datatype
    : INTERVAL YEAR TO MONTH        { $$.typeName = intervalType(lfdIntervalYTM, $1.token, $2.token, nullptr, $3.token, $4.token, nullptr); }
    | INTERVAL YEAR '(' integer_literal ')' TO MONTH
                                    { $$.typeName = intervalType(lfdIntervalYTM, $1.token, $2.token, precision($3.token, $4.token, $5.token, nullptr, nullptr), $6.token, $7.token, nullptr); }
    | INTERVAL DAY TO SECOND        { $$.typeName = intervalType(lfdIntervalDTS, $1.token, $2.token, nullptr, $3.token, $4.token, nullptr); }
    | INTERVAL DAY '(' integer_literal ')' TO SECOND
                                    { $$.typeName = intervalType(lfdIntervalDTS, $1.token, $2.token, precision($3.token, $4.token, $5.token, nullptr, nullptr), $6.token, $7.token, nullptr); }
    | INTERVAL DAY TO SECOND '(' integer_literal ')'
                                    { $$.typeName = intervalType(lfdIntervalDTS, $1.token, $2.token, nullptr, $3.token, $4.token, precision($5.token, $6.token, $7.token, nullptr, nullptr)); }
    | INTERVAL DAY '(' integer_literal ')' TO SECOND '(' integer_literal ')'
                                    { $$.typeName = intervalType(lfdIntervalDTS, $1.token, $2.token, precision($3.token, $4.token, $5.token, nullptr, nullptr), $6.token, $7.token, precision($8.token, $9.token, $10.token, nullptr, nullptr)); }
    ;

/* Expressions and conditions ------------------------------------------------------------------
 * expr: every operator form, AND, OR, NOT and the predicates; restricted_expr: no logical
 * operator and no predicate (the bounds of BETWEEN). */
expr
    : expr '+' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '-' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '*' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '/' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '%' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '^' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr CONCAT_OP expr           { $$.node = yaccmakeA_Expr(Expr_ConcatenationOP, $2.token, $1.node, $3.node); }
    | expr '<' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '>' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '=' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr COMPARE_OP expr          { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr OPERATOR expr            { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | OPERATOR expr                 { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | expr OPERATOR %prec PREC_POSTFIX
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, nullptr); }
    | '+' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '%' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '^' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | PRIOR expr                    { $$.node = yaccmakeA_Expr(Expr_Other, $1.token, nullptr, $2.node); }
    | expr TYPECAST datatype        { $$.node = typecast($1.node, $2.token, $3.typeName); }
    | expr OUTER_JOIN               { $$.node = yaccmakeA_Expr(Expr_OuterJoin, $2.token, $1.node, nullptr); }
    | expr AT TIME ZONE primary_expr
                                    { markKeywords({$3.token, $4.token}); $$.node = exprWithRaw(Expr_AtTimeZone, $2.token, $1.node, $5.node, {$2.token, $3.token, $4.token}); }
    | expr AT LOCAL                 { markKeyword($3.token); $$.node = exprWithRaw(Expr_DatetimeAtLocal, nullptr, $1.node, nullptr, {$2.token, $3.token}); }
    | expr DAY TO SECOND            { $$.node = exprWithRaw(Expr_DayToSecond, $2.token, $1.node, nullptr, {$2.token, $3.token, $4.token}); }
    | expr YEAR TO MONTH            { $$.node = exprWithRaw(Expr_YearToMonth, $2.token, $1.node, nullptr, {$2.token, $3.token, $4.token}); }
    | expr AND expr                 { $$.node = yaccmakeA_Expr(Expr_AND, $2.token, $1.node, $3.node); }
    | expr OR expr                  { $$.node = yaccmakeA_Expr(Expr_OR, $2.token, $1.node, $3.node); }
    | NOT expr                      { $$.node = yaccmakeA_Expr(Expr_NOT, $1.token, nullptr, $2.node); }
    | expr LIKE expr                { $$.node = yaccmakeA_Expr(Expr_Like, $2.token, $1.node, $3.node); }
    | expr LIKE expr ESCAPE expr    { $$.node = yaccmakeA_Expr(Expr_Like, $2.token, $1.node, yaccmakeA_Expr(Expr_Escape, $4.token, $3.node, $5.node)); }
    | expr NOT LIKE expr %prec LIKE { $$.node = exprWithRaw(Expr_NotLike, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | expr NOT LIKE expr ESCAPE expr
                                    { $$.node = exprWithRaw(Expr_NotLike, $2.token, $1.node, yaccmakeA_Expr(Expr_Escape, $5.token, $4.node, $6.node), {$2.token, $3.token}); }
    | expr IS NULL_KW               { $$.node = exprWithRaw(Expr_IsNull, nullptr, $1.node, nullptr, {$2.token, $3.token}); }
    | expr IS NOT NULL_KW           { $$.node = exprWithRaw(Expr_IsNotNull, nullptr, $1.node, nullptr, {$2.token, $3.token, $4.token}); }
    | expr IS A_SET SET             { $$.node = isASet($1.node, {$2.token, $3.token, $4.token}); }
    | expr IS NOT A_SET SET         { $$.node = isASet($1.node, {$2.token, $3.token, $4.token, $5.token}); }
    | expr BETWEEN restricted_expr AND restricted_expr %prec BETWEEN
                                    { $$.node = yaccmakeA_Expr(Expr_Between, $2.token, $1.node, yaccmakeA_Expr(Expr_BetweenTo, $4.token, $3.node, $5.node)); }
    | expr NOT BETWEEN restricted_expr AND restricted_expr %prec BETWEEN
                                    { $$.node = exprWithRaw(Expr_NotBetween, $2.token, $1.node, yaccmakeA_Expr(Expr_BetweenTo, $5.token, $4.node, $6.node), {$2.token, $3.token}); }
    | expr IN_KW in_target          { $$.node = yaccmakeA_Expr(Expr_In, $2.token, $1.node, $3.node); }
    | expr NOT IN_KW in_target      { $$.node = exprWithRaw(Expr_NotIn, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | expr comparison_operator quantifier select_with_parens
                                    { $$.node = quantified($1.node, $2.token, $3.clause, yaccmakeA_Expr(Expr_subquery, nullptr, $4.node, nullptr)); }
    | expr comparison_operator quantifier '(' multi_expr_list ')'
                                    { $$.node = quantified($1.node, $2.token, $3.clause, parenthesis($4.token, $5.list, $6.token)); }
    | expr comparison_operator quantifier '(' expr ')'
                                    { $$.node = quantified($1.node, $2.token, $3.clause, parenthesis($4.token, $5.node, $6.token)); }
    | expr IS OF '(' of_type_list ')'
                                    { $$.node = isOfType($1.node, {$2.token, $3.token}, $4.token, $5.list, $6.token); }
    | expr IS OF TYPE '(' of_type_list ')'
                                    { $$.node = isOfType($1.node, {$2.token, $3.token, $4.token}, $5.token, $6.list, $7.token); }
    | expr IS NOT OF '(' of_type_list ')'
                                    { $$.node = isOfType($1.node, {$2.token, $3.token, $4.token}, $5.token, $6.list, $7.token); }
    | expr IS NOT OF TYPE '(' of_type_list ')'
                                    { $$.node = isOfType($1.node, {$2.token, $3.token, $4.token, $5.token}, $6.token, $7.list, $8.token); }
    | expr MEMBER OF expr %prec OF  { $$.node = exprWithRaw(Expr_memberOf, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | expr NOT MEMBER OF expr %prec OF
                                    { $$.node = exprWithRaw(Expr_NotMemberOf, $3.token, $1.node, $5.node, {$2.token, $3.token, $4.token}); }
    | expr SUBMULTISET OF expr %prec OF
                                    { $$.node = exprWithRaw(Expr_submultiset, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | primary_expr                  { $$ = $1; }
    | multi_column_condition        { $$ = $1; }
    ;

restricted_expr
    : restricted_expr '+' restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '-' restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '*' restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '/' restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '%' restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '^' restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr CONCAT_OP restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_ConcatenationOP, $2.token, $1.node, $3.node); }
    | restricted_expr '<' restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr '>' restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr '=' restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr COMPARE_OP restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr OPERATOR restricted_expr
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | OPERATOR restricted_expr      { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | restricted_expr OPERATOR %prec PREC_POSTFIX
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, nullptr); }
    | '+' restricted_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' restricted_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '%' restricted_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '^' restricted_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | restricted_expr '%' %prec PREC_POSTFIX
                                    { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | restricted_expr '^' %prec PREC_POSTFIX
                                    { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | PRIOR expr                    { $$.node = yaccmakeA_Expr(Expr_Other, $1.token, nullptr, $2.node); }
    | restricted_expr TYPECAST datatype
                                    { $$.node = typecast($1.node, $2.token, $3.typeName); }
    | restricted_expr OUTER_JOIN    { $$.node = yaccmakeA_Expr(Expr_OuterJoin, $2.token, $1.node, nullptr); }
    | restricted_expr AT TIME ZONE primary_expr
                                    { markKeywords({$3.token, $4.token}); $$.node = exprWithRaw(Expr_AtTimeZone, $2.token, $1.node, $5.node, {$2.token, $3.token, $4.token}); }
    | restricted_expr AT LOCAL      { markKeyword($3.token); $$.node = exprWithRaw(Expr_DatetimeAtLocal, nullptr, $1.node, nullptr, {$2.token, $3.token}); }
    | primary_expr                  { $$ = $1; }
    ;

/* (a, b) IN (...), (a, b) = (...), (a, b) OVERLAPS (...) */
multi_column_condition
    : '(' multi_expr_list ')' IN_KW in_target
                                    { $$.node = yaccmakeA_Expr(Expr_In, $4.token, parenthesis($1.token, $2.list, $3.token), $5.node); }
    | '(' multi_expr_list ')' NOT IN_KW in_target
                                    { $$.node = exprWithRaw(Expr_NotIn, $4.token, parenthesis($1.token, $2.list, $3.token), $6.node, {$4.token, $5.token}); }
    | '(' multi_expr_list ')' comparison_operator select_with_parens
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' multi_expr_list ')' comparison_operator quantifier select_with_parens
                                    { $$.node = quantified(parenthesis($1.token, $2.list, $3.token), $4.token, $5.clause, yaccmakeA_Expr(Expr_subquery, nullptr, $6.node, nullptr)); }
    | '(' multi_expr_list ')' comparison_operator '(' multi_expr_list ')'
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), parenthesis($5.token, $6.list, $7.token)); }
    | '(' multi_expr_list ')' comparison_operator quantifier '(' multi_expr_list ')'
                                    { $$.node = quantified(parenthesis($1.token, $2.list, $3.token), $4.token, $5.clause, parenthesis($6.token, $7.list, $8.token)); }
    | '(' multi_expr_list ')' OVERLAPS '(' multi_expr_list ')'
                                    { $$.node = yaccmakeA_Expr(Expr_Other, $4.token, parenthesis($1.token, $2.list, $3.token), parenthesis($5.token, $6.list, $7.token)); }
    ;

multi_expr_list
    : expr_list ',' expr            { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

comparison_operator
    : OPERATOR                      { $$ = $1; }
    | single_char_operator          { $$ = $1; }
    | COMPARE_OP                    { $$ = $1; }
    ;

single_char_operator
    : '+' { $$ = $1; } | '-' { $$ = $1; } | '*' { $$ = $1; } | '/' { $$ = $1; } | '%' { $$ = $1; }
    | '^' { $$ = $1; } | '<' { $$ = $1; } | '>' { $$ = $1; } | '=' { $$ = $1; }
    ;

quantifier
    : ANY                           { $$.clause = quantifier(1, $1.token); }
    | SOME                          { $$.clause = quantifier(2, $1.token); }
    | ALL                           { $$.clause = quantifier(3, $1.token); }
    ;

of_type_list
    : of_type_item                  { $$.list = yaccmakeList1($1.clause, true); }
    | of_type_list ',' of_type_item { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, true); }
    ;

of_type_item
    : object_name                   { $$.clause = words(-9999, {}); $$.clause->Node1 = $1.name; }
    | ONLY object_name              { $$.clause = words(-9999, {}); $$.clause->Node1 = $2.name; $$.clause->Token1 = $1.token; }
    ;

in_target
    : select_with_parens            { $$.node = yaccmakeA_Expr(Expr_subquery, nullptr, $1.node, nullptr); }
    | '(' in_value_list ')'         { $$.node = parenthesis($1.token, $2.list, $3.token); }
    | object_name                   { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, $1.name, nullptr); }
    | string_literal                { $$.node = yaccmakeAttrExprFromColId($1.token); }
    | integer_literal               { $$.node = yaccmakeAttrExprFromColId($1.token); }
    ;

in_value_list
    : in_value                      { $$.list = yaccmakeList1($1.node, true); }
    | in_value_list ',' in_value    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

in_value
    : expr                          { $$ = $1; }
    | '(' multi_expr_list ')'       { $$.node = parenthesis($1.token, $2.list, $3.token); }
    ;

primary_expr
    : object_name                   { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, $1.name, nullptr); }
    | keyword_column_name           { $$.node = yaccmakeAttrExprFromColId($1.token); }
    | identifier '.' '*'            { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, attr($1.token, $2.token, yaccmakeList1($3.token, true)), nullptr); }
    | literal                       { $$.node = yaccmakeA_Expr(Expr_Const, nullptr, $1.node, nullptr); }
    | function_call                 { $$.node = yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr); }
    | function_call '.' identifier  { $3.token->SetSeparatorToken($2.token); $$.node = yaccmakeA_Expr(Expr_FuncCall, $3.token, $1.node, nullptr); }
    | '(' expr ')'                  { $$.node = parenthesis($1.token, $2.node, $3.token); }
    | select_with_parens            { $$.node = yaccmakeA_Expr(Expr_subquery, nullptr, $1.node, nullptr); }
    | EXISTS select_with_parens     { $$.node = yaccmakeA_Expr(Expr_Exists, $1.token, nullptr, $2.node); }
    | MULTISET select_with_parens   { $$.node = yaccmakeA_Expr(Expr_Exists, $1.token, nullptr, $2.node); }
    | CURSOR select_with_parens     { $$.node = yaccmakeA_Expr(Expr_Cursor, $1.token, nullptr, $2.node); }
    | case_expr                     { $$ = $1; }
    | model_cell_ref                { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, $1.name, nullptr); }
    | object_access                 { $$ = $1; }
    ;

/* Keywords that name a column in an expression although identifier does not take them. */
keyword_column_name
    : DEFERRABLE                    { $$ = $1; asName($1.token); }
    | MAXVALUE                      { $$ = $1; asName($1.token); }
    | MINVALUE                      { $$ = $1; asName($1.token); }
    | LEFT                          { $$ = $1; asName($1.token); }
    | FULL                          { $$ = $1; asName($1.token); }
    | TYPE                          { $$ = $1; asName($1.token); }
    ;

/* f(x).m(...).n(...) [.attr] */
object_access
    : function_call '.' method_name '(' ')'
                                    { $$.node = objectAccess(yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr), $2.token, $3.token, $4.token, nullptr, $5.token); }
    | function_call '.' method_name '(' expr_list ')'
                                    { $$.node = objectAccess(yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr), $2.token, $3.token, $4.token, $5.list, $6.token); }
    | object_access '.' method_name '(' ')'
                                    { $$.node = chainMethod($1.node, $2.token, $3.token, $4.token, nullptr, $5.token); }
    | object_access '.' method_name '(' expr_list ')'
                                    { $$.node = chainMethod($1.node, $2.token, $3.token, $4.token, $5.list, $6.token); }
    | object_access '.' identifier  { $$.node = memberAttribute($1.node, $2.token, $3.token); }
    ;

method_name
    : IDENT                         { $$ = $1; }
    | EXTRACT                       { $$ = $1; }
    ;

expr_list
    : expr                          { $$.list = yaccmakeList1($1.node, true); }
    | expr_list ',' expr            { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

func_arg_list
    : expr                          { $$.list = yaccmakeList1($1.node, true); }
    | RIGHT                         { $$.list = yaccmakeList1(yaccmakeAttrExprFromColId($1.token), true); }
    | func_arg_list ',' expr        { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    | func_arg_list ',' RIGHT       { $$.list = appendRight($1.list, $2.token, $3.token); }
    ;

/* EXTRACT (field FROM source) and TRIM ([char FROM] source) arguments */
extract_source
    : datetime_field FROM expr      { markKeyword($1.token); $$.node = yaccmakeA_Expr(Expr_Other, $2.token, yaccmakeExprFromConst($1.token, T_Ident), $3.node); }
    | /* empty */                   { $$.node = nullptr; }
    ;

datetime_field
    : YEAR { $$ = $1; } | MONTH { $$ = $1; } | DAY { $$ = $1; } | HOUR { $$ = $1; }
    | MINUTE { $$ = $1; } | SECOND { $$ = $1; } | TIMEZONE_HOUR { $$ = $1; }
    | TIMEZONE_MINUTE { $$ = $1; } | TIMEZONE_REGION { $$ = $1; } | TIMEZONE_ABBR { $$ = $1; }
    ;

trim_source
    : expr FROM expr                { $$.node = yaccmakeA_Expr(Expr_Other, $2.token, $1.node, $3.node); }
    | expr                          { $$ = $1; }
    ;

/* CASE [operand] WHEN ... THEN ... [ELSE ...] END */
case_expr
    : CASE case_operand when_clause_list else_clause END
                                    { $$.node = caseExpr($1.token, $2.node, $3.list, $4.clause, $5.token); }
    ;

case_operand
    : expr                          { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

when_clause_list
    : when_clause                   { $$.list = yaccmakeList1($1.node, true); }
    | when_clause_list when_clause  { $$.list = yacclappend($1.list, $2.node, true); }
    ;

when_clause
    : WHEN expr THEN expr           { $$.node = caseWhen($1.token, $2.node, $3.token, $4.node); }
    ;

else_clause
    : ELSE expr                     { $$.clause = words(-9999, {}); $$.clause->Node1 = $2.node; $$.clause->Token1 = $1.token; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* Names and function calls --------------------------------------------------------------------
 * a | * | a.b | a.b.* | a.b.c... | name@link | name@! */
object_name
    : identifier                    { $$.name = attr($1.token, nullptr, nullptr); }
    | '*'                           { $$.name = attr($1.token, nullptr, nullptr); }
    | identifier '.' name_part      { $$.name = attr($1.token, $2.token, yaccmakeList1($3.token, true)); }
    | keyword_name_part '.' name_part
                                    { $$.name = attr($1.token, $2.token, yaccmakeList1($3.token, true)); }
    | identifier '.' name_part '.' '*'
                                    { $$.name = attr($1.token, $2.token, tokenPair($3.token, $4.token, $5.token)); }
    | identifier '.' name_part '.' qualified_identifier
                                    { $$.name = attr($1.token, $2.token, tokenTail($3.token, $4.token, $5.list)); }
    | keyword_name_part '.' name_part '.' qualified_identifier
                                    { $$.name = attr($1.token, $2.token, tokenTail($3.token, $4.token, $5.list)); }
    | object_name '@' object_name   { $$.name = dbLink($1.name, $2.token, $3.name); }
    | object_name '@' '!'           { $$.name = dbLink($1.name, $2.token, attr($3.token, nullptr, nullptr)); }
    ;

name_part
    : identifier                    { $$ = $1; }
    | keyword_name_part             { $$ = $1; }
    ;

keyword_name_part
    : FULL                          { $$ = $1; asName($1.token); }
    | LEFT                          { $$ = $1; asName($1.token); }
    | UNION                         { $$ = $1; asName($1.token); }
    | TYPE                          { $$ = $1; asName($1.token); }
    | RIGHT                         { $$ = $1; asName($1.token); }
    ;

qualified_identifier
    : identifier                    { $$.list = yaccmakeList1($1.token, true); }
    | keyword_name_part             { $$.list = yaccmakeList1($1.token, true); }
    | qualified_identifier '.' identifier
                                    { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, true); }
    | qualified_identifier '.' '*'  { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, true); }
    ;

call_name
    : function_name                 { $$ = $1; }
    ;

function_name
    : function_name_identifier      { $$.name = attr($1.token, nullptr, nullptr); $$.name->GetRawTokens()->Add($1.token); }
    | identifier '.' function_name_identifier
                                    { $$.name = attr($1.token, $2.token, yaccmakeList1($3.token, true)); }
    | identifier '.' name_part '.' function_name_identifier
                                    { $$.name = attr($1.token, $2.token, tokenPair($3.token, $4.token, $5.token)); }
    | object_name '@' object_name   { $$.name = dbLink($1.name, $2.token, $3.name); }
    ;

/* name ( [ALL | DISTINCT] args | * ) [analytic clause] */
function_call
    : call_name '(' ')' analytic_clause
                                    { $$.node = call($1.name, $2.token, nullptr, nullptr, $3.token, $4.node); }
    | call_name '(' func_arg_list ')' analytic_clause
                                    { $$.node = call($1.name, $2.token, nullptr, $3.list, $4.token, $5.node); }
    | call_name '(' ALL func_arg_list ')' analytic_clause
                                    { $$.node = call($1.name, $2.token, $3.token, $4.list, $5.token, $6.node); }
    | call_name '(' DISTINCT func_arg_list ')' analytic_clause
                                    { $$.node = call($1.name, $2.token, $3.token, $4.list, $5.token, $6.node); }
    | call_name '(' '*' ')' analytic_clause
                                    { $$.node = call($1.name, $2.token, $3.token, nullptr, $4.token, $5.node); }
    | first_last_value_name '(' expr ')' analytic_clause
                                    { $$.node = call(attr($1.token, nullptr, nullptr), $2.token, nullptr, yaccmakeList1($3.node, true), $4.token, $5.node); }
    | first_last_value_name '(' expr IGNORE NULLS ')' analytic_clause
                                    { $$.node = ignoreNulls(call(attr($1.token, nullptr, nullptr), $2.token, nullptr, yaccmakeList1($3.node, true), $6.token, $7.node), $4.token, $5.token); }
    | special_function              { $$ = $1; }
    ;

first_last_value_name
    : LAST_VALUE                    { $$ = $1; }
    | FIRST_VALUE                   { $$ = $1; }
    ;

/* OVER ( [PARTITION BY ...] [ORDER BY ... [ROWS | RANGE ...]] ), KEEP ( DENSE_RANK FIRST |
 * LAST ORDER BY ... ) [OVER (...)], WITHIN GROUP ( ORDER BY ... ) [OVER ( PARTITION BY ... )] */
analytic_clause
    : over_clause                   { $$ = $1; }
    | keep_clause                   { $$.node = keep($1.node, nullptr); }
    | keep_clause over_clause       { $$.node = keep($1.node, $2.node); }
    | WITHIN GROUP '(' order_by_clause ')'
                                    { $$.node = withinGroup($1.token, $2.token, $3.token, $4.clause, $5.token, nullptr); }
    | WITHIN GROUP '(' order_by_clause ')' OVER '(' PARTITION BY expr_list ')'
                                    { $$.node = withinGroup($1.token, $2.token, $3.token, $4.clause, $5.token, over($6.token, $7.token, $8.token, $9.token, $10.list, nullptr, nullptr, $11.token)); }
    | /* empty */                   { $$.node = nullptr; }
    ;

over_clause
    : OVER '(' ')'                  { $$.node = over($1.token, $2.token, nullptr, nullptr, nullptr, nullptr, nullptr, $3.token); }
    | OVER '(' PARTITION BY expr_list ')'
                                    { $$.node = over($1.token, $2.token, $3.token, $4.token, $5.list, nullptr, nullptr, $6.token); }
    | OVER '(' PARTITION BY expr_list order_by_clause windowing_clause ')'
                                    { $$.node = over($1.token, $2.token, $3.token, $4.token, $5.list, $6.clause, $7.clause, $8.token); }
    | OVER '(' order_by_clause windowing_clause ')'
                                    { $$.node = over($1.token, $2.token, nullptr, nullptr, nullptr, $3.clause, $4.clause, $5.token); }
    ;

/* KEEP ( DENSE_RANK FIRST | LAST ORDER BY ... ) */
keep_clause
    : KEEP '(' DENSE_RANK FIRST order_by_clause ')'
                                    { $$.node = keepClause($1.token, $2.token, $3.token, $4.token, $5.clause, $6.token); }
    | KEEP '(' DENSE_RANK LAST order_by_clause ')'
                                    { $$.node = keepClause($1.token, $2.token, $3.token, $4.token, $5.clause, $6.token); }
    ;

windowing_clause
    : window_unit window_frame_preceding
                                    { $$.clause = windowFrame($1.token, $2.clause); }
    | window_unit window_frame_between
                                    { $$.clause = windowFrame($1.token, $2.clause); }
    | window_unit window_frame_following
                                    { $$.clause = windowFrame($1.token, $2.clause); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

window_unit
    : ROWS                          { $$ = $1; }
    | RANGE                         { $$ = $1; }
    ;

window_frame_preceding
    : UNBOUNDED PRECEDING           { $$.clause = frameWords({$1.token, $2.token}, nullptr); }
    | literal PRECEDING             { $$.clause = frameWords({$2.token}, $1.node); }
    | CURRENT ROW                   { $$.clause = frameWords({$1.token, $2.token}, nullptr); }
    ;

window_frame_following
    : UNBOUNDED FOLLOWING           { $$.clause = frameWords({$1.token, $2.token}, nullptr); }
    | literal FOLLOWING             { $$.clause = frameWords({$2.token}, $1.node); }
    ;

window_frame_between
    : BETWEEN window_lower_bound AND window_upper_bound
                                    { $$.clause = frameBetween($1.token, $2.clause, $3.token, $4.clause); }
    ;

window_lower_bound
    : UNBOUNDED PRECEDING           { $$.clause = frameWords({$1.token, $2.token}, nullptr); }
    | literal PRECEDING             { $$.clause = frameWords({$2.token}, $1.node); }
    | literal FOLLOWING             { $$.clause = frameWords({$2.token}, $1.node); }
    | CURRENT ROW                   { $$.clause = frameWords({$1.token, $2.token}, nullptr); }
    ;

window_upper_bound
    : UNBOUNDED FOLLOWING           { $$.clause = frameWords({$1.token, $2.token}, nullptr); }
    | literal PRECEDING             { $$.clause = frameWords({$2.token}, $1.node); }
    | literal FOLLOWING             { $$.clause = frameWords({$2.token}, $1.node); }
    | CURRENT ROW                   { $$.clause = frameWords({$1.token, $2.token}, nullptr); }
    ;

/* Built-in functions with a syntax of their own. */
special_function
    : EXTRACT '(' extract_source ')'
                                    { $$.node = special($1.token, $2.token, fntExtract, $4.token); setSingleArg($$.node, $3.node); }
    | EXTRACT '(' expr_list ')'     { $$.node = extractCall($1.token, $2.token, $3.list, $4.token); }
    | TRIM '(' BOTH trim_source ')' { $$.node = trimCall($1.token, $2.token, $3.token, $4.node, $5.token); }
    | TRIM '(' LEADING trim_source ')'
                                    { $$.node = trimCall($1.token, $2.token, $3.token, $4.node, $5.token); }
    | TRIM '(' TRAILING trim_source ')'
                                    { $$.node = trimCall($1.token, $2.token, $3.token, $4.node, $5.token); }
    | TRIM '(' trim_source ')'      { $$.node = trimCall($1.token, $2.token, nullptr, $3.node, $4.token); }
    | CAST '(' expr AS datatype ')' { $$.node = castCall($1.token, $2.token, $3.node, $4.token, $5.typeName, $6.token); }
    | CAST '(' MULTISET select_with_parens AS datatype ')'
                                    { $$.node = castCall($1.token, $2.token, yaccmakeA_Expr(Expr_Exists, $3.token, nullptr, $4.node), $5.token, $6.typeName, $7.token); }
    | XMLQUERY '(' string_literal RETURNING identifier ')'
                                    { $$.node = xmlQuery($1.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr, $4.token, $5.token, $6.token); }
    | XMLQUERY '(' string_literal identifier expr RETURNING identifier ')'
                                    { $$.node = xmlQuery($1.token, $2.token, $3.token, $4.token, nullptr, nullptr, $5.node, $6.token, $7.token, $8.token); }
    | XMLQUERY '(' string_literal identifier BY VALUE expr RETURNING identifier ')'
                                    { $$.node = xmlQuery($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.node, $8.token, $9.token, $10.token); }
    | XMLSERIALIZE '(' xml_content_kind expr xml_serialize_as xml_encoding_clause xml_version_clause xml_indent_clause xml_defaults_clause ')'
                                    { $$.node = xmlSerialize($1.token, $2.token, $3.token, $4.node, $5.clause, $6.clause, $7.clause, $8.clause, $9.clause, $10.token); }
    | XMLELEMENT '(' expr xml_element_content ')'
                                    { $$.node = xmlElement($1.token, $2.token, $3.node, nullptr, nullptr, $4.clause, $5.token); }
    | XMLELEMENT '(' expr ',' xml_attributes_clause xml_element_content ')'
                                    { $$.node = xmlElement($1.token, $2.token, $3.node, $4.token, $5.clause, $6.clause, $7.token); }
    | XMLROOT '(' expr ',' VERSION xml_version_value xml_standalone_clause ')'
                                    { $$.node = xmlRoot($1.token, $2.token, $3.node, $4.token, $5.token, $6.clause, $7.clause, $8.token); }
    | TRANSLATE '(' expr USING identifier ')'
                                    { $$.node = translateUsing($1.token, $2.token, $3.node, $4.token, $5.token, $6.token); }
    | TRANSLATE '(' expr ',' expr ',' expr ')'
                                    { $$.node = translateCall($1.token, $2.token, $3.node, $4.token, $5.node, $6.token, $7.node, $8.token); }
    | XMLAGG '(' func_arg_list opt_order_by ')'
                                    { $$.node = call(attr($1.token, nullptr, nullptr), $2.token, nullptr, $3.list, $5.token, nullptr); }
    ;

xml_content_kind
    : CONTENT                       { $$ = $1; }
    | DOCUMENT                      { $$ = $1; }
    ;

xml_serialize_as
    : AS datatype                   { $$.clause = words(-9999, {}); $$.clause->Token1 = $1.token; $$.clause->Node1 = $2.typeName; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

xml_encoding_clause
    : ENCODING string_literal       { $$.clause = tokenHolder({$1.token, $2.token}); }
    | ENCODING identifier           { $$.clause = tokenHolder({$1.token, $2.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

xml_version_clause
    : VERSION string_literal        { $$.clause = tokenHolder({$1.token, $2.token}); }
    | VERSION identifier            { $$.clause = tokenHolder({$1.token, $2.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* SIZE reaches the grammar as a name; after INDENT and before "=" the token feed gives it as
 * SIZE (oraclecontextwords.h). */
xml_indent_clause
    : NO INDENT                     { $$.clause = tokenHolder({$1.token, $2.token}); $$.clause->Int1 = 1; }
    | INDENT                        { $$.clause = tokenHolder({nullptr, $1.token}); $$.clause->Int1 = 2; }
    | INDENT SIZE '=' integer_literal
                                    { $$.clause = tokenHolder({nullptr, $1.token, $2.token, $3.token, $4.token}); $$.clause->Int1 = 2; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

xml_defaults_clause
    : HIDE DEFAULTS                 { $$.clause = tokenHolder({$1.token, $2.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

xml_attributes_clause
    : XMLATTRIBUTES '(' target_list ')'
                                    { $$.clause = tokenHolder({$1.token, $2.token, $4.token}); $$.clause->Node5 = $3.list; }
    ;

xml_element_content
    : ',' target_list               { $$.clause = tokenHolder({$1.token}); $$.clause->Node5 = $2.list; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* VERSION 'n' | VERSION NO VALUE */
xml_version_value
    : string_literal                { $$.clause = tokenHolder({$1.token}); }
    | NO VALUE                      { $$.clause = tokenHolder({$1.token, $2.token}); }
    ;

/* , STANDALONE {YES | NO | NO VALUE}; YES comes as a name. */
xml_standalone_clause
    : ',' STANDALONE identifier     { $$.clause = tokenHolder({$1.token, $2.token, $3.token}); }
    | ',' STANDALONE NO             { $$.clause = tokenHolder({$1.token, $2.token, $3.token}); }
    | ',' STANDALONE NO VALUE       { $$.clause = tokenHolder({$1.token, $2.token, $3.token, $4.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* Select list ---------------------------------------------------------------------------------
 * item [[AS] alias], ...  The item's expression has no logical operator or predicate; "=" in
 * it is an assignment. */
target_list
    : target_item                   { $$.list = yaccmakeList1($1.node, true); }
    | target_list ',' target_item   { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, true); }
    ;

target_item
    : target_expr column_alias      { $$.node = resTarget($1.node, $2.node); }
    | target_expr                   { $$.node = resTarget($1.node, nullptr); }
    ;

column_alias
    : AS string_literal             { $$.node = alias($1.token, $2.token, nullptr); }
    | AS dotted_name                { $$.node = alias($1.token, nullptr, $2.list); }
    | dotted_name                   { $$.node = alias(nullptr, nullptr, $1.list); }
    ;

target_expr
    : target_expr '+' target_expr   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | target_expr '-' target_expr   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | target_expr '*' target_expr   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | target_expr '/' target_expr   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | target_expr CONCAT_OP target_expr
                                    { $$.node = yaccmakeA_Expr(Expr_ConcatenationOP, $2.token, $1.node, $3.node); }
    | target_expr '<' target_expr   { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | target_expr '>' target_expr   { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | target_expr COMPARE_OP target_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | target_expr '=' target_expr   { $$.node = yaccmakeA_Expr(Expr_Assign, $2.token, $1.node, $3.node); }
    | target_expr OPERATOR target_expr
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | OPERATOR target_expr          { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | '+' target_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' target_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | PRIOR target_expr             { $$.node = yaccmakeA_Expr(Expr_Other, $1.token, nullptr, $2.node); }
    | CONNECT_BY_ROOT target_expr   { $$.node = yaccmakeA_Expr(Expr_Other, $1.token, nullptr, $2.node); }
    | target_expr AT TIME ZONE primary_expr
                                    { markKeywords({$3.token, $4.token}); $$.node = exprWithRaw(Expr_AtTimeZone, $2.token, $1.node, $5.node, {$2.token, $3.token, $4.token}); }
    | target_expr AT LOCAL          { markKeyword($3.token); $$.node = exprWithRaw(Expr_DatetimeAtLocal, nullptr, $1.node, nullptr, {$2.token, $3.token}); }
    | target_expr DAY TO SECOND     { $$.node = exprWithRaw(Expr_DayToSecond, $2.token, $1.node, nullptr, {$2.token, $3.token, $4.token}); }
    | target_expr YEAR TO MONTH     { $$.node = exprWithRaw(Expr_YearToMonth, $2.token, $1.node, nullptr, {$2.token, $3.token, $4.token}); }
    | target_expr MULTISET EXCEPT opt_distinct target_expr %prec EXCEPT
                                    { $$.node = exprWithRaw(Expr_MultisetExcept, $2.token, $1.node, $5.node, {$2.token, $3.token}); }
    | target_expr MULTISET INTERSECT opt_distinct target_expr %prec INTERSECT
                                    { $$.node = exprWithRaw(Expr_MultisetIntersect, $2.token, $1.node, $5.node, {$2.token, $3.token}); }
    | target_expr MULTISET UNION opt_distinct target_expr %prec UNION
                                    { $$.node = exprWithRaw(Expr_MultisetUnion, $2.token, $1.node, $5.node, {$2.token, $3.token}); }
    | primary_expr                  { $$ = $1; }
    ;

/* Literals ------------------------------------------------------------------------------------ */
integer_literal
    : INTEGER_LITERAL               { $$ = $1; }
    ;

numeric_literal
    : REAL_LITERAL                  { $$ = $1; }
    ;

string_literal
    : STRING_LITERAL                { $$ = $1; }
    ;

interval_value
    : string_literal                { $$ = $1; }
    | integer_literal               { $$ = $1; }
    ;

literal
    : integer_literal               { $$.node = constant(T_Integer, $1.token, {$1.token}); }
    | numeric_literal               { $$.node = constant(T_Float, $1.token, {$1.token}); }
    | string_literal                { $$.node = constant(T_String, $1.token, {$1.token}); }
    | NULL_KW                       { $$.node = constant(T_Null, $1.token, {$1.token}); }
    | DATE string_literal           { $$.node = constant(T_OracleDate, $2.token, {$1.token, $2.token}); }
    | TIMESTAMP string_literal      { $$.node = constant(T_OracleTimeStamp, $2.token, {$1.token, $2.token}); }
    | INTERVAL interval_value YEAR interval_leading_precision interval_year_to_month_end
                                    { $$.node = intervalLiteral(T_OracleIntervalYear, $1.token, $2.token, $3.token, $4.clause, $5.clause); }
    | INTERVAL interval_value MONTH interval_leading_precision interval_year_to_month_end
                                    { $$.node = intervalLiteral(T_OracleIntervalMonth, $1.token, $2.token, $3.token, $4.clause, $5.clause); }
    | INTERVAL interval_value DAY interval_leading_precision interval_day_to_second_end
                                    { $$.node = intervalLiteral(T_OracleIntervalDay, $1.token, $2.token, $3.token, $4.clause, $5.clause); }
    | INTERVAL interval_value HOUR interval_leading_precision interval_day_to_second_end
                                    { $$.node = intervalLiteral(T_OracleIntervalHour, $1.token, $2.token, $3.token, $4.clause, $5.clause); }
    | INTERVAL interval_value MINUTE interval_leading_precision interval_day_to_second_end
                                    { $$.node = intervalLiteral(T_OracleIntervalMinute, $1.token, $2.token, $3.token, $4.clause, $5.clause); }
    | INTERVAL interval_value SECOND interval_second_precision interval_day_to_second_end
                                    { $$.node = intervalLiteral(T_OracleIntervalSecond, $1.token, $2.token, $3.token, $4.clause, $5.clause); }
    | BIND_VARIABLE INDICATOR BIND_VARIABLE
                                    { $$.node = constant(T_BindV, nullptr, {$1.token, $2.token, $3.token}); }
    | BIND_VARIABLE BIND_VARIABLE   { $$.node = constant(T_BindV, nullptr, {$1.token, $2.token}); }
    ;

interval_leading_precision
    : '(' integer_literal ')'       { $$.clause = qualifier({$1.token, $2.token, $3.token}, $2.token, nullptr, false); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

interval_second_precision
    : '(' integer_literal ')'       { $$.clause = qualifier({$1.token, $2.token, $3.token}, $2.token, nullptr, true); }
    | '(' integer_literal ',' integer_literal ')'
                                    { $$.clause = qualifier({$1.token, $2.token, $3.token, $4.token, $5.token}, $2.token, $4.token, true); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

interval_year_to_month_end
    : TO YEAR                       { $$.clause = fieldEnd({$1.token, $2.token}, 1, false, nullptr); }
    | TO MONTH                      { $$.clause = fieldEnd({$1.token, $2.token}, 2, false, nullptr); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

interval_day_to_second_end
    : TO DAY                        { $$.clause = fieldEnd({$1.token, $2.token}, 3, true, nullptr); }
    | TO HOUR                       { $$.clause = fieldEnd({$1.token, $2.token}, 4, true, nullptr); }
    | TO MINUTE                     { $$.clause = fieldEnd({$1.token, $2.token}, 5, true, nullptr); }
    | TO SECOND                     { $$.clause = fieldEnd({$1.token, $2.token}, 6, true, nullptr); }
    | TO SECOND '(' integer_literal ')'
                                    { $$.clause = fieldEnd({$1.token, $2.token, $3.token, $4.token, $5.token}, 6, true, $4.token); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* Identifiers and the keywords usable as names -------------------------------------------------
 * A keyword in none of the groups below is reserved: it can name nothing. */
simple_name
    : identifier                    { $$ = $1; }
    ;

identifier
    : IDENT                         { $$ = $1; }
    | BIND_VARIABLE                 { $$ = $1; }
    | INT_KW                        { $$ = $1; }
    | DATE                          { $$ = $1; }
    | unreserved_name_keyword       { $$ = $1; asName($1.token); }
    | type_name_keyword             { $$ = $1; asName($1.token); }
    ;

identifier_or_bind
    : IDENT                         { $$ = $1; }
    | BIND_VARIABLE                 { $$ = $1; }
    | unreserved_name_keyword       { $$ = $1; asName($1.token); }
    ;

function_name_identifier
    : IDENT                         { $$ = $1; }
    | BIND_VARIABLE                 { $$ = $1; }
    | unreserved_keyword            { $$ = $1; }
    | predicate_or_join_keyword     { $$ = $1; }
    ;

alias_identifier
    : IDENT                         { $$ = $1; }
    | BIND_VARIABLE                 { $$ = $1; }
    | unreserved_name_keyword       { $$ = $1; asName($1.token); }
    | type_name_keyword             { $$ = $1; asName($1.token); }
    | predicate_or_join_keyword     { $$ = $1; asName($1.token); }
    | alias_only_keyword            { $$ = $1; asName($1.token); }
    ;

unreserved_name_keyword
    : unreserved_keyword            { $$ = $1; }
    | LAST_VALUE                    { $$ = $1; }
    | FIRST_VALUE                   { $$ = $1; }
    ;

/* The keyword groups, each listed once in alphabetical order (SIZE, which the lexer hands over
 * as a name, is left out). A word in none of them is reserved. */
unreserved_keyword
    : plsql_unreserved_keyword { $$ = $1; }
    | ACCESS { $$ = $1; }
    | ACTION { $$ = $1; }
    | AFTER { $$ = $1; }
    | AGGREGATE { $$ = $1; }
    | ASSIGN { $$ = $1; }
    | ASSOCIATE { $$ = $1; }
    | AUTHID { $$ = $1; }
    | AUTONOMOUS_TRANSACTION { $$ = $1; }
    | BEFORE { $$ = $1; }
    | BINARY_INTEGER { $$ = $1; }
    | BLOCK { $$ = $1; }
    | BODY { $$ = $1; }
    | BOTH { $$ = $1; }
    | BUFFER_POOL { $$ = $1; }
    | BUILD { $$ = $1; }
    | BULK_EXCEPTIONS { $$ = $1; }
    | BULK_ROWCOUNT { $$ = $1; }
    | BY { $$ = $1; }
    | BYTE { $$ = $1; }
    | CACHE { $$ = $1; }
    | CHECKPOINT { $$ = $1; }
    | CHUNK { $$ = $1; }
    | CLOSE { $$ = $1; }
    | CLUSTER { $$ = $1; }
    | COLLECT { $$ = $1; }
    | COLUMN { $$ = $1; }
    | COLUMNS { $$ = $1; }
    | COMMENT { $$ = $1; }
    | COMMIT { $$ = $1; }
    | COMPLETE { $$ = $1; }
    | COMPOUND { $$ = $1; }
    | CONSTANT { $$ = $1; }
    | CONSTRAINTS { $$ = $1; }
    | CONTENT { $$ = $1; }
    | CONTINUE { $$ = $1; }
    | COUNT { $$ = $1; }
    | CUBE { $$ = $1; }
    | CURRENT { $$ = $1; }
    | CURRVAL { $$ = $1; }
    | CYCLE { $$ = $1; }
    | DATABASE { $$ = $1; }
    | DAY { $$ = $1; }
    | DDL { $$ = $1; }
    | DEFAULTS { $$ = $1; }
    | DEFERRED { $$ = $1; }
    | DEMAND { $$ = $1; }
    | DENSE_RANK { $$ = $1; }
    | DETERMINISTIC { $$ = $1; }
    | DIMENSION { $$ = $1; }
    | DIRECT_LOAD { $$ = $1; }
    | DISASSOCIATE { $$ = $1; }
    | DOCUMENT { $$ = $1; }
    | DOUBLE { $$ = $1; }
    | EACH { $$ = $1; }
    | EDITIONING { $$ = $1; }
    | ENCRYPT { $$ = $1; }
    | ENFORCED { $$ = $1; }
    | ERRORS { $$ = $1; }
    | ERROR_CODE { $$ = $1; }
    | ERROR_INDEX { $$ = $1; }
    | ESCAPE { $$ = $1; }
    | EXCEPT { $$ = $1; }
    | EXCEPTION_INIT { $$ = $1; }
    | EXCLUDING { $$ = $1; }
    | EXCLUSIVE { $$ = $1; }
    | EXEC { $$ = $1; }
    | EXECUTE { $$ = $1; }
    | EXIT { $$ = $1; }
    | EXTENT { $$ = $1; }
    | EXTERNAL { $$ = $1; }
    | EXTRACT { $$ = $1; }
    | FALSE_KW { $$ = $1; }
    | FAST { $$ = $1; }
    | FETCH { $$ = $1; }
    | FILE { $$ = $1; }
    | FIRST { $$ = $1; }
    | FOLLOWING { $$ = $1; }
    | FORCE { $$ = $1; }
    | FOUND { $$ = $1; }
    | FREELIST { $$ = $1; }
    | FREELISTS { $$ = $1; }
    | FREEPOOLS { $$ = $1; }
    | FUNCTION { $$ = $1; }
    | GO { $$ = $1; }
    | GROUPING { $$ = $1; }
    | GROUPS { $$ = $1; }
    | HEAP { $$ = $1; }
    | HOUR { $$ = $1; }
    | ID { $$ = $1; }
    | IF { $$ = $1; }
    | IGNORE { $$ = $1; }
    | IMMEDIATE { $$ = $1; }
    | INCLUDING { $$ = $1; }
    | INCREMENT { $$ = $1; }
    | INDEXTYPE { $$ = $1; }
    | INDICATOR { $$ = $1; }
    | INDICES { $$ = $1; }
    | INITIAL { $$ = $1; }
    | INITRANS { $$ = $1; }
    | INSERT { $$ = $1; }
    | INSTEAD { $$ = $1; }
    | INTERVAL { $$ = $1; }
    | INVALIDATE { $$ = $1; }
    | ISOLATION { $$ = $1; }
    | ISOPEN { $$ = $1; }
    | KEY { $$ = $1; }
    | LANGUAGE { $$ = $1; }
    | LAST { $$ = $1; }
    | LEADING { $$ = $1; }
    | LESS { $$ = $1; }
    | LEVEL { $$ = $1; }
    | LIMIT { $$ = $1; }
    | LIMITED { $$ = $1; }
    | LISTS { $$ = $1; }
    | LOCK { $$ = $1; }
    | LOCKED { $$ = $1; }
    | LOG { $$ = $1; }
    | MAP { $$ = $1; }
    | MAPPING { $$ = $1; }
    | MATCH { $$ = $1; }
    | MATCHED { $$ = $1; }
    | MATERIALIZED { $$ = $1; }
    | MAX { $$ = $1; }
    | MAXTRANS { $$ = $1; }
    | MEASURES { $$ = $1; }
    | MEMBER { $$ = $1; }
    | MERGE { $$ = $1; }
    | MIN { $$ = $1; }
    | MINING { $$ = $1; }
    | MINUTE { $$ = $1; }
    | MOD { $$ = $1; }
    | MODE { $$ = $1; }
    | MONITORING { $$ = $1; }
    | MONTH { $$ = $1; }
    | NAME { $$ = $1; }
    | NATIONAL { $$ = $1; }
    | NESTED { $$ = $1; }
    | NEVER { $$ = $1; }
    | NEW { $$ = $1; }
    | NEXT { $$ = $1; }
    | NEXTVAL { $$ = $1; }
    | NOMAPPING { $$ = $1; }
    | NOMONITORING { $$ = $1; }
    | NOTFOUND { $$ = $1; }
    | NULLS { $$ = $1; }
    | OBJECT { $$ = $1; }
    | OF { $$ = $1; }
    | OFF { $$ = $1; }
    | OLD { $$ = $1; }
    | OPERATIONS { $$ = $1; }
    | OPERATOR_KW { $$ = $1; }
    | OPTION { $$ = $1; }
    | ORGANIZATION { $$ = $1; }
    | OTHERS { $$ = $1; }
    | OUT_KW { $$ = $1; }
    | OUTER { $$ = $1; }
    | OVERLAPS { $$ = $1; }
    | OWN { $$ = $1; }
    | PACKAGE { $$ = $1; }
    | PARALLEL_ENABLE { $$ = $1; }
    | PARAMETERS { $$ = $1; }
    | PARENT { $$ = $1; }
    | PARTIAL { $$ = $1; }
    | PARTITIONS { $$ = $1; }
    | PCTFREE { $$ = $1; }
    | PCTTHRESHOLD { $$ = $1; }
    | PCTUSED { $$ = $1; }
    | PCTVERSION { $$ = $1; }
    | PIPE { $$ = $1; }
    | PIPELINED { $$ = $1; }
    | PRAGMA { $$ = $1; }
    | PREBUILT { $$ = $1; }
    | PRECEDING { $$ = $1; }
    | PRECISION { $$ = $1; }
    | PRESERVE { $$ = $1; }
    | PX_GRANULE { $$ = $1; }
    | QUERY { $$ = $1; }
    | RANGE { $$ = $1; }
    | READ { $$ = $1; }
    | RECORD { $$ = $1; }
    | RECYCLE { $$ = $1; }
    | REDUCED { $$ = $1; }
    | REF { $$ = $1; }
    | REFRESH { $$ = $1; }
    | REJECT { $$ = $1; }
    | RELIES_ON { $$ = $1; }
    | REPLACE { $$ = $1; }
    | RESTRICT { $$ = $1; }
    | RESTRICT_REFERENCES { $$ = $1; }
    | RESULT { $$ = $1; }
    | RESULT_CACHE { $$ = $1; }
    | REVOKE { $$ = $1; }
    | REWRITE { $$ = $1; }
    | ROLLBACK { $$ = $1; }
    | ROLLUP { $$ = $1; }
    | ROWCOUNT { $$ = $1; }
    | ROWS { $$ = $1; }
    | ROWTYPE { $$ = $1; }
    | RULES { $$ = $1; }
    | RUN { $$ = $1; }
    | SAMPLE { $$ = $1; }
    | SAVE { $$ = $1; }
    | SCHEMA { $$ = $1; }
    | SECOND { $$ = $1; }
    | SEED { $$ = $1; }
    | SEQUENCE { $$ = $1; }
    | SERIALIZABLE { $$ = $1; }
    | SERIALLY_REUSABLE { $$ = $1; }
    | SESSION { $$ = $1; }
    | SETS { $$ = $1; }
    | SHARE { $$ = $1; }
    | SIBLINGS { $$ = $1; }
    | SKIP { $$ = $1; }
    | SPACE { $$ = $1; }
    | SQL { $$ = $1; }
    | STANDALONE { $$ = $1; }
    | STATEMENT { $$ = $1; }
    | STATIC { $$ = $1; }
    | STATISTICS { $$ = $1; }
    | STORAGE { $$ = $1; }
    | STORE { $$ = $1; }
    | STRING { $$ = $1; }
    | SUBMULTISET { $$ = $1; }
    | SUBTYPE { $$ = $1; }
    | SYSDATE { $$ = $1; }
    | SYSTEM { $$ = $1; }
    | TABLES { $$ = $1; }
    | TEMP { $$ = $1; }
    | TEMPORARY { $$ = $1; }
    | THAN { $$ = $1; }
    | THEN { $$ = $1; }
    | TRAILING { $$ = $1; }
    | TRANSACTION { $$ = $1; }
    | TRIGGER { $$ = $1; }
    | TRIGGERS { $$ = $1; }
    | TRIM { $$ = $1; }
    | TRUNCATE { $$ = $1; }
    | TRUSTED { $$ = $1; }
    | TYPECAST { $$ = $1; }
    | UNBOUNDED { $$ = $1; }
    | UNLIMITED { $$ = $1; }
    | USE { $$ = $1; }
    | VALUE { $$ = $1; }
    | VARYING { $$ = $1; }
    | VIEW { $$ = $1; }
    | WAIT { $$ = $1; }
    | WITHOUT { $$ = $1; }
    | WORK { $$ = $1; }
    | WRITE { $$ = $1; }
    | XML { $$ = $1; }
    | YEAR { $$ = $1; }
    | ZONE { $$ = $1; }
    ;

plsql_unreserved_keyword
    : ARROW { $$ = $1; }
    | C { $$ = $1; }
    | CALL { $$ = $1; }
    | CONSTRUCTOR { $$ = $1; }
    | DECLARE { $$ = $1; }
    | ELSIF { $$ = $1; }
    | FINAL { $$ = $1; }
    | GOTO { $$ = $1; }
    | INSTANTIABLE { $$ = $1; }
    | JAVA { $$ = $1; }
    | LOOP { $$ = $1; }
    | MASTER { $$ = $1; }
    | NATURALN { $$ = $1; }
    | NOCOPY { $$ = $1; }
    | OID { $$ = $1; }
    | OVERRIDING { $$ = $1; }
    | REFERENCING { $$ = $1; }
    | ROWID { $$ = $1; }
    | ROWNUM { $$ = $1; }
    | SELF { $$ = $1; }
    | UNDER { $$ = $1; }
    ;

type_name_keyword
    : CHAR_KW { $$ = $1; }
    | CHARACTER { $$ = $1; }
    | DEC { $$ = $1; }
    | DECIMAL { $$ = $1; }
    | EXCEPTION { $$ = $1; }
    | FLOAT { $$ = $1; }
    | INTEGER { $$ = $1; }
    | NCHAR { $$ = $1; }
    | NUMERIC { $$ = $1; }
    | REAL { $$ = $1; }
    | ROW { $$ = $1; }
    | SMALLINT { $$ = $1; }
    | TIME { $$ = $1; }
    | TIMESTAMP { $$ = $1; }
    | VARCHAR { $$ = $1; }
    | VARCHAR2 { $$ = $1; }
    ;

predicate_or_join_keyword
    : BETWEEN { $$ = $1; }
    | FULL { $$ = $1; }
    | IS { $$ = $1; }
    | JOIN { $$ = $1; }
    | LEFT { $$ = $1; }
    | LIKE { $$ = $1; }
    | RIGHT { $$ = $1; }
    ;

alias_only_keyword
    : ARRAY { $$ = $1; }
    | AS { $$ = $1; }
    | AT { $$ = $1; }
    | BEGIN { $$ = $1; }
    | BFILE { $$ = $1; }
    | BITMAP { $$ = $1; }
    | BLOB { $$ = $1; }
    | CASCADE { $$ = $1; }
    | CAST { $$ = $1; }
    | CLOB { $$ = $1; }
    | COMMITTED { $$ = $1; }
    | CONSTRAINT { $$ = $1; }
    | CURSOR { $$ = $1; }
    | DEFERRABLE { $$ = $1; }
    | END { $$ = $1; }
    | EXISTS { $$ = $1; }
    | GLOBAL { $$ = $1; }
    | INNER { $$ = $1; }
    | INT_KW { $$ = $1; }
    | LOB { $$ = $1; }
    | MAXVALUE { $$ = $1; }
    | MINVALUE { $$ = $1; }
    | NCLOB { $$ = $1; }
    | NOCACHE { $$ = $1; }
    | NOCYCLE { $$ = $1; }
    | NOFORCE { $$ = $1; }
    | NOMAXVALUE { $$ = $1; }
    | NOMINVALUE { $$ = $1; }
    | NOORDER { $$ = $1; }
    | NVARCHAR2 { $$ = $1; }
    | ONLY { $$ = $1; }
    | OPEN { $$ = $1; }
    | PLS_INTEGER { $$ = $1; }
    | POSITIVE { $$ = $1; }
    | POSITIVEN { $$ = $1; }
    | PRIMARY { $$ = $1; }
    | PRIOR { $$ = $1; }
    | PURGE { $$ = $1; }
    | RETURN { $$ = $1; }
    | RETURNING { $$ = $1; }
    | REVERSE { $$ = $1; }
    | SAVEPOINT { $$ = $1; }
    | SOME { $$ = $1; }
    | TYPE { $$ = $1; }
    | UROWID { $$ = $1; }
    | USING { $$ = $1; }
    | VALUES { $$ = $1; }
    | VARRAY { $$ = $1; }
    | WHEN { $$ = $1; }
    | WHILE { $$ = $1; }
    ;
