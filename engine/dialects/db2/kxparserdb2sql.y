/* The DB2 grammar. The parser tables and the action routine are rebuilt from this file by
 * tools/lrgen; edit here.
 *
 * One parse accepts one statement, optionally followed by ';' (the "@" delimiter reaches the
 * grammar as ';' too). Terminals are the token names of db2_keywords.txt; single characters stand
 * for themselves. Nonterminals are lower_snake_case, optional parts opt_x, lists x_list. Actions
 * build nodes and record their tokens only; anything longer than a few lines is a helper of
 * TKxParserdb2Sql (kxparserdb2sql_names.cpp, kxparserdb2sql_expr.cpp, kxparserdb2sql_query.cpp,
 * kxparserdb2sql_dml.cpp, kxparserdb2sql_ddl.cpp, kxparserdb2sql_alter.cpp,
 * kxparserdb2sql_routine.cpp).
 *
 * Built so far: queries (common table expressions, fullselects with UNION, INTERSECT and EXCEPT,
 * VALUES, ORDER BY, FETCH FIRST, the trailing FOR UPDATE / FOR READ ONLY / OPTIMIZE FOR /
 * isolation clauses, GROUP BY with ROLLUP, CUBE and GROUPING SETS, HAVING, FROM with joins,
 * TABLE (...), ONLY (...), OUTER (...) and TABLESAMPLE), expressions and predicates, function
 * calls with OLAP windows, CAST, TREAT, TRIM and EXTRACT, data types, special registers,
 * labelled durations; INSERT, UPDATE and DELETE (kxparserdb2sql_dml.cpp); CREATE TABLE with its
 * columns, constraints and table clauses, CREATE INDEX, CREATE VIEW and DROP
 * (kxparserdb2sql_ddl.cpp); ALTER TABLE (kxparserdb2sql_alter.cpp); TRUNCATE TABLE; and the
 * statements kept as their first words (COMMIT, ROLLBACK, SAVEPOINT, LOCK TABLE, DROP SEQUENCE,
 * DROP TYPE, CREATE TABLE ... OF, ALTER SESSION) or as all their tokens (REFRESH TABLE, CONNECT,
 * TERMINATE, EXECUTE, PREPARE); CREATE PROCEDURE, CREATE FUNCTION and CREATE TRIGGER with
 * their parameters, options and bodies, BEGIN [ATOMIC] ... END compound statements with their
 * declarations and handlers, and the SQL PL statements (CALL, SET, IF, CASE, LOOP, WHILE,
 * REPEAT, FOR, LEAVE, ITERATE, GOTO, RETURN, SIGNAL, RESIGNAL, OPEN, FETCH, CLOSE)
 * (kxparserdb2sql_routine.cpp). */

%{
#include "dialects/db2/kxparserdb2sql.h"
#include "nodes/u_parsenodes_datachange.h"
#include "dialects/db2/db2routinenodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_query.h"
%}

/* Three hundred and seven shift-reduce conflicts, all resolved by shifting as yacc does:
 * - a duration word after an operand makes a labelled duration, not an alias: in
 *   SELECT d DAYS FROM t, d DAYS is one duration; the fourteen words YEAR(S), MONTH(S), DAY(S),
 *   HOUR(S), MINUTE(S), SECOND(S) and MICROSECOND(S) after a name, a call, a constant and a
 *   parenthesised expression (fifty-six conflicts);
 * - after a postfix %, ^ or operator, GROUP and ORDER (usable as column names) and the
 *   non-reserved words NULLS, RANGE, ROWS and THEN are read as its right operand, in an
 *   expression and in a BETWEEN bound: WHERE a % GROUP BY ... and CASE WHEN a || THEN ... need
 *   parentheses around the operand (thirty-six conflicts);
 * - the words after CLIENT (ACCTNG, APPLNAME, WRKSTNNAME) make a special register, not a name
 *   CLIENT followed by an alias (three conflicts);
 * - :hv INDICATOR :ind is one host variable with its indicator, not :hv with the alias
 *   INDICATOR (one conflict);
 * - NEXT VALUE FOR and PREVIOUS VALUE FOR, NEXTVAL FOR and PREVVAL FOR make a sequence value,
 *   not a column NEXT with the alias VALUE, nor a sort item NEXTVAL before FOR UPDATE (four
 *   conflicts);
 * - EXTRACT, TRIM and TREAT before '(' start their special forms, not a call of a function of
 *   that name (three conflicts); ROLLUP and CUBE before '(' in GROUP BY start their grouping
 *   form, not a call (two conflicts);
 * - ')' after '(' expr in a VALUES row (of INSERT or not) or an IN list closes a parenthesised
 *   expression, which may go on with a duration word or "..", rather than ending a one-item
 *   list: both give the same parenthesis node, or the same row (five conflicts); ')' after
 *   '(' parenthesized_query wraps the query
 *   once more, so ((SELECT 1)) is one query with two pairs of parentheses, not a sub-query
 *   inside a parenthesised expression (one conflict);
 * - BOTH, LEADING and TRAILING right after TRIM ( are its keyword, not a column of that name,
 *   before each of the twenty-seven tokens that may follow an operand: TRIM(BOTH - 1 FROM x)
 *   trims - 1 from both ends of x, not the column BOTH minus 1 from x (eighty-one conflicts).
 * - '(' after the table of INSERT INTO t starts its column list or, with SELECT or WITH after it,
 *   the parenthesised query inserted (INSERT INTO t (SELECT ...)), not an empty target with a
 *   query after it; both readings shift the '(' (one conflict);
 * - '(' after a correlation name of the INSERT target starts that name's column list: INSERT
 *   INTO t x (a) VALUES ...; a parenthesised query after such a name is not accepted (one
 *   conflict);
 * - in a table definition and in ALTER TABLE, NOT after a column's type, constraint, CHECK (...)
 *   or REFERENCES clause, or after ENABLE|DISABLE QUERY OPTIMIZATION, goes on with that column
 *   or constraint (NOT NULL, NOT LOGGED, NOT ENFORCED), not with a next action NOT VOLATILE
 *   (nine conflicts);
 * - ADD PARTITIONING KEY and ADD REFERENCES ... start those clauses, not a column named
 *   PARTITIONING or REFERENCES (thirteen conflicts);
 * - a word after WITH DEFAULT that can be a name is the default value: WITH DEFAULT NULL keeps
 *   NULL as the value (fifteen conflicts); after a postfix %, ^ or operator in a default value
 *   the column option words read as its operand (forty-eight conflicts);
 * - GENERATED ALWAYS AS (INTEGER ...) keeps INTEGER as its keyword, not a column INTEGER before
 *   each of the twenty-seven tokens that may follow an operand (twenty-seven conflicts).
 * - in a routine parameter, a type word that may also be a name starts the type: (CHAR VARYING(8)),
 *   (CHARACTER LARGE OBJECT), (BINARY LARGE OBJECT) and (DOUBLE PRECISION) are one type each, not
 *   a parameter named CHAR of the type VARYING (six conflicts);
 * - DECLARE EXIT HANDLER declares a handler, not a variable EXIT of the type HANDLER, and DECLARE
 *   SQLSTATE CHAR(5) (or CHARACTER) declares the SQLSTATE variable of a routine (three
 *   conflicts);
 * - NOT after FENCED in the options of a routine is read with the word after it: FENCED NOT
 *   THREADSAFE is one option, FENCED NOT DETERMINISTIC two (one conflict);
 * - AS after RETURNS type (or after RETURNS type CAST FROM type) belongs to that clause: AS
 *   LOCATOR, or AS TEMPLATE right after the type; AS TEMPLATE after CAST FROM type is not
 *   accepted (two conflicts).
 * No reduce-reduce conflict. */
%expect 307

/* INCLUDE right after the target of a data-change statement starts its INCLUDE clause, not a
 * correlation name INCLUDE: UPDATE t INCLUDE (c INT) SET ... The target rules take
 * PREC_DML_TARGET, above INCLUDE, so they are reduced before INCLUDE. */
%nonassoc INCLUDE
%nonassoc PREC_DML_TARGET

/* Operator precedence, loosest first. */
/* Set operators chain to the left: a UNION b EXCEPT c is (a UNION b) EXCEPT c. */
%left UNION EXCEPT INTERSECT
/* SELECTIVITY applies to the whole condition before it: p AND q SELECTIVITY 0.5. */
%left SELECTIVITY
/* The CONCAT keyword binds more loosely than OR: x = 1 OR y = 2 CONCAT z. */
%left CONCAT
%left OR
%left AND
/* NOT a = b is NOT (a = b); the NOT of NOT LIKE, NOT BETWEEN and NOT IN decides at this level,
 * so a = b NOT LIKE c is (a = b) NOT LIKE c. */
%right NOT
/* a = b = c is a = (b = c); "=" binds more loosely than "<", ">" and the other comparisons. */
%right '='
%nonassoc '<' '>'
%nonassoc LIKE
%left ESCAPE
/* BETWEEN, IN and the single operand of IN: x IN a = b is (x IN a) = b. */
%nonassoc BETWEEN IN_KW
%left TOK_COMPARE_OP TOK_OPERATOR
/* IS [NOT] NULL and IS [NOT] OF bind tighter than comparisons: a = b IS NULL is a = (b IS NULL). */
%left IS TOK_OUTER_JOIN
%left '+' '-'
%left '*' '/' '%'
%left '^'
%left AT
%right PREC_UNARY
/* Joins chain to the left: a CROSS JOIN b LEFT JOIN c ON x joins a and b first. The join words
 * rank above every operator because LEFT, RIGHT, FULL and JOIN are also operands (function names
 * and names): after a postfix %, ^ or operator they start the right operand, so a || RIGHT(b, 2)
 * is one concatenation, as in a select item. */
%left CROSS NATURAL JOIN INNER LEFT RIGHT FULL

%%

/* Statement spine ------------------------------------------------------------------------- */

parse_input
    : statement                     { rootNode = $1.node; }
    | statement ';'                 { if ($1.node != nullptr) $1.node->SemicolonToken = $2.token; rootNode = $1.node; }
    ;

statement
    : query                         { $$ = $1; }
    | with_query                    { $$ = $1; }
    | truncate_table_statement      { $$ = $1; }
    | insert_statement              { $$ = $1; }
    | update_statement              { $$ = $1; }
    | delete_statement              { $$ = $1; }
    | merge_statement               { $$ = $1; }
    | create_table_statement        { $$ = $1; }
    | create_index_statement        { $$ = $1; }
    | create_view_statement         { $$ = $1; }
    | drop_statement                { $$ = $1; }
    | alter_table_statement         { $$ = $1; }
    | raw_statement                 { $$ = $1; }
    | create_procedure_statement    { $$ = $1; }
    | create_function_statement     { $$ = $1; }
    | create_trigger_statement      { $$ = $1; }
    | call_statement                { $$ = $1; }
    | for_statement                 { $$ = $1; }
    | if_statement                  { $$ = $1; }
    | signal_statement              { $$ = $1; }
    | set_statement                 { $$ = $1; }
    | while_statement               { $$ = $1; }
    | repeat_statement              { $$ = $1; }
    | return_statement              { $$ = $1; }
    | cursor_declaration            { $$ = $1; }
    | statement_declaration         { $$ = $1; }
    | procedure_compound_statement  { $$ = $1; }
    ;

/* Statements kept as their first two words: the transaction statements, LOCK TABLE, DROP
 * SEQUENCE and DROP TYPE, CREATE TABLE ... OF type, ALTER SESSION. REFRESH TABLE, CONNECT,
 * TERMINATE, EXECUTE and PREPARE keep every token up to the ';' that ends them: their rules are
 * reduced before a look-ahead is read, and the action reads the rest of the statement past the
 * grammar (REFRESH TABLE t1 INCREMENTAL, CONNECT TO db USER u USING pw). */
raw_statement
    : COMMIT opt_work               { $$.node = spanStatement($1.token, $2.token); }
    | ROLLBACK opt_work             { $$.node = spanStatement($1.token, $2.token); }
    | ROLLBACK opt_work TO plain_name
                                    { $$.node = spanStatement($1.token, $4.token); }
    | ROLLBACK opt_work TO SAVEPOINT
                                    { $$.node = spanStatement($1.token, $4.token); }
    | ROLLBACK opt_work TO SAVEPOINT plain_name
                                    { $$.node = spanStatement($1.token, $5.token); }
    | ROLLBACK opt_work FORCE string_literal
                                    { $$.node = spanStatement($1.token, $4.token); }
    | SAVEPOINT plain_name opt_savepoint_options
                                    { $$.node = spanStatement($1.token, $3.token != nullptr ? $3.token : $2.token); }
    | RELEASE SAVEPOINT plain_name  { $$.node = spanStatement($1.token, $3.token); }
    | RELEASE TO SAVEPOINT plain_name
                                    { $$.node = spanStatement($1.token, $4.token); }
    | LOCK TABLE qualified_name_list IN_KW lock_mode MODE
                                    { $$.node = spanStatement($1.token, $6.token); }
    | DROP SEQUENCE object_name     { $$.node = rawStatement($1.token, $2.token); }
    | DROP TYPE object_name         { $$.node = rawStatement($1.token, $2.token); }
    | DROP TYPE object_name FORCE   { $$.node = rawStatement($1.token, $2.token); }
    | DROP TYPE object_name VALIDATE
                                    { $$.node = rawStatement($1.token, $2.token); }
    | CREATE TABLE object_name OF object_name
                                    { $$.node = rawStatement($1.token, $2.token); }
    | ALTER SESSION SET identifier '=' string_literal
                                    { $$.node = rawStatement($1.token, $2.token); }
    | REFRESH TABLE                 { $$.node = dummyStmt($1.token); make_stmt($$.node, $2.token); }
    | CONNECT                       { $$.node = dummyStmt(nullptr); make_stmt($$.node, $1.token); }
    | TERMINATE                     { $$.node = dummyStmt(nullptr); make_stmt($$.node, $1.token); }
    | EXECUTE                       { $$.node = dummyStmt(nullptr); make_stmt($$.node, $1.token); }
    | PREPARE                       { $$.node = dummyStmt(nullptr); make_stmt($$.node, $1.token); }
    ;

/* SAVEPOINT name [UNIQUE] ON ROLLBACK RETAIN CURSORS [ON ROLLBACK RETAIN LOCKS]: RETAIN and
 * CURSORS are no keywords of the lexer. The value is the last token. */
