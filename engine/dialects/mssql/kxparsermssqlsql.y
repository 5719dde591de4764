/* The SQL Server grammar (also the generic dialect's). The parser tables and the action routine
 * are rebuilt from this file by tools/lrgen; edit here.
 *
 * One parse accepts one statement, optionally followed by ';'. Every statement is wrapped in a
 * _TMssqlStmt; the wrapper of the parsed statement becomes the root node. Terminals are the
 * token names of mssql_keywords.txt; single characters stand for themselves.
 *
 * Built so far: the statement spine (block, RETURN, BREAK, CONTINUE, the error statement),
 * operator expressions and their precedence, qualified names, the name classes, literals,
 * system variables, and queries: query blocks with DISTINCT, TOP, INTO, FROM, WHERE, GROUP BY, HAVING
 * and ORDER BY with OFFSET and FETCH, set operations, parenthesised queries, table names,
 * derived tables, aliases, table hints, joins, APPLY, the OPTION clause, the WITH prefix of
 * common table expressions, the FOR clauses (also FOR JSON), COMPUTE, GROUP BY items with their
 * grouping forms, window frames, WITHIN GROUP after a call,
 * TABLESAMPLE, VALUES, table-valued functions, PIVOT and UNPIVOT, the full-text tables, OPENXML,
 * OPENROWSET and CHANGETABLE; the data-changing statements INSERT, BULK INSERT, UPDATE, DELETE and
 * MERGE with their OUTPUT and RETURNING clauses and WITH prefixes, WRITETEXT and UPDATETEXT;
 * control of flow (IF, WHILE, TRY ... CATCH, GOTO, labels, WAITFOR, RECEIVE), GO, USE, PRINT,
 * REVERT, BEGIN TRANSACTION, RAISERROR, the pass-through statements, the Service Broker
 * conversations, DECLARE, DEALLOCATE, and CREATE or ALTER PROCEDURE, FUNCTION and TRIGGER;
 * CREATE TABLE with its column and table constraints, ALTER TABLE, CREATE INDEX and CREATE or
 * ALTER VIEW; SET, FETCH, OPEN and CLOSE, GRANT, the DROP statements, CREATE TYPE, CREATE
 * STATISTICS, TRUNCATE TABLE, THROW, ENABLE and DISABLE TRIGGER, COMMIT, ROLLBACK and SAVE, and
 * the statements held as raw tokens (DROP of other objects, UPDATE STATISTICS, ALTER INDEX, the
 * ALTER, CREATE and other stubs).
 */

%{
#include "dialects/mssql/kxparsermssqlsql.h"
#include "dialects/mssql/mssqldmlnodes.h"
#include "dialects/mssql/mssqlflownodes.h"
#include "dialects/mssql/mssqlroutinenodes.h"
#include "dialects/mssql/mssqlstmtnodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_parsenodes_ddlclause.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
%}

/* Fifteen shift-reduce conflicts, all resolved by shifting as yacc does:
 * - RETURN before SELECT returns the query, rather than ending before a SELECT statement;
 * - CAST, TRY_CAST, CONVERT, EXTRACT, CONTAINS, FREETEXT, PERCENTILE_CONT, PERCENTILE_DISC,
 *   TRY_PARSE and OPENDATASOURCE before '(' start their special forms, not a call of a name
 *   that happens to be a keyword usable as a name (ten conflicts);
 * - f(*) is a call with the "*" argument, not a call of the name "*";
 * - after "a OPERATOR" (in expr and in restricted_expr) a THEN is a name, the right operand,
 *   because THEN is also a keyword usable as a name and has no precedence; so CASE WHEN a
 *   OPERATOR THEN ... does not parse, while WHEN a OPERATOR b THEN ... does (two conflicts);
 * - in the type list of IS OF, s.t is the user type t of schema s (one conflict).
 * Nineteen more come with the query rules, also resolved by shifting:
 * - '(' after RETURN, after a function name, after a postfix OPERATOR (in an expression or in
 *   a restricted expression) and after a trailing ',' of the select list continues the current
 *   statement (a call, an operand, a subquery), rather than starting a parenthesised query
 *   statement (five conflicts);
 * - ')' after '(' paren_query wraps the query once more, so ((SELECT 1)) is one query node with
 *   two pairs of parentheses, not a query inside a parenthesised expression (one conflict);
 * - UNION after a trailing ',' of the select list is read as a column name (one conflict);
 * - JOIN, LEFT, RIGHT, FULL and OUTER after a postfix OPERATOR are read as its right operand,
 *   in an expression and in a restricted expression: a join after an ON condition ending in a
 *   postfix operator needs parentheses around the condition (ten conflicts);
 * - '(' after a table name, with or without alias, starts its table hints, not a parenthesised
 *   query statement (two conflicts).
 * Nine more come with the WITH prefix of common table expressions, also resolved by shifting:
 * - WITH after a statement that can itself go on with WITH continues that statement: the table
 *   hints of a table name, with or without alias, WITH CUBE or ROLLUP after GROUP BY, and the
 *   options of EXECUTE and EXECUTE AS (seven conflicts), so a WITH statement after one of them
 *   needs a ';' in between;
 * - WITH after RETURN starts the returned query, not a statement after a bare RETURN (one
 *   conflict);
 * - ';' after a statement inside a block ends that statement, so the ';' of ;WITH there belongs
 *   to the statement before it (one conflict).
 * Four more come with FOR XML: '(' after RAW, PATH, ROOT or XMLSCHEMA starts its name, not a
 * parenthesised query statement after the clause (four conflicts).
 * Twelve more come with GROUP BY items and the remaining table sources, also resolved by
 * shifting:
 * - ROLLUP and CUBE before '(' in a GROUP BY item start their grouping form, not a call of a
 *   function of that name (two conflicts);
 * - OPENXML, OPENROWSET, CONTAINSTABLE, FREETEXTTABLE and CHANGETABLE before '(' in FROM start
 *   their table source, not a table-valued function of that name (five conflicts);
 * - '(' after the alias of a derived table (with or without AS) starts its column names, not a
 *   parenthesised query statement (two conflicts);
 * - WITH after a TABLESAMPLE clause (with or without alias) starts its table hints, and WITH
 *   after OPENXML ( ... ) starts its schema, not a WITH statement (three conflicts).
 * One more with the parenthesised table source: ')' after '(' paren_query in FROM wraps the
 * query once more, so FROM ((SELECT 1)) is a derived table in two pairs of parentheses, not a
 * parenthesised table whose table is a derived table (one conflict).
 * Two more come with window frames, also resolved by shifting: RANGE is no keyword of the lexer,
 * so a name after a postfix OPERATOR that ends a sort item inside OVER (in an expression and in a
 * restricted expression) is read as its right operand, not as RANGE starting the frame (two
 * conflicts).
 * Two more with WITHIN GROUP and FOR JSON, also resolved by shifting: WITHIN after a call's ')'
 * starts WITHIN GROUP, not an alias named WITHIN (one conflict); '(' after ROOT of FOR JSON starts
 * its name, as with FOR XML (one conflict).
 * Seven more come with the data-changing statements, also resolved by shifting:
 * - '(' after an INSERT target, with or without its WITH hints, starts its column list, not a
 *   parenthesised query as the inserted data: INSERT INTO t (SELECT 1) does not parse, while
 *   INSERT INTO t SELECT 1 does (two conflicts);
 * - '(' after OUTPUT ... INTO target starts the target's column names, not a parenthesised query
 *   as the inserted data (one conflict);
 * - WITH after BULK INSERT t FROM 'f' starts its options, and WITH after a DELETE target starts
 *   its table hints, not a WITH statement after them (two conflicts);
 * - OUTPUT after a postfix OPERATOR is read as its right operand, in an expression and in a
 *   restricted expression, as THEN is: UPDATE t SET a = b OPERATOR OUTPUT ... needs parentheses
 *   around the value (two conflicts).
 * Forty-one more come with control of flow, declarations, the batch and Service Broker
 * statements and the routines, also resolved by shifting:
 * - ELSE after IF c statement belongs to the innermost IF, with a general condition and with
 *   an UPDATE() test (two conflicts);
 * - '(' after a data type that may take a length (a name, CHAR and the other character words,
 *   DEC, DECIMAL, FLOAT, NUMBER, NUMERIC, TIMESTAMP, XML) starts that length, not a
 *   parenthesised query statement after DECLARE @v type (nine conflicts); '(' after RAISERROR n
 *   starts its message, and '(' after SEND ... MESSAGE TYPE m starts the message body (two);
 * - WITH continues the statement before it where that statement can go on with WITH: BEGIN
 *   TRAN [name] (WITH MARK), BEGIN DIALOG (its options, after ON CONTRACT or without it), END
 *   CONVERSATION @h, RAISERROR (...), REVERT, and a TIMESTAMP type with or without length (WITH
 *   TIME ZONE); a WITH statement after them needs a ';' in between (eight conflicts);
 * - VARYING after CHAR, CHARACTER, BINARY, NATIONAL CHAR and NATIONAL CHARACTER belongs to the
 *   type, so @p char VARYING is the type CHAR VARYING, not a VARYING parameter (five conflicts);
 * - OUT and READONLY after a postfix OPERATOR are read as its right operand, as OUTPUT is, in an
 *   expression and in a restricted expression (four conflicts);
 * - ';' after the body of a procedure or trigger whose last statement already took its ';', or
 *   after AS with no body, starts ;WITH, as in a block, so CREATE PROC p AS SELECT 1;; and
 *   CREATE PROC p AS; do not parse (eleven conflicts).
 * Forty-one more come with the table, index and view definitions, also resolved by shifting
 * (the '(' and WITH TIME ZONE after a data type, counted above, hold for column definitions too):
 * - '(' after IDENTITY, after REFERENCES t (column and table level, with and without FOREIGN
 *   KEY) and after ON name of a storage clause or an index continues the definition (arguments,
 *   reference columns, partition columns), not a parenthesised query statement after it (six
 *   conflicts);
 * - CONSTRAINT, CHECK and DEFAULT after a column's data type (with or without SPARSE, with or
 *   without earlier constraints) begin a further constraint of that column, not a table
 *   constraint written without a comma: CREATE TABLE t (a INT CHECK (a > 0)) gives a column
 *   constraint (twelve conflicts);
 * - after a postfix OPERATOR (in an expression and in a restricted expression) DEFAULT, NULL,
 *   IDENTITY, UNIQUE, INCLUDE and PERSISTED are read as its right operand, as THEN and OUTPUT
 *   are: a DEFAULT value, computed column or index filter ending in a postfix operator needs
 *   parentheses (eleven conflicts);
 * - NOT FOR REPLICATION after REFERENCES t (column level, no column list) belongs to the
 *   reference, not a column constraint of its own (one conflict); its NOT comes as NOT_FOR (see
 *   yylexwrap), so c INT REFERENCES t NOT NULL reads NOT NULL as the next constraint;
 * - COLLATE after DEFAULT value gives the value its collation, not a COLLATE constraint after
 *   the DEFAULT constraint (one conflict);
 * - WITH after DEFAULT value (with or without FOR column), after UNIQUE or PRIMARY KEY (column
 *   and table level) and after the columns or clauses of CREATE INDEX (plain and XML forms)
 *   continues that statement (WITH VALUES, index options), not a WITH statement after it (ten
 *   conflicts). WITH CHECK OPTION after the query of CREATE VIEW comes as WITH_CHECK_OPTION and
 *   conflicts with nothing, also after a table name.
 * Seven more come with GRANT, CREATE STATISTICS, DROP INDEX and FETCH, also resolved by
 * shifting:
 * - WITH after the columns (or the WHERE filter) of CREATE STATISTICS starts its options, not a
 *   WITH statement after it (one conflict);
 * - WITH after the grantees of GRANT (ALL or object permissions with ON, database or object
 *   permissions without ON) starts WITH GRANT OPTION, and WITH after the items of DROP INDEX
 *   starts its options, not a WITH statement after them (five conflicts);
 * - FETCH after OFFSET n ROWS continues the query with FETCH NEXT n ROWS ONLY, so a FETCH
 *   statement right after such a query in a block needs a ';' in between (one conflict).
 * One more: CONCAT after WHERE CURRENT OF GLOBAL is the name of a global cursor, not GLOBAL
 * as a cursor name followed by a concatenation (one conflict).
 * Two more with ROW, a name that also ends OFFSET n ROW: after a postfix OPERATOR that ends the
 * OFFSET or FETCH count, ROW is read as its right operand, as THEN is (two conflicts).
 * No reduce-reduce conflict. */
%expect 163

/* Operator precedence, loosest first. PIVOT and UNPIVOT rank below the end of a table
 * source, so after a table source they start a pivot clause rather than an alias named PIVOT. */
%nonassoc PIVOT UNPIVOT
%nonassoc PREC_TABLE_SOURCE
%left OR
%left AND
%right NOT
%right '='
%nonassoc '<' '>'
%nonassoc LIKE
%nonassoc ESCAPE COLLATE CONCAT
%nonassoc BETWEEN
%nonassoc IN_KW
%left PREC_POSTFIX
%left OPERATOR COMPARE_OP STAR_EQUALS EQUALS_STAR
%nonassoc IS
%left '+' '-'
%left '*' '/' '%'
%left '^' '|' '&'
%left AT
%right PREC_UNARY
%left UNION INTERSECT EXCEPT MINUS

%%

/* Statement spine ------------------------------------------------------------------------- */

parse_input
    : top_statement                 { rootNode = $1.node; }
    | top_statement ';'             { stmtOf($1)->SemicolonToken = $2.token; rootNode = $1.node; }
    ;

top_statement
    : statement                     { $$ = $1; }
    | batch_statement               { $$ = $1; }
    ;

/* Batch-level statements: never nested in a block or a routine body. */
batch_statement
    : create_procedure_stmt         { $$.node = wrapStatement($1.node, sstMssqlCreateProcedure); }
    | create_function_stmt          { $$.node = wrapStatement($1.node, sstMssqlCreateFunction); }
    | create_trigger_stmt           { $$.node = wrapStatement($1.node, sstMssqlCreateTrigger); }
    | go_stmt                       { $$.node = wrapStatement($1.node, sstMssqlGo); }
    ;

statement
    : select_stmt_or_paren          { $$.node = wrapStatement($1.node, sstSelect); }
    | with_cte_select               { $$.node = wrapStatement($1.node, sstSelect); }
    | begin_end_block               { $$.node = wrapStatement($1.node, sstMssqlBlock); }
    | return_statement              { $$.node = wrapStatement($1.node, sstMssqlReturn); }
    | break_statement               { $$.node = wrapStatement($1.node, sstMssqlBreak); }
    | continue_statement            { $$.node = wrapStatement($1.node, sstMssqlContinue); }
    | exec_stmt                     { $$.node = wrapStatement($1.node, sstMssqlExec); }
    | execute_as_stmt               { $$.node = wrapStatement($1.node, sstMssqlExecuteAs); }
    | insert_stmt                   { $$.node = wrapStatement($1.node, sstInsert); }
    | with_cte_insert               { $$.node = wrapStatement($1.node, sstInsert); }
    | bulk_insert_stmt              { $$.node = wrapStatement($1.node, sstInsert); }
    | update_stmt                   { $$.node = wrapStatement($1.node, sstUpdate); }
    | with_cte_update               { $$.node = wrapStatement($1.node, sstUpdate); }
    | updatetext_stmt               { $$.node = wrapStatement($1.node, sstUpdate); }
    | writetext_stmt                { $$.node = wrapStatement($1.node, sstUpdate); }
    | delete_stmt                   { $$.node = wrapStatement($1.node, sstDelete); }
    | with_cte_delete               { $$.node = wrapStatement($1.node, sstDelete); }
    | merge_stmt                    { $$.node = wrapStatement($1.node, sstMerge); }
    /* The raw-statement report gives a MERGE after WITH the INSERT kind. */
    | with_cte_merge                { $$.node = wrapStatement($1.node, sstInsert); }
    /* Control of flow, batch, Service Broker statements and declarations. WHILE reports the IF
     * kind. */
    | if_stmt                       { $$.node = wrapStatement($1.node, sstMssqlIf); }
    | while_stmt                    { $$.node = wrapStatement($1.node, sstMssqlIf); }
    | try_catch_stmt                { $$.node = wrapStatement($1.node, sstUnknown); }
    | goto_stmt                     { $$.node = wrapStatement($1.node, sstMssqlGoto); }
    | label_stmt                    { $$.node = wrapStatement($1.node, sstMssqlLabel); }
    | waitfor_stmt                  { $$.node = wrapStatement($1.node, sstUnknown); }
    | receive_stmt                  { $$.node = wrapStatement($1.node, sstUnknown); }
    | use_stmt                      { $$.node = wrapStatement($1.node, sstMssqlUse); }
    | print_stmt                    { $$.node = wrapStatement($1.node, sstMssqlPrint); }
    | revert_stmt                   { $$.node = wrapStatement($1.node, sstMssqlRevert); }
    | begin_tran_stmt               { $$.node = wrapStatement($1.node, sstMssqlBeginTran); }
    | raiserror_stmt                { $$.node = wrapStatement($1.node, sstUnknown); }
    | passthrough_stmt_head         { $$.node = wrapStatement($1.node, sstUnknown); }
    | begin_dialog_stmt             { $$.node = wrapStatement($1.node, sstMssqlBeginDialog); }
    | send_on_conversation_stmt     { $$.node = wrapStatement($1.node, sstMssqlSendOnConversation); }
    | end_conversation_stmt         { $$.node = wrapStatement($1.node, sstMssqlEndConversation); }
    | declare_stmt                  { $$.node = wrapStatement($1.node, sstMssqlDeclare); }
    | deallocate_stmt               { $$.node = wrapStatement($1.node, sstMssqlDeallocate); }
    | create_table_stmt             { $$.node = wrapStatement($1.node, sstCreateTable); }
    | create_index_stmt             { $$.node = wrapStatement($1.node, sstCreateIndex); }
    | create_view_stmt              { $$.node = wrapStatement($1.node, sstCreateView); }
    | create_table_of_stmt          { $$.node = wrapStatement($1.node, sstCreateTable); }
    | alter_table_stmt              { $$.node = wrapStatement($1.node, sstAlterTable); }
    /* SET, cursors, GRANT, DROP, CREATE TYPE and STATISTICS, TRUNCATE, the statements held as
     * raw tokens, THROW, ENABLE or DISABLE TRIGGER and the transaction statements. DROP
     * PROCEDURE and CREATE STATISTICS report the kinds of DROP TABLE and UPDATE STATISTICS. */
    | set_stmt                      { $$.node = wrapStatement($1.node, sstMssqlSet); }
    | fetch_stmt                    { $$.node = wrapStatement($1.node, sstMssqlFetch); }
    | open_cursor_stmt              { $$.node = wrapStatement($1.node, sstMssqlOpen); }
    | close_cursor_stmt             { $$.node = wrapStatement($1.node, sstMssqlClose); }
    | grant_stmt                    { $$.node = wrapStatement($1.node, sstMssqlGrant); }
    | drop_view_stmt                { $$.node = wrapStatement($1.node, sstMssqlDropView); }
    | drop_table_stmt               { $$.node = wrapStatement($1.node, sstMssqlDropTable); }
    | drop_procedure_stmt           { $$.node = wrapStatement($1.node, sstMssqlDropTable); }
    | drop_index_stmt               { $$.node = wrapStatement($1.node, sstMssqlDropindex); }
    | drop_db_object_stmt           { $$.node = wrapStatement($1.node, sstMssqlDropDbObject); }
    | drop_trigger_stmt             { $$.node = wrapStatement($1.node, sstMssqlDropTrigger); }
    | drop_function_stmt            { $$.node = wrapStatement($1.node, sstMssqlDropFunction); }
    | drop_type_stmt                { $$.node = wrapStatement($1.node, sstMssqlDropType); }
    | create_type_stmt              { $$.node = wrapStatement($1.node, sstMssqlCreateType); }
    | drop_unparsed_stmt            { $$.node = wrapStatement($1.node, sstMssqlDrop); }
    | truncate_table_stmt           { $$.node = wrapStatement($1.node, sstMssqlTruncateTable); }
    | update_statistics_stmt        { $$.node = wrapStatement($1.node, sstMssqlUpdateStatistics); }
    | create_statistics_stmt        { $$.node = wrapStatement($1.node, sstMssqlUpdateStatistics); }
    | stub_stmt                     { $$.node = wrapStatement($1.node, sstMssqlStmtStub); }
    | alter_index_stmt              { $$.node = wrapStatement($1.node, sstAlterIndex); }
    | enable_disable_trigger_stmt   { $$.node = wrapStatement($1.node, sstMssqlDisableTrigger); }
    | throw_stmt                    { $$.node = wrapStatement($1.node, sstMssqlThrow); }
    | commit_stmt                   { $$.node = wrapStatement($1.node, sstCommit); }
    | rollback_stmt                 { $$.node = wrapStatement($1.node, sstRollback); }
    | save_tran_stmt                { $$.node = wrapStatement($1.node, sstMssqlSaveTran); }
    | error                         { $$.node = errorStatement(); }
    ;

nested_statement
    : statement                     { $$ = $1; }
    | statement ';'                 { stmtOf($1)->SemicolonToken = $2.token; $$.node = $1.node; }
    ;

statement_list
    : statement_list nested_statement
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    | nested_statement              { $$.list = yaccmakeList1($1.node, false); }
    ;

begin_end_block
    : BEGIN opt_block_mark statement_list END
                                    { $$.node = block($1.token, $2.token, $3.list, $4.token); }
    | BEGIN opt_block_mark END      { $$.node = block($1.token, $2.token, nullptr, $3.token); }
    ;

/* BEGIN; the ';' written right after BEGIN comes as UNLEXED_BLOCK_MARK (see the token fix-ups
 * of the facade) and is kept by the block, as BEGIN TRY; keeps its own. */
opt_block_mark
    : /* empty */                   { $$.token = nullptr; }
    | UNLEXED_BLOCK_MARK            { $$ = $1; }
    ;

return_statement
    : RETURN                        { $$.node = returnStatement($1.token, nullptr); }
    | RETURN expr                   { $$.node = returnStatement($1.token, $2.node); }
    | RETURN query_expression       { $$.node = returnStatement($1.token, yaccmakeA_Expr(Expr_subquery, nullptr, $2.node, nullptr)); }
    | RETURN return_with_cte_select { $$.node = returnStatement($1.token, yaccmakeA_Expr(Expr_subquery, nullptr, $2.node, nullptr)); }
    ;

continue_statement
    : CONTINUE                      { $$.node = dummyStatement($1.token, T_MssqlContinue); }
    ;

break_statement
    : BREAK                         { $$.node = dummyStatement($1.token, T_MssqlBreak); }
    ;

/* Queries ---------------------------------------------------------------------------------
 * Every rule here yields a TKx_SelectStmt, also a set operation. Parentheses around a query
 * keep no wrapper: they live in the node's raw tokens and its two parenthesis counts. */
select_stmt_or_paren
    : query_expression              { $$ = $1; }
    | paren_query                   { $$ = $1; }
    ;

paren_query
    : '(' query_expression ')'      { $$.node = wrapQuery($1.token, $2.node, $3.token); }
    | '(' paren_query ')'           { $$.node = wrapQuery($1.token, $2.node, $3.token); }
    | '(' with_cte_select ')'       { $$.node = wrapQuery($1.token, $2.node, $3.token); }
    ;

/* A WITH prefix of common table expressions; WITH and the leading ';' live only in the
 * prefix slots of the query, not in its raw tokens. */
with_cte_select
    : WITH cte_list select_stmt_or_paren
                                    { $$.node = ctePrefix($3.node, nullptr, $1.token, $2.list); }
    | ';' WITH cte_list select_stmt_or_paren
                                    { $$.node = ctePrefix($4.node, $1.token, $2.token, $3.list); }
    ;

return_with_cte_select
    : WITH cte_list select_stmt_or_paren
                                    { $$.node = ctePrefix($3.node, nullptr, $1.token, $2.list); }
    ;