opt_savepoint_options
    : opt_unique_kw ON ROLLBACK identifier identifier
                                    { $$.token = $5.token; }
    | opt_unique_kw ON ROLLBACK identifier identifier ON ROLLBACK identifier identifier
                                    { $$.token = $9.token; }
    | UNIQUE                        { $$.token = $1.token; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_unique_kw
    : UNIQUE                        { $$.token = $1.token; }
    | /* empty */                   { $$.token = nullptr; }
    ;

lock_mode
    : ROW SHARE { $$ = $1; } | ROW EXCLUSIVE { $$ = $1; } | SHARE UPDATE { $$ = $1; }
    | SHARE { $$ = $1; } | SHARE ROW EXCLUSIVE { $$ = $1; } | EXCLUSIVE { $$ = $1; }
    ;

opt_work
    : WORK                          { $$.token = $1.token; }
    | /* empty */                   { $$.token = nullptr; }
    ;

/* TRUNCATE TABLE name [IMMEDIATE] */
truncate_table_statement
    : TRUNCATE TABLE object_name opt_immediate
                                    { $$.node = truncateTable($1.token, $2.token, $3.nameNode, $4.token); }
    ;

opt_immediate
    : IMMEDIATE                     { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

/* Routines ----------------------------------------------------------------------------------
 * CREATE PROCEDURE name ( [parameters] ) [options] [body]: options, a body or both. */
create_procedure_statement
    : CREATE PROCEDURE object_name '(' opt_routine_parameter_list ')' procedure_option_list
                                    { auto* n = yaccmakenode<_TDb2CreateProcedure>(); n->CreateToken = $1.token; n->ProcedureToken = $2.token; n->ProcedureName = $3.nameNode; n->LeftParenToken = $4.token; n->ParameterList = $5.list; n->RightParenToken = $6.token; n->OptionList = $7.list; $$.node = n; }
    | CREATE PROCEDURE object_name '(' opt_routine_parameter_list ')' procedure_option_list procedure_compound_statement
                                    { auto* n = yaccmakenode<_TDb2CreateProcedure>(); n->CreateToken = $1.token; n->ProcedureToken = $2.token; n->ProcedureName = $3.nameNode; n->LeftParenToken = $4.token; n->ParameterList = $5.list; n->RightParenToken = $6.token; n->OptionList = $7.list; n->BodyNode = $8.node; $$.node = n; }
    | CREATE PROCEDURE object_name '(' opt_routine_parameter_list ')' procedure_compound_statement
                                    { auto* n = yaccmakenode<_TDb2CreateProcedure>(); n->CreateToken = $1.token; n->ProcedureToken = $2.token; n->ProcedureName = $3.nameNode; n->LeftParenToken = $4.token; n->ParameterList = $5.list; n->RightParenToken = $6.token; n->BodyNode = $7.node; $$.node = n; }
    ;

opt_routine_parameter_list
    : routine_parameter_list        { $$ = $1; }
    | /* empty */                   { $$.list = nullptr; }
    ;

routine_parameter_list
    : routine_parameter             { $$.list = yaccmakeList1($1.node, false); }
    | routine_parameter_list ',' routine_parameter
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

/* [IN|OUT|INOUT] [name] type [AS LOCATOR]; a mode needs a name. */
routine_parameter
    : identifier data_type          { $$.node = routineParameter(nullptr, $1.token, $2.typeName, nullptr, nullptr); }
    | parameter_mode identifier data_type
                                    { $$.node = routineParameter($1.token, $2.token, $3.typeName, nullptr, nullptr); }
    | identifier data_type AS LOCATOR
                                    { $$.node = routineParameter(nullptr, $1.token, $2.typeName, $3.token, $4.token); }
    | data_type                     { $$.node = routineParameter(nullptr, nullptr, $1.typeName, nullptr, nullptr); }
    | data_type AS LOCATOR          { $$.node = routineParameter(nullptr, nullptr, $1.typeName, $2.token, $3.token); }
    ;

parameter_mode
    : IN_KW { $$ = $1; } | OUT_KW { $$ = $1; } | INOUT { $$ = $1; }
    ;

/* Routine options: each written option is one option item; a group of written words that holds
 * two options (FENCED NOT DETERMINISTIC) gives two. */
procedure_option_list
    : procedure_option_group        { $$ = $1; }
    | procedure_option_list procedure_option_group
                                    { $$.list = appendItems($1.list, $2.list); }
    ;

procedure_option_group
    : procedure_option              { $$.list = itemList($1.node); }
    | fenced_not_group              { $$ = $1; }
    ;

/* After FENCED, NOT is read as part of FENCED NOT THREADSAFE or, with the words after it, as the
 * next option: FENCED NOT DETERMINISTIC is two options. */
fenced_not_group
    : FENCED NOT THREADSAFE         { $$.list = itemList(routineOption(9, {$1.token, $2.token, $3.token})); }
    | FENCED NOT DETERMINISTIC      { $$.list = itemList(routineOption(9, {$1.token}), routineOption(4, {$2.token, $3.token})); }
    | FENCED NOT VARIANT            { $$.list = itemList(routineOption(9, {$1.token}), routineOption(26, {$2.token, $3.token})); }
    | FENCED NOT FENCED             { $$.list = itemList(routineOption(9, {$1.token}), routineOption(9, {$2.token, $3.token})); }
    | FENCED NOT FENCED THREADSAFE  { $$.list = itemList(routineOption(9, {$1.token}), routineOption(9, {$2.token, $3.token, $4.token})); }
    ;

procedure_option
    : SPECIFIC identifier           { $$.node = routineOption(1, {$1.token, $2.token}); }
    | DYNAMIC RESULT SETS integer_literal
                                    { $$.node = routineOption(2, {$1.token, $2.token, $3.token, $4.token}); }
    | RESULT SETS integer_literal   { $$.node = routineOption(2, {$1.token, $2.token, $3.token}); }
    | MODIFIES SQL DATA             { $$.node = routineOption(3, {$1.token, $2.token, $3.token}); }
    | NO SQL                        { $$.node = routineOption(3, {$1.token, $2.token}); }
    | CONTAINS SQL                  { $$.node = routineOption(3, {$1.token, $2.token}); }
    | READS SQL DATA                { $$.node = routineOption(3, {$1.token, $2.token, $3.token}); }
    | DETERMINISTIC                 { $$.node = routineOption(4, {$1.token}); }
    | NOT DETERMINISTIC             { $$.node = routineOption(4, {$1.token, $2.token}); }
    | CALLED ON NULL_KW INPUT       { $$.node = routineOption(5, {$1.token, $2.token, $3.token, $4.token}); }
    | RETURNS NULL_KW ON NULL_KW INPUT
                                    { $$.node = routineOption(5, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | NEW SAVEPOINT LEVEL           { $$.node = routineOption(6, {$1.token, $2.token, $3.token}); }
    | OLD SAVEPOINT LEVEL           { $$.node = routineOption(6, {$1.token, $2.token, $3.token}); }
    | LANGUAGE identifier           { $$.node = routineOption(7, {$1.token, $2.token}); }
    | EXTERNAL                      { $$.node = routineOption(8, {$1.token}); }
    | EXTERNAL NAME identifier      { $$.node = routineOption(8, {$1.token, $2.token, $3.token}); }
    | EXTERNAL NAME string_literal  { $$.node = routineOption(8, {$1.token, $2.token, $3.token}); }
    | FENCED                        { $$.node = routineOption(9, {$1.token}); }
    | NOT FENCED                    { $$.node = routineOption(9, {$1.token, $2.token}); }
    | FENCED THREADSAFE             { $$.node = routineOption(9, {$1.token, $2.token}); }
    | NOT FENCED THREADSAFE         { $$.node = routineOption(9, {$1.token, $2.token, $3.token}); }
    | EXTERNAL ACTION               { $$.node = routineOption(10, {$1.token, $2.token}); }
    | NO EXTERNAL ACTION            { $$.node = routineOption(10, {$1.token, $2.token, $3.token}); }
    | INHERIT SPECIAL REGISTERS     { $$.node = routineOption(11, {$1.token, $2.token, $3.token}); }
    | PARAMETER STYLE DB2GENERAL    { $$.node = routineOption(12, {$1.token, $2.token, $3.token}); }
    | PARAMETER STYLE DB2SQL        { $$.node = routineOption(12, {$1.token, $2.token, $3.token}); }
    | PARAMETER STYLE GENERAL       { $$.node = routineOption(12, {$1.token, $2.token, $3.token}); }
    | PARAMETER STYLE GENERAL WITH NULLS
                                    { $$.node = routineOption(12, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | PARAMETER STYLE JAVA          { $$.node = routineOption(12, {$1.token, $2.token, $3.token}); }
    | PARAMETER STYLE SQL           { $$.node = routineOption(12, {$1.token, $2.token, $3.token}); }
    | PARAMETER CCSID ASCII         { $$.node = routineOption(13, {$1.token, $2.token, $3.token}); }
    | PARAMETER CCSID UNICODE       { $$.node = routineOption(13, {$1.token, $2.token, $3.token}); }
    | PROGRAM TYPE SUB              { $$.node = routineOption(14, {$1.token, $2.token, $3.token}); }
    | PROGRAM TYPE MAIN             { $$.node = routineOption(14, {$1.token, $2.token, $3.token}); }
    | DBINFO                        { $$.node = routineOption(15, {$1.token}); }
    | NO DBINFO                     { $$.node = routineOption(15, {$1.token, $2.token}); }
    | STATIC DISPATCH               { $$.node = routineOption(16, {$1.token, $2.token}); }
    | INHERIT ISOLATION LEVEL WITHOUT LOCK REQUEST
                                    { $$.node = routineOption(17, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | INHERIT ISOLATION LEVEL WITH LOCK REQUEST
                                    { $$.node = routineOption(17, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | EXECUTION CONTROL SAFE        { $$.node = routineOption(25, {$1.token, $2.token, $3.token}); }
    | NOT VARIANT                   { $$.node = routineOption(26, {$1.token, $2.token}); }
    | VARIANT                       { $$.node = routineOption(26, {$1.token}); }
    | NULL_KW CALL                  { $$.node = routineOption(26, {$1.token, $2.token}); }
    | predicate_specification       { auto* n = yaccmakenode<_TDb2CreateProcedureOptionItem>(); n->OptionNode = $1.node; $$.node = n; }
    ;

/* CREATE FUNCTION name ( [parameters] ) RETURNS ... options [RETURN ... | BEGIN ATOMIC ... END] */
create_function_statement
    : CREATE FUNCTION object_name '(' opt_routine_parameter_list ')' returns_clause function_option_list function_body
                                    { auto* n = yaccmakenode<_TDb2CreateFunction>(); n->CreateToken = $1.token; n->FunctionToken = $2.token; n->FunctionName = $3.nameNode; n->LeftParenToken = $4.token; n->ParameterList = $5.list; n->RightParenToken = $6.token; n->ReturnsNode = $7.node; n->OptionList = $8.list; n->BodyNode = $9.node; $$.node = n; }
    | CREATE FUNCTION object_name '(' opt_routine_parameter_list ')' returns_clause function_option_list
                                    { auto* n = yaccmakenode<_TDb2CreateFunction>(); n->CreateToken = $1.token; n->FunctionToken = $2.token; n->FunctionName = $3.nameNode; n->LeftParenToken = $4.token; n->ParameterList = $5.list; n->RightParenToken = $6.token; n->ReturnsNode = $7.node; n->OptionList = $8.list; $$.node = n; }
    ;

function_option_list
    : function_option_group         { $$ = $1; }
    | function_option_list function_option_group
                                    { $$.list = appendItems($1.list, $2.list); }
    ;

function_option_group
    : procedure_option_group        { $$ = $1; }
    | function_option               { $$.list = itemList($1.node); }
    ;

function_option
    : NO SCRATCHPAD                 { $$.node = routineOption(18, {$1.token, $2.token}); }
    | SCRATCHPAD integer_literal    { $$.node = routineOption(18, {$1.token, $2.token}); }
    | SCRATCHPAD                    { $$.node = routineOption(18, {$1.token}); }
    | FINAL CALL                    { $$.node = routineOption(19, {$1.token, $2.token}); }
    | NO FINAL CALL                 { $$.node = routineOption(19, {$1.token, $2.token, $3.token}); }
    | ALLOW PARALLEL                { $$.node = routineOption(20, {$1.token, $2.token}); }
    | DISALLOW PARALLEL             { $$.node = routineOption(20, {$1.token, $2.token}); }
    | TRANSFORM GROUP identifier    { $$.node = routineOption(21, {$1.token, $2.token, $3.token}); }
    | CARDINALITY integer_literal   { $$.node = routineOption(22, {$1.token, $2.token}); }
    | SOURCE object_name            { $$.node = sourceOption($1.token, nullptr, nullptr, $2.nameNode, nullptr, nullptr, nullptr); }
    | SOURCE SPECIFIC identifier    { $$.node = sourceOption($1.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr); }
    | SOURCE object_name '(' ')'    { $$.node = sourceOption($1.token, nullptr, nullptr, $2.nameNode, $3.token, nullptr, $4.token); }
    | SOURCE object_name '(' source_type_list ')'
                                    { $$.node = sourceOption($1.token, nullptr, nullptr, $2.nameNode, $3.token, $4.list, $5.token); }
    | AS TEMPLATE                   { $$.node = routineOption(24, {$1.token, $2.token}); }
    ;

source_type_list
    : data_type                     { $$.list = yaccmakeList1($1.typeName, false); }
    | source_type_list ',' data_type
                                    { $3.typeName->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.typeName, false); }
    ;

returns_clause
    : RETURNS data_type             { auto* n = yaccmakenode<_TDb2FunctionReturns>(); n->ReturnsToken = $1.token; n->DataType = $2.typeName; $$.node = n; }
    | RETURNS data_type AS LOCATOR  { auto* n = yaccmakenode<_TDb2FunctionReturns>(); n->ReturnsToken = $1.token; n->DataType = $2.typeName; n->AsToken = $3.token; n->LocatorOrTemplateToken = $4.token; $$.node = n; }
    | RETURNS data_type CAST FROM data_type
                                    { auto* n = yaccmakenode<_TDb2FunctionReturns>(); n->ReturnsToken = $1.token; n->DataType = $2.typeName; n->CastToken = $3.token; n->FromToken = $4.token; n->CastFromDataType = $5.typeName; $$.node = n; }
    | RETURNS data_type CAST FROM data_type AS LOCATOR
                                    { auto* n = yaccmakenode<_TDb2FunctionReturns>(); n->ReturnsToken = $1.token; n->DataType = $2.typeName; n->CastToken = $3.token; n->FromToken = $4.token; n->CastFromDataType = $5.typeName; n->AsToken = $6.token; n->LocatorOrTemplateToken = $7.token; $$.node = n; }
    | RETURNS ROW '(' returns_column_list ')'
                                    { auto* n = yaccmakenode<_TDb2FunctionReturns>(); n->ReturnsToken = $1.token; n->RowToken = $2.token; n->LeftParenToken = $3.token; n->ColumnList = $4.list; n->RightParenToken = $5.token; $$.node = n; }
    | RETURNS TABLE '(' returns_column_list ')'
                                    { auto* n = yaccmakenode<_TDb2FunctionReturns>(); n->ReturnsToken = $1.token; n->TableToken = $2.token; n->LeftParenToken = $3.token; n->ColumnList = $4.list; n->RightParenToken = $5.token; $$.node = n; }
    | RETURNS data_type AS TEMPLATE { auto* n = yaccmakenode<_TDb2FunctionReturns>(); n->ReturnsToken = $1.token; n->DataType = $2.typeName; n->AsToken = $3.token; n->LocatorOrTemplateToken = $4.token; $$.node = n; }
    ;

returns_column_list
    : returns_column                { $$.list = yaccmakeList1($1.node, false); }
    | returns_column_list ',' returns_column
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

/* Token1 the column name, Node1 its type, Token2 AS and Token3 LOCATOR. */
returns_column
    : column_name data_type         { $$.clause = tokenClause({$1.token}); $$.clause->Node1 = $2.typeName; $$.node = $$.clause; }
    | column_name data_type AS LOCATOR
                                    { $$.clause = tokenClause({$1.token, $3.token, $4.token}); $$.clause->Node1 = $2.typeName; $$.node = $$.clause; }
    ;

/* PREDICATES ( WHEN op constant|EXPRESSION AS name  data-filter and index-exploitation ) */
predicate_specification
    : PREDICATES '(' WHEN comparison_operator constant data_filter opt_index_exploitation ')'
                                    { $$.node = predicateSpec({$1.token, $2.token, $3.token, $4.token, $8.token}, $5.node, nullptr, nullptr, nullptr, $6.node, $7.node, 1); }
    | PREDICATES '(' WHEN comparison_operator EXPRESSION AS identifier data_filter opt_index_exploitation ')'
                                    { $$.node = predicateSpec({$1.token, $2.token, $3.token, $4.token, $10.token}, nullptr, $5.token, $6.token, $7.token, $8.node, $9.node, 1); }
    | PREDICATES '(' WHEN comparison_operator constant index_exploitation opt_data_filter ')'
                                    { $$.node = predicateSpec({$1.token, $2.token, $3.token, $4.token, $8.token}, $5.node, nullptr, nullptr, nullptr, $7.node, $6.node, 2); }
    | PREDICATES '(' WHEN comparison_operator EXPRESSION AS identifier index_exploitation opt_data_filter ')'
                                    { $$.node = predicateSpec({$1.token, $2.token, $3.token, $4.token, $10.token}, nullptr, $5.token, $6.token, $7.token, $9.node, $8.node, 2); }
    ;

opt_data_filter
    : data_filter                   { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

opt_index_exploitation
    : index_exploitation            { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

data_filter
    : FILTER USING function_call    { auto* n = yaccmakenode<_TDb2DataFilter>(); n->FilterToken = $1.token; n->UsingToken = $2.token; n->FilterFunction = $3.node; $$.node = n; }
    | FILTER USING case_expr        { auto* n = yaccmakenode<_TDb2DataFilter>(); n->FilterToken = $1.token; n->UsingToken = $2.token; n->FilterFunction = $3.node; $$.node = n; }
    ;

index_exploitation
    : SEARCH BY INDEX EXTENSION identifier exploitation_rule_list
                                    { auto* n = yaccmakenode<_TDb2IndexExploitation>(); n->SearchToken = $1.token; n->ByToken = $2.token; n->IndexToken = $3.token; n->ExtensionToken = $4.token; n->IndexExtensionName = $5.token; n->RuleList = $6.list; $$.node = n; }
    | SEARCH BY EXACT INDEX EXTENSION identifier exploitation_rule_list
                                    { auto* n = yaccmakenode<_TDb2IndexExploitation>(); n->SearchToken = $1.token; n->ByToken = $2.token; n->ExactToken = $3.token; n->IndexToken = $4.token; n->ExtensionToken = $5.token; n->IndexExtensionName = $6.token; n->RuleList = $7.list; $$.node = n; }
    ;

exploitation_rule_list
    : exploitation_rule             { $$.list = yaccmakeList1($1.node, false); }
    | exploitation_rule_list exploitation_rule
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

exploitation_rule
    : WHEN KEY '(' identifier ')' USE identifier '(' name_list ')'
                                    { auto* n = yaccmakenode<_TDb2ExploitationRuleItem>(); n->WhenToken = $1.token; n->KeyToken = $2.token; n->KeyLeftParenToken = $3.token; n->KeyColumnName = $4.token; n->KeyRightParenToken = $5.token; n->UseToken = $6.token; n->SearchMethodName = $7.token; n->UseLeftParenToken = $8.token; n->ArgumentNames = $9.list; n->UseRightParenToken = $10.token; $$.node = n; }
    ;

function_body
    : return_statement              { $$ = $1; }
    | dynamic_compound_statement    { $$ = $1; }
    ;

/* [label:] BEGIN ATOMIC [declarations] statements END [label]: the body of a function or a
 * trigger; its statements are the statement nodes themselves, without label. */
dynamic_compound_statement
    : opt_label BEGIN ATOMIC opt_dynamic_declaration_list dynamic_statement_list END opt_end_label
                                    { auto* n = yaccmakenode<_TDb2DynamicCompoundStatement>(); n->LabelToken = $1.token; n->BeginToken = $2.token; n->AtomicToken = $3.token; n->DeclarationNodes = $4.list; n->StatementNodes = $5.list; n->EndKeywordToken = $6.token; n->EndLabelToken = $7.token; $$.node = n; }
    ;

opt_dynamic_declaration_list
    : dynamic_declaration_list      { $$ = $1; }
    | /* empty */                   { $$.list = nullptr; }
    ;

dynamic_declaration_list
    : dynamic_declaration ';'       { $$.list = appendTerminated(nullptr, $1.node, $2.token); }
    | dynamic_declaration_list dynamic_declaration ';'
                                    { $$.list = appendTerminated($1.list, $2.node, $3.token); }
    ;

dynamic_declaration
    : variable_declaration          { $$ = $1; }
    | condition_declaration         { $$ = $1; }
    ;

dynamic_statement_list
    : dynamic_statement ';'         { $$.list = appendTerminated(nullptr, $1.node, $2.token); }
    | dynamic_statement_list dynamic_statement ';'
                                    { $$.list = appendTerminated($1.list, $2.node, $3.token); }
    ;

dynamic_statement
    : routine_sql_statement         { $$ = $1; }
    | procedural_statement          { $$ = $1; }
    ;

/* Compound statements and declarations -------------------------------------------------------
 * [label:] BEGIN [[NOT] ATOMIC] [declarations] statements END [label] */
procedure_compound_statement
    : opt_label BEGIN opt_atomic opt_declaration_list procedure_statement_list END opt_end_label
                                    { auto* n = yaccmakenode<_TDb2ProcedureCompoundStatement>(); n->LabelToken = $1.token; n->BeginToken = $2.token; n->AtomicNode = $3.clause; n->DeclarationNodes = $4.list; n->StatementNodes = $5.list; n->EndKeywordToken = $6.token; n->EndLabelToken = $7.token; $$.node = n; }
    ;

opt_label
    : TOK_LABEL                     { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_end_label
    : identifier                    { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_atomic
    : ATOMIC                        { $$.clause = tokenClause({$1.token}); }
    | NOT ATOMIC                    { $$.clause = tokenClause({$1.token, $2.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

opt_declaration_list
    : declaration_list              { $$ = $1; }
    | /* empty */                   { $$.list = nullptr; }
    ;

declaration_list
    : declaration ';'               { $$.list = appendTerminated(nullptr, $1.node, $2.token); }
    | declaration_list declaration ';'
                                    { $$.list = appendTerminated($1.list, $2.node, $3.token); }
    ;

declaration
    : variable_declaration          { $$ = $1; }
    | condition_declaration         { $$ = $1; }
    | return_codes_declaration      { $$ = $1; }
    | statement_declaration         { $$ = $1; }
    | handler_declaration           { $$ = $1; }
    | cursor_declaration            { $$ = $1; }
    ;

variable_declaration
    : DECLARE name_list data_type opt_default_clause
                                    { auto* n = yaccmakenode<_TDb2SqlVariableDeclaration>(); n->DeclareToken = $1.token; n->VariableList = $2.list; n->DataTypeNode = $3.typeName; n->DefaultClause = $4.clause; $$.node = n; }
    ;

/* Token1 DEFAULT, Node1 the value. */
opt_default_clause
    : DEFAULT expr                  { $$.clause = tokenClause({$1.token}); $$.clause->Node1 = $2.node; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

condition_declaration
    : DECLARE identifier CONDITION FOR condition_value
                                    { auto* n = yaccmakenode<_TDb2ConditionDeclaration>(); n->DeclareToken = $1.token; n->ConditionNameToken = $2.token; n->ConditionToken = $3.token; n->ForToken = $4.token; n->ConditionValue = $5.clause; $$.node = n; }
    ;

condition_value
    : SQLSTATE string_literal       { $$.clause = tokenClause({$1.token, $2.token}); }
    | SQLSTATE VALUE string_literal { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | integer_literal               { $$.clause = tokenClause({$1.token}); }
    ;

return_codes_declaration
    : DECLARE SQLSTATE char_type_word '(' integer_literal ')' opt_default_clause
                                    { auto* n = yaccmakenode<_TDb2ReturnCodesDeclaration>(); n->DeclareToken = $1.token; n->SqlstateToken = $2.token; n->CharTypeToken = $3.token; n->LeftParenToken = $4.token; n->LengthToken = $5.token; n->RightParenToken = $6.token; n->DefaultClause = $7.clause; $$.node = n; }
    | DECLARE SQLCODE int_type_word opt_default_clause
                                    { auto* n = yaccmakenode<_TDb2ReturnCodesDeclaration>(); n->DeclareToken = $1.token; n->SqlcodeToken = $2.token; n->IntTypeToken = $3.token; n->DefaultClause = $4.clause; $$.node = n; }
    ;

char_type_word
    : CHARACTER { $$ = $1; } | CHAR_KW { $$ = $1; }
    ;

int_type_word
    : INTEGER { $$ = $1; } | INT_KW { $$ = $1; }
    ;

statement_declaration
    : DECLARE name_list STATEMENT   { auto* n = yaccmakenode<_TDb2StatementDeclaration>(); n->DeclareToken = $1.token; n->StatementNameList = $2.list; n->StatementToken = $3.token; $$.node = n; }
    ;

cursor_declaration
    : DECLARE identifier CURSOR opt_with_return FOR query
                                    { auto* n = yaccmakenode<_TDb2DeclareCursorStatement>(); n->DeclareToken = $1.token; n->CursorNameToken = $2.token; n->CursorToken = $3.token; n->WithReturnClause = $4.clause; n->ForToken = $5.token; n->SelectNode = $6.node; $$.node = n; }
    | DECLARE identifier CURSOR WITH HOLD opt_with_return FOR query
                                    { auto* n = yaccmakenode<_TDb2DeclareCursorStatement>(); n->DeclareToken = $1.token; n->CursorNameToken = $2.token; n->CursorToken = $3.token; n->WithToken = $4.token; n->HoldToken = $5.token; n->WithReturnClause = $6.clause; n->ForToken = $7.token; n->SelectNode = $8.node; $$.node = n; }
    ;

opt_with_return
    : WITH RETURN                   { $$.clause = tokenClause({$1.token, $2.token}); }
    | WITH RETURN TO CALLER         { $$.clause = tokenClause({$1.token, $2.token, $3.token, $4.token}); }
    | WITH RETURN TO CLIENT         { $$.clause = tokenClause({$1.token, $2.token, $3.token, $4.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

handler_declaration
    : handler_head handler_condition_list procedure_statement
                                    { auto* n = yaccmakenode<_TDb2HandlerDeclaration>(); n->DeclareToken = $1.clause->Token1; n->HandlerKindToken = $1.clause->Token2; n->HandlerToken = $1.clause->Token3; n->ForToken = $1.clause->Token4; n->ConditionValueList = $2.list; n->HandlerStatementNode = $3.node; $$.node = n; }
    | handler_head general_condition procedure_statement
                                    { auto* n = yaccmakenode<_TDb2HandlerDeclaration>(); n->DeclareToken = $1.clause->Token1; n->HandlerKindToken = $1.clause->Token2; n->HandlerToken = $1.clause->Token3; n->ForToken = $1.clause->Token4; n->GeneralConditionNode = $2.clause; n->HandlerStatementNode = $3.node; $$.node = n; }
    ;

/* DECLARE CONTINUE|EXIT|UNDO HANDLER FOR: a holder of the four words for the declaration. */
handler_head
    : DECLARE CONTINUE HANDLER FOR  { $$.clause = tokenClause({$1.token, $2.token, $3.token, $4.token}); }
    | DECLARE EXIT HANDLER FOR      { $$.clause = tokenClause({$1.token, $2.token, $3.token, $4.token}); }
    | DECLARE UNDO HANDLER FOR      { $$.clause = tokenClause({$1.token, $2.token, $3.token, $4.token}); }
    ;

handler_condition_list
    : handler_condition             { $$.list = yaccmakeList1($1.clause, false); }
    | handler_condition_list ',' handler_condition
                                    { $3.clause->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.clause, false); }
    ;

handler_condition
    : SQLSTATE string_literal       { $$.clause = tokenClause({$1.token, $2.token}); }
    | SQLSTATE VALUE string_literal { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | identifier                    { $$.clause = tokenClause({$1.token}); }
    ;

general_condition
    : SQLEXCEPTION                  { $$.clause = tokenClause({$1.token}); }
    | SQLWARNING                    { $$.clause = tokenClause({$1.token}); }
    | NOT FOUND                     { $$.clause = tokenClause({$1.token, $2.token}); }
    ;

/* A statement of a procedure body: a labelled SQL statement in its wrapper, or a control
 * statement (which keeps its own label). */
procedure_statement
    : opt_label routine_sql_statement
                                    { $$.node = procedureStatement($1.token, $2.node); }
    | procedural_statement          { $$.node = procedureStatement(nullptr, $1.node); }
    ;

procedure_statement_list
    : procedure_statement ';'       { $$.list = appendTerminated(nullptr, $1.node, $2.token); }
    | procedure_statement_list procedure_statement ';'
                                    { $$.list = appendTerminated($1.list, $2.node, $3.token); }
    ;

routine_sql_statement
    : query                         { $$ = $1; }
    | insert_statement              { $$ = $1; }
    | update_statement              { $$ = $1; }
    | delete_statement              { $$ = $1; }
    | merge_statement               { $$ = $1; }
    | call_statement                { $$ = $1; }
    | set_statement                 { $$ = $1; }
    | return_statement              { $$ = $1; }
    ;

procedural_statement
    : for_statement                 { $$ = $1; }
    | if_statement                  { $$ = $1; }
    | iterate_statement             { $$ = $1; }
    | leave_statement               { $$ = $1; }
    | signal_statement              { $$ = $1; }
    | while_statement               { $$ = $1; }
    | repeat_statement              { $$ = $1; }
    | close_statement               { $$ = $1; }
    | fetch_statement               { $$ = $1; }
    | goto_statement                { $$ = $1; }
    | open_statement                { $$ = $1; }
    | loop_statement                { $$ = $1; }
    | case_statement                { $$ = $1; }
    | procedure_compound_statement  { $$ = $1; }
    | raw_statement                 { $$ = $1; }
    ;

/* Triggers ----------------------------------------------------------------------------------
 * CREATE TRIGGER name time event ON table [REFERENCING ...] granularity [WHEN (c)] action */
create_trigger_statement
    : CREATE TRIGGER object_name trigger_time trigger_event ON object_name opt_referencing_clause trigger_granularity triggered_action
                                    { auto* n = yaccmakenode<_TDb2CreateTrigger>(); n->CreateToken = $1.token; n->TriggerToken = $2.token; n->TriggerName = $3.nameNode; n->TimingNode = $4.clause; n->EventNode = $5.clause; n->OnToken = $6.token; n->TableName = $7.nameNode; n->ReferencingNode = $8.clause; n->GranularityNode = $9.clause; n->ActionNode = $10.node; $$.node = n; }
    ;

trigger_time
    : NO CASCADE BEFORE             { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | AFTER                         { $$.clause = tokenClause({$1.token}); }
    | INSTEAD OF                    { $$.clause = tokenClause({$1.token, $2.token}); }
    ;

/* Token1 the event; UPDATE OF keeps OF in Token2 and the columns in Node2. */
trigger_event
    : INSERT                        { $$.clause = tokenClause({$1.token}); }
    | DELETE_KW                     { $$.clause = tokenClause({$1.token}); }
    | UPDATE                        { $$.clause = tokenClause({$1.token}); }
    | UPDATE OF name_list           { $$.clause = tokenClause({$1.token, $2.token}); $$.clause->Node2 = $3.list; }
    ;

opt_referencing_clause
    : REFERENCING transition_alias_list
                                    { $$.clause = tokenClause({$1.token}); $$.clause->Node2 = $2.list; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

transition_alias_list
    : transition_alias              { $$.list = yaccmakeList1($1.clause, false); }
    | transition_alias_list transition_alias
                                    { $$.list = yacclappend($1.list, $2.clause, false); }
    ;

/* Token1 the keyword, Node1 the correlation clause. */
transition_alias
    : OLD correlation_clause        { $$.clause = tokenClause({$1.token}); $$.clause->Node1 = $2.node; }
    | NEW correlation_clause        { $$.clause = tokenClause({$1.token}); $$.clause->Node1 = $2.node; }
    | OLD_TABLE correlation_clause  { $$.clause = tokenClause({$1.token}); $$.clause->Node1 = $2.node; }
    | NEW_TABLE correlation_clause  { $$.clause = tokenClause({$1.token}); $$.clause->Node1 = $2.node; }
    ;

trigger_granularity
    : FOR EACH ROW                  { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | FOR EACH ROW MODE DB2SQL      { $$.clause = tokenClause({$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | FOR EACH STATEMENT            { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    ;

triggered_action
    : opt_trigger_when dynamic_compound_statement
                                    { auto* n = yaccmakenode<_TDb2TriggerAction>(); n->WhenNode = $1.node; n->BodyNode = $2.node; $$.node = n; }
    | opt_trigger_when opt_triggered_statement
                                    { auto* n = yaccmakenode<_TDb2TriggerAction>(); n->WhenNode = $1.node; n->BodyNode = $2.node; $$.node = n; }
    ;

opt_trigger_when
    : WHEN '(' expr ')'             { auto* n = yaccmakenode<_TDb2TriggerWhen>(); n->WhenToken = $1.token; n->LeftParenToken = $2.token; n->ConditionNode = $3.node; n->RightParenToken = $4.token; $$.node = n; }
    | /* empty */                   { $$.node = nullptr; }
    ;

opt_triggered_statement
    : query                         { $$ = $1; }
    | call_statement                { $$ = $1; }
    | for_statement                 { $$ = $1; }
    | if_statement                  { $$ = $1; }
    | insert_statement              { $$ = $1; }
    | iterate_statement             { $$ = $1; }
    | leave_statement               { $$ = $1; }
    | update_statement              { $$ = $1; }
    | delete_statement              { $$ = $1; }
    | merge_statement               { $$ = $1; }
    | signal_statement              { $$ = $1; }
    | while_statement               { $$ = $1; }
    | repeat_statement              { $$ = $1; }
    | set_statement                 { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

/* SQL PL statements ---------------------------------------------------------------------------- */

call_statement
    : CALL object_name              { auto* n = yaccmakenode<_TDb2CallStmt>(); n->CallToken = $1.token; n->ProcedureNameNode = $2.nameNode; $$.node = n; }
    | CALL object_name '(' expr_list ')'
                                    { auto* n = yaccmakenode<_TDb2CallStmt>(); n->CallToken = $1.token; n->ProcedureNameNode = $2.nameNode; n->LeftParenToken = $3.token; n->ArgumentList = $4.list; n->RightParenToken = $5.token; $$.node = n; }
    ;

for_statement
    : opt_label FOR identifier AS query DO procedure_statement_list END FOR opt_end_label
                                    { $$.node = forStmt($1.token, {$2.token, $3.token, $4.token, nullptr, nullptr, nullptr, nullptr, nullptr, $6.token, $8.token, $9.token}, $5.node, $7.list, $10.token); }
    | opt_label FOR identifier AS identifier CURSOR FOR query DO procedure_statement_list END FOR opt_end_label
                                    { $$.node = forStmt($1.token, {$2.token, $3.token, $4.token, $5.token, $6.token, nullptr, nullptr, $7.token, $9.token, $11.token, $12.token}, $8.node, $10.list, $13.token); }
    | opt_label FOR identifier AS identifier CURSOR WITH HOLD FOR query DO procedure_statement_list END FOR opt_end_label
                                    { $$.node = forStmt($1.token, {$2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $11.token, $13.token, $14.token}, $10.node, $12.list, $15.token); }
    ;

if_statement
    : IF expr THEN procedure_statement_list opt_elseif_list opt_if_else END IF
                                    { auto* n = yaccmakenode<_TDb2IfStmt>(); n->IfToken = $1.token; n->ConditionNode = $2.node; n->ThenToken = $3.token; n->ThenStatementNodes = $4.list; n->ElseIfList = $5.list; n->ElseClause = $6.clause; n->EndKeywordToken = $7.token; n->EndIfToken = $8.token; $$.node = n; }
    ;

opt_elseif_list
    : elseif_list                   { $$ = $1; }
    | /* empty */                   { $$.list = nullptr; }
    ;

elseif_list
    : elseif_clause                 { $$.list = yaccmakeList1($1.node, false); }
    | elseif_list elseif_clause     { $$.list = yacclappend($1.list, $2.node, false); }
    ;

elseif_clause
    : ELSEIF expr THEN procedure_statement_list
                                    { auto* n = yaccmakenode<_TDb2ElseIf>(); n->ElseIfToken = $1.token; n->ConditionNode = $2.node; n->ThenToken = $3.token; n->StatementNodes = $4.list; $$.node = n; }
    ;

/* Token1 ELSE, Node2 the statements. */
opt_if_else
    : ELSE procedure_statement_list { $$.clause = tokenClause({$1.token}); $$.clause->Node2 = $2.list; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

iterate_statement
    : ITERATE identifier            { auto* n = yaccmakenode<_TDb2IterateStmt>(); n->IterateToken = $1.token; n->TargetLabelToken = $2.token; $$.node = n; }
    ;

leave_statement
    : LEAVE identifier              { auto* n = yaccmakenode<_TDb2LeaveStmt>(); n->LeaveToken = $1.token; n->TargetLabelToken = $2.token; $$.node = n; }
    ;

signal_statement
    : signal_keyword SQLSTATE string_literal opt_message_text
                                    { $$.node = signalStmt($1.token, $2.token, nullptr, $3.token, nullptr, $4.clause); }
    | signal_keyword SQLSTATE VALUE string_literal opt_message_text
                                    { $$.node = signalStmt($1.token, $2.token, $3.token, $4.token, nullptr, $5.clause); }
    | signal_keyword SQLSTATE VALUE SQLSTATE opt_message_text
                                    { $$.node = signalStmt($1.token, $2.token, $3.token, $4.token, nullptr, $5.clause); }
    | signal_keyword identifier opt_message_text
                                    { $$.node = signalStmt($1.token, nullptr, nullptr, nullptr, $2.token, $3.clause); }
    ;

signal_keyword
    : SIGNAL { $$ = $1; } | RESIGNAL { $$ = $1; }
    ;

/* Token1 SET, Token2 MESSAGE_TEXT, Token3 "=", Node1 the value; the older form, the text in
 * parentheses right after the state, keeps only Node1: the parenthesised value. */
opt_message_text
    : SET MESSAGE_TEXT '=' expr     { $$.clause = tokenClause({$1.token, $2.token, $3.token}); $$.clause->Node1 = $4.node; }
    | '(' expr ')'                  { $$.clause = tokenClause({}); $$.clause->Node1 = parenthesis($1.token, $2.node, $3.token); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* SET a = 1, b = 2 (each assignment read as an expression); SET INTEGRITY FOR ... and SET
 * CURRENT REFRESH are kept as their tokens after SET. SET CURRENT REFRESH is reduced only after
 * its look-ahead (the ';' or the end) was read, so it takes nothing past the grammar: inside a
 * body the tokens after that ';' are the next statement's. */
set_statement
    : SET expr_list                 { auto* n = yaccmakenode<_TDb2SetVariableStatement>(); n->SetForm = 1; n->SetToken = $1.token; n->AssignmentList = $2.list; $$.node = n; }
    | SET INTEGRITY FOR             { $$.node = rawSet($1.token, $2.token); make_stmt($$.node, $3.token); }
    | SET CURRENT REFRESH           { $$.node = rawSet($1.token, $2.token); $$.node->GetRawTokens()->Add($3.token); }
    ;

while_statement
    : opt_label WHILE expr DO procedure_statement_list END WHILE opt_end_label
                                    { auto* n = yaccmakenode<_TDb2WhileStmt>(); n->LabelToken = $1.token; n->WhileToken = $2.token; n->ConditionNode = $3.node; n->DoToken = $4.token; n->StatementNodes = $5.list; n->EndKeywordToken = $6.token; n->EndWhileToken = $7.token; n->EndLabelToken = $8.token; $$.node = n; }
    ;

repeat_statement
    : opt_label REPEAT procedure_statement_list UNTIL expr END REPEAT opt_end_label
                                    { auto* n = yaccmakenode<_TDb2RepeatStmt>(); n->LabelToken = $1.token; n->RepeatToken = $2.token; n->StatementNodes = $3.list; n->UntilToken = $4.token; n->ConditionNode = $5.node; n->EndKeywordToken = $6.token; n->EndRepeatToken = $7.token; n->EndLabelToken = $8.token; $$.node = n; }
    ;

close_statement
    : CLOSE identifier              { auto* n = yaccmakenode<_TDb2CloseCursorStmt>(); n->CloseToken = $1.token; n->CursorNameToken = $2.token; $$.node = n; }
    | CLOSE identifier WITH RELEASE { auto* n = yaccmakenode<_TDb2CloseCursorStmt>(); n->CloseToken = $1.token; n->CursorNameToken = $2.token; n->WithToken = $3.token; n->ReleaseToken = $4.token; $$.node = n; }
    ;

open_statement
    : OPEN identifier               { auto* n = yaccmakenode<_TDb2OpenCursorStmt>(); n->OpenToken = $1.token; n->CursorNameToken = $2.token; $$.node = n; }
    | OPEN identifier USING name_list
                                    { auto* n = yaccmakenode<_TDb2OpenCursorStmt>(); n->OpenToken = $1.token; n->CursorNameToken = $2.token; n->UsingToken = $3.token; n->UsingVariableList = $4.list; $$.node = n; }
    | OPEN identifier USING DESCRIPTOR identifier
                                    { auto* n = yaccmakenode<_TDb2OpenCursorStmt>(); n->OpenToken = $1.token; n->CursorNameToken = $2.token; n->UsingToken = $3.token; n->DescriptorToken = $4.token; n->DescriptorNameToken = $5.token; $$.node = n; }
    ;

fetch_statement
    : FETCH identifier INTO name_list
                                    { auto* n = yaccmakenode<_TDb2FetchCursorStmt>(); n->FetchToken = $1.token; n->CursorNameToken = $2.token; n->IntoToken = $3.token; n->IntoVariableList = $4.list; $$.node = n; }
    | FETCH FROM identifier INTO name_list
                                    { auto* n = yaccmakenode<_TDb2FetchCursorStmt>(); n->FetchToken = $1.token; n->FromToken = $2.token; n->CursorNameToken = $3.token; n->IntoToken = $4.token; n->IntoVariableList = $5.list; $$.node = n; }
    | FETCH identifier USING DESCRIPTOR identifier
                                    { auto* n = yaccmakenode<_TDb2FetchCursorStmt>(); n->FetchToken = $1.token; n->CursorNameToken = $2.token; n->UsingToken = $3.token; n->DescriptorToken = $4.token; n->DescriptorNameToken = $5.token; $$.node = n; }
    | FETCH FROM identifier USING DESCRIPTOR identifier
                                    { auto* n = yaccmakenode<_TDb2FetchCursorStmt>(); n->FetchToken = $1.token; n->FromToken = $2.token; n->CursorNameToken = $3.token; n->UsingToken = $4.token; n->DescriptorToken = $5.token; n->DescriptorNameToken = $6.token; $$.node = n; }
    ;

goto_statement
    : GOTO identifier               { auto* n = yaccmakenode<_TDb2GotoStmt>(); n->GotoToken = $1.token; n->TargetLabelToken = $2.token; $$.node = n; }
    ;

loop_statement
    : opt_label LOOP procedure_statement_list END LOOP opt_end_label
                                    { auto* n = yaccmakenode<_TDb2LoopStmt>(); n->LabelToken = $1.token; n->LoopToken = $2.token; n->StatementNodes = $3.list; n->EndKeywordToken = $4.token; n->EndLoopToken = $5.token; n->EndLabelToken = $6.token; $$.node = n; }
    ;

case_statement
    : CASE simple_case_body END CASE
                                    { auto* n = yaccmakenode<_TDb2CaseStmt>(); n->CaseToken = $1.token; n->SimpleCaseBody = $2.node; n->EndKeywordToken = $3.token; n->EndCaseToken = $4.token; $$.node = n; }
    | CASE searched_case_body END CASE
                                    { auto* n = yaccmakenode<_TDb2CaseStmt>(); n->CaseToken = $1.token; n->SearchedCaseBody = $2.node; n->EndKeywordToken = $3.token; n->EndCaseToken = $4.token; $$.node = n; }
    ;

simple_case_body
    : expr case_statement_when_list opt_case_statement_else
                                    { auto* n = yaccmakenode<_TDb2SimpleCaseStatementWhenClause>(); n->CaseOperandNode = $1.node; n->WhenClauseList = $2.list; n->ElseClause = $3.clause; $$.node = n; }
    ;

searched_case_body
    : case_statement_when_list opt_case_statement_else
                                    { auto* n = yaccmakenode<_TDb2SearchedCaseStatementWhenClause>(); n->WhenClauseList = $1.list; n->ElseClause = $2.clause; $$.node = n; }
    ;

case_statement_when_list
    : case_statement_when_clause    { $$.list = yaccmakeList1($1.node, false); }
    | case_statement_when_list case_statement_when_clause
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

case_statement_when_clause
    : WHEN expr THEN procedure_statement_list
                                    { auto* n = yaccmakenode<_TDb2CaseStmtWhenClause>(); n->WhenToken = $1.token; n->ConditionNode = $2.node; n->ThenToken = $3.token; n->StatementNodes = $4.list; $$.node = n; }
    ;

/* Token1 ELSE, Node2 the statements. */
opt_case_statement_else
    : ELSE procedure_statement_list { $$.clause = tokenClause({$1.token}); $$.clause->Node2 = $2.list; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* RETURN value, or RETURN query: RETURN (SELECT ...) is a value (a scalar sub-query). */
return_statement
    : RETURN expr                   { auto* n = yaccmakenode<_TDb2ReturnStmt>(); n->ReturnToken = $1.token; n->ReturnValueNode = $2.node; $$.node = n; }
    | RETURN with_query             { auto* n = yaccmakenode<_TDb2ReturnStmt>(); n->ReturnToken = $1.token; n->SelectNode = $2.node; $$.node = n; }
    | RETURN query_expression       { auto* n = yaccmakenode<_TDb2ReturnStmt>(); n->ReturnToken = $1.token; n->SelectNode = $2.node; $$.node = n; }
    ;

/* INSERT ------------------------------------------------------------------------------------
 * INSERT INTO target [(columns)] [INCLUDE (column type, ...)] VALUES rows | query [isolation] */
insert_statement
    : INSERT INTO insert_target insert_source
                                    { $$.node = insertStmt($1.token, $2.token, $3.node, nullptr, $4.node, nullptr); }
    | INSERT INTO insert_target VALUES insert_row_list isolation_clause
                                    { $$.node = insertStmt($1.token, $2.token, $3.node, nullptr, insertRows($4.token, $5.list), $6.node); }
    | INSERT INTO insert_target include_clause insert_source
                                    { $$.node = insertStmt($1.token, $2.token, $3.node, $4.node, $5.node, nullptr); }
    | INSERT INTO insert_target include_clause VALUES insert_row_list isolation_clause
                                    { $$.node = insertStmt($1.token, $2.token, $3.node, $4.node, insertRows($5.token, $6.list), $7.node); }
    | INSERT INTO object_name parenthesized_query
                                    { $$.node = insertStmt($1.token, $2.token, dmlTarget($3.nameNode, nullptr, nullptr, nullptr, nullptr), nullptr, insertQuery($4.node), nullptr); }
    ;

insert_target
    : object_name %prec PREC_DML_TARGET
                                    { $$.node = dmlTarget($1.nameNode, nullptr, nullptr, nullptr, nullptr); }
    | object_name '(' expr_list ')' { $$.node = dmlTarget($1.nameNode, nullptr, $2.token, $3.list, $4.token); }
    | object_name correlation_clause
                                    { $$.node = dmlTarget($1.nameNode, $2.node, nullptr, nullptr, nullptr); }
    ;

/* The inserted data: VALUES rows, or a query (whose own trailing clauses take an isolation
 * clause). */
insert_source
    : VALUES insert_row_list        { $$.node = insertRows($1.token, $2.list); }
    | select_query                  { $$.node = insertQuery($1.node); }
    | parenthesized_query           { $$.node = insertQuery($1.node); }
    | with_query                    { $$.node = insertQuery($1.node); }
    ;

/* The rows of INSERT ... VALUES, read as the operands of IN are (see values_row_list) but each
 * straight into a row node of result targets: a list of many rows would otherwise hold a
 * parenthesis, a comma tree and a list of values per row that nothing reads. */
insert_row_list
    : insert_row                    { $$.list = yaccmakeList1($1.node, false); }
    | insert_row_list ',' insert_row
                                    { $$.list = yacclappend($1.list, insertRowAfter($2.token, $3.node), false); }
    ;

insert_row
    : select_expr %prec IN_KW       { $$.node = insertRow($1.node); }
    | '(' insert_row_values ')'     { $$.node = insertRow($1.token, $2.list, $3.token); }
    ;

insert_row_values
    : expr                          { $$.list = yaccmakeList1(rowValue($1.node), false); }
    | insert_row_values ',' expr    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, rowValue($3.node), false); }
    ;

/* INCLUDE (column data-type, ...) */
include_clause
    : INCLUDE '(' include_column_list ')'
                                    { $$.node = includeColumns($1.token, $2.token, $3.list, $4.token); }
    ;

include_column_list
    : include_column                { $$.list = yaccmakeList1($1.node, false); }
    | include_column_list ',' include_column
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

include_column
    : column_name data_type         { $$.node = clause(); static_cast<TKx_DummyNode*>($$.node)->Token1 = $1.token; static_cast<TKx_DummyNode*>($$.node)->Node1 = $2.typeName; }
    ;

column_name
    : identifier { $$ = $1; } | TYPE { $$ = $1; } | YEAR { $$ = $1; } | YEARS { $$ = $1; }
    | DATA { $$ = $1; } | USER { $$ = $1; } | TABLE { $$ = $1; }
    ;

/* UPDATE ------------------------------------------------------------------------------------
 * UPDATE target [INCLUDE (...)] SET assignments [WHERE ...] [isolation] */
update_statement
    : UPDATE dml_target_table SET assignment_list opt_where_clause opt_isolation_clause
                                    { $$.node = updateStmt($1.token, $2.node, nullptr, $3.token, $4.list, $5.clause, $6.node); }
    | UPDATE dml_target_table include_clause SET assignment_list opt_where_clause opt_isolation_clause
                                    { $$.node = updateStmt($1.token, $2.node, $3.node, $4.token, $5.list, $6.clause, $7.node); }
    ;

assignment_list
    : assignment                    { $$.list = yaccmakeList1($1.node, false); }
    | assignment_list ',' assignment
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

/* col = value; (a, b) = (x, y); (a, b) = (query); (a) = (query) */
assignment
    : object_name '=' expr          { $$.node = exprWithRaw(Expr_Assign, $2.token, yaccmakeA_Expr(Expr_Attr, nullptr, $1.nameNode, nullptr), $3.node, {$2.token}); }
    | '(' expr ')' '=' '(' object_name ')'
                                    { $$.node = exprWithRaw(Expr_Assign, $4.token, parenthesis($1.token, $2.node, $3.token), parenthesis($5.token, yaccmakeA_Expr(Expr_Attr, nullptr, $6.nameNode, nullptr), $7.token), {$4.token}); }
    | '(' row_value_list ')' '=' '(' row_value_list ')'
                                    { $$.node = exprWithRaw(Expr_Assign, $4.token, parenthesis($1.token, $2.list, $3.token), parenthesis($5.token, $6.list, $7.token), {$4.token}); }
    | '(' expr ')' '=' parenthesized_query
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.node, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' row_value_list ')' '=' parenthesized_query
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    ;

/* DELETE ------------------------------------------------------------------------------------
 * DELETE FROM target [INCLUDE (...) [[SET] assignments]] [WHERE ...] [isolation] */
delete_statement
    : DELETE_KW FROM dml_target_table opt_where_clause opt_isolation_clause
                                    { $$.node = deleteStmt($1.token, $2.token, $3.node, nullptr, nullptr, $4.clause, $5.node); }
    | DELETE_KW FROM dml_target_table include_clause opt_where_clause opt_isolation_clause
                                    { $$.node = deleteStmt($1.token, $2.token, $3.node, $4.node, nullptr, $5.clause, $6.node); }
    | DELETE_KW FROM dml_target_table include_clause assignment_list opt_where_clause opt_isolation_clause
                                    { $$.node = deleteStmt($1.token, $2.token, $3.node, $4.node, $5.list, $6.clause, $7.node); }
    | DELETE_KW FROM dml_target_table include_clause SET assignment_list opt_where_clause opt_isolation_clause
                                    { $$.node = deleteStmt($1.token, $2.token, $3.node, $4.node, $6.list, $7.clause, $8.node, $5.token); }
    ;

/* The table an UPDATE or DELETE changes: a name, a fullselect, ONLY (name), each with an
 * optional correlation name. */
dml_target_table
    : object_name %prec PREC_DML_TARGET
                                    { $$.node = dmlTarget($1.nameNode, nullptr, nullptr, nullptr, nullptr); }
    | object_name correlation_clause
                                    { $$.node = dmlTarget($1.nameNode, $2.node, nullptr, nullptr, nullptr); }
    | parenthesized_query %prec PREC_DML_TARGET
                                    { $$.node = tableRef(yaccmakeA_Expr(Expr_subquery, nullptr, $1.node, nullptr), nullptr, nullptr); }
    | parenthesized_query correlation_clause
                                    { $$.node = tableRef(yaccmakeA_Expr(Expr_subquery, nullptr, $1.node, nullptr), $2.node, nullptr); }
    | ONLY '(' object_name ')' %prec PREC_DML_TARGET
                                    { $$.node = tableFunction($1.token, $2.token, $3.nameNode, $4.token, nullptr); }
    | ONLY '(' object_name ')' correlation_clause
                                    { $$.node = tableFunction($1.token, $2.token, $3.nameNode, $4.token, $5.node); }
    ;

opt_isolation_clause
    : isolation_clause              { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

/* MERGE -------------------------------------------------------------------------------------
 * MERGE INTO target [correlation] USING table-reference ON condition
 *   WHEN [NOT] MATCHED [AND condition] THEN UPDATE SET ... | INSERT (...) VALUES (...) | DELETE
 *     | SIGNAL SQLSTATE 'xxxxx' [SET MESSAGE_TEXT = expr] ...  [ELSE IGNORE] */
merge_statement
    : MERGE INTO object_name opt_correlation_clause USING table_reference ON expr merge_when_clause_list opt_merge_else_ignore
                                    { $$.node = mergeStmt({$1.token, $2.token, $5.token, $7.token}, tableRef($3.nameNode, $4.node, nullptr), $6.node, $8.node, $9.list, $10.clause); }
    | MERGE INTO parenthesized_query opt_correlation_clause USING table_reference ON expr merge_when_clause_list opt_merge_else_ignore
                                    { $$.node = mergeStmt({$1.token, $2.token, $5.token, $7.token}, tableRef(yaccmakeA_Expr(Expr_subquery, nullptr, $3.node, nullptr), $4.node, nullptr), $6.node, $8.node, $9.list, $10.clause); }
    ;

merge_when_clause_list
    : merge_when_clause             { $$.list = yaccmakeList1($1.node, false); }
    | merge_when_clause_list merge_when_clause
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

/* One WHEN item: Token1 WHEN, Token2 THEN, Node1 the match condition, Node2 the action, Node3
 * a SIGNAL instead of an action. */
merge_when_clause
    : WHEN merge_match_condition THEN merge_action
                                    { $$.node = tokenClause({$1.token, $3.token}); static_cast<TKx_DummyNode*>($$.node)->Node1 = $2.clause; static_cast<TKx_DummyNode*>($$.node)->Node2 = $4.clause; }
    | WHEN merge_match_condition THEN merge_signal
                                    { $$.node = tokenClause({$1.token, $3.token}); static_cast<TKx_DummyNode*>($$.node)->Node1 = $2.clause; static_cast<TKx_DummyNode*>($$.node)->Node3 = $4.clause; }
    ;

merge_match_condition
    : MATCHED                       { $$.clause = tokenClause({$1.token}); }
    | NOT MATCHED                   { $$.clause = tokenClause({$1.token, $2.token}); }
    | MATCHED AND expr              { $$.clause = tokenClause({$1.token, $2.token}); $$.clause->Node1 = $3.node; }
    | NOT MATCHED AND expr          { $$.clause = tokenClause({$1.token, $2.token, $3.token}); $$.clause->Node1 = $4.node; }
    ;

/* Int1 the action: 1 UPDATE SET (Node5 the assignments), 2 INSERT (Node5 the columns, Node4 the
 * values), 3 DELETE. */
merge_action
    : UPDATE SET assignment_list    { $$.clause = tokenClause({$1.token, $2.token}); $$.clause->Int1 = 1; $$.clause->Node5 = $3.list; }
    | INSERT '(' select_item_list ')' VALUES '(' select_item_list ')'
                                    { $$.clause = tokenClause({$1.token, $2.token, $4.token, $5.token, $6.token, $8.token}); $$.clause->Int1 = 2; $$.clause->Node5 = $3.list; $$.clause->Node4 = $7.list; }
    | DELETE_KW                     { $$.clause = tokenClause({$1.token}); $$.clause->Int1 = 3; }
    ;

merge_signal
    : SIGNAL SQLSTATE string_literal
                                    { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | SIGNAL SQLSTATE string_literal SET MESSAGE_TEXT '=' expr
                                    { $$.clause = tokenClause({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); $$.clause->Node1 = $7.node; }
    ;

opt_merge_else_ignore
    : ELSE IGNORE                   { $$.clause = tokenClause({$1.token, $2.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* CREATE TABLE ------------------------------------------------------------------------------
 * CREATE TABLE t (elements) [PARTITIONING KEY (...) [USING HASHING] | REPLICATED]
 *     [ORGANIZE BY ...] [DATA CAPTURE ...] [IN ts [INDEX IN ts] [LONG IN ts]] [OPTIONS (...)]
 * CREATE TABLE t [(names)] AS query [WITH NO DATA | DATA INITIALLY DEFERRED REFRESH ...]
 * CREATE TABLE t LIKE u;  CREATE TABLE t [(names)] FOR u PROPAGATE IMMEDIATE */
create_table_statement
    : CREATE TABLE object_name '(' table_element_list ')' opt_table_clause_list
                                    { $$.node = createTable($1.token, $2.token, $3.nameNode, $4.token, $5.list, $6.token, $7.list); }
    | CREATE TABLE object_name AS query opt_materialized_clause
                                    { $$.node = createTableAs($1.token, $2.token, $3.nameNode, nullptr, nullptr, nullptr, $4.token, $5.node, $6.node); }
    | CREATE TABLE object_name '(' name_list ')' AS query opt_materialized_clause
                                    { $$.node = createTableAs($1.token, $2.token, $3.nameNode, $4.token, $5.list, $6.token, $7.token, $8.node, $9.node); }
    | CREATE TABLE object_name LIKE object_name
                                    { $$.node = createTableLike($1.token, $2.token, $3.nameNode, $4.token, $5.nameNode); }
    | CREATE TABLE object_name FOR object_name PROPAGATE IMMEDIATE
                                    { $$.node = createTableFor($1.token, $2.token, $3.nameNode, nullptr, nullptr, nullptr, tokenClause({$4.token, nullptr, $6.token, $7.token}), $5.nameNode); }
    | CREATE TABLE object_name '(' name_list ')' FOR object_name PROPAGATE IMMEDIATE
                                    { $$.node = createTableFor($1.token, $2.token, $3.nameNode, $4.token, $5.list, $6.token, tokenClause({$7.token, nullptr, $9.token, $10.token}), $8.nameNode); }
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
    : column_name data_type column_constraint_list
                                    { $$.node = columnDef($1.token, $2.typeName, $3.list); }
    | column_name column_constraint_list
                                    { $$.node = columnDef($1.token, nullptr, $2.list); }
    | column_name data_type         { $$.node = columnDef($1.token, $2.typeName, nullptr); }
    ;

column_constraint_list
    : column_constraint             { $$.list = yaccmakeList1($1.node, false); }
    | column_constraint_list column_constraint
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

/* The clauses after the element list, in the order written. */
opt_table_clause_list
    : table_clause_list             { $$ = $1; }
    | /* empty */                   { $$.list = nullptr; }
    ;

table_clause_list
    : table_clause                  { $$.list = yaccmakeList1($1.node, false); }
    | table_clause_list table_clause
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

table_clause
    : partitioning_key_clause       { $$ = $1; }
    | REPLICATED                    { $$.node = partitionWord($1.token); }
    | organize_by_clause            { $$ = $1; }
    | DATA CAPTURE NONE             { $$.node = tokenClause({$1.token, $2.token, $3.token}); }
    | DATA CAPTURE CHANGES          { $$.node = tokenClause({$1.token, $2.token, $3.token}); }
    | tablespace_clause             { $$ = $1; }
    | OPTIONS '(' option_item_list ')'
                                    { $$.node = tableOptions($1.token, $2.token, $3.list, $4.token); }
    ;

partitioning_key_clause
    : PARTITIONING KEY '(' name_list ')'
                                    { $$.node = partitioningKey({$1.token, $2.token, $3.token, $5.token}, $4.list, nullptr, nullptr); }
    | PARTITIONING KEY '(' name_list ')' USING HASHING
                                    { $$.node = partitioningKey({$1.token, $2.token, $3.token, $5.token}, $4.list, $6.token, $7.token); }
    ;

/* ORGANIZE BY [DIMENSIONS] (columns); ORGANIZE BY KEY SEQUENCE (c STARTING FROM 1 ENDING AT 9)
 * [ALLOW | DISALLOW OVERFLOW] */
organize_by_clause
    : ORGANIZE BY '(' values_row_list ')'
                                    { $$.node = organizeDimensions($1.token, $2.token, nullptr, $3.token, $4.list, $5.token); }
    | ORGANIZE BY DIMENSIONS '(' values_row_list ')'
                                    { $$.node = organizeDimensions($1.token, $2.token, $3.token, $4.token, $5.list, $6.token); }
    | ORGANIZE BY KEY SEQUENCE '(' key_sequence_item_list ')'
                                    { $$.node = organizeKeySequence({$1.token, $2.token, $3.token, $4.token, $5.token, $7.token, nullptr, nullptr}, $6.list); }
    | ORGANIZE BY KEY SEQUENCE '(' key_sequence_item_list ')' ALLOW OVERFLOW_KW
                                    { $$.node = organizeKeySequence({$1.token, $2.token, $3.token, $4.token, $5.token, $7.token, $8.token, $9.token}, $6.list); }
    | ORGANIZE BY KEY SEQUENCE '(' key_sequence_item_list ')' DISALLOW OVERFLOW_KW
                                    { $$.node = organizeKeySequence({$1.token, $2.token, $3.token, $4.token, $5.token, $7.token, $8.token, $9.token}, $6.list); }
    ;

key_sequence_item_list
    : key_sequence_item             { $$.list = yaccmakeList1($1.node, false); }
    | key_sequence_item_list ',' key_sequence_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

key_sequence_item
    : identifier ENDING integer_literal
                                    { $$.node = keySequenceItem({$1.token, nullptr, nullptr, nullptr, $2.token, nullptr, $3.token}); }
    | identifier ENDING AT integer_literal
                                    { $$.node = keySequenceItem({$1.token, nullptr, nullptr, nullptr, $2.token, $3.token, $4.token}); }
    | identifier STARTING integer_literal ENDING integer_literal
                                    { $$.node = keySequenceItem({$1.token, $2.token, nullptr, $3.token, $4.token, nullptr, $5.token}); }
    | identifier STARTING integer_literal ENDING AT integer_literal
                                    { $$.node = keySequenceItem({$1.token, $2.token, nullptr, $3.token, $4.token, $5.token, $6.token}); }
    | identifier STARTING FROM integer_literal ENDING integer_literal
                                    { $$.node = keySequenceItem({$1.token, $2.token, $3.token, $4.token, $5.token, nullptr, $6.token}); }
    | identifier STARTING FROM integer_literal ENDING AT integer_literal
                                    { $$.node = keySequenceItem({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token}); }
    ;

/* IN ts [INDEX IN ts] [LONG IN ts] */
tablespace_clause
    : IN_KW identifier              { $$.node = inTablespace({$1.token, $2.token, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}); }
    | IN_KW identifier INDEX IN_KW identifier
                                    { $$.node = inTablespace({$1.token, $2.token, $3.token, $4.token, $5.token, nullptr, nullptr, nullptr}); }
    | IN_KW identifier LONG IN_KW identifier
                                    { $$.node = inTablespace({$1.token, $2.token, nullptr, nullptr, nullptr, $3.token, $4.token, $5.token}); }
    | IN_KW identifier INDEX IN_KW identifier LONG IN_KW identifier
                                    { $$.node = inTablespace({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token}); }
    ;

option_item_list
    : option_item                   { $$.list = yaccmakeList1($1.node, false); }
    | option_item_list ',' option_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

option_item
    : identifier string_literal     { $$.node = tokenClause({nullptr, $1.token, $2.token}); }
    | ADD identifier string_literal { $$.node = tokenClause({$1.token, $2.token, $3.token}); }
    ;

/* The options of a materialized query table. */
opt_materialized_clause
    : WITH NO DATA                  { $$.node = materializedOptions(1, {$1.token, $2.token, $3.token}, nullptr, nullptr); }
    | DATA INITIALLY DEFERRED REFRESH DEFERRED opt_query_optimization opt_maintained_by
                                    { $$.node = materializedOptions(2, {nullptr, nullptr, $1.token, $2.token, $3.token, $4.token, $5.token}, $6.clause, $7.clause); }
    | DATA INITIALLY DEFERRED REFRESH IMMEDIATE opt_query_optimization opt_maintained_by
                                    { $$.node = materializedOptions(2, {nullptr, nullptr, $1.token, $2.token, $3.token, $4.token, $5.token}, $6.clause, $7.clause); }
    | /* empty */                   { $$.node = nullptr; }
    ;

opt_query_optimization
    : ENABLE QUERY OPTIMIZATION     { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

opt_maintained_by
    : MAINTAINED BY SYSTEM          { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | MAINTAINED BY USER            { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | MAINTAINED BY FEDERATED_TOOL  { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* Column constraints and options ----------------------------------------------------------- */
column_constraint
    : CONSTRAINT plain_name column_constraint_body
                                    { $$.node = namedConstraint($1.token, $2.token, $3.node); }
    | column_constraint_body        { $$ = $1; }
    ;

column_constraint_body
    : NOT NULL_KW                   { $$.node = simpleConstraint(ctNotnull, clColumn, $1.token, $2.token); }
    | NULL_KW                       { $$.node = simpleConstraint(ctNull, clColumn, nullptr, $1.token); }
    | UNIQUE                        { $$.node = keyConstraint(ctUnique, clColumn, $1.token, nullptr, nullptr, nullptr, nullptr); }
    | PRIMARY KEY                   { $$.node = keyConstraint(ctPrimarykey, clColumn, $1.token, $2.token, nullptr, nullptr, nullptr); }
    | check_constraint_body         { $$ = $1; }
    | references_clause             { $$.node = referenceConstraint(nullptr, nullptr, nullptr, nullptr, nullptr, $1.node, nullptr); }
    | references_clause constraint_attributes
                                    { $$.node = referenceConstraint(nullptr, nullptr, nullptr, nullptr, nullptr, $1.node, $2.node); }
    | LOGGED COMPACT                { $$.node = lobOption(nullptr, $1.token, nullptr, $2.token); }
    | LOGGED NOT COMPACT            { $$.node = lobOption(nullptr, $1.token, $2.token, $3.token); }
    | NOT LOGGED COMPACT            { $$.node = lobOption($1.token, $2.token, nullptr, $3.token); }
    | NOT LOGGED NOT COMPACT        { $$.node = lobOption($1.token, $2.token, $3.token, $4.token); }
    | default_or_generated_clause   { $$.node = generatedConstraint($1.node); }
    | INLINE LENGTH integer_literal { $$.node = wordsConstraint(ctDb2InlineLength, tokenClause({$1.token, $2.token, $3.token})); }
    | COMPRESS SYSTEM DEFAULT       { $$.node = wordsConstraint(ctDb2CompressSystemDefault, tokenClause({$1.token, $2.token, $3.token})); }
    | LINKTYPE URL NO LINK CONTROL  { $$.node = datalinkOption(tokenClause({$1.token, $2.token, $3.token, $4.token, $5.token}), nullptr); }
    | LINKTYPE URL FILE LINK CONTROL datalink_file_link_options
                                    { $$.node = datalinkOption(tokenClause({$1.token, $2.token, $3.token, $4.token, $5.token}), $6.clause); }
    | LINKTYPE URL FILE LINK CONTROL MODE DB2OPTIONS
                                    { $$.node = datalinkOption(tokenClause({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token}), nullptr); }
    ;

/* DATALINK ... FILE LINK CONTROL INTEGRITY ALL READ PERMISSION FS|DB WRITE PERMISSION FS|BLOCKED
 * RECOVERY YES|NO ON UNLINK RESTORE|DELETE */
datalink_file_link_options
    : INTEGRITY ALL READ PERMISSION datalink_read_permission WRITE PERMISSION datalink_write_permission RECOVERY datalink_recovery ON UNLINK datalink_unlink_action
                                    { $$.clause = tokenClause({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token});
                                      $$.clause->Node1 = $8.clause;
                                      $$.clause->Node2 = tokenClause({$9.token, $10.token, $11.token, $12.token, $13.token}); }
    ;

datalink_read_permission
    : FS                            { $$ = $1; }
    | DB                            { $$ = $1; }
    ;

datalink_write_permission
    : FS                            { $$.clause = tokenClause({$1.token}); }
    | BLOCKED                       { $$.clause = tokenClause({$1.token}); }
    ;

datalink_recovery
    : YES                           { $$ = $1; }
    | NO                            { $$ = $1; }
    ;

datalink_unlink_action
    : RESTORE                       { $$ = $1; }
    | DELETE_KW                     { $$ = $1; }
    ;

default_or_generated_clause
    : WITH DEFAULT simple_expr      { $$.node = defaultSpec($1.token, $2.token, $3.node); }
    | WITH DEFAULT                  { $$.node = defaultSpec($1.token, $2.token, nullptr); }
    | DEFAULT simple_expr           { $$.node = defaultSpec(nullptr, $1.token, $2.node); }
    | GENERATED ALWAYS AS IDENTITY  { $$.node = identitySpec({$1.token, $2.token, nullptr, nullptr, $3.token, $4.token}, nullptr, nullptr, nullptr); }
    | GENERATED ALWAYS AS IDENTITY '(' identity_option_list ')'
                                    { $$.node = identitySpec({$1.token, $2.token, nullptr, nullptr, $3.token, $4.token}, $5.token, $6.list, $7.token); }
    | GENERATED BY DEFAULT AS IDENTITY
                                    { $$.node = identitySpec({$1.token, nullptr, $2.token, $3.token, $4.token, $5.token}, nullptr, nullptr, nullptr); }
    | GENERATED BY DEFAULT AS IDENTITY '(' identity_option_list ')'
                                    { $$.node = identitySpec({$1.token, nullptr, $2.token, $3.token, $4.token, $5.token}, $6.token, $7.list, $8.token); }
    | GENERATED ALWAYS AS '(' expr ')'
                                    { $$.node = generationSpec({$1.token, $2.token, $3.token, $4.token, nullptr, $6.token}, $5.node); }
    | GENERATED ALWAYS AS '(' INTEGER expr ')'
                                    { $$.node = generationSpec({$1.token, $2.token, $3.token, $4.token, $5.token, $7.token}, $6.node); }
    ;

identity_option_list
    : identity_option               { $$.list = yaccmakeList1($1.node, false); }
    | identity_option_list ',' identity_option
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    /* The options may also stand apart without commas: (START WITH 1 INCREMENT BY 1 CACHE 20). */
    | identity_option_list identity_option
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

identity_option
    : INCREMENT BY integer_literal  { $$.node = tokenClause({$1.token, $2.token, $3.token}); }
    | START WITH integer_literal    { $$.node = tokenClause({$1.token, $2.token, $3.token}); }
    | MAXVALUE integer_literal      { $$.node = tokenClause({$1.token, $2.token}); }
    | MINVALUE integer_literal      { $$.node = tokenClause({$1.token, $2.token}); }
    | CACHE integer_literal         { $$.node = tokenClause({$1.token, $2.token}); }
    | NO MAXVALUE                   { $$.node = tokenClause({$1.token, $2.token}); }
    | NO MINVALUE                   { $$.node = tokenClause({$1.token, $2.token}); }
    | NO CYCLE                      { $$.node = tokenClause({$1.token, $2.token}); }
    | NO CACHE                      { $$.node = tokenClause({$1.token, $2.token}); }
    | NO ORDER                      { $$.node = tokenClause({$1.token, $2.token}); }
    | CYCLE                         { $$.node = tokenClause({$1.token}); }
    | ORDER                         { $$.node = tokenClause({$1.token}); }
    ;

/* Table constraints ----------------------------------------------------------------------- */
table_constraint
    : CONSTRAINT plain_name table_constraint_body
                                    { $$.node = namedConstraint($1.token, $2.token, $3.node); }
    | table_constraint_body         { $$ = $1; }
    ;

table_constraint_body
    : check_constraint_body         { static_cast<TKxConstraint*>($1.node)->ConstraintLevel = clTable; $$ = $1; }
    | UNIQUE '(' qualified_name_list ')'
                                    { $$.node = keyConstraint(ctUnique, clTable, $1.token, nullptr, $2.token, $3.list, $4.token); }
    | PRIMARY KEY '(' qualified_name_list ')'
                                    { $$.node = keyConstraint(ctPrimarykey, clTable, $1.token, $2.token, $3.token, $4.list, $5.token); }
    | FOREIGN KEY '(' qualified_name_list ')'
                                    { $$.node = referenceConstraint($1.token, $2.token, $3.token, $4.list, $5.token, nullptr, nullptr); }
    | FOREIGN KEY '(' qualified_name_list ')' references_clause
                                    { $$.node = referenceConstraint($1.token, $2.token, $3.token, $4.list, $5.token, $6.node, nullptr); }
    | FOREIGN KEY '(' qualified_name_list ')' references_clause constraint_attributes
                                    { $$.node = referenceConstraint($1.token, $2.token, $3.token, $4.list, $5.token, $6.node, $7.node); }
    ;

check_constraint_body
    : CHECK '(' expr ')'            { $$.node = checkConstraint($1.token, $2.token, $3.node, $4.token, nullptr); }
    | CHECK '(' expr ')' constraint_attributes
                                    { $$.node = checkConstraint($1.token, $2.token, $3.node, $4.token, $5.node); }
    | CHECK '(' functional_dependency ')'
                                    { $$.node = checkConstraint($1.token, $2.token, $3.node, $4.token, nullptr); }
    | CHECK '(' functional_dependency ')' constraint_attributes
                                    { $$.node = checkConstraint($1.token, $2.token, $3.node, $4.token, $5.node); }
    ;

/* An informational dependency between columns: city DETERMINED BY zip,
 * (zip) DETERMINED BY (city, state). A side in parentheses is read as an expression, as the
 * parenthesised column of a CHECK condition is, so that both readings stay open up to ")". */
functional_dependency
    : dependency_side DETERMINED BY dependency_side
                                    { $$.node = yaccmakeA_Expr(Expr_DeterminedBy, $2.token, $1.node, $4.node);
                                      static_cast<TKxCustomExpression*>($$.node)->SetOperatorToken2($3.token); }
    ;

dependency_side
    : object_name                   { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, $1.nameNode, nullptr); }
    | '(' expr ')'                  { $$.node = parenthesis($1.token, $2.node, $3.token); }
    | '(' row_value_list ')'        { $$.node = parenthesis($1.token, $2.list, $3.token); }
    ;

/* REFERENCES t [(columns)] [ON DELETE action] [ON UPDATE action], in either order. */
references_clause
    : REFERENCES object_name opt_view_column_list opt_referential_actions
                                    { $$.node = refClause($1.token, $2.nameNode, $3.clause, $4.clause); }
    ;

opt_referential_actions
    : on_delete_clause              { $$.clause = keyActions($1.clause, nullptr, true); }
    | on_update_clause              { $$.clause = keyActions($1.clause, nullptr, false); }
    | on_delete_clause on_update_clause
                                    { $$.clause = keyActions($1.clause, $2.clause, true); }
    | on_update_clause on_delete_clause
                                    { $$.clause = keyActions($1.clause, $2.clause, false); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

on_delete_clause
    : ON DELETE_KW referential_action
                                    { $3.clause->Token3 = $1.token; $3.clause->Token4 = $2.token; $$.clause = $3.clause; }
    ;

on_update_clause
    : ON UPDATE referential_action  { $3.clause->Token3 = $1.token; $3.clause->Token4 = $2.token; $$.clause = $3.clause; }
    ;

referential_action
    : NO ACTION                     { $$.clause = tokenClause({$1.token, $2.token}); $$.clause->Int1 = ckrNoAction; }
    | RESTRICT                      { $$.clause = tokenClause({$1.token}); $$.clause->Int1 = ckrRestrict; }
    | CASCADE                       { $$.clause = tokenClause({$1.token}); $$.clause->Int1 = ckrCascade; }
    | SET NULL_KW                   { $$.clause = tokenClause({$1.token, $2.token}); $$.clause->Int1 = ckrSetNull; }
    | SET DEFAULT                   { $$.clause = tokenClause({$1.token, $2.token}); $$.clause->Int1 = ckrSetDefault; }
    ;

/* [NOT] ENFORCED and ENABLE|DISABLE QUERY OPTIMIZATION after CHECK or REFERENCES. */
constraint_attributes
    : enforcement_attribute         { $$.node = constraintAttributes($1.clause, nullptr, 1); }
    | query_optimization_attribute  { $$.node = constraintAttributes(nullptr, $1.clause, 1); }
    | enforcement_attribute query_optimization_attribute
                                    { $$.node = constraintAttributes($1.clause, $2.clause, 1); }
    ;

enforcement_attribute
    : ENFORCED                      { $$.clause = tokenClause({nullptr, $1.token}); }
    | NOT ENFORCED                  { $$.clause = tokenClause({$1.token, $2.token}); }
    ;

query_optimization_attribute
    : ENABLE QUERY OPTIMIZATION     { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | DISABLE QUERY OPTIMIZATION    { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    ;

qualified_name_list
    : object_name                   { $$.list = yaccmakeList1($1.nameNode, false); }
    | qualified_name_list ',' object_name
                                    { $3.nameNode->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.nameNode, false); }
    ;

opt_view_column_list
    : '(' qualified_name_list ')'   { $$.clause = clause(); $$.clause->Node5 = $2.list; $$.clause->GetRawTokens()->Add($1.token); $$.clause->GetRawTokens()->Add($3.token); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* CREATE INDEX and CREATE VIEW ------------------------------------------------------------
 * CREATE [UNIQUE] INDEX i ON t (key [ASC|DESC], ...) [INCLUDE (columns)]
 * CREATE [OR REPLACE] VIEW v [(columns)] AS query [WITH CHECK OPTION] */
create_index_statement
    : CREATE opt_unique INDEX object_name ON object_name '(' index_column_list ')' opt_index_include
                                    { $$.node = createIndex({$1.token, $2.token, $3.token, $5.token, $7.token, $9.token}, $4.nameNode, $6.nameNode, $8.list, $10.node); }
    ;

opt_unique
    : UNIQUE                        { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_index_include
    : INCLUDE '(' qualified_name_list ')'
                                    { $$.node = tokenClause({$1.token, $2.token, $4.token}); static_cast<TKx_DummyNode*>($$.node)->Node5 = $3.list; }
    | /* empty */                   { $$.node = nullptr; }
    ;

index_column_list
    : index_column                  { $$.list = yaccmakeList1($1.node, false); }
    | index_column_list ',' index_column
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

index_column
    : expr                          { $$.node = indexColumn($1.node, nullptr); }
    | expr ASC                      { $$.node = indexColumn($1.node, $2.token); }
    | expr DESC                     { $$.node = indexColumn($1.node, $2.token); }
    ;

create_view_statement
    : CREATE VIEW object_name opt_view_column_list AS query opt_view_restriction
                                    { $$.node = createView($1.token, nullptr, nullptr, $2.token, $3.nameNode, $4.clause, $5.token, $6.node, $7.node); }
    | CREATE VIEW object_name opt_view_column_list AS with_query opt_view_restriction
                                    { $$.node = createView($1.token, nullptr, nullptr, $2.token, $3.nameNode, $4.clause, $5.token, $6.node, $7.node); }
    | CREATE OR REPLACE VIEW object_name opt_view_column_list AS query opt_view_restriction
                                    { $$.node = createView($1.token, $2.token, $3.token, $4.token, $5.nameNode, $6.clause, $7.token, $8.node, $9.node); }
    | CREATE OR REPLACE VIEW object_name opt_view_column_list AS with_query opt_view_restriction
                                    { $$.node = createView($1.token, $2.token, $3.token, $4.token, $5.nameNode, $6.clause, $7.token, $8.node, $9.node); }
    ;

opt_view_restriction
    : WITH CHECK OPTION             { $$.node = viewRestriction(vrtWithCheckOption, {$1.token, $2.token, $3.token}); }
    | WITH CHECK OPTION CONSTRAINT plain_name
                                    { $$.node = viewRestriction(vrtWithCheckOption, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | WITH READ ONLY                { $$.node = viewRestriction(vrtWithReadOnly, {$1.token, $2.token, $3.token}); }
    | /* empty */                   { $$.node = nullptr; }
    ;

/* DROP TABLE | INDEX | VIEW name [...] ------------------------------------------------------ */
drop_statement
    : DROP TABLE object_name        { $$.node = dropTable({$1.token, $2.token}, $3.nameNode); }
    | DROP TABLE object_name CASCADE CONSTRAINTS
                                    { $$.node = dropTable({$1.token, $2.token, $4.token, $5.token}, $3.nameNode); }
    | DROP INDEX object_name        { $$.node = dropIndex({$1.token, $2.token}, $3.nameNode); }
    | DROP INDEX object_name FORCE  { $$.node = dropIndex({$1.token, $2.token, $4.token}, $3.nameNode); }
    | DROP VIEW object_name         { $$.node = dropView({$1.token, $2.token}, $3.nameNode); }
    | DROP VIEW object_name CASCADE CONSTRAINTS
                                    { $$.node = dropView({$1.token, $2.token, $4.token, $5.token}, $3.nameNode); }
    ;

/* ALTER TABLE -------------------------------------------------------------------------------
 * ALTER TABLE t action ...: ADD [COLUMN] column | ADD constraint | ADD PARTITIONING KEY (...)
 *   | ADD RESTRICT ON DROP | ALTER [COLUMN] c SET ... | ALTER FOREIGN KEY|CHECK name attributes
 *   | RENAME COLUMN a TO b | DROP COLUMN c | DROP PRIMARY KEY | DROP FOREIGN KEY|UNIQUE|CHECK|
 *   CONSTRAINT name | DROP PARTITIONING KEY | DROP RESTRICT ON DROP | table attributes */
alter_table_statement
    : ALTER TABLE object_name alter_table_option_list
                                    { $$.node = alterTable($1.token, $2.token, $3.nameNode, $4.list); }
    ;

alter_table_option_list
    : alter_table_option            { $$.list = yaccmakeList1($1.node, false); }
    | alter_table_option_list alter_table_option
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

alter_table_option
    : ADD COLUMN column_definition  { $$.node = alterOption(atoAddColumn, {$1.token, $2.token, $3.node}); }
    | ADD column_definition         { $$.node = alterOption(atoAddColumn, {$1.token, $2.node}); }
    | ADD table_constraint          { $$.node = alterOption(atoAddConstraint, {$1.token, $2.node}); }
    | ADD partitioning_key_clause   { $$.node = alterOption(atoDb2PartitioningKeyDef, {$1.token, $2.node}); }
    | ADD RESTRICT ON DROP          { $$.node = alterOption(atoDb2RestrictOnDrop, {$1.token, $2.token, $3.token, $4.token}); }
    | ALTER column_alteration       { $$.node = alterOption(atoAlterColumn, {$1.token, $2.node}); }
    | ALTER COLUMN column_alteration
                                    { $$.node = alterOption(atoAlterColumn, {$1.token, $2.token, $3.node}); }
    | ALTER FOREIGN KEY identifier constraint_alteration_attributes
                                    { $$.node = alterOption(atoAlterConstraintFK, {$1.token, $2.token, $3.token, $4.token, $5.node}); }
    | ALTER CHECK identifier constraint_alteration_attributes
                                    { $$.node = alterOption(atoAlterConstraintCheck, {$1.token, $2.token, $3.token, $4.node}); }
    | RENAME COLUMN identifier TO identifier
                                    { $$.node = alterOption(atoRenameColumn, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | DROP COLUMN object_name       { $$.node = alterOption(atoDropColumn, {$1.token, $2.token, $3.nameNode}); }
    | DROP PRIMARY KEY              { $$.node = dropConstraint(atoDropConstraintPK, 1, {$1.token, $2.token, $3.token}); }
    | DROP FOREIGN KEY identifier   { $$.node = dropConstraint(atoDropConstraintFK, 2, {$1.token, $2.token, $3.token, $4.token}); }
    | DROP UNIQUE identifier        { $$.node = dropConstraint(atoDropConstraintUnique, 3, {$1.token, $2.token, $3.token}); }
    | DROP CHECK identifier         { $$.node = dropConstraint(atoDropConstraintCheck, 4, {$1.token, $2.token, $3.token}); }
    | DROP CONSTRAINT identifier    { $$.node = dropConstraint(atoDropConstraint, 5, {$1.token, $2.token, $3.token}); }
    | DROP PARTITIONING KEY         { $$.node = dropConstraint(atoDropConstraintPartitioningKey, 6, {$1.token, $2.token, $3.token}); }
    | DROP RESTRICT ON DROP         { $$.node = dropConstraint(atoDropConstraintRestrict, 7, {$1.token, $2.token, $3.token, $4.token}); }
    | table_attribute_option        { $$.node = attributeOption($1.clause); }
    ;

table_attribute_option
    : DATA CAPTURE NONE             { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | DATA CAPTURE CHANGES          { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | DATA CAPTURE CHANGES INCLUDE LONGVAR COLUMNS
                                    { $$.clause = tokenClause({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | ACTIVATE NOT LOGGED INITIALLY { $$.clause = tokenClause({$1.token, $2.token, $3.token, $4.token}); }
    | ACTIVATE NOT LOGGED INITIALLY WITH EMPTY TABLE
                                    { $$.clause = tokenClause({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token}); }
    | PCTFREE integer_literal       { $$.clause = tokenClause({$1.token, $2.token}); }
    | LOCKSIZE ROW                  { $$.clause = tokenClause({$1.token, $2.token}); }
    | LOCKSIZE TABLE                { $$.clause = tokenClause({$1.token, $2.token}); }
    | APPEND ON                     { $$.clause = tokenClause({$1.token, $2.token}); }
    | VOLATILE                      { $$.clause = tokenClause({$1.token}); }
    | NOT VOLATILE                  { $$.clause = tokenClause({$1.token, $2.token}); }
    | VOLATILE CARDINALITY          { $$.clause = tokenClause({$1.token, $2.token}); }
    | NOT VOLATILE CARDINALITY      { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | ACTIVATE VALUE COMPRESSION    { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | DEACTIVATE VALUE COMPRESSION  { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | LOG INDEX BUILD NULL_KW       { $$.clause = tokenClause({$1.token, $2.token, $3.token, $4.token}); }
    | LOG INDEX BUILD ON            { $$.clause = tokenClause({$1.token, $2.token, $3.token, $4.token}); }
    ;

/* What ALTER COLUMN does to one column. */
column_alteration
    : column_name SET DATA TYPE data_type
                                    { $$.node = columnAlteration(1, {$1.token, $2.token, $3.token, $4.token}, $5.typeName); }
    | column_name SET default_or_generated_clause
                                    { $$.node = columnAlteration(2, {$1.token, $2.token}, $3.node); }
    | column_name SET EXPRESSION AS '(' expr ')'
                                    { $$.node = columnAlteration(3, {$1.token, $2.token, $3.token, $4.token, $5.token, $7.token}, $6.node); }
    | column_name SET INLINE LENGTH integer_literal
                                    { $$.node = columnAlteration(4, {$1.token, $2.token, $3.token, $4.token, $5.token}, nullptr); }
    | column_name COMPRESS SYSTEM DEFAULT
                                    { $$.node = columnAlteration(5, {$1.token, $2.token, $3.token, $4.token}, nullptr); }
    | column_name DROP IDENTITY     { $$.node = columnAlteration(6, {$1.token, $2.token, $3.token}, nullptr); }
    | column_name DROP DEFAULT      { $$.node = columnAlteration(6, {$1.token, $2.token, $3.token}, nullptr); }
    | column_name SET NOT NULL_KW   { $$.node = columnAlteration(7, {$1.token, $2.token, $3.token, $4.token}, nullptr); }
    ;

/* The attributes of ALTER FOREIGN KEY and ALTER CHECK, also in the reversed order. */
constraint_alteration_attributes
    : constraint_attributes         { $$ = $1; }
    | query_optimization_attribute enforcement_attribute
                                    { $$.node = constraintAttributes($2.clause, $1.clause, 2); }
    ;

/* Queries ---------------------------------------------------------------------------------
 * Every rule here yields a TKx_SelectStmt, also a set operation. Parentheses around a query
 * keep no wrapper: they live in the node's raw tokens and its two parenthesis counts. */
query
    : query_expression              { $$ = $1; }
    | parenthesized_query           { $$ = $1; }
    ;

/* WITH name [(columns)] AS (query), ... query */
with_query
    : WITH cte_list query           { $$.node = ctePrefix($3.node, $1.token, $2.list); }
    ;

cte_list
    : cte                           { $$.list = yaccmakeList1($1.node, false); }
    | cte_list ',' cte              { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

cte
    : object_name AS parenthesized_query
                                    { $$.node = cteDefinition($1.nameNode, nullptr, nullptr, nullptr, $2.token, $3.node); }
    | object_name '(' name_list ')' AS parenthesized_query
                                    { $$.node = cteDefinition($1.nameNode, $2.token, $3.list, $4.token, $5.token, $6.node); }
    ;

parenthesized_query
    : '(' query_expression ')'      { $$.node = wrapQuery($1.token, $2.node, $3.token); }
    | '(' parenthesized_query ')'   { $$.node = wrapQuery($1.token, $2.node, $3.token); }
    | '(' with_query ')'            { $$.node = wrapQuery($1.token, $2.node, $3.token); }
    ;

query_expression
    : select_query                  { $$ = $1; }
    | values_query                  { $$ = $1; }
    ;

/* A fullselect with its ORDER BY, FETCH FIRST and trailing clauses. */
select_query
    : select_expression             { $$ = $1; }
    | select_expression fetch_first_clause
                                    { $$.node = fetchFirstQuery($1.node, $2.node); }
    | select_expression fetch_first_clause query_trailer_clause_list
                                    { $$.node = trailerQuery(fetchFirstQuery($1.node, $2.node), $3.list); }
    | select_expression query_trailer_clause_list
                                    { $$.node = trailerQuery($1.node, $2.list); }
    | select_operand order_by_clause
                                    { $$.node = orderQuery($1.node, $2.clause); }
    | select_operand order_by_clause query_trailer_clause_list
                                    { $$.node = trailerQuery(orderQuery($1.node, $2.clause), $3.list); }
    | select_operand order_by_clause fetch_first_clause
                                    { $$.node = fetchFirstQuery(orderQuery($1.node, $2.clause), $3.node); }
    | select_operand order_by_clause fetch_first_clause query_trailer_clause_list
                                    { $$.node = trailerQuery(fetchFirstQuery(orderQuery($1.node, $2.clause), $3.node), $4.list); }
    ;

select_operand
    : select_expression             { $$ = $1; }
    | parenthesized_query           { $$ = $1; }
    ;

select_expression
    : SELECT opt_distinct select_item_list opt_into_clause from_clause opt_where_clause opt_group_by_having
                                    { $$.node = queryBlock($1.token, $2.node, $3.list, $4.clause, $5.clause, $6.clause, $7.clause); }
    | select_operand UNION opt_all select_operand
                                    { $$.node = setOperation(sltUnion, $2.token, $3.token, $1.node, $4.node); }
    | select_operand INTERSECT opt_all select_operand
                                    { $$.node = setOperation(sltIntersect, $2.token, $3.token, $1.node, $4.node); }
    | select_operand EXCEPT opt_all select_operand
                                    { $$.node = setOperation(sltExcept, $2.token, $3.token, $1.node, $4.node); }
    ;

opt_all
    : ALL                           { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

/* VALUES rows as a query, alone or in a set operation. */
values_query
    : values_clause                 { $$.node = valuesQuery($1.node); }
    | values_clause UNION opt_all values_clause
                                    { $$.node = setOperation(sltUnion, $2.token, $3.token, valuesQuery($1.node), valuesQuery($4.node)); }
    | values_clause INTERSECT opt_all values_clause
                                    { $$.node = setOperation(sltIntersect, $2.token, $3.token, valuesQuery($1.node), valuesQuery($4.node)); }
    | values_clause EXCEPT opt_all values_clause
                                    { $$.node = setOperation(sltExcept, $2.token, $3.token, valuesQuery($1.node), valuesQuery($4.node)); }
    | select_operand UNION opt_all values_clause
                                    { $$.node = setOperation(sltUnion, $2.token, $3.token, $1.node, valuesQuery($4.node)); }
    | values_clause UNION opt_all select_operand opt_fetch_first_clause
                                    { $$.node = fetchFirstQuery(setOperation(sltUnion, $2.token, $3.token, valuesQuery($1.node), $4.node), $5.node); }
    | values_clause UNION opt_all select_operand order_by_clause opt_fetch_first_clause
                                    { $$.node = fetchFirstQuery(orderQuery(setOperation(sltUnion, $2.token, $3.token, valuesQuery($1.node), $4.node), $5.clause), $6.node); }
    ;

values_clause
    : VALUES values_row_list        { $$.node = valuesClause($1.token, $2.list, nullptr, nullptr); }
    | VALUES values_row_list INTO name_list
                                    { $$.node = valuesClause($1.token, $2.list, $3.token, $4.list); }
    ;

values_row_list
    : in_operand                    { $$.list = yaccmakeList1($1.node, false); }
    | values_row_list ',' in_operand
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

/* FETCH FIRST [n] ROW|ROWS ONLY */
opt_fetch_first_clause
    : fetch_first_clause            { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

fetch_first_clause
    : FETCH FIRST integer_literal row_or_rows ONLY
                                    { $$.node = tokenClause({$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | FETCH FIRST row_or_rows ONLY  { $$.node = tokenClause({$1.token, $2.token, $3.token, $4.token}); }
    ;

row_or_rows
    : ROW                           { $$ = $1; }
    | ROWS                          { $$ = $1; }
    ;

order_by_clause
    : ORDER BY sort_item_list       { $$.clause = orderBy($1.token, $2.token, $3.list); }
    ;

sort_item_list
    : sort_item                     { $$.list = yaccmakeList1($1.node, false); }
    | sort_item_list ',' sort_item  { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

sort_item
    : expr opt_sort_direction opt_nulls_order
                                    { $$.node = sortItem($1.node, $2.token, $3.clause); }
    | ORDER OF object_name          { $$.node = sortOrderOf($1.token, $2.token, $3.nameNode); }
    | INPUT SEQUENCE                { $$.node = sortInputSequence($1.token, $2.token); }
    ;

opt_sort_direction
    : ASC                           { $$ = $1; }
    | DESC                          { $$ = $1; }
    | USING comparison_operator     { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_nulls_order
    : NULLS FIRST                   { $$.clause = nullsOrder(1, $1.token, $2.token); }
    | NULLS LAST                    { $$.clause = nullsOrder(2, $1.token, $2.token); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* FOR UPDATE OF ..., FOR READ ONLY, OPTIMIZE FOR n ROWS and WITH UR|CS|RS|RR after a query, in
 * any order. */
query_trailer_clause_list
    : query_trailer_clause          { $$.list = yaccmakeList1($1.node, false); }
    | query_trailer_clause_list query_trailer_clause
                                    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

query_trailer_clause
    : for_update_clause             { $$ = $1; }
    | optimize_for_clause           { $$ = $1; }
    | isolation_clause              { $$ = $1; }
    ;

for_update_clause
    : FOR UPDATE OF for_update_column_list opt_wait
                                    { $$.node = forUpdate(1, $4.list, $5.clause, {$1.token, $2.token, $3.token}); }
    | FOR READ ONLY                 { $$.node = forUpdate(2, nullptr, nullptr, {$1.token, $2.token, $3.token}); }
    | FOR FETCH ONLY                { $$.node = forUpdate(2, nullptr, nullptr, {$1.token, $2.token, $3.token}); }
    ;

for_update_column_list
    : object_name                   { $$.list = yaccmakeList1($1.nameNode, false); }
    | for_update_column_list ',' object_name
                                    { $3.nameNode->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.nameNode, false); }
    ;

opt_wait
    : WAIT integer_literal          { $$.clause = lockWait($1.token, $2.token); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

optimize_for_clause
    : OPTIMIZE FOR integer_literal row_or_rows
                                    { $$.node = tokenClause({$1.token, $2.token, $3.token, $4.token}); }
    ;

isolation_clause
    : TOK_WITH_ISOLATION isolation_level
                                    { $$.node = tokenClause({$1.token, $2.token}); }
    | TOK_WITH_ISOLATION isolation_level USE AND KEEP lock_kind LOCKS
                                    { $$.node = tokenClause({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token}); }
    ;

isolation_level
    : RR                            { $$ = $1; }
    | RS                            { $$ = $1; }
    | CS                            { $$ = $1; }
    | UR                            { $$ = $1; }
    ;

lock_kind
    : SHARE                         { $$ = $1; }
    | UPDATE                        { $$ = $1; }
    | EXCLUSIVE                     { $$ = $1; }
    ;

/* Query block clauses --------------------------------------------------------------------- */

opt_distinct
    : DISTINCT                      { $$.node = distinct(dtDistinct, $1.token); }
    | ALL                           { $$.node = distinct(dtAll, $1.token); }
    | /* empty */                   { $$.node = distinct(dtNone, nullptr); }
    ;

opt_into_clause
    : INTO expr_list                { $$.clause = clause(); $$.clause->GetRawTokens()->Add($1.token); $$.clause->Node5 = $2.list; }
    | /* empty */                   { $$.clause = clause(); }
    ;

from_clause
    : FROM table_reference_list     { $$.clause = clause(); $$.clause->GetRawTokens()->Add($1.token); $$.clause->Node5 = $2.list; }
    ;

table_reference_list
    : table_reference               { $$.list = yaccmakeList1($1.node, false); }
    | table_reference_list ',' table_reference
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

opt_where_clause
    : WHERE expr                    { $$.clause = clause(); $$.clause->GetRawTokens()->Add($1.token); $$.clause->Node1 = $2.node; }
    | WHERE CURRENT OF expr         { $$.clause = clause(); for (TSourceToken* t : {$1.token, $2.token, $3.token}) $$.clause->GetRawTokens()->Add(t); $$.clause->Node1 = $4.node; }
    | /* empty */                   { $$.clause = clause(); }
    ;

/* The pair holder: Node1 the GROUP BY holder (an empty one when neither clause is written, none
 * after HAVING alone), Node2 the HAVING holder (always). */
opt_group_by_having
    : GROUP BY group_by_item_list   { $$.clause = groupHaving(groupBy($1.token, $2.token, $3.list), nullptr, nullptr); }
    | GROUP BY group_by_item_list HAVING expr
                                    { $$.clause = groupHaving(groupBy($1.token, $2.token, $3.list), $4.token, $5.node); }
    | HAVING expr GROUP BY group_by_item_list
                                    { $$.clause = groupHaving(groupBy($3.token, $4.token, $5.list), $1.token, $2.node); }
    | HAVING expr                   { $$.clause = groupHaving(nullptr, $1.token, $2.node); }
    | /* empty */                   { $$.clause = groupHaving(clause(), nullptr, nullptr); }
    ;

group_by_item_list
    : group_by_item                 { $$.list = yaccmakeList1($1.node, false); }
    | group_by_item_list ',' group_by_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

group_by_item
    : expr                          { $$.node = groupByItem($1.node); }
    | rollup_cube                   { $$.node = groupByItem($1.node); }
    | grouping_sets                 { $$.node = groupByItem($1.node); }
    ;

/* ROLLUP ( ... ), CUBE ( ... ) and GROUPING SETS ( ... ): an expression of their kind over a
 * parenthesis expression of the elements. */
rollup_cube
    : ROLLUP '(' grouping_element_list ')'
                                    { $$.node = groupingExpr(Expr_Rollup, $1.token, nullptr, $2.token, $3.list, $4.token); }
    | CUBE '(' grouping_element_list ')'
                                    { $$.node = groupingExpr(Expr_Cube, $1.token, nullptr, $2.token, $3.list, $4.token); }
    ;

grouping_sets
    : GROUPING SETS '(' grouping_element_list ')'
                                    { $$.node = groupingExpr(Expr_GroupingSets, $1.token, $2.token, $3.token, $4.list, $5.token); }
    ;

grouping_element_list
    : grouping_element              { $$.list = yaccmakeList1($1.node, false); }
    | grouping_element_list ',' grouping_element
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

grouping_element
    : simple_expr                   { $$ = $1; }
    | rollup_cube                   { $$ = $1; }
    | '(' row_value_list ')'        { $$.node = parenthesis($1.token, $2.list, $3.token); }
    | '(' ')'                       { $$.node = parenthesis($1.token, static_cast<TKx_Node*>(nullptr), $2.token); }
    ;

/* FROM and joins -------------------------------------------------------------------------- */

/* The rows an INSERT, UPDATE or DELETE changed, as a table: FINAL or NEW TABLE of an INSERT or
 * UPDATE, OLD TABLE of an UPDATE or DELETE. */
data_change_table_reference
    : FINAL TABLE '(' insert_statement ')'
                                    { $$.node = dataChangeRef(dctrInsert, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | NEW TABLE '(' insert_statement ')'
                                    { $$.node = dataChangeRef(dctrInsert, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | FINAL TABLE '(' update_statement ')'
                                    { $$.node = dataChangeRef(dctrUpdate, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | NEW TABLE '(' update_statement ')'
                                    { $$.node = dataChangeRef(dctrUpdate, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | OLD TABLE '(' update_statement ')'
                                    { $$.node = dataChangeRef(dctrUpdate, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | OLD TABLE '(' delete_statement ')'
                                    { $$.node = dataChangeRef(dctrDelete, $1.token, $2.token, $3.token, $4.node, $5.token); }
    ;

table_reference
    : object_name opt_tablesample_clause
                                    { $$.node = tableRef($1.nameNode, nullptr, $2.node); }
    | object_name correlation_clause opt_tablesample_clause
                                    { $$.node = tableRef($1.nameNode, $2.node, $3.node); }
    | CASE opt_tablesample_clause   { $$.node = tableRef(attr($1.token), nullptr, $2.node); }
    | CASE correlation_clause opt_tablesample_clause
                                    { $$.node = tableRef(attr($1.token), $2.node, $3.node); }
    | parenthesized_query           { $$.node = tableRef($1.node, nullptr, nullptr); }
    | parenthesized_query correlation_clause
                                    { $$.node = tableRef($1.node, $2.node, nullptr); }
    | joined_table                  { $$ = $1; }
    | '(' joined_table ')' correlation_clause
                                    { $$.node = nestedJoin($1.token, $2.node, $3.token, $4.node); }
    | data_change_table_reference opt_correlation_clause
                                    { $$.node = tableRef($1.node, $2.node, nullptr); }
    | TABLE '(' query_expression ')' opt_correlation_clause
                                    { $$.node = tableFunction($1.token, $2.token, $3.node, $4.token, $5.node); }
    | TABLE '(' expr ')' opt_correlation_clause
                                    { $$.node = tableFunction($1.token, $2.token, $3.node, $4.token, $5.node); }
    | ONLY '(' object_name ')' opt_correlation_clause
                                    { $$.node = tableFunction($1.token, $2.token, $3.nameNode, $4.token, $5.node); }
    | OUTER '(' object_name ')' opt_correlation_clause
                                    { $$.node = tableFunction($1.token, $2.token, $3.nameNode, $4.token, $5.node); }
    ;

opt_tablesample_clause
    : TABLESAMPLE BERNOULLI '(' expr ')' opt_repeatable
                                    { $$.node = tableSample($1.token, $2.token, nullptr, $3.token, $4.node, $5.token, $6.clause); }
    | TABLESAMPLE SYSTEM '(' expr ')' opt_repeatable
                                    { $$.node = tableSample($1.token, nullptr, $2.token, $3.token, $4.node, $5.token, $6.clause); }
    | /* empty */                   { $$.node = nullptr; }
    ;

opt_repeatable
    : REPEATABLE '(' expr ')'       { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Token2 = $2.token; $$.clause->Node1 = $3.node; $$.clause->Token3 = $4.token; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* A join takes its kind words in a holder (Int1 the join type); its own raw tokens are the
 * words that connect the operands: JOIN, or CROSS JOIN, NATURAL JOIN. */
joined_table
    : '(' joined_table ')'          { $$.node = nestedJoin($1.token, $2.node, $3.token, nullptr); }
    | table_reference CROSS JOIN table_reference
                                    { $$.node = wordJoin(JOIN_CROSS, $2.token, $3.token, $1.node, $4.node); }
    | table_reference NATURAL JOIN table_reference
                                    { $$.node = wordJoin(JOIN_NATURAL, $2.token, $3.token, $1.node, $4.node); }
    | table_reference JOIN table_reference join_condition
                                    { $$.node = joinExpr(nullptr, $2.token, $1.node, $3.node, $4.node); }
    | table_reference join_type JOIN table_reference join_condition
                                    { $$.node = joinExpr($2.clause, $3.token, $1.node, $4.node, $5.node); }
    ;

join_type
    : INNER                         { $$.clause = joinKind(JOIN_INNER, $1.token, nullptr); }
    | LEFT                          { $$.clause = joinKind(JOIN_LEFT, $1.token, nullptr); }
    | LEFT OUTER                    { $$.clause = joinKind(JOIN_LEFTOUTER, $1.token, $2.token); }
    | RIGHT                         { $$.clause = joinKind(JOIN_RIGHT, $1.token, nullptr); }
    | RIGHT OUTER                   { $$.clause = joinKind(JOIN_RIGHTOUTER, $1.token, $2.token); }
    | FULL                          { $$.clause = joinKind(JOIN_FULL, $1.token, nullptr); }
    | FULL OUTER                    { $$.clause = joinKind(JOIN_FULLOUTER, $1.token, $2.token); }
    ;

join_condition
    : ON expr                       { $$.node = joinOn($1.token, $2.node); }
    | USING '(' name_list ')'       { $$.node = joinUsing($1.token, $2.token, $3.list, $4.token); }
    ;

/* Correlation names: AS name, AS 'name', name or 'name', each with an optional column list. */
opt_correlation_clause
    : correlation_clause            { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

correlation_clause
    : correlation_head              { $$ = $1; }
    | correlation_head '(' name_list ')'
                                    { $$.node = columnAlias($1.node, $2.token, $3.list, $4.token); }
    ;

correlation_head
    : AS string_literal             { $$.node = alias($1.token, $2.token); }
    | AS dotted_name                { $$.node = dottedAlias($1.token, $2.list); }
    | correlation_name              { $$.node = alias(nullptr, $1.token); }
    | string_literal                { $$.node = alias(nullptr, $1.token); }
    ;

dotted_name
    : alias_name_part               { $$.list = yaccmakeList1($1.token, false); }
    | dotted_name '.' alias_name_part
                                    { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    ;

name_list
    : plain_name                    { $$.list = yaccmakeList1($1.token, false); }
    | name_list ',' plain_name      { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    ;

/* Select items ----------------------------------------------------------------------------- */

select_item_list
    : select_item                   { $$.list = yaccmakeList1($1.node, false); }
    | select_item_list ',' select_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

select_item
    : select_expr select_alias      { $$.node = resTarget($1.node, $2.node); }
    | select_expr                   { $$.node = resTarget($1.node, nullptr); }
    | '*'                           { $$.node = resTarget(yaccmakeAttrExprFromColId($1.token), nullptr); }
    ;

select_alias
    : AS string_literal             { $$.node = alias($1.token, $2.token); }
    | AS dotted_name                { $$.node = dottedAlias($1.token, $2.list); }
    | dotted_name                   { $$.node = dottedAlias(nullptr, $1.list); }
    ;

/* Expressions -----------------------------------------------------------------------------
 * expr is the full expression and search condition; simple_expr (the bounds of BETWEEN and the
 * grouping elements) has arithmetic and comparisons only; select_expr (select items and the
 * single operand of IN) has no %, ^, postfix operators or predicates, and reads "=" as an
 * assignment. */
expr
    : primary_expr                  { $$ = $1; }
    | row_value_predicate           { $$ = $1; }
    | expr '+' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '-' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '*' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '/' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '%' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '^' expr                 { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | '+' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' expr %prec PREC_UNARY     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '%' expr %prec '%'            { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '^' expr %prec '^'            { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | expr '<' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '>' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '=' expr                 { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr TOK_COMPARE_OP expr      { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr TOK_OPERATOR expr        { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | TOK_OPERATOR expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | expr '%' %prec '%'            { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | expr '^' %prec '^'            { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | expr TOK_OPERATOR %prec TOK_OPERATOR
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, nullptr); }
    | expr CONCAT expr              { $$.node = yaccmakeA_Expr(Expr_Other, $2.token, $1.node, $3.node); }
    | expr SELECTIVITY integer_literal
                                    { $$.node = yaccmakeA_Expr(Expr_Other, $2.token, $1.node, constant($3.token, T_Integer)); }
    | expr SELECTIVITY float_literal
                                    { $$.node = yaccmakeA_Expr(Expr_Other, $2.token, $1.node, constant($3.token, T_Float)); }
    | expr AT TIME ZONE primary_expr
                                    { $$.node = exprWithRaw(Expr_AtTimeZone, $2.token, $1.node, $5.node, {$2.token, $3.token, $4.token}); }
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
    | expr BETWEEN simple_expr AND simple_expr %prec BETWEEN
                                    { $$.node = yaccmakeA_Expr(Expr_Between, $2.token, $1.node, yaccmakeA_Expr(Expr_BetweenTo, $4.token, $3.node, $5.node)); }
    | expr NOT BETWEEN simple_expr AND simple_expr %prec BETWEEN
                                    { $$.node = exprWithRaw(Expr_NotBetween, $2.token, $1.node, yaccmakeA_Expr(Expr_BetweenTo, $5.token, $4.node, $6.node), {$2.token, $3.token}); }
    | expr IN_KW in_operand            { $$.node = yaccmakeA_Expr(Expr_In, $2.token, $1.node, $3.node); }
    | expr NOT IN_KW in_operand %prec IN_KW
                                    { $$.node = exprWithRaw(Expr_NotIn, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | expr comparison_operator quantifier parenthesized_query
                                    { $$.node = quantified($1.node, $2.token, $3.clause, yaccmakeA_Expr(Expr_subquery, nullptr, $4.node, nullptr)); }
    | expr comparison_operator quantifier '(' expr ')'
                                    { $$.node = quantified($1.node, $2.token, $3.clause, parenthesis($4.token, $5.node, $6.token)); }
    | expr comparison_operator quantifier '(' row_value_list ')'
                                    { $$.node = quantified($1.node, $2.token, $3.clause, parenthesis($4.token, $5.list, $6.token)); }
    | expr TOK_OUTER_JOIN           { $$.node = yaccmakeA_Expr(Expr_OuterJoin, $2.token, $1.node, nullptr); }
    | expr IS OF '(' type_name_list ')'
                                    { $$.node = isOfType($1.node, {$2.token, $3.token}, $4.token, $5.list, $6.token); }
    | expr IS OF DYNAMIC TYPE '(' type_name_list ')'
                                    { $$.node = isOfType($1.node, {$2.token, $3.token, $4.token, $5.token}, $6.token, $7.list, $8.token); }
    | expr IS NOT OF '(' type_name_list ')'
                                    { $$.node = isOfType($1.node, {$2.token, $3.token, $4.token}, $5.token, $6.list, $7.token); }
    | expr IS NOT OF DYNAMIC TYPE '(' type_name_list ')'
                                    { $$.node = isOfType($1.node, {$2.token, $3.token, $4.token, $5.token, $6.token}, $7.token, $8.list, $9.token); }
    ;

simple_expr
    : primary_expr                  { $$ = $1; }
    | simple_expr '+' simple_expr   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | simple_expr '-' simple_expr   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | simple_expr '*' simple_expr   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | simple_expr '/' simple_expr   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | simple_expr '%' simple_expr   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | simple_expr '^' simple_expr   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | '+' simple_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' simple_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '%' simple_expr %prec '%'     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '^' simple_expr %prec '^'     { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | simple_expr '<' simple_expr   { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | simple_expr '>' simple_expr   { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | simple_expr '=' simple_expr   { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | simple_expr TOK_COMPARE_OP simple_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | simple_expr TOK_OPERATOR simple_expr
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | TOK_OPERATOR simple_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | simple_expr '%' %prec '%'     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | simple_expr '^' %prec '^'     { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | simple_expr TOK_OPERATOR %prec TOK_OPERATOR
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, nullptr); }
    ;

select_expr
    : primary_expr                  { $$ = $1; }
    | '+' select_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' select_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | select_expr '+' select_expr   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | select_expr '-' select_expr   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | select_expr '*' select_expr   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | select_expr '/' select_expr   { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | select_expr '<' select_expr   { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | select_expr '>' select_expr   { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | select_expr TOK_COMPARE_OP select_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | select_expr '=' select_expr   { $$.node = yaccmakeA_Expr(Expr_Assign, $2.token, $1.node, $3.node); }
    | select_expr TOK_OPERATOR select_expr
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | TOK_OPERATOR select_expr %prec PREC_UNARY
                                    { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | select_expr CONCAT select_expr
                                    { $$.node = yaccmakeA_Expr(Expr_Other, $2.token, $1.node, $3.node); }
    ;

primary_expr
    : object_name                   { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, $1.nameNode, nullptr); }
    | constant                      { $$.node = yaccmakeA_Expr(Expr_Const, nullptr, $1.node, nullptr); }
    | '(' expr ')'                  { $$.node = parenthesis($1.token, $2.node, $3.token); }
    | CURSOR parenthesized_query    { $$.node = yaccmakeA_Expr(Expr_Cursor, $1.token, nullptr, $2.node); }
    | case_expr                     { $$ = $1; }
    | parenthesized_query           { $$.node = yaccmakeA_Expr(Expr_subquery, nullptr, $1.node, nullptr); }
    | EXISTS parenthesized_query    { $$.node = yaccmakeA_Expr(Expr_Exists, $1.token, nullptr, $2.node); }
    | function_call                 { $$.node = yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr); }
    | function_call duration_unit   { $$.node = labelledDuration(yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr), $2.token); }
    | constant duration_unit        { $$.node = labelledDuration(yaccmakeA_Expr(Expr_Const, nullptr, $1.node, nullptr), $2.token); }
    | object_name duration_unit     { $$.node = labelledDuration(yaccmakeA_Expr(Expr_Attr, nullptr, $1.nameNode, nullptr), $2.token); }
    | '(' expr ')' duration_unit    { $$.node = labelledDuration(parenthesis($1.token, $2.node, $3.token), $4.token); }
    | function_call '.' identifier  { $$.node = yaccmakeA_Expr(Expr_Other, $2.token, $1.node, constant($3.token, T_Ident)); }
    | function_call TOK_DOUBLE_DOT function_call
                                    { $$.node = yaccmakeA_Expr(Expr_Other, $2.token, $1.node, $3.node); }
    | '(' expr ')' TOK_DOUBLE_DOT identifier
                                    { $$.node = yaccmakeA_Expr(Expr_Other, $4.token, parenthesis($1.token, $2.node, $3.token), constant($5.token, T_Ident)); }
    | '(' expr ')' TOK_DOUBLE_DOT function_call
                                    { $$.node = yaccmakeA_Expr(Expr_Other, $4.token, parenthesis($1.token, $2.node, $3.token), $5.node); }
    | keyword_column_name           { $$.node = yaccmakeAttrExprFromColId($1.token); }
    ;

keyword_column_name
    : TYPE { $$ = $1; } | FULL { $$ = $1; } | LEFT { $$ = $1; } | GROUP { $$ = $1; }
    | YEAR { $$ = $1; } | DEFAULT { $$ = $1; } | YEARS { $$ = $1; } | DATA { $$ = $1; }
    | TABLE { $$ = $1; } | DAY { $$ = $1; }
    ;

in_operand
    : select_expr %prec IN_KW          { $$ = $1; }
    | '(' in_value_list ')'         { $$.node = parenthesis($1.token, $2.list, $3.token); }
    ;

in_value_list
    : expr                          { $$.list = yaccmakeList1($1.node, false); }
    | in_value_list ',' expr        { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

expr_list
    : expr                          { $$.list = yaccmakeList1($1.node, false); }
    | expr_list ',' expr            { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

row_value_list
    : expr_list ',' expr            { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

row_value_predicate
    : '(' row_value_list ')' IN_KW parenthesized_query
                                    { $$.node = yaccmakeA_Expr(Expr_In, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' row_value_list ')' NOT IN_KW parenthesized_query
                                    { $$.node = exprWithRaw(Expr_NotIn, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $6.node, nullptr), {$4.token, $5.token}); }
    | '(' row_value_list ')' comparison_operator parenthesized_query
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, $5.node, nullptr)); }
    | '(' row_value_list ')' comparison_operator quantifier parenthesized_query
                                    { $$.node = quantified(parenthesis($1.token, $2.list, $3.token), $4.token, $5.clause, yaccmakeA_Expr(Expr_subquery, nullptr, $6.node, nullptr)); }
    | '(' row_value_list ')' comparison_operator '(' row_value_list ')'
                                    { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), parenthesis($5.token, $6.list, $7.token)); }
    | '(' row_value_list ')' comparison_operator quantifier '(' row_value_list ')'
                                    { $$.node = quantified(parenthesis($1.token, $2.list, $3.token), $4.token, $5.clause, parenthesis($6.token, $7.list, $8.token)); }
    ;

quantifier
    : ANY                           { $$.clause = quantifier(1, $1.token); }
    | SOME                          { $$.clause = quantifier(2, $1.token); }
    | ALL                           { $$.clause = quantifier(3, $1.token); }
    ;

comparison_operator
    : TOK_COMPARE_OP { $$ = $1; } | TOK_OPERATOR { $$ = $1; }
    | '+' { $$ = $1; } | '-' { $$ = $1; } | '*' { $$ = $1; } | '/' { $$ = $1; } | '%' { $$ = $1; }
    | '^' { $$ = $1; } | '<' { $$ = $1; } | '>' { $$ = $1; } | '=' { $$ = $1; }
    ;

type_name_list
    : type_list_item                { $$.list = yaccmakeList1($1.node, false); }
    | type_name_list ',' type_list_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

type_list_item
    : data_type                     { $$.node = clause(); static_cast<TKx_DummyNode*>($$.node)->Node1 = $1.typeName; }
    | ONLY data_type                { $$.node = clause(); static_cast<TKx_DummyNode*>($$.node)->Token1 = $1.token; static_cast<TKx_DummyNode*>($$.node)->Node1 = $2.typeName; }
    ;

/* CASE [operand] WHEN ... THEN ... [ELSE ...] END */
case_expr
    : CASE opt_case_operand case_when_list opt_case_else END
                                    { $$.node = caseExpr($1.token, $2.node, $3.list, $4.clause, $5.token); }
    ;

opt_case_operand
    : expr                          { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

case_when_list
    : case_when                     { $$.list = yaccmakeList1($1.node, false); }
    | case_when_list case_when      { $$.list = yacclappend($1.list, $2.node, false); }
    ;

case_when
    : WHEN expr THEN expr           { $$.node = caseWhen($1.token, $2.node, $3.token, $4.node); }
    ;

opt_case_else
    : ELSE expr                     { $$.clause = clause(); $$.clause->Token1 = $1.token; $$.clause->Node1 = $2.node; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* Names ------------------------------------------------------------------------------------
 * FULL, LEFT, TYPE, IN, USER and CASE start a qualified name only when a separator follows; a
 * name may end in "*" (t.*, s.t.*). */
object_name
    : qualified_object_name         { $$ = $1; }
    | simple_name                   { $$.nameNode = attr($1.token); }
    ;

simple_name
    : identifier { $$ = $1; } | ORDER { $$ = $1; } | MICROSECONDS { $$ = $1; } | SECONDS { $$ = $1; }
    | HOURS { $$ = $1; } | DAYS { $$ = $1; } | MONTHS { $$ = $1; }
    ;

qualified_object_name
    : name_first_part name_separator name_part_list
                                    { $$.nameNode = attr($1.token, $2.token, $3.list); }
    ;

name_first_part
    : identifier { $$ = $1; } | FULL { $$ = $1; } | LEFT { $$ = $1; } | TYPE { $$ = $1; }
    | IN_KW { $$ = $1; } | USER { $$ = $1; } | CASE { $$ = $1; }
    ;

name_part_list
    : identifier                    { $$.list = yaccmakeList1($1.token, false); }
    | TYPE                          { $$.list = yaccmakeList1($1.token, false); }
    | FULL                          { $$.list = yaccmakeList1($1.token, false); }
    | LEFT                          { $$.list = yaccmakeList1($1.token, false); }
    | IN_KW                            { $$.list = yaccmakeList1($1.token, false); }
    | GROUP                         { $$.list = yaccmakeList1($1.token, false); }
    | '*'                           { $$.list = yaccmakeList1($1.token, false); }
    | name_part_list name_separator identifier
                                    { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    | name_part_list name_separator '*'
                                    { $3.token->SetSeparatorToken($2.token); $$.list = yacclappend($1.list, $3.token, false); }
    ;

name_separator
    : '.' { $$ = $1; } | TOK_DOUBLE_DOT { $$ = $1; } | TOK_ARROW { $$ = $1; }
    ;

/* Function calls and OLAP windows ---------------------------------------------------------- */

function_name
    : function_keyword              { $$.nameNode = keywordName($1.token); }
    | object_name                   { $$ = $1; }
    ;

function_call
    : special_function_call         { $$ = $1; }
    | function_name '(' ')' opt_over_clause
                                    { $$.node = call($1.nameNode, $2.token, nullptr, nullptr, $3.token, $4.node); }
    | function_name '(' expr_list ')' opt_over_clause
                                    { $$.node = call($1.nameNode, $2.token, nullptr, $3.list, $4.token, $5.node); }
    | function_name '(' ALL expr_list ')' opt_over_clause
                                    { $$.node = call($1.nameNode, $2.token, $3.token, $4.list, $5.token, $6.node); }
    | function_name '(' DISTINCT expr_list ')' opt_over_clause
                                    { $$.node = call($1.nameNode, $2.token, $3.token, $4.list, $5.token, $6.node); }
    | function_name '(' '*' ')' opt_over_clause
                                    { $$.node = call($1.nameNode, $2.token, $3.token, nullptr, $4.token, $5.node); }
    ;

opt_over_clause
    : OVER '(' opt_window_frame ')' { $$.node = over($1.token, $2.token, nullptr, nullptr, nullptr, nullptr, $3.clause, $4.token); }
    | OVER '(' PARTITION BY expr_list opt_window_frame ')'
                                    { $$.node = over($1.token, $2.token, $3.token, $4.token, $5.list, nullptr, $6.clause, $7.token); }
    | OVER '(' PARTITION BY expr_list order_by_clause opt_window_frame ')'
                                    { $$.node = over($1.token, $2.token, $3.token, $4.token, $5.list, $6.clause, $7.clause, $8.token); }
    | OVER '(' order_by_clause opt_window_frame ')'
                                    { $$.node = over($1.token, $2.token, nullptr, nullptr, nullptr, $3.clause, $4.clause, $5.token); }
    | /* empty */                   { $$.node = nullptr; }
    ;

/* ROWS | RANGE with one bound or BETWEEN two. */
opt_window_frame
    : ROWS frame_extent             { $$.clause = windowFrame($1.token, $2.clause); }
    | RANGE frame_extent            { $$.clause = windowFrame($1.token, $2.clause); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

frame_extent
    : UNBOUNDED PRECEDING           { $$.clause = frameWords({$1.token, $2.token}); }
    | integer_literal PRECEDING     { $$.clause = frameWords({$1.token, $2.token}); }
    | CURRENT ROW                   { $$.clause = frameWords({$1.token, $2.token}); }
    | UNBOUNDED FOLLOWING           { $$.clause = frameWords({$1.token, $2.token}); }
    | integer_literal FOLLOWING     { $$.clause = frameWords({$1.token, $2.token}); }
    | BETWEEN frame_start AND frame_end
                                    { $$.clause = frameBetween($1.token, $2.clause, $3.token, $4.clause); }
    ;

frame_start
    : UNBOUNDED PRECEDING           { $$.clause = frameWords({$1.token, $2.token}); }
    | integer_literal PRECEDING     { $$.clause = frameWords({$1.token, $2.token}); }
    | integer_literal FOLLOWING     { $$.clause = frameWords({$1.token, $2.token}); }
    | CURRENT ROW                   { $$.clause = frameWords({$1.token, $2.token}); }
    ;

frame_end
    : UNBOUNDED FOLLOWING           { $$.clause = frameWords({$1.token, $2.token}); }
    | integer_literal PRECEDING     { $$.clause = frameWords({$1.token, $2.token}); }
    | integer_literal FOLLOWING     { $$.clause = frameWords({$1.token, $2.token}); }
    | CURRENT ROW                   { $$.clause = frameWords({$1.token, $2.token}); }
    ;

/* EXTRACT, TRIM, CAST and TREAT. */
special_function_call
    : EXTRACT '(' extract_field FROM expr ')'
                                    { $$.node = extractCall($1.token, $2.token, $3.token, $4.token, $5.node, $6.token); }
    | EXTRACT '(' ')'               { $$.node = special($1.token, $2.token, fntExtract, $3.token); }
    | TRIM '(' BOTH trim_args ')'   { $$.node = trimCall($1.token, $2.token, $3.token, $4.node, $5.token); }
    | TRIM '(' LEADING trim_args ')'
                                    { $$.node = trimCall($1.token, $2.token, $3.token, $4.node, $5.token); }
    | TRIM '(' TRAILING trim_args ')'
                                    { $$.node = trimCall($1.token, $2.token, $3.token, $4.node, $5.token); }
    | TRIM '(' trim_args ')'        { $$.node = trimCall($1.token, $2.token, nullptr, $3.node, $4.token); }
    | CAST '(' expr AS data_type ')'
                                    { $$.node = castCall($1.token, fntCast, $2.token, $3.node, $4.token, $5.typeName, $6.token); }
    | TREAT '(' expr AS data_type ')'
                                    { $$.node = castCall($1.token, fntTreat, $2.token, $3.node, $4.token, $5.typeName, $6.token); }
    ;

extract_field
    : TOK_IDENT { $$ = $1; } | YEAR { $$ = $1; } | MONTH { $$ = $1; } | DAY { $$ = $1; }
    | HOUR { $$ = $1; } | MINUTE { $$ = $1; } | SECOND { $$ = $1; } | string_literal { $$ = $1; }
    | TOK_HOST_VARIABLE { $$ = $1; }
    ;

trim_args
    : expr FROM expr                { $$.node = yaccmakeA_Expr(Expr_Other, $2.token, $1.node, $3.node); }
    | expr                          { $$ = $1; }
    ;

/* Literals, constants and special registers ----------------------------------------------- */

integer_literal
    : TOK_INTEGER                   { $$ = $1; }
    ;

string_literal
    : TOK_STRING                    { $$ = $1; }
    ;

float_literal
    : TOK_NUMBER                    { $$ = $1; }
    ;

constant
    : integer_literal               { $$.node = constant($1.token, T_Integer); }
    | float_literal                 { $$.node = constant($1.token, T_Float); }
    | string_literal                { $$.node = constant($1.token, T_String); }
    | NULL_KW                       { $$.node = constant($1.token, T_Null); }
    | DATE string_literal           { $$.node = wordsConstant(T_OracleDate, $2.token, {$1.token, $2.token}); }
    | special_register              { $$ = $1; }
    | TOK_HOST_VARIABLE INDICATOR TOK_HOST_VARIABLE
                                    { $$.node = wordsConstant(T_BindV, nullptr, {$1.token, $2.token, $3.token}); }
    | TOK_HOST_VARIABLE TOK_HOST_VARIABLE
                                    { $$.node = wordsConstant(T_BindV, nullptr, {$1.token, $2.token}); }
    | NEXT VALUE FOR object_name    { $$.node = sequenceValue({$1.token, $2.token, $3.token}, $4.nameNode); }
    | NEXTVAL FOR object_name       { $$.node = sequenceValue({$1.token, $2.token}, $3.nameNode); }
    | PREVIOUS VALUE FOR object_name
                                    { $$.node = sequenceValue({$1.token, $2.token, $3.token}, $4.nameNode); }
    | PREVVAL FOR object_name       { $$.node = sequenceValue({$1.token, $2.token}, $3.nameNode); }
    ;

/* Special registers: every word is a raw token of the constant, the first its value token. */
special_register
    : CURRENT CLIENT_ACCTNG         { $$.node = register_({$1.token, $2.token}); }
    | CLIENT ACCTNG                 { $$.node = register_({$1.token, $2.token}); }
    | CURRENT CLIENT_APPLNAME       { $$.node = register_({$1.token, $2.token}); }
    | CLIENT APPLNAME               { $$.node = register_({$1.token, $2.token}); }
    | CURRENT CLIENT_USERID         { $$.node = register_({$1.token, $2.token}); }
    | CURRENT CLIENT_WRKSTNNAME     { $$.node = register_({$1.token, $2.token}); }
    | CLIENT WRKSTNNAME             { $$.node = register_({$1.token, $2.token}); }
    | CURRENT DATE                  { $$.node = register_({$1.token, $2.token}); }
    | CURRENT DBPARTITIONNUM        { $$.node = register_({$1.token, $2.token}); }
    | CURRENT DEFAULT TRANSFORM GROUP
                                    { $$.node = register_({$1.token, $2.token, $3.token, $4.token}); }
    | CURRENT DEGREE                { $$.node = register_({$1.token, $2.token}); }
    | CURRENT EXPLAIN MODE          { $$.node = register_({$1.token, $2.token, $3.token}); }
    | CURRENT EXPLAIN SNAPSHOT      { $$.node = register_({$1.token, $2.token, $3.token}); }
    | CURRENT ISOLATION             { $$.node = register_({$1.token, $2.token}); }
    | CURRENT LOCK TIMEOUT          { $$.node = register_({$1.token, $2.token, $3.token}); }
    | CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION
                                    { $$.node = register_({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | CURRENT PACKAGE PATH          { $$.node = register_({$1.token, $2.token, $3.token}); }
    | CURRENT PATH                  { $$.node = register_({$1.token, $2.token}); }
    | CURRENT QUERY OPTIMIZATION    { $$.node = register_({$1.token, $2.token, $3.token}); }
    | CURRENT REFRESH AGE           { $$.node = register_({$1.token, $2.token, $3.token}); }
    | CURRENT SCHEMA                { $$.node = register_({$1.token, $2.token}); }
    | CURRENT SERVER                { $$.node = register_({$1.token, $2.token}); }
    | CURRENT TIME                  { $$.node = register_({$1.token, $2.token}); }
    | CURRENT TIMESTAMP             { $$.node = register_({$1.token, $2.token}); }
    | CURRENT TIMEZONE              { $$.node = register_({$1.token, $2.token}); }
    | CURRENT USER                  { $$.node = register_({$1.token, $2.token}); }
    | CURRENT_PATH                  { $$.node = register_({$1.token}); }
    | CURRENT_SCHEMA                { $$.node = register_({$1.token}); }
    | CURRENT_SERVER                { $$.node = register_({$1.token}); }
    | CURRENT_TIME                  { $$.node = register_({$1.token}); }
    | CURRENT_TIMESTAMP             { $$.node = register_({$1.token}); }
    | CURRENT_TIMEZONE              { $$.node = register_({$1.token}); }
    | CURRENT_USER                  { $$.node = register_({$1.token}); }
    | SESSION_USER                  { $$.node = register_({$1.token}); }
    | USER                          { $$.node = register_({$1.token}); }
    | SYSTEM_USER                   { $$.node = register_({$1.token}); }
    ;

duration_unit
    : YEAR { $$ = $1; } | YEARS { $$ = $1; } | MONTH { $$ = $1; } | MONTHS { $$ = $1; }
    | DAY { $$ = $1; } | DAYS { $$ = $1; } | HOUR { $$ = $1; } | HOURS { $$ = $1; }
    | MINUTE { $$ = $1; } | MINUTES { $$ = $1; } | SECOND { $$ = $1; } | SECONDS { $$ = $1; }
    | MICROSECOND { $$ = $1; } | MICROSECONDS { $$ = $1; }
    ;

/* Data types ------------------------------------------------------------------------------- */

/* A type with its array suffix: INTEGER[] [10]. */
data_type
    : data_type_body opt_array_suffix
                                    { $$.typeName = $1.typeName; $$.typeName->ArrayBounds = $2.list; }
    ;

/* One dimension a bracket pair: "[" , the bound (none when unbounded), "]". */
opt_array_suffix
    : opt_array_suffix '[' ']'      { $$.list = arrayBound($1.list, $2.token, nullptr, $3.token); }
    | opt_array_suffix '[' integer_literal ']'
                                    { $$.list = arrayBound($1.list, $2.token, $3.token, $4.token); }
    | /* empty */                   { $$.list = nullptr; }
    ;

data_type_body
    : type_identifier               { $$.typeName = typeName(lfdGeneric, {$1.token}); }
    | SMALLINT                      { $$.typeName = typeName(lfdSmallint, {$1.token}); }
    | INTEGER                       { $$.typeName = typeName(lfdInteger, {$1.token}); }
    | INT_KW                           { $$.typeName = typeName(lfdInt, {$1.token}); }
    | BIGINT                        { $$.typeName = typeName(lfdBigInt, {$1.token}); }
    | FLOAT opt_length              { $$.typeName = sizedType(typeName(lfdFloat, {$1.token}), $2.clause); }
    | REAL opt_precision_scale      { $$.typeName = sizedType(typeName(lfdReal, {$1.token}), $2.clause); }
    | DOUBLE PRECISION              { $$.typeName = typeName(lfdDoublePrecision, {$1.token, $2.token}); }
    | DECIMAL opt_precision_scale   { $$.typeName = sizedType(typeName(lfddecimal, {$1.token}), $2.clause); }
    | DEC opt_precision_scale       { $$.typeName = sizedType(typeName(lfddecimal, {$1.token}), $2.clause); }
    | NUMERIC opt_precision_scale   { $$.typeName = sizedType(typeName(lfdNumeric, {$1.token}), $2.clause); }
    | NUM opt_precision_scale       { $$.typeName = sizedType(typeName(lfdNumeric, {$1.token}), $2.clause); }
    | CHARACTER opt_length opt_for_bit_data
                                    { $$.typeName = bitData(sizedType(typeName(lfdCharacter, {$1.token}), $2.clause), $3.clause); }
    | CHAR_KW opt_length opt_for_bit_data
                                    { $$.typeName = bitData(sizedType(typeName(lfdChar, {$1.token}), $2.clause), $3.clause); }
    | CHARACTER VARYING type_length opt_for_bit_data
                                    { $$.typeName = bitData(varying(sizedType(typeName(lfdCharacter, {$1.token}), $3.clause), $2.token), $4.clause); }
    | CHAR_KW VARYING type_length opt_for_bit_data
                                    { $$.typeName = bitData(varying(sizedType(typeName(lfdChar, {$1.token}), $3.clause), $2.token), $4.clause); }
    | VARCHAR type_length opt_for_bit_data
                                    { $$.typeName = bitData(sizedType(typeName(lfdVarchar, {$1.token}), $2.clause), $3.clause); }
    | LONG VARCHAR opt_for_bit_data { $$.typeName = bitData(typeName(lfdlongvarchar, {$1.token, $2.token}), $3.clause); }
    | CHARACTER LARGE OBJECT opt_lob_length
                                    { $$.typeName = sizedType(typeName(lfdCharacter, {$1.token, $2.token, $3.token}), $4.clause); }
    | CHAR_KW LARGE OBJECT opt_lob_length
                                    { $$.typeName = sizedType(typeName(lfdChar, {$1.token, $2.token, $3.token}), $4.clause); }
    | DATE                          { $$.typeName = typeName(lfdDate, {$1.token}); }
    | TIME                          { $$.typeName = typeName(lfdTime, {$1.token}); }
    | TIMESTAMP opt_length          { $$.typeName = sizedType(typeName(lfdTimeStamp, {$1.token}), $2.clause); }
    | BLOB opt_lob_length           { $$.typeName = sizedType(typeName(lfdBlob, {$1.token}), $2.clause); }
    | CLOB opt_lob_length           { $$.typeName = sizedType(typeName(lfdClob, {$1.token}), $2.clause); }
    | DBCLOB opt_lob_length         { $$.typeName = sizedType(typeName(lfddbclob, {$1.token}), $2.clause); }
    | BINARY LARGE OBJECT opt_lob_length
                                    { $$.typeName = sizedType(typeName(lfdBinarylargeobject, {$1.token, $2.token, $3.token}), $4.clause); }
    | GRAPHIC opt_length            { $$.typeName = sizedType(typeName(lfdGraphic, {$1.token}), $2.clause); }
    | VARGRAPHIC type_length        { $$.typeName = sizedType(typeName(lfdVarGraphic, {$1.token}), $2.clause); }
    | LONG VARGRAPHIC               { $$.typeName = typeName(lfdlongvargraphic, {$1.token, $2.token}); }
    | DATALINK opt_length           { $$.typeName = sizedType(typeName(lfdDatalink, {$1.token}), $2.clause); }
    ;

type_length
    : '(' integer_literal ')'       { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    ;

opt_length
    : type_length                   { $$ = $1; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

opt_precision_scale
    : '(' integer_literal ',' integer_literal ')'
                                    { $$.clause = tokenClause({$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | type_length                   { $$ = $1; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* A LOB length with its unit word: CLOB(2 M) keeps M. */
opt_lob_length
    : type_length                   { $$ = $1; }
    | '(' integer_literal identifier ')'
                                    { $$.clause = tokenClause({$1.token, $2.token, $4.token}); $$.clause->Token6 = $3.token; }
    | /* empty */                   { $$.clause = nullptr; }
    ;

opt_for_bit_data
    : FOR BIT DATA                  { $$.clause = tokenClause({$1.token, $2.token, $3.token}); }
    | /* empty */                   { $$.clause = nullptr; }
    ;

/* Identifier classes -----------------------------------------------------------------------
 * Which words a name position accepts: identifier for plain names, wider classes for aliases. */
identifier
    : TOK_IDENT { $$ = $1; } | nonreserved_keyword { $$ = $1; readAsName($1.token); } | type_keyword { $$ = $1; }
    | INT_KW { $$ = $1; } | DATE { $$ = $1; } | TOK_HOST_VARIABLE { $$ = $1; }
    ;

plain_name
    : identifier { $$ = $1; } | YEAR { $$ = $1; } | MICROSECONDS { $$ = $1; } | SECONDS { $$ = $1; }
    | HOURS { $$ = $1; } | DAYS { $$ = $1; } | MONTHS { $$ = $1; }
    ;

alias_name_part
    : TOK_IDENT { $$ = $1; } | nonreserved_keyword { $$ = $1; readAsName($1.token); } | type_keyword { $$ = $1; }
    | function_keyword { $$ = $1; } | alias_only_keyword { $$ = $1; } | OUT_KW { $$ = $1; }
    | INOUT { $$ = $1; } | IN_KW { $$ = $1; } | DATE { $$ = $1; } | MICROSECONDS { $$ = $1; }
    | SECONDS { $$ = $1; } | HOURS { $$ = $1; } | DAYS { $$ = $1; } | MONTHS { $$ = $1; }
    | CASE { $$ = $1; }
    ;

correlation_name
    : TOK_IDENT { $$ = $1; } | nonreserved_keyword { $$ = $1; readAsName($1.token); } | type_keyword { $$ = $1; }
    | INT_KW { $$ = $1; } | DATE { $$ = $1; } | TOK_HOST_VARIABLE { $$ = $1; } | OUT_KW { $$ = $1; }
    | INOUT { $$ = $1; } | CASE { $$ = $1; }
    ;

type_identifier
    : TOK_IDENT { $$ = $1; } | nonreserved_keyword { $$ = $1; readAsName($1.token); } | TOK_HOST_VARIABLE { $$ = $1; }
    ;

/* Keyword lists (alphabetical): words the grammar accepts where it expects a name. */
nonreserved_keyword
    : ACCTNG { $$ = $1; } | ACTION { $$ = $1; } | AFTER { $$ = $1; } | AGE { $$ = $1; }
    | ALLOW { $$ = $1; } | ALWAYS { $$ = $1; } | APPEND { $$ = $1; } | APPLNAME { $$ = $1; }
    | ASCII { $$ = $1; } | AT { $$ = $1; } | ATOMIC { $$ = $1; } | BEFORE { $$ = $1; }
    | BERNOULLI { $$ = $1; } | BINARY { $$ = $1; } | BIT { $$ = $1; } | BLOCKED { $$ = $1; }
    | BOTH { $$ = $1; } | BUILD { $$ = $1; } | BY { $$ = $1; } | CACHE { $$ = $1; }
    | CALL { $$ = $1; } | CALLED { $$ = $1; } | CALLER { $$ = $1; } | CAPTURE { $$ = $1; }
    | CARDINALITY { $$ = $1; } | CCSID { $$ = $1; } | CHANGES { $$ = $1; } | CLIENT { $$ = $1; }
    | CLIENT_ACCTNG { $$ = $1; } | CLIENT_APPLNAME { $$ = $1; } | CLIENT_USERID { $$ = $1; }
    | CLIENT_WRKSTNNAME { $$ = $1; } | CLOSE { $$ = $1; } | COLUMNS { $$ = $1; }
    | COMMENT { $$ = $1; } | COMMIT { $$ = $1; } | COMPACT { $$ = $1; } | COMPRESS { $$ = $1; }
    | COMPRESSION { $$ = $1; } | CONCAT { $$ = $1; } | CONSTRAINTS { $$ = $1; }
    | CONTAINS { $$ = $1; } | CONTROL { $$ = $1; } | CUBE { $$ = $1; } | CYCLE { $$ = $1; }
    | DB { $$ = $1; } | DB2GENERAL { $$ = $1; } | DB2OPTIONS { $$ = $1; } | DB2SQL { $$ = $1; }
    | DBINFO { $$ = $1; } | DBPARTITIONNUM { $$ = $1; } | DEACTIVATE { $$ = $1; }
    | DEFERRED { $$ = $1; } | DEGREE { $$ = $1; } | DESCRIPTOR { $$ = $1; }
    | DETERMINED { $$ = $1; } | DETERMINISTIC { $$ = $1; } | DIMENSIONS { $$ = $1; }
    | DISABLE { $$ = $1; } | DISALLOW { $$ = $1; } | DISPATCH { $$ = $1; } | DOUBLE { $$ = $1; }
    | DYNAMIC { $$ = $1; } | EACH { $$ = $1; } | ELSEIF { $$ = $1; } | EMPTY { $$ = $1; }
    | ENABLE { $$ = $1; } | ENDING { $$ = $1; } | ENFORCED { $$ = $1; } | ESCAPE { $$ = $1; }
    | EXACT { $$ = $1; } | EXCLUSIVE { $$ = $1; } | EXECUTE { $$ = $1; } | EXECUTION { $$ = $1; }
    | EXIT { $$ = $1; } | EXPLAIN { $$ = $1; } | EXPRESSION { $$ = $1; } | EXTENSION { $$ = $1; }
    | EXTERNAL { $$ = $1; } | EXTRACT { $$ = $1; } | FEDERATED_TOOL { $$ = $1; }
    | FENCED { $$ = $1; } | FILE { $$ = $1; } | FILTER { $$ = $1; } | FINAL { $$ = $1; }
    | FIRST { $$ = $1; } | FORCE { $$ = $1; } | FOUND { $$ = $1; } | FREE { $$ = $1; }
    | FS { $$ = $1; } | FUNCTION { $$ = $1; } | GENERAL { $$ = $1; } | GENERATED { $$ = $1; }
    | GO { $$ = $1; } | GROUPING { $$ = $1; } | HANDLER { $$ = $1; } | HASH { $$ = $1; }
    | HASHING { $$ = $1; } | HOLD { $$ = $1; } | IDENTITY { $$ = $1; } | IF { $$ = $1; }
    | IGNORE { $$ = $1; } | IMMEDIATE { $$ = $1; } | INCLUDE { $$ = $1; } | INCREMENT { $$ = $1; }
    | INDICATOR { $$ = $1; } | INF { $$ = $1; } | INHERIT { $$ = $1; } | INITIALLY { $$ = $1; }
    | INLINE { $$ = $1; } | INPUT { $$ = $1; } | INSERT { $$ = $1; } | INSTEAD { $$ = $1; }
    | INTEGRITY { $$ = $1; } | INVALIDATE { $$ = $1; } | ISOLATION { $$ = $1; }
    | ITERATE { $$ = $1; } | JAVA { $$ = $1; } | KEEP { $$ = $1; } | KEY { $$ = $1; }
    | LABEL { $$ = $1; } | LANGUAGE { $$ = $1; } | LARGE { $$ = $1; } | LAST { $$ = $1; }
    | LEADING { $$ = $1; } | LEAVE { $$ = $1; } | LENGTH { $$ = $1; } | LEVEL { $$ = $1; }
    | LINK { $$ = $1; } | LINKTYPE { $$ = $1; } | LOCATOR { $$ = $1; } | LOCK { $$ = $1; }
    | LOCKS { $$ = $1; } | LOCKSIZE { $$ = $1; } | LOG { $$ = $1; } | LOGGED { $$ = $1; }
    | LONGVAR { $$ = $1; } | MAIN { $$ = $1; } | MAINTAINED { $$ = $1; } | MATCHED { $$ = $1; }
    | MAX { $$ = $1; } | MAXVALUE { $$ = $1; } | MERGE { $$ = $1; } | MESSAGE_TEXT { $$ = $1; }
    | MIN { $$ = $1; } | MINVALUE { $$ = $1; } | MODE { $$ = $1; } | MODIFIES { $$ = $1; }
    | MONTH { $$ = $1; } | NAME { $$ = $1; } | NEW { $$ = $1; } | NEW_TABLE { $$ = $1; }
    | NEXT { $$ = $1; } | NEXTVAL { $$ = $1; } | NO { $$ = $1; } | NONE { $$ = $1; }
    | NULLS { $$ = $1; } | OBJECT { $$ = $1; } | OF { $$ = $1; } | OLD { $$ = $1; }
    | OLD_TABLE { $$ = $1; } | OPTION { $$ = $1; } | OPTIONS { $$ = $1; } | ORGANIZE { $$ = $1; }
    | OVERFLOW_KW { $$ = $1; } | PACKAGE { $$ = $1; } | PARALLEL { $$ = $1; } | PARAMETER { $$ = $1; }
    | PART { $$ = $1; } | PARTITION { $$ = $1; } | PARTITIONING { $$ = $1; } | PATH { $$ = $1; }
    | PCTFREE { $$ = $1; } | PERMISSION { $$ = $1; } | PRECISION { $$ = $1; }
    | PREDICATES { $$ = $1; } | PREPARE { $$ = $1; } | PRESERVE { $$ = $1; } | PREVIOUS { $$ = $1; }
    | PREVVAL { $$ = $1; } | PROGRAM { $$ = $1; } | PROPAGATE { $$ = $1; } | QUERY { $$ = $1; }
    | RANGE { $$ = $1; } | READ { $$ = $1; } | READS { $$ = $1; } | RECOVERY { $$ = $1; }
    | REFERENCES { $$ = $1; } | REFERENCING { $$ = $1; } | REFRESH { $$ = $1; }
    | REGISTERS { $$ = $1; } | RELEASE { $$ = $1; } | REPEAT { $$ = $1; } | REPEATABLE { $$ = $1; }
    | REPLACE { $$ = $1; } | REPLICATED { $$ = $1; } | REQUEST { $$ = $1; } | REQUIRING { $$ = $1; }
    | RESIGNAL { $$ = $1; } | RESTORE { $$ = $1; } | RESTRICT { $$ = $1; } | RESULT { $$ = $1; }
    | RETURNS { $$ = $1; } | ROLLBACK { $$ = $1; } | ROLLUP { $$ = $1; } | ROWS { $$ = $1; }
    | SAFE { $$ = $1; } | SCHEMA { $$ = $1; } | SCRATCHPAD { $$ = $1; } | SEARCH { $$ = $1; }
    | SELECTIVITY { $$ = $1; } | SEQUENCE { $$ = $1; } | SERVER { $$ = $1; } | SESSION { $$ = $1; }
    | SETS { $$ = $1; } | SHARE { $$ = $1; } | SIGNAL { $$ = $1; } | SNAPSHOT { $$ = $1; }
    | SOURCE { $$ = $1; } | SPECIAL { $$ = $1; } | SQL { $$ = $1; } | SQLSTATE { $$ = $1; }
    | STARTING { $$ = $1; } | STATIC { $$ = $1; } | STYLE { $$ = $1; } | SUB { $$ = $1; }
    | SYSTEM { $$ = $1; } | TABLESAMPLE { $$ = $1; } | TABLESPACE { $$ = $1; }
    | TEMPLATE { $$ = $1; } | TERMINATE { $$ = $1; } | THEN { $$ = $1; } | THREADSAFE { $$ = $1; }
    | TIMEOUT { $$ = $1; } | TIMEZONE { $$ = $1; } | TOKEN { $$ = $1; } | TRAILING { $$ = $1; }
    | TRANSFORM { $$ = $1; } | TREAT { $$ = $1; } | TRIGGER { $$ = $1; } | TRIM { $$ = $1; }
    | TYPES { $$ = $1; } | UNICODE { $$ = $1; } | UNLINK { $$ = $1; } | UNTIL { $$ = $1; }
    | URL { $$ = $1; } | USE { $$ = $1; } | VALIDATE { $$ = $1; } | VALUE { $$ = $1; }
    | VARIANT { $$ = $1; } | VARYING { $$ = $1; } | VIEW { $$ = $1; } | VOLATILE { $$ = $1; }
    | WAIT { $$ = $1; } | WITHOUT { $$ = $1; } | WORK { $$ = $1; } | WRITE { $$ = $1; }
    | WRKSTNNAME { $$ = $1; } | YES { $$ = $1; } | ZONE { $$ = $1; }
    ;

type_keyword
    : BIGINT { $$ = $1; } | CHAR_KW { $$ = $1; } | CHARACTER { $$ = $1; } | DATALINK { $$ = $1; }
    | DBCLOB { $$ = $1; } | DEC { $$ = $1; } | DECIMAL { $$ = $1; } | EXCEPTION { $$ = $1; }
    | FLOAT { $$ = $1; } | GRAPHIC { $$ = $1; } | INTEGER { $$ = $1; } | NUMERIC { $$ = $1; }
    | REAL { $$ = $1; } | ROW { $$ = $1; } | SMALLINT { $$ = $1; } | TIME { $$ = $1; }
    | TIMESTAMP { $$ = $1; } | VARCHAR { $$ = $1; } | VARGRAPHIC { $$ = $1; }
    ;

function_keyword
    : BETWEEN { $$ = $1; } | BLOB { $$ = $1; } | DAY { $$ = $1; } | FULL { $$ = $1; }
    | HOUR { $$ = $1; } | IS { $$ = $1; } | JOIN { $$ = $1; } | LEFT { $$ = $1; }
    | LIKE { $$ = $1; } | MICROSECOND { $$ = $1; } | MINUTE { $$ = $1; } | RIGHT { $$ = $1; }
    | SECOND { $$ = $1; } | YEAR { $$ = $1; }
    ;

alias_only_keyword
    : AS { $$ = $1; } | BEGIN { $$ = $1; } | CASCADE { $$ = $1; } | CAST { $$ = $1; }
    | CLOB { $$ = $1; } | CONSTRAINT { $$ = $1; } | CURSOR { $$ = $1; } | END { $$ = $1; }
    | EXISTS { $$ = $1; } | GROUP { $$ = $1; } | INNER { $$ = $1; } | INT_KW { $$ = $1; }
    | LOB { $$ = $1; } | ONLY { $$ = $1; } | OPEN { $$ = $1; } | PRIMARY { $$ = $1; }
    | RETURN { $$ = $1; } | SAVEPOINT { $$ = $1; } | SOME { $$ = $1; } | TYPE { $$ = $1; }
    | USING { $$ = $1; } | WHEN { $$ = $1; } | WHILE { $$ = $1; }
    ;