cte_list
    : cte_definition                { $$.list = yaccmakeList1($1.node, false); }
    | cte_list ',' cte_definition   { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

cte_definition
    : qualified_name AS paren_query { $$.node = cteDefinition($1.node, nullptr, nullptr, nullptr, $2.token, $3.node); }
    | qualified_name '(' name_list ')' AS paren_query
                                    { $$.node = cteDefinition($1.node, $2.token, $3.list, $4.token, $5.token, $6.node); }
    ;

name_list
    : ident                         { $$.list = yaccmakeList1($1.token, false); }
    | VARIABLE                      { $$.list = yaccmakeList1($1.token, false); }
    | name_list ',' ident           { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    | name_list ',' VARIABLE        { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    ;

query_expression
    : query_term                    { $$ = $1; }
    | query_term query_option_clause
                                    { $$.node = optionQuery($1.node, $2.node, false); }
    | paren_query query_option_clause
                                    { $$.node = optionQuery($1.node, $2.node, true); }
    | paren_query order_by_clause   { $$.node = orderQuery($1.node, $2.clause); }
    | set_operand for_clause        { $$.node = forQuery($1.node, $2.node, nullptr); }
    | set_operand for_clause query_option_clause
                                    { $$.node = forQuery($1.node, $2.node, $3.node); }
    | set_operand compute_clauses   { $$.node = computeQuery($1.node, $2.node, nullptr, nullptr); }
    | set_operand compute_clauses query_option_clause
                                    { $$.node = computeQuery($1.node, $2.node, nullptr, $3.node); }
    | set_operand compute_clauses for_clause
                                    { $$.node = computeQuery($1.node, $2.node, $3.node, nullptr); }
    | set_operand compute_clauses for_clause query_option_clause
                                    { $$.node = computeQuery($1.node, $2.node, $3.node, $4.node); }
    ;

/* COMPUTE clauses after a query: one TKx_MssqlCompute per COMPUTE keyword. */
compute_clauses
    : compute_clause_seq            { $$.node = computeClause($1.list); }
    ;

compute_clause_seq
    : compute_clause                { $$.list = yaccmakeList1($1.node, false); }
    | compute_clause_seq compute_clause
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

compute_clause
    : COMPUTE compute_aggregate_list
                                    { $$.node = compute($1.token, $2.list, nullptr, nullptr); }
    | COMPUTE BY expr_list          { $$.node = compute($1.token, nullptr, $2.token, $3.list); }
    | COMPUTE compute_aggregate_list BY expr_list
                                    { $$.node = compute($1.token, $2.list, $3.token, $4.list); }
    ;

compute_aggregate_list
    : compute_aggregate             { $$.list = yaccmakeList1($1.clause, false); }
    | compute_aggregate_list ',' compute_aggregate
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, false); }
    ;

compute_aggregate
    : '(' expr ')'                  { $$.clause = computeAggregate(nullptr, $1.token, $2.node, $3.token); }
    | compute_function '(' expr ')' { $$.clause = computeAggregate($1.token, $2.token, $3.node, $4.token); }
    ;

compute_function
    : COUNT { $$ = $1; } | MAX { $$ = $1; } | MIN { $$ = $1; } | SUM { $$ = $1; } | AVG { $$ = $1; }
    | STDEV { $$ = $1; } | STDEVP { $$ = $1; } | VAR { $$ = $1; } | VARP { $$ = $1; }
    ;

/* FOR clauses after a query: the cursor-style FOR UPDATE and FOR READ ONLY, FOR BROWSE and
 * FOR XML. */
for_clause
    : FOR UPDATE OF for_update_column_list opt_lock_wait
                                    { $$.node = forUpdate(1, $4.list, $5.clause, {$1.token, $2.token, $3.token}); }
    | FOR READ ONLY                 { $$.node = forUpdate(2, nullptr, nullptr, {$1.token, $2.token, $3.token}); }
    | FOR UPDATE opt_lock_wait      { $$.node = forUpdate(3, nullptr, $3.clause, {$1.token, $2.token}); }
    | FOR BROWSE                    { $$.node = forClause($1.token, $2.token, nullptr, nullptr); }
    | FOR XML for_xml_mode          { $$.node = forClause($1.token, nullptr, $2.token, $3.node); }
    | FOR IDENT for_json_mode       { $$.node = forClause($1.token, nullptr, contextWord($2.token, {u"JSON"}), $3.node); }
    ;

/* FOR JSON takes the node of FOR XML: the JSON word in the XML slot, AUTO or PATH as the mode,
 * its options as directives. JSON, INCLUDE_NULL_VALUES and WITHOUT_ARRAY_WRAPPER are no keywords
 * of the lexer: they arrive as names, and contextWord accepts only those words. */
for_json_mode
    : AUTO                          { $$.node = forXmlMode(nullptr, $1.token, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | AUTO for_json_directive_list  { $$.node = forXmlMode(nullptr, $1.token, nullptr, nullptr, nullptr, nullptr, nullptr, $2.list); }
    | PATH                          { $$.node = forXmlMode(nullptr, nullptr, nullptr, $1.token, nullptr, nullptr, nullptr, nullptr); }
    | PATH for_json_directive_list  { $$.node = forXmlMode(nullptr, nullptr, nullptr, $1.token, nullptr, nullptr, nullptr, $2.list); }
    ;

for_json_directive_list
    : for_json_directive            { $$.list = yaccmakeList1($1.node, false); }
    | for_json_directive_list for_json_directive
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

for_json_directive
    : ',' ROOT                      { $$.node = xmlDirective($1.token, {$2.token}); }
    | ',' ROOT '(' string_literal ')'
                                    { $$.node = xmlDirective($1.token, {$2.token, $3.token, $4.token, $5.token}); }
    | ',' IDENT                     { $$.node = xmlDirective($1.token, {contextWord($2.token, {u"INCLUDE_NULL_VALUES", u"WITHOUT_ARRAY_WRAPPER"})}); }
    ;

opt_lock_wait
    : /* empty */                   { $$.clause = nullptr; }
    | NOWAIT                        { $$.clause = lockWait($1.token, nullptr); }
    | WAIT integer_literal          { $$.clause = lockWait($1.token, $2.token); }
    ;

for_update_column_list
    : qualified_name                { $$.list = yaccmakeList1($1.node, false); }
    | for_update_column_list ',' qualified_name
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

for_xml_mode
    : RAW                           { $$.node = forXmlMode($1.token, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | RAW for_xml_directive_list    { $$.node = forXmlMode($1.token, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, $2.list); }
    | RAW '(' string_literal ')'    { $$.node = forXmlMode($1.token, nullptr, nullptr, nullptr, $2.token, $3.token, $4.token, nullptr); }
    | RAW '(' string_literal ')' for_xml_directive_list
                                    { $$.node = forXmlMode($1.token, nullptr, nullptr, nullptr, $2.token, $3.token, $4.token, $5.list); }
    | AUTO                          { $$.node = forXmlMode(nullptr, $1.token, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | AUTO for_xml_directive_list   { $$.node = forXmlMode(nullptr, $1.token, nullptr, nullptr, nullptr, nullptr, nullptr, $2.list); }
    | EXPLICIT                      { $$.node = forXmlMode(nullptr, nullptr, $1.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | EXPLICIT for_xml_explicit_directive_list
                                    { $$.node = forXmlMode(nullptr, nullptr, $1.token, nullptr, nullptr, nullptr, nullptr, $2.list); }
    | PATH                          { $$.node = forXmlMode(nullptr, nullptr, nullptr, $1.token, nullptr, nullptr, nullptr, nullptr); }
    | PATH '(' string_literal ')'   { $$.node = forXmlMode(nullptr, nullptr, nullptr, $1.token, $2.token, $3.token, $4.token, nullptr); }
    | PATH for_xml_path_directive_list
                                    { $$.node = forXmlMode(nullptr, nullptr, nullptr, $1.token, nullptr, nullptr, nullptr, $2.list); }
    | PATH '(' string_literal ')' for_xml_path_directive_list
                                    { $$.node = forXmlMode(nullptr, nullptr, nullptr, $1.token, $2.token, $3.token, $4.token, $5.list); }
    ;

/* FOR XML directives; each directive node holds its own leading ','. Which ones a mode takes
 * is fixed here. */
for_xml_directive_list
    : for_xml_directive             { $$.list = yaccmakeList1($1.node, false); }
    | for_xml_directive_list for_xml_directive
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

for_xml_directive
    : for_xml_common_directive      { $$ = $1; }
    | for_xml_schema_directive      { $$ = $1; }
    | for_xml_elements_directive    { $$ = $1; }
    ;

for_xml_explicit_directive_list
    : for_xml_explicit_directive    { $$.list = yaccmakeList1($1.node, false); }
    | for_xml_explicit_directive_list for_xml_explicit_directive
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

for_xml_explicit_directive
    : for_xml_common_directive      { $$ = $1; }
    | for_xml_xmldata_directive     { $$ = $1; }
    ;

for_xml_path_directive_list
    : for_xml_path_directive        { $$.list = yaccmakeList1($1.node, false); }
    | for_xml_path_directive_list for_xml_path_directive
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

for_xml_path_directive
    : for_xml_common_directive      { $$ = $1; }
    | for_xml_elements_directive    { $$ = $1; }
    ;

for_xml_common_directive
    : ',' BINARY BASE64             { $$.node = xmlDirective($1.token, {$2.token, $3.token}); }
    | ',' TYPE                      { $$.node = xmlDirective($1.token, {$2.token}); }
    | ',' ROOT                      { $$.node = xmlDirective($1.token, {$2.token}); }
    | ',' ROOT '(' string_literal ')'
                                    { $$.node = xmlDirective($1.token, {$2.token, $3.token, $4.token, $5.token}); }
    ;

for_xml_xmldata_directive
    : ',' XMLDATA                   { $$.node = xmlDirective($1.token, {$2.token}); }
    ;

for_xml_schema_directive
    : for_xml_xmldata_directive     { $$ = $1; }
    | ',' XMLSCHEMA                 { $$.node = xmlDirective($1.token, {$2.token}); }
    | ',' XMLSCHEMA '(' string_literal ')'
                                    { $$.node = xmlDirective($1.token, {$2.token, $3.token, $4.token, $5.token}); }
    ;

for_xml_elements_directive
    : ',' ELEMENTS                  { $$.node = xmlDirective($1.token, {$2.token}); }
    | ',' ELEMENTS XSINIL           { $$.node = xmlDirective($1.token, {$2.token, $3.token}); }
    | ',' ELEMENTS ABSENT           { $$.node = xmlDirective($1.token, {$2.token, $3.token}); }
    ;

set_operand
    : query_term                    { $$ = $1; }
    | paren_query                   { $$ = $1; }
    | paren_query order_by_clause   { $$.node = orderQuery($1.node, $2.clause); }
    ;

/* A set operation is reduced as soon as its right operand is complete: all four operators
 * share one left-associative level, so a chain nests to the left. */
query_term
    : SELECT opt_select_distinct opt_top_clause result_target_list opt_select_into opt_from_clause dml_where_clause group_having_clauses opt_order_by_clause
                                    { $$.node = queryBlock($1.token, $2.node, $3.node, $4.list, $5.clause, $6.clause, $7.clause, $8.clause, $9.clause); }
    | set_operand UNION opt_set_all set_operand
                                    { $$.node = setOperation(sltUnion, $2.token, $3.token, $1.node, $4.node); }
    | set_operand INTERSECT opt_set_all set_operand
                                    { $$.node = setOperation(sltIntersect, $2.token, $3.token, $1.node, $4.node); }
    | set_operand EXCEPT opt_set_all set_operand
                                    { $$.node = setOperation(sltExcept, $2.token, $3.token, $1.node, $4.node); }
    | set_operand MINUS opt_set_all set_operand
                                    { $$.node = setOperation(sltMinus, $2.token, $3.token, $1.node, $4.node); }
    ;

opt_set_all
    : /* empty */                   { $$.token = nullptr; }
    | ALL                           { $$ = $1; }
    ;

/* Query block clauses --------------------------------------------------------------------- */

opt_select_distinct
    : /* empty */                   { $$.node = distinct(dtNone, nullptr); }
    | ALL                           { $$.node = distinct(dtAll, $1.token); }
    | DISTINCT                      { $$.node = distinct(dtDistinct, $1.token); }
    ;

opt_top_clause
    : /* empty */                   { $$.node = nullptr; }
    | TOP top_count                 { $$.node = topClause($1.token, $2.clause, nullptr, nullptr, nullptr); }
    | TOP top_count PERCENT         { $$.node = topClause($1.token, $2.clause, $3.token, nullptr, nullptr); }
    | TOP top_count WITH TIES       { $$.node = topClause($1.token, $2.clause, nullptr, $3.token, $4.token); }
    | TOP top_count PERCENT WITH TIES
                                    { $$.node = topClause($1.token, $2.clause, $3.token, $4.token, $5.token); }
    ;

top_count
    : integer_literal               { $$.clause = topCount(1, nullptr, yaccmakeExprFromConst($1.token, T_Integer), nullptr); }
    | '(' expr ')'                  { $$.clause = topCount(2, $1.token, $2.node, $3.token); }
    | '(' query_expression ')'      { $$.clause = topCount(3, $1.token, $2.node, $3.token); }
    ;

opt_select_into
    : /* empty */                   { $$.clause = clause(); }
    | INTO expr_list                { $$.clause = clause(); $$.clause->GetRawTokens()->Add($1.token); $$.clause->Node5 = $2.list; }
    ;

opt_from_clause
    : /* empty */                   { $$.clause = clause(); }
    | FROM from_list                { $$.clause = clause(); $$.clause->GetRawTokens()->Add($1.token); $$.clause->Node5 = $2.list; }
    ;

dml_where_clause
    : /* empty */                   { $$.clause = clause(); }
    | WHERE expr                    { $$.clause = clause(); $$.clause->GetRawTokens()->Add($1.token); $$.clause->Node1 = $2.node; }
    | WHERE CURRENT OF expr         { $$.clause = clause(); for (TSourceToken* t : {$1.token, $2.token, $3.token}) $$.clause->GetRawTokens()->Add(t); $$.clause->Node1 = $4.node; }
    | WHERE CURRENT OF GLOBAL cursor_ident
                                    { $$.clause = globalCursorWhere($1.token, $2.token, $3.token, $4.token, $5.token); }
    ;

/* The pair holder: Node1 the GROUP BY holder (an empty one when neither clause is written, none
 * after HAVING alone), Node2 the HAVING holder (always). */
group_having_clauses
    : /* empty */                   { $$.clause = groupHaving(clause(), nullptr, nullptr); }
    | group_by_clause               { $$.clause = groupHaving($1.clause, nullptr, nullptr); }
    | group_by_clause HAVING expr   { $$.clause = groupHaving($1.clause, $2.token, $3.node); }
    | HAVING expr group_by_clause   { $$.clause = groupHaving($3.clause, $1.token, $2.node); }
    | HAVING expr                   { $$.clause = groupHaving(nullptr, $1.token, $2.node); }
    ;

/* GROUP BY holder: Node5 the items, raw tokens GROUP and BY, Token3 ALL, Token4 WITH, Token5
 * CUBE or ROLLUP. */
group_by_clause
    : GROUP BY group_by_item_list   { $$.clause = groupBy($1.token, $2.token, nullptr, $3.list, nullptr, nullptr); }
    | GROUP BY ALL group_by_item_list
                                    { $$.clause = groupBy($1.token, $2.token, $3.token, $4.list, nullptr, nullptr); }
    | GROUP BY group_by_item_list WITH group_by_with_word
                                    { $$.clause = groupBy($1.token, $2.token, nullptr, $3.list, $4.token, $5.token); }
    | GROUP BY ALL group_by_item_list WITH group_by_with_word
                                    { $$.clause = groupBy($1.token, $2.token, $3.token, $4.list, $5.token, $6.token); }
    ;

group_by_with_word
    : CUBE                          { $$ = $1; }
    | ROLLUP                        { $$ = $1; }
    ;

group_by_item_list
    : group_by_item                 { $$.list = yaccmakeList1($1.node, false); }
    | group_by_item_list ',' group_by_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

group_by_item
    : expr                          { $$.node = groupByItem($1.node); }
    | rollup_cube_item              { $$.node = groupByItem($1.node); }
    | grouping_sets_item            { $$.node = groupByItem($1.node); }
    ;

/* ROLLUP ( ... ), CUBE ( ... ) and GROUPING SETS ( ... ): an expression of their kind over a
 * parenthesis expression of the elements. */
rollup_cube_item
    : ROLLUP '(' grouping_element_list ')'
                                    { $$.node = groupingExpr(Expr_Rollup, $1.token, nullptr, $2.token, $3.list, $4.token); }
    | CUBE '(' grouping_element_list ')'
                                    { $$.node = groupingExpr(Expr_Cube, $1.token, nullptr, $2.token, $3.list, $4.token); }
    ;

grouping_sets_item
    : GROUPING SETS '(' grouping_element_list ')'
                                    { $$.node = groupingExpr(Expr_GroupingSets, $1.token, $2.token, $3.token, $4.list, $5.token); }
    ;

grouping_element_list
    : grouping_element              { $$.list = yaccmakeList1($1.node, false); }
    | grouping_element_list ',' grouping_element
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

grouping_element
    : restricted_expr               { $$ = $1; }
    | rollup_cube_item              { $$ = $1; }
    | '(' row_value_list ')'        { $$.node = parenthesis($1.token, $2.list, $3.token); }
    | '(' ')'                       { $$.node = parenthesis($1.token, static_cast<TKx_Node*>(nullptr), $2.token); }
    ;

opt_order_by_clause
    : /* empty */                   { $$.clause = nullptr; }
    | order_by_clause               { $$ = $1; }
    ;

/* FROM and joins -------------------------------------------------------------------------- */

from_list
    : table_source                  { $$.list = yaccmakeList1($1.node, false); }
    | from_list ',' table_source    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

table_source
    : table_primary                 { $$ = $1; }
    | joined_table                  { $$ = $1; }
    | table_primary PIVOT pivot_clause table_alias
                                    { $$.node = pivotTable($1.node, $2.token, $3.node, $4.node); }
    | table_primary UNPIVOT unpivot_clause table_alias
                                    { $$.node = pivotTable($1.node, $2.token, $3.node, $4.node); }
    ;

table_primary
    : qualified_name %prec PREC_TABLE_SOURCE                { $$.node = tableRef($1.node, nullptr); }
    | qualified_name table_alias    { $$.node = tableRef($1.node, $2.node); }
    | qualified_name with_table_hints
                                    { $$.node = hintedTable(tableRef($1.node, nullptr), $2.clause); }
    | qualified_name table_alias table_hints
                                    { $$.node = hintedTable(tableRef($1.node, $2.node), $3.clause); }
    | qualified_name '(' table_arg_list ')' %prec PREC_TABLE_SOURCE
                                    { $$.node = tableArgs($1.node, $2.token, $3.list, $4.token, nullptr); }
    | qualified_name '(' table_arg_list ')' derived_alias
                                    { $$.node = tableArgs($1.node, $2.token, $3.list, $4.token, $5.node); }
    | qualified_name '(' ')' %prec PREC_TABLE_SOURCE        { $$.node = tableRef(call($1.node, $2.token, nullptr, nullptr, $3.token, nullptr), nullptr); }
    | qualified_name '(' ')' derived_alias
                                    { $$.node = tableRef(call($1.node, $2.token, nullptr, nullptr, $3.token, nullptr), $4.node); }
    | qualified_name tablesample_clause
                                    { $$.node = sampledTable(tableRef($1.node, nullptr), $2.node); }
    | qualified_name table_alias tablesample_clause
                                    { $$.node = sampledTable(tableRef($1.node, $2.node), $3.node); }
    | qualified_name tablesample_clause with_table_hints
                                    { $$.node = hintedTable(sampledTable(tableRef($1.node, nullptr), $2.node), $3.clause); }
    | qualified_name table_alias tablesample_clause with_table_hints
                                    { $$.node = hintedTable(sampledTable(tableRef($1.node, $2.node), $3.node), $4.clause); }
    | VARIABLE %prec PREC_TABLE_SOURCE                      { $$.node = tableRef(attr($1.token), nullptr); }
    | VARIABLE table_alias          { $$.node = tableRef(attr($1.token), $2.node); }
    | VARIABLE '.' method_ident '(' expr_list ')' %prec PREC_TABLE_SOURCE
                                    { markMethod($3.token); $$.node = tableRef(call(attr($1.token, $2.token, yaccmakeList1($3.token, false)), $4.token, nullptr, $5.list, $6.token, nullptr), nullptr); }
    | VARIABLE '.' method_ident '(' expr_list ')' derived_alias
                                    { markMethod($3.token); $$.node = tableRef(call(attr($1.token, $2.token, yaccmakeList1($3.token, false)), $4.token, nullptr, $5.list, $6.token, nullptr), $7.node); }
    | paren_query %prec PREC_TABLE_SOURCE                   { $$.node = tableRef($1.node, nullptr); }
    | paren_query derived_alias     { $$.node = tableRef($1.node, $2.node); }
    | '(' joined_table ')' %prec PREC_TABLE_SOURCE          { $$.node = nestedJoin($1.token, $2.node, $3.token, nullptr); }
    | '(' joined_table ')' table_alias
                                    { $$.node = nestedJoin($1.token, $2.node, $3.token, $4.node); }
    | '(' table_primary ')' %prec PREC_TABLE_SOURCE         { $$.node = parenTable($1.token, $2.node, $3.token); }
    | '(' VALUES values_row_list ')' %prec PREC_TABLE_SOURCE
                                    { $$.node = tableRef(valuesTable($1.token, $2.token, $3.list, $4.token), nullptr); }
    | '(' VALUES values_row_list ')' derived_alias
                                    { $$.node = tableRef(valuesTable($1.token, $2.token, $3.list, $4.token), $5.node); }
    | fulltext_table %prec PREC_TABLE_SOURCE                { $$.node = tableRef($1.node, nullptr); }
    | fulltext_table table_alias    { $$.node = tableRef($1.node, $2.node); }
    | openrowset_table %prec PREC_TABLE_SOURCE              { $$.node = tableRef($1.node, nullptr); }
    | openrowset_table table_alias  { $$.node = tableRef($1.node, $2.node); }
    | openxml_table %prec PREC_TABLE_SOURCE                 { $$.node = tableRef($1.node, nullptr); }
    | openxml_table table_alias     { $$.node = tableRef($1.node, $2.node); }
    | changetable_table %prec PREC_TABLE_SOURCE             { $$.node = tableRef($1.node, nullptr); }
    | changetable_table table_alias { $$.node = tableRef($1.node, $2.node); }
    | '(' merge_stmt ')' %prec PREC_TABLE_SOURCE            { $$.node = parenTable($1.token, tableRef($2.node, nullptr), $3.token); }
    | '(' merge_stmt ')' derived_alias
                                    { $$.node = parenTable($1.token, tableRef($2.node, $4.node), $3.token); }
    ;

/* After a table name without alias, a parenthesised list is either its table hints written
 * without WITH or the arguments of a table-valued function: both are read as one list of
 * expressions and INDEX hints, and tableArgs decides (hints when an INDEX hint is written or
 * every item is a one-word table hint name). */
table_arg_list
    : table_arg                     { $$.list = yaccmakeList1($1.node, false); }
    | table_arg_list ',' table_arg  { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

table_arg
    : expr                          { $$ = $1; }
    | index_hint                    { $$ = $1; }
    ;

/* Table hints, in a holder: Node5 the hints, Token1 WITH (nullptr for the bare form), tokens 2
 * and 3 the parentheses. */
table_hints
    : with_table_hints              { $$ = $1; }
    | '(' table_hint_list ')'       { $$.clause = clause(); $$.clause->Token2 = $1.token; $$.clause->Token3 = $3.token; $$.clause->Node5 = $2.list; }
    ;

with_table_hints
    : WITH '(' table_hint_list ')'  { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; $$.clause->Token3 = $4.token; $$.clause->Node5 = $3.list; }
    ;

table_hint_list
    : table_hint                    { $$.list = yaccmakeList1($1.node, false); }
    | table_hint_list ',' table_hint
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    | table_hint_list table_hint    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

table_hint
    : IDENT                         { $$.node = tableHint($1.token, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | table_hint_keyword            { $$.node = tableHint($1.token, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | index_hint                    { $$ = $1; }
    ;

index_hint
    : INDEX '(' expr_list ')'       { $$.node = tableHint(nullptr, $1.token, $2.token, $3.list, $4.token, nullptr, nullptr); }
    | INDEX '=' integer_literal     { $$.node = tableHint(nullptr, $1.token, nullptr, nullptr, nullptr, $2.token, $3.token); }
    | INDEX '=' IDENT               { $$.node = tableHint(nullptr, $1.token, nullptr, nullptr, nullptr, $2.token, $3.token); }
    | INDEX IDENT                   { $$.node = tableHint(nullptr, $1.token, nullptr, nullptr, nullptr, nullptr, $2.token); }
    ;

tablesample_clause
    : TABLESAMPLE '(' integer_literal tablesample_unit ')' opt_repeatable_seed
                                    { $$.node = tableSample($1.token, nullptr, $2.token, $3.token, $4.token, $5.token, $6.clause); }
    | TABLESAMPLE SYSTEM '(' integer_literal tablesample_unit ')' opt_repeatable_seed
                                    { $$.node = tableSample($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.clause); }
    ;

tablesample_unit
    : PERCENT                       { $$ = $1; }
    | ROWS                          { $$ = $1; }
    ;

opt_repeatable_seed
    : /* empty */                   { $$.clause = nullptr; }
    | REPEATABLE '(' integer_literal ')'
                                    { $$.clause = clause(); $$.clause->setAllTokens($1.token, $2.token, $3.token, $4.token, nullptr, nullptr, nullptr, nullptr); }
    ;

/* Rows of a table value constructor: each a parenthesised list of values. */
values_row_list
    : values_row                    { $$.list = yaccmakeList1($1.node, false); }
    | values_row_list ',' values_row
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

values_row
    : '(' values_item_list ')'      { $$.node = valuesRow($1.token, $2.list, $3.token); }
    ;

values_item_list
    : expr                          { $$.list = yaccmakeList1(resTarget($1.node, nullptr), false); }
    | values_item_list ',' expr     { TKx_Node* item = resTarget($3.node, nullptr); item->SeparatorToken = $2.token; $$.list = yacclappend($1.list, item, false); }
    ;

/* CONTAINSTABLE and FREETEXTTABLE: the holder fulltext_tail carries the optional language term
 * (Node1) and top-n number (Token2) with their commas (Token1, Token3). */
fulltext_table
    : CONTAINSTABLE '(' qualified_name ',' fulltext_column_spec ',' primary_expr fulltext_tail ')'
                                    { $$.node = fulltextTable($1.token, $2.token, $3.node, $4.token, $5.node, $6.token, $7.node, $8.clause, $9.token); }
    | FREETEXTTABLE '(' qualified_name ',' fulltext_column_spec ',' primary_expr fulltext_tail ')'
                                    { $$.node = fulltextTable($1.token, $2.token, $3.node, $4.token, $5.node, $6.token, $7.node, $8.clause, $9.token); }
    ;

fulltext_tail
    : /* empty */                   { $$.clause = nullptr; }
    | ',' fulltext_language_term    { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Node1 = $2.clause; }
    | ',' integer_literal           { $$.clause = clause(); $$.clause->Token3 = $1.token; $$.clause->Token2 = $2.token; }
    | ',' fulltext_language_term ',' integer_literal
                                    { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Node1 = $2.clause; $$.clause->Token3 = $3.token; $$.clause->Token2 = $4.token; }
    ;

openxml_table
    : OPENXML '(' VARIABLE ',' openxml_row_pattern openxml_flags ')'
                                    { $$.node = openXml($1.token, $2.token, $3.token, $4.token, $5.token, $6.clause, $7.token, nullptr); }
    | OPENXML '(' VARIABLE ',' openxml_row_pattern openxml_flags ')' openxml_with
                                    { $$.node = openXml($1.token, $2.token, $3.token, $4.token, $5.token, $6.clause, $7.token, $8.clause); }
    ;

openxml_row_pattern
    : string_literal                { $$ = $1; }
    | VARIABLE                      { $$ = $1; }
    ;

/* Token1 the ',', Token2 the flags. */
openxml_flags
    : /* empty */                   { $$.clause = nullptr; }
    | ',' integer_literal           { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    | ',' VARIABLE                  { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    ;

/* Tokens 1 to 3: WITH, '(' and ')'; Node5 the schema list or Node1 the table name. */
openxml_with
    : WITH '(' openxml_schema_list ')'
                                    { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; $$.clause->Token3 = $4.token; $$.clause->Node5 = $3.list; }
    | WITH '(' qualified_name ')'   { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; $$.clause->Token3 = $4.token; $$.clause->Node1 = $3.node; }
    ;

openxml_schema_list
    : openxml_schema_column         { $$.list = yaccmakeList1($1.node, false); }
    | openxml_schema_list ',' openxml_schema_column
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

openxml_schema_column
    : ident type_name               { $$.node = schemaColumn($1.token, $2.typeName, nullptr); }
    | ident type_name string_literal
                                    { $$.node = schemaColumn($1.token, $2.typeName, $3.token); }
    ;

changetable_table
    : CHANGETABLE '(' CHANGES qualified_name ',' expr ')'
                                    { $$.node = changeTable($1.token, $2.token, $3.token, $4.node, $5.token, $6.node, $7.token); }
    /* CHANGETABLE (VERSION table, (key columns), (key values)); VERSION is no keyword. */
    | CHANGETABLE '(' IDENT qualified_name ',' '(' name_list ')' ',' '(' expr_list ')' ')'
                                    { $$.node = changeTableVersion({$1.token, $2.token, contextWord($3.token, {u"VERSION"}), $5.token, $6.token, $8.token, $9.token, $10.token, $12.token, $13.token}, $4.node, $7.list, $11.list); }
    ;

/* OPENROWSET: the connection form, the provider-string form (each with an object name or a
 * query string), and the BULK forms. */
openrowset_table
    : OPENROWSET '(' string_literal ',' string_literal ';' string_literal ';' string_literal ',' qualified_name ')'
                                    { $$.node = openRowSetConnection($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token, $11.node, nullptr, $12.token); }
    | OPENROWSET '(' string_literal ',' string_literal ';' string_literal ';' string_literal ',' string_literal ')'
                                    { $$.node = openRowSetConnection($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token, nullptr, $11.token, $12.token); }
    | OPENROWSET '(' string_literal ',' string_literal ',' qualified_name ')'
                                    { $$.node = openRowSetProvider($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.node, nullptr, $8.token); }
    | OPENROWSET '(' string_literal ',' string_literal ',' string_literal ')'
                                    { $$.node = openRowSetProvider($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, nullptr, $7.token, $8.token); }
    | OPENROWSET '(' BULK string_literal ',' FORMATFILE '=' string_literal ')'
                                    { $$.node = openRowSetBulk($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, nullptr, nullptr, $9.token); }
    | OPENROWSET '(' BULK string_literal ',' FORMATFILE '=' string_literal openrowset_bulk_option_list ')'
                                    { $$.node = openRowSetBulk($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.list, nullptr, $10.token); }
    | OPENROWSET '(' BULK string_literal ',' openrowset_single_kind ')'
                                    { $$.node = openRowSetBulk($1.token, $2.token, $3.token, $4.token, $5.token, nullptr, nullptr, nullptr, nullptr, $6.token, $7.token); }
    ;

openrowset_single_kind
    : SINGLE_BLOB                   { $$ = $1; }
    | SINGLE_CLOB                   { $$ = $1; }
    | SINGLE_NCLOB                  { $$ = $1; }
    ;

openrowset_bulk_option_list
    : openrowset_bulk_option        { $$.list = yaccmakeList1($1.clause, false); }
    | openrowset_bulk_option_list openrowset_bulk_option
                                    { $$.list = yacclappend($1.list, $2.clause, false); }
    ;

openrowset_bulk_option
    : ',' ident '=' string_literal  { $$.clause = clause(); $$.clause->SeparatorToken = $1.token; $$.clause->Token1 = $2.token; $$.clause->Token2 = $3.token; $$.clause->Token3 = $4.token; }
    | ',' ident '=' integer_literal { $$.clause = clause(); $$.clause->SeparatorToken = $1.token; $$.clause->Token1 = $2.token; $$.clause->Token2 = $3.token; $$.clause->Token3 = $4.token; }
    ;

pivot_clause
    : '(' function_call FOR qualified_name IN_KW '(' name_list ')' ')'
                                    { $$.node = pivotClause($1.token, $2.node, nullptr, $3.token, $4.node, $5.token, $6.token, $7.list, $8.token, $9.token); }
    ;

unpivot_clause
    : '(' qualified_name FOR qualified_name IN_KW '(' qualified_name_list ')' ')'
                                    { $$.node = pivotClause($1.token, nullptr, $2.node, $3.token, $4.node, $5.token, $6.token, $7.list, $8.token, $9.token); }
    ;

qualified_name_list
    : qualified_name                { $$.list = yaccmakeList1($1.node, false); }
    | qualified_name_list ',' qualified_name
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

/* The alias of a derived table, a row constructor or a table-valued function may name its
 * columns. */
derived_alias
    : table_alias                   { $$ = $1; }
    | AS dotted_alias_name '(' name_list ')'
                                    { $$.node = columnAlias(dottedAlias($1.token, $2.list), $3.token, $4.list, $5.token); }
    | ident '(' name_list ')'       { $$.node = columnAlias(alias(nullptr, $1.token), $2.token, $3.list, $4.token); }
    ;

/* A name written after AS is kept as a dotted alias name (not marked as an alias); a name
 * without AS is the alias name token, marked as an alias. */
table_alias
    : AS dotted_alias_name          { $$.node = dottedAlias($1.token, $2.list); }
    | AS string_literal             { $$.node = alias($1.token, $2.token); }
    | AS integer_literal            { $$.node = alias($1.token, $2.token); }
    | AS UNION                      { $$.node = alias($1.token, $2.token); }
    | ident                         { $$.node = alias(nullptr, $1.token); }
    | string_literal                { $$.node = alias(nullptr, $1.token); }
    | integer_literal               { $$.node = alias(nullptr, $1.token); }
    | AS ERROR_WORD                 { $$.node = alias($1.token, $2.token); }
    | ERROR_WORD                    { $$.node = alias(nullptr, $1.token); }
    ;

/* A join takes its kind words in a holder (Int1 the join type); its own raw tokens are the
 * words that connect the operands: JOIN, or CROSS JOIN, CROSS APPLY, OUTER APPLY. */
joined_table
    : table_source JOIN table_source join_condition
                                    { $$.node = joinExpr(nullptr, nullptr, $2.token, $1.node, $3.node, $4.node); }
    | table_source join_hint JOIN table_source join_condition
                                    { $$.node = joinExpr(nullptr, $2.token, $3.token, $1.node, $4.node, $5.node); }
    | table_source join_kind JOIN table_source join_condition
                                    { $$.node = joinExpr($2.clause, nullptr, $3.token, $1.node, $4.node, $5.node); }
    | table_source join_kind join_hint JOIN table_source join_condition
                                    { $$.node = joinExpr($2.clause, $3.token, $4.token, $1.node, $5.node, $6.node); }
    | table_source CROSS JOIN table_primary
                                    { $$.node = wordJoin(JOIN_CROSS, $2.token, $3.token, $1.node, $4.node); }
    | table_source NATURAL JOIN table_primary
                                    { $$.node = wordJoin(JOIN_NATURAL, $2.token, $3.token, $1.node, $4.node); }
    | table_source CROSS APPLY table_primary
                                    { $$.node = wordJoin(JOIN_CROSSAPPLY, $2.token, $3.token, $1.node, $4.node); }
    | table_source OUTER APPLY table_primary
                                    { $$.node = wordJoin(JOIN_OUTERAPPLY, $2.token, $3.token, $1.node, $4.node); }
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

join_hint
    : LOOP                          { $$ = $1; }
    | HASH                          { $$ = $1; }
    | MERGE_JOIN_HINT               { $$ = $1; }
    | REMOTE                        { $$ = $1; }
    ;

join_condition
    : ON expr                       { $$.node = joinOn($1.token, $2.node); }
    | USING '(' name_list ')'       { $$.node = joinUsing($1.token, $2.token, $3.list, $4.token); }
    ;

/* EXECUTE and EXECUTE AS ------------------------------------------------------------------ */

exec_keyword
    : EXECUTE                       { $$ = $1; }
    | EXEC                          { $$ = $1; }
    ;

exec_stmt
    : exec_keyword exec_module_name exec_param_list_opt
                                    { $$.node = execProcedure($1.token, nullptr, nullptr, $2.clause, $3.list); }
    | exec_keyword exec_module_name exec_param_list_opt exec_context_clause exec_at_server_opt
                                    { auto* e = execProcedure($1.token, nullptr, nullptr, $2.clause, $3.list); execContext(e, $4.clause); execAt(e, $5.clause); $$.node = e; }
    | exec_keyword exec_module_name exec_param_list_opt exec_at_server
                                    { auto* e = execProcedure($1.token, nullptr, nullptr, $2.clause, $3.list); execAt(e, $4.clause); $$.node = e; }
    | exec_keyword VARIABLE '=' exec_module_name exec_param_list_opt
                                    { $$.node = execProcedure($1.token, $2.token, $3.token, $4.clause, $5.list); }
    | exec_keyword exec_module_name exec_param_list_opt WITH RECOMPILE
                                    { auto* e = execProcedure($1.token, nullptr, nullptr, $2.clause, $3.list); e->WithToken = $4.token; e->RecompileToken = $5.token; $$.node = e; }
    | exec_keyword VARIABLE '=' exec_module_name exec_param_list_opt WITH RECOMPILE
                                    { auto* e = execProcedure($1.token, $2.token, $3.token, $4.clause, $5.list); e->WithToken = $6.token; e->RecompileToken = $7.token; $$.node = e; }
    | exec_keyword '(' exec_string_list ')' exec_at_server_opt
                                    { auto* e = execString($1.token, $2.token, $3.list, $4.token); execAt(e, $5.clause); $$.node = e; }
    ;

exec_module_name
    : qualified_name                { $$.clause = clause(); $$.clause->Node1 = $1.node; }
    | VARIABLE                      { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    ;

exec_at_server
    : AT ident                      { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    ;

/* The clause travels in the clause member; an empty alternative sets it to nil explicitly,
 * since that member carries over from the previous reduction otherwise. */
exec_at_server_opt
    : exec_at_server                { $$ = $1; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

exec_context_clause
    : AS string_literal             { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    | AS LOGIN '=' string_literal   { $$.clause = clause(); $$.clause->setAllTokens($1.token, $4.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr); }
    | AS USER '=' string_literal    { $$.clause = clause(); $$.clause->setAllTokens($1.token, $4.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr); }
    ;

exec_param_list_opt
    : exec_param_list               { $$ = $1; }
    | /* empty */                   { $$.list = nullptr; }
    ;

exec_param_list
    : exec_param                    { $$.list = yaccmakeList1($1.node, false); }
    | exec_param_list ',' exec_param
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

exec_param
    : VARIABLE '=' exec_param_value exec_param_keyword_opt
                                    { $$.node = execParam($1.token, $2.token, $3.node, $4.token); }
    | exec_param_value exec_param_keyword_opt
                                    { $$.node = execParam(nullptr, nullptr, $1.node, $2.token); }
    ;

exec_param_keyword_opt
    : OUTPUT                        { $$ = $1; }
    | OUT_KW                        { $$ = $1; }
    | DEFAULT                       { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

exec_param_value
    : ident                         { $$.node = yaccmakeExprFromConst($1.token, T_Ident); }
    | NULL_KW                       { $$.node = yaccmakeExprFromConst($1.token, T_Null); }
    | DEFAULT                       { $$.node = yaccmakeExprFromConst($1.token, T_Default); }
    | integer_literal               { $$.node = yaccmakeExprFromConst($1.token, T_Integer); }
    | VARIABLE                      { $$.node = yaccmakeExprFromConst($1.token, T_Variable); }
    | string_literal                { $$.node = yaccmakeExprFromConst($1.token, T_String); }
    | system_variable               { $$.node = yaccmakeExprFromConst($1.token, T_Mssql_SystemVariable); }
    | decimal_literal               { $$.node = yaccmakeExprFromConst($1.token, T_Float); }
    | exec_param_sign integer_literal
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, yaccmakeExprFromConst($2.token, T_Integer)); }
    | exec_param_sign decimal_literal
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, yaccmakeExprFromConst($2.token, T_Float)); }
    ;

exec_param_sign
    : '-'                           { $$ = $1; }
    | '+'                           { $$ = $1; }
    ;

exec_string_list
    : exec_string_piece             { $$.list = yaccmakeList1($1.token, false); }
    | exec_string_list '+' exec_string_piece
                                    { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    ;

exec_string_piece
    : VARIABLE                      { $$ = $1; }
    | STRING_LITERAL                { $$ = $1; }
    | ident                         { $$ = $1; }
    ;

execute_as_stmt
    : exec_keyword AS execute_as_context
                                    { $$.node = executeAs($1.token, nullptr, nullptr, nullptr, $2.token, $3.token, nullptr, nullptr); }
    | exec_keyword '(' exec_string_list ')' AS execute_as_context
                                    { $$.node = executeAs($1.token, $2.token, $3.list, $4.token, $5.token, $6.token, nullptr, nullptr); }
    | exec_keyword AS execute_as_context '=' string_literal
                                    { $$.node = executeAs($1.token, nullptr, nullptr, nullptr, $2.token, $3.token, $4.token, $5.token); }
    | exec_keyword '(' exec_string_list ')' AS execute_as_context '=' string_literal
                                    { $$.node = executeAs($1.token, $2.token, $3.list, $4.token, $5.token, $6.token, $7.token, $8.token); }
    | exec_keyword AS execute_as_context '=' string_literal WITH NO REVERT
                                    { auto* e = executeAs($1.token, nullptr, nullptr, nullptr, $2.token, $3.token, $4.token, $5.token); e->WithToken = $6.token; e->NoToken = $7.token; e->RevertToken = $8.token; $$.node = e; }
    | exec_keyword AS execute_as_context '=' string_literal WITH ident INTO VARIABLE
                                    { auto* e = executeAs($1.token, nullptr, nullptr, nullptr, $2.token, $3.token, $4.token, $5.token); e->WithToken = $6.token; e->CookieWord = $7.token; e->IntoToken = $8.token; e->CookieVariable = $9.token; $$.node = e; }
    ;

execute_as_context
    : IDENT                         { $$ = $1; }
    | USER                          { $$ = $1; }
    ;

/* INSERT ------------------------------------------------------------------------------------
 *   [WITH ctes] INSERT [TOP (n) [PERCENT]] [INTO] target [(columns)] [OUTPUT ...]
 *       { VALUES (row), ... | query | EXECUTE ... | DEFAULT VALUES } [RETURNING ...]
 * The target is a name, a table variable, OPENQUERY, OPENROWSET, OPENXML, CONTAINSTABLE or
 * FREETEXTTABLE, or a parenthesised query (which takes no OUTPUT clause). */
insert_stmt
    : INSERT opt_top_clause INTO insert_target opt_output_clause insert_source opt_returning_clause
                                    { $$.node = insertStmt($1.token, $2.node, $3.token, $4.node, $5.node, $6.node, $7.node); }
    | INSERT opt_top_clause insert_target opt_output_clause insert_source opt_returning_clause
                                    { $$.node = insertStmt($1.token, $2.node, nullptr, $3.node, $4.node, $5.node, $6.node); }
    | INSERT opt_top_clause INTO paren_query insert_source opt_returning_clause
                                    { $$.node = insertStmt($1.token, $2.node, $3.token, tableRef($4.node, nullptr), nullptr, $5.node, $6.node); }
    | INSERT opt_top_clause paren_query insert_source opt_returning_clause
                                    { $$.node = insertStmt($1.token, $2.node, nullptr, tableRef($3.node, nullptr), nullptr, $4.node, $5.node); }
    | INSERT opt_top_clause INTO paren_query table_alias insert_source opt_returning_clause
                                    { $$.node = insertStmt($1.token, $2.node, $3.token, tableRef($4.node, $5.node), nullptr, $6.node, $7.node); }
    | INSERT opt_top_clause paren_query table_alias insert_source opt_returning_clause
                                    { $$.node = insertStmt($1.token, $2.node, nullptr, tableRef($3.node, $4.node), nullptr, $5.node, $6.node); }
    ;

/* A table reference: hints with WITH (HasHints set, raw tokens '(', ')', WITH) and the
 * parenthesised column list in its column-list slots. */
insert_target
    : dml_target_name               { $$.node = insertTarget($1.clause, nullptr, nullptr, nullptr); }
    | dml_target_name '(' ')'       { $$.node = insertTarget($1.clause, nullptr, $2.token, nullptr, $3.token); }
    | dml_target_name '(' expr_list ')'
                                    { $$.node = insertTarget($1.clause, nullptr, $2.token, $3.list, $4.token); }
    | dml_target_name with_table_hints
                                    { $$.node = insertTarget($1.clause, $2.clause, nullptr, nullptr); }
    | dml_target_name with_table_hints '(' ')'
                                    { $$.node = insertTarget($1.clause, $2.clause, $3.token, nullptr, $4.token); }
    | dml_target_name with_table_hints '(' expr_list ')'
                                    { $$.node = insertTarget($1.clause, $2.clause, $3.token, $4.list, $5.token); }
    | fulltext_table                { $$.node = tableRef($1.node, nullptr); }
    | fulltext_table dml_alias      { $$.node = tableRef($1.node, $2.node); }
    | openrowset_table              { $$.node = tableRef($1.node, nullptr); }
    | openrowset_table dml_alias    { $$.node = tableRef($1.node, $2.node); }
    | openxml_table                 { $$.node = tableRef($1.node, nullptr); }
    | openxml_table dml_alias       { $$.node = tableRef($1.node, $2.node); }
    ;

/* The target name of INSERT and DELETE in a holder: Node1 the name or OPENQUERY call, Node2
 * its alias (nullptr when none). */
dml_target_name
    : object_name                   { $$.clause = clause(); $$.clause->Node1 = $1.node; }
    | object_name dml_alias         { $$.clause = clause(); $$.clause->Node1 = $1.node; $$.clause->Node2 = $2.node; }
    | OPENQUERY '(' expr_list ')'   { $$.clause = clause(); $$.clause->Node1 = call(attr($1.token), $2.token, nullptr, $3.list, $4.token, nullptr); }
    | OPENQUERY '(' expr_list ')' dml_alias
                                    { $$.clause = clause(); $$.clause->Node1 = call(attr($1.token), $2.token, nullptr, $3.list, $4.token, nullptr); $$.clause->Node2 = $5.node; }
    ;

/* The alias of a data-changing target. Without AS it is a plain name, not a keyword usable as
 * a name: OUTPUT, which may follow the target, is one of those (DELETE FROM t OUTPUT ...). */
dml_alias
    : AS dotted_alias_name          { $$.node = dottedAlias($1.token, $2.list); }
    | AS string_literal             { $$.node = alias($1.token, $2.token); }
    | IDENT                         { $$.node = alias(nullptr, $1.token); }
    | string_literal                { $$.node = alias(nullptr, $1.token); }
    ;

/* The inserted data, a TKxinsert_rest. */
insert_source
    : VALUES values_row_list        { $$.node = insertRows($1.token, $2.list); }
    | select_stmt_or_paren          { $$.node = insertQuery($1.node); }
    | DEFAULT VALUES                { $$.node = insertDefault($1.token, $2.token); }
    | exec_stmt                     { $$.node = insertExec($1.node); }
    | execute_as_stmt               { $$.node = insertExec($1.node); }
    ;

/* BULK INSERT --------------------------------------------------------------------------------
 *   BULK INSERT table FROM 'file' [WITH (option [= value] | ORDER (column [ASC|DESC], ...), ...)] */
bulk_insert_stmt
    : BULK INSERT qualified_name FROM string_literal
                                    { $$.node = bulkInsert($1.token, $2.token, $3.node, $4.token, $5.token, nullptr, nullptr, nullptr, nullptr); }
    | BULK INSERT qualified_name FROM string_literal WITH '(' bulk_insert_option_list ')'
                                    { $$.node = bulkInsert($1.token, $2.token, $3.node, $4.token, $5.token, $6.token, $7.token, $8.list, $9.token); }
    ;

bulk_insert_option_list
    : bulk_insert_option            { $$.list = yaccmakeList1($1.node, false); }
    | bulk_insert_option_list ',' bulk_insert_option
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

bulk_insert_option
    : ident '=' integer_literal     { $$.node = bulkOption($1.token, $2.token, $3.token, nullptr, nullptr, nullptr); }
    | ident '=' string_literal      { $$.node = bulkOption($1.token, $2.token, $3.token, nullptr, nullptr, nullptr); }
    | ident                         { $$.node = bulkOption($1.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | ORDER '(' bulk_insert_order_list ')'
                                    { $$.node = bulkOption($1.token, nullptr, nullptr, $2.token, $3.list, $4.token); }
    ;

bulk_insert_order_list
    : bulk_insert_order_column      { $$.list = yaccmakeList1($1.clause, false); }
    | bulk_insert_order_list ',' bulk_insert_order_column
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, false); }
    ;

bulk_insert_order_column
    : ident                         { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | ident ASC                     { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    | ident DESC                    { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    ;

/* UPDATE -------------------------------------------------------------------------------------
 *   [WITH ctes] UPDATE [TOP (n) [PERCENT]] tables SET assignments [OUTPUT ...] [FROM tables]
 *       [WHERE condition | WHERE CURRENT OF cursor] [RETURNING ...] [OPTION (hints)] */
update_stmt
    : UPDATE opt_top_clause from_list SET update_set_list opt_output_clause opt_from_clause dml_where_clause opt_returning_clause opt_query_option_clause
                                    { $$.node = updateStmt($1.token, $2.node, $3.list, $4.token, $5.list, $6.node, $7.clause, $8.clause, $9.node, $10.node); }
    ;

update_set_list
    : update_set_item               { $$.list = yaccmakeList1($1.node, false); }
    | update_set_list ',' update_set_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

/* One assignment, an expression: col = value, @v = value (also @v = col = value, whose value
 * is the comparison col = value), col += value, (a, b) = (query), or a method call such as
 * col.WRITE (value, offset, length). */
update_set_item
    : qualified_name '=' expr       { $$.node = exprWithRaw(Expr_Assign, $2.token, $1.node, $3.node, {$2.token}); }
    | VARIABLE '=' expr             { $$.node = yaccmakeA_Expr(Expr_Assign, $2.token, yaccmakeAttrExprFromColId($1.token), $3.node); }
    | qualified_name OPERATOR expr  { $$.node = yaccmakeA_Expr(Expr_Assign, $2.token, $1.node, $3.node); }
    /* *= is read as the old outer-join operator; here it multiplies. */
    | qualified_name STAR_EQUALS expr
                                    { $$.node = yaccmakeA_Expr(Expr_Assign, $2.token, $1.node, $3.node); }
    | '(' expr ')' quantified_comparison_op paren_query
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.node, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' row_value_list ')' quantified_comparison_op paren_query
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' row_value_list ')' quantified_comparison_op '(' row_value_list ')'
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), parenthesis($5.token, $6.list, $7.token)); }
    | function_call                 { $$.node = yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr); }
    ;

/* DELETE ----------------------------------------------------------------------------------------
 *   [WITH ctes] DELETE [TOP (n) [PERCENT]] [FROM] target [OUTPUT ...] [FROM tables]
 *       [WHERE condition | WHERE CURRENT OF cursor] [RETURNING ...] [OPTION (hints)] */
delete_stmt
    : DELETE_KW opt_top_clause FROM delete_target opt_output_clause opt_from_clause dml_where_clause opt_returning_clause opt_query_option_clause
                                    { $$.node = deleteStmt($1.token, $2.node, $3.token, $4.node, $5.node, $6.clause, $7.clause, $8.node, $9.node); }
    | DELETE_KW opt_top_clause delete_target opt_output_clause opt_from_clause dml_where_clause opt_returning_clause opt_query_option_clause
                                    { $$.node = deleteStmt($1.token, $2.node, nullptr, $3.node, $4.node, $5.clause, $6.clause, $7.node, $8.node); }
    ;

/* The table deleted from: a name (or an alias of the second FROM), a table variable, OPENQUERY
 * or OPENROWSET, with optional hints. */
delete_target
    : dml_target_name               { $$.node = insertTarget($1.clause, nullptr, nullptr, nullptr); }
    | dml_target_name with_table_hints
                                    { $$.node = insertTarget($1.clause, $2.clause, nullptr, nullptr); }
    | openrowset_table              { $$.node = tableRef($1.node, nullptr); }
    | openrowset_table dml_alias    { $$.node = tableRef($1.node, $2.node); }
    ;

opt_query_option_clause
    : /* empty */                   { $$.node = nullptr; }
    | query_option_clause           { $$ = $1; }
    ;

/* OUTPUT and RETURNING -----------------------------------------------------------------------
 *   OUTPUT items [INTO target [(columns)] [OUTPUT items]]
 *   RETURNING values [BULK COLLECT] INTO targets */
opt_output_clause
    : /* empty */                   { $$.node = nullptr; }
    | OUTPUT output_column_list     { $$.node = outputClause($1.token, $2.list, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | OUTPUT output_column_list INTO object_name
                                    { $$.node = outputClause($1.token, $2.list, $3.token, $4.node, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | OUTPUT output_column_list INTO object_name '(' qualified_name_list ')'
                                    { $$.node = outputClause($1.token, $2.list, $3.token, $4.node, $5.token, $6.list, $7.token, nullptr, nullptr); }
    | OUTPUT output_column_list INTO object_name OUTPUT output_column_list
                                    { $$.node = outputClause($1.token, $2.list, $3.token, $4.node, nullptr, nullptr, nullptr, $5.token, $6.list); }
    | OUTPUT output_column_list INTO object_name '(' qualified_name_list ')' OUTPUT output_column_list
                                    { $$.node = outputClause($1.token, $2.list, $3.token, $4.node, $5.token, $6.list, $7.token, $8.token, $9.list); }
    ;

output_column_list
    : output_column                 { $$.list = yaccmakeList1($1.node, false); }
    | output_column_list ',' output_column
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

output_column
    : value_expr                    { $$.node = outputItem($1.node, nullptr); }
    | value_expr table_alias        { $$.node = outputItem($1.node, $2.node); }
    ;

opt_returning_clause
    : /* empty */                   { $$.node = nullptr; }
    | RETURNING row_value_list_head INTO expr_list
                                    { $$.node = returningClause($1.token, $2.list, nullptr, nullptr, $3.token, $4.list); }
    | RETURNING row_value_list_head BULK COLLECT INTO expr_list
                                    { $$.node = returningClause($1.token, $2.list, $3.token, $4.token, $5.token, $6.list); }
    ;

/* WRITETEXT and UPDATETEXT -------------------------------------------------------------------
 *   WRITETEXT [BULK] table.column pointer [WITH LOG] data
 *   UPDATETEXT table.column pointer offset length [data | table.column pointer] */
writetext_stmt
    : WRITETEXT opt_bulk_keyword qualified_name VARIABLE opt_with_log text_data_value
                                    { $$.node = writeText($1.token, $2.token, $3.node, $4.token, $5.clause, $6.token); }
    ;

opt_bulk_keyword
    : /* empty */                   { $$.token = nullptr; }
    | BULK                          { $$ = $1; }
    ;

opt_with_log
    : /* empty */                   { $$.clause = nullptr; }
    | WITH LOG                      { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    ;

updatetext_stmt
    : UPDATETEXT qualified_name VARIABLE updatetext_number updatetext_number
                                    { $$.node = updateText($1.token, $2.node, $3.token, $4.token, $5.token, nullptr, nullptr, nullptr); }
    | UPDATETEXT qualified_name VARIABLE updatetext_number updatetext_number text_data_value
                                    { $$.node = updateText($1.token, $2.node, $3.token, $4.token, $5.token, $6.token, nullptr, nullptr); }
    | UPDATETEXT qualified_name VARIABLE updatetext_number updatetext_number qualified_name VARIABLE
                                    { $$.node = updateText($1.token, $2.node, $3.token, $4.token, $5.token, nullptr, $6.node, $7.token); }
    ;

/* The insert offset and the delete length. */
updatetext_number
    : integer_literal               { $$ = $1; }
    | NULL_KW                       { $$ = $1; }
    | VARIABLE                      { $$ = $1; }
    ;

text_data_value
    : integer_literal               { $$ = $1; }
    | string_literal                { $$ = $1; }
    | decimal_literal               { $$ = $1; }
    | VARIABLE                      { $$ = $1; }
    ;

/* MERGE --------------------------------------------------------------------------------------
 *   [WITH ctes] MERGE [TOP (n) [PERCENT]] [INTO] target [WITH (hints)] [[AS] alias]
 *       USING source ON condition
 *       WHEN [NOT] MATCHED [BY TARGET | BY SOURCE] [AND condition] THEN action ...
 *       [OUTPUT ...] [OPTION (hints)] */
merge_stmt
    : MERGE opt_top_clause opt_into_keyword merge_target_name merge_opt_alias USING table_source ON expr merge_when_clause_list opt_output_clause opt_query_option_clause
                                    { $$.node = mergeStmt($1.token, $2.node, $3.token, tableRef($4.node, $5.node), $6.token, $7.node, $8.token, $9.node, $10.list, $11.node, $12.node); }
    | MERGE opt_top_clause opt_into_keyword merge_target_name with_table_hints merge_opt_alias USING table_source ON expr merge_when_clause_list opt_output_clause opt_query_option_clause
                                    { $$.node = mergeStmt($1.token, $2.node, $3.token, mergeHintedTarget($4.node, $5.clause, $6.node), $7.token, $8.node, $9.token, $10.node, $11.list, $12.node, $13.node); }
    ;

merge_target_name
    : qualified_name                { $$ = $1; }
    | VARIABLE                      { $$.node = attr($1.token); }
    ;

opt_into_keyword
    : /* empty */                   { $$.token = nullptr; }
    | INTO                          { $$ = $1; }
    ;

merge_opt_alias
    : /* empty */                   { $$.node = nullptr; }
    | table_alias                   { $$ = $1; }
    ;

merge_when_clause_list
    : merge_when_clause             { $$.list = yaccmakeList1($1.node, false); }
    | merge_when_clause_list merge_when_clause
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

/* One WHEN arm; the BY SOURCE arms also take UPDATE, and keep their action in the not-matched
 * slot like every WHEN NOT MATCHED arm. */
merge_when_clause
    : WHEN MATCHED THEN merge_matched_action
                                    { $$.node = mergeWhen({$1.token, nullptr, $2.token, nullptr, nullptr, nullptr, nullptr, $3.token}, nullptr, $4.clause, false); }
    | WHEN MATCHED AND expr THEN merge_matched_action
                                    { $$.node = mergeWhen({$1.token, nullptr, $2.token, nullptr, nullptr, nullptr, $3.token, $5.token}, $4.node, $6.clause, false); }
    | WHEN NOT MATCHED THEN merge_not_matched_action
                                    { $$.node = mergeWhen({$1.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr, $4.token}, nullptr, $5.clause, true); }
    | WHEN NOT MATCHED AND expr THEN merge_not_matched_action
                                    { $$.node = mergeWhen({$1.token, $2.token, $3.token, nullptr, nullptr, nullptr, $4.token, $6.token}, $5.node, $7.clause, true); }
    | WHEN NOT MATCHED BY TARGET THEN merge_not_matched_action
                                    { $$.node = mergeWhen({$1.token, $2.token, $3.token, $4.token, $5.token, nullptr, nullptr, $6.token}, nullptr, $7.clause, true); }
    | WHEN NOT MATCHED BY TARGET AND expr THEN merge_not_matched_action
                                    { $$.node = mergeWhen({$1.token, $2.token, $3.token, $4.token, $5.token, nullptr, $6.token, $8.token}, $7.node, $9.clause, true); }
    | WHEN NOT MATCHED BY SOURCE THEN merge_source_action
                                    { $$.node = mergeWhen({$1.token, $2.token, $3.token, $4.token, nullptr, $5.token, nullptr, $6.token}, nullptr, $7.clause, true); }
    | WHEN NOT MATCHED BY SOURCE AND expr THEN merge_source_action
                                    { $$.node = mergeWhen({$1.token, $2.token, $3.token, $4.token, nullptr, $5.token, $6.token, $8.token}, $7.node, $9.clause, true); }
    ;

merge_matched_action
    : UPDATE SET update_set_list    { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; $$.clause->Node5 = $3.list; }
    | DELETE_KW                     { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Int1 = 3; }
    ;

merge_source_action
    : UPDATE SET update_set_list    { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; $$.clause->Node5 = $3.list; }
    | merge_not_matched_action      { $$ = $1; }
    ;

merge_not_matched_action
    : INSERT '(' result_target_list ')' VALUES '(' result_target_list ')'
                                    { $$.clause = clause(); $$.clause->setAllTokens($1.token, $2.token, $4.token, $5.token, $6.token, $8.token, nullptr, nullptr); $$.clause->Node5 = $3.list; $$.clause->Node6 = $7.list; }
    | INSERT VALUES '(' result_target_list ')'
                                    { $$.clause = clause(); $$.clause->setAllTokens($1.token, nullptr, nullptr, $2.token, $3.token, $5.token, nullptr, nullptr); $$.clause->Node6 = $4.list; }
    /* No list: tokens 7 and 8 keep DEFAULT and VALUES. */
    | INSERT DEFAULT VALUES         { $$.clause = clause(); $$.clause->setAllTokens($1.token, nullptr, nullptr, nullptr, nullptr, nullptr, $2.token, $3.token); }
    | DELETE_KW                     { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Int1 = 3; }
    ;

/* WITH prefixes of the data-changing statements; as with_cte_select, WITH and the leading ';'
 * live only in the statement's prefix slots. */
with_cte_insert
    : WITH cte_list insert_stmt     { $$.node = dmlCtePrefix($3.node, nullptr, $1.token, $2.list); }
    | ';' WITH cte_list insert_stmt { $$.node = dmlCtePrefix($4.node, $1.token, $2.token, $3.list); }
    ;

with_cte_update
    : WITH cte_list update_stmt     { $$.node = dmlCtePrefix($3.node, nullptr, $1.token, $2.list); }
    | ';' WITH cte_list update_stmt { $$.node = dmlCtePrefix($4.node, $1.token, $2.token, $3.list); }
    ;

with_cte_delete
    : WITH cte_list delete_stmt     { $$.node = dmlCtePrefix($3.node, nullptr, $1.token, $2.list); }
    | ';' WITH cte_list delete_stmt { $$.node = dmlCtePrefix($4.node, $1.token, $2.token, $3.list); }
    ;

with_cte_merge
    : WITH cte_list merge_stmt      { $$.node = dmlCtePrefix($3.node, nullptr, $1.token, $2.list); }
    | ';' WITH cte_list merge_stmt  { $$.node = dmlCtePrefix($4.node, $1.token, $2.token, $3.list); }
    ;

/* Control of flow ----------------------------------------------------------------------------
 *   IF condition statement [ELSE statement]     WHILE condition statement
 *   BEGIN TRY statements END TRY BEGIN CATCH statements END CATCH
 *   GOTO label     label:     WAITFOR DELAY | TIME value     WAITFOR (RECEIVE ...) [, TIMEOUT v]
 * A branch is exactly one statement (a BEGIN ... END block is one); the ';' after the last
 * branch moves onto the IF node. */

if_stmt
    : IF expr nested_statement      { $$.node = ifElse($1.token, $2.node, nullptr, $3.node, nullptr, nullptr); }
    | IF expr nested_statement ELSE nested_statement
                                    { $$.node = ifElse($1.token, $2.node, nullptr, $3.node, $4.token, $5.node); }
    | IF trigger_update_condition nested_statement
                                    { $$.node = ifElse($1.token, nullptr, $2.node, $3.node, nullptr, nullptr); }
    | IF trigger_update_condition nested_statement ELSE nested_statement
                                    { $$.node = ifElse($1.token, nullptr, $2.node, $3.node, $4.token, $5.node); }
    ;

while_stmt
    : WHILE expr nested_statement   { auto* w = ifElse($1.token, $2.node, nullptr, $3.node, nullptr, nullptr); w->IsWhile = true; $$.node = w; }
    ;

/* The column-update tests of a trigger body, UPDATE(column), joined by AND and OR, growing to
 * the left without precedence between AND and OR. A general condition joins only in
 * parentheses or as EXISTS: IF @a = 1 AND UPDATE(c) does not parse. */
trigger_update_condition
    : UPDATE '(' ident ')'          { $$.node = updateTest($1.token, $2.token, $3.token, $4.token); }
    | NOT UPDATE '(' ident ')'      { $$.node = yaccmakeA_Expr(Expr_NOT, $1.token, nullptr, updateTest($2.token, $3.token, $4.token, $5.token)); }
    | trigger_update_condition AND UPDATE '(' ident ')'
                                    { $$.node = yaccmakeA_Expr(Expr_AND, $2.token, $1.node, updateTest($3.token, $4.token, $5.token, $6.token)); }
    | trigger_update_condition OR UPDATE '(' ident ')'
                                    { $$.node = yaccmakeA_Expr(Expr_OR, $2.token, $1.node, updateTest($3.token, $4.token, $5.token, $6.token)); }
    | trigger_update_condition AND NOT UPDATE '(' ident ')'
                                    { $$.node = yaccmakeA_Expr(Expr_AND, $2.token, $1.node, yaccmakeA_Expr(Expr_NOT, $3.token, nullptr, updateTest($4.token, $5.token, $6.token, $7.token))); }
    | trigger_update_condition OR NOT UPDATE '(' ident ')'
                                    { $$.node = yaccmakeA_Expr(Expr_OR, $2.token, $1.node, yaccmakeA_Expr(Expr_NOT, $3.token, nullptr, updateTest($4.token, $5.token, $6.token, $7.token))); }
    | trigger_update_condition AND EXISTS paren_query
                                    { $$.node = yaccmakeA_Expr(Expr_AND, $2.token, $1.node, exprWithRaw(Expr_Exists, $3.token, nullptr, $4.node, {$3.token})); }
    | trigger_update_condition AND '(' expr ')'
                                    { $$.node = yaccmakeA_Expr(Expr_AND, $2.token, $1.node, parenthesis($3.token, $4.node, $5.token)); }
    | trigger_update_condition OR EXISTS paren_query
                                    { $$.node = yaccmakeA_Expr(Expr_OR, $2.token, $1.node, exprWithRaw(Expr_Exists, $3.token, nullptr, $4.node, {$3.token})); }
    | trigger_update_condition OR '(' expr ')'
                                    { $$.node = yaccmakeA_Expr(Expr_OR, $2.token, $1.node, parenthesis($3.token, $4.node, $5.token)); }
    ;

try_catch_stmt
    : BEGIN TRY opt_try_semicolon statement_list END TRY BEGIN CATCH opt_try_semicolon statement_list END CATCH
                                    { $$.node = tryCatch({$1.token, $2.token, $5.token, $6.token, $7.token, $8.token, $11.token, $12.token}, $3.token, $4.list, $9.token, $10.list); }
    | BEGIN TRY opt_try_semicolon statement_list END TRY BEGIN CATCH opt_try_semicolon END CATCH
                                    { $$.node = tryCatch({$1.token, $2.token, $5.token, $6.token, $7.token, $8.token, $10.token, $11.token}, $3.token, $4.list, $9.token, nullptr); }
    | BEGIN TRY opt_try_semicolon END TRY BEGIN CATCH opt_try_semicolon END CATCH
                                    { $$.node = tryCatch({$1.token, $2.token, $4.token, $5.token, $6.token, $7.token, $9.token, $10.token}, $3.token, nullptr, $8.token, nullptr); }
    ;

/* BEGIN TRY; and BEGIN CATCH;: the ';' written right after the opening words comes as
 * UNLEXED_BLOCK_MARK (see the token fix-ups of the facade) and is kept by the statement. */
opt_try_semicolon
    : /* empty */                   { $$.token = nullptr; }
    | UNLEXED_BLOCK_MARK            { $$ = $1; }
    ;

goto_stmt
    : GOTO ident                    { auto* g = dummyStatement($1.token, T_MssqlGoto); static_cast<_TMssqlDummyStmt*>(g)->TargetToken = $2.token; $$.node = g; }
    ;

label_stmt
    : LABEL                         { $$.node = dummyStatement($1.token, T_MssqlLabel); }
    ;

waitfor_stmt
    : WAITFOR DELAY waitfor_time_value
                                    { auto* w = rawNode<_TMssqlWaitfor>(); w->WaitforToken = $1.token; w->DelayToken = $2.token; w->DelayValue = $3.token; $$.node = w; }
    | WAITFOR TIME waitfor_time_value
                                    { auto* w = rawNode<_TMssqlWaitfor>(); w->WaitforToken = $1.token; w->TimeToken = $2.token; w->TimeValue = $3.token; $$.node = w; }
    | WAITFOR '(' receive_stmt ')'  { $$.node = waitforReceive($1.token, $2.token, $3.node, $4.token, nullptr, nullptr, nullptr); }
    | WAITFOR '(' receive_stmt ')' ',' TIMEOUT waitfor_time_value
                                    { $$.node = waitforReceive($1.token, $2.token, $3.node, $4.token, $5.token, $6.token, $7.token); }
    ;

waitfor_time_value
    : STRING_LITERAL                { $$ = $1; }
    | INTEGER_LITERAL               { $$ = $1; }
    | VARIABLE                      { $$ = $1; }
    ;

receive_stmt
    : RECEIVE opt_top_clause result_target_list FROM qualified_name opt_select_into dml_where_clause
                                    { $$.node = receive($1.token, $2.node, $3.list, $4.token, $5.node, $6.clause, $7.clause); }
    ;

/* Batch, transaction, error and pass-through statements ----------------------------------------
 *   GO     USE [db]     PRINT expressions     REVERT [WITH COOKIE = @v]
 *   BEGIN [DISTRIBUTED] TRAN[SACTION] [name] [WITH MARK ['text']]
 *   RAISERROR (args) [WITH options] | RAISERROR @id @msg | RAISERROR number [,] [messages]
 *   DBCC, RESTORE, BACKUP, REVOKE, READTEXT, OPEN/CLOSE SYMMETRIC KEY, WITH XMLNAMESPACES: their
 *   first words here, the rest of the statement collected as raw tokens by make_stmt. */

go_stmt
    : GO                            { auto* g = rawNode<_TMssqlGo>({$1.token}); g->RepeatCount = 1; $$.node = g; }
    /* GO 5: the batch runs five times. */
    | GO integer_literal            { auto* g = rawNode<_TMssqlGo>({$1.token}); g->CountToken = $2.token; g->RepeatCount = repeatCount($2.token); $$.node = g; }
    ;

use_stmt
    : USE                           { $$.node = rawNode<_TMssqlUse>({$1.token}); }
    | USE ident                     { auto* u = rawNode<_TMssqlUse>({$1.token}); u->DatabaseToken = $2.token; $$.node = u; }
    ;

print_stmt
    : PRINT row_value_list_head     { auto* p = rawNode<_TMssqlPrint>({$1.token}); p->PrintItems = $2.list; $$.node = p; }
    ;

revert_stmt
    : REVERT                        { auto* r = rawNode<_TMssqlRevert>(); r->RevertToken = $1.token; $$.node = r; }
    | REVERT WITH ident '=' VARIABLE
                                    { $$.node = revert($1.token, $2.token, $3.token, $4.token, $5.token); }
    ;

begin_tran_stmt
    : BEGIN opt_distributed tran_keyword opt_tran_name
                                    { $$.node = beginTran($1.token, $2.token, $3.token, $4.token, nullptr, nullptr, nullptr); }
    | BEGIN opt_distributed tran_keyword opt_tran_name WITH MARK
                                    { $$.node = beginTran($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, nullptr); }
    | BEGIN opt_distributed tran_keyword opt_tran_name WITH MARK string_literal
                                    { $$.node = beginTran($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token); }
    ;

tran_keyword
    : TRAN                          { $$ = $1; }
    | TRANSACTION                   { $$ = $1; }
    ;

opt_distributed
    : DISTRIBUTED                   { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_tran_name
    : ident                         { $$ = $1; }
    | VARIABLE                      { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

raiserror_stmt
    : RAISERROR '(' expr_list ')'   { $$.node = raiserror(1, $1.token, $2.token, $3.list, $4.token); }
    | RAISERROR '(' expr_list ')' WITH name_list
                                    { auto* r = raiserror(1, $1.token, $2.token, $3.list, $4.token); r->WithToken = $5.token; r->Options = $6.list; $$.node = r; }
    | RAISERROR VARIABLE VARIABLE   { auto* r = raiserror(2, $1.token); r->FirstOperand = $2.token; r->SecondVariable = $3.token; $$.node = r; }
    | RAISERROR integer_literal row_value_list_head
                                    { auto* r = raiserror(3, $1.token); r->FirstOperand = $2.token; r->MessageItems = $3.list; $$.node = r; }
    | RAISERROR integer_literal ',' row_value_list_head
                                    { auto* r = raiserror(3, $1.token); r->FirstOperand = $2.token; r->CommaToken = $3.token; r->MessageItems = $4.list; $$.node = r; }
    | RAISERROR integer_literal     { auto* r = raiserror(3, $1.token); r->FirstOperand = $2.token; $$.node = r; }
    ;

/* The second word of a two-word head is kept as a raw token too, right after the first, so the
 * node's raw tokens hold the whole statement. */
passthrough_stmt_head
    : DBCC                          { $$.node = passthroughHead(T_MssqlDBCC); make_stmt($$.node, $1.token); }
    | RESTORE                       { $$.node = passthroughHead(T_MssqlRestore); make_stmt($$.node, $1.token); }
    | BACKUP                        { $$.node = passthroughHead(T_MssqlBackup); make_stmt($$.node, $1.token); }
    | REVOKE                        { $$.node = passthroughHead(T_MssqlRevoke); make_stmt($$.node, $1.token); }
    | READTEXT                      { $$.node = passthroughHead(T_MssqlReadText); make_stmt($$.node, $1.token); }
    | OPEN SYMMETRIC                { $$.node = passthroughHead(T_MssqlOpenSymmetricKey); make_stmt($$.node, $1.token); $$.node->GetRawTokens()->Insert(1, $2.token); }
    | CLOSE SYMMETRIC               { $$.node = passthroughHead(T_MssqlCloseSymmetricKey); make_stmt($$.node, $1.token); $$.node->GetRawTokens()->Insert(1, $2.token); }
    | WITH XMLNAMESPACES            { $$.node = passthroughHead(T_MssqlWithXMLNAMESPACES); $$.node->GetRawTokens()->Add($1.token); $$.node->GetRawTokens()->Add($2.token); make_stmt($$.node, $1.token); }
    ;

/* Service Broker conversations ----------------------------------------------------------------
 *   BEGIN DIALOG [CONVERSATION] @h FROM SERVICE s TO SERVICE 's' [, instance] [ON CONTRACT c]
 *     [WITH RELATED_CONVERSATION[_GROUP] = @r [,] LIFETIME = n [,] ENCRYPTION = ON | OFF]
 *   SEND ON CONVERSATION @h [MESSAGE TYPE m [( body )]]
 *   END CONVERSATION @h [WITH CLEANUP | WITH ERROR = code DESCRIPTION = 'text'] */

begin_dialog_stmt
    : BEGIN DIALOG opt_conversation_kw VARIABLE FROM SERVICE from_service_name TO SERVICE to_service_name opt_on_contract
                                    { $$.node = beginDialog({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token}, nullptr, nullptr, $11.clause, nullptr); }
    | BEGIN DIALOG opt_conversation_kw VARIABLE FROM SERVICE from_service_name TO SERVICE to_service_name ',' broker_instance opt_on_contract
                                    { $$.node = beginDialog({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token}, $11.token, $12.token, $13.clause, nullptr); }
    | BEGIN DIALOG opt_conversation_kw VARIABLE FROM SERVICE from_service_name TO SERVICE to_service_name opt_on_contract begin_dialog_with_options
                                    { $$.node = beginDialog({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token}, nullptr, nullptr, $11.clause, $12.node); }
    | BEGIN DIALOG opt_conversation_kw VARIABLE FROM SERVICE from_service_name TO SERVICE to_service_name ',' broker_instance opt_on_contract begin_dialog_with_options
                                    { $$.node = beginDialog({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token}, $11.token, $12.token, $13.clause, $14.node); }
    ;

opt_conversation_kw
    : CONVERSATION                  { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

from_service_name
    : ident                         { $$ = $1; }
    | VARIABLE                      { $$ = $1; }
    ;

to_service_name
    : string_literal                { $$ = $1; }
    | VARIABLE                      { $$ = $1; }
    ;

broker_instance
    : string_literal                { $$ = $1; }
    | VARIABLE                      { $$ = $1; }
    ;

opt_on_contract
    : ON CONTRACT contract_name     { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; $$.clause->Token3 = $3.token; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

contract_name
    : ident                         { $$ = $1; }
    | VARIABLE                      { $$ = $1; }
    ;

/* Each option group fills its own slots: related conversation (1), LIFETIME (2), ENCRYPTION (3). */
begin_dialog_with_options
    : WITH related_conversation_kw '=' VARIABLE
                                    { auto* w = dialogOptions($1.token); dialogOption(w, 1, nullptr, $2.token, $3.token, $4.token); $$.node = w; }
    | WITH LIFETIME '=' integer_literal
                                    { auto* w = dialogOptions($1.token); dialogOption(w, 2, nullptr, $2.token, $3.token, $4.token); $$.node = w; }
    | WITH ENCRYPTION '=' on_off_value
                                    { auto* w = dialogOptions($1.token); dialogOption(w, 3, nullptr, $2.token, $3.token, $4.token); $$.node = w; }
    | WITH related_conversation_kw '=' VARIABLE opt_comma LIFETIME '=' integer_literal
                                    { auto* w = dialogOptions($1.token); dialogOption(w, 1, nullptr, $2.token, $3.token, $4.token); dialogOption(w, 2, $5.token, $6.token, $7.token, $8.token); $$.node = w; }
    | WITH related_conversation_kw '=' VARIABLE opt_comma ENCRYPTION '=' on_off_value
                                    { auto* w = dialogOptions($1.token); dialogOption(w, 1, nullptr, $2.token, $3.token, $4.token); dialogOption(w, 3, $5.token, $6.token, $7.token, $8.token); $$.node = w; }
    | WITH related_conversation_kw '=' VARIABLE opt_comma LIFETIME '=' integer_literal opt_comma ENCRYPTION '=' on_off_value
                                    { auto* w = dialogOptions($1.token); dialogOption(w, 1, nullptr, $2.token, $3.token, $4.token); dialogOption(w, 2, $5.token, $6.token, $7.token, $8.token); dialogOption(w, 3, $9.token, $10.token, $11.token, $12.token); $$.node = w; }
    | WITH LIFETIME '=' integer_literal opt_comma ENCRYPTION '=' on_off_value
                                    { auto* w = dialogOptions($1.token); dialogOption(w, 2, nullptr, $2.token, $3.token, $4.token); dialogOption(w, 3, $5.token, $6.token, $7.token, $8.token); $$.node = w; }
    ;

related_conversation_kw
    : RELATED_CONVERSATION          { $$ = $1; }
    | RELATED_CONVERSATION_GROUP    { $$ = $1; }
    ;

on_off_value
    : ON                            { $$ = $1; }
    | OFF                           { $$ = $1; }
    ;

opt_comma
    : ','                           { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

send_on_conversation_stmt
    : SEND ON CONVERSATION conversation_handle
                                    { $$.node = sendOnConversation({$1.token, $2.token, $3.token, $4.token, nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr); }
    | SEND ON CONVERSATION conversation_handle MESSAGE TYPE message_type_name
                                    { $$.node = sendOnConversation({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, nullptr, nullptr}, nullptr); }
    | SEND ON CONVERSATION conversation_handle MESSAGE TYPE message_type_name '(' message_body ')'
                                    { $$.node = sendOnConversation({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $10.token}, $9.node); }
    ;

conversation_handle
    : VARIABLE                      { $$ = $1; }
    ;

message_type_name
    : ident                         { $$ = $1; }
    | VARIABLE                      { $$ = $1; }
    ;

message_body
    : expr                          { $$ = $1; }
    ;

end_conversation_stmt
    : END CONVERSATION VARIABLE     { $$.node = endConversation({$1.token, $2.token, $3.token}); }
    | END CONVERSATION VARIABLE WITH CLEANUP
                                    { auto* e = endConversation({$1.token, $2.token, $3.token, $4.token}); e->CleanupToken = $5.token; $$.node = e; }
    | END CONVERSATION VARIABLE WITH ERROR_WORD '=' failure_code DESCRIPTION '=' string_literal
                                    { $$.node = endConversation({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token}); }
    ;

failure_code
    : integer_literal               { $$ = $1; }
    | VARIABLE                      { $$ = $1; }
    ;

/* Variable and cursor declarations -------------------------------------------------------------
 *   DECLARE @v [AS] type [= value], @t [AS] TABLE ( elements ), ...
 *   DECLARE name [INSENSITIVE] [SCROLL] CURSOR [options] FOR query     DEALLOCATE [GLOBAL] cursor */

declare_stmt
    : DECLARE declare_var_list      { auto* d = rawNode<_TMssqlDeclare>({$1.token}); d->Variables = $2.list; $$.node = d; }
    | DECLARE cursor_ident CURSOR FOR view_query
                                    { $$.node = declareCursor($1.token, $2.token, nullptr, $3.token, nullptr, $4.token, $5.node); }
    | DECLARE cursor_ident declare_cursor_options CURSOR FOR view_query
                                    { $$.node = declareCursor($1.token, $2.token, $3.clause, $4.token, nullptr, $5.token, $6.node); }
    | DECLARE cursor_ident CURSOR name_sequence FOR view_query
                                    { $$.node = declareCursor($1.token, $2.token, nullptr, $3.token, $4.list, $5.token, $6.node); }
    ;

declare_cursor_options
    : INSENSITIVE                   { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | SCROLL                        { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | INSENSITIVE SCROLL            { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    ;

declare_var_list
    : declare_var_item              { $$.list = yaccmakeList1($1.node, false); }
    | declare_var_list ',' declare_var_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

declare_var_item
    : VARIABLE type_name            { $$.node = declareVar($1.token, nullptr, $2.typeName, nullptr, nullptr); }
    | VARIABLE type_name '=' expr   { $$.node = declareVar($1.token, nullptr, $2.typeName, $3.token, $4.node); }
    | cursor_ident type_name        { $$.node = declareVar($1.token, nullptr, $2.typeName, nullptr, nullptr); }
    | VARIABLE AS type_name         { $$.node = declareVar($1.token, $2.token, $3.typeName, nullptr, nullptr); }
    | VARIABLE AS type_name '=' expr
                                    { $$.node = declareVar($1.token, $2.token, $3.typeName, $4.token, $5.node); }
    | cursor_ident AS type_name     { $$.node = declareVar($1.token, $2.token, $3.typeName, nullptr, nullptr); }
    | VARIABLE TABLE '(' table_element_list ')'
                                    { $$.node = declareTable($1.token, nullptr, $2.token, $3.token, $4.list, $5.token); }
    | VARIABLE AS TABLE '(' table_element_list ')'
                                    { $$.node = declareTable($1.token, $2.token, $3.token, $4.token, $5.list, $6.token); }
    ;

deallocate_stmt
    : DEALLOCATE cursor_ident       { $$.node = deallocate($1.token, nullptr, nullptr, $2.token, false); }
    | DEALLOCATE CURSOR cursor_ident
                                    { $$.node = deallocate($1.token, $2.token, nullptr, $3.token, false); }
    | DEALLOCATE GLOBAL cursor_ident
                                    { $$.node = deallocate($1.token, nullptr, $2.token, $3.token, false); }
    | DEALLOCATE VARIABLE           { $$.node = deallocate($1.token, nullptr, nullptr, $2.token, true); }
    | DEALLOCATE GLOBAL VARIABLE    { $$.node = deallocate($1.token, nullptr, $2.token, $3.token, true); }
    ;

/* Procedures, functions and triggers ------------------------------------------------------------
 *   CREATE | ALTER | CREATE OR ALTER PROC[EDURE] name [;n] [params | (params)] [WITH options]
 *     [FOR REPLICATION] AS statements | AS EXTERNAL NAME a.c.m
 *   CREATE ... FUNCTION name ( [params] ) RETURNS type | TABLE | @t TABLE ( elements )
 *     [WITH options] [AS] BEGIN ... END | RETURN ...
 *   CREATE ... TRIGGER name ON table [WITH ...] FOR | AFTER | INSTEAD OF events [WITH APPEND]
 *     [NOT FOR REPLICATION] AS statements
 *   CREATE ... TRIGGER name ON DATABASE [WITH ENCRYPTION] FOR | AFTER events AS statements
 * A routine is a batch-level statement: it is never nested in a block. */

create_or_alter
    : CREATE                        { $$.token = $1.token; $$.clause = nullptr; }
    | ALTER                         { $$.token = $1.token; $$.clause = nullptr; }
    | CREATE OR ALTER               { $$.token = $1.token; $$.clause = clause(); $$.clause->Token1 = $2.token; $$.clause->Token2 = $3.token; }
    ;

procedure_keyword
    : PROCEDURE                     { $$ = $1; }
    | PROC                          { $$ = $1; }
    ;

create_procedure_stmt
    : create_or_alter procedure_keyword qualified_name opt_routine_with_options opt_for_replication AS statement_list
                                    { $$.node = procedureTail(procedureHead($1, $2.token, $3.node), $4.node, $5.clause, $6.token, $7.list); }
    | create_or_alter procedure_keyword qualified_name routine_param_list opt_routine_with_options opt_for_replication AS statement_list
                                    { auto* p = procedureHead($1, $2.token, $3.node); p->Parameters = $4.list; $$.node = procedureTail(p, $5.node, $6.clause, $7.token, $8.list); }
    | create_or_alter procedure_keyword qualified_name '(' routine_param_list ')' opt_routine_with_options opt_for_replication AS statement_list
                                    { auto* p = procedureHead($1, $2.token, $3.node); procedureParens(p, $4.token, $5.list, $6.token); $$.node = procedureTail(p, $7.node, $8.clause, $9.token, $10.list); }
    | create_or_alter procedure_keyword qualified_name ';' integer_literal opt_routine_with_options opt_for_replication AS statement_list
                                    { auto* p = procedureHead($1, $2.token, $3.node); procedureNumber(p, $4.token, $5.token); $$.node = procedureTail(p, $6.node, $7.clause, $8.token, $9.list); }
    | create_or_alter procedure_keyword qualified_name ';' integer_literal routine_param_list opt_routine_with_options opt_for_replication AS statement_list
                                    { auto* p = procedureHead($1, $2.token, $3.node); procedureNumber(p, $4.token, $5.token); p->Parameters = $6.list; $$.node = procedureTail(p, $7.node, $8.clause, $9.token, $10.list); }
    | create_or_alter procedure_keyword qualified_name ';' integer_literal '(' routine_param_list ')' opt_routine_with_options opt_for_replication AS statement_list
                                    { auto* p = procedureHead($1, $2.token, $3.node); procedureNumber(p, $4.token, $5.token); procedureParens(p, $6.token, $7.list, $8.token); $$.node = procedureTail(p, $9.node, $10.clause, $11.token, $12.list); }
    | create_or_alter procedure_keyword qualified_name '(' ')' opt_routine_with_options opt_for_replication AS statement_list
                                    { auto* p = procedureHead($1, $2.token, $3.node); procedureParens(p, $4.token, nullptr, $5.token); $$.node = procedureTail(p, $6.node, $7.clause, $8.token, $9.list); }
    | create_or_alter procedure_keyword qualified_name opt_routine_with_options opt_for_replication AS
                                    { $$.node = procedureTail(procedureHead($1, $2.token, $3.node), $4.node, $5.clause, $6.token, nullptr); }
    | create_or_alter procedure_keyword qualified_name routine_param_list opt_routine_with_options opt_for_replication AS
                                    { auto* p = procedureHead($1, $2.token, $3.node); p->Parameters = $4.list; $$.node = procedureTail(p, $5.node, $6.clause, $7.token, nullptr); }
    | create_or_alter procedure_keyword qualified_name routine_param_list opt_routine_with_options opt_for_replication AS EXTERNAL NAME external_method_name
                                    { auto* p = procedureHead($1, $2.token, $3.node); p->Parameters = $4.list; procedureTail(p, $5.node, $6.clause, $7.token, nullptr); procedureExternal(p, $8.token, $9.token, $10.node); $$.node = p; }
    | create_or_alter procedure_keyword qualified_name opt_routine_with_options opt_for_replication AS EXTERNAL NAME external_method_name
                                    { auto* p = procedureHead($1, $2.token, $3.node); procedureTail(p, $4.node, $5.clause, $6.token, nullptr); procedureExternal(p, $7.token, $8.token, $9.node); $$.node = p; }
    ;

external_method_name
    : qualified_name                { $$ = $1; }
    ;

create_function_stmt
    : create_or_alter FUNCTION qualified_name '(' ')' RETURNS type_name opt_routine_with_options opt_as_keyword begin_end_block
                                    { $$.node = createFunction($1, {$2.token, $4.token, $5.token, $6.token}, $3.node, nullptr, $7.typeName, nullptr, $8.node, $9.token, $10.node, 1); }
    | create_or_alter FUNCTION qualified_name '(' routine_param_list ')' RETURNS type_name opt_routine_with_options opt_as_keyword begin_end_block
                                    { $$.node = createFunction($1, {$2.token, $4.token, $6.token, $7.token}, $3.node, $5.list, $8.typeName, nullptr, $9.node, $10.token, $11.node, 1); }
    | create_or_alter FUNCTION qualified_name '(' ')' RETURNS returns_table_clause opt_routine_with_options opt_as_keyword begin_end_block
                                    { $$.node = createFunction($1, {$2.token, $4.token, $5.token, $6.token}, $3.node, nullptr, nullptr, $7.clause, $8.node, $9.token, $10.node, 1); }
    | create_or_alter FUNCTION qualified_name '(' routine_param_list ')' RETURNS returns_table_clause opt_routine_with_options opt_as_keyword begin_end_block
                                    { $$.node = createFunction($1, {$2.token, $4.token, $6.token, $7.token}, $3.node, $5.list, nullptr, $8.clause, $9.node, $10.token, $11.node, 1); }
    | create_or_alter FUNCTION qualified_name '(' ')' RETURNS type_name opt_routine_with_options opt_as_keyword return_statement
                                    { $$.node = createFunction($1, {$2.token, $4.token, $5.token, $6.token}, $3.node, nullptr, $7.typeName, nullptr, $8.node, $9.token, $10.node, 2); }
    | create_or_alter FUNCTION qualified_name '(' routine_param_list ')' RETURNS type_name opt_routine_with_options opt_as_keyword return_statement
                                    { $$.node = createFunction($1, {$2.token, $4.token, $6.token, $7.token}, $3.node, $5.list, $8.typeName, nullptr, $9.node, $10.token, $11.node, 2); }
    | create_or_alter FUNCTION qualified_name '(' ')' RETURNS returns_table_clause opt_routine_with_options opt_as_keyword return_statement
                                    { $$.node = createFunction($1, {$2.token, $4.token, $5.token, $6.token}, $3.node, nullptr, nullptr, $7.clause, $8.node, $9.token, $10.node, 2); }
    | create_or_alter FUNCTION qualified_name '(' routine_param_list ')' RETURNS returns_table_clause opt_routine_with_options opt_as_keyword return_statement
                                    { $$.node = createFunction($1, {$2.token, $4.token, $6.token, $7.token}, $3.node, $5.list, nullptr, $8.clause, $9.node, $10.token, $11.node, 2); }
    ;

returns_table_clause
    : TABLE                         { $$.clause = clause(); $$.clause->Int1 = 2; $$.clause->GetRawTokens()->Add($1.token); }
    | VARIABLE TABLE '(' table_element_list ')'
                                    { $$.clause = clause(); $$.clause->Int1 = 3; $$.clause->Node5 = $4.list; for (TSourceToken* t : {$1.token, $2.token, $3.token, $5.token}) $$.clause->GetRawTokens()->Add(t); }
    ;

opt_as_keyword
    : AS                            { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

routine_param_list
    : routine_param                 { $$.list = yaccmakeList1($1.node, false); }
    | routine_param_list ',' routine_param
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

routine_param
    : VARIABLE opt_as_keyword type_name routine_param_suffix
                                    { $$.node = parameter($1.token, $2.token, $3.typeName, $4.node); }
    ;

/* The parts after a parameter's type come in this order: VARYING [(n)], = default, direction. */
routine_param_suffix
    : VARYING opt_varying_length    { $$.node = paramSuffix($1.token, $2.clause, nullptr, nullptr, nullptr); }
    | VARYING opt_varying_length '=' expr
                                    { $$.node = paramSuffix($1.token, $2.clause, $3.token, $4.node, nullptr); }
    | VARYING opt_varying_length param_direction
                                    { $$.node = paramSuffix($1.token, $2.clause, nullptr, nullptr, $3.token); }
    | VARYING opt_varying_length '=' expr param_direction
                                    { $$.node = paramSuffix($1.token, $2.clause, $3.token, $4.node, $5.token); }
    | '=' expr                      { $$.node = paramSuffix(nullptr, nullptr, $1.token, $2.node, nullptr); }
    | '=' expr param_direction      { $$.node = paramSuffix(nullptr, nullptr, $1.token, $2.node, $3.token); }
    | param_direction               { $$.node = paramSuffix(nullptr, nullptr, nullptr, nullptr, $1.token); }
    | /* empty */                   { $$.node = nullptr; }
    ;

opt_varying_length
    : '(' integer_literal ')'       { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; $$.clause->Token3 = $3.token; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

param_direction
    : OUTPUT                        { $$ = $1; }
    | OUT_KW                        { $$ = $1; }
    | READONLY                      { $$ = $1; }
    ;

opt_routine_with_options
    : WITH routine_option_list      { auto* w = rawNode<_TMssqlWithFunctionOption>(); w->WithToken = $1.token; w->Options = $2.list; $$.node = w; }
    | /* empty */                   { $$.node = nullptr; }
    ;

routine_option_list
    : routine_option_list ',' routine_option
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, false); }
    | routine_option                { $$.list = yaccmakeList1($1.clause, false); }
    ;

routine_option
    : RECOMPILE                     { $$.clause = routineOption(1, {$1.token}); }
    | ENCRYPTION                    { $$.clause = routineOption(2, {$1.token}); }
    | SCHEMABINDING                 { $$.clause = routineOption(3, {$1.token}); }
    | RETURNS NULL_KW ON NULL_KW INPUT
                                    { $$.clause = routineOption(3, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | CALLED ON NULL_KW INPUT       { $$.clause = routineOption(3, {$1.token, $2.token, $3.token, $4.token}); }
    | execute_as_clause             { $$ = $1; }
    ;

execute_as_clause
    : exec_keyword AS IDENT         { $$.clause = routineOption(3, {$1.token, $2.token, $3.token}); }
    | exec_keyword AS string_literal
                                    { $$.clause = routineOption(3, {$1.token, $2.token, $3.token}); }
    ;

/* Always a holder, also without FOR REPLICATION: its Int1 is the procedure's replication flag. */
opt_for_replication
    : FOR REPLICATION               { $$.clause = routineOption(1, {$1.token, $2.token}); }
    | /* empty */                   { $$.clause = routineOption(0, {}); }
    ;

create_trigger_stmt
    : create_or_alter TRIGGER qualified_name ON qualified_name opt_dml_trigger_with dml_trigger_timing dml_trigger_event_list opt_trigger_with_append opt_not_for_replication AS trigger_placeholder_first trigger_placeholder_second statement_list
                                    { auto* t = triggerHead($1, $2.token, $3.node, $4.token); dmlTrigger(t, $5.node, $6.clause, $7.clause, $8.list, $9.clause, $10.clause); t->AsToken = $11.token; t->BodyItems = $14.list; $$.node = t; }
    | create_or_alter TRIGGER qualified_name ON DATABASE opt_ddl_trigger_with trigger_for_after ddl_trigger_event_list AS statement_list
                                    { auto* t = triggerHead($1, $2.token, $3.node, $4.token); ddlTrigger(t, $5.token, $6.clause, $7.clause, $8.list); t->AsToken = $9.token; t->BodyItems = $10.list; $$.node = t; }
    ;

opt_dml_trigger_with
    : WITH ENCRYPTION               { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    | WITH EXECUTE AS ident         { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; $$.clause->GetRawTokens()->Add($3.token); $$.clause->GetRawTokens()->Add($4.token); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

dml_trigger_timing
    : trigger_for_after             { $$ = $1; }
    | INSTEAD OF                    { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    ;

trigger_for_after
    : FOR                           { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | AFTER                         { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    ;

dml_trigger_event_list
    : dml_trigger_event             { $$.list = yaccmakeList1($1.token, false); }
    | dml_trigger_event_list ',' dml_trigger_event
                                    { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    ;

dml_trigger_event
    : INSERT                        { $$ = $1; }
    | DELETE_KW                     { $$ = $1; }
    | UPDATE                        { $$ = $1; }
    ;

opt_trigger_with_append
    : WITH ident                    { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

opt_not_for_replication
    : NOT_FOR FOR REPLICATION           { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; $$.clause->Token3 = $3.token; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

trigger_placeholder_first
    : /* empty */                   { }
    ;

trigger_placeholder_second
    : /* empty */                   { }
    ;

opt_ddl_trigger_with
    : WITH ddl_trigger_option_list  { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Node5 = $2.list; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

ddl_trigger_option_list
    : ddl_trigger_option            { $$.list = yaccmakeList1($1.clause, false); }
    | ddl_trigger_option_list ',' ddl_trigger_option
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, false); }
    ;

ddl_trigger_option
    : ENCRYPTION                    { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    ;

ddl_trigger_event_list
    : ddl_trigger_event             { $$.list = yaccmakeList1($1.clause, false); }
    | ddl_trigger_event_list ',' ddl_trigger_event
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, false); }
    ;

ddl_trigger_event
    : ident                         { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    ;

/* Names these statements share with other rules -------------------------------------------
 * A cursor's name, a principal or constraint name, a sequence of names. A table variable's
 * elements and a cursor's query are those of CREATE TABLE and CREATE VIEW. */

cursor_ident
    : IDENT                         { $$ = $1; }
    | ident_keywords_tran           { $$ = $1; }
    | type_keyword_name             { $$ = $1; }
    ;

plain_ident
    : ident                         { $$ = $1; }
    ;

name_sequence
    : plain_ident                   { $$.list = yaccmakeList1($1.token, false); }
    | name_sequence plain_ident     { $$.list = yacclappend($1.list, $2.token, false); }
    | VARIABLE                      { $$.list = yaccmakeList1($1.token, false); }
    | name_sequence VARIABLE        { $$.list = yacclappend($1.list, $2.token, false); }
    ;

/* ALTER TABLE ----------------------------------------------------------------------------------
 *   ALTER TABLE name ALTER COLUMN c type [COLLATE x] [[NOT] NULL] | ALTER COLUMN c {ADD | DROP}
 *     ROWGUIDCOL | MODIFY columns | ADD columns | [WITH {CHECK | NOCHECK}] ADD constraints
 *     | DROP [COLUMN] c, ... | DROP CONSTRAINT name | [WITH CHECK] {CHECK | NOCHECK} CONSTRAINT
 *     {ALL | names} | {ENABLE | DISABLE} TRIGGER {ALL | names} | SET ( ... )
 * One action per statement; each action is one TKxAlterTableOption. */
alter_table_stmt
    : ALTER TABLE qualified_name alter_table_alter_column
                                    { $$.node = alterTable($1.token, $2.token, $3.node, $4.node); }
    | ALTER TABLE qualified_name alter_table_add_columns
                                    { $$.node = alterTable($1.token, $2.token, $3.node, $4.node); }
    | ALTER TABLE qualified_name alter_table_add_constraints
                                    { $$.node = alterTable($1.token, $2.token, $3.node, $4.node); }
    | ALTER TABLE qualified_name alter_table_drop
                                    { $$.node = alterTable($1.token, $2.token, $3.node, $4.node); }
    | ALTER TABLE qualified_name alter_table_constraint_switch
                                    { auto* o = alterOption(atoCheckConstraint); o->CheckConstraintClause = $4.clause; $$.node = alterTable($1.token, $2.token, $3.node, o); }
    | ALTER TABLE qualified_name alter_table_trigger_switch
                                    { auto* o = alterOption(atoMssqlEnableTrigger); o->TriggerClause = $4.clause; $$.node = alterTable($1.token, $2.token, $3.node, o); }
    | ALTER TABLE qualified_name SET '(' alter_table_set_skip ')'
                                    { $$.node = alterTableSet($1.token, $2.token, $3.node, $4.token, $5.token, $7.token); }
    ;

/* SET ( ... ): the words up to the first ")" are read past and belong to no node; nesting is
 * not counted. Reduced right after "(" without a look-ahead. */
alter_table_set_skip
    : /* empty */                   { read_to_token(')'); $$.node = nullptr; }
    ;

alter_table_alter_column
    : ALTER COLUMN ident type_name opt_alter_column_collate opt_alter_column_null
                                    { auto* o = alterColumn($1.token, $2.token, $3.token); o->NewDataType = $4.typeName; o->CollateClause = $5.clause; o->NullClause = $6.clause; $$.node = o; }
    | ALTER COLUMN ident ADD ROWGUIDCOL
                                    { auto* o = alterColumn($1.token, $2.token, $3.token); o->AddToken = $4.token; o->ColumnPropertyToken = $5.token; $$.node = o; }
    | ALTER COLUMN ident DROP ROWGUIDCOL
                                    { auto* o = alterColumn($1.token, $2.token, $3.token); o->DropToken = $4.token; o->ColumnPropertyToken = $5.token; $$.node = o; }
    | MODIFY alter_column_def_list  { auto* o = alterOption(atoModifyColumn); o->AddToken = $1.token; o->ElementList = $2.list; $$.node = o; }
    ;

opt_alter_column_collate
    : COLLATE ident                 { $$.clause = wordsClause(-9999, {$1.token, $2.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

opt_alter_column_null
    : NULL_KW                       { $$.clause = wordsClause(-9999, {$1.token}); }
    | NOT NULL_KW                   { $$.clause = wordsClause(-9999, {$1.token, $2.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

alter_table_add_columns
    : ADD alter_column_def_list     { auto* o = alterOption(atoAddColumn); o->AddToken = $1.token; o->ElementList = $2.list; $$.node = o; }
    ;

alter_column_def_list
    : column_definition             { $$.list = yaccmakeList1($1.node, false); }
    | alter_column_def_list ',' column_definition
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

alter_table_add_constraints
    : ADD alter_table_constraint_list
                                    { $$.node = addConstraints(nullptr, nullptr, $1.token, $2.list); }
    | WITH CHECK ADD alter_table_constraint_list
                                    { $$.node = addConstraints($1.token, $2.token, $3.token, $4.list); }
    | WITH NOCHECK ADD alter_table_constraint_list
                                    { $$.node = addConstraints($1.token, $2.token, $3.token, $4.list); }
    ;

alter_table_constraint_list
    : table_constraint              { $$.list = yaccmakeList1($1.node, false); }
    | alter_table_constraint_list ',' table_constraint
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

alter_table_drop
    : DROP alter_table_drop_list    { auto* o = alterOption(atoDropColumn); o->DropToken = $1.token; o->MssqlDropItems = $2.list; $$.node = o; }
    | DROP CONSTRAINT ident         { auto* o = alterOption(atoDropConstraint); o->DropToken = $1.token; o->ConstraintToken = $2.token; o->ConstraintName = $3.token; $$.node = o; }
    ;

alter_table_drop_list
    : alter_table_drop_item         { $$.list = yaccmakeList1($1.clause, false); }
    | alter_table_drop_list ',' alter_table_drop_item
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, false); }
    ;

alter_table_drop_item
    : COLUMN ident                  { $$.clause = wordsClause(-9999, {$1.token, $2.token}); $$.clause->Node1 = attr($2.token); }
    | ident                         { $$.clause = wordsClause(-9999, {nullptr, $1.token}); $$.clause->Node1 = attr($1.token); }
    ;

/* Raw tokens: the keywords in source order; Node5 the names (nullptr with ALL). */
alter_table_constraint_switch
    : CONSTRAINT ALL                { $$.clause = switchClause({$1.token, $2.token}, nullptr); }
    | CONSTRAINT name_list          { $$.clause = switchClause({$1.token}, $2.list); }
    | CHECK CONSTRAINT ALL          { $$.clause = switchClause({$1.token, $2.token, $3.token}, nullptr); }
    | CHECK CONSTRAINT name_list    { $$.clause = switchClause({$1.token, $2.token}, $3.list); }
    | NOCHECK CONSTRAINT ALL        { $$.clause = switchClause({$1.token, $2.token, $3.token}, nullptr); }
    | NOCHECK CONSTRAINT name_list  { $$.clause = switchClause({$1.token, $2.token}, $3.list); }
    | WITH CHECK CHECK CONSTRAINT name_list
                                    { $$.clause = switchClause({$1.token, $2.token, $3.token, $4.token}, $5.list); }
    ;

alter_table_trigger_switch
    : TRIGGER ALL                   { $$.clause = switchClause({$1.token, $2.token}, nullptr); }
    | TRIGGER name_list             { $$.clause = switchClause({$1.token}, $2.list); }
    | ENABLE TRIGGER ALL            { $$.clause = switchClause({$1.token, $2.token, $3.token}, nullptr); }
    | ENABLE TRIGGER name_list      { $$.clause = switchClause({$1.token, $2.token}, $3.list); }
    | DISABLE TRIGGER ALL           { $$.clause = switchClause({$1.token, $2.token, $3.token}, nullptr); }
    | DISABLE TRIGGER name_list     { $$.clause = switchClause({$1.token, $2.token}, $3.list); }
    ;

/* CREATE TABLE -------------------------------------------------------------------------------
 *   CREATE [ [LOCAL | GLOBAL] TEMPORARY | TEMP ] TABLE name ( column_definition | table_constraint
 *     , ... [,] ) [ON filegroup | ON DEFAULT | ON scheme (column) | LOCK mode] [TEXTIMAGE_ON fg]
 *   CREATE ... TABLE name [(names)] AS query
 *   CREATE ... TABLE name OF type
 * The first element is always a column; a table constraint may follow the element before it
 * without a comma. */
create_table_stmt
    : CREATE opt_temporary_kind TABLE qualified_name '(' table_element_list ')' opt_storage_clause opt_textimage_on
                                    { $$.node = createTable($1.token, $2.clause, $3.token, $4.node, $5.token, $6.list, nullptr, $7.token, $8.node, $9.clause); }
    | CREATE opt_temporary_kind TABLE qualified_name '(' table_element_list ',' ')' opt_storage_clause opt_textimage_on
                                    { $$.node = createTable($1.token, $2.clause, $3.token, $4.node, $5.token, $6.list, $7.token, $8.token, $9.node, $10.clause); }
    | CREATE opt_temporary_kind TABLE qualified_name AS select_stmt_or_paren
                                    { $$.node = createTableAs($1.token, $2.clause, $3.token, $4.node, nullptr, nullptr, nullptr, $5.token, $6.node); }
    | CREATE opt_temporary_kind TABLE qualified_name '(' name_list ')' AS select_stmt_or_paren
                                    { $$.node = createTableAs($1.token, $2.clause, $3.token, $4.node, $5.token, $6.list, $7.token, $8.token, $9.node); }
    ;

/* The parts of CREATE TABLE ... OF are not kept; the tokens stay in the statement. */
create_table_of_stmt
    : CREATE opt_temporary_kind TABLE qualified_name OF qualified_name
                                    { $$.node = yaccmakenode<_TMssqlDummyStmt>(); }
    ;

/* Int1 the TkxTempTableType, Token1 and Token2 the words. */
opt_temporary_kind
    : TEMPORARY                     { $$.clause = wordsClause(1, {$1.token}); }
    | TEMP                          { $$.clause = wordsClause(2, {$1.token}); }
    | LOCAL TEMPORARY               { $$.clause = wordsClause(3, {$1.token, $2.token}); }
    | LOCAL TEMP                    { $$.clause = wordsClause(4, {$1.token, $2.token}); }
    | GLOBAL TEMPORARY              { $$.clause = wordsClause(5, {$1.token, $2.token}); }
    | GLOBAL TEMP                   { $$.clause = wordsClause(6, {$1.token, $2.token}); }
    | /* empty */                   { $$.clause = wordsClause(0, {}); }
    ;

table_element_list
    : column_definition             { $$.list = yaccmakeList1($1.node, false); }
    | table_element_list ',' column_definition
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    | table_element_list table_constraint
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    | table_element_list ',' table_constraint
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

column_definition
    : ident type_name column_constraint_list
                                    { $$.node = columnDef($1.token, $2.typeName, nullptr, $3.list); }
    | ident type_name SPARSE column_constraint_list
                                    { $$.node = columnDef($1.token, $2.typeName, $3.token, $4.list); }
    | ident type_name SPARSE        { $$.node = columnDef($1.token, $2.typeName, $3.token, nullptr); }
    | ident type_name               { $$.node = columnDef($1.token, $2.typeName, nullptr, nullptr); }
    | ident AS expr                 { $$.node = computedColumn($1.token, $2.token, $3.node, nullptr, nullptr, nullptr); }
    | ident AS expr PERSISTED       { $$.node = computedColumn($1.token, $2.token, $3.node, $4.token, nullptr, nullptr); }
    | ident AS expr PERSISTED NOT NULL_KW
                                    { $$.node = computedColumn($1.token, $2.token, $3.node, $4.token, $5.token, $6.token); }
    ;

column_constraint_list
    : column_constraint_list column_constraint
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    | column_constraint             { $$.list = yaccmakeList1($1.node, false); }
    ;

/* Index options of a key constraint: Int1 1 for WITH FILLFACTOR = n (tokens 1 to 4), 2 for
 * WITH ( options ) (Token1 WITH, Token2 "(", Node5 the options, Token3 ")"). */
constraint_index_with
    : WITH FILLFACTOR '=' integer_literal
                                    { $$.clause = wordsClause(1, {$1.token, $2.token, $3.token, $4.token}); }
    | WITH '(' constraint_option_list ')'
                                    { $$.clause = wordsClause(2, {$1.token, $2.token, $4.token}); $$.clause->Node5 = $3.list; }
    ;

/* The options are expressions; name = ON is one too (ON as a keyword constant), since ON is
 * no operand of an expression: WITH (PAD_INDEX = OFF, ALLOW_ROW_LOCKS = ON). */
constraint_option_list
    : constraint_option             { $$.list = yaccmakeList1($1.node, false); }
    | constraint_option_list ',' constraint_option
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

constraint_option
    : expr                          { $$ = $1; }
    | expr '=' ON                   { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, yaccmakeA_Expr(Expr_Const, nullptr, constant($3.token, T_Null), nullptr)); }
    ;

opt_storage_clause
    : storage_clause                { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

storage_clause
    : ON qualified_name             { $$.node = storageClause(1, $1.token, $2.node, nullptr, nullptr, nullptr); }
    | ON DEFAULT                    { $$.node = storageClause(2, $1.token, nullptr, $2.token, nullptr, nullptr); }
    | ON qualified_name '(' qualified_name ')'
                                    { $$.node = storageClause(3, $1.token, $2.node, $3.token, $4.node, $5.token); }
    | LOCK ident                    { $$.node = storageClause(4, $1.token, nullptr, $2.token, nullptr, nullptr); }
    ;

opt_textimage_on
    : TEXTIMAGE_ON ident            { $$.clause = wordsClause(0, {$1.token, $2.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* Column name lists of the constraints and the view. */
sorted_column_name_list
    : qualified_name                { $$.list = yaccmakeList1($1.node, false); }
    | qualified_name ASC            { sortedName($1.node, $2.token); $$.list = yaccmakeList1($1.node, false); }
    | qualified_name DESC           { sortedName($1.node, $2.token); $$.list = yaccmakeList1($1.node, false); }
    | sorted_column_name_list ',' qualified_name
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    | sorted_column_name_list ',' qualified_name ASC
                                    { sortedName($3.node, $4.token); $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    | sorted_column_name_list ',' qualified_name DESC
                                    { sortedName($3.node, $4.token); $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

column_name_list
    : qualified_name                { $$.list = yaccmakeList1($1.node, false); }
    | column_name_list ',' qualified_name
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

/* Node5 the names; raw tokens "(" and ")". */
paren_column_name_list
    : '(' column_name_list ')'      { $$.clause = parenNames($1.token, $2.list, $3.token); }
    ;

/* CREATE INDEX ---------------------------------------------------------------------------------
 *   CREATE [UNIQUE | BITMAP] [CLUSTERED | NONCLUSTERED] INDEX i ON t ( key [ASC | DESC], ... )
 *     [INCLUDE (cols) | WHERE cond | WITH (options) | WITH option, ... | ON fg | ON DEFAULT
 *      | ON scheme (cols)] ...
 *   CREATE JOIN INDEX i FOR joined table
 *   CREATE [PRIMARY] XML INDEX i ON t (c) [USING XML INDEX x [FOR VALUE | PATH]] [WITH (...)]
 * In the XML forms PRIMARY, XML, the USING clause and the WITH clause are not kept in the node;
 * their tokens stay in the statement. */
create_index_stmt
    : CREATE opt_index_uniqueness opt_clustering INDEX qualified_name ON qualified_name '(' index_column_list ')'
                                    { $$.node = createIndex($1.token, $2.clause, $3.token, $4.token, $5.node, $6.token, $7.node, $8.token, $9.list, $10.token, nullptr); }
    | CREATE opt_index_uniqueness opt_clustering INDEX qualified_name ON qualified_name '(' index_column_list ')' index_option_clauses
                                    { $$.node = createIndex($1.token, $2.clause, $3.token, $4.token, $5.node, $6.token, $7.node, $8.token, $9.list, $10.token, $11.node); }
    | CREATE JOIN INDEX qualified_name FOR joined_table
                                    { $$.node = joinIndex($1.token, $2.token, $3.token, $4.node, $5.token, $6.node); }
    | CREATE XML INDEX qualified_name ON qualified_name '(' index_column_list ')' opt_xml_index_using
                                    { $$.node = xmlIndex($1.token, $3.token, $4.node, $5.token, $6.node, $7.token, $8.list, $9.token); }
    | CREATE PRIMARY XML INDEX qualified_name ON qualified_name '(' index_column_list ')' opt_xml_index_using
                                    { $$.node = xmlIndex($1.token, $4.token, $5.node, $6.token, $7.node, $8.token, $9.list, $10.token); }
    | CREATE XML INDEX qualified_name ON qualified_name '(' index_column_list ')' opt_xml_index_using index_with_clause
                                    { $$.node = xmlIndex($1.token, $3.token, $4.node, $5.token, $6.node, $7.token, $8.list, $9.token); }
    | CREATE PRIMARY XML INDEX qualified_name ON qualified_name '(' index_column_list ')' opt_xml_index_using index_with_clause
                                    { $$.node = xmlIndex($1.token, $4.token, $5.node, $6.token, $7.node, $8.token, $9.list, $10.token); }
    ;

opt_xml_index_using
    : USING XML INDEX qualified_name
                                    { $$ = $1; }
    | USING XML INDEX qualified_name FOR VALUE
                                    { $$ = $1; }
    | USING XML INDEX qualified_name FOR PATH
                                    { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

/* Int1 the TCreateIndexOption of the word (Token1). */
opt_index_uniqueness
    : UNIQUE                        { $$.clause = wordsClause(ctoUnique, {$1.token}); }
    | BITMAP                        { $$.clause = wordsClause(ctoBitmap, {$1.token}); }
    | /* empty */                   { $$.clause = wordsClause(ctoNone, {}); }
    ;

index_column_list
    : index_column_items            { $$ = $1; }
    ;

index_column_items
    : index_column_items ',' index_column
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, false); }
    | index_column                  { $$.list = yaccmakeList1($1.clause, false); }
    ;

/* Int1 0, 1 (ASC) or 2 (DESC), Node1 the key, Token1 the direction word. */
index_column
    : value_expr                    { $$.clause = wordsClause(0, {}); $$.clause->Node1 = $1.node; }
    | value_expr ASC                { $$.clause = wordsClause(1, {$2.token}); $$.clause->Node1 = $1.node; }
    | value_expr DESC               { $$.clause = wordsClause(2, {$2.token}); $$.clause->Node1 = $1.node; }
    ;

index_option_clauses
    : index_option_clause           { $$.node = indexOptions(nullptr, $1.node); }
    | index_option_clauses index_option_clause
                                    { $$.node = indexOptions($1.node, $2.node); }
    ;

index_option_clause
    : index_include_clause          { $$ = $1; }
    | index_with_clause             { $$ = $1; }
    | index_on_clause               { $$ = $1; }
    | index_where_clause            { $$ = $1; }
    ;

index_include_clause
    : INCLUDE '(' qualified_name_list ')'
                                    { auto* c = yaccmakenode<TKx_CreateIndexOption_Include>(); c->IncludeKeyword = $1.token; c->LeftParen = $2.token; c->Columns = $3.list; c->RightParen = $4.token; $$.node = c; }
    ;

index_where_clause
    : WHERE expr                    { auto* c = yaccmakenode<TKx_CreateIndexOption_Where>(); c->WhereKeyword = $1.token; c->Condition = $2.node; $$.node = c; }
    ;

index_with_clause
    : WITH '(' index_with_option_list ')'
                                    { auto* c = yaccmakenode<TKx_CreateIndexOption_With>(); c->WithKeyword = $1.token; c->LeftParen = $2.token; c->Options = $3.list; c->RightParen = $4.token; $$.node = c; }
    | WITH index_with_option_list   { auto* c = yaccmakenode<TKx_CreateIndexOption_With>(); c->WithKeyword = $1.token; c->Options = $2.list; $$.node = c; }
    ;

index_with_option_list
    : index_with_option             { $$.list = yaccmakeList1($1.clause, false); }
    | index_with_option_list ',' index_with_option
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, false); }
    ;

index_with_option
    : ident '=' ident               { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token}); }
    | ident '=' ON                  { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token}); }
    | ident '=' integer_literal     { $$.clause = wordsClause(-9999, {$1.token, $2.token, $3.token}); }
    | ident                         { $$.clause = wordsClause(-9999, {$1.token}); }
    ;

index_on_clause
    : ON DEFAULT                    { auto* c = yaccmakenode<TKx_CreateIndexOption_On>(); c->OnKeyword = $1.token; c->StorageToken = $2.token; $$.node = c; }
    | ON ident                      { auto* c = yaccmakenode<TKx_CreateIndexOption_On>(); c->OnKeyword = $1.token; c->FileGroupName = $2.token; $$.node = c; }
    | ON ident '(' qualified_name_list ')'
                                    { auto* c = yaccmakenode<TKx_CreateIndexOption_On>(); c->OnKeyword = $1.token; c->SchemeName = $2.token; c->LeftParen = $3.token; c->Columns = $4.list; c->RightParen = $5.token; $$.node = c; }
    ;

/* CREATE VIEW ----------------------------------------------------------------------------------
 *   {CREATE | ALTER | CREATE OR ALTER} VIEW v [(cols)] [WITH attr, ...] AS query
 *     [WITH CHECK OPTION]
 * WITH followed by CHECK OPTION comes to the grammar as WITH_CHECK_OPTION (see yylexwrap), so
 * that it ends the query even after a table name, where WITH would begin table hints.
 * CREATE OR ALTER is read as the CREATE form; its three words are the node's first raw tokens. */
create_view_stmt
    : create_or_alter VIEW qualified_name opt_view_column_list AS view_query
                                    { $$.node = createView($1.token, $1.clause, $2.token, $3.node, $4.clause, nullptr, $5.token, $6.node, {}); }
    | create_or_alter VIEW qualified_name opt_view_column_list view_attribute_clause AS view_query
                                    { $$.node = createView($1.token, $1.clause, $2.token, $3.node, $4.clause, $5.node, $6.token, $7.node, {}); }
    | create_or_alter VIEW qualified_name opt_view_column_list AS view_query WITH_CHECK_OPTION CHECK OPTION
                                    { $$.node = createView($1.token, $1.clause, $2.token, $3.node, $4.clause, nullptr, $5.token, $6.node, {$7.token, $8.token, $9.token}); }
    | create_or_alter VIEW qualified_name opt_view_column_list view_attribute_clause AS view_query WITH_CHECK_OPTION CHECK OPTION
                                    { $$.node = createView($1.token, $1.clause, $2.token, $3.node, $4.clause, $5.node, $6.token, $7.node, {$8.token, $9.token, $10.token}); }
    ;

opt_view_column_list
    : '(' column_name_list ')'      { $$.clause = parenNames($1.token, $2.list, $3.token); }
    | /* empty */                   { $$.clause = clause(); }
    ;

view_query
    : with_cte_select               { $$ = $1; }
    | select_stmt_or_paren          { $$ = $1; }
    ;

view_attribute_clause
    : WITH view_attribute_list      { auto* a = yaccmakenode<TKx_CreateViewAttribute>(); a->WithKeyword = $1.token; a->Attributes = $2.list; $$.node = a; }
    ;

view_attribute_list
    : view_attribute                { $$.list = yaccmakeList1($1.token, false); }
    | view_attribute_list ',' view_attribute
                                    { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    ;

view_attribute
    : ident                         { $$ = $1; }
    ;

/* SET --------------------------------------------------------------------------------------
 *   SET @v {= | += | *= …} expr | SET @v.property = expr | SET @v.method('xquery')
 *   SET @c = CURSOR [LOCAL | GLOBAL] [FORWARD_ONLY | SCROLL] [STATIC | KEYSET | DYNAMIC |
 *     FAST_FORWARD] [READ_ONLY | SCROLL_LOCKS | OPTIMISTIC] [TYPE_WARNING] FOR query
 *   SET option … -- the option word and everything after it are raw tokens (make_stmt) */
set_stmt
    : SET VARIABLE set_assign_operator expr
                                    { $$.node = setVariable($1.token, $2.token, nullptr, nullptr, $3.token, $4.node); }
    | SET VARIABLE '.' method_ident set_assign_operator expr
                                    { $$.node = setVariable($1.token, $2.token, $3.token, $4.token, $5.token, $6.node); }
    | SET VARIABLE set_assign_operator CURSOR cursor_scope_opt cursor_opt_scroll cursor_opt_kind cursor_opt_concurrency cursor_opt_type_warning FOR select_stmt_or_paren
                                    { $$.node = setCursor({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token}, $11.node); }
    | SET ident                     { $$.node = setCommand($1.token, $2.token); make_stmt($$.node, $2.token); }
    /* STATISTICS is a reserved word, so SET STATISTICS IO ON takes its own row. */
    | SET STATISTICS                { $$.node = setCommand($1.token, $2.token); make_stmt($$.node, $2.token); }
    | SET VARIABLE '.' xml_method_name '(' string_literal ')'
                                    { $$.node = setXmlMethod($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token); }
    ;

set_assign_operator
    : '='                           { $$ = $1; }
    | OPERATOR                      { $$ = $1; }
    | STAR_EQUALS                   { $$ = $1; }
    ;

cursor_scope_opt
    : LOCAL                         { $$ = $1; }
    | GLOBAL                        { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

cursor_opt_scroll
    : FORWARD_ONLY                  { $$ = $1; }
    | SCROLL                        { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

cursor_opt_kind
    : STATIC                        { $$ = $1; }
    | KEYSET                        { $$ = $1; }
    | DYNAMIC                       { $$ = $1; }
    | FAST_FORWARD                  { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

cursor_opt_concurrency
    : READ_ONLY                     { $$ = $1; }
    | SCROLL_LOCKS                  { $$ = $1; }
    | OPTIMISTIC                    { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

cursor_opt_type_warning
    : TYPE_WARNING                  { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

/* FETCH, OPEN and CLOSE ----------------------------------------------------------------------
 *   FETCH [{NEXT | PRIOR | FIRST | LAST | {ABSOLUTE | RELATIVE} {n | @n}} FROM | FROM]
 *     [GLOBAL] cursor [INTO @v, …]
 *   OPEN [GLOBAL] cursor | CLOSE [GLOBAL] cursor */
fetch_stmt
    : FETCH fetch_orientation cursor_ident fetch_into_opt
                                    { $$.node = fetch($1.token, $2.clause, nullptr, $3.token, false, $4.node); }
    | FETCH fetch_orientation VARIABLE fetch_into_opt
                                    { $$.node = fetch($1.token, $2.clause, nullptr, $3.token, true, $4.node); }
    | FETCH fetch_orientation GLOBAL cursor_ident fetch_into_opt
                                    { $$.node = fetch($1.token, $2.clause, $3.token, $4.token, false, $5.node); }
    | FETCH cursor_ident fetch_into_opt
                                    { $$.node = fetch($1.token, nullptr, nullptr, $2.token, false, $3.node); }
    | FETCH VARIABLE fetch_into_opt { $$.node = fetch($1.token, nullptr, nullptr, $2.token, true, $3.node); }
    | FETCH GLOBAL cursor_ident fetch_into_opt
                                    { $$.node = fetch($1.token, nullptr, $2.token, $3.token, false, $4.node); }
    ;

/* The orientation is a clause node, so it travels in the clause member. */
fetch_orientation
    : NEXT FROM                     { $$.clause = fetchOrientation(1, nullptr, {$1.token, $2.token}); }
    | PRIOR FROM                    { $$.clause = fetchOrientation(2, nullptr, {$1.token, $2.token}); }
    | FIRST FROM                    { $$.clause = fetchOrientation(3, nullptr, {$1.token, $2.token}); }
    | LAST FROM                     { $$.clause = fetchOrientation(4, nullptr, {$1.token, $2.token}); }
    | FROM                          { $$.clause = fetchOrientation(5, nullptr, {$1.token}); }
    | ABSOLUTE integer_literal FROM { $$.clause = fetchOrientation(6, $2.token, {$1.token, $2.token, $3.token}); }
    | ABSOLUTE VARIABLE FROM        { $$.clause = fetchOrientation(6, $2.token, {$1.token, $2.token, $3.token}); }
    | RELATIVE integer_literal FROM { $$.clause = fetchOrientation(7, $2.token, {$1.token, $2.token, $3.token}); }
    | RELATIVE VARIABLE FROM        { $$.clause = fetchOrientation(7, $2.token, {$1.token, $2.token, $3.token}); }
    /* A signed row number (FETCH RELATIVE -1 FROM c): the number in Token1, the sign a raw token. */
    | ABSOLUTE exec_param_sign integer_literal FROM
                                    { $$.clause = fetchOrientation(6, $3.token, {$1.token, $2.token, $3.token, $4.token}); }
    | RELATIVE exec_param_sign integer_literal FROM
                                    { $$.clause = fetchOrientation(7, $3.token, {$1.token, $2.token, $3.token, $4.token}); }
    ;

fetch_into_opt
    : INTO name_list                { auto* into = yaccmakenode<_TMssqlFetchInto>(); into->IntoToken = $1.token; into->Variables = $2.list; $$.node = into; }
    | /* empty */                   { $$.node = nullptr; }
    ;

open_cursor_stmt
    : OPEN cursor_ident             { $$.node = cursorStatement(T_MssqlOpen, $1.token, nullptr, $2.token); }
    | OPEN VARIABLE                 { $$.node = cursorStatement(T_MssqlOpen, $1.token, nullptr, $2.token); }
    | OPEN GLOBAL cursor_ident      { $$.node = cursorStatement(T_MssqlOpen, $1.token, $2.token, $3.token); }
    ;

close_cursor_stmt
    : CLOSE cursor_ident            { $$.node = cursorStatement(T_MssqlClose, $1.token, nullptr, $2.token); }
    | CLOSE VARIABLE                { $$.node = cursorStatement(T_MssqlClose, $1.token, nullptr, $2.token); }
    | CLOSE GLOBAL cursor_ident     { $$.node = cursorStatement(T_MssqlClose, $1.token, $2.token, $3.token); }
    ;

/* GRANT ---------------------------------------------------------------------------------------
 *   GRANT ALL [PRIVILEGES] [ON securable] TO principals [WITH GRANT OPTION] [AS principal]
 *   GRANT database or server permissions TO principals
 *   GRANT object permissions [ON securable [(columns)] | (columns) ON securable] TO principals
 *     [WITH GRANT OPTION] [AS principal]
 * The two permission families never mix in one GRANT. */
grant_stmt
    : GRANT grant_all TO qualified_name_list
                                    { $$.node = grant($1.token, $2.clause, nullptr, nullptr, nullptr, $3.token, $4.list, nullptr); }
    | GRANT grant_all grant_on_clause TO qualified_name_list
                                    { $$.node = grant($1.token, $2.clause, nullptr, nullptr, $3.clause, $4.token, $5.list, nullptr); }
    | GRANT grant_all grant_on_clause TO qualified_name_list grant_option_clause
                                    { $$.node = grant($1.token, $2.clause, nullptr, nullptr, $3.clause, $4.token, $5.list, $6.clause); }
    | GRANT grant_permission_list TO qualified_name_list
                                    { $$.node = grant($1.token, nullptr, $2.list, nullptr, nullptr, $3.token, $4.list, nullptr); }
    | GRANT grant_permission_list TO qualified_name_list grant_option_clause
                                    { $$.node = grant($1.token, nullptr, $2.list, nullptr, nullptr, $3.token, $4.list, $5.clause); }
    | GRANT grant_object_permission_list TO qualified_name_list
                                    { $$.node = grant($1.token, nullptr, nullptr, $2.list, nullptr, $3.token, $4.list, nullptr); }
    | GRANT grant_object_permission_list TO qualified_name_list grant_option_clause
                                    { $$.node = grant($1.token, nullptr, nullptr, $2.list, nullptr, $3.token, $4.list, $5.clause); }
    | GRANT grant_object_permission_list grant_on_clause TO qualified_name_list
                                    { $$.node = grant($1.token, nullptr, nullptr, $2.list, $3.clause, $4.token, $5.list, nullptr); }
    | GRANT grant_object_permission_list grant_on_clause TO qualified_name_list grant_option_clause
                                    { $$.node = grant($1.token, nullptr, nullptr, $2.list, $3.clause, $4.token, $5.list, $6.clause); }
    ;

grant_all
    : ALL                           { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | ALL PRIVILEGES                { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    ;

/* Node1 the WITH GRANT OPTION holder, Node2 the AS holder; either may be nullptr. */
grant_option_clause
    : WITH GRANT OPTION             { $$.clause = grantOptions({$1.token, $2.token, $3.token}, nullptr, nullptr); }
    | AS plain_ident                { $$.clause = grantOptions({}, $1.token, $2.token); }
    | WITH GRANT OPTION AS plain_ident
                                    { $$.clause = grantOptions({$1.token, $2.token, $3.token}, $4.token, $5.token); }
    ;

grant_permission_list
    : grant_permission              { $$.list = yaccmakeList1($1.node, false); }
    | grant_permission_list ',' grant_permission
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

grant_object_permission_list
    : grant_object_permission       { $$.list = yaccmakeList1($1.node, false); }
    | grant_object_permission_list ',' grant_object_permission
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

grant_object_permission
    : ALTER                         { $$.node = permission(sptAlter, {$1.token}); }
    | CONTROL                       { $$.node = permission(sptControl, {$1.token}); }
    | DELETE_KW                     { $$.node = permission(sptDelete, {$1.token}); }
    | exec_keyword                  { $$.node = permission(sptExecute, {$1.token}); }
    | INSERT                        { $$.node = permission(sptInsert, {$1.token}); }
    | RECEIVE                       { $$.node = permission(sptReceive, {$1.token}); }
    | REFERENCES                    { $$.node = permission(sptReferences, {$1.token}); }
    | SELECT                        { $$.node = permission(sptSelect, {$1.token}); }
    | TAKE OWNERSHIP                { $$.node = permission(sptTakeOwnership, {$1.token, $2.token}); }
    | UPDATE                        { $$.node = permission(sptUpdate, {$1.token}); }
    | VIEW CHANGE TRACKING          { $$.node = permission(sptViewChangeTracking, {$1.token, $2.token, $3.token}); }
    | VIEW DEFINITION               { $$.node = permission(sptViewDefinition, {$1.token, $2.token}); }
    ;

/* Int1 the form, Token1 ON, Node1 the securable, Node3 the columns; raw tokens "(" and ")".
 * A securable of a class other than a table (CERTIFICATE::c, APPLICATION ROLE::r) keeps the
 * class words in Token2 to Token4 and the "::" in Token5. */
grant_on_clause
    : ON function_name              { $$.clause = grantOn(0, $1.token, $2.node, nullptr, nullptr, nullptr); }
    | ON OBJECT DOUBLE_COLON ident  { $$.clause = grantOn(0, $1.token, attr($4.token), nullptr, nullptr, nullptr); securableClass($$.clause, {$2.token}, $3.token); }
    | ON securable_class DOUBLE_COLON qualified_name
                                    { $$.clause = grantOn(0, $1.token, $4.node, nullptr, nullptr, nullptr); securableClass($$.clause, {$2.clause->Token1, $2.clause->Token2, $2.clause->Token3}, $3.token); }
    | '(' column_name_list ')' ON qualified_name
                                    { $$.clause = grantOn(1, $4.token, $5.node, $1.token, $2.list, $3.token); }
    | ON qualified_name '(' column_name_list ')'
                                    { $$.clause = grantOn(2, $1.token, $2.node, $3.token, $4.list, $5.token); }
    ;

/* The class words before "::" in the ON clause of GRANT, in a holder's Token1 to Token3. OBJECT
 * and SCHEMA take the qualified-name forms OBJECT::s.t and SCHEMA::s. */
securable_class
    : APPLICATION ROLE              { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    | ASSEMBLY                      { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | ASYMMETRIC KEY                { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    | CERTIFICATE                   { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | CONTRACT                      { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | DATABASE                      { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | ENDPOINT                      { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | FULLTEXT CATALOG              { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    | LOGIN                         { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | MESSAGE TYPE                  { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    | REMOTE SERVICE BINDING        { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; $$.clause->Token3 = $3.token; }
    | ROLE                          { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | ROUTE                         { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | SERVER ROLE                   { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    | SERVICE                       { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | SYMMETRIC KEY                 { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    | TYPE                          { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | USER                          { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | XML SCHEMA COLLECTION         { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; $$.clause->Token3 = $3.token; }
    ;

/* Database and server permissions: one row per permission kind, its words in token slots. */
grant_permission
    : ALTER ANY APPLICATION ROLE              { $$.node = permission(sptAlterAnyApplicationRole, {$1.token, $2.token, $3.token, $4.token}); }
    | ALTER ANY ASSEMBLY                      { $$.node = permission(sptAlterAnyAssembly, {$1.token, $2.token, $3.token}); }
    | ALTER ANY ASYMMETRIC KEY                { $$.node = permission(sptAlterAnyAsymmetricKey, {$1.token, $2.token, $3.token, $4.token}); }
    | ALTER ANY CERTIFICATE                   { $$.node = permission(sptAlterAnyCertificate, {$1.token, $2.token, $3.token}); }
    | ALTER ANY CONTRACT                      { $$.node = permission(sptAlterAnyContract, {$1.token, $2.token, $3.token}); }
    | ALTER ANY DATABASE DDL TRIGGER          { $$.node = permission(sptAlterAnyDatabaseDDLTrigger, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | ALTER ANY DATABASE EVENT NOTIFICATION   { $$.node = permission(sptAlterAnyDatabaseEventNotification, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | ALTER ANY FULLTEXT CATALOG              { $$.node = permission(sptAlterAnyFulltextCatalog, {$1.token, $2.token, $3.token, $4.token}); }
    | ALTER ANY MESSAGE TYPE                  { $$.node = permission(sptAlterAnyMessageType, {$1.token, $2.token, $3.token, $4.token}); }
    | ALTER ANY REMOTE SERVICE BINDING        { $$.node = permission(sptAlterAnyRemoteServiceBinding, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | ALTER ANY ROLE                          { $$.node = permission(sptAlterAnyRole, {$1.token, $2.token, $3.token}); }
    | ALTER ANY ROUTE                         { $$.node = permission(sptAlterAnyRoute, {$1.token, $2.token, $3.token}); }
    | ALTER ANY SCHEMA                        { $$.node = permission(sptAlterAnySchema, {$1.token, $2.token, $3.token}); }
    | ALTER ANY SERVICE                       { $$.node = permission(sptAlterAnyService, {$1.token, $2.token, $3.token}); }
    | ALTER ANY SYMMETRIC KEY                 { $$.node = permission(sptAlterAnySymmetricKey, {$1.token, $2.token, $3.token, $4.token}); }
    | AUTHENTICATE                            { $$.node = permission(sptAuthenticate, {$1.token}); }
    | BACKUP DATABASE                         { $$.node = permission(sptBackupDatabase, {$1.token, $2.token}); }
    | BACKUP LOG                              { $$.node = permission(sptBackupLog, {$1.token, $2.token}); }
    | CHECKPOINT                              { $$.node = permission(sptCheckpoint, {$1.token}); }
    | CONNECT                                 { $$.node = permission(sptConnect, {$1.token}); }
    | CONNECT REPLICATION                     { $$.node = permission(sptConnectReplication, {$1.token, $2.token}); }
    | CREATE AGGREGATE                        { $$.node = permission(sptCreateAggregate, {$1.token, $2.token}); }
    | CREATE ASSEMBLY                         { $$.node = permission(sptCreateAssembly, {$1.token, $2.token}); }
    | CREATE ASYMMETRIC KEY                   { $$.node = permission(sptCreateAsymmetricKey, {$1.token, $2.token, $3.token}); }
    | CREATE CERTIFICATE                      { $$.node = permission(sptCreateCertificate, {$1.token, $2.token}); }
    | CREATE CONTRACT                         { $$.node = permission(sptCreateContract, {$1.token, $2.token}); }
    | CREATE DATABASE                         { $$.node = permission(sptCreateDatabase, {$1.token, $2.token}); }
    | CREATE DATABASE DDL EVENT NOTIFICATION  { $$.node = permission(sptCreateDatabaseDDLEventNotification, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | CREATE DEFAULT                          { $$.node = permission(sptCreateDefault, {$1.token, $2.token}); }
    | CREATE FULLTEXT CATALOG                 { $$.node = permission(sptCreateFulltextCatalog, {$1.token, $2.token, $3.token}); }
    | CREATE FUNCTION                         { $$.node = permission(sptCreateFunction, {$1.token, $2.token}); }
    | CREATE MESSAGE TYPE                     { $$.node = permission(sptCreateMessageType, {$1.token, $2.token, $3.token}); }
    | CREATE PROCEDURE                        { $$.node = permission(sptCreateProcedure, {$1.token, $2.token}); }
    | CREATE QUEUE                            { $$.node = permission(sptCreateQueue, {$1.token, $2.token}); }
    | CREATE REMOTE SERVICE BINDING           { $$.node = permission(sptCreateRemoteServiceBinding, {$1.token, $2.token, $3.token, $4.token}); }
    | CREATE ROLE                             { $$.node = permission(sptCreateRole, {$1.token, $2.token}); }
    | CREATE ROUTE                            { $$.node = permission(sptCreateRoute, {$1.token, $2.token}); }
    | CREATE RULE                             { $$.node = permission(sptCreateRule, {$1.token, $2.token}); }
    | CREATE SCHEMA                           { $$.node = permission(sptCreateSchema, {$1.token, $2.token}); }
    | CREATE SERVICE                          { $$.node = permission(sptCreateService, {$1.token, $2.token}); }
    | CREATE SYMMETRIC KEY                    { $$.node = permission(sptCreateSymmetricKey, {$1.token, $2.token, $3.token}); }
    | CREATE SYNONYM                          { $$.node = permission(sptCreateSynonym, {$1.token, $2.token}); }
    | CREATE TABLE                            { $$.node = permission(sptCreateTable, {$1.token, $2.token}); }
    | CREATE TYPE                             { $$.node = permission(sptCreateType, {$1.token, $2.token}); }
    | CREATE VIEW                             { $$.node = permission(sptCreateView, {$1.token, $2.token}); }
    | CREATE XML SCHEMA COLLECTION            { $$.node = permission(sptCreateXMLSchemaCollection, {$1.token, $2.token, $3.token, $4.token}); }
    | KILL DATABASE CONNECTION                { $$.node = permission(sptKillDatabaseConnection, {$1.token, $2.token, $3.token}); }
    | SHOWPLAN                                { $$.node = permission(sptShowplan, {$1.token}); }
    | SUBSCRIBE QUERY NOTIFICATIONS           { $$.node = permission(sptSubscribeQueryNotifications, {$1.token, $2.token, $3.token}); }
    | VIEW DATABASE STATE                     { $$.node = permission(sptViewDatabaseState, {$1.token, $2.token, $3.token}); }
    | ALTER ANY DATABASE                      { $$.node = permission(sptAlterAnyDatabase, {$1.token, $2.token, $3.token}); }
    | CONTROL SERVER                          { $$.node = permission(sptControlServer, {$1.token, $2.token}); }
    | ALTER ANY EVENT NOTIFICATION            { $$.node = permission(sptAlterAnyEventNotification, {$1.token, $2.token, $3.token, $4.token}); }
    | AUTHENTICATE SERVER                     { $$.node = permission(sptAuthenticateServer, {$1.token, $2.token}); }
    | CREATE ANY DATABASE                     { $$.node = permission(sptCreateAnyDatabase, {$1.token, $2.token, $3.token}); }
    | CREATE DDL EVENT NOTIFICATION           { $$.node = permission(sptCreateDDLEventNotification, {$1.token, $2.token, $3.token, $4.token}); }
    | ALTER ANY CONNECTION                    { $$.node = permission(sptAlterAnyConnection, {$1.token, $2.token, $3.token}); }
    | VIEW SERVER STATE                       { $$.node = permission(sptViewServerState, {$1.token, $2.token, $3.token}); }
    | VIEW ANY DEFINITION                     { $$.node = permission(sptViewAnyDefinition, {$1.token, $2.token, $3.token}); }
    /* SHOWPLAN is a keyword the lexer hands over as a name, so the row above never matches. */
    | IDENT                                   { $$.node = permission(sptShowplan, {contextWord($1.token, {u"SHOWPLAN"})}); }
    ;

/* DROP ----------------------------------------------------------------------------------------
 *   DROP {PROC | PROCEDURE | TABLE | FUNCTION | TYPE | VIEW} name, …
 *   DROP TRIGGER name, … [ON DATABASE | ON ALL SERVER]
 *   DROP [JOIN] INDEX [table.]index | index ON table, … [WITH (option, …)] */
drop_procedure_stmt
    : DROP procedure_keyword qualified_name_list
                                    { $$.node = dropByName<_TMssqlDropProcedure>($1.token, $2.token, $3.list); }
    ;

drop_table_stmt
    : DROP TABLE qualified_name_list
                                    { $$.node = dropByName<_TMssqlDropTable>($1.token, $2.token, $3.list); }
    ;

drop_function_stmt
    : DROP FUNCTION qualified_name_list
                                    { $$.node = dropByName<_TMssqlDropFunction>($1.token, $2.token, $3.list); }
    ;

drop_type_stmt
    : DROP TYPE qualified_name_list { $$.node = dropByName<_TMssqlDropType>($1.token, $2.token, $3.list); }
    ;

drop_view_stmt
    : DROP VIEW qualified_name_list { $$.node = dropByName<_TMssqlDropView>($1.token, $2.token, $3.list); }
    ;

drop_trigger_stmt
    : DROP TRIGGER qualified_name_list
                                    { $$.node = dropTrigger($1.token, $2.token, $3.list, {}); }
    | DROP TRIGGER qualified_name_list ON DATABASE
                                    { $$.node = dropTrigger($1.token, $2.token, $3.list, {$4.token, $5.token}); }
    | DROP TRIGGER qualified_name_list ON ALL SERVER
                                    { $$.node = dropTrigger($1.token, $2.token, $3.list, {$4.token, $5.token, $6.token}); }
    ;

drop_index_stmt
    : DROP INDEX drop_index_item_list
                                    { $$.node = dropIndex($1.token, nullptr, $2.token, $3.list, {}, nullptr); }
    | DROP INDEX drop_index_item_list WITH '(' drop_index_option_list ')'
                                    { $$.node = dropIndex($1.token, nullptr, $2.token, $3.list, {$4.token, $5.token, $7.token}, $6.list); }
    | DROP JOIN INDEX drop_index_item_list
                                    { $$.node = dropIndex($1.token, $2.token, $3.token, $4.list, {}, nullptr); }
    ;

drop_index_item_list
    : drop_index_item_list ',' drop_index_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    | drop_index_item               { $$.list = yaccmakeList1($1.node, false); }
    ;

drop_index_item
    : qualified_name                { auto* item = yaccmakenode<_TMssqlDropIndexItem>(); item->IndexName = $1.node; $$.node = item; }
    | qualified_name ON qualified_name
                                    { auto* item = yaccmakenode<_TMssqlDropIndexItem>(); item->IndexName = $1.node; item->OnToken = $2.token; item->TableName = $3.node; $$.node = item; }
    ;

drop_index_option_list
    : drop_index_option_list ',' drop_index_option
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, false); }
    | drop_index_option             { $$.list = yaccmakeList1($1.clause, false); }
    ;

/* Each option is a clause node whose raw tokens are its words. */
drop_index_option
    : MAXDOP '=' integer_literal    { $$.clause = wordsClause({$1.token, $2.token, $3.token}); }
    | ONLINE '=' on_off_value       { $$.clause = wordsClause({$1.token, $2.token, $3.token}); }
    | MOVE TO DEFAULT               { $$.clause = wordsClause({$1.token, $2.token, $3.token}); }
    | MOVE TO ident                 { $$.clause = wordsClause({$1.token, $2.token, $3.token}); }
    | MOVE TO ident '(' ident ')'   { $$.clause = wordsClause({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | FILESTREAM_ON DEFAULT         { $$.clause = wordsClause({$1.token, $2.token}); }
    | FILESTREAM_ON ident           { $$.clause = wordsClause({$1.token, $2.token}); }
    ;

/* CREATE TYPE, CREATE STATISTICS and TRUNCATE TABLE -------------------------------------------
 *   CREATE TYPE name FROM base_type [NULL | NOT NULL] | EXTERNAL NAME assembly.class
 *     | AS TABLE ( column and table constraint definitions )
 *   CREATE STATISTICS name ON table ( columns ) [WHERE condition]
 *   TRUNCATE TABLE name */
create_type_stmt
    : CREATE TYPE qualified_name FROM type_name
                                    { auto* t = createType($1.token, $2.token, $3.node); t->FromToken = $4.token; t->BaseType = $5.typeName; $$.node = t; }
    | CREATE TYPE qualified_name FROM type_name NULL_KW
                                    { auto* t = createType($1.token, $2.token, $3.node); t->FromToken = $4.token; t->BaseType = $5.typeName; t->NullToken = $6.token; $$.node = t; }
    | CREATE TYPE qualified_name FROM type_name NOT NULL_KW
                                    { auto* t = createType($1.token, $2.token, $3.node); t->FromToken = $4.token; t->BaseType = $5.typeName; t->NotToken = $6.token; t->NullToken = $7.token; $$.node = t; }
    | CREATE TYPE qualified_name EXTERNAL NAME qualified_name
                                    { auto* t = createType($1.token, $2.token, $3.node); t->ExternalToken = $4.token; t->NameToken = $5.token; t->AssemblyName = $6.node; $$.node = t; }
    | CREATE TYPE qualified_name AS TABLE '(' table_element_list ')'
                                    { auto* t = createType($1.token, $2.token, $3.node); t->AsToken = $4.token; t->TableToken = $5.token; t->OpenToken = $6.token; t->Elements = $7.list; t->CloseToken = $8.token; $$.node = t; }
    ;

create_statistics_stmt
    : CREATE STATISTICS qualified_name ON qualified_name '(' name_list ')' dml_where_clause opt_statistics_options
                                    { $$.node = createStatistics({$1.token, $2.token, $4.token, $6.token, $8.token}, $3.node, $5.node, $7.list, $9.clause, $10.clause); }
    ;

/* WITH FULLSCAN | SAMPLE n {PERCENT | ROWS} | NORECOMPUTE | INCREMENTAL = {ON | OFF} ...: a
 * holder whose Token1 is WITH and Node5 the options, each a holder of its words (raw tokens)
 * with the comma before it as separator. The option names are no keywords of the lexer. */
opt_statistics_options
    : /* empty */                   { $$.clause = nullptr; }
    | WITH statistics_option_list   { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Node5 = $2.list; }
    ;

statistics_option_list
    : statistics_option             { $$.list = yaccmakeList1($1.clause, false); }
    | statistics_option_list ',' statistics_option
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, false); }
    ;

statistics_option
    : IDENT                         { $$.clause = statisticsOption({contextWord($1.token, {u"FULLSCAN", u"NORECOMPUTE"})}); }
    | IDENT statistics_sample_size PERCENT
                                    { $$.clause = statisticsOption({contextWord($1.token, {u"SAMPLE"}), $2.token, $3.token}); }
    | IDENT statistics_sample_size ROWS
                                    { $$.clause = statisticsOption({contextWord($1.token, {u"SAMPLE"}), $2.token, $3.token}); }
    | IDENT '=' ON                  { $$.clause = statisticsOption({contextWord($1.token, {u"INCREMENTAL", u"AUTO_DROP", u"PERSIST_SAMPLE_PERCENT"}), $2.token, $3.token}); }
    | IDENT '=' OFF                 { $$.clause = statisticsOption({contextWord($1.token, {u"INCREMENTAL", u"AUTO_DROP", u"PERSIST_SAMPLE_PERCENT"}), $2.token, $3.token}); }
    | MAXDOP '=' integer_literal    { $$.clause = statisticsOption({$1.token, $2.token, $3.token}); }
    ;

statistics_sample_size
    : integer_literal               { $$ = $1; }
    | decimal_literal               { $$ = $1; }
    ;

truncate_table_stmt
    : TRUNCATE TABLE qualified_name { auto* t = yaccmakenode<_TMssqlTruncateTable>(); t->TruncateToken = $1.token; t->TableToken = $2.token; t->TableName = $3.node; $$.node = t; }
    ;

/* Statements held as raw tokens ------------------------------------------------------------------
 * The leading keywords are matched here; make_stmt reads the rest of the statement into the
 * node's raw tokens. Every rule that calls it ends in a state whose only action is its own
 * reduction, so no look-ahead has been read yet (ALTER INDEX excepted, see there).
 *   DROP ERROR_TOKEN -- a DROP that no other DROP rule accepts, after the syntax error
 *   DROP object_kind … | DROP APPLICATION ROLE … | DROP ASYMMETRIC KEY … | DROP COUNTER SIGNATURE …
 *   DROP {TABLE | VIEW | PROC | FUNCTION | TRIGGER | TYPE | INDEX} IF EXISTS …
 *   UPDATE STATISTICS … | ALTER INDEX {name | ALL} ON table …
 *   ALTER object_kind … | ADD [COUNTER] SIGNATURE … | CREATE object_kind … | CREATE [XML] SCHEMA …
 *   SETUSER … | CHECKPOINT … | LOCK TABLE … | KILL … */
drop_unparsed_stmt
    : DROP error                    { auto* d = yaccmakenode<_TMssqlDummyStmt>(); d->NodeTag = T_MssqlDrop; make_stmt(d, $1.token); $$.node = d; }
    ;

drop_db_object_stmt
    : DROP drop_db_object_kind      { $$.node = rawStatement(dropDbObject($1.token, $2.token), {$1.token, $2.token}); make_stmt($$.node, $2.token); }
    | DROP APPLICATION ROLE         { $$.node = rawStatement(dropDbObject($1.token, $2.token), {$1.token, $2.token, $3.token}); make_stmt($$.node, $3.token); }
    | DROP ASYMMETRIC KEY           { $$.node = rawStatement(dropDbObject($1.token, $2.token), {$1.token, $2.token, $3.token}); make_stmt($$.node, $3.token); }
    | DROP COUNTER SIGNATURE        { $$.node = rawStatement(dropDbObject($1.token, $2.token), {$1.token, $2.token, $3.token}); make_stmt($$.node, $3.token); }
    /* DROP … IF EXISTS of the kinds that have rules of their own is held as raw tokens too. */
    | DROP drop_if_exists_kind IF EXISTS
                                    { $$.node = rawStatement(dropDbObject($1.token, $2.token), {$1.token, $2.token, $3.token, $4.token}); make_stmt($$.node, $4.token); }
    ;

drop_if_exists_kind
    : TABLE                         { $$ = $1; }
    | VIEW                          { $$ = $1; }
    | procedure_keyword             { $$ = $1; }
    | FUNCTION                      { $$ = $1; }
    | TRIGGER                       { $$ = $1; }
    | TYPE                          { $$ = $1; }
    | INDEX                         { $$ = $1; }
    ;

drop_db_object_kind
    : AGGREGATE { $$ = $1; } | ASSEMBLY { $$ = $1; } | CERTIFICATE { $$ = $1; }
    | CONTRACT { $$ = $1; } | CREDENTIAL { $$ = $1; } | DATABASE { $$ = $1; }
    | DEFAULT { $$ = $1; } | ENDPOINT { $$ = $1; } | EVENT { $$ = $1; } | FULLTEXT { $$ = $1; }
    | LOGIN { $$ = $1; } | MASTER { $$ = $1; } | MESSAGE { $$ = $1; } | PARTITION { $$ = $1; }
    | QUEUE { $$ = $1; } | REMOTE { $$ = $1; } | ROLE { $$ = $1; } | ROUTE { $$ = $1; }
    | RULE { $$ = $1; } | SCHEMA { $$ = $1; } | SERVICE { $$ = $1; } | SIGNATURE { $$ = $1; }
    | STATISTICS { $$ = $1; } | SYMMETRIC { $$ = $1; } | SYNONYM { $$ = $1; } | USER { $$ = $1; }
    | XML { $$ = $1; }
    ;

update_statistics_stmt
    : UPDATE STATISTICS             { auto* u = yaccmakenode<_TMssqlUpdatestatistics>(); u->UpdateToken = $1.token; u->StatisticsToken = $2.token; $$.node = rawStatement(u, {$1.token, $2.token}); make_stmt(u, $2.token); }
    ;

/* The table name is complete only once the token after it was read, so make_stmt starts after a
 * look-ahead here; alterIndex gives that token (and the blanks before it) back first. */
alter_index_stmt
    : ALTER INDEX qualified_name ON qualified_name
                                    { /* make_stmt: look-ahead read */ $$.node = alterIndex($1.token, $3.node, $4.token, $5.node); make_stmt($$.node, $4.token); }
    /* ALTER INDEX ALL ON t: ALL is reserved, so it takes its own row. */
    | ALTER INDEX ALL ON qualified_name
                                    { /* make_stmt: look-ahead read */ $$.node = alterIndex($1.token, attr($3.token), $4.token, $5.node); make_stmt($$.node, $4.token); }
    ;

stub_stmt
    : ALTER stub_alter_kind         { $$.node = rawStatement(yaccmakenode<_TMssqlStmtStub>(), {$1.token, $2.token}); make_stmt($$.node, $2.token); }
    | ADD SIGNATURE                 { $$.node = rawStatement(yaccmakenode<_TMssqlStmtStub>(), {$1.token, $2.token}); make_stmt($$.node, $2.token); }
    | ADD COUNTER SIGNATURE         { $$.node = rawStatement(yaccmakenode<_TMssqlStmtStub>(), {$1.token, $2.token, $3.token}); make_stmt($$.node, $3.token); }
    | CREATE stub_create_kind       { $$.node = rawStatement(yaccmakenode<_TMssqlStmtStub>(), {$1.token, $2.token}); make_stmt($$.node, $2.token); }
    /* CREATE SCHEMA takes the statements written inside it (CREATE TABLE, GRANT …) up to a ';'
     * or the end of the input. */
    | CREATE XML SCHEMA             { $$.node = rawStatement(yaccmakenode<_TMssqlStmtStub>(), {$1.token, $2.token, $3.token}); $$.node->NodeTag = T_MssqlCreateSchema; make_stmt($$.node, $3.token); $$.node->NodeTag = T_MssqlStmtStub; }
    | CREATE SCHEMA                 { $$.node = rawStatement(yaccmakenode<_TMssqlStmtStub>(), {$1.token, $2.token}); $$.node->NodeTag = T_MssqlCreateSchema; make_stmt($$.node, $2.token); $$.node->NodeTag = T_MssqlStmtStub; }
    | SETUSER                       { $$.node = rawStatement(yaccmakenode<_TMssqlStmtStub>(), {$1.token}); make_stmt($$.node, $1.token); }
    | CHECKPOINT                    { $$.node = rawStatement(yaccmakenode<_TMssqlStmtStub>(), {$1.token}); make_stmt($$.node, $1.token); }
    | LOCK_TABLE                    { $$.node = rawStatement(yaccmakenode<_TMssqlStmtStub>(), {$1.token}); make_stmt($$.node, $1.token); }
    | KILL                          { $$.node = rawStatement(yaccmakenode<_TMssqlStmtStub>(), {$1.token}); make_stmt($$.node, $1.token); }
    ;

/* TYPE and XML are no stub kinds here: CREATE TYPE has its own rule, and after CREATE XML come
 * SCHEMA (a stub of its own) or INDEX. */
stub_create_kind
    : AGGREGATE { $$ = $1; } | APPLICATION { $$ = $1; } | ASSEMBLY { $$ = $1; }
    | ASYMMETRIC { $$ = $1; } | CERTIFICATE { $$ = $1; } | CONTRACT { $$ = $1; }
    | CREDENTIAL { $$ = $1; } | DATABASE { $$ = $1; } | ENDPOINT { $$ = $1; } | EVENT { $$ = $1; }
    | FULLTEXT { $$ = $1; } | LOGIN { $$ = $1; } | MASTER { $$ = $1; } | MESSAGE { $$ = $1; }
    | PARTITION { $$ = $1; } | QUEUE { $$ = $1; } | REMOTE { $$ = $1; } | ROLE { $$ = $1; }
    | ROUTE { $$ = $1; } | RULE { $$ = $1; } | SERVICE { $$ = $1; } | SYMMETRIC { $$ = $1; }
    | SYNONYM { $$ = $1; } | USER { $$ = $1; }
    ;

stub_alter_kind
    : LOGIN { $$ = $1; } | APPLICATION { $$ = $1; } | ASSEMBLY { $$ = $1; } | ASYMMETRIC { $$ = $1; }
    | AUTHORIZATION { $$ = $1; } | CERTIFICATE { $$ = $1; } | CREDENTIAL { $$ = $1; }
    | DATABASE { $$ = $1; } | ENDPOINT { $$ = $1; } | FULLTEXT { $$ = $1; } | MASTER { $$ = $1; }
    | MESSAGE { $$ = $1; } | PARTITION { $$ = $1; } | QUEUE { $$ = $1; } | ROLE { $$ = $1; }
    | ROUTE { $$ = $1; } | SCHEMA { $$ = $1; } | SERVICE { $$ = $1; } | SYMMETRIC { $$ = $1; }
    | USER { $$ = $1; } | XML { $$ = $1; }
    ;

/* THROW, ENABLE and DISABLE TRIGGER, COMMIT, ROLLBACK and SAVE TRANSACTION ------------------------
 *   THROW [number, message, state]
 *   {ENABLE | DISABLE} TRIGGER {ALL | name, …} ON {object | DATABASE | ALL SERVER}
 *   COMMIT [WORK | TRAN | TRANSACTION] [name] | ROLLBACK [WORK | TRAN | TRANSACTION] [name]
 *   SAVE [TRAN | TRANSACTION] [name] */
throw_stmt
    : THROW                         { auto* t = yaccmakenode<_TMssqlThrow>(); t->ThrowToken = $1.token; $$.node = t; }
    | THROW throw_error_number ',' throw_message ',' throw_state
                                    { auto* t = yaccmakenode<_TMssqlThrow>(); t->ThrowToken = $1.token; t->ErrorNumber = $2.token; t->Comma1 = $3.token; t->Message = $4.token; t->Comma2 = $5.token; t->State = $6.token; $$.node = t; }
    ;

throw_error_number
    : VARIABLE                      { $$ = $1; }
    | INTEGER_LITERAL               { $$ = $1; }
    ;

throw_message
    : VARIABLE                      { $$ = $1; }
    | STRING_LITERAL                { $$ = $1; }
    ;

throw_state
    : VARIABLE                      { $$ = $1; }
    | INTEGER_LITERAL               { $$ = $1; }
    ;

enable_disable_trigger_stmt
    : trigger_switch_keyword TRIGGER ALL ON trigger_target
                                    { $$.node = triggerSwitch($1.token, $2.token, $3.token, nullptr, $4.token, $5.clause); }
    | trigger_switch_keyword TRIGGER qualified_name_list ON trigger_target
                                    { $$.node = triggerSwitch($1.token, $2.token, nullptr, $3.list, $4.token, $5.clause); }
    ;

trigger_switch_keyword
    : DISABLE                       { $$ = $1; }
    | ENABLE                        { $$ = $1; }
    ;

/* The target is a clause node, so it travels in the clause member. SERVER is no name word, so
 * ALL SERVER takes its own row. */
trigger_target
    : qualified_name                { $$.clause = clause(); $$.clause->Node1 = $1.node; }
    | DATABASE                      { $$.clause = clause(); $$.clause->Token1 = $1.token; }
    | ALL ident                     { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    | ALL SERVER                    { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; }
    ;

commit_stmt
    : COMMIT opt_transaction_name   { $$.node = transaction(T_MssqlCommit, 1, {$1.token}, $2.token); }
    | COMMIT WORK opt_transaction_name
                                    { $$.node = transaction(T_MssqlCommit, 2, {$1.token, $2.token}, $3.token); }
    | COMMIT TRAN opt_transaction_name
                                    { $$.node = transaction(T_MssqlCommit, 3, {$1.token, $2.token}, $3.token); }
    | COMMIT TRANSACTION opt_transaction_name
                                    { $$.node = transaction(T_MssqlCommit, 4, {$1.token, $2.token}, $3.token); }
    ;

rollback_stmt
    : ROLLBACK opt_transaction_name { $$.node = transaction(T_MssqlRollback, 1, {$1.token}, $2.token); }
    | ROLLBACK WORK opt_transaction_name
                                    { $$.node = transaction(T_MssqlRollback, 2, {$1.token, $2.token}, $3.token); }
    | ROLLBACK TRAN opt_transaction_name
                                    { $$.node = transaction(T_MssqlRollback, 3, {$1.token, $2.token}, $3.token); }
    | ROLLBACK TRANSACTION opt_transaction_name
                                    { $$.node = transaction(T_MssqlRollback, 4, {$1.token, $2.token}, $3.token); }
    ;

save_tran_stmt
    : SAVE TRAN opt_transaction_name
                                    { $$.node = transaction(T_MssqlSaveTrans, 3, {$1.token, $2.token}, $3.token); }
    | SAVE TRANSACTION opt_transaction_name
                                    { $$.node = transaction(T_MssqlSaveTrans, 4, {$1.token, $2.token}, $3.token); }
    | SAVE opt_transaction_name     { $$.node = transaction(T_MssqlSaveTrans, 5, {$1.token}, $2.token); }
    ;

opt_transaction_name
    : transaction_ident             { $$ = $1; }
    | VARIABLE                      { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

transaction_ident
    : IDENT                         { $$ = $1; }
    | ident_keywords_common         { $$ = $1; }
    ;


/* Operator expressions -------------------------------------------------------------------- */

expr
    : primary_expr                  { $$ = $1; }
    | expr AT TIME ZONE primary_expr
                                    { $$.node = exprWithRaw(Expr_AtTimeZone, $2.token, $1.node, $5.node, {$2.token, $3.token, $4.token}); }
    | '+' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '~' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | expr '+' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '-' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '*' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '/' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '%' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '^' expr                 { $$.node = yaccmakeA_Expr(Expr_BitWise, $2.token, $1.node, $3.node); }
    | expr '|' expr                 { $$.node = yaccmakeA_Expr(Expr_BitWise, $2.token, $1.node, $3.node); }
    | expr '&' expr                 { $$.node = yaccmakeA_Expr(Expr_BitWise, $2.token, $1.node, $3.node); }
    | expr '<' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '>' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '=' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr COMPARE_OP expr          { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr OPERATOR expr            { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | expr STAR_EQUALS expr         { $$.node = yaccmakeA_Expr(Expr_Leftjoin, $2.token, $1.node, $3.node); }
    | expr EQUALS_STAR expr         { $$.node = yaccmakeA_Expr(Expr_Rightjoin, $2.token, $1.node, $3.node); }
    | OPERATOR expr                 { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | expr OPERATOR %prec PREC_POSTFIX
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, nullptr); }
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
    | expr BETWEEN restricted_expr AND restricted_expr %prec BETWEEN
                                    { $$.node = yaccmakeA_Expr(Expr_Between, $2.token, $1.node, yaccmakeA_Expr(Expr_BetweenTo, $4.token, $3.node, $5.node)); }
    | expr NOT BETWEEN restricted_expr AND restricted_expr %prec BETWEEN
                                    { $$.node = exprWithRaw(Expr_NotBetween, $2.token, $1.node, yaccmakeA_Expr(Expr_BetweenTo, $5.token, $4.node, $6.node), {$2.token, $3.token}); }
    | expr IN_KW in_operand         { $$.node = yaccmakeA_Expr(Expr_In, $2.token, $1.node, $3.node); }
    | expr NOT IN_KW in_operand     { $$.node = exprWithRaw(Expr_NotIn, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | expr quantified_comparison_op group_quantifier paren_query
                                    { $$.node = quantified($1.node, $2.token, $3.clause, yaccmakeA_Expr(Expr_subquery, nullptr, $4.node, nullptr)); }
    | expr quantified_comparison_op group_quantifier '(' expr ')'
                                    { $$.node = quantified($1.node, $2.token, $3.clause, parenthesis($4.token, $5.node, $6.token)); }
    | expr quantified_comparison_op group_quantifier '(' row_value_list ')'
                                    { $$.node = quantified($1.node, $2.token, $3.clause, parenthesis($4.token, $5.list, $6.token)); }
    | row_value_predicate           { $$ = $1; }
    | expr IS OF '(' is_of_type_list ')'
                                    { $$.node = yaccmakeA_Expr(Expr_NotSupported, $2.token, nullptr, nullptr); }
    | expr IS OF TYPE '(' is_of_type_list ')'
                                    { $$.node = yaccmakeA_Expr(Expr_NotSupported, $2.token, nullptr, nullptr); }
    | expr IS NOT OF '(' is_of_type_list ')'
                                    { $$.node = yaccmakeA_Expr(Expr_NotSupported, $2.token, nullptr, nullptr); }
    | expr IS NOT OF TYPE '(' is_of_type_list ')'
                                    { $$.node = yaccmakeA_Expr(Expr_NotSupported, $2.token, nullptr, nullptr); }
    | expr COLLATE ident            { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, collation($3.token)); }
    | expr CONCAT expr              { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    ;

/* The type list of IS OF is accepted and not kept. */
is_of_type_list
    : is_of_type_item
    | is_of_type_list ',' is_of_type_item
    ;

is_of_type_item
    : type_name
    | ONLY type_name
    | ONLY ident '.' type_name
    | ident '.' type_name
    ;

restricted_expr
    : primary_expr                  { $$ = $1; }
    | '+' restricted_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' restricted_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '~' restricted_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | restricted_expr '+' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '-' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '*' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '/' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '%' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '^' restricted_expr { $$.node = yaccmakeA_Expr(Expr_BitWise, $2.token, $1.node, $3.node); }
    | restricted_expr '|' restricted_expr { $$.node = yaccmakeA_Expr(Expr_BitWise, $2.token, $1.node, $3.node); }
    | restricted_expr '&' restricted_expr { $$.node = yaccmakeA_Expr(Expr_BitWise, $2.token, $1.node, $3.node); }
    | restricted_expr '<' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr '>' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr '=' restricted_expr { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr COMPARE_OP restricted_expr { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr OPERATOR restricted_expr { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | restricted_expr STAR_EQUALS restricted_expr { $$.node = yaccmakeA_Expr(Expr_Leftjoin, $2.token, $1.node, $3.node); }
    | restricted_expr EQUALS_STAR restricted_expr { $$.node = yaccmakeA_Expr(Expr_Rightjoin, $2.token, $1.node, $3.node); }
    | OPERATOR restricted_expr      { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | restricted_expr OPERATOR %prec PREC_POSTFIX
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, nullptr); }
    | restricted_expr COLLATE ident { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, collation($3.token)); }
    ;

row_value_predicate
    : '(' row_value_list ')' IN_KW in_operand
                                    { $$.node = yaccmakeA_Expr(Expr_In, $4.token, parenthesis($1.token, $2.list, $3.token), $5.node); }
    | '(' row_value_list ')' NOT IN_KW in_operand
                                    { $$.node = exprWithRaw(Expr_NotIn, $4.token, parenthesis($1.token, $2.list, $3.token), $6.node, {$4.token, $5.token}); }
    | '(' row_value_list ')' quantified_comparison_op group_quantifier paren_query
                                    { $$.node = quantified(parenthesis($1.token, $2.list, $3.token), $4.token, $5.clause, yaccmakeA_Expr(Expr_subquery, nullptr, $6.node, nullptr)); }
    | '(' row_value_list ')' quantified_comparison_op paren_query
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' row_value_list ')' quantified_comparison_op '(' row_value_list ')'
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), parenthesis($5.token, $6.list, $7.token)); }
    | '(' row_value_list ')' quantified_comparison_op group_quantifier '(' row_value_list ')'
                                    { $$.node = quantified(parenthesis($1.token, $2.list, $3.token), $4.token, $5.clause, parenthesis($6.token, $7.list, $8.token)); }
    ;

row_value_list
    : row_value_list_head ',' expr  { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

row_value_list_head
    : row_value_list_head ',' expr  { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    | expr                          { $$.list = yaccmakeList1($1.node, false); }
    ;

group_quantifier
    : ANY                           { $$.clause = quantifier(1, $1.token); }
    | SOME                          { $$.clause = quantifier(2, $1.token); }
    | ALL                           { $$.clause = quantifier(3, $1.token); }
    ;

quantified_comparison_op
    : OPERATOR                      { $$ = $1; }
    | single_char_operator          { $$ = $1; }
    | COMPARE_OP                    { $$ = $1; }
    ;

single_char_operator
    : '+' { $$ = $1; } | '-' { $$ = $1; } | '*' { $$ = $1; } | '/' { $$ = $1; } | '%' { $$ = $1; }
    | '^' { $$ = $1; } | '<' { $$ = $1; } | '>' { $$ = $1; } | '=' { $$ = $1; }
    ;

/* The IN operand; a subquery operand comes with the query rules. */
in_operand
    : paren_query                   { $$.node = yaccmakeA_Expr(Expr_subquery, nullptr, $1.node, nullptr); }
    | '(' in_value_list ')'         { $$.node = parenthesis($1.token, $2.list, $3.token); }
    ;

in_value_list
    : in_value_item                 { $$.list = yaccmakeList1($1.node, false); }
    | in_value_list ',' in_value_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

in_value_item
    : expr                          { $$ = $1; }
    | '(' row_value_list ')'        { $$.node = parenthesis($1.token, $2.list, $3.token); }
    ;

expr_list
    : expr                          { $$.list = yaccmakeList1($1.node, false); }
    | expr_list ',' expr            { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

/* Primary expressions. Subqueries (plain, after CURSOR and EXISTS) come with the query rules. */

primary_expr
    : function_name                 { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, $1.node, nullptr); }
    | ident '.' '*'                 { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, attr($1.token, $2.token, yaccmakeList1($3.token, false)), nullptr); }
    | literal                       { $$.node = yaccmakeA_Expr(Expr_Const, nullptr, $1.node, nullptr); }
    | function_call                 { $$.node = yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr); }
    | '(' expr ')'                  { $$.node = parenthesis($1.token, $2.node, $3.token); }
    | CURSOR paren_query            { $$.node = exprWithRaw(Expr_Cursor, $1.token, nullptr, $2.node, {$1.token}); }
    | case_expr                     { $$ = $1; }
    | paren_query                   { $$.node = yaccmakeA_Expr(Expr_subquery, nullptr, $1.node, nullptr); }
    | paren_query '.' VALUE '(' string_literal ',' string_literal ')'
                                    { $$.node = subqueryValueCall($1.node, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token); }
    | EXISTS paren_query            { $$.node = exprWithRaw(Expr_Exists, $1.token, nullptr, $2.node, {$1.token}); }
    | '{' ident string_literal '}'  { $$.node = exprWithRaw(Expr_Mssql_timestamp_literal, nullptr, nullptr, nullptr, {$1.token, $2.token, $3.token, $4.token}); }
    | method_call_chain             { $$ = $1; }
    | '(' expr ')' '.' method_ident '(' ')'
                                    { $$.node = objectAccess(parenthesis($1.token, $2.node, $3.token), $4.token, $5.token, $6.token, nullptr, $7.token); }
    | '(' expr ')' '.' method_ident '(' expr_list ')'
                                    { $$.node = objectAccess(parenthesis($1.token, $2.node, $3.token), $4.token, $5.token, $6.token, $7.list, $8.token); }
    | SYSVAR_ERROR '.' ident        { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, attr($1.token, $2.token, yaccmakeList1($3.token, false)), nullptr); }
    | ERROR_WORD '.' ident          { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, attr($1.token, $2.token, yaccmakeList1($3.token, false)), nullptr); }
    | NEXT VALUE FOR qualified_name over_clause_opt
                                    { $$.node = nextValueFor($1.token, $2.token, $3.token, $4.node, $5.node); }
    ;

method_call_chain
    : function_call '.' method_ident '(' ')'
                                    { $$.node = objectAccess(yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr), $2.token, $3.token, $4.token, nullptr, $5.token); }
    | function_call '.' method_ident '(' expr_list ')'
                                    { $$.node = objectAccess(yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr), $2.token, $3.token, $4.token, $5.list, $6.token); }
    | method_call_chain '.' method_ident '(' ')'
                                    { $$.node = chainMethod($1.node, $2.token, $3.token, $4.token, nullptr, $5.token); }
    | method_call_chain '.' method_ident '(' expr_list ')'
                                    { $$.node = chainMethod($1.node, $2.token, $3.token, $4.token, $5.list, $6.token); }
    ;

/* Value expressions: the operator grammar of result targets (and of ORDER BY and OUTPUT
 * items); the precedence declarations above decide it. */
value_expr
    : primary_expr                  { $$ = $1; }
    | value_expr AT TIME ZONE primary_expr
                                    { $$.node = exprWithRaw(Expr_AtTimeZone, $2.token, $1.node, $5.node, {$2.token, $3.token, $4.token}); }
    | '+' value_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' value_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '~' value_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | value_expr '+' value_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | value_expr '-' value_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | value_expr '*' value_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | value_expr '/' value_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | value_expr '%' value_expr     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | value_expr '^' value_expr     { $$.node = yaccmakeA_Expr(Expr_BitWise, $2.token, $1.node, $3.node); }
    | value_expr '|' value_expr     { $$.node = yaccmakeA_Expr(Expr_BitWise, $2.token, $1.node, $3.node); }
    | value_expr '&' value_expr     { $$.node = yaccmakeA_Expr(Expr_BitWise, $2.token, $1.node, $3.node); }
    | value_expr '<' value_expr     { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | value_expr '>' value_expr     { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | value_expr COMPARE_OP value_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | value_expr '=' value_expr     { $$.node = yaccmakeA_Expr(Expr_Assign, $2.token, $1.node, $3.node); }
    | value_expr OPERATOR value_expr
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | value_expr STAR_EQUALS value_expr
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | OPERATOR value_expr           { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | value_expr COLLATE ident      { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, collation($3.token)); }
    ;

result_target
    : value_expr                    { $$.node = resTarget($1.node, nullptr); }
    | value_expr result_alias       { $$.node = resTarget($1.node, $2.node); }
    ;

/* A select-list alias that is a name is always a dotted name, also of one part. */
result_alias
    : AS string_literal             { $$.node = alias($1.token, $2.token); }
    | string_literal                { $$.node = alias(nullptr, $1.token); }
    | AS integer_literal            { $$.node = alias($1.token, $2.token); }
    | integer_literal               { $$.node = alias(nullptr, $1.token); }
    | AS dotted_alias_name          { $$.node = dottedAlias($1.token, $2.list); }
    | dotted_alias_name             { $$.node = dottedAlias(nullptr, $1.list); }
    ;

dotted_alias_name
    : alias_ident                   { $$.list = yaccmakeList1($1.token, false); }
    | dotted_alias_name '.' alias_ident
                                    { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    ;

result_target_list
    : result_target                 { $$.list = yaccmakeList1($1.node, false); }
    | result_target_list ',' result_target
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    | result_target_list ','        { $1.list->GetRawTokens()->Add($2.token); $$ = $1; }
    ;

case_expr
    : CASE case_operand_opt case_when_list case_else_opt END
                                    { $$.node = caseExpr($1.token, $2.node, $3.list, $4.clause, $5.token); }
    ;

case_operand_opt
    : expr                          { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

case_when_list
    : case_when_list case_when_clause
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    | case_when_clause              { $$.list = yaccmakeList1($1.node, false); }
    ;

case_when_clause
    : WHEN expr THEN expr           { $$.node = caseWhen($1.token, $2.node, $3.token, $4.node); }
    ;

case_else_opt
    : ELSE expr                     { $$.clause = clause(); $$.clause->Node1 = $2.node; $$.clause->Token1 = $1.token; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

literal
    : integer_literal               { $$.node = constant($1.token, T_Integer); }
    | decimal_literal               { $$.node = constant($1.token, T_Float); }
    | string_literal                { $$.node = constant($1.token, T_String); }
    | NULL_KW                       { $$.node = constant($1.token, T_Null); }
    | DEFAULT                       { $$.node = constant($1.token, T_Null); }
    | DEFERRABLE                    { $$.node = constant($1.token, T_Null); }
    | system_variable               { $$.node = constant($1.token, T_Mssql_SystemVariable); }
    ;

integer_literal
    : INTEGER_LITERAL               { $$ = $1; }
    ;

decimal_literal
    : REAL_LITERAL                  { $$ = $1; }
    ;

string_literal
    : STRING_LITERAL                { $$ = $1; }
    ;

/* Function calls, window clauses and special-syntax functions ---------------------------- */

function_call
    : special_function_call         { $$ = $1; }
    | function_name '(' ')' over_clause_opt
                                    { $$.node = call($1.node, $2.token, nullptr, nullptr, $3.token, $4.node); }
    | function_name '(' expr_list ')' over_clause_opt
                                    { $$.node = call($1.node, $2.token, nullptr, $3.list, $4.token, $5.node); }
    | function_name '(' ALL expr_list ')' over_clause_opt
                                    { auto* f = call($1.node, $2.token, $3.token, $4.list, $5.token, $6.node); f->HasAll = true; $$.node = f; }
    | function_name '(' DISTINCT expr_list ')' over_clause_opt
                                    { auto* f = call($1.node, $2.token, $3.token, $4.list, $5.token, $6.node); f->HasDistinct = true; $$.node = f; }
    | function_name '(' '*' ')' over_clause_opt
                                    { auto* f = call($1.node, $2.token, $3.token, nullptr, $4.token, $5.node); f->HasStar = true; $$.node = f; }
    | function_name '(' expr_list ')' WITHIN GROUP '(' order_by_clause ')'
                                    { $$.node = call($1.node, $2.token, nullptr, $3.list, $4.token, withinGroup($5.token, $6.token, $7.token, $8.clause, $9.token)); }
    ;

over_clause_opt
    : OVER '(' ')'                  { $$.node = over($1.token, $2.token, nullptr, nullptr, nullptr, nullptr, nullptr, $3.token); }
    | OVER '(' PARTITION BY expr_list ')'
                                    { $$.node = over($1.token, $2.token, $3.token, $4.token, $5.list, nullptr, nullptr, $6.token); }
    | OVER '(' PARTITION BY expr_list order_by_clause window_frame_opt ')'
                                    { $$.node = over($1.token, $2.token, $3.token, $4.token, $5.list, $6.clause, $7.clause, $8.token); }
    | OVER '(' order_by_clause window_frame_opt ')'
                                    { $$.node = over($1.token, $2.token, nullptr, nullptr, nullptr, $3.clause, $4.clause, $5.token); }
    | /* empty */                   { $$.node = nullptr; }
    ;

/* A window frame: a holder with Token1 ROWS or RANGE and Node1 a holder whose raw tokens are the
 * frame's words. RANGE, ROW and FOLLOWING are no keywords of the lexer: they arrive as names,
 * and contextWord accepts only that word. */
window_frame_opt
    : /* empty */                   { $$.clause = nullptr; }
    | ROWS window_frame_extent      { $$.clause = windowFrame($1.token, $2.clause); }
    | IDENT window_frame_extent     { $$.clause = windowFrame(contextWord($1.token, {u"RANGE"}), $2.clause); }
    ;

window_frame_extent
    : window_frame_bound            { $$ = $1; }
    | BETWEEN window_frame_bound AND window_frame_bound
                                    { $$.clause = frameBetween($1.token, $2.clause, $3.token, $4.clause); }
    ;

/* One bound: its words in the raw tokens of a holder. */
window_frame_bound
    : UNBOUNDED PRECEDING           { $$.clause = frameWords({$1.token, $2.token}); }
    | UNBOUNDED IDENT               { $$.clause = frameWords({$1.token, contextWord($2.token, {u"FOLLOWING"})}); }
    | integer_literal PRECEDING     { $$.clause = frameWords({$1.token, $2.token}); }
    | integer_literal IDENT         { $$.clause = frameWords({$1.token, contextWord($2.token, {u"FOLLOWING"})}); }
    | CURRENT ROW                   { $$.clause = frameWords({$1.token, $2.token}); }
    ;

/* ORDER BY: the clause node holds the sort items in Node5 and the OFFSET/FETCH node in Node1;
 * ORDER and BY are its raw tokens and also its tokens 1 and 2. */
order_by_clause
    : ORDER BY sort_item_list opt_offset_fetch
                                    { $$.clause = orderBy($1.token, $2.token, $3.list); $$.clause->Node1 = $4.node; }
    ;

query_option_clause
    : OPTION '(' query_hint_list ')'
                                    { $$.node = optionClause($1.token, $2.token, $3.list, $4.token); }
    ;

query_hint_list
    : query_hint                    { $$.list = yaccmakeList1($1.clause, false); }
    | query_hint_list ',' query_hint
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, false); }
    ;

/* A query hint holds its words in tokens 1 to 3; Int1 is 0 for the forms from MAXRECURSION on
 * and 99 for OPTIMIZE FOR with a variable list (in Node5). */
query_hint
    : HASH GROUP                    { $$.clause = hint($1.token, $2.token, nullptr, -9999); }
    | ORDER GROUP                   { $$.clause = hint($1.token, $2.token, nullptr, -9999); }
    | CONCAT UNION                  { $$.clause = hint($1.token, $2.token, nullptr, -9999); }
    | HASH UNION                    { $$.clause = hint($1.token, $2.token, nullptr, -9999); }
    | MERGE UNION                   { $$.clause = hint($1.token, $2.token, nullptr, -9999); }
    | LOOP JOIN                     { $$.clause = hint($1.token, $2.token, nullptr, -9999); }
    | HASH JOIN                     { $$.clause = hint($1.token, $2.token, nullptr, -9999); }
    | MERGE_JOIN_HINT JOIN          { $$.clause = hint($1.token, $2.token, nullptr, -9999); }
    | FAST integer_literal          { $$.clause = hint($1.token, $2.token, nullptr, -9999); }
    | FORCE ORDER                   { $$.clause = hint($1.token, $2.token, nullptr, -9999); }
    | MAXDOP integer_literal        { $$.clause = hint($1.token, $2.token, nullptr, -9999); }
    | MAXRECURSION integer_literal  { $$.clause = hint($1.token, $2.token, nullptr, 0); }
    | ROBUST PLAN                   { $$.clause = hint($1.token, $2.token, nullptr, 0); }
    | KEEP PLAN                     { $$.clause = hint($1.token, $2.token, nullptr, 0); }
    | KEEPFIXED PLAN                { $$.clause = hint($1.token, $2.token, nullptr, 0); }
    | EXPAND VIEWS                  { $$.clause = hint($1.token, $2.token, nullptr, 0); }
    | RECOMPILE                     { $$.clause = hint($1.token, nullptr, nullptr, 0); }
    | OPTIMIZE FOR UNKNOWN          { $$.clause = hint($1.token, $2.token, $3.token, 0); }
    | OPTIMIZE FOR '(' optimize_for_list ')'
                                    { $$.clause = hint($1.token, $2.token, $3.token, 99); $$.clause->Token4 = $5.token; $$.clause->Node5 = $4.list; }
    ;

optimize_for_list
    : optimize_for_item             { $$.list = yaccmakeList1($1.clause, false); }
    | optimize_for_list ',' optimize_for_item
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, false); }
    ;

optimize_for_item
    : VARIABLE UNKNOWN              { $$.clause = hint($1.token, $2.token, nullptr, -9999); }
    | VARIABLE '=' integer_literal  { $$.clause = hint($1.token, $2.token, $3.token, -9999); }
    | VARIABLE '=' string_literal   { $$.clause = hint($1.token, $2.token, $3.token, -9999); }
    | VARIABLE '=' decimal_literal  { $$.clause = hint($1.token, $2.token, $3.token, -9999); }
    ;

/* OFFSET ... FETCH is kept as the stretch of its tokens; its counts are not stored. ROWS, ROW,
 * NEXT, FIRST and ONLY are names to the lexer and keywords here. */
opt_offset_fetch
    : /* empty */                   { $$.node = nullptr; }
    | OFFSET expr offset_rows_word  { markKeyword($3.token); $$.node = tokenStretch($1.token, $3.token); }
    | OFFSET expr offset_rows_word FETCH fetch_first_word expr offset_rows_word ONLY
                                    { markKeywords({$3.token, $5.token, $7.token, $8.token}); $$.node = tokenStretch($1.token, $8.token); }
    ;

offset_rows_word
    : ROW                           { $$ = $1; }
    | ROWS                          { $$ = $1; }
    ;

fetch_first_word
    : FIRST                         { $$ = $1; }
    | NEXT                          { $$ = $1; }
    ;

sort_item_list
    : sort_item                     { $$.list = yaccmakeList1($1.node, false); }
    | sort_item_list ',' sort_item  { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

/* expr [ASC | DESC | USING operator] [NULLS FIRST | NULLS LAST]; the direction's record holds the
 * word in its token and, after USING, a holder whose Token1 is the operator. */
sort_item
    : expr opt_sort_direction opt_nulls_order
                                    { $$.node = sortItem($1.node, $2.token, $2.clause, $3.clause); }
    ;

opt_sort_direction
    : /* empty */                   { $$.token = nullptr; $$.clause = nullptr; }
    | ASC                           { $$.token = $1.token; $$.clause = nullptr; }
    | DESC                          { $$.token = $1.token; $$.clause = nullptr; }
    | USING quantified_comparison_op
                                    { $$.token = $1.token; $$.clause = clause(); $$.clause->Token1 = $2.token; }
    ;

opt_nulls_order
    : /* empty */                   { $$.clause = nullptr; }
    | NULLS FIRST                   { $$.clause = nullsOrder(1, $1.token, $2.token); }
    | NULLS LAST                    { $$.clause = nullsOrder(2, $1.token, $2.token); }
    ;

special_function_call
    : CAST '(' expr AS type_name ')'
                                    { $$.node = castCall($1.token, $2.token, $3.node, $4.token, $5.typeName, $6.token); }
    | TRY_CAST '(' expr AS type_name ')'
                                    { $$.node = castCall($1.token, $2.token, $3.node, $4.token, $5.typeName, $6.token); }
    | CONVERT '(' type_name ',' expr ')'
                                    { $$.node = convertCall($1.token, $2.token, $3.typeName, nullptr, nullptr, $4.token, $5.node, nullptr, nullptr, $6.token); }
    | CONVERT '(' type_name NULL_KW ',' expr ')'
                                    { $$.node = convertCall($1.token, $2.token, $3.typeName, nullptr, $4.token, $5.token, $6.node, nullptr, nullptr, $7.token); }
    | CONVERT '(' type_name NOT NULL_KW ',' expr ')'
                                    { $$.node = convertCall($1.token, $2.token, $3.typeName, $4.token, $5.token, $6.token, $7.node, nullptr, nullptr, $8.token); }
    | CONVERT '(' type_name ',' expr ',' expr ')'
                                    { $$.node = convertCall($1.token, $2.token, $3.typeName, nullptr, nullptr, $4.token, $5.node, $6.token, $7.node, $8.token); }
    | CONVERT '(' type_name NULL_KW ',' expr ',' expr ')'
                                    { $$.node = convertCall($1.token, $2.token, $3.typeName, nullptr, $4.token, $5.token, $6.node, $7.token, $8.node, $9.token); }
    | CONVERT '(' type_name NOT NULL_KW ',' expr ',' expr ')'
                                    { $$.node = convertCall($1.token, $2.token, $3.typeName, $4.token, $5.token, $6.token, $7.node, $8.token, $9.node, $10.token); }
    | EXTRACT '(' extract_arg_opt ')'
                                    { auto* f = special($1.token, $2.token, fntExtract, $4.token); if ($3.node) f->Args = yaccmakeList1($3.node, false); $$.node = f; }
    | CONTAINS '(' fulltext_column_spec ',' primary_expr ')'
                                    { $$.node = fulltextCall($1.token, fntContains, $2.token, $3.node, $4.token, $5.node, nullptr, nullptr, $6.token); }
    | CONTAINS '(' fulltext_column_spec ',' primary_expr ',' fulltext_language_term ')'
                                    { $$.node = fulltextCall($1.token, fntContains, $2.token, $3.node, $4.token, $5.node, $6.token, $7.clause, $8.token); }
    | FREETEXT '(' fulltext_column_spec ',' primary_expr ')'
                                    { $$.node = fulltextCall($1.token, fntFreeText, $2.token, $3.node, $4.token, $5.node, nullptr, nullptr, $6.token); }
    | FREETEXT '(' fulltext_column_spec ',' primary_expr ',' fulltext_language_term ')'
                                    { $$.node = fulltextCall($1.token, fntFreeText, $2.token, $3.node, $4.token, $5.node, $6.token, $7.clause, $8.token); }
    | PERCENTILE_CONT '(' numeric_literal ')' WITHIN GROUP '(' order_by_clause ')' OVER '(' PARTITION BY expr_list ')'
                                    { auto* f = special($1.token, $2.token, fntPercentile_cont, $4.token); f->Args = yaccmakeList1(yaccmakeA_Expr(Expr_Const, nullptr, $3.node, nullptr), false);
                                      f->AnalyticFunction = withinGroupOver(withinGroup($5.token, $6.token, $7.token, $8.clause, $9.token), over($10.token, $11.token, $12.token, $13.token, $14.list, nullptr, nullptr, $15.token)); $$.node = f; }
    | PERCENTILE_DISC '(' numeric_literal ')' WITHIN GROUP '(' order_by_clause ')' OVER '(' PARTITION BY expr_list ')'
                                    { auto* f = special($1.token, $2.token, fntPercentile_disc, $4.token); f->Args = yaccmakeList1(yaccmakeA_Expr(Expr_Const, nullptr, $3.node, nullptr), false);
                                      f->AnalyticFunction = withinGroupOver(withinGroup($5.token, $6.token, $7.token, $8.clause, $9.token), over($10.token, $11.token, $12.token, $13.token, $14.list, nullptr, nullptr, $15.token)); $$.node = f; }
    | PARSE '(' expr AS type_name ')'
                                    { $$.node = parseCall($1.token, fntParse, $2.token, $3.node, $4.token, $5.typeName, $6.token); }
    | PARSE '(' expr AS type_name USING STRING_LITERAL ')'
                                    { $$.node = parseCall($1.token, fntParse, $2.token, $3.node, $4.token, $5.typeName, $8.token); }
    | TRY_PARSE '(' expr AS type_name ')'
                                    { $$.node = parseCall($1.token, fntTryParse, $2.token, $3.node, $4.token, $5.typeName, $6.token); }
    | TRY_PARSE '(' expr AS type_name USING STRING_LITERAL ')'
                                    { $$.node = parseCall($1.token, fntTryParse, $2.token, $3.node, $4.token, $5.typeName, $8.token); }
    ;

extract_arg_opt
    : datetime_part FROM expr       { $$.node = yaccmakeA_Expr(Expr_Other, $2.token, yaccmakeAttrExprFromColId($1.token), $3.node); }
    | /* empty */                   { $$.node = nullptr; }
    ;

datetime_part
    : IDENT { $$ = $1; } | YEAR { $$ = $1; } | MONTH { $$ = $1; } | DAY { $$ = $1; }
    | HOUR { $$ = $1; } | MINUTE { $$ = $1; } | SECOND { $$ = $1; } | string_literal { $$ = $1; }
    ;

fulltext_language_term
    : LANGUAGE string_literal       { $$.clause = languageTerm($1.token, $2.token); }
    | LANGUAGE VARIABLE             { $$.clause = languageTerm($1.token, $2.token); }
    ;

fulltext_column_spec
    : ident                         { $$.node = yaccmakeAttrExprFromColId($1.token); }
    | '*'                           { $$.node = yaccmakeAttrExprFromColId($1.token); }
    | ident '.' ident               { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, attr($1.token, $2.token, yaccmakeList1($3.token, false)), nullptr); }
    | '(' in_value_list ')'         { $$.node = parenthesis($1.token, $2.list, $3.token); }
    ;

numeric_literal
    : integer_literal               { $$.node = constant($1.token, T_Integer); }
    | decimal_literal               { $$.node = constant($1.token, T_Float); }
    ;

/* Function and object names ---------------------------------------------------------------- */

function_name
    : reserved_function_name        { $$.node = attr($1.token); }
    | GEOMETRY DOUBLE_COLON ident   { markMethod($3.token); $$.node = attr($1.token, $2.token, yaccmakeList1($3.token, false)); }
    | GEOGRAPHY DOUBLE_COLON ident  { markMethod($3.token); $$.node = attr($1.token, $2.token, yaccmakeList1($3.token, false)); }
    | HIERARCHYID DOUBLE_COLON ident
                                    { markMethod($3.token); $$.node = attr($1.token, $2.token, yaccmakeList1($3.token, false)); }
    | object_name                   { $$ = $1; }
    ;

object_name
    : qualified_name                { $$ = $1; }
    | VARIABLE                      { $$.node = attr($1.token); }
    | VARIABLE '.' method_ident     { markMethod($3.token); $$.node = attr($1.token, $2.token, yaccmakeList1($3.token, false)); }
    ;

method_ident
    : IDENT                         { $$ = $1; }
    | ident_keywords_common         { $$ = $1; }
    ;

/* Data types ------------------------------------------------------------------------------- */

/* Array bounds are accepted and not kept: the type node has no slot for them. */
type_name
    : simple_type_name opt_array_bounds
                                    { $$.typeName = $1.typeName; }
    ;

opt_array_bounds
    : opt_array_bounds '[' ']'      { $$ = $1; }
    | opt_array_bounds '[' integer_literal ']'
                                    { $$ = $1; }
    | /* empty */                   { $$.list = nullptr; }
    ;

simple_type_name
    : type_name_kind                { $$ = $1; }
    ;

type_name_kind
    : generic_type                  { $$ = $1; }
    | numeric_type                  { $$ = $1; }
    | character_type                { $$ = $1; }
    | datetime_type                 { $$ = $1; }
    | long_type                     { $$ = $1; }
    | lob_type                      { $$ = $1; }
    | spatial_type                  { $$ = $1; }
    | xml_type                      { $$ = $1; }
    ;

generic_type
    : type_ident                    { $$.typeName = namedType($1.token); }
    | type_ident '(' integer_literal ')'
                                    { $$.typeName = typeName(lfdGeneric, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | type_ident '(' MAX ')'        { $$.typeName = typeName(lfdGeneric, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | type_ident '(' integer_literal ',' integer_literal ')'
                                    { $$.typeName = typeName(lfdGeneric, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
    | IDENT '.' type_ident          { auto* t = typeName(lfdpldt_userdef, $3.token); t->TypeNode = attr($1.token, $2.token, yaccmakeList1($3.token, false)); $$.typeName = t; }
    ;

numeric_type
    : FLOAT                         { $$.typeName = typeName(lfdFloat, $1.token); }
    | FLOAT '(' integer_literal ')' { $$.typeName = typeName(lfdFloat, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | DOUBLE PRECISION              { auto* t = typeName(lfdDoublePrecision, $1.token); t->Set_stTypename2($2.token); $$.typeName = t; }
    | DECIMAL                       { $$.typeName = typeName(lfddecimal, $1.token); }
    | DECIMAL '(' integer_literal ')'
                                    { $$.typeName = typeName(lfddecimal, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | DECIMAL '(' integer_literal ',' integer_literal ')'
                                    { $$.typeName = typeName(lfddecimal, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
    | DEC                           { $$.typeName = typeName(lfdDec, $1.token); }
    | DEC '(' integer_literal ')'   { $$.typeName = typeName(lfdDec, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | DEC '(' integer_literal ',' integer_literal ')'
                                    { $$.typeName = typeName(lfdDec, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
    | BIT                           { $$.typeName = typeName(lfdBit, $1.token); }
    | NUMERIC                       { $$.typeName = typeName(lfdNumeric, $1.token); }
    | NUMERIC '(' integer_literal ')'
                                    { $$.typeName = typeName(lfdNumeric, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | NUMERIC '(' integer_literal ',' integer_literal ')'
                                    { $$.typeName = typeName(lfdNumeric, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
    | NUMBER                        { $$.typeName = typeName(lfdnumber, $1.token); }
    | NUMBER '(' integer_literal ')'
                                    { $$.typeName = typeName(lfdnumber, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | NUMBER '(' integer_literal ',' integer_literal ')'
                                    { $$.typeName = typeName(lfdnumber, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
    | INTEGER                       { $$.typeName = typeName(lfdInteger, $1.token); }
    | INT_KW                        { $$.typeName = typeName(lfdInt, $1.token); }
    | UNSIGNED INT_KW               { auto* t = typeName(lfdInt, $2.token); t->_stPrefix = $1.token; $$.typeName = t; }
    | SMALLINT                      { $$.typeName = typeName(lfdSmallint, $1.token); }
    | UNSIGNED SMALLINT             { auto* t = typeName(lfdSmallint, $2.token); t->_stPrefix = $1.token; $$.typeName = t; }
    | TINYINT                       { $$.typeName = typeName(lfdTinyInt, $1.token); }
    | UNSIGNED TINYINT              { auto* t = typeName(lfdTinyInt, $2.token); t->_stPrefix = $1.token; $$.typeName = t; }
    | BIGINT                        { $$.typeName = typeName(lfdBigInt, $1.token); }
    | UNSIGNED BIGINT               { auto* t = typeName(lfdBigInt, $2.token); t->_stPrefix = $1.token; $$.typeName = t; }
    | REAL                          { $$.typeName = typeName(lfdReal, $1.token); }
    ;

character_type
    : character_type_word '(' integer_literal ')'
                                    { $$.typeName = characterType($1.clause, $2.token, $3.token, $4.token); }
    | character_type_word           { $$.typeName = characterType($1.clause, nullptr, nullptr, nullptr); }
    | character_type_word '(' MAX ')'
                                    { $$.typeName = characterType($1.clause, $2.token, $3.token, $4.token); }
    ;

character_type_word
    : CHAR_KW                       { $$.clause = typeWord(lfdChar, $1.token, nullptr, nullptr); }
    | NCHAR                         { $$.clause = typeWord(lfdNchar, $1.token, nullptr, nullptr); }
    | VARCHAR                       { $$.clause = typeWord(lfdVarchar, $1.token, nullptr, nullptr); }
    | NVARCHAR                      { $$.clause = typeWord(lfdNVarchar, $1.token, nullptr, nullptr); }
    | VARBINARY                     { $$.clause = typeWord(lfdvarbinary, $1.token, nullptr, nullptr); }
    | CHARACTER                     { $$.clause = typeWord(lfdCharacter, $1.token, nullptr, nullptr); }
    | CHAR_KW VARYING               { $$.clause = typeWord(lfdCharVar, $1.token, nullptr, $2.token); }
    | CHARACTER VARYING             { $$.clause = typeWord(lfdCharacterVar, $1.token, nullptr, $2.token); }
    | BINARY                        { $$.clause = typeWord(lfdbinary, $1.token, nullptr, nullptr); }
    | BINARY VARYING                { $$.clause = typeWord(lfdbinaryVar, $1.token, nullptr, $2.token); }
    | NATIONAL CHARACTER            { $$.clause = typeWord(lfdCharacter, $2.token, $1.token, nullptr); }
    | NATIONAL CHAR_KW              { $$.clause = typeWord(lfdChar, $2.token, $1.token, nullptr); }
    | NATIONAL CHARACTER VARYING    { $$.clause = typeWord(lfdCharacter, $2.token, $1.token, $3.token); }
    | NATIONAL CHAR_KW VARYING      { $$.clause = typeWord(lfdChar, $2.token, $1.token, $3.token); }
    | NATIONAL TEXT                 { $$.clause = typeWord(lfdntext, $2.token, $1.token, nullptr); }
    ;

datetime_type
    : TIMESTAMP                     { $$.typeName = typeName(lfdTimeStamp, $1.token); }
    | TIMESTAMP '(' integer_literal ')'
                                    { $$.typeName = typeName(lfdTimeStamp, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | TIMESTAMP WITH TIME ZONE      { auto* t = typeName(lfdTimeStampWithTZ, $1.token); timeZone(t, $2.token, nullptr, $3.token, $4.token); $$.typeName = t; }
    | TIMESTAMP WITH LOCAL TIME ZONE
                                    { auto* t = typeName(lfdTimeStampWithLTZ, $1.token); timeZone(t, $2.token, $3.token, $4.token, $5.token); $$.typeName = t; }
    | TIMESTAMP '(' integer_literal ')' WITH TIME ZONE
                                    { auto* t = typeName(lfdTimeStampWithTZ, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); timeZone(t, $5.token, nullptr, $6.token, $7.token); $$.typeName = t; }
    | TIMESTAMP '(' integer_literal ')' WITH LOCAL TIME ZONE
                                    { auto* t = typeName(lfdTimeStampWithLTZ, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); timeZone(t, $5.token, $6.token, $7.token, $8.token); $$.typeName = t; }
    | DATE FORMAT string_literal    { auto* t = typeName(lfdDateWithFmt, $1.token); t->Set_stTypename2($2.token); t->_stPrecision = $3.token; $$.typeName = t; }
    ;

long_type
    : LONG                          { $$.typeName = typeName(lfdLong, $1.token); }
    | LONG RAW                      { auto* t = typeName(lfdLongRaw, $1.token); t->Set_stTypename2($2.token); $$.typeName = t; }
    ;

lob_type
    : BLOB                          { $$.typeName = typeName(lfdBlob, $1.token); }
    | CLOB                          { $$.typeName = typeName(lfdClob, $1.token); }
    | NCLOB                         { $$.typeName = typeName(lfdNClob, $1.token); }
    | BFILE                         { $$.typeName = typeName(lfdBfile, $1.token); }
    ;

spatial_type
    : GEOMETRY                      { $$.typeName = typeName(lfdGeoMetry, $1.token); }
    | GEOGRAPHY                     { $$.typeName = typeName(lfdGeoGraphy, $1.token); }
    ;

xml_type
    : XML                           { $$.typeName = typeName(lfdXml, $1.token); }
    | XML '(' qualified_name ')'    { auto* t = typeName(lfdXml, $1.token, $2.token, nullptr, nullptr, nullptr, $4.token); t->TypeNode = $3.node; $$.typeName = t; }
    ;

type_ident
    : IDENT                         { $$ = $1; }
    | type_ident_keywords           { $$ = $1; }
    | CURSOR                        { $$ = $1; }
    ;

type_ident_keywords
    : nonreserved_keyword           { $$ = $1; }
    | WORK                          { $$ = $1; }
    | TRAN                          { $$ = $1; }
    | TRANSACTION                   { $$ = $1; }
    ;

reserved_function_name
    : BETWEEN { $$ = $1; } | FULL { $$ = $1; } | IS { $$ = $1; } | LIKE { $$ = $1; }
    | JOIN { $$ = $1; } | LEFT { $$ = $1; } | CHAR_KW { $$ = $1; } | UNIQUE { $$ = $1; }
    | TABLE_UNIQUE { $$ = $1; } | RIGHT { $$ = $1; } | OUTER { $$ = $1; }
    ;

reserved_alias_word
    : CASCADE { $$ = $1; } | CURSOR { $$ = $1; } | INNER { $$ = $1; } | BLOB { $$ = $1; }
    | CLOB { $$ = $1; } | CONSTRAINT { $$ = $1; } | TABLE_CONSTRAINT { $$ = $1; }
    | DEFERRABLE { $$ = $1; } | LOB { $$ = $1; } | NCLOB { $$ = $1; } | BFILE { $$ = $1; }
    | ONLY { $$ = $1; } | FUNCTION { $$ = $1; } | PERCENT { $$ = $1; } | PRIMARY { $$ = $1; }
    | SOME { $$ = $1; } | USING { $$ = $1; } | WHEN { $$ = $1; } | EXISTS { $$ = $1; }
    | TOP { $$ = $1; } | AS { $$ = $1; } | AT { $$ = $1; }
    ;

/* Column and table constraints -----------------------------------------------------------------
 *   [CONSTRAINT name] NOT NULL | NULL | UNIQUE ... | PRIMARY KEY ... | COLLATE c | IDENTITY [(s, i)]
 *     | CHECK (cond) | DEFAULT value [WITH VALUES] | [FOREIGN KEY] REFERENCES t [(cols)] [ON ...]
 *     | ROWGUIDCOL | NOT FOR REPLICATION
 *   [CONSTRAINT name] CHECK (cond) | UNIQUE [CLUSTERED] (cols) ... | PRIMARY KEY ... (cols) ...
 *     | FOREIGN KEY (cols) [REFERENCES t [(cols)] [ON ...] [NOT FOR REPLICATION]]
 *     | DEFAULT value FOR column [WITH VALUES]
 * PRIMARY, FOREIGN, UNIQUE and CONSTRAINT arrive as TABLE_PRIMARY, TABLE_FOREIGN, TABLE_UNIQUE
 * and TABLE_CONSTRAINT when a "(" follows closely (the facade's token pass); CONSTRAINT, CHECK
 * and DEFAULT begin either kind, and after a column's data type they continue the column. */
column_constraint
    : CONSTRAINT plain_ident column_constraint_elem
                                    { $$.node = namedConstraint($1.token, $2.token, $3.node); }
    | column_constraint_elem        { $$ = $1; }
    ;

table_constraint
    : CONSTRAINT plain_ident table_constraint_elem
                                    { $$.node = namedConstraint($1.token, $2.token, $3.node); }
    | TABLE_CONSTRAINT plain_ident table_constraint_elem
                                    { $$.node = namedConstraint($1.token, $2.token, $3.node); }
    | table_constraint_elem         { $$ = $1; }
    ;

opt_clustering
    : CLUSTERED                     { $$ = $1; }
    | NONCLUSTERED                  { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

column_constraint_elem
    : NOT NULL_KW                   { auto* c = constraint(ctNotnull, clColumn); c->_stNot = $1.token; c->_stNull = $2.token; $$.node = c; }
    | NULL_KW                       { auto* c = constraint(ctNull, clColumn); c->_stNull = $1.token; $$.node = c; }
    | UNIQUE opt_clustering         { $$.node = keyConstraint(ctUnique, clColumn, $1.token, nullptr, $2.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | UNIQUE opt_clustering storage_clause
                                    { $$.node = keyConstraint(ctUnique, clColumn, $1.token, nullptr, $2.token, nullptr, nullptr, nullptr, nullptr, $3.node); }
    | UNIQUE opt_clustering constraint_index_with opt_storage_clause
                                    { $$.node = keyConstraint(ctUnique, clColumn, $1.token, nullptr, $2.token, nullptr, nullptr, nullptr, $3.clause, $4.node); }
    | PRIMARY KEY opt_clustering    { $$.node = keyConstraint(ctPrimarykey, clColumn, $1.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | PRIMARY KEY opt_clustering storage_clause
                                    { $$.node = keyConstraint(ctPrimarykey, clColumn, $1.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr, $4.node); }
    | PRIMARY KEY opt_clustering constraint_index_with opt_storage_clause
                                    { $$.node = keyConstraint(ctPrimarykey, clColumn, $1.token, $2.token, $3.token, nullptr, nullptr, nullptr, $4.clause, $5.node); }
    | COLLATE ident                 { auto* c = constraint(ctmssqlcollate, clColumn); c->_stCollate = $1.token; c->_stCollationName = $2.token; $$.node = c; }
    | IDENTITY                      { auto* c = constraint(ctmssqlIdentity, clColumn); c->_stIdentity = $1.token; $$.node = c; }
    | IDENTITY '(' expr ',' expr ')'
                                    { $$.node = identityConstraint($1.token, $2.token, $3.node, $4.token, $5.node, $6.token); }
    | CHECK '(' expr ')'            { $$.node = checkConstraint(clColumn, $1.token, $2.token, $3.node, $4.token); }
    | DEFAULT restricted_expr       { $$.node = defaultConstraint(clColumn, $1.token, $2.node, nullptr, nullptr, nullptr, nullptr); }
    | DEFAULT restricted_expr WITH VALUES
                                    { $$.node = defaultConstraint(clColumn, $1.token, $2.node, nullptr, nullptr, $3.token, $4.token); }
    | REFERENCES qualified_name     { $$.node = referenceConstraint(nullptr, nullptr, $1.token, $2.node, nullptr, nullptr, nullptr); }
    | REFERENCES qualified_name NOT_FOR FOR REPLICATION
                                    { $$.node = referenceConstraint(nullptr, nullptr, $1.token, $2.node, nullptr, nullptr, wordsClause(-9999, {$3.token, $4.token, $5.token})); }
    | REFERENCES qualified_name paren_column_name_list
                                    { $$.node = referenceConstraint(nullptr, nullptr, $1.token, $2.node, $3.clause, nullptr, nullptr); }
    | REFERENCES qualified_name ref_key_actions
                                    { $$.node = referenceConstraint(nullptr, nullptr, $1.token, $2.node, nullptr, $3.clause, nullptr); }
    | REFERENCES qualified_name paren_column_name_list ref_key_actions
                                    { $$.node = referenceConstraint(nullptr, nullptr, $1.token, $2.node, $3.clause, $4.clause, nullptr); }
    | FOREIGN KEY REFERENCES qualified_name
                                    { $$.node = referenceConstraint($1.token, $2.token, $3.token, $4.node, nullptr, nullptr, nullptr); }
    | FOREIGN KEY REFERENCES qualified_name ref_key_actions
                                    { $$.node = referenceConstraint($1.token, $2.token, $3.token, $4.node, nullptr, $5.clause, nullptr); }
    | FOREIGN KEY REFERENCES qualified_name paren_column_name_list
                                    { $$.node = referenceConstraint($1.token, $2.token, $3.token, $4.node, $5.clause, nullptr, nullptr); }
    | FOREIGN KEY REFERENCES qualified_name paren_column_name_list ref_key_actions
                                    { $$.node = referenceConstraint($1.token, $2.token, $3.token, $4.node, $5.clause, $6.clause, nullptr); }
    | ROWGUIDCOL                    { auto* c = constraint(ctmssqlrowguidcol, clColumn); c->_stRowGuidCol = $1.token; $$.node = c; }
    | NOT_FOR FOR REPLICATION           { auto* c = constraint(ctmssqlNotForReplication, clColumn); c->NotForReplicationGroup = wordsClause(-9999, {$1.token, $2.token, $3.token}); $$.node = c; }
    ;

table_constraint_elem
    : CHECK '(' expr ')'            { $$.node = checkConstraint(clTable, $1.token, $2.token, $3.node, $4.token); }
    | TABLE_UNIQUE opt_clustering '(' sorted_column_name_list ')' storage_clause
                                    { $$.node = keyConstraint(ctUnique, clTable, $1.token, nullptr, $2.token, $3.token, $4.list, $5.token, nullptr, $6.node); }
    | TABLE_UNIQUE opt_clustering '(' sorted_column_name_list ')'
                                    { $$.node = keyConstraint(ctUnique, clTable, $1.token, nullptr, $2.token, $3.token, $4.list, $5.token, nullptr, nullptr); }
    | TABLE_UNIQUE opt_clustering '(' sorted_column_name_list ')' constraint_index_with opt_storage_clause
                                    { $$.node = keyConstraint(ctUnique, clTable, $1.token, nullptr, $2.token, $3.token, $4.list, $5.token, $6.clause, $7.node); }
    | TABLE_PRIMARY KEY opt_clustering '(' sorted_column_name_list ')' storage_clause
                                    { $$.node = keyConstraint(ctPrimarykey, clTable, $1.token, $2.token, $3.token, $4.token, $5.list, $6.token, nullptr, $7.node); }
    | TABLE_PRIMARY KEY opt_clustering '(' sorted_column_name_list ')'
                                    { $$.node = keyConstraint(ctPrimarykey, clTable, $1.token, $2.token, $3.token, $4.token, $5.list, $6.token, nullptr, nullptr); }
    | TABLE_PRIMARY KEY opt_clustering '(' sorted_column_name_list ')' constraint_index_with opt_storage_clause
                                    { $$.node = keyConstraint(ctPrimarykey, clTable, $1.token, $2.token, $3.token, $4.token, $5.list, $6.token, $7.clause, $8.node); }
    | TABLE_FOREIGN KEY '(' column_name_list ')'
                                    { $$.node = foreignKey($1.token, $2.token, $3.token, $4.list, $5.token, nullptr); }
    | TABLE_FOREIGN KEY '(' column_name_list ')' REFERENCES qualified_name
                                    { $$.node = foreignKey($1.token, $2.token, $3.token, $4.list, $5.token, refClause($6.token, $7.node, nullptr, nullptr, nullptr)); }
    | TABLE_FOREIGN KEY '(' column_name_list ')' REFERENCES qualified_name NOT_FOR FOR REPLICATION
                                    { $$.node = foreignKey($1.token, $2.token, $3.token, $4.list, $5.token, refClause($6.token, $7.node, nullptr, nullptr, wordsClause(-9999, {$8.token, $9.token, $10.token}))); }
    | TABLE_FOREIGN KEY '(' column_name_list ')' REFERENCES qualified_name paren_column_name_list
                                    { $$.node = foreignKey($1.token, $2.token, $3.token, $4.list, $5.token, refClause($6.token, $7.node, $8.clause, nullptr, nullptr)); }
    | TABLE_FOREIGN KEY '(' column_name_list ')' REFERENCES qualified_name paren_column_name_list NOT_FOR FOR REPLICATION
                                    { $$.node = foreignKey($1.token, $2.token, $3.token, $4.list, $5.token, refClause($6.token, $7.node, $8.clause, nullptr, wordsClause(-9999, {$9.token, $10.token, $11.token}))); }
    | TABLE_FOREIGN KEY '(' column_name_list ')' REFERENCES qualified_name paren_column_name_list ref_key_actions
                                    { $$.node = foreignKey($1.token, $2.token, $3.token, $4.list, $5.token, refClause($6.token, $7.node, $8.clause, $9.clause, nullptr)); }
    | TABLE_FOREIGN KEY '(' column_name_list ')' REFERENCES qualified_name ref_key_actions
                                    { $$.node = foreignKey($1.token, $2.token, $3.token, $4.list, $5.token, refClause($6.token, $7.node, nullptr, $8.clause, nullptr)); }
    | DEFAULT restricted_expr FOR ident
                                    { $$.node = defaultConstraint(clTable, $1.token, $2.node, $3.token, $4.token, nullptr, nullptr); }
    | DEFAULT restricted_expr FOR ident WITH VALUES
                                    { $$.node = defaultConstraint(clTable, $1.token, $2.node, $3.token, $4.token, $5.token, $6.token); }
    ;

/* Referential actions: ref_key_action makes a holder with the action's kind (Int1) and words
 * (Token1, Token2); ON and DELETE or UPDATE go to its tokens 3 and 4; ref_key_actions combines
 * them into one holder (see keyActions). */
ref_key_actions
    : ref_on_delete                 { $$.clause = keyActions($1.clause, nullptr, true); }
    | ref_on_update                 { $$.clause = keyActions($1.clause, nullptr, false); }
    | ref_on_delete ref_on_update   { $$.clause = keyActions($1.clause, $2.clause, true); }
    | ref_on_update ref_on_delete   { $$.clause = keyActions($1.clause, $2.clause, false); }
    ;

ref_on_delete
    : ON DELETE_KW ref_key_action      { $3.clause->Token3 = $1.token; $3.clause->Token4 = $2.token; $$.clause = $3.clause; }
    ;

ref_on_update
    : ON UPDATE ref_key_action      { $3.clause->Token3 = $1.token; $3.clause->Token4 = $2.token; $$.clause = $3.clause; }
    ;

ref_key_action
    : NO ACTION                     { $$.clause = wordsClause(ckrNoAction, {$1.token, $2.token}); }
    | RESTRICT                      { $$.clause = wordsClause(ckrRestrict, {$1.token}); }
    | CASCADE                       { $$.clause = wordsClause(ckrCascade, {$1.token}); }
    | SET NULL_KW                   { $$.clause = wordsClause(ckrSetNull, {$1.token, $2.token}); }
    | SET DEFAULT                   { $$.clause = wordsClause(ckrSetDefault, {$1.token, $2.token}); }
    ;

/* Qualified names -------------------------------------------------------------------------- */

qualified_name
    : ident                         { $$.node = attr($1.token); }
    | '*'                           { $$.node = attr($1.token); }
    | ident '.' name_part_after_dot { $$.node = attr($1.token, $2.token, yaccmakeList1($3.token, false)); }
    | keyword_name_part '.' name_part_after_dot
                                    { $$.node = attr($1.token, $2.token, yaccmakeList1($3.token, false)); }
    | ident '.' name_part_after_dot '.' name_part_list
                                    { firstToken($5.list)->SetSeparatorToken($4.token); $$.node = attr($1.token, $2.token, yaccnconc(yaccmakeList1($3.token, false), $5.list)); }
    | ident '.' name_part_after_dot '.' '*'
                                    { $5.token->SetSeparatorToken($4.token); $$.node = attr($1.token, $2.token, yacclappend(yaccmakeList1($3.token, false), $5.token, false)); }
    | keyword_name_part '.' name_part_after_dot '.' name_part_list
                                    { firstToken($5.list)->SetSeparatorToken($4.token); $$.node = attr($1.token, $2.token, yaccnconc(yaccmakeList1($3.token, false), $5.list)); }
    | ident '.' name_part_after_dot '.' '.' name_part_list
                                    { auto* a = shapedAttr(8, $1.token, $2.token, $4.token, $5.token, $6.list); a->SetMidNameToken($3.token); $$.node = a; }
    | DOUBLE_COLON ident            { auto* a = shapedAttr(2, $2.token, $1.token, nullptr, nullptr, nullptr); a->FirstSeparator = $1.token; $$.node = a; }
    | '.' ident                     { $$.node = shapedAttr(2, $2.token, $1.token, nullptr, nullptr, nullptr); }
    | '.' ident '.' name_part_list  { $$.node = shapedAttr(3, $2.token, $1.token, $3.token, nullptr, $4.list); }
    | '.' '.' name_part_list        { $$.node = shapedAttr(4, nullptr, $1.token, $2.token, nullptr, $3.list); }
    | ident '.' '.' name_part_list  { $$.node = shapedAttr(5, $1.token, $2.token, $3.token, nullptr, $4.list); }
    | ident '.' '.' '.' name_part_list
                                    { $$.node = shapedAttr(6, $1.token, $2.token, $3.token, $4.token, $5.list); }
    | opendatasource_call '.' '.' '.' ident
                                    { auto* a = shapedAttr(9, nullptr, $2.token, $3.token, $4.token, nullptr); a->SetSourcePrefixNode($1.clause); a->SetObjectNameToken($5.token); $$.node = a; }
    | opendatasource_call '.' ident '.' ident '.' ident
                                    { auto* a = shapedAttr(9, nullptr, $2.token, $4.token, $6.token, nullptr); a->SetSourcePrefixNode($1.clause); a->SetDatabaseNameToken($3.token); a->SetSchemaNameToken($5.token); a->SetObjectNameToken($7.token); $$.node = a; }
    | OBJECT DOUBLE_COLON ident '.' ident
                                    { $5.token->SetSeparatorToken($4.token); $$.node = attr($1.token, $2.token, yacclappend(yaccmakeList1($3.token, false), $5.token, false)); }
    | SCHEMA DOUBLE_COLON name_part_after_dot
                                    { $$.node = attr($1.token, $2.token, yaccmakeList1($3.token, false)); }
    ;

/* The data-source clause is a clause node, so it travels in the clause member. */
opendatasource_call
    : OPENDATASOURCE '(' string_literal ',' string_literal ')'
                                    { $$.clause = clause(); $$.clause->setAllTokens($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, nullptr, nullptr); }
    ;

name_part_after_dot
    : ident                         { $$ = $1; }
    | keyword_name_part             { $$ = $1; }
    ;

keyword_name_part
    : FULL                          { $$ = $1; }
    | LEFT                          { $$ = $1; }
    | UNION                         { $$ = $1; }
    ;

name_part_list
    : ident                         { $$.list = yaccmakeList1($1.token, false); }
    | name_part_list '.' ident      { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    | name_part_list '.' '*'        { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    | keyword_name_part             { $$.list = yaccmakeList1($1.token, false); }
    ;

/* Identifier classes ----------------------------------------------------------------------- */

ident
    : IDENT                         { $$ = $1; }
    | ident_keywords_cursor         { $$ = $1; }
    | type_keyword_name             { $$ = $1; }
    ;

/* The words of an alias: a name, or a reserved word such as TOP or LEFT (SELECT a AS top). */
alias_ident
    : IDENT                         { $$ = $1; }
    | ident_keywords_cursor         { $$ = $1; }
    | type_keyword_name             { $$ = $1; }
    | reserved_function_name        { $$ = $1; }
    | reserved_alias_word           { $$ = $1; }
    ;

ident_keywords_cursor
    : ident_keywords_tran           { $$ = $1; }
    | FIRST                         { $$ = $1; }
    | LAST                          { $$ = $1; }
    | SCROLL                        { $$ = $1; }
    | INSENSITIVE                   { $$ = $1; }
    | BINARY                        { $$ = $1; }
    ;

ident_keywords_tran
    : ident_keywords_common         { $$ = $1; }
    | WORK                          { $$ = $1; }
    | TRAN                          { $$ = $1; }
    | TRANSACTION                   { $$ = $1; }
    ;

ident_keywords_common
    : nonreserved_keyword           { $$ = $1; }
    | IDENTITY                      { $$ = $1; }
    | XML                           { $$ = $1; }
    ;

/* Keywords usable as names and system variables -------------------------------------------- */

nonreserved_keyword
    : ACTION                         { $$ = $1; }
    | AFTER                          { $$ = $1; }
    | BY                             { $$ = $1; }
    | CONCAT                         { $$ = $1; }
    | COUNT                          { $$ = $1; }
    | DECODE                         { $$ = $1; }
    | DEFERRED                       { $$ = $1; }
    | DOUBLE                         { $$ = $1; }
    | ESCAPE                         { $$ = $1; }
    | EXTRACT                        { $$ = $1; }
    | HOUR                           { $$ = $1; }
    | KEY                            { $$ = $1; }
    | LOG                            { $$ = $1; }
    | MAX                            { $$ = $1; }
    | MIN                            { $$ = $1; }
    | MINUTE                         { $$ = $1; }
    | NATIONAL                       { $$ = $1; }
    | NO                             { $$ = $1; }
    | OBJECT                         { $$ = $1; }
    | OF                             { $$ = $1; }
    | OUT_KW                         { $$ = $1; }
    | OVERLAPS                       { $$ = $1; }
    | PRECISION                      { $$ = $1; }
    | READ                           { $$ = $1; }
    | REF                            { $$ = $1; }
    | RESTRICT                       { $$ = $1; }
    | RULE                           { $$ = $1; }
    | SECOND                         { $$ = $1; }
    | SUM                            { $$ = $1; }
    | TRIGGER                        { $$ = $1; }
    | TYPE_CAST_OP                   { $$ = $1; }
    | VARYING                        { $$ = $1; }
    | VIEW                           { $$ = $1; }
    | ZONE                           { $$ = $1; }
    | SQL                            { $$ = $1; }
    | INTERVAL                       { $$ = $1; }
    | UNLEXED_KEYWORD                { $$ = $1; }
    | THEN                           { $$ = $1; }
    | DATE                           { $$ = $1; }
    | TYPE                           { $$ = $1; }
    | CAST                           { $$ = $1; }
    | TRY_CAST                       { $$ = $1; }
    | TRY_PARSE                      { $$ = $1; }
    | CONVERT                        { $$ = $1; }
    | RAW                            { $$ = $1; }
    | ENCRYPTION                     { $$ = $1; }
    | RECOMPILE                      { $$ = $1; }
    | REPLICATION                    { $$ = $1; }
    | RETURNS                        { $$ = $1; }
    | REPLACE                        { $$ = $1; }
    | FORMAT                         { $$ = $1; }
    | COMMENT                        { $$ = $1; }
    | PROC                           { $$ = $1; }
    | CONNECT                        { $$ = $1; }
    | GLOBAL                         { $$ = $1; }
    | LOCAL                          { $$ = $1; }
    | TEMPORARY                      { $$ = $1; }
    | AVG                            { $$ = $1; }
    | STDEV                          { $$ = $1; }
    | STDEVP                         { $$ = $1; }
    | VAR                            { $$ = $1; }
    | VARP                           { $$ = $1; }
    | TEXTIMAGE_ON                   { $$ = $1; }
    | RELATIVE                       { $$ = $1; }
    | ABSOLUTE                       { $$ = $1; }
    | TEMP                           { $$ = $1; }
    | MARK                           { $$ = $1; }
    | FORWARD_ONLY                   { $$ = $1; }
    | STATIC                         { $$ = $1; }
    | KEYSET                         { $$ = $1; }
    | DYNAMIC                        { $$ = $1; }
    | FAST_FORWARD                   { $$ = $1; }
    | READ_ONLY                      { $$ = $1; }
    | SCROLL_LOCKS                   { $$ = $1; }
    | OPTIMISTIC                     { $$ = $1; }
    | TYPE_WARNING                   { $$ = $1; }
    | NOCHECK                        { $$ = $1; }
    | COLUMN                         { $$ = $1; }
    | CLUSTERED                      { $$ = $1; }
    | NONCLUSTERED                   { $$ = $1; }
    | INSTEAD                        { $$ = $1; }
    | ROLLUP                         { $$ = $1; }
    | CUBE                           { $$ = $1; }
    | FAST                           { $$ = $1; }
    | FORCE                          { $$ = $1; }
    | PLAN                           { $$ = $1; }
    | KEEP                           { $$ = $1; }
    | ROBUST                         { $$ = $1; }
    | MAXDOP                         { $$ = $1; }
    | KEEPFIXED                      { $$ = $1; }
    | EXPAND                         { $$ = $1; }
    | VIEWS                          { $$ = $1; }
    | PRIVILEGES                     { $$ = $1; }
    | CONTAINS                       { $$ = $1; }
    | CONTAINSTABLE                  { $$ = $1; }
    | FREETEXT                       { $$ = $1; }
    | FREETEXTTABLE                  { $$ = $1; }
    | LANGUAGE                       { $$ = $1; }
    | MAXRECURSION                   { $$ = $1; }
    | CONTROL                        { $$ = $1; }
    | PIVOT                          { $$ = $1; }
    | UNPIVOT                        { $$ = $1; }
    | BROWSE                         { $$ = $1; }
    | AUTO                           { $$ = $1; }
    | EXPLICIT                       { $$ = $1; }
    | PATH                           { $$ = $1; }
    | BASE64                         { $$ = $1; }
    | ROOT                           { $$ = $1; }
    | XMLDATA                        { $$ = $1; }
    | XMLSCHEMA                      { $$ = $1; }
    | ELEMENTS                       { $$ = $1; }
    | XSINIL                         { $$ = $1; }
    | ABSENT                         { $$ = $1; }
    | MONTH                          { $$ = $1; }
    | YEAR                           { $$ = $1; }
    | DAY                            { $$ = $1; }
    | BITMAP                         { $$ = $1; }
    | OPENDATASOURCE                 { $$ = $1; }
    | OPENROWSET                     { $$ = $1; }
    | FORMATFILE                     { $$ = $1; }
    | SINGLE_BLOB                    { $$ = $1; }
    | SINGLE_CLOB                    { $$ = $1; }
    | SINGLE_NCLOB                   { $$ = $1; }
    | OPENXML                        { $$ = $1; }
    | TRY                            { $$ = $1; }
    | CATCH                          { $$ = $1; }
    | OUTPUT                         { $$ = $1; }
    | APPLY                          { $$ = $1; }
    | table_hint_keyword             { $$ = $1; }
    | SCHEMABINDING                  { $$ = $1; }
    | INPUT                          { $$ = $1; }
    | CALLED                         { $$ = $1; }
    | INCLUDE                        { $$ = $1; }
    | TEXT                           { $$ = $1; }
    | FILLFACTOR                     { $$ = $1; }
    | DISTRIBUTED                    { $$ = $1; }
    | MOVE                           { $$ = $1; }
    | SIGN                           { $$ = $1; }
    | UNSIGNED                       { $$ = $1; }
    | AGGREGATE                      { $$ = $1; }
    | SIGNATURE                      { $$ = $1; }
    | COUNTER                        { $$ = $1; }
    | LOGIN                          { $$ = $1; }
    | APPLICATION                    { $$ = $1; }
    | ASSEMBLY                       { $$ = $1; }
    | ASYMMETRIC                     { $$ = $1; }
    | AUTHORIZATION                  { $$ = $1; }
    | CERTIFICATE                    { $$ = $1; }
    | CREDENTIAL                     { $$ = $1; }
    | ENDPOINT                       { $$ = $1; }
    | FULLTEXT                       { $$ = $1; }
    | MASTER                         { $$ = $1; }
    | MESSAGE                        { $$ = $1; }
    | PARTITION                      { $$ = $1; }
    | QUEUE                          { $$ = $1; }
    | ROLE                           { $$ = $1; }
    | ROUTE                          { $$ = $1; }
    | SCHEMA                         { $$ = $1; }
    | USER                           { $$ = $1; }
    | CONTRACT                       { $$ = $1; }
    | CONVERSATION                   { $$ = $1; }
    | CLEANUP                        { $$ = $1; }
    | DESCRIPTION                    { $$ = $1; }
    | DIALOG                         { $$ = $1; }
    | OFF                            { $$ = $1; }
    | RELATED_CONVERSATION           { $$ = $1; }
    | RELATED_CONVERSATION_GROUP     { $$ = $1; }
    | LIFETIME                       { $$ = $1; }
    | SYSTEM                         { $$ = $1; }
    | REPEATABLE                     { $$ = $1; }
    | PERSISTED                      { $$ = $1; }
    | LOCK                           { $$ = $1; }
    | EXTERNAL                       { $$ = $1; }
    | TARGET                         { $$ = $1; }
    | SOURCE                         { $$ = $1; }
    | READONLY                       { $$ = $1; }
    | xml_method_name                { $$ = $1; }
    | HIERARCHYID                    { $$ = $1; }
    | GROUPING                       { $$ = $1; }
    | SETS                           { $$ = $1; }
    | SPARSE                         { $$ = $1; }
    | EXPLAIN                        { $$ = $1; }
    | ONLINE                         { $$ = $1; }
    | FILESTREAM_ON                  { $$ = $1; }
    | DATEADD                        { $$ = $1; }
    | DATENAME                       { $$ = $1; }
    | DATEDIFF                       { $$ = $1; }
    | DATEPART                       { $$ = $1; }
    | INSERTED                       { $$ = $1; }
    | DELETED                        { $$ = $1; }
    | RANK                           { $$ = $1; }
    | SYSTEM_USER                    { $$ = $1; }
    | OPTIMIZE                       { $$ = $1; }
    | UNKNOWN                        { $$ = $1; }
    | CHANGETABLE                    { $$ = $1; }
    | CHANGES                        { $$ = $1; }
    | UNBOUNDED                      { $$ = $1; }
    | PRECEDING                      { $$ = $1; }
    | NAME                           { $$ = $1; }
    | DELAY                          { $$ = $1; }
    | TIMEOUT                        { $$ = $1; }
    | TAKE                           { $$ = $1; }
    | OWNERSHIP                      { $$ = $1; }
    | TRACKING                       { $$ = $1; }
    | DEFINITION                     { $$ = $1; }
    | DDL                            { $$ = $1; }
    | STATE                          { $$ = $1; }
    | CONNECTION                     { $$ = $1; }
    | NOTIFICATION                   { $$ = $1; }
    | AUTHENTICATE                   { $$ = $1; }
    | NOTIFICATIONS                  { $$ = $1; }
    | SUBSCRIBE                      { $$ = $1; }
    | SHOWPLAN                       { $$ = $1; }
    | COLLECTION                     { $$ = $1; }
    | BINDING                        { $$ = $1; }
    | CATALOG                        { $$ = $1; }
    | SERVICE                        { $$ = $1; }
    | DATASPACE                      { $$ = $1; }
    | PERCENTILE_DISC                { $$ = $1; }
    | PERCENTILE_CONT                { $$ = $1; }
    | WITHIN                         { $$ = $1; }
    | ROW                            { $$ = $1; }
    ;

xml_method_name
    : EXIST                          { $$.token = $1.token; markXmlMethod($1.token); }
    | QUERY                          { $$.token = $1.token; markXmlMethod($1.token); }
    | MODIFY                         { $$.token = $1.token; markXmlMethod($1.token); }
    | NODES                          { $$.token = $1.token; markXmlMethod($1.token); }
    | VALUE                          { $$.token = $1.token; markXmlMethod($1.token); }
    ;

table_hint_keyword
    : HOLDLOCK                       { $$ = $1; }
    | NOWAIT                         { $$ = $1; }
    | UNLEXED_TABLE_HINT             { $$ = $1; }
    ;

type_keyword_name
    : CHARACTER                      { $$ = $1; }
    | DEC                            { $$ = $1; }
    | INTEGER                        { $$ = $1; }
    | INT_KW                         { $$ = $1; }
    | NCHAR                          { $$ = $1; }
    | REAL                           { $$ = $1; }
    | FLOAT                          { $$ = $1; }
    | NUMERIC                        { $$ = $1; }
    | NUMBER                         { $$ = $1; }
    | DECIMAL                        { $$ = $1; }
    | BIT                            { $$ = $1; }
    | SMALLINT                       { $$ = $1; }
    | TINYINT                        { $$ = $1; }
    | BIGINT                         { $$ = $1; }
    | TIME                           { $$ = $1; }
    | TIMESTAMP                      { $$ = $1; }
    | VARCHAR2                       { $$ = $1; }
    | CURRENT                        { $$ = $1; }
    | PRIOR                          { $$ = $1; }
    | VARBINARY                      { $$ = $1; }
    | GEOMETRY                       { $$ = $1; }
    | GEOGRAPHY                      { $$ = $1; }
    ;



system_variable
    : SYSVAR_CONNECTIONS             { $$ = $1; }
    | SYSVAR_CPU_BUSY                { $$ = $1; }
    | UNLEXED_SYSVAR                 { $$ = $1; }
    | SYSVAR_DATEFIRST               { $$ = $1; }
    | SYSVAR_DBTS                    { $$ = $1; }
    | SYSVAR_ERROR                   { $$ = $1; }
    | ERROR_WORD                     { $$ = $1; }
    | SYSVAR_FETCH_STATUS            { $$ = $1; }
    | SYSVAR_IDLE                    { $$ = $1; }
    | SYSVAR_IO_BUSY                 { $$ = $1; }
    | SYSVAR_LANGID                  { $$ = $1; }
    | SYSVAR_LANGUAGE                { $$ = $1; }
    | SYSVAR_LOCK_TIMEOUT            { $$ = $1; }
    | SYSVAR_MAX_CONNECTIONS         { $$ = $1; }
    | SYSVAR_MAX_PRECISION           { $$ = $1; }
    | SYSVAR_NESTLEVEL               { $$ = $1; }
    | SYSVAR_OPTIONS                 { $$ = $1; }
    | SYSVAR_PACK_RECEIVED           { $$ = $1; }
    | SYSVAR_PACK_SENT               { $$ = $1; }
    | SYSVAR_PACKET_ERRORS           { $$ = $1; }
    | SYSVAR_PROCID                  { $$ = $1; }
    | SYSVAR_REMSERVER               { $$ = $1; }
    | SYSVAR_ROWCOUNT                { $$ = $1; }
    | SYSVAR_SERVERNAME              { $$ = $1; }
    | SYSVAR_SERVICENAME             { $$ = $1; }
    | SYSVAR_SPID                    { $$ = $1; }
    | SYSVAR_TEXTSIZE                { $$ = $1; }
    | SYSVAR_TIMETICKS               { $$ = $1; }
    | SYSVAR_TOTAL_ERRORS            { $$ = $1; }
    | SYSVAR_TOTAL_READ              { $$ = $1; }
    | SYSVAR_TOTAL_WRITE             { $$ = $1; }
    | SYSVAR_TRANCOUNT               { $$ = $1; }
    | SYSVAR_VERSION                 { $$ = $1; }
    | SYSVAR_IDENTITY                { $$ = $1; }
    ;
