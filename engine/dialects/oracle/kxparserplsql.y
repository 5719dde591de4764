/* The PL/SQL grammar of the Oracle dialect. The parser tables and the action routine are rebuilt
 * from this file by tools/lrgen; edit here. Terminals are the token names of oracle_keywords.txt
 * (shared with the Oracle SQL grammar); single characters stand for themselves. Terminals are
 * UPPER_CASE, nonterminals lower_snake_case, optional parts opt_x, lists x_list.
 *
 * One parse accepts one unit: an anonymous block or a top-level EXECUTE IMMEDIATE, each with its
 * ";"; a package or package body, procedure, function, trigger, object type, collection type or
 * type body, with or without a ";"; or nothing. Actions build nodes and record tokens only: the PL/SQL objects of
 * plsqlstatement.h and plsqlunits.h (statement objects through yaccmakestmtnode, the rest through yaccmakenode),
 * keyword tokens without a field of their own appended to the object's raw tokens in source
 * order. A SQL statement inside PL/SQL is not parsed here: the action of its first keyword
 * creates the statement object and make_stmt moves the rest of its tokens, through its ";",
 * into it; the Oracle SQL grammar parses it when the unit is bound.
 *
 * Value slots: names in attr, carriers of optional clauses in dummy (a carrier keeps its node
 * in Node1, its list in Node2, keywords in Token1..Token3, a kind or flag in Int1), data types
 * in typeName, lists in list, statements, nodes and expressions in node, tokens in token.
 *
 * Built so far: blocks with labels, DECLARE sections and exception handlers; variables,
 * constants, subtypes, exceptions, cursors, REF CURSOR types, TABLE OF, VARRAY and RECORD types,
 * the two pragmas; the statements (assignment, calls, the embedded SQL statements, OPEN, OPEN
 * FOR, FETCH, CLOSE, EXECUTE IMMEDIATE, PIPE ROW, IF, CASE, the loops, FORALL, EXIT, GOTO,
 * RAISE, RETURN); data types, expressions, names, calls and literals; the error productions;
 * procedures and functions with their parameters and options, local subprograms and forward
 * declarations, packages and package bodies with their pragmas, triggers (DML, INSTEAD OF,
 * compound, DDL and database events, CALL bodies), object types, type bodies and schema-level
 * collection types.
 */

%{
#include "dialects/oracle/kxparserplsql.h"
#include "dialects/oracle/oraclequerynodes.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlunits.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "statements/deletestatement.h"
#include "statements/insertstatement.h"
#include "statements/mergestatement.h"
#include "statements/updatestatement.h"
%}

/* A hundred and forty-four shift-reduce conflicts, all resolved by shifting as yacc does. Most come from
 * keywords that are also names (the non-reserved lists at the end):
 * - EXTRACT, TRIM, NEW, PRIOR and EXISTS before "(" start their own forms (EXTRACT (…),
 *   TRIM (…), NEW (x), PRIOR (x), EXISTS (query)), not a call of a name; NEW also after ":="
 *   of a default value (six conflicts);
 * - SQL before "%" starts an implicit-cursor attribute (SQL%ROWCOUNT), so SQL % 2 does not
 *   parse (one conflict);
 * - FETCH and CLOSE at the start of a statement start those statements, also before "*", AT,
 *   MOD, MULTISET and TYPECAST (ten conflicts);
 * - BOTH, LEADING and TRAILING after TRIM ( are the trim side, also before a token
 *   that could continue them as an operand name: TRIM(BOTH - x FROM y) trims "- x" (thirty-nine
 *   conflicts);
 * - REF before a name is the REF type, also before AT, MOD, MULTISET, LIMIT, TYPECAST and
 *   ESCAPE, before the words that may follow a return type (AUTHID, DETERMINISTIC,
 *   PARALLEL_ENABLE) and before those that may follow a trigger's correlation name (OLD, NEW,
 *   PARENT, ENABLE, DISABLE, CALL): fifteen conflicts;
 * - INTERVAL before YEAR or DAY in a type is the interval type (two conflicts);
 * - OTHERS before THEN in a handler is WHEN OTHERS, not an exception named OTHERS (one);
 * - LIMIT after a postfix "%", "^" or OPERATOR (in expr and in restricted_expr) is read as its
 *   right operand, in a plsql_expr and in a restricted_expr; so are CALL, ENABLE, DISABLE, OLD
 *   and PARENT, which may follow the correlation name of REFERENCING (thirty-six conflicts);
 * and from the units:
 * - PIPELINED right after a function's return type or one of its options is one more option,
 *   not the PIPELINED that may follow AUTHID (two conflicts);
 * - BODY after PACKAGE, before AUTHID, and BODY after TYPE, before AUTHID or OID, starts a body,
 *   so a package or type named BODY cannot take those clauses (three conflicts);
 * and from the types and queries:
 * - TIMESTAMP and TIMESTAMP (n) before WITH take WITH TIME ZONE, so a WITH query after a type
 *   (a FORALL bound ending in TYPECAST TIMESTAMP) needs parentheses (two conflicts);
 * - in a type, "." after a name continues the dotted name, also inside a database link, and
 *   "%" after it starts %TYPE or %ROWTYPE (two conflicts);
 * - ")" after "(" (query) wraps the query once more, ((SELECT 1)) is one query with two pairs of
 *   parentheses, not a subquery in a parenthesised expression (one conflict);
 * - f(*) is a call with the "*" argument, not a call of the name "*" (one conflict);
 * - NULL before ";" at the start of a statement, labelled or not, is the NULL statement, not a
 *   call statement over the constant NULL (two conflicts);
 * and from the words that only name things (name_only_keyword), each of which also starts or
 * continues a form of its own and is read as that form where it can be:
 * - DAY and YEAR after an expression start the interval conversion (x DAY TO SECOND) and
 *   SUBMULTISET after one starts SUBMULTISET OF, also where a name could follow the expression
 *   (a bound, a default value, a return type): fifteen conflicts;
 * - CAST before "(" is CAST (x AS type); BEFORE and AFTER before STATEMENT or EACH open a
 *   compound trigger's section; RESULT_CACHE after a return type is the option; RANGE after
 *   PARTITION p BY is the partitioning kind; UNDER after a type's name or AUTHID clause names
 *   the supertype (six conflicts).
 */
%expect 144

/* Binding strength of the operator forms, loosest first. A form has the level of its last
 * keyword or operator token unless its rule names another with %prec. */
%left '@'                           /* a@b@c: the second link replaces the first */
%nonassoc MEMBER                    /* a MEMBER OF b: its operands bind tighter than itself */
%nonassoc NEW PRIOR                 /* NEW and PRIOR take the whole expression after them */
%nonassoc DAY YEAR                  /* x DAY TO SECOND applies to the whole expression before */
%nonassoc UNION EXCEPT              /* MULTISET UNION and MULTISET EXCEPT */
%nonassoc INTERSECT                 /* MULTISET INTERSECT */
%left OR
%left AND
%right NOT
%right '='                          /* a = b = c is a = (b = c) */
%nonassoc '<' '>'                   /* a < b < c is rejected */
%nonassoc LIKE MULTISET SUBMULTISET OF
%nonassoc ESCAPE
%nonassoc BETWEEN
%nonassoc IN_KW
%nonassoc PLSQL_PREC_POSTFIX                 /* E OPERATOR with nothing after it */
%left OPERATOR COMPARE_OP
%nonassoc IS OUTER_JOIN
%left '+' '-' CONCAT_OP
%left '*' '/' '%' MOD
%left '^'
%nonassoc AT
%nonassoc PLSQL_PREC_UNARY                    /* unary "+" and "-" (and the prefix "%" and "^") */
%nonassoc TYPECAST

%%

/* ===== The unit ===========================================================================
 *   block ;   |   EXECUTE IMMEDIATE … ;   |   nothing
 *   [CREATE [OR REPLACE]] PACKAGE [BODY], PROCEDURE, FUNCTION, TRIGGER, TYPE [BODY] … [;]
 */
plsql_unit
    : block ';'                     { rootNode = terminate($1.node, $2.token); $$.node = rootNode; }
    | execute_immediate_stmt ';'    { rootNode = terminate($1.node, $2.token); $$.node = rootNode; }
    | create_unit                   { rootNode = $1.node; $$ = $1; }
    | create_unit ';'               { rootNode = terminate($1.node, $2.token); $$.node = rootNode; }
    | /* empty */                   { $$.node = nullptr; }
    ;

create_unit
    : create_package                { $$ = $1; }
    | create_type                   { $$ = $1; }
    | create_procedure              { $$ = $1; }
    | create_function               { $$ = $1; }
    | create_trigger                { $$ = $1; }
    ;

create_or_replace
    : CREATE                        { $$.node = createOrReplace($1.token, nullptr, nullptr); }
    | CREATE OR REPLACE             { $$.node = createOrReplace($1.token, $2.token, $3.token); }
    | /* empty */                   { $$.node = nullptr; }
    ;

/* ===== Blocks =============================================================================
 *   [<<label>>] [DECLARE [declarations]] BEGIN statements [EXCEPTION handlers] END [label]
 */
block
    : block_head BEGIN statement_list opt_exception_section END opt_end_label
        { auto* b = yaccmakestmtnode<TKxPlsql_Block>(); b->DeclSection = static_cast<TKxPlsql_Decl*>($1.node); b->Statements = $3.list; if ($4.dummy != nullptr) { b->ExceptionHandlers = static_cast<TKx_List*>($4.dummy->Node2); b->ExceptionToken = $4.dummy->Token1; } b->EndLabel = $6.token; raw(b, {$2.token, $5.token}); $$.node = b; }
    ;

block_head
    : opt_block_label               { $$.node = blockHead($1.dummy, nullptr, nullptr); }
    | opt_block_label declare_keyword
        { $$.node = blockHead($1.dummy, $2.token, nullptr); }
    | opt_block_label declare_keyword declarations
        { $$.node = blockHead($1.dummy, $2.token, $3.list); }
    ;

opt_block_label
    : LABEL_BEGIN label_name LABEL_END
        { $$.dummy = carrier(); $$.dummy->Token1 = $2.token; raw($$.dummy, {$1.token, $3.token}); }
    | /* empty */                   { $$.dummy = nullptr; }
    ;

declare_keyword
    : DECLARE                       { $$ = $1; }
    ;

opt_end_label
    : label_name                    { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_declarations
    : declarations                  { $$ = $1; }
    | /* empty */                   { $$.list = nullptr; }
    ;

/* ===== Declarations =======================================================================
 * A DECLARE written again between two declarations is the separator of the second.
 */
declarations
    : declaration                   { $$.list = append(nullptr, $1.node); }
    | declarations declaration      { $$.list = append($1.list, $2.node); }
    | declarations DECLARE declaration
        { $$.list = append($1.list, $3.node, $2.token); }
    ;

declaration
    : variable_decl ';'             { $$.node = terminate($1.node, $2.token); endItem(); }
    | constant_decl ';'             { $$.node = terminate($1.node, $2.token); endItem(); }
    | subtype_decl ';'              { $$.node = terminate($1.node, $2.token); endItem(); }
    | exception_decl ';'            { $$.node = terminate($1.node, $2.token); endItem(); }
    | exception_init_pragma ';'     { $$.node = terminate($1.node, $2.token); endItem(); }
    | autonomous_transaction_pragma ';'
        { $$.node = terminate($1.node, $2.token); endItem(); }
    | type_declaration ';'          { $$.node = terminate($1.node, $2.token); endItem(); }
    /* A cursor over a parenthesised query: the ";" after the ")" is the cursor's. */
    | cursor_decl ';'               { $$.node = terminate($1.node, $2.token); endItem(); }
    /* The ";" ended the captured query, or the REF CURSOR type holds it. */
    | cursor_decl                   { $$ = $1; endItem(); }
    /* Local subprograms and their forward declarations. */
    | procedure_body ';'            { $$.node = terminate($1.node, $2.token); endItem(); }
    | function_body ';'             { $$.node = terminate($1.node, $2.token); endItem(); }
    | procedure_spec ';'            { $$.node = terminate($1.node, $2.token); endItem(); }
    | function_spec ';'             { $$.node = terminate($1.node, $2.token); endItem(); }
    | error                         { $$.node = errorItem(); }
    ;

variable_decl
    : declared_name type_spec opt_not_null opt_default_value
        { $$.node = varDecl(1, $1.token, $2.typeName, $3.dummy, $4.node); raw($$.node, {$1.token}); }
    ;

constant_decl
    : declared_name CONSTANT constant_type_spec opt_not_null opt_default_value
        { $$.node = varDecl(2, $1.token, $3.typeName, $4.dummy, $5.node); raw($$.node, {$2.token}); }
    ;

subtype_decl
    : SUBTYPE identifier_any IS type_spec opt_not_null opt_range_constraint
        { auto* d = varDecl(3, $2.token, $4.typeName, $5.dummy, nullptr); if ($6.node != nullptr) { auto* range = static_cast<TKx_DummyNode*>($6.node); d->ConstraintToken = range->Token1; d->ConstraintNode = range->Node1; } raw(d, {$1.token, $3.token}); $$.node = d; }
    ;

opt_range_constraint
    : RANGE bounds_clause           { auto* c = carrier(); c->Token1 = $1.token; c->Node1 = $2.node; $$.node = c; }
    | /* empty */                   { $$.node = nullptr; }
    ;

exception_decl
    : declared_name EXCEPTION       { $$.node = varDecl(5, $1.token, nullptr, nullptr, nullptr); raw($$.node, {$2.token}); }
    ;

exception_init_pragma
    : PRAGMA EXCEPTION_INIT '(' identifier ',' expr ')'
        { auto* d = varDecl(6, $4.token, nullptr, nullptr, nullptr); d->DefaultPart = $6.node; raw(d, {$1.token, $2.token, $3.token, $5.token, $7.token}); $$.node = d; }
    ;

autonomous_transaction_pragma
    : PRAGMA AUTONOMOUS_TRANSACTION
        { $$.node = yaccmakestmtnode<TKxPlsql_PragmaDeclStmt>(); raw($$.node, {$1.token, $2.token}); }
    ;

declared_name
    : identifier                    { $$ = $1; asName($1.token); }
    ;

type_spec
    : datatype                      { $$ = $1; }
    ;

constant_type_spec
    : type_spec                     { $$ = $1; }
    ;

element_type
    : type_spec                     { $$ = $1; }
    ;

/* Both forms yield a carrier: Int1 1 with the raw tokens NOT, NULL, or 0. */
opt_not_null
    : NOT NULL_KW                   { $$.dummy = carrier(1); raw($$.dummy, {$1.token, $2.token}); }
    | /* empty */                   { $$.dummy = carrier(0); }
    ;

opt_default_value
    : ASSIGN_OP expr                { $$.node = defaultValue(1, $1.token, $2.node); }
    | ASSIGN_OP NEW plsql_expr      { $$.node = defaultValue(1, $1.token, yaccmakeA_Expr(Expr_Other, $2.token, nullptr, $3.node)); }
    | DEFAULT expr                  { $$.node = defaultValue(2, $1.token, $2.node); }
    | /* empty */                   { $$.node = nullptr; }
    ;

/* ===== Collection and record types ========================================================
 *   TYPE t IS TABLE OF type [NOT NULL] [INDEX BY key]
 *   TYPE t IS VARRAY (n) OF type [NOT NULL]      TYPE t IS VARYING ARRAY (n) OF type
 *   TYPE t IS RECORD (field type [NOT NULL] [:= value], …)
 */
type_declaration
    : type_definition               { $$ = $1; }
    ;

type_definition
    : table_type_def                { $$ = $1; }
    | varray_type_def               { $$ = $1; }
    | record_type_def               { $$ = $1; }
    ;

type_name
    : object_name                   { $$ = $1; }
    | ARRAY                         { $$.attr = yaccmakeAttrFromSourceToken($1.token); }
    ;

is_or_as
    : IS                            { $$ = $1; }
    | AS                            { $$ = $1; }
    ;

table_type_def
    : TYPE type_name is_or_as TABLE OF element_type opt_not_null opt_index_by
        { auto* t = yaccmakestmtnode<TKxPlsql_TableTypeDefStmt>(); t->TypeName = $2.attr; t->IsToken = $3.token; t->IsNotNull = $7.dummy->Int1 == 1; t->NotNullClause = $7.dummy; t->ElementType = $6.typeName; t->IndexBy = static_cast<TKxPlSql_TableTypeDef_IndexBy*>($8.node); raw(t, {$1.token, $4.token, $5.token}); $$.node = t; }
    ;

opt_index_by
    : INDEX BY BINARY_INTEGER       { markKeyword($3.token); $$.node = indexBy($1.token, $2.token, typeName(lfdpldt_pls_integer, $3.token)); }
    | INDEX BY PLS_INTEGER          { markKeyword($3.token); $$.node = indexBy($1.token, $2.token, typeName(lfdpldt_pls_integer, $3.token)); }
    | INDEX BY VARCHAR2 '(' integer_literal ')'
        { $$.node = indexBy($1.token, $2.token, sizedType(lfdVarchar2, $3.token, $4.token, $5.token, $6.token)); }
    | INDEX BY VARCHAR '(' integer_literal ')'
        { $$.node = indexBy($1.token, $2.token, sizedType(lfdVarchar, $3.token, $4.token, $5.token, $6.token)); }
    | INDEX BY STRING '(' integer_literal ')'
        { $$.node = indexBy($1.token, $2.token, sizedType(lfdVarchar, $3.token, $4.token, $5.token, $6.token)); }
    | INDEX BY anchored_type        { $$.node = indexBy($1.token, $2.token, $3.typeName); }
    | /* empty */                   { $$.node = nullptr; }
    ;

varray_type_def
    : TYPE type_name is_or_as VARRAY '(' integer_literal ')' OF element_type opt_not_null
        { $$.node = varrayType(1, $2.attr, $3.token, $6.token, $9.typeName, $10.dummy); raw($$.node, {$1.token, $4.token, $5.token, $7.token, $8.token}); }
    | TYPE type_name is_or_as VARYING ARRAY '(' integer_literal ')' OF element_type opt_not_null
        { $$.node = varrayType(2, $2.attr, $3.token, $7.token, $10.typeName, $11.dummy); raw($$.node, {$1.token, $4.token, $5.token, $6.token, $8.token, $9.token}); }
    ;

/* Only IS, not AS, before RECORD. */
record_type_def
    : TYPE type_name IS RECORD '(' record_field_list ')'
        { auto* r = yaccmakestmtnode<TKxPlsql_RecordTypeDefStmt>(); r->TypeName = $2.attr; r->Fields = $6.list; raw(r, {$1.token, $3.token, $4.token, $5.token, $7.token}); $$.node = r; }
    ;

record_field_list
    : record_field                  { $$.list = append(nullptr, $1.node); }
    | record_field_list ',' record_field
        { $$.list = append($1.list, $3.node, $2.token); }
    ;

record_field
    : field_name type_spec opt_not_null opt_default_value
        { auto* f = yaccmakenode<TKxPlsql_FieldDecl>(); f->FieldName = $1.token; f->DataType = $2.typeName; f->IsNotNull = $3.dummy->Int1 == 1; f->NotNullClause = $3.dummy; f->DefaultValue = static_cast<TKxPlsql_opt_declaration_expr*>($4.node); $$.node = f; }
    ;

/* ===== Cursors ============================================================================
 *   CURSOR c [(p [IN] type [:= v], …)] [RETURN type] IS query
 *   TYPE t IS REF CURSOR [RETURN type];
 */
cursor_decl
    : CURSOR cursor_name opt_cursor_parameters IS captured_select
        { $$.node = cursorDecl($1.token, $2.token, $3.dummy, nullptr, nullptr, $4.token, $5.node); }
    | CURSOR cursor_name opt_cursor_parameters IS select_with_parens
        { $$.node = cursorDecl($1.token, $2.token, $3.dummy, nullptr, nullptr, $4.token, $5.node); }
    | CURSOR cursor_name opt_cursor_parameters RETURN anchored_type IS captured_select
        { $$.node = cursorDecl($1.token, $2.token, $3.dummy, $4.token, $5.typeName, $6.token, $7.node); }
    | CURSOR cursor_name opt_cursor_parameters RETURN anchored_type IS select_with_parens
        { $$.node = cursorDecl($1.token, $2.token, $3.dummy, $4.token, $5.typeName, $6.token, $7.node); }
    | TYPE type_name IS REF CURSOR ';'
        { $$.node = refCursor($1.token, $2.attr, $3.token, $4.token, $5.token, nullptr, nullptr, $6.token); }
    | TYPE type_name IS REF CURSOR RETURN anchored_type ';'
        { $$.node = refCursor($1.token, $2.attr, $3.token, $4.token, $5.token, $6.token, $7.typeName, $8.token); }
    ;

opt_cursor_parameters
    : '(' cursor_parameter_list ')' { $$.dummy = carrier(); $$.dummy->Node2 = $2.list; raw($$.dummy, {$1.token, $3.token}); }
    | /* empty */                   { $$.dummy = carrier(); }
    ;

cursor_parameter_list
    : cursor_parameter              { $$.list = append(nullptr, $1.node); }
    | cursor_parameter_list ',' cursor_parameter
        { $$.list = append($1.list, $3.node, $2.token); }
    ;

cursor_parameter
    : parameter_name opt_in_mode type_spec opt_default_value
        { auto* p = yaccmakenode<TKxPlsql_CursorParamDecl>(); p->ParameterName = $1.token; p->DataType = $3.typeName; p->DefaultValue = static_cast<TKxPlsql_opt_declaration_expr*>($4.node); p->InToken = $2.token; $$.node = p; }
    ;

opt_in_mode
    : IN_KW                         { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

anchored_type
    : object_name                   { $$.typeName = anchoredType($1.attr, lfdpldt_userdef, nullptr, nullptr); }
    | object_name '%' TYPE          { $$.typeName = anchoredType($1.attr, lfdpldt_type, $2.token, $3.token); }
    | object_name '%' ROWTYPE       { $$.typeName = anchoredType($1.attr, lfdpldt_rowtype, $2.token, $3.token); }
    ;

/* ===== Exception handlers =================================================================
 *   EXCEPTION WHEN a OR b THEN statements … WHEN OTHERS THEN statements
 */
/* Without EXCEPTION nothing: the holders copy the carrier's two slots and keep no carrier, so an
 * empty one for every block and subprogram would only wait to be freed with the unit. */
opt_exception_section
    : EXCEPTION exception_handler_list
        { $$.dummy = carrier(); $$.dummy->Node2 = $2.list; $$.dummy->Token1 = $1.token; }
    | /* empty */                   { $$.dummy = nullptr; }
    ;

exception_handler_list
    : exception_handler             { $$.list = append(nullptr, $1.node); }
    | exception_handler_list exception_handler
        { $$.list = append($1.list, $2.node); }
    ;

exception_handler
    : WHEN OTHERS THEN statement_list
        { auto* h = yaccmakenode<TKxPlsql_Exceptionhandler>(); h->HandlerKind = 1; h->Statements = $4.list; raw(h, {$1.token, $2.token, $3.token}); $$.node = h; }
    | WHEN exception_name_list THEN statement_list
        { auto* h = yaccmakenode<TKxPlsql_Exceptionhandler>(); h->HandlerKind = 2; h->ExceptionNames = static_cast<TKxCustomExpression*>($2.node); h->Statements = $4.list; raw(h, {$1.token, $3.token}); $$.node = h; }
    ;

exception_name_list
    : object_name                   { $$.node = exceptionName($1.attr); }
    | exception_name_list OR object_name
        { $$.node = yaccmakeA_Expr(Expr_OR, $2.token, $1.node, exceptionName($3.attr)); }
    ;

/* ===== Procedures and functions ===========================================================
 *   [CREATE [OR REPLACE]] PROCEDURE p [(params)] [AUTHID x] IS|AS [decls] BEGIN … END [p]
 *   [CREATE [OR REPLACE]] FUNCTION f [(params)] RETURN type [options] [AUTHID x] [PIPELINED]
 *                         IS|AS [decls] BEGIN … END [f]
 *   … RETURN type [options] [AUTHID x] [AGGREGATE | PIPELINED] USING implementation_type
 * Inside packages, declarations and type bodies: PROCEDURE p [(params)] [AUTHID x] [options]
 * and FUNCTION f [(params)] RETURN type [options], followed by IS|AS and the body, or by ";".
 * A PIPELINED written right after the return type or an option is one more option; only after
 * AUTHID is it the subprogram's own PIPELINED.
 */
create_procedure
    : create_or_replace PROCEDURE subprogram_name opt_parameter_list opt_invoker_rights unit_is_or_as opt_declarations BEGIN statement_list opt_exception_section END opt_end_label
        { auto* s = subProgram(false, $1.node, $2.token, $3.attr, $4.dummy); s->AuthidClause = $5.dummy; subProgramBody(s, $6.token, $7.list, $8.token, $9.list, $10.dummy, $11.token, $12.token); $$.node = s; }
    ;

create_function
    : create_or_replace FUNCTION subprogram_name opt_parameter_list RETURN type_spec opt_function_options opt_invoker_rights unit_is_or_as opt_declarations BEGIN statement_list opt_exception_section END opt_end_label
        { auto* s = functionHead($1.node, $2.token, $3.attr, $4.dummy, $5.token, $6.typeName, $7.list); s->AuthidClause = $8.dummy; subProgramBody(s, $9.token, $10.list, $11.token, $12.list, $13.dummy, $14.token, $15.token); $$.node = s; }
    | create_or_replace FUNCTION subprogram_name opt_parameter_list RETURN type_spec opt_function_options opt_invoker_rights PIPELINED unit_is_or_as opt_declarations BEGIN statement_list opt_exception_section END opt_end_label
        { auto* s = functionHead($1.node, $2.token, $3.attr, $4.dummy, $5.token, $6.typeName, $7.list); s->AuthidClause = $8.dummy; s->PipelinedToken = $9.token; subProgramBody(s, $10.token, $11.list, $12.token, $13.list, $14.dummy, $15.token, $16.token); $$.node = s; }
    | create_or_replace FUNCTION subprogram_name opt_parameter_list RETURN type_spec opt_function_options opt_invoker_rights USING object_name
        { auto* s = functionHead($1.node, $2.token, $3.attr, $4.dummy, $5.token, $6.typeName, $7.list); s->AuthidClause = $8.dummy; s->UsingToken = $9.token; s->ImplementationType = $10.attr; $$.node = s; }
    | create_or_replace FUNCTION subprogram_name opt_parameter_list RETURN type_spec opt_function_options opt_invoker_rights AGGREGATE USING object_name
        { auto* s = functionHead($1.node, $2.token, $3.attr, $4.dummy, $5.token, $6.typeName, $7.list); s->AuthidClause = $8.dummy; s->AggregateToken = $9.token; s->UsingToken = $10.token; s->ImplementationType = $11.attr; $$.node = s; }
    | create_or_replace FUNCTION subprogram_name opt_parameter_list RETURN type_spec opt_function_options opt_invoker_rights PIPELINED USING object_name
        { auto* s = functionHead($1.node, $2.token, $3.attr, $4.dummy, $5.token, $6.typeName, $7.list); s->AuthidClause = $8.dummy; s->PipelinedToken = $9.token; s->UsingToken = $10.token; s->ImplementationType = $11.attr; $$.node = s; }
    ;

procedure_body
    : PROCEDURE subprogram_name opt_parameter_list opt_invoker_rights opt_function_options unit_is_or_as opt_declarations BEGIN statement_list opt_exception_section END opt_end_label
        { auto* s = subProgram(false, nullptr, $1.token, $2.attr, $3.dummy); s->AuthidClause = $4.dummy; s->FuncHints = $5.list; subProgramBody(s, $6.token, $7.list, $8.token, $9.list, $10.dummy, $11.token, $12.token); $$.node = s; }
    ;

function_body
    : FUNCTION subprogram_name opt_parameter_list RETURN type_spec opt_function_options unit_is_or_as opt_declarations BEGIN statement_list opt_exception_section END opt_end_label
        { auto* s = functionHead(nullptr, $1.token, $2.attr, $3.dummy, $4.token, $5.typeName, $6.list); subProgramBody(s, $7.token, $8.list, $9.token, $10.list, $11.dummy, $12.token, $13.token); $$.node = s; }
    ;

procedure_spec
    : PROCEDURE subprogram_name opt_parameter_list opt_invoker_rights opt_function_options
        { auto* s = procedureSpec(false, $1.token, $2.attr, $3.dummy); s->AuthidClause = $4.dummy; s->FuncHints = $5.list; $$.node = s; }
    ;

function_spec
    : FUNCTION subprogram_name opt_parameter_list RETURN type_spec opt_function_options
        { auto* s = procedureSpec(true, $1.token, $2.attr, $3.dummy); s->ReturnToken = $4.token; s->ReturnType = $5.typeName; s->FuncHints = $6.list; $$.node = s; }
    ;

/* Always a carrier: the list in Node2 and "(" ")" as raw tokens when the parentheses are
 * written. "()" and a trailing "," give a parameter without a name. */
opt_parameter_list
    : '(' parameter_decl_list ')'   { $$.dummy = carrier(); $$.dummy->Node2 = $2.list; raw($$.dummy, {$1.token, $3.token}); }
    | /* empty */                   { $$.dummy = carrier(); }
    ;

parameter_decl_list
    : parameter_decl                { $$.list = append(nullptr, $1.node); }
    | parameter_decl_list ',' parameter_decl
        { $$.list = append($1.list, $3.node, $2.token); }
    ;

parameter_decl
    : parameter_name type_spec opt_default_value
        { $$.node = parameter($1.token, pioDefault, nullptr, nullptr, nullptr, $2.typeName, $3.node); }
    | parameter_name IN_KW type_spec opt_default_value
        { $$.node = parameter($1.token, pioIN, $2.token, nullptr, nullptr, $3.typeName, $4.node); }
    | parameter_name OUT_KW type_spec opt_default_value
        { $$.node = parameter($1.token, pioOUT, nullptr, $2.token, nullptr, $3.typeName, $4.node); }
    | parameter_name IN_KW OUT_KW type_spec opt_default_value
        { $$.node = parameter($1.token, pioINOUT, $2.token, $3.token, nullptr, $4.typeName, $5.node); }
    | parameter_name IN_KW NOCOPY type_spec opt_default_value
        { $$.node = parameter($1.token, pioIN, $2.token, nullptr, $3.token, $4.typeName, $5.node); }
    | parameter_name OUT_KW NOCOPY type_spec opt_default_value
        { $$.node = parameter($1.token, pioOUT, nullptr, $2.token, $3.token, $4.typeName, $5.node); }
    | parameter_name IN_KW OUT_KW NOCOPY type_spec opt_default_value
        { $$.node = parameter($1.token, pioINOUT, $2.token, $3.token, $4.token, $5.typeName, $6.node); }
    | /* empty */                   { $$.node = parameter(nullptr, pioDefault, nullptr, nullptr, nullptr, nullptr, nullptr); }
    ;

opt_function_options
    : function_option_list          { $$ = $1; }
    | /* empty */                   { $$.list = nullptr; }
    ;

function_option_list
    : function_option               { $$.list = append(nullptr, $1.node); }
    | function_option_list function_option
        { $$.list = append($1.list, $2.node); }
    ;

function_option
    : DETERMINISTIC                 { $$.node = functionOption($1.token, $1.token); }
    | PARALLEL_ENABLE               { $$.node = functionOption($1.token, $1.token); }
    | RESULT_CACHE                  { $$.node = functionOption($1.token, $1.token); }
    | RESULT_CACHE RELIES_ON '(' ')'
        { $$.node = functionOption($1.token, $4.token); }
    | RESULT_CACHE RELIES_ON '(' name_list ')'
        { $$.node = functionOption($1.token, $5.token); }
    | PIPELINED                     { $$.node = functionOption($1.token, $1.token); }
    ;

/* IS or AS before a subprogram's declarations: a declaration that fails takes its tokens from
 * here on, not the heading's. */
unit_is_or_as
    : is_or_as                      { $$ = $1; endItem(); }
    ;

invoker_rights_clause
    : AUTHID identifier             { $$.dummy = words($1.token, $2.token); }
    ;

opt_invoker_rights
    : invoker_rights_clause         { $$ = $1; }
    | /* empty */                   { $$.dummy = nullptr; }
    ;

subprogram_name
    : object_name                   { $$ = $1; }
    | subprogram_keyword            { $$.attr = yaccmakeAttrFromSourceToken($1.token); }
    ;

subprogram_keyword
    : EXIT                          { $$ = $1; }
    ;

/* ===== Packages ===========================================================================
 *   [CREATE [OR REPLACE]] PACKAGE p [AUTHID x] IS|AS items END [p]
 *   [CREATE [OR REPLACE]] PACKAGE BODY p IS|AS [items] [BEGIN statements [EXCEPTION …]] END [p]
 * Each item ends with its ";" (a cursor over a query without parentheses ends with the
 * query's own); a package heading needs one item at least.
 */
create_package
    : create_package_spec           { $$ = $1; }
    | create_package_body           { $$ = $1; }
    ;

create_package_spec
    : create_or_replace PACKAGE subprogram_name opt_invoker_rights is_or_as package_spec_item_list END opt_end_label
        { auto* p = package($1.node, $2.token, nullptr, $3.attr, $5.token, $6.list, nullptr, nullptr, nullptr, $7.token, $8.token); p->AuthidClause = $4.dummy; $$.node = p; }
    ;

create_package_body
    : create_or_replace PACKAGE BODY subprogram_name is_or_as package_body_item_list END opt_end_label
        { $$.node = package($1.node, $2.token, $3.token, $4.attr, $5.token, $6.list, nullptr, nullptr, nullptr, $7.token, $8.token); }
    | create_or_replace PACKAGE BODY subprogram_name is_or_as package_body_item_list BEGIN statement_list opt_exception_section END opt_end_label
        { $$.node = package($1.node, $2.token, $3.token, $4.attr, $5.token, $6.list, $7.token, $8.list, $9.dummy, $10.token, $11.token); }
    | create_or_replace PACKAGE BODY subprogram_name is_or_as BEGIN statement_list opt_exception_section END opt_end_label
        { $$.node = package($1.node, $2.token, $3.token, $4.attr, $5.token, nullptr, $6.token, $7.list, $8.dummy, $9.token, $10.token); }
    | create_or_replace PACKAGE BODY subprogram_name is_or_as END opt_end_label
        { $$.node = package($1.node, $2.token, $3.token, $4.attr, $5.token, nullptr, nullptr, nullptr, nullptr, $6.token, $7.token); }
    ;

package_spec_item_list
    : package_spec_item             { $$.list = append(nullptr, $1.node); }
    | package_spec_item_list package_spec_item
        { $$.list = append($1.list, $2.node); }
    ;

package_spec_item
    : package_declaration_item ';'  { $$.node = terminate($1.node, $2.token); endItem(); }
    | cursor_spec ';'               { $$.node = terminate($1.node, $2.token); endItem(); }
    | cursor_decl                   { $$ = $1; endItem(); }
    | cursor_decl ';'               { $$.node = terminate($1.node, $2.token); endItem(); }
    | function_spec ';'             { $$.node = terminate($1.node, $2.token); endItem(); }
    | procedure_spec ';'            { $$.node = terminate($1.node, $2.token); endItem(); }
    ;

package_body_item_list
    : package_body_item             { $$.list = append(nullptr, $1.node); }
    | package_body_item_list package_body_item
        { $$.list = append($1.list, $2.node); }
    ;

/* A cursor over a parenthesised query takes the ";" after it here too, as in declarations. */
package_body_item
    : package_declaration_item ';'  { $$.node = terminate($1.node, $2.token); endItem(); }
    | cursor_decl                   { $$ = $1; endItem(); }
    | cursor_decl ';'               { $$.node = terminate($1.node, $2.token); endItem(); }
    | function_body ';'             { $$.node = terminate($1.node, $2.token); endItem(); }
    | procedure_body ';'            { $$.node = terminate($1.node, $2.token); endItem(); }
    | function_spec ';'             { $$.node = terminate($1.node, $2.token); endItem(); }
    | procedure_spec ';'            { $$.node = terminate($1.node, $2.token); endItem(); }
    ;

package_declaration_item
    : variable_decl                 { $$ = $1; }
    | type_definition               { $$ = $1; }
    | constant_decl                 { $$ = $1; }
    | exception_decl                { $$ = $1; }
    | subtype_decl                  { $$ = $1; }
    | exception_init_pragma         { $$ = $1; }
    | autonomous_transaction_pragma { $$ = $1; }
    | package_pragma                { $$ = $1; }
    ;

package_pragma
    : PRAGMA SERIALLY_REUSABLE      { $$.node = packagePragma({$1.token, $2.token}, nullptr, false); }
    | PRAGMA TIMESTAMP '(' string_literal ')'
        { $$.node = packagePragma({$1.token, $2.token, $3.token, $4.token, $5.token}, nullptr, true); }
    | restrict_references_pragma    { $$ = $1; }
    ;

restrict_references_pragma
    : PRAGMA RESTRICT_REFERENCES '(' name_list ')'
        { $$.node = packagePragma({$1.token, $2.token, $3.token, $5.token}, $4.list, false); }
    | PRAGMA RESTRICT_REFERENCES '(' DEFAULT ',' name_list ')'
        { $$.node = packagePragma({$1.token, $2.token, $3.token, $4.token, $5.token, $7.token}, $6.list, false); }
    ;

/* A cursor heading of a package heading: CURSOR c [(params)] RETURN type. */
cursor_spec
    : CURSOR cursor_name opt_cursor_parameters RETURN anchored_type
        { $$.node = cursorDecl($1.token, $2.token, $3.dummy, $4.token, $5.typeName, nullptr, nullptr); }
    ;

/* ===== Triggers ===========================================================================
 *   [CREATE [OR REPLACE]] TRIGGER t
 *       {BEFORE | AFTER | INSTEAD OF} {DELETE | INSERT | UPDATE [OF cols]} [OR …]
 *           ON [NESTED TABLE c OF] v [REFERENCING …] [FOR EACH ROW] [ENABLE | DISABLE]
 *     | FOR events ON table …                                  (compound trigger)
 *     | {BEFORE | AFTER} ddl-events | database-events ON [owner.]SCHEMA | DATABASE
 *   [WHEN (condition)]   block | CALL routine … | COMPOUND TRIGGER … END [t]
 * A compound body keeps its declarations and its timing-point sections, each with its block.
 */
create_trigger
    : trigger_head block
        { auto* t = static_cast<TKxPlsql_Trigger*>($1.node); t->TriggerBody = static_cast<TKxPlsql_Block*>($2.node); endTrigger(t); $$.node = t; }
    | trigger_head call_stmt
        { auto* t = static_cast<TKxPlsql_Trigger*>($1.node); t->CallStatement.reset(claim($2.node)); endTrigger(t); $$.node = t; }
    | trigger_head compound_trigger_body
        { auto* t = static_cast<TKxPlsql_Trigger*>($1.node); t->CompoundBody = static_cast<TKxPlsql_CompoundTriggerBody*>($2.node); endTrigger(t); $$.node = t; }
    ;

/* A declaration of the body that fails takes its tokens from after the heading. */
trigger_head
    : create_or_replace TRIGGER object_name trigger_clause opt_trigger_when_clause
        { $$.node = trigger($1.node, $2.token, $3.attr, $4.node, $5.dummy); endItem(); }
    ;

/* CALL in a trigger body; make_stmt captures the call through its ";". */
call_stmt
    : CALL                          { auto* s = newCaptureShell("TOracleCallSqlStatement", sstOracleCall, $1.token); s->setStartToken($1.token); make_stmt(s, true); $$.node = s; }
    ;

trigger_clause
    : simple_dml_trigger_clause     { $$ = $1; }
    | compound_dml_trigger_clause   { $$ = $1; }
    | non_dml_trigger_clause        { $$ = $1; }
    ;

trigger_timing
    : BEFORE                        { $$.dummy = timing($1.token, nullptr, fmBefore); }
    | AFTER                         { $$.dummy = timing($1.token, nullptr, fmAfter); }
    ;

dml_trigger_timing
    : INSTEAD OF                    { $$.dummy = timing($1.token, $2.token, fmInsteadOf); }
    | trigger_timing                { $$ = $1; }
    ;

simple_dml_trigger_clause
    : dml_trigger_timing dml_event_clause
        { auto* c = yaccmakenode<TKxSimpleDmlTriggerClause>(); c->setStartToken($1.dummy->StartToken); c->Timing = $1.dummy; c->FireMode = static_cast<TFireMode>($1.dummy->Int1); c->EventClause = static_cast<TKxDmlEventClause*>($2.node); $$.node = c; }
    ;

compound_dml_trigger_clause
    : FOR dml_event_clause
        { auto* c = yaccmakenode<TKxCompoundDmlTriggerClause>(); c->setStartToken($1.token); c->ForToken = $1.token; c->EventClause = static_cast<TKxDmlEventClause*>($2.node); c->FireMode = fmFor; $$.node = c; }
    ;

non_dml_trigger_clause
    : trigger_timing ddl_event_list ON SCHEMA
        { $$.node = nonDmlClause($1.dummy, $2.list, nullptr, $3.token, nullptr, nullptr, $4.token, nullptr); }
    | trigger_timing ddl_event_list ON identifier '.' SCHEMA
        { $$.node = nonDmlClause($1.dummy, $2.list, nullptr, $3.token, $4.token, $5.token, $6.token, nullptr); }
    | trigger_timing ddl_event_list ON DATABASE
        { $$.node = nonDmlClause($1.dummy, $2.list, nullptr, $3.token, nullptr, nullptr, nullptr, $4.token); }
    | trigger_timing database_event_list ON SCHEMA
        { $$.node = nonDmlClause($1.dummy, nullptr, $2.list, $3.token, nullptr, nullptr, $4.token, nullptr); }
    | trigger_timing database_event_list ON identifier '.' SCHEMA
        { $$.node = nonDmlClause($1.dummy, nullptr, $2.list, $3.token, $4.token, $5.token, $6.token, nullptr); }
    | trigger_timing database_event_list ON DATABASE
        { $$.node = nonDmlClause($1.dummy, nullptr, $2.list, $3.token, nullptr, nullptr, nullptr, $4.token); }
    ;

dml_event_clause
    : dml_event_list ON object_name opt_referencing_clause opt_for_each_row opt_enable_disable
        { $$.node = dmlEventClause($1.list, $2.token, nullptr, nullptr, $3.attr, nullptr, nullptr, $4.node, $5.dummy, $6.token); }
    | dml_event_list ON NESTED TABLE object_name OF object_name opt_referencing_clause opt_for_each_row opt_enable_disable
        { $$.node = dmlEventClause($1.list, $2.token, $3.token, $4.token, $5.attr, $6.token, $7.attr, $8.node, $9.dummy, $10.token); }
    ;

opt_enable_disable
    : ENABLE                        { $$ = $1; }
    | DISABLE                       { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

dml_event_list
    : dml_event                     { $$.list = append(nullptr, $1.node); }
    | dml_event_list OR dml_event   { $$.list = append($1.list, $3.node, $2.token); }
    ;

dml_event
    : DELETE_KW                     { $$.node = dmlEvent($1.token, dmlDelete, nullptr, nullptr); }
    | INSERT                        { $$.node = dmlEvent($1.token, dmlInsert, nullptr, nullptr); }
    | UPDATE                        { $$.node = dmlEvent($1.token, dmlUpdate, nullptr, nullptr); }
    | UPDATE OF column_ref_list     { $$.node = dmlEvent($1.token, dmlUpdateOf, $2.token, $3.list); }
    ;

opt_referencing_clause
    : REFERENCING referencing_item_list
        { auto* r = yaccmakenode<TKx_OracleReferencingClause>(); r->Referencing = $1.token; r->Items = $2.list; $$.node = r; }
    | /* empty */                   { $$.node = nullptr; }
    ;

referencing_item_list
    : referencing_item              { $$.list = append(nullptr, $1.node); }
    | referencing_item_list referencing_item
        { $$.list = append($1.list, $2.node); }
    ;

/* The correlation name is read as an expression. */
referencing_item
    : OLD expr                      { auto* c = words($1.token, nullptr); c->Node1 = $2.node; $$.node = c; }
    | OLD AS expr                   { auto* c = words($1.token, $2.token); c->Node1 = $3.node; $$.node = c; }
    | NEW expr                      { auto* c = words($1.token, nullptr); c->Node1 = $2.node; $$.node = c; }
    | NEW AS expr                   { auto* c = words($1.token, $2.token); c->Node1 = $3.node; $$.node = c; }
    | PARENT expr                   { auto* c = words($1.token, nullptr); c->Node1 = $2.node; $$.node = c; }
    | PARENT AS expr                { auto* c = words($1.token, $2.token); c->Node1 = $3.node; $$.node = c; }
    ;

opt_for_each_row
    : FOR EACH ROW                  { $$.dummy = words($1.token, $2.token); $$.dummy->Token3 = $3.token; }
    | /* empty */                   { $$.dummy = nullptr; }
    ;

ddl_event_list
    : ddl_event                     { $$.list = append(nullptr, $1.node); }
    | ddl_event_list OR ddl_event   { $$.list = append($1.list, $3.node, $2.token); }
    ;

ddl_event
    : ALTER                         { $$.node = ddlEvent($1.token, nullptr, ddlAlter); }
    | ANALYZE                       { $$.node = ddlEvent($1.token, nullptr, ddlAnalyze); }
    | ASSOCIATE STATISTICS          { $$.node = ddlEvent($1.token, $2.token, ddlAssociateStatistics); }
    | AUDIT                         { $$.node = ddlEvent($1.token, nullptr, ddlAudit); }
    | COMMENT                       { $$.node = ddlEvent($1.token, nullptr, ddlComment); }
    | CREATE                        { $$.node = ddlEvent($1.token, nullptr, ddlCreate); }
    | DISASSOCIATE STATISTICS       { $$.node = ddlEvent($1.token, $2.token, ddlDisassociateStatistics); }
    | DROP                          { $$.node = ddlEvent($1.token, nullptr, ddlDrop); }
    | GRANT                         { $$.node = ddlEvent($1.token, nullptr, ddlGrant); }
    | NOAUDIT                       { $$.node = ddlEvent($1.token, nullptr, ddlNoAudit); }
    | RENAME                        { $$.node = ddlEvent($1.token, nullptr, ddlRename); }
    | REVOKE                        { $$.node = ddlEvent($1.token, nullptr, dllRevoke); }
    | TRUNCATE                      { $$.node = ddlEvent($1.token, nullptr, ddlTruncate); }
    | DDL                           { $$.node = ddlEvent($1.token, nullptr, ddlDDl); }
    ;

database_event_list
    : database_event                { $$.list = append(nullptr, $1.node); }
    | database_event_list OR database_event
        { $$.list = append($1.list, $3.node, $2.token); }
    ;

/* Any word: LOGON, LOGOFF, STARTUP, SHUTDOWN, SERVERERROR, SUSPEND and the others. The words
 * that only name things (name_only_keyword) stay out: ANALYZE, COMMENT and DDL are DDL events. */
database_event
    : IDENT                         { $$.node = databaseEvent($1.token); }
    | keyword_identifier            { $$.node = databaseEvent($1.token); }
    | datatype_keyword              { $$.node = databaseEvent($1.token); }
    | BIND_VARIABLE                 { $$.node = databaseEvent($1.token); }
    ;

opt_trigger_when_clause
    : WHEN '(' expr ')'             { $$.dummy = words($1.token, $2.token); $$.dummy->Token3 = $4.token; $$.dummy->Node1 = $3.node; }
    | /* empty */                   { $$.dummy = nullptr; }
    ;

compound_trigger_body
    : COMPOUND TRIGGER timing_point_section_list END opt_end_label
        { $$.node = compoundBody($1.token, $2.token, nullptr, $3.list, $4.token, $5.token); }
    | COMPOUND TRIGGER declarations timing_point_section_list END opt_end_label
        { $$.node = compoundBody($1.token, $2.token, $3.list, $4.list, $5.token, $6.token); }
    ;

timing_point_section_list
    : timing_point_section          { $$.list = append(nullptr, $1.node); }
    | timing_point_section_list timing_point_section
        { $$.list = append($1.list, $2.node); }
    ;

timing_point_section
    : BEFORE STATEMENT IS timing_point_body END BEFORE STATEMENT ';'
        { $$.node = timingSection({$1.token, $2.token, $3.token}, $4.dummy, $5.token, {$6.token, $7.token}, $8.token); }
    | BEFORE EACH ROW IS timing_point_body END BEFORE EACH ROW ';'
        { $$.node = timingSection({$1.token, $2.token, $3.token, $4.token}, $5.dummy, $6.token, {$7.token, $8.token, $9.token}, $10.token); }
    | AFTER STATEMENT IS timing_point_body END AFTER STATEMENT ';'
        { $$.node = timingSection({$1.token, $2.token, $3.token}, $4.dummy, $5.token, {$6.token, $7.token}, $8.token); }
    | AFTER EACH ROW IS timing_point_body END AFTER EACH ROW ';'
        { $$.node = timingSection({$1.token, $2.token, $3.token, $4.token}, $5.dummy, $6.token, {$7.token, $8.token, $9.token}, $10.token); }
    ;

/* Token1 BEGIN, Node1 the statements, Node2 the exception part's carrier. */
timing_point_body
    : BEGIN statement_list opt_exception_section
        { $$.dummy = carrier(); $$.dummy->Token1 = $1.token; $$.dummy->Node1 = $2.list; $$.dummy->Node2 = $3.dummy; }
    ;

column_ref_list
    : object_name_items             { $$ = $1; }
    ;

object_name_items
    : object_name                   { $$.list = append(nullptr, $1.attr); }
    | object_name_items ',' object_name
        { $$.list = append($1.list, $3.attr, $2.token); }
    ;

/* ===== Object types =======================================================================
 *   CREATE [OR REPLACE] TYPE t                                          (incomplete)
 *   CREATE [OR REPLACE] TYPE t [OID '…'] [AUTHID x] {IS|AS OBJECT | UNDER s}
 *       (attr type, … [, [inheritance] method, …]) [[NOT] FINAL] [[NOT] INSTANTIABLE]
 *   CREATE [OR REPLACE] TYPE t [OID '…'] IS|AS {TABLE OF | VARRAY (n) OF} type …
 *   CREATE [OR REPLACE] TYPE BODY t IS|AS method-body; … END
 * Methods: MEMBER|STATIC PROCEDURE|FUNCTION, MAP|ORDER MEMBER FUNCTION, CONSTRUCTOR FUNCTION t
 * [(params)] RETURN SELF AS RESULT [IS|AS LANGUAGE JAVA NAME '…' | body].
 */
create_type
    : create_object_type            { $$ = $1; }
    | create_type_body              { $$ = $1; }
    | create_incomplete_type        { $$ = $1; }
    | create_varray_type            { $$ = $1; }
    | create_nested_table_type      { $$ = $1; }
    ;

create_incomplete_type
    : create_or_replace TYPE type_name
        { auto* t = yaccmakestmtnode<TKxPlsql_CreateType>(); t->CreateOrReplace = $1.node; t->TypeToken = $2.token; t->TypeName = $3.attr; $$.node = t; }
    | create_or_replace TYPE type_name OID string_literal
        { auto* t = yaccmakestmtnode<TKxPlsql_CreateType>(); t->CreateOrReplace = $1.node; t->TypeToken = $2.token; t->TypeName = $3.attr; t->OidToken = $4.token; t->OidValueToken = $5.token; $$.node = t; }
    ;

create_object_type
    : create_or_replace TYPE type_name opt_oid_clause is_or_as OBJECT '(' attribute_list ')' opt_type_properties
        { $$.node = objectType($1.node, $2.token, $3.attr, $4.dummy, nullptr, $5.token, $6.token, nullptr, nullptr, $7.token, $8.list, nullptr, nullptr, $9.token, propertyClause($10.dummy, false), propertyClause($10.dummy, true)); instantiableFirst($$.node, $10.dummy); }
    | create_or_replace TYPE type_name opt_oid_clause is_or_as OBJECT '(' attribute_list ',' element_spec_list ')' opt_type_properties
        { $$.node = objectType($1.node, $2.token, $3.attr, $4.dummy, nullptr, $5.token, $6.token, nullptr, nullptr, $7.token, $8.list, $9.token, $10.list, $11.token, propertyClause($12.dummy, false), propertyClause($12.dummy, true)); instantiableFirst($$.node, $12.dummy); }
    | create_or_replace TYPE type_name opt_oid_clause invoker_rights_clause is_or_as OBJECT '(' attribute_list ')' opt_type_properties
        { $$.node = objectType($1.node, $2.token, $3.attr, $4.dummy, $5.dummy, $6.token, $7.token, nullptr, nullptr, $8.token, $9.list, nullptr, nullptr, $10.token, propertyClause($11.dummy, false), propertyClause($11.dummy, true)); instantiableFirst($$.node, $11.dummy); }
    | create_or_replace TYPE type_name opt_oid_clause invoker_rights_clause is_or_as OBJECT '(' attribute_list ',' element_spec_list ')' opt_type_properties
        { $$.node = objectType($1.node, $2.token, $3.attr, $4.dummy, $5.dummy, $6.token, $7.token, nullptr, nullptr, $8.token, $9.list, $10.token, $11.list, $12.token, propertyClause($13.dummy, false), propertyClause($13.dummy, true)); instantiableFirst($$.node, $13.dummy); }
    | create_or_replace TYPE type_name opt_oid_clause UNDER object_name '(' attribute_list ')' opt_type_properties
        { $$.node = objectType($1.node, $2.token, $3.attr, $4.dummy, nullptr, nullptr, nullptr, $5.token, $6.attr, $7.token, $8.list, nullptr, nullptr, $9.token, propertyClause($10.dummy, false), propertyClause($10.dummy, true)); instantiableFirst($$.node, $10.dummy); }
    | create_or_replace TYPE type_name opt_oid_clause UNDER object_name '(' attribute_list ',' element_spec_list ')' opt_type_properties
        { $$.node = objectType($1.node, $2.token, $3.attr, $4.dummy, nullptr, nullptr, nullptr, $5.token, $6.attr, $7.token, $8.list, $9.token, $10.list, $11.token, propertyClause($12.dummy, false), propertyClause($12.dummy, true)); instantiableFirst($$.node, $12.dummy); }
    | create_or_replace TYPE type_name opt_oid_clause invoker_rights_clause UNDER object_name '(' attribute_list ')' opt_type_properties
        { $$.node = objectType($1.node, $2.token, $3.attr, $4.dummy, $5.dummy, nullptr, nullptr, $6.token, $7.attr, $8.token, $9.list, nullptr, nullptr, $10.token, propertyClause($11.dummy, false), propertyClause($11.dummy, true)); instantiableFirst($$.node, $11.dummy); }
    | create_or_replace TYPE type_name opt_oid_clause invoker_rights_clause UNDER object_name '(' attribute_list ',' element_spec_list ')' opt_type_properties
        { $$.node = objectType($1.node, $2.token, $3.attr, $4.dummy, $5.dummy, nullptr, nullptr, $6.token, $7.attr, $8.token, $9.list, $10.token, $11.list, $12.token, propertyClause($13.dummy, false), propertyClause($13.dummy, true)); instantiableFirst($$.node, $13.dummy); }
    ;

opt_oid_clause
    : OID string_literal            { $$.dummy = words($1.token, $2.token); }
    | /* empty */                   { $$.dummy = nullptr; }
    ;

/* [NOT] FINAL and [NOT] INSTANTIABLE after an object type's ")", in either order. The carrier's
 * Node1 holds the FINAL clause, Node2 the INSTANTIABLE clause, Int1 1 when INSTANTIABLE came
 * first. */
opt_type_properties
    : /* empty */                   { $$.dummy = nullptr; }
    | type_property_list            { $$ = $1; }
    ;

type_property_list
    : final_clause                  { $$.dummy = carrier(0); $$.dummy->Node1 = $1.dummy; }
    | instantiable_clause           { $$.dummy = carrier(0); $$.dummy->Node2 = $1.dummy; }
    | final_clause instantiable_clause
        { $$.dummy = carrier(0); $$.dummy->Node1 = $1.dummy; $$.dummy->Node2 = $2.dummy; }
    | instantiable_clause final_clause
        { $$.dummy = carrier(1); $$.dummy->Node1 = $2.dummy; $$.dummy->Node2 = $1.dummy; }
    ;

final_clause
    : FINAL                         { $$.dummy = words($1.token, nullptr); }
    | NOT FINAL                     { $$.dummy = words($1.token, $2.token); }
    ;

instantiable_clause
    : INSTANTIABLE                  { $$.dummy = words($1.token, nullptr); }
    | NOT INSTANTIABLE              { $$.dummy = words($1.token, $2.token); }
    ;

attribute_list
    : attribute_definition          { $$.list = append(nullptr, $1.node); }
    | attribute_list ',' attribute_definition
        { $$.list = append($1.list, $3.node, $2.token); }
    ;

attribute_definition
    : identifier type_spec          { asName($1.token); auto* a = yaccmakenode<TKxPlsql_AttributeDatatype>(); a->NameToken = $1.token; a->DataType = $2.typeName; $$.node = a; }
    ;

element_spec_list
    : element_spec                  { $$.list = append(nullptr, $1.node); }
    | element_spec_list ',' element_spec
        { $$.list = append($1.list, $3.node, $2.token); }
    ;

element_spec
    : opt_inheritance_clauses member_subprogram_spec
        { $$.node = elementSpec($1.list, $2.node); }
    | opt_inheritance_clauses map_order_function_spec
        { $$.node = elementSpec($1.list, $2.node); }
    | opt_inheritance_clauses constructor_spec
        { $$.node = elementSpec($1.list, $2.node); }
    ;

opt_inheritance_clauses
    : inheritance_clause_list       { $$ = $1; }
    | /* empty */                   { $$.list = nullptr; }
    ;

inheritance_clause_list
    : inheritance_clause            { $$.list = append(nullptr, $1.dummy); }
    | inheritance_clause_list inheritance_clause
        { $$.list = append($1.list, $2.dummy); }
    ;

inheritance_clause
    : OVERRIDING                    { $$.dummy = words($1.token, nullptr); }
    | FINAL                         { $$.dummy = words($1.token, nullptr); }
    | INSTANTIABLE                  { $$.dummy = words($1.token, nullptr); }
    | NOT OVERRIDING                { $$.dummy = words($1.token, $2.token); }
    | NOT FINAL                     { $$.dummy = words($1.token, $2.token); }
    | NOT INSTANTIABLE              { $$.dummy = words($1.token, $2.token); }
    ;

member_or_static
    : MEMBER                        { $$ = $1; }
    | STATIC                        { $$ = $1; }
    ;

map_or_order
    : MAP                           { $$ = $1; }
    | ORDER                         { $$ = $1; }
    ;

member_subprogram_spec
    : member_or_static function_spec
        { $$.node = methodKind($2.node, nullptr, $1.token); }
    | member_or_static procedure_spec
        { $$.node = methodKind($2.node, nullptr, $1.token); }
    ;

map_order_function_spec
    : map_or_order MEMBER function_spec
        { $$.node = methodKind($3.node, $1.token, $2.token); }
    ;

constructor_spec
    : CONSTRUCTOR FUNCTION subprogram_name opt_parameter_list RETURN SELF AS RESULT
        { $$.node = constructorSpec($1.token, $2.token, $3.attr, $4.dummy, {$5.token, $6.token, $7.token, $8.token}, nullptr, nullptr); }
    | CONSTRUCTOR FUNCTION subprogram_name opt_parameter_list RETURN SELF AS RESULT is_or_as call_spec
        { $$.node = constructorSpec($1.token, $2.token, $3.attr, $4.dummy, {$5.token, $6.token, $7.token, $8.token}, $9.token, $10.node); }
    ;

call_spec
    : LANGUAGE JAVA NAME string_literal
        { $$.node = stretch<TKxCallSpec>($1.token, $4.token); }
    ;

/* END of a type body takes no name. */
create_type_body
    : create_or_replace TYPE BODY object_name is_or_as type_body_member_list END
        { auto* t = yaccmakestmtnode<TKxPlsql_CreateType>(); t->CreateOrReplace = $1.node; t->TypeToken = $2.token; t->BodyToken = $3.token; t->TypeName = $4.attr; t->IsAsToken = $5.token; t->Members = $6.list; t->EndToken = $7.token; $$.node = t; }
    ;

type_body_member_list
    : type_body_member              { $$.list = append(nullptr, $1.node); }
    | type_body_member_list type_body_member
        { $$.list = append($1.list, $2.node); }
    ;

/* OVERRIDING MEMBER FUNCTION …: the body may repeat the words of its specification. */
type_body_member
    : member_subprogram_body ';'    { $$.node = terminate($1.node, $2.token); endItem(); }
    | map_order_function_body ';'   { $$.node = terminate($1.node, $2.token); endItem(); }
    | inheritance_clause_list member_subprogram_body ';'
        { $$.node = terminate(inheritedMethod($2.node, $1.list), $3.token); endItem(); }
    | inheritance_clause_list map_order_function_body ';'
        { $$.node = terminate(inheritedMethod($2.node, $1.list), $3.token); endItem(); }
    ;

member_subprogram_body
    : member_or_static function_body
        { $$.node = methodKind($2.node, nullptr, $1.token); }
    | member_or_static procedure_body
        { $$.node = methodKind($2.node, nullptr, $1.token); }
    | constructor_body              { $$ = $1; }
    ;

map_order_function_body
    : map_or_order MEMBER function_body
        { $$.node = methodKind($3.node, $1.token, $2.token); }
    ;

constructor_body
    : CONSTRUCTOR FUNCTION subprogram_name opt_parameter_list RETURN SELF AS RESULT unit_is_or_as call_spec
        { $$.node = constructorBody($1.token, $2.token, $3.attr, $4.dummy, {$5.token, $6.token, $7.token, $8.token}, $9.token, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | CONSTRUCTOR FUNCTION subprogram_name opt_parameter_list RETURN SELF AS RESULT unit_is_or_as opt_declarations BEGIN statement_list opt_exception_section END opt_end_label
        { $$.node = constructorBody($1.token, $2.token, $3.attr, $4.dummy, {$5.token, $6.token, $7.token, $8.token}, $9.token, $10.list, $11.token, $12.list, $13.dummy, $14.token, $15.token); }
    ;

create_nested_table_type
    : create_or_replace table_type_def_with_oid
        { static_cast<TKxPlsql_TableTypeDefStmt*>($2.node)->CreateOrReplace = $1.node; $$ = $2; }
    ;

create_varray_type
    : create_or_replace varray_type_def_with_oid
        { static_cast<TKxPlsql_VarrayTypeDefStmt*>($2.node)->CreateOrReplace = $1.node; $$ = $2; }
    ;

table_type_def_with_oid
    : TYPE type_name opt_oid_clause is_or_as TABLE OF element_type opt_not_null opt_index_by
        { auto* t = yaccmakestmtnode<TKxPlsql_TableTypeDefStmt>(); t->TypeName = $2.attr; t->IsToken = $4.token; t->IsNotNull = $8.dummy->Int1 == 1; t->NotNullClause = $8.dummy; t->ElementType = $7.typeName; t->IndexBy = static_cast<TKxPlSql_TableTypeDef_IndexBy*>($9.node); if ($3.dummy != nullptr) { t->OidToken = $3.dummy->Token1; t->OidValue = $3.dummy->Token2; } raw(t, {$1.token, $5.token, $6.token}); $$.node = t; }
    ;

varray_type_def_with_oid
    : TYPE type_name opt_oid_clause is_or_as VARRAY '(' integer_literal ')' OF element_type opt_not_null
        { auto* v = static_cast<TKxPlsql_VarrayTypeDefStmt*>(varrayType(1, $2.attr, $4.token, $7.token, $10.typeName, $11.dummy)); if ($3.dummy != nullptr) { v->OidToken = $3.dummy->Token1; v->OidValue = $3.dummy->Token2; } raw(v, {$1.token, $5.token, $6.token, $8.token, $9.token}); $$.node = v; }
    | TYPE type_name opt_oid_clause is_or_as VARYING ARRAY '(' integer_literal ')' OF element_type opt_not_null
        { auto* v = static_cast<TKxPlsql_VarrayTypeDefStmt*>(varrayType(2, $2.attr, $4.token, $8.token, $11.typeName, $12.dummy)); if ($3.dummy != nullptr) { v->OidToken = $3.dummy->Token1; v->OidValue = $3.dummy->Token2; } raw(v, {$1.token, $5.token, $6.token, $7.token, $9.token, $10.token}); $$.node = v; }
    ;

/* ===== Statement lists ====================================================================
 * Each statement ends with its own ";"; an embedded SQL statement, OPEN … FOR query and FORALL
 * hand their ";" to the captured statement.
 */
statement_list
    : plsql_statement               { $$.list = append(nullptr, $1.node); }
    | statement_list plsql_statement
        { $$.list = append($1.list, $2.node); }
    ;

plsql_statement
    : labelled_stmt ';'             { $$.node = terminate($1.node, $2.token); endItem(); }
    | open_for_dynamic_stmt ';'     { $$.node = terminate($1.node, $2.token); endItem(); }
    | execute_immediate_stmt ';'    { $$.node = terminate($1.node, $2.token); endItem(); }
    | block ';'                     { $$.node = terminate($1.node, $2.token); endItem(); }
    | loop_stmt opt_end_label ';'   { $$.node = endLoop($1.node, $2.token, $3.token); endItem(); }
    | open_for_query_stmt           { $$ = $1; endItem(); }
    | sql_statement                 { $$ = $1; endItem(); }
    | forall_stmt                   { $$ = $1; endItem(); }
    | procedure_call_stmt ';'       { $$.node = terminate(procBasic($1.node), $2.token); endItem(); }
    | NULL_KW ';'                   { $$.node = terminate(nullStmt($1.token), $2.token); endItem(); }
    | LABEL_BEGIN label_name LABEL_END NULL_KW ';'
        { $$.node = terminate(label(nullStmt($4.token), $1.token, $2.token, $3.token), $5.token); endItem(); }
    | LABEL_BEGIN label_name LABEL_END labelled_stmt ';'
        { $$.node = terminate(label($4.node, $1.token, $2.token, $3.token), $5.token); endItem(); }
    | LABEL_BEGIN label_name LABEL_END procedure_call_stmt ';'
        { $$.node = terminate(label(procBasic($4.node), $1.token, $2.token, $3.token), $5.token); endItem(); }
    | LABEL_BEGIN label_name LABEL_END loop_stmt opt_end_label ';'
        { $$.node = endLoop(label($4.node, $1.token, $2.token, $3.token), $5.token, $6.token); endItem(); }
    | LABEL_BEGIN label_name LABEL_END sql_statement
        { $$.node = label($4.node, $1.token, $2.token, $3.token); endItem(); }
    | LABEL_BEGIN label_name LABEL_END open_for_query_stmt
        { $$.node = label($4.node, $1.token, $2.token, $3.token); endItem(); }
    | error                         { $$.node = errorItem(); }
    ;

/* The statements that may stand after a label and end with ";". */
labelled_stmt
    : assignment_stmt               { $$ = $1; }
    | exit_stmt                     { $$ = $1; }
    | goto_stmt                     { $$ = $1; }
    | if_stmt                       { $$ = $1; }
    | raise_stmt                    { $$ = $1; }
    | return_stmt                   { $$ = $1; }
    | close_stmt                    { $$ = $1; }
    | open_stmt                     { $$ = $1; }
    | fetch_stmt                    { $$ = $1; }
    | pipe_row_stmt                 { $$ = $1; }
    | case_stmt                     { $$ = $1; }
    ;

/* A call, a name or NULL; a call becomes an Expr_FuncCall expression. */
procedure_call_stmt
    : operand                       { $$ = $1; }
    | object_access                 { $$ = $1; }
    | function_call                 { $$.node = yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr); }
    ;

/* ===== SQL statements inside PL/SQL =======================================================
 * The grammar reads the first keyword; make_stmt takes the rest through the ";".
 */
sql_statement
    : captured_select               { $$.node = wrapCaptured($1.node); }
    | captured_insert               { $$.node = wrapCaptured($1.node); }
    | captured_delete               { $$.node = wrapCaptured($1.node); }
    | captured_update               { $$.node = wrapCaptured($1.node); }
    | captured_commit               { $$.node = wrapCaptured($1.node); }
    | captured_merge                { $$.node = wrapCaptured($1.node); }
    | captured_truncate             { $$.node = wrapCaptured($1.node); }
    | captured_rollback             { $$.node = wrapCaptured($1.node); }
    | captured_savepoint            { $$.node = wrapCaptured($1.node); }
    | captured_set_transaction      { $$.node = wrapCaptured($1.node); }
    | captured_lock_table           { $$.node = wrapCaptured($1.node); }
    ;

captured_select
    : SELECT                        { auto* s = newCapture<TSelectSqlStatement>($1.token); make_stmt(s, true); $$.node = s; }
    | WITH                          { auto* s = newCapture<TSelectSqlStatement>($1.token); make_stmt(s, true); $$.node = s; }
    ;

captured_insert
    : INSERT                        { auto* s = newCapture<TInsertSqlStatement>($1.token); make_stmt(s, true); $$.node = s; }
    ;

captured_delete
    : DELETE_KW                     { auto* s = newCapture<TDeleteSqlStatement>($1.token); make_stmt(s, true); $$.node = s; }
    ;

captured_update
    : UPDATE                        { auto* s = newCapture<TUpdateSqlStatement>($1.token); make_stmt(s, true); $$.node = s; }
    ;

captured_commit
    : COMMIT                        { auto* s = newCaptureShell("TCommitSqlStatement", sstCommit, $1.token); make_stmt(s, true); $$.node = s; }
    ;

captured_merge
    : MERGE                         { auto* s = newCapture<TMergeSqlStatement>($1.token); make_stmt(s, true); $$.node = s; }
    ;

captured_truncate
    : TRUNCATE                      { auto* s = newCaptureShell("TTruncateTable", sstOracleTruncate, $1.token); make_stmt(s, true); $$.node = s; }
    ;

captured_rollback
    : ROLLBACK                      { auto* s = newCaptureShell("TRollbackSqlStatement", sstRollback, $1.token); make_stmt(s, true); $$.node = s; }
    ;

captured_savepoint
    : SAVEPOINT                     { auto* s = newCaptureShell("TSavepointSqlStatement", sstSavepoint, $1.token); make_stmt(s, true); $$.node = s; }
    ;

captured_set_transaction
    : SET                           { auto* s = newCaptureShell("TSetTranscationSqlStatement", sstSettransaction, $1.token); make_stmt(s, true); $$.node = s; }
    ;

captured_lock_table
    : LOCK                          { auto* s = newCaptureShell("TLockTableSqlStatement", sstLockTable, $1.token); make_stmt(s, true); $$.node = s; }
    ;

/* The grammar's own parentheses go back into the query's tokens. After (query) ORDER the
 * capture goes on: CURSOR c IS (SELECT a FROM t) ORDER BY a; */
select_with_parens
    : '(' captured_select ')'       { $$.node = parenthesise($2.node, $1.token, $3.token); }
    | '(' captured_select ')' ORDER
        { $$.node = parenthesise($2.node, $1.token, $3.token); auto* s = static_cast<TCustomSqlStatement*>($$.node); s->SourceTokenList->Add($4.token); make_stmt(s, true); }
    | '(' select_with_parens ')'    { $$.node = parenthesise($2.node, $1.token, $3.token); }
    ;

/* ===== Cursor statements ==================================================================
 *   OPEN c [(args)]   OPEN c FOR query   OPEN c FOR text [USING [IN] [OUT] args]
 *   FETCH c [BULK COLLECT] INTO targets [LIMIT n]   CLOSE c
 */
close_stmt
    : CLOSE object_name             { auto* s = yaccmakestmtnode<TKxPlsql_CloseStmt>(); s->CursorName = $2.attr; raw(s, {$1.token}); $$.node = s; }
    ;

open_stmt
    : OPEN object_name              { auto* s = yaccmakestmtnode<TKxPlsql_OpenStmt>(); s->CursorName = $2.attr; raw(s, {$1.token}); $$.node = s; }
    | OPEN object_name '(' expr_list ')'
        { auto* s = yaccmakestmtnode<TKxPlsql_OpenStmt>(); s->CursorName = $2.attr; s->Arguments = $4.list; raw(s, {$1.token, $3.token, $5.token}); $$.node = s; }
    ;

open_for_query_stmt
    : OPEN cursor_name FOR captured_select
        { auto* s = openFor($1.token, $2.token, $3.token); s->SelectStatement.reset(claim($4.node)); $$.node = s; }
    ;

open_for_dynamic_stmt
    : OPEN cursor_name FOR plsql_expr
        { auto* s = openFor($1.token, $2.token, $3.token); s->QueryString = $4.node; $$.node = s; }
    | OPEN cursor_name FOR plsql_expr USING expr_list
        { auto* s = openFor($1.token, $2.token, $3.token); s->QueryString = $4.node; s->UsingToken = $5.token; s->BindArguments = $6.list; $$.node = s; }
    | OPEN cursor_name FOR plsql_expr USING IN_KW expr_list
        { auto* s = openFor($1.token, $2.token, $3.token); s->QueryString = $4.node; s->UsingToken = $5.token; s->InToken = $6.token; s->BindArguments = $7.list; $$.node = s; }
    | OPEN cursor_name FOR plsql_expr USING IN_KW OUT_KW expr_list
        { auto* s = openFor($1.token, $2.token, $3.token); s->QueryString = $4.node; s->UsingToken = $5.token; s->InToken = $6.token; s->OutToken = $7.token; s->BindArguments = $8.list; $$.node = s; }
    | OPEN cursor_name FOR plsql_expr USING OUT_KW expr_list
        { auto* s = openFor($1.token, $2.token, $3.token); s->QueryString = $4.node; s->UsingToken = $5.token; s->OutToken = $6.token; s->BindArguments = $7.list; $$.node = s; }
    ;

fetch_stmt
    : FETCH object_name INTO expr_list
        { $$.node = fetchStmt($1.token, $2.attr, $3.token, $4.list, nullptr, nullptr, nullptr, nullptr); }
    | FETCH object_name BULK COLLECT INTO expr_list
        { $$.node = fetchStmt($1.token, $2.attr, $5.token, $6.list, $3.token, $4.token, nullptr, nullptr); }
    | FETCH object_name BULK COLLECT INTO expr_list LIMIT fetch_limit
        { $$.node = fetchStmt($1.token, $2.attr, $5.token, $6.list, $3.token, $4.token, $7.token, $8.token); }
    ;

fetch_limit
    : identifier                    { $$ = $1; }
    | integer_literal               { $$ = $1; }
    ;

/* ===== EXECUTE IMMEDIATE ==================================================================
 *   EXECUTE IMMEDIATE text [[BULK COLLECT] INTO targets] [USING [IN|OUT|IN OUT] arg, …]
 *                          [RETURN[ING] INTO names]
 */
execute_immediate_stmt
    : EXECUTE IMMEDIATE plsql_expr opt_into_clause opt_using_clause opt_returning_into
        { auto* s = yaccmakestmtnode<TKxPlsql_ExecImmeStmt>(); s->DynamicString = $3.node; s->IntoTargets = static_cast<TKx_List*>($4.dummy->Node2); s->UsingArguments = static_cast<TKx_List*>($5.dummy->Node2); s->ReturningClause = $6.dummy; s->IntoToken = $4.dummy->Token1; s->UsingToken = $5.dummy->Token1; s->BulkToken = $4.dummy->Token2; s->CollectToken = $4.dummy->Token3; raw(s, {$1.token, $2.token}); $$.node = s; }
    ;

opt_into_clause
    : INTO expr_list                { $$.dummy = carrier(); $$.dummy->Node2 = $2.list; $$.dummy->Token1 = $1.token; }
    | BULK COLLECT INTO expr_list   { $$.dummy = carrier(); $$.dummy->Node2 = $4.list; $$.dummy->Token1 = $3.token; $$.dummy->Token2 = $1.token; $$.dummy->Token3 = $2.token; }
    | /* empty */                   { $$.dummy = carrier(); }
    ;

opt_using_clause
    : USING using_argument_list     { $$.dummy = carrier(); $$.dummy->Node2 = $2.list; $$.dummy->Token1 = $1.token; }
    | /* empty */                   { $$.dummy = carrier(); }
    ;

using_argument_list
    : using_argument_item           { $$.list = append(nullptr, $1.node); }
    | using_argument_list ',' using_argument_item
        { $$.list = append($1.list, $3.node, $2.token); }
    ;

using_argument_item
    : using_argument                { $$.node = usingArgument(1, nullptr, nullptr, $1.node); }
    | IN_KW using_argument          { $$.node = usingArgument(2, $1.token, nullptr, $2.node); }
    | OUT_KW using_argument         { $$.node = usingArgument(3, $1.token, nullptr, $2.node); }
    | IN_KW OUT_KW using_argument   { $$.node = usingArgument(4, $1.token, $2.token, $3.node); }
    ;

using_argument
    : expr                          { $$ = $1; }
    ;

opt_returning_into
    : RETURN INTO name_list         { $$.dummy = carrier(1); $$.dummy->Token1 = $1.token; $$.dummy->Token2 = $2.token; $$.dummy->Node2 = $3.list; }
    | RETURNING INTO name_list      { $$.dummy = carrier(2); $$.dummy->Token1 = $1.token; $$.dummy->Token2 = $2.token; $$.dummy->Node2 = $3.list; }
    | /* empty */                   { $$.dummy = carrier(); }
    ;

/* ===== PIPE ROW =========================================================================== */
pipe_row_stmt
    : PIPE ROW '(' expr ')'
        { auto* s = yaccmakestmtnode<TKxPlsql_PipeRowStmt>(); s->PipeToken = $1.token; s->RowToken = $2.token; s->LeftParenToken = $3.token; s->RightParenToken = $5.token; s->Expression = $4.node; $$.node = s; }
    ;

/* ===== Assignment, EXIT, GOTO, RAISE, RETURN ============================================== */
assignment_stmt
    : assignment_target ASSIGN_OP plsql_expr
        { auto* s = yaccmakestmtnode<TKxPlsql_AssignStmt>(); s->LeftSide = static_cast<TKxPlsql_ExprLeftSide*>($1.node); s->Value = $3.node; raw(s, {$2.token}); $$.node = s; }
    ;

/* An indexed collection element t(i) := v arrives as a call. */
assignment_target
    : operand                       { $$.node = leftSide($1.node); }
    | function_call                 { $$.node = leftSide(yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr)); }
    | object_access                 { $$.node = leftSide($1.node); }
    ;

exit_stmt
    : EXIT                          { $$.node = exitStmt($1.token, nullptr, nullptr, nullptr); }
    | EXIT label_name               { $$.node = exitStmt($1.token, $2.token, nullptr, nullptr); }
    | EXIT label_name WHEN exit_condition
        { $$.node = exitStmt($1.token, $2.token, $3.token, $4.node); }
    | EXIT WHEN exit_condition      { $$.node = exitStmt($1.token, nullptr, $2.token, $3.node); }
    ;

exit_condition
    : plsql_expr                    { $$ = $1; }
    ;

goto_stmt
    : GOTO label_name               { auto* s = yaccmakestmtnode<TKxPlsql_GotoStmt>(); s->GotoLabelToken = $2.token; raw(s, {$1.token}); $$.node = s; }
    ;

raise_stmt
    : RAISE                         { $$.node = yaccmakestmtnode<TKxPlsql_RaiseStmt>(); raw($$.node, {$1.token}); }
    | RAISE object_name             { auto* s = yaccmakestmtnode<TKxPlsql_RaiseStmt>(); s->ExceptionName = $2.attr; raw(s, {$1.token}); $$.node = s; }
    ;

return_stmt
    : RETURN                        { $$.node = yaccmakestmtnode<TKxPlsql_ReturnStmt>(); raw($$.node, {$1.token}); }
    | RETURN plsql_expr             { auto* s = yaccmakestmtnode<TKxPlsql_ReturnStmt>(); s->Expression = $2.node; raw(s, {$1.token}); $$.node = s; }
    ;

/* ===== IF =================================================================================
 *   IF c THEN statements [ELSIF c THEN statements]… [ELSE statements] END IF
 */
if_stmt
    : IF condition THEN statement_list END IF
        { $$.node = ifStmt($2.node, $4.list, nullptr, nullptr); raw($$.node, {$1.token, $3.token, $5.token, $6.token}); }
    | IF condition THEN statement_list ELSE statement_list END IF
        { $$.node = ifStmt($2.node, $4.list, $6.list, nullptr); raw($$.node, {$1.token, $3.token, $5.token, $7.token, $8.token}); }
    | IF condition THEN statement_list elsif_list END IF
        { $$.node = ifStmt($2.node, $4.list, nullptr, $5.list); raw($$.node, {$1.token, $3.token, $6.token, $7.token}); }
    | IF condition THEN statement_list elsif_list ELSE statement_list END IF
        { $$.node = ifStmt($2.node, $4.list, $7.list, $5.list); raw($$.node, {$1.token, $3.token, $6.token, $8.token, $9.token}); }
    ;

condition
    : plsql_expr                    { $$ = $1; }
    ;

elsif_list
    : elsif_clause                  { $$.list = append(nullptr, $1.node); }
    | elsif_list elsif_clause       { $$.list = append($1.list, $2.node); }
    ;

elsif_clause
    : ELSIF condition THEN statement_list
        { auto* s = yaccmakestmtnode<TKxPlsql_ElsifStmt>(); s->Condition = $2.node; s->ThenStatements = $4.list; raw(s, {$1.token, $3.token}); $$.node = s; }
    ;

/* ===== CASE statement ===================================================================== */
case_stmt
    : case_expr CASE opt_end_label
        { auto* s = yaccmakestmtnode<TKxPlsql_CaseStmt>(); s->CaseExpr = static_cast<TKxPlsql_CaseExpr*>($1.node); s->EndLabel = $3.token; raw(s, {$2.token}); $$.node = s; }
    ;

/* ===== Loops ==============================================================================
 *   LOOP … END LOOP   WHILE c LOOP … END LOOP   FOR i IN [REVERSE] l .. u LOOP … END LOOP
 *   FOR r IN (query) LOOP …   FOR r IN c[(args)] LOOP …
 */
loop_stmt
    : LOOP statement_list END LOOP
        { $$.node = loopStmt(1, $2.list); raw($$.node, {$1.token, $3.token, $4.token}); }
    | WHILE condition LOOP statement_list END LOOP
        { auto* l = loopStmt(2, $4.list); l->Condition = $2.node; raw(l, {$1.token, $3.token, $5.token, $6.token}); $$.node = l; }
    | FOR loop_index IN_KW lower_bound DOUBLE_DOT upper_bound LOOP statement_list END LOOP
        { auto* l = loopStmt(3, $8.list); l->IndexVar = $2.token; l->LowerBound = $4.node; l->UpperBound = $6.node; raw(l, {$1.token, $3.token, $5.token, $7.token, $9.token, $10.token}); $$.node = l; }
    | FOR loop_index IN_KW REVERSE lower_bound DOUBLE_DOT upper_bound LOOP statement_list END LOOP
        { auto* l = loopStmt(4, $9.list); l->IndexVar = $2.token; l->IsReverse = true; l->LowerBound = $5.node; l->UpperBound = $7.node; raw(l, {$1.token, $3.token, $4.token, $6.token, $8.token, $10.token, $11.token}); $$.node = l; }
    | FOR loop_index IN_KW select_with_parens LOOP statement_list END LOOP
        { auto* l = loopStmt(5, $6.list); l->IndexVar = $2.token; l->Query.reset(claim($4.node)); raw(l, {$1.token, $3.token, $5.token, $7.token, $8.token}); $$.node = l; }
    | FOR loop_index IN_KW routine_name '(' expr_list ')' LOOP statement_list END LOOP
        { auto* l = loopStmt(7, $9.list); l->IndexVar = $2.token; l->CursorName = $4.attr; l->CursorArgs = $6.list; raw(l, {$1.token, $3.token, $5.token, $7.token, $8.token, $10.token, $11.token}); $$.node = l; }
    | FOR loop_index IN_KW routine_name '(' ')' LOOP statement_list END LOOP
        { auto* l = loopStmt(7, $8.list); l->IndexVar = $2.token; l->CursorName = $4.attr; raw(l, {$1.token, $3.token, $5.token, $6.token, $7.token, $9.token, $10.token}); $$.node = l; }
    | FOR loop_index IN_KW object_name LOOP statement_list END LOOP
        { auto* l = loopStmt(8, $6.list); l->IndexVar = $2.token; l->CursorName = $4.attr; raw(l, {$1.token, $3.token, $5.token, $7.token, $8.token}); $$.node = l; }
    ;

loop_index
    : identifier                    { $$ = $1; }
    | TYPE                          { $$ = $1; }
    ;

lower_bound
    : expr                          { $$ = $1; }
    ;

upper_bound
    : expr                          { $$ = $1; }
    ;

/* ===== FORALL =============================================================================
 *   FORALL i IN bounds [SAVE EXCEPTIONS] sql-statement
 *   FORALL i IN bounds EXECUTE IMMEDIATE … ;
 */
forall_stmt
    : FORALL identifier IN_KW bounds_clause sql_statement
        { $$.node = forallStmt($1.token, $2.token, $3.token, $4.node, nullptr, nullptr, $5.node); }
    | FORALL identifier IN_KW bounds_clause SAVE EXCEPTIONS sql_statement
        { $$.node = forallStmt($1.token, $2.token, $3.token, $4.node, $5.token, $6.token, $7.node); }
    | FORALL identifier IN_KW bounds_clause execute_immediate_stmt ';'
        { terminate($5.node, $6.token); $$.node = forallStmt($1.token, $2.token, $3.token, $4.node, nullptr, nullptr, wrapStatement(yaccmakestmtnode<TKxPlsql_SqlStmt>(), $5.node)); }
    ;

/* In the BETWEEN form the AND ends the lower bound. */
bounds_clause
    : lower_bound DOUBLE_DOT upper_bound
        { auto* b = yaccmakenode<TKxPlSql_bounds_clause>(); b->LowerBound = $1.node; b->RangeToken = $2.token; b->UpperBound = $3.node; $$.node = b; }
    | INDICES OF identifier
        { auto* b = yaccmakenode<TKxPlSql_bounds_clause>(); b->IndicesToken = $1.token; b->OfToken = $2.token; b->CollectionName = $3.token; $$.node = b; }
    | INDICES OF identifier BETWEEN restricted_expr AND restricted_expr
        { auto* b = yaccmakenode<TKxPlSql_bounds_clause>(); b->IndicesToken = $1.token; b->OfToken = $2.token; b->CollectionName = $3.token; b->BetweenToken = $4.token; b->LowerBound = $5.node; b->AndToken = $6.token; b->UpperBound = $7.node; $$.node = b; }
    | VALUES OF identifier
        { auto* b = yaccmakenode<TKxPlSql_bounds_clause>(); b->ValuesToken = $1.token; b->OfToken = $2.token; b->CollectionName = $3.token; $$.node = b; }
    ;

/* The DISTINCT or ALL of the MULTISET operators; always a node. */
opt_distinct
    : DISTINCT                      { $$.node = distinctNode(dtDistinct, $1.token); raw($$.node, {$1.token}); }
    | DISTINCT ON '(' expr_list ')' { $$.node = distinctNode(dtDistinctOn, $1.token); static_cast<TKx_SelectDistinct*>($$.node)->OnList = $4.list; raw($$.node, {$1.token, $2.token, $3.token, $5.token}); }
    | ALL                           { $$.node = distinctNode(dtAll, $1.token); raw($$.node, {$1.token}); }
    | /* empty */                   { $$.node = distinctNode(dtNone, nullptr); }
    ;

/* ===== Expressions ========================================================================
 * expr is the SQL-style expression (inside parentheses, arguments, lists, CASE arms, defaults,
 * bounds); plsql_expr the expression of the procedural statements, which adds NEW, PRIOR, the
 * outer-join marker, x * * 2 and the implicit-cursor attributes SQL%FOUND and the rest, and
 * lacks AT LOCAL; restricted_expr bounds a BETWEEN and has no AND, so a BETWEEN 1 AND 2 ends
 * at the AND. cur%FOUND and x%TYPE are the arithmetic "%" of two names.
 */
expr
    : expr '+' expr
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '-' expr
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '*' expr
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '/' expr
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '%' expr
        { $$.node = percentAttribute($1.node, $2.token, $3.node); }
    | expr '^' expr
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '<' expr
        { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '>' expr
        { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '=' expr
        { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr COMPARE_OP expr
        { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr CONCAT_OP expr
        { $$.node = yaccmakeA_Expr(Expr_ConcatenationOP, $2.token, $1.node, $3.node); }
    | expr OPERATOR expr
        { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | OPERATOR expr
        { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | expr OPERATOR %prec PLSQL_PREC_POSTFIX
        { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, nullptr); }
    | '+' expr %prec PLSQL_PREC_UNARY
        { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' expr %prec PLSQL_PREC_UNARY
        { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '%' expr %prec PLSQL_PREC_UNARY
        { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | expr '%'
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | '^' expr %prec PLSQL_PREC_UNARY
        { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | expr '^'
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | expr TYPECAST type_spec
        { $$.node = yaccmakeA_Expr(Expr_Other, $2.token, $1.node, $3.typeName); }
    | expr MOD expr
        { $$.node = yaccmakeA_Expr(Expr_Other, $2.token, $1.node, $3.node); }
    | expr AND expr
        { $$.node = yaccmakeA_Expr(Expr_AND, $2.token, $1.node, $3.node); }
    | expr OR expr
        { $$.node = yaccmakeA_Expr(Expr_OR, $2.token, $1.node, $3.node); }
    | NOT expr
        { $$.node = yaccmakeA_Expr(Expr_NOT, $1.token, nullptr, $2.node); }
    | expr LIKE expr
        { $$.node = yaccmakeA_Expr(Expr_Like, $2.token, $1.node, $3.node); }
    | expr LIKE expr ESCAPE expr %prec ESCAPE
        { $$.node = yaccmakeA_Expr(Expr_Like, $2.token, $1.node, yaccmakeA_Expr(Expr_Escape, $4.token, $3.node, $5.node)); }
    | expr NOT LIKE expr %prec LIKE
        { $$.node = yaccmakeA_Expr(Expr_NotLike, $2.token, $1.node, $4.node); raw($$.node, {$2.token, $3.token}); }
    | expr NOT LIKE expr ESCAPE expr %prec ESCAPE
        { $$.node = yaccmakeA_Expr(Expr_NotLike, $2.token, $1.node, yaccmakeA_Expr(Expr_Escape, $5.token, $4.node, $6.node)); raw($$.node, {$2.token, $3.token}); }
    | expr IS NULL_KW
        { $$.node = yaccmakeA_Expr(Expr_IsNull, nullptr, $1.node, nullptr); raw($$.node, {$2.token, $3.token}); }
    | expr IS NOT NULL_KW
        { $$.node = yaccmakeA_Expr(Expr_IsNotNull, nullptr, $1.node, nullptr); raw($$.node, {$2.token, $3.token, $4.token}); }
    | expr IS A_SET SET
        { markKeyword($3.token); $$.node = yaccmakeA_Expr(Expr_IsNull, nullptr, $1.node, nullptr); raw($$.node, {$2.token, $3.token, $4.token}); }
    | expr IS NOT A_SET SET
        { markKeyword($4.token); $$.node = yaccmakeA_Expr(Expr_IsNotNull, nullptr, $1.node, nullptr); raw($$.node, {$2.token, $3.token, $4.token, $5.token}); }
    | expr BETWEEN restricted_expr AND restricted_expr %prec BETWEEN
        { $$.node = yaccmakeA_Expr(Expr_Between, $2.token, $1.node, yaccmakeA_Expr(Expr_BetweenTo, $4.token, $3.node, $5.node)); }
    | expr NOT BETWEEN restricted_expr AND restricted_expr %prec BETWEEN
        { $$.node = yaccmakeA_Expr(Expr_NotBetween, $2.token, $1.node, yaccmakeA_Expr(Expr_BetweenTo, $5.token, $4.node, $6.node)); raw($$.node, {$2.token, $3.token}); }
    | expr IN_KW in_operand
        { $$.node = yaccmakeA_Expr(Expr_In, $2.token, $1.node, $3.node); }
    | expr NOT IN_KW in_operand %prec IN_KW
        { $$.node = yaccmakeA_Expr(Expr_NotIn, $2.token, $1.node, $4.node); raw($$.node, {$2.token, $3.token}); }
    | expr comparison_operator quantifier select_with_parens
        { $$.node = quantified($1.node, $2.token, $3.dummy, yaccmakeA_Expr(Expr_subquery, nullptr, adoptQuery($4.node), nullptr)); }
    | expr comparison_operator quantifier '(' multi_expr_list ')'
        { $$.node = quantified($1.node, $2.token, $3.dummy, parenthesis($4.token, $5.list, $6.token)); }
    | expr DAY TO SECOND
        { $$.node = yaccmakeA_Expr(Expr_DayToSecond, $2.token, $1.node, nullptr); raw($$.node, {$2.token, $3.token, $4.token}); }
    | expr YEAR TO MONTH
        { $$.node = yaccmakeA_Expr(Expr_YearToMonth, $2.token, $1.node, nullptr); raw($$.node, {$2.token, $3.token, $4.token}); }
    | expr IS OF '(' type_check_list ')' %prec IS
        { $$.node = isOfType($1.node, {$2.token, $3.token}, $4.token, $5.list, $6.token); }
    | expr IS OF TYPE '(' type_check_list ')' %prec IS
        { $$.node = isOfType($1.node, {$2.token, $3.token, $4.token}, $5.token, $6.list, $7.token); }
    | expr IS NOT OF '(' type_check_list ')' %prec IS
        { $$.node = isOfType($1.node, {$2.token, $3.token, $4.token}, $5.token, $6.list, $7.token); }
    | expr IS NOT OF TYPE '(' type_check_list ')' %prec IS
        { $$.node = isOfType($1.node, {$2.token, $3.token, $4.token, $5.token}, $6.token, $7.list, $8.token); }
    | expr AT TIME ZONE primary_expr %prec AT
        { markKeywords({$3.token, $4.token}); $$.node = yaccmakeA_Expr(Expr_AtTimeZone, $2.token, $1.node, $5.node); raw($$.node, {$2.token, $3.token, $4.token}); }
    | expr MEMBER OF expr %prec OF
        { $$.node = yaccmakeA_Expr(Expr_memberOf, $2.token, $1.node, $4.node); raw($$.node, {$2.token, $3.token}); }
    | expr NOT MEMBER OF expr %prec OF
        { $$.node = yaccmakeA_Expr(Expr_NotMemberOf, $3.token, $1.node, $5.node); raw($$.node, {$2.token, $3.token, $4.token}); }
    | expr SUBMULTISET OF expr %prec OF
        { $$.node = yaccmakeA_Expr(Expr_submultiset, $2.token, $1.node, $4.node); raw($$.node, {$2.token, $3.token}); }
    | expr MULTISET EXCEPT opt_distinct expr %prec EXCEPT
        { $$.node = yaccmakeA_Expr(Expr_MultisetExcept, $2.token, $1.node, $5.node); raw($$.node, {$2.token, $3.token}); rawFrom($$.node, $4.node); }
    | expr MULTISET INTERSECT opt_distinct expr %prec INTERSECT
        { $$.node = yaccmakeA_Expr(Expr_MultisetIntersect, $2.token, $1.node, $5.node); raw($$.node, {$2.token, $3.token}); rawFrom($$.node, $4.node); }
    | expr MULTISET UNION opt_distinct expr %prec EXCEPT
        { $$.node = yaccmakeA_Expr(Expr_MultisetUnion, $2.token, $1.node, $5.node); raw($$.node, {$2.token, $3.token}); rawFrom($$.node, $4.node); }
    | multi_column_condition
        { $$ = $1; }
    | expr AT LOCAL %prec AT
        { $$.node = yaccmakeA_Expr(Expr_DatetimeAtLocal, nullptr, $1.node, nullptr); raw($$.node, {$2.token, $3.token}); }
    | primary_expr
        { $$ = $1; }
    ;

plsql_expr
    : plsql_expr '+' plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr '-' plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr '*' plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr '/' plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr '%' plsql_expr
        { $$.node = percentAttribute($1.node, $2.token, $3.node); }
    | plsql_expr '^' plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | plsql_expr '<' plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | plsql_expr '>' plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | plsql_expr '=' plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | plsql_expr COMPARE_OP plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | plsql_expr CONCAT_OP plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_ConcatenationOP, $2.token, $1.node, $3.node); }
    | plsql_expr OPERATOR plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | OPERATOR plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | plsql_expr OPERATOR %prec PLSQL_PREC_POSTFIX
        { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, nullptr); }
    | '+' plsql_expr %prec PLSQL_PREC_UNARY
        { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' plsql_expr %prec PLSQL_PREC_UNARY
        { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '%' plsql_expr %prec PLSQL_PREC_UNARY
        { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | plsql_expr '%'
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | '^' plsql_expr %prec PLSQL_PREC_UNARY
        { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | plsql_expr '^'
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | plsql_expr TYPECAST type_spec
        { $$.node = yaccmakeA_Expr(Expr_Other, $2.token, $1.node, $3.typeName); }
    | plsql_expr MOD plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_Other, $2.token, $1.node, $3.node); }
    | plsql_expr AND plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_AND, $2.token, $1.node, $3.node); }
    | plsql_expr OR plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_OR, $2.token, $1.node, $3.node); }
    | NOT plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_NOT, $1.token, nullptr, $2.node); }
    | plsql_expr LIKE plsql_expr
        { $$.node = yaccmakeA_Expr(Expr_Like, $2.token, $1.node, $3.node); }
    | plsql_expr LIKE plsql_expr ESCAPE plsql_expr %prec ESCAPE
        { $$.node = yaccmakeA_Expr(Expr_Like, $2.token, $1.node, yaccmakeA_Expr(Expr_Escape, $4.token, $3.node, $5.node)); }
    | plsql_expr NOT LIKE plsql_expr %prec LIKE
        { $$.node = yaccmakeA_Expr(Expr_NotLike, $2.token, $1.node, $4.node); raw($$.node, {$2.token, $3.token}); }
    | plsql_expr NOT LIKE plsql_expr ESCAPE plsql_expr %prec ESCAPE
        { $$.node = yaccmakeA_Expr(Expr_NotLike, $2.token, $1.node, yaccmakeA_Expr(Expr_Escape, $5.token, $4.node, $6.node)); raw($$.node, {$2.token, $3.token}); }
    | plsql_expr IS NULL_KW
        { $$.node = yaccmakeA_Expr(Expr_IsNull, nullptr, $1.node, nullptr); raw($$.node, {$2.token, $3.token}); }
    | plsql_expr IS NOT NULL_KW
        { $$.node = yaccmakeA_Expr(Expr_IsNotNull, nullptr, $1.node, nullptr); raw($$.node, {$2.token, $3.token, $4.token}); }
    | plsql_expr IS A_SET SET
        { markKeyword($3.token); $$.node = yaccmakeA_Expr(Expr_IsNull, nullptr, $1.node, nullptr); raw($$.node, {$2.token, $3.token, $4.token}); }
    | plsql_expr IS NOT A_SET SET
        { markKeyword($4.token); $$.node = yaccmakeA_Expr(Expr_IsNotNull, nullptr, $1.node, nullptr); raw($$.node, {$2.token, $3.token, $4.token, $5.token}); }
    | plsql_expr BETWEEN restricted_expr AND restricted_expr %prec BETWEEN
        { $$.node = yaccmakeA_Expr(Expr_Between, $2.token, $1.node, yaccmakeA_Expr(Expr_BetweenTo, $4.token, $3.node, $5.node)); }
    | plsql_expr NOT BETWEEN restricted_expr AND restricted_expr %prec BETWEEN
        { $$.node = yaccmakeA_Expr(Expr_NotBetween, $2.token, $1.node, yaccmakeA_Expr(Expr_BetweenTo, $5.token, $4.node, $6.node)); raw($$.node, {$2.token, $3.token}); }
    | plsql_expr IN_KW in_operand
        { $$.node = yaccmakeA_Expr(Expr_In, $2.token, $1.node, $3.node); }
    | plsql_expr NOT IN_KW in_operand %prec IN_KW
        { $$.node = yaccmakeA_Expr(Expr_NotIn, $2.token, $1.node, $4.node); raw($$.node, {$2.token, $3.token}); }
    | plsql_expr comparison_operator quantifier select_with_parens
        { $$.node = quantified($1.node, $2.token, $3.dummy, yaccmakeA_Expr(Expr_subquery, nullptr, adoptQuery($4.node), nullptr)); }
    | plsql_expr comparison_operator quantifier '(' multi_expr_list ')'
        { $$.node = quantified($1.node, $2.token, $3.dummy, parenthesis($4.token, $5.list, $6.token)); }
    | plsql_expr DAY TO SECOND
        { $$.node = yaccmakeA_Expr(Expr_DayToSecond, $2.token, $1.node, nullptr); raw($$.node, {$2.token, $3.token, $4.token}); }
    | plsql_expr YEAR TO MONTH
        { $$.node = yaccmakeA_Expr(Expr_YearToMonth, $2.token, $1.node, nullptr); raw($$.node, {$2.token, $3.token, $4.token}); }
    | plsql_expr IS OF '(' type_check_list ')' %prec IS
        { $$.node = isOfType($1.node, {$2.token, $3.token}, $4.token, $5.list, $6.token); }
    | plsql_expr IS OF TYPE '(' type_check_list ')' %prec IS
        { $$.node = isOfType($1.node, {$2.token, $3.token, $4.token}, $5.token, $6.list, $7.token); }
    | plsql_expr IS NOT OF '(' type_check_list ')' %prec IS
        { $$.node = isOfType($1.node, {$2.token, $3.token, $4.token}, $5.token, $6.list, $7.token); }
    | plsql_expr IS NOT OF TYPE '(' type_check_list ')' %prec IS
        { $$.node = isOfType($1.node, {$2.token, $3.token, $4.token, $5.token}, $6.token, $7.list, $8.token); }
    | plsql_expr AT TIME ZONE primary_expr %prec AT
        { markKeywords({$3.token, $4.token}); $$.node = yaccmakeA_Expr(Expr_AtTimeZone, $2.token, $1.node, $5.node); raw($$.node, {$2.token, $3.token, $4.token}); }
    | plsql_expr MEMBER OF plsql_expr %prec OF
        { $$.node = yaccmakeA_Expr(Expr_memberOf, $2.token, $1.node, $4.node); raw($$.node, {$2.token, $3.token}); }
    | plsql_expr NOT MEMBER OF plsql_expr %prec OF
        { $$.node = yaccmakeA_Expr(Expr_NotMemberOf, $3.token, $1.node, $5.node); raw($$.node, {$2.token, $3.token, $4.token}); }
    | plsql_expr SUBMULTISET OF plsql_expr %prec OF
        { $$.node = yaccmakeA_Expr(Expr_submultiset, $2.token, $1.node, $4.node); raw($$.node, {$2.token, $3.token}); }
    | plsql_expr MULTISET EXCEPT opt_distinct plsql_expr %prec EXCEPT
        { $$.node = yaccmakeA_Expr(Expr_MultisetExcept, $2.token, $1.node, $5.node); raw($$.node, {$2.token, $3.token}); rawFrom($$.node, $4.node); }
    | plsql_expr MULTISET INTERSECT opt_distinct plsql_expr %prec INTERSECT
        { $$.node = yaccmakeA_Expr(Expr_MultisetIntersect, $2.token, $1.node, $5.node); raw($$.node, {$2.token, $3.token}); rawFrom($$.node, $4.node); }
    | plsql_expr MULTISET UNION opt_distinct plsql_expr %prec EXCEPT
        { $$.node = yaccmakeA_Expr(Expr_MultisetUnion, $2.token, $1.node, $5.node); raw($$.node, {$2.token, $3.token}); rawFrom($$.node, $4.node); }
    | multi_column_condition
        { $$ = $1; }
    | NEW plsql_expr %prec NEW
        { $$.node = yaccmakeA_Expr(Expr_Other, $1.token, nullptr, $2.node); }
    | PRIOR plsql_expr %prec PRIOR
        { $$.node = yaccmakeA_Expr(Expr_Other, $1.token, nullptr, $2.node); }
    | plsql_expr OUTER_JOIN
        { $$.node = yaccmakeA_Expr(Expr_OuterJoin, $2.token, $1.node, nullptr); }
    | plsql_expr '*' '*' integer_literal %prec '*'
        { $$.node = yaccmakeA_Expr(Expr_DoubleStar, $2.token, $1.node, yaccmakeAttrExprFromColId($4.token)); raw($$.node, {$2.token, $3.token}); }
    | sql_cursor_attribute
        { $$ = $1; }
    | primary_expr
        { $$ = $1; }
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
        { $$.node = percentAttribute($1.node, $2.token, $3.node); }
    | restricted_expr '^' restricted_expr
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | restricted_expr '<' restricted_expr
        { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr '>' restricted_expr
        { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr '=' restricted_expr
        { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr COMPARE_OP restricted_expr
        { $$.node = yaccmakeA_Expr(Expr_Comparison, $2.token, $1.node, $3.node); }
    | restricted_expr CONCAT_OP restricted_expr
        { $$.node = yaccmakeA_Expr(Expr_ConcatenationOP, $2.token, $1.node, $3.node); }
    | restricted_expr OPERATOR restricted_expr
        { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, $3.node); }
    | OPERATOR restricted_expr
        { $$.node = yaccmakeA_Expr(Expr_OP, $1.token, nullptr, $2.node); }
    | restricted_expr OPERATOR %prec PLSQL_PREC_POSTFIX
        { $$.node = yaccmakeA_Expr(Expr_OP, $2.token, $1.node, nullptr); }
    | '+' restricted_expr %prec PLSQL_PREC_UNARY
        { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' restricted_expr %prec PLSQL_PREC_UNARY
        { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | '%' restricted_expr %prec PLSQL_PREC_UNARY
        { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | restricted_expr '%'
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | '^' restricted_expr %prec PLSQL_PREC_UNARY
        { $$.node = yaccmakeA_Expr(Expr_Unary, $1.token, nullptr, $2.node); }
    | restricted_expr '^'
        { $$.node = yaccmakeA_Expr(Expr_Arithmetic, $2.token, $1.node, nullptr); }
    | restricted_expr TYPECAST type_spec
        { $$.node = yaccmakeA_Expr(Expr_Other, $2.token, $1.node, $3.typeName); }
    | primary_expr
        { $$ = $1; }
    ;

sql_cursor_attribute
    : SQL '%' FOUND                 { $$.node = cursorAttribute($3.token, {$1.token, $2.token, $3.token}); }
    | SQL '%' ISOPEN                { $$.node = cursorAttribute($3.token, {$1.token, $2.token, $3.token}); }
    | SQL '%' NOTFOUND              { $$.node = cursorAttribute($3.token, {$1.token, $2.token, $3.token}); }
    | SQL '%' ROWCOUNT              { $$.node = cursorAttribute($3.token, {$1.token, $2.token, $3.token}); }
    | SQL '%' BULK_ROWCOUNT         { $$.node = cursorAttribute($3.token, {$1.token, $2.token, $3.token}); }
    | SQL '%' BULK_ROWCOUNT '(' integer_literal ')'
        { $$.node = cursorAttribute($3.token, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | SQL '%' BULK_EXCEPTIONS       { $$.node = cursorAttribute($3.token, {$1.token, $2.token, $3.token}); }
    | SQL '%' BULK_EXCEPTIONS '.' COUNT
        { $$.node = cursorAttribute($3.token, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | SQL '%' BULK_EXCEPTIONS '(' integer_literal ')' '.' ERROR_INDEX
        { $$.node = cursorAttribute($3.token, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token}); }
    | SQL '%' BULK_EXCEPTIONS '(' integer_literal ')' '.' ERROR_CODE
        { $$.node = cursorAttribute($3.token, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token}); }
    ;

primary_expr
    : operand                       { $$ = $1; }
    | function_call                 { $$.node = yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr); }
    | object_access                 { $$ = $1; }
    | '(' expr ')'                  { $$.node = parenthesis($1.token, $2.node, $3.token); }
    | CURSOR select_with_parens     { $$.node = yaccmakeA_Expr(Expr_Cursor, $1.token, nullptr, adoptQuery($2.node)); }
    | case_expr                     { $$ = $1; }
    | select_with_parens            { $$.node = yaccmakeA_Expr(Expr_subquery, nullptr, adoptQuery($1.node), nullptr); }
    | EXISTS select_with_parens     { $$.node = yaccmakeA_Expr(Expr_Exists, $1.token, nullptr, adoptQuery($2.node)); }
    ;

operand
    : object_name                   { $$.node = yaccmakeA_Expr(Expr_Attr, nullptr, $1.attr, nullptr); }
    | TYPE                          { asName($1.token); $$.node = yaccmakeAttrExprFromColId($1.token); }
    | literal                       { $$.node = yaccmakeA_Expr(Expr_Const, nullptr, $1.node, nullptr); }
    | routine_name '(' expr_list ')' '(' expr ')'
        { $$.node = arrayAccess($1.attr, $2.token, $3.list, $4.token, $5.token, $6.node, $7.token, nullptr, nullptr); }
    | routine_name '(' expr_list ')' '(' expr ')' '.' object_name
        { $$.node = arrayAccess($1.attr, $2.token, $3.list, $4.token, $5.token, $6.node, $7.token, $8.token, $9.attr); }
    ;

/* (a, b) IN (SELECT …), (a, b) = (1, 2), (a, b) OVERLAPS (c, d) */
multi_column_condition
    : '(' multi_expr_list ')' IN_KW select_with_parens
        { $$.node = yaccmakeA_Expr(Expr_In, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, adoptQuery($5.node), nullptr)); }
    | '(' multi_expr_list ')' NOT IN_KW select_with_parens
        { $$.node = yaccmakeA_Expr(Expr_NotIn, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, adoptQuery($6.node), nullptr)); raw($$.node, {$4.token, $5.token}); }
    | '(' multi_expr_list ')' comparison_operator select_with_parens
        { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), yaccmakeA_Expr(Expr_subquery, nullptr, adoptQuery($5.node), nullptr)); }
    | '(' multi_expr_list ')' comparison_operator quantifier select_with_parens
        { $$.node = quantified(parenthesis($1.token, $2.list, $3.token), $4.token, $5.dummy, yaccmakeA_Expr(Expr_subquery, nullptr, adoptQuery($6.node), nullptr)); }
    | '(' multi_expr_list ')' comparison_operator '(' multi_expr_list ')'
        { $$.node = yaccmakeA_Expr(Expr_Comparison, $4.token, parenthesis($1.token, $2.list, $3.token), parenthesis($5.token, $6.list, $7.token)); }
    | '(' multi_expr_list ')' comparison_operator quantifier '(' multi_expr_list ')'
        { $$.node = quantified(parenthesis($1.token, $2.list, $3.token), $4.token, $5.dummy, parenthesis($6.token, $7.list, $8.token)); }
    | '(' multi_expr_list ')' OVERLAPS '(' multi_expr_list ')'
        { $$.node = yaccmakeA_Expr(Expr_Other, $4.token, parenthesis($1.token, $2.list, $3.token), parenthesis($5.token, $6.list, $7.token)); }
    ;

multi_expr_list
    : multi_expr_prefix ',' expr    { $$.list = append($1.list, $3.node, $2.token); }
    ;

multi_expr_prefix
    : expr                          { $$.list = append(nullptr, $1.node); }
    | multi_expr_prefix ',' expr    { $$.list = append($1.list, $3.node, $2.token); }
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
    : ANY                           { $$.dummy = carrier(1); $$.dummy->Token1 = $1.token; }
    | SOME                          { $$.dummy = carrier(2); $$.dummy->Token1 = $1.token; }
    | ALL                           { $$.dummy = carrier(3); $$.dummy->Token1 = $1.token; }
    ;

/* Checked for syntax only. */
type_check_list
    : type_check_item               { $$.list = append(nullptr, $1.node); }
    | type_check_list ',' type_check_item
        { $$.list = append($1.list, $3.node, $2.token); }
    ;

type_check_item
    : type_spec                     { $$.node = typeCheckItem(nullptr, $1.typeName); }
    | ONLY type_spec                { $$.node = typeCheckItem($1.token, $2.typeName); }
    ;

expr_list
    : expr                          { $$.list = append(nullptr, $1.node); }
    | expr_list ',' expr            { $$.list = append($1.list, $3.node, $2.token); }
    ;

in_operand
    : select_with_parens            { $$.node = yaccmakeA_Expr(Expr_subquery, nullptr, adoptQuery($1.node), nullptr); }
    | '(' in_expr_list ')'          { $$.node = parenthesis($1.token, $2.list, $3.token); }
    ;

in_expr_list
    : expr                          { $$.list = append(nullptr, $1.node); }
    | in_expr_list ',' expr         { $$.list = append($1.list, $3.node, $2.token); }
    ;

name_list
    : simple_name                   { $$.list = append(nullptr, $1.token); }
    | name_list ',' simple_name     { $$.list = append($1.list, $3.token, $2.token); }
    ;

/* ===== CASE expression ====================================================================
 * The arms may hold statements (the CASE statement) or expressions.
 */
case_expr
    : CASE opt_case_operand case_when_list opt_case_else END
        { $$.node = caseExpr($2.node, $3.list, $4.dummy); raw($$.node, {$1.token, $5.token}); }
    ;

opt_case_operand
    : expr                          { $$ = $1; }
    | /* empty */                   { $$.node = nullptr; }
    ;

case_when_list
    : case_when_clause              { $$.list = append(nullptr, $1.node); }
    | case_when_list case_when_clause
        { $$.list = append($1.list, $2.node); }
    ;

case_when_clause
    : WHEN expr THEN statement_list
        { auto* w = yaccmakenode<TKxPlsql_CaseExprWhenClause>(); w->WhenExpr = $2.node; w->ThenStatements = $4.list; raw(w, {$1.token, $3.token}); $$.node = w; }
    | WHEN expr THEN expr
        { auto* w = yaccmakenode<TKxPlsql_CaseExprWhenClause>(); w->WhenExpr = $2.node; w->ThenExpr = $4.node; raw(w, {$1.token, $3.token}); $$.node = w; }
    ;

opt_case_else
    : ELSE statement_list           { $$.dummy = carrier(1); $$.dummy->Node2 = $2.list; $$.dummy->Token1 = $1.token; }
    | ELSE expr                     { $$.dummy = carrier(2); $$.dummy->Node1 = $2.node; $$.dummy->Token1 = $1.token; }
    | /* empty */                   { $$.dummy = nullptr; }
    ;

/* ===== Names, calls and member access =====================================================
 *   a   a.b   a.b.c.*   a.b@link   f(x)   f(*)   f(DISTINCT x)   (o).m(1)   f(x).y   t(1)(2)
 */
object_name
    : identifier                    { $$.attr = yaccmakeAttrFromSourceToken($1.token); }
    | '*'                           { $$.attr = yaccmakeAttrFromSourceToken($1.token); }
    | identifier '.' name_part      { $$.attr = dottedName($1.token, $2.token, $3.token); }
    | name_keyword '.' name_part    { $$.attr = dottedName($1.token, $2.token, $3.token); }
    | identifier '.' name_part '.' name_tail
        { $$.attr = dottedName($1.token, $2.token, $3.token); extendName($$.attr, $4.token, $5.list); }
    | name_keyword '.' name_part '.' name_tail
        { $$.attr = dottedName($1.token, $2.token, $3.token); extendName($$.attr, $4.token, $5.list); }
    | object_name '@' object_name   { $$ = $1; $$.attr->SetDbLinkSeparator($2.token); $$.attr->SetDbLinkNode($3.attr); }
    | object_name '@' '!'           { $$ = $1; $$.attr->SetDbLinkSeparator($2.token); $$.attr->SetDbLinkNode(yaccmakeAttrFromSourceToken($3.token)); }
    ;

name_part
    : identifier                    { $$ = $1; }
    | name_keyword                  { $$ = $1; }
    | DELETE_KW                     { $$ = $1; }
    ;

name_keyword
    : FUNCTION                      { $$ = $1; asName($1.token); }
    | TYPE                          { $$ = $1; asName($1.token); }
    | SUBTYPE                       { $$ = $1; asName($1.token); }
    ;

name_tail
    : identifier                    { $$.list = append(nullptr, $1.token); }
    | name_keyword                  { $$.list = append(nullptr, $1.token); }
    | DELETE_KW                     { $$.list = append(nullptr, $1.token); }
    | name_tail '.' identifier      { $$.list = append($1.list, $3.token, $2.token); }
    | name_tail '.' '*'             { $$.list = append($1.list, $3.token, $2.token); }
    | name_tail '.' DELETE_KW       { $$.list = append($1.list, $3.token, $2.token); }
    ;

routine_name
    : object_name                   { $$ = $1; }
    | identifier '.' EXECUTE        { $$.attr = dottedName($1.token, $2.token, $3.token); }
    | identifier '.' OPEN           { $$.attr = dottedName($1.token, $2.token, $3.token); }
    ;

function_call
    : special_function              { $$ = $1; }
    | routine_name '(' ')'          { $$.node = call($1.attr, $2.token, nullptr, $3.token, nullptr); }
    | routine_name '(' expr_list ')'
        { $$.node = call($1.attr, $2.token, $3.list, $4.token, nullptr); }
    | routine_name '(' ALL expr_list ')'
        { $$.node = call($1.attr, $2.token, $4.list, $5.token, $3.token); static_cast<TKx_FuncCall*>($$.node)->HasAll = true; }
    | routine_name '(' DISTINCT expr_list ')'
        { $$.node = call($1.attr, $2.token, $4.list, $5.token, $3.token); static_cast<TKx_FuncCall*>($$.node)->HasDistinct = true; }
    | routine_name '(' '*' ')'
        { $$.node = call($1.attr, $2.token, nullptr, $4.token, $3.token); static_cast<TKx_FuncCall*>($$.node)->HasStar = true; }
    ;

special_function
    : EXTRACT '(' extract_source ')'
        { auto* f = specialCall($1.token, fntExtract, $2.token, $4.token); if ($3.node != nullptr) f->Args = append(nullptr, $3.node); $$.node = f; }
    | EXTRACT '(' expr_list ')'
        { auto* name = yaccmakeAttrFromSourceToken($1.token); raw(name, {$1.token}); $$.node = call(name, $2.token, $3.list, $4.token, nullptr); }
    | TRIM '(' BOTH trim_source ')'
        { auto* f = specialCall($1.token, fntTrim, $2.token, $5.token); f->QualifierToken = $3.token; f->Args = append(nullptr, $4.node); $$.node = f; }
    | TRIM '(' LEADING trim_source ')'
        { auto* f = specialCall($1.token, fntTrim, $2.token, $5.token); f->QualifierToken = $3.token; f->Args = append(nullptr, $4.node); $$.node = f; }
    | TRIM '(' TRAILING trim_source ')'
        { auto* f = specialCall($1.token, fntTrim, $2.token, $5.token); f->QualifierToken = $3.token; f->Args = append(nullptr, $4.node); $$.node = f; }
    | TRIM '(' trim_source ')'
        { auto* f = specialCall($1.token, fntTrim, $2.token, $4.token); f->Args = append(nullptr, $3.node); $$.node = f; }
    | CAST '(' expr AS type_spec ')'
        { auto* f = specialCall($1.token, fntCast, $2.token, $6.token); f->MainExpr = $3.node; f->MainType = $5.typeName; f->Args = append(nullptr, yaccmakeA_Expr(Expr_Other, $4.token, $3.node, $5.typeName)); $$.node = f; }
    ;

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

object_access
    : '(' expr ')' '.' member_name
        { $$.node = memberAttribute(parenthesis($1.token, $2.node, $3.token), $4.token, $5.token); }
    | '(' expr ')' '.' member_name '(' ')'
        { $$.node = memberCall(parenthesis($1.token, $2.node, $3.token), $4.token, yaccmakeAttrFromSourceToken($5.token), $6.token, nullptr, $7.token); }
    | '(' expr ')' '.' member_name '(' expr_list ')'
        { $$.node = memberCall(parenthesis($1.token, $2.node, $3.token), $4.token, yaccmakeAttrFromSourceToken($5.token), $6.token, $7.list, $8.token); }
    | '(' expr ')' '.' member_name '.' member_name '(' ')'
        { $$.node = memberCall(parenthesis($1.token, $2.node, $3.token), $4.token, yaccmakeAttrFromSourceToken($5.token, $7.token, $6.token), $8.token, nullptr, $9.token); }
    | '(' expr ')' '.' member_name '.' member_name '(' expr_list ')'
        { $$.node = memberCall(parenthesis($1.token, $2.node, $3.token), $4.token, yaccmakeAttrFromSourceToken($5.token, $7.token, $6.token), $8.token, $9.list, $10.token); }
    | function_call '.' member_call_list
        { $$.node = memberList(yaccmakeA_Expr(Expr_FuncCall, nullptr, $1.node, nullptr), $2.token, $3.list); }
    ;

member_call_list
    : member_call                   { $$.list = append(nullptr, $1.node); }
    | member_call_list '.' member_call
        { $$.list = append($1.list, $3.node, $2.token); }
    ;

member_call
    : method_name                   { $$.node = yaccmakeAttrExprFromColId($1.token); }
    | method_name '(' expr_list ')' { $$.node = methodCall($1.token, $2.token, $3.list, $4.token); }
    | method_name '(' ')'           { $$.node = methodCall($1.token, $2.token, nullptr, $3.token); }
    ;

/* ===== Literals ===========================================================================
 *   42  1.5  'abc'  NULL  DATE '2020-01-31'  :a INDICATOR :b  INTERVAL '3' DAY (2) TO SECOND (6)
 */
literal
    : integer_literal               { $$.node = constant(T_Integer, $1.token, {$1.token}); }
    | numeric_literal               { $$.node = constant(T_Float, $1.token, {$1.token}); }
    | string_literal                { $$.node = constant(T_String, $1.token, {$1.token}); }
    | NULL_KW                       { $$.node = constant(T_Null, $1.token, {$1.token}); }
    | DATE string_literal           { $$.node = constant(T_OracleDate, $2.token, {$1.token, $2.token}); }
    | BIND_VARIABLE INDICATOR BIND_VARIABLE
        { $$.node = constant(T_BindV, nullptr, {$1.token, $2.token, $3.token}); }
    | BIND_VARIABLE BIND_VARIABLE   { $$.node = constant(T_BindV, nullptr, {$1.token, $2.token}); }
    | INTERVAL interval_value YEAR opt_interval_precision opt_to_year_month
        { $$.node = intervalLiteral(T_OracleIntervalYear, $1.token, $2.token, $3.token, $4.dummy, $5.dummy); }
    | INTERVAL interval_value MONTH opt_interval_precision opt_to_year_month
        { $$.node = intervalLiteral(T_OracleIntervalMonth, $1.token, $2.token, $3.token, $4.dummy, $5.dummy); }
    | INTERVAL interval_value DAY opt_interval_precision opt_to_day_second
        { $$.node = intervalLiteral(T_OracleIntervalDay, $1.token, $2.token, $3.token, $4.dummy, $5.dummy); }
    | INTERVAL interval_value HOUR opt_interval_precision opt_to_day_second
        { $$.node = intervalLiteral(T_OracleIntervalHour, $1.token, $2.token, $3.token, $4.dummy, $5.dummy); }
    | INTERVAL interval_value MINUTE opt_interval_precision opt_to_day_second
        { $$.node = intervalLiteral(T_OracleIntervalMinute, $1.token, $2.token, $3.token, $4.dummy, $5.dummy); }
    | INTERVAL interval_value SECOND opt_second_precision opt_to_day_second
        { $$.node = intervalLiteral(T_OracleIntervalSecond, $1.token, $2.token, $3.token, $4.dummy, $5.dummy); }
    ;

integer_literal
    : INTEGER_LITERAL               { $$ = $1; }
    ;

string_literal
    : STRING_LITERAL                { $$ = $1; }
    ;

numeric_literal
    : REAL_LITERAL                  { $$ = $1; }
    ;

interval_value
    : string_literal                { $$ = $1; }
    | integer_literal               { $$ = $1; }
    ;

opt_interval_precision
    : '(' integer_literal ')'       { $$.dummy = qualifier({$1.token, $2.token, $3.token}, toInt($2.token), -9999); }
    | /* empty */                   { $$.dummy = nullptr; }
    ;

opt_second_precision
    : '(' integer_literal ')'       { $$.dummy = qualifier({$1.token, $2.token, $3.token}, toInt($2.token), -9999); }
    | '(' integer_literal ',' integer_literal ')'
        { $$.dummy = qualifier({$1.token, $2.token, $3.token, $4.token, $5.token}, toInt($2.token), toInt($4.token)); }
    | /* empty */                   { $$.dummy = nullptr; }
    ;

opt_to_year_month
    : TO YEAR                       { $$.dummy = qualifier({$1.token, $2.token}, 1, -9999); }
    | TO MONTH                      { $$.dummy = qualifier({$1.token, $2.token}, 2, -9999); }
    | /* empty */                   { $$.dummy = nullptr; }
    ;

opt_to_day_second
    : TO DAY                        { $$.dummy = qualifier({$1.token, $2.token}, 3, -9999); }
    | TO HOUR                       { $$.dummy = qualifier({$1.token, $2.token}, 4, -9999); }
    | TO MINUTE                     { $$.dummy = qualifier({$1.token, $2.token}, 5, -9999); }
    | TO SECOND                     { $$.dummy = qualifier({$1.token, $2.token}, 6, -9999); }
    | TO SECOND '(' integer_literal ')'
        { $$.dummy = qualifier({$1.token, $2.token, $3.token, $4.token, $5.token}, 6, toInt($4.token)); }
    | /* empty */                   { $$.dummy = nullptr; }
    ;

/* ===== Identifiers ======================================================================== */
identifier
    : IDENT                         { $$ = $1; }
    | keyword_identifier            { $$ = $1; asName($1.token); }
    | name_only_keyword             { $$ = $1; asName($1.token); }
    | datatype_keyword              { $$ = $1; asName($1.token); }
    | BIND_VARIABLE                 { $$ = $1; }
    ;

/* As identifier, without PIPELINED, PIPE and AGGREGATE. */
identifier_any
    : IDENT                         { $$ = $1; }
    | non_reserved_keyword          { $$ = $1; asName($1.token); }
    | name_only_keyword             { $$ = $1; asName($1.token); }
    | datatype_keyword              { $$ = $1; asName($1.token); }
    | BIND_VARIABLE                 { $$ = $1; }
    ;

keyword_identifier
    : non_reserved_keyword          { $$ = $1; }
    | PIPELINED                     { $$ = $1; }
    | PIPE                          { $$ = $1; }
    | AGGREGATE                     { $$ = $1; }
    ;

type_name_part
    : IDENT                         { $$ = $1; }
    | keyword_identifier            { $$ = $1; }
    | BIND_VARIABLE                 { $$ = $1; }
    | YEAR                          { $$ = $1; }
    | ARRAY                         { $$ = $1; }
    ;

member_name
    : IDENT                         { $$ = $1; }
    | member_keyword                { $$ = $1; }
    | operator_keyword              { $$ = $1; }
    | BIND_VARIABLE                 { $$ = $1; }
    | OPEN                          { $$ = $1; }
    ;

method_name
    : IDENT                         { $$ = $1; }
    | member_keyword                { $$ = $1; }
    | operator_keyword              { $$ = $1; }
    | BIND_VARIABLE                 { $$ = $1; }
    | OPEN                          { $$ = $1; }
    ;

member_keyword
    : non_reserved_keyword          { $$ = $1; asName($1.token); }
    | name_only_keyword             { $$ = $1; asName($1.token); }
    ;

operator_keyword
    : BETWEEN { $$ = $1; } | FULL { $$ = $1; } | IS { $$ = $1; } | LIKE { $$ = $1; }
    ;

simple_name
    : identifier                    { $$ = $1; }
    ;

cursor_name
    : identifier                    { $$ = $1; asName($1.token); }
    ;

label_name
    : identifier                    { $$ = $1; asName($1.token); }
    | EXIT                          { $$ = $1; asName($1.token); }
    ;

field_name
    : identifier                    { $$ = $1; asName($1.token); }
    | FUNCTION                      { $$ = $1; asName($1.token); }
    ;

parameter_name
    : identifier                    { $$ = $1; asName($1.token); }
    | TYPE                          { $$ = $1; asName($1.token); }
    ;

/* a, a.b.c (the first further part keeps its "." as the name's dot token too), a.b@link */
type_reference
    : type_name_part                { $$.attr = yaccmakeAttrFromSourceToken($1.token); }
    | type_reference '.' type_name_part
        { $$ = $1; addTypePart($$.attr, $2.token, $3.token); }
    | type_reference '.' datatype_keyword
        { $$ = $1; addTypePart($$.attr, $2.token, $3.token); }
    | type_reference '@' type_reference
        { $$ = $1; $$.attr->SetDbLinkSeparator($2.token); $$.attr->SetDbLinkNode($3.attr); }
    ;

/* ===== Data types ========================================================================= */
datatype
    : base_datatype opt_array_suffix
        { $$ = $1; $$.typeName->PtrSlot1 = $2.list; }
    ;

/* Each suffix adds an integer node: NUMBER [ ] [ 3 ]. */
opt_array_suffix
    : /* empty */                   { $$.list = nullptr; }
    | opt_array_suffix '[' ']'      { $$.list = append($1.list, makeInteger(nullptr)); }
    | opt_array_suffix '[' integer_literal ']'
        { $$.list = append($1.list, makeInteger($3.token)); }
    ;

base_datatype
    : simple_datatype               { $$ = $1; }
    | interval_datatype             { $$ = $1; }
    ;

simple_datatype
    : named_datatype                { $$ = $1; }
    | numeric_datatype              { $$ = $1; }
    | character_datatype            { $$ = $1; }
    | datetime_datatype             { $$ = $1; }
    | long_raw_datatype             { $$ = $1; }
    | lob_datatype                  { $$ = $1; }
    | urowid_datatype               { $$ = $1; }
    ;

named_datatype
    : type_reference                { $$.typeName = namedType($1.attr); }
    | type_reference '%' TYPE       { $$.typeName = anchoredType($1.attr, lfdpldt_type, $2.token, $3.token); }
    | type_reference '%' ROWTYPE    { $$.typeName = anchoredType($1.attr, lfdpldt_rowtype, $2.token, $3.token); }
    | REF identifier_any            { $$.typeName = typeName(lfdpldt_ref, $1.token, $2.token); }
    | NATURAL                       { $$.typeName = typeName(lfdpldt_natural, $1.token); }
    | NATURALN                      { $$.typeName = typeName(lfdpldt_naturaln, $1.token); }
    | POSITIVE                      { $$.typeName = typeName(lfdpldt_positive, $1.token); }
    | POSITIVEN                     { $$.typeName = typeName(lfdpldt_positiven, $1.token); }
    | PLS_INTEGER                   { markKeyword($1.token); $$.typeName = typeName(lfdpldt_pls_integer, $1.token); }
    | BINARY_INTEGER                { markKeyword($1.token); $$.typeName = typeName(lfdpldt_pls_integer, $1.token); }
    ;

numeric_datatype
    : FLOAT opt_precision           { $$.typeName = typeName(lfdFloat, $1.token); copyArguments($$.typeName, $2.dummy); }
    | BINARY_FLOAT                  { $$.typeName = typeName(lfdnumber, $1.token); }
    | BINARY_DOUBLE                 { $$.typeName = typeName(lfdnumber, $1.token); }
    | DOUBLE PRECISION              { $$.typeName = typeName(lfdDoublePrecision, $1.token, $2.token); }
    | DECIMAL opt_decimal_precision_scale
        { $$.typeName = typeName(lfddecimal, $1.token); copyArguments($$.typeName, $2.dummy); }
    | DEC opt_decimal_precision_scale
        { $$.typeName = typeName(lfdDec, $1.token); copyArguments($$.typeName, $2.dummy); }
    | NUMERIC opt_precision_scale   { $$.typeName = typeName(lfdNumeric, $1.token); copyArguments($$.typeName, $2.dummy); }
    | NUMBER opt_precision_scale    { $$.typeName = typeName(lfdnumber, $1.token); copyArguments($$.typeName, $2.dummy); }
    | INTEGER opt_precision         { $$.typeName = typeName(lfdInteger, $1.token); copyArguments($$.typeName, $2.dummy); }
    | INT_KW                        { $$.typeName = typeName(lfdInt, $1.token); }
    | SMALLINT                      { $$.typeName = typeName(lfdSmallint, $1.token); }
    | REAL opt_precision_scale      { $$.typeName = typeName(lfdReal, $1.token); copyArguments($$.typeName, $2.dummy); }
    ;

opt_precision
    : '(' integer_literal ')'       { $$.dummy = arguments($1.token, $2.token, nullptr, nullptr, $3.token); }
    | /* empty */                   { $$.dummy = nullptr; }
    ;

opt_precision_scale
    : '(' integer_literal ',' integer_literal ')'
        { $$.dummy = arguments($1.token, $2.token, $3.token, $4.token, $5.token); }
    | '(' integer_literal ')'       { $$.dummy = arguments($1.token, $2.token, nullptr, nullptr, $3.token); }
    | /* empty */                   { $$.dummy = nullptr; }
    ;

opt_decimal_precision_scale
    : '(' integer_literal ',' integer_literal ')'
        { $$.dummy = arguments($1.token, $2.token, $3.token, $4.token, $5.token); }
    | '(' integer_literal ')'       { $$.dummy = arguments($1.token, $2.token, nullptr, nullptr, $3.token); }
    | /* empty */                   { $$.dummy = nullptr; }
    ;

character_datatype
    : character_type_name '(' integer_literal opt_char_semantics ')' opt_charset_clause
        { $$.typeName = characterType($1.dummy, $6.dummy); $$.typeName->_stLeftParen = $2.token; $$.typeName->_stPrecision = $3.token; $$.typeName->_stPrecisionQualifier = $4.token; $$.typeName->_stRightParen = $5.token; }
    | character_type_name opt_charset_clause
        { $$.typeName = characterType($1.dummy, $2.dummy); }
    ;

character_type_name
    : CHARACTER opt_varying         { $$.dummy = carrier(lfdCharacter); $$.dummy->Token1 = $1.token; $$.dummy->Token2 = $2.token; }
    | CHAR_KW opt_varying           { $$.dummy = carrier(lfdChar); $$.dummy->Token1 = $1.token; $$.dummy->Token2 = $2.token; }
    | VARCHAR                       { $$.dummy = carrier(lfdVarchar); $$.dummy->Token1 = $1.token; }
    | VARCHAR2                      { $$.dummy = carrier(lfdVarchar2); $$.dummy->Token1 = $1.token; }
    | NVARCHAR2                     { $$.dummy = carrier(lfdNvarchar2); $$.dummy->Token1 = $1.token; }
    | NATIONAL CHARACTER opt_varying
        { $$.dummy = carrier(lfdNationalCharacter); $$.dummy->Token1 = $2.token; $$.dummy->Token2 = $3.token; $$.dummy->Token3 = $1.token; }
    | NATIONAL CHAR_KW opt_varying  { $$.dummy = carrier(lfdNationalChar); $$.dummy->Token1 = $2.token; $$.dummy->Token2 = $3.token; $$.dummy->Token3 = $1.token; }
    | NCHAR opt_varying             { $$.dummy = carrier(lfdNchar); $$.dummy->Token1 = $1.token; $$.dummy->Token2 = $2.token; }
    ;

opt_varying
    : VARYING                       { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_char_semantics
    : BYTE                          { $$ = $1; }
    | CHAR_KW                       { $$ = $1; }
    | /* empty */                   { $$.token = nullptr; }
    ;

opt_charset_clause
    : CHARACTER SET identifier      { $$.dummy = carrier(); $$.dummy->Token1 = $1.token; $$.dummy->Token2 = $2.token; $$.dummy->Token3 = $3.token; }
    | /* empty */                   { $$.dummy = carrier(); }
    ;

datetime_datatype
    : DATE                          { $$.typeName = typeName(lfdDate, $1.token); }
    | TIMESTAMP                     { $$.typeName = typeName(lfdTimeStamp, $1.token); }
    | TIMESTAMP '(' integer_literal ')'
        { $$.typeName = typeName(lfdTimeStamp, $1.token); precision($$.typeName, $2.token, $3.token, $4.token); }
    | TIMESTAMP WITH TIME ZONE      { $$.typeName = timestampType(lfdTimeStampWithTZ, $1.token, $2.token, nullptr, $3.token, $4.token); }
    | TIMESTAMP '(' integer_literal ')' WITH TIME ZONE
        { $$.typeName = timestampType(lfdTimeStampWithTZ, $1.token, $5.token, nullptr, $6.token, $7.token); precision($$.typeName, $2.token, $3.token, $4.token); }
    | TIMESTAMP WITH LOCAL TIME ZONE
        { $$.typeName = timestampType(lfdTimeStampWithLTZ, $1.token, $2.token, $3.token, $4.token, $5.token); }
    | TIMESTAMP '(' integer_literal ')' WITH LOCAL TIME ZONE
        { $$.typeName = timestampType(lfdTimeStampWithLTZ, $1.token, $5.token, $6.token, $7.token, $8.token); precision($$.typeName, $2.token, $3.token, $4.token); }
    ;

interval_datatype
    : INTERVAL YEAR TO MONTH        { $$.typeName = intervalType(lfdIntervalYTM, $1.token, $2.token, $3.token, $4.token); }
    | INTERVAL YEAR '(' integer_literal ')' TO MONTH
        { $$.typeName = intervalType(lfdIntervalYTM, $1.token, $2.token, $6.token, $7.token); precision($$.typeName, $3.token, $4.token, $5.token); }
    | INTERVAL DAY TO SECOND        { $$.typeName = intervalType(lfdIntervalDTS, $1.token, $2.token, $3.token, $4.token); }
    | INTERVAL DAY '(' integer_literal ')' TO SECOND
        { $$.typeName = intervalType(lfdIntervalDTS, $1.token, $2.token, $6.token, $7.token); precision($$.typeName, $3.token, $4.token, $5.token); }
    | INTERVAL DAY TO SECOND '(' integer_literal ')'
        { $$.typeName = intervalType(lfdIntervalDTS, $1.token, $2.token, $3.token, $4.token); secondPrecision($$.typeName, $5.token, $6.token, $7.token); }
    | INTERVAL DAY '(' integer_literal ')' TO SECOND '(' integer_literal ')'
        { $$.typeName = intervalType(lfdIntervalDTS, $1.token, $2.token, $6.token, $7.token); precision($$.typeName, $3.token, $4.token, $5.token); secondPrecision($$.typeName, $8.token, $9.token, $10.token); }
    ;

long_raw_datatype
    : LONG                          { $$.typeName = typeName(lfdLong, $1.token); }
    | RAW                           { $$.typeName = typeName(lfdRaw, $1.token); }
    | LONG RAW                      { $$.typeName = typeName(lfdLongRaw, $1.token, $2.token); }
    | RAW '(' integer_literal ')'   { $$.typeName = typeName(lfdRaw, $1.token); precision($$.typeName, $2.token, $3.token, $4.token); }
    ;

lob_datatype
    : BLOB                          { $$.typeName = typeName(lfdBlob, $1.token); }
    | CLOB                          { $$.typeName = typeName(lfdClob, $1.token); }
    | NCLOB                         { $$.typeName = typeName(lfdNClob, $1.token); }
    | BFILE                         { $$.typeName = typeName(lfdBfile, $1.token); }
    ;

urowid_datatype
    : UROWID                        { $$.typeName = typeName(lfdURowid, $1.token); }
    | UROWID '(' integer_literal ')'
        { $$.typeName = typeName(lfdURowid, $1.token); precision($$.typeName, $2.token, $3.token, $4.token); }
    ;

/* Keywords accepted as names: complete lists, every other keyword is reserved there. */
non_reserved_keyword
    : ACCESS { $$ = $1; } | AT { $$ = $1; } | BOTH { $$ = $1; }
    | BY { $$ = $1; } | BYTE { $$ = $1; } | CLOSE { $$ = $1; }
    | DOUBLE { $$ = $1; } | ESCAPE { $$ = $1; } | EXCEPT { $$ = $1; }
    | EXTRACT { $$ = $1; } | FETCH { $$ = $1; } | HOUR { $$ = $1; }
    | IMMEDIATE { $$ = $1; } | LEADING { $$ = $1; } | MINUTE { $$ = $1; }
    | MONTH { $$ = $1; } | NATIONAL { $$ = $1; } | OBJECT { $$ = $1; }
    | OF { $$ = $1; } | OTHERS { $$ = $1; } | OVER { $$ = $1; }
    | OVERLAPS { $$ = $1; } | PACKAGE { $$ = $1; } | PRECISION { $$ = $1; }
    | REF { $$ = $1; } | RECORD { $$ = $1; } | REPLACE { $$ = $1; }
    | RESTRICT_REFERENCES { $$ = $1; } | SECOND { $$ = $1; } | SERIALLY_REUSABLE { $$ = $1; }
    | AUTONOMOUS_TRANSACTION { $$ = $1; } | TRAILING { $$ = $1; } | TRIGGER { $$ = $1; }
    | TRIM { $$ = $1; } | TYPECAST { $$ = $1; } | VARYING { $$ = $1; }
    | ZONE { $$ = $1; } | ROWTYPE { $$ = $1; } | ROWCOUNT { $$ = $1; }
    | ISOPEN { $$ = $1; } | NOTFOUND { $$ = $1; } | FOUND { $$ = $1; }
    | EXCEPTION_INIT { $$ = $1; } | SQL { $$ = $1; } | INTERVAL { $$ = $1; }
    | CONSTANT { $$ = $1; } | PRIOR { $$ = $1; } | EXISTS { $$ = $1; }
    | USE { $$ = $1; } | STORE { $$ = $1; } | LAST { $$ = $1; }
    | DETERMINISTIC { $$ = $1; } | PARALLEL_ENABLE { $$ = $1; } | INDICATOR { $$ = $1; }
    | INVALIDATE { $$ = $1; } | SCHEMA { $$ = $1; } | CALL { $$ = $1; }
    | DATABASE { $$ = $1; } | SORT { $$ = $1; } | AUTHID { $$ = $1; }
    | FORCE { $$ = $1; } | NOCOPY { $$ = $1; } | LOCAL { $$ = $1; }
    | BODY { $$ = $1; } | LIMIT { $$ = $1; } | REFERENCING { $$ = $1; }
    | OLD { $$ = $1; } | NEW { $$ = $1; } | PARENT { $$ = $1; }
    | PX_GRANULE { $$ = $1; } | DENSE_RANK { $$ = $1; } | UNBOUNDED { $$ = $1; }
    | PRECEDING { $$ = $1; } | FOLLOWING { $$ = $1; } | EXCEPTIONS { $$ = $1; }
    | INDICES { $$ = $1; } | BULK_EXCEPTIONS { $$ = $1; } | BULK_ROWCOUNT { $$ = $1; }
    | ERROR_INDEX { $$ = $1; } | ERROR_CODE { $$ = $1; } | COUNT { $$ = $1; }
    | OPERATOR_KW { $$ = $1; } | INDEXTYPE { $$ = $1; } | MATERIALIZED { $$ = $1; }
    | MINING { $$ = $1; } | MODEL { $$ = $1; } | ENCRYPT { $$ = $1; }
    | RELY { $$ = $1; } | NORELY { $$ = $1; } | FILESYSTEM_LIKE_LOGGING { $$ = $1; }
    | OID { $$ = $1; } | FREEPOOLS { $$ = $1; } | CHUNK { $$ = $1; }
    | PCTVERSION { $$ = $1; } | IGNORE { $$ = $1; } | LAST_VALUE { $$ = $1; }
    | FIRST_VALUE { $$ = $1; } | MOD { $$ = $1; } | CONNECT_BY_ROOT { $$ = $1; }
    | XMLQUERY { $$ = $1; } | CONTINUE { $$ = $1; } | EXEC { $$ = $1; }
    | EXTENT { $$ = $1; } | GO { $$ = $1; } | LISTS { $$ = $1; }
    | SYSTEM { $$ = $1; } | TABLES { $$ = $1; } | OFF { $$ = $1; }
    | OWN { $$ = $1; } | ASSIGN { $$ = $1; } | LIMITED { $$ = $1; }
    | RUN { $$ = $1; } | SPACE { $$ = $1; } | STATEMENT { $$ = $1; }
    | FALSE_KW { $$ = $1; } | NEXTVAL { $$ = $1; } | SYSDATE { $$ = $1; }
    | CURRVAL { $$ = $1; } | SIBLINGS { $$ = $1; } | DIMENSION { $$ = $1; }
    | MEASURES { $$ = $1; } | RULES { $$ = $1; } | STRING { $$ = $1; }
    | MULTISET { $$ = $1; } | XMLSERIALIZE { $$ = $1; } | XMLTABLE { $$ = $1; }
    | DOCUMENT { $$ = $1; } | CONTENT { $$ = $1; } | ENCODING { $$ = $1; }
    | VERSION { $$ = $1; } | INDENT { $$ = $1; } | HIDE { $$ = $1; }
    | DEFAULTS { $$ = $1; } | XMLROOT { $$ = $1; } | STANDALONE { $$ = $1; }
    | RELIES_ON { $$ = $1; } | TRANSLATE { $$ = $1; } | ERRORS { $$ = $1; }
    | LOCKED { $$ = $1; } | SKIP { $$ = $1; } | EDITIONING { $$ = $1; }
    | C { $$ = $1; } | RESULT { $$ = $1; } | XML { $$ = $1; }
    | clause_keyword { $$ = $1; }
    ;

clause_keyword
    : VIEW { $$ = $1; } | START { $$ = $1; } | WHERE { $$ = $1; }
    | HAVING { $$ = $1; } | JOIN { $$ = $1; } | GROUP { $$ = $1; }
    | UNION { $$ = $1; } | LEFT { $$ = $1; } | RIGHT { $$ = $1; }
    | INNER { $$ = $1; } | OUTER { $$ = $1; } | MINUS { $$ = $1; }
    | INTERSECT { $$ = $1; } | ADD { $$ = $1; } | PURGE { $$ = $1; }
    | CONNECT { $$ = $1; } | CACHE { $$ = $1; } | CHECK { $$ = $1; }
    | UNIQUE { $$ = $1; } | CONSTRAINT { $$ = $1; } | FOREIGN { $$ = $1; }
    | CHECKPOINT { $$ = $1; } | MAX { $$ = $1; } | MIN { $$ = $1; }
    | PARTITION { $$ = $1; } | WORK { $$ = $1; } | WRITE { $$ = $1; }
    | ASC { $$ = $1; } | CLUSTER { $$ = $1; } | COLUMN { $$ = $1; }
    | CURRENT { $$ = $1; } | FILE { $$ = $1; } | INCREMENT { $$ = $1; }
    | INITIAL { $$ = $1; } | LEVEL { $$ = $1; } | MAXEXTENTS { $$ = $1; }
    | MODE { $$ = $1; } | MODIFY { $$ = $1; } | NOCOMPRESS { $$ = $1; }
    | NOWAIT { $$ = $1; } | OPTION { $$ = $1; } | PCTFREE { $$ = $1; }
    | ROWS { $$ = $1; } | SESSION { $$ = $1; } | SHARE { $$ = $1; }
    | VALIDATE { $$ = $1; } | CASCADE { $$ = $1; } | COLUMNS { $$ = $1; }
    | CONSTRAINTS { $$ = $1; } | CYCLE { $$ = $1; } | DEFERRABLE { $$ = $1; }
    | DEFERRED { $$ = $1; } | DIRECTORY { $$ = $1; } | FREELIST { $$ = $1; }
    | FREELISTS { $$ = $1; } | GROUPS { $$ = $1; } | INCLUDING { $$ = $1; }
    | INITIALLY { $$ = $1; } | INITRANS { $$ = $1; } | ISOLATION { $$ = $1; }
    | KEEP { $$ = $1; } | KEY { $$ = $1; } | LOGGING { $$ = $1; }
    | MAXTRANS { $$ = $1; } | MAXVALUE { $$ = $1; } | MINEXTENTS { $$ = $1; }
    | MINVALUE { $$ = $1; } | NEXT { $$ = $1; } | NOCACHE { $$ = $1; }
    | NOCYCLE { $$ = $1; } | NOFORCE { $$ = $1; } | NOLOGGING { $$ = $1; }
    | NOMAXVALUE { $$ = $1; } | NOORDER { $$ = $1; } | NOPARALLEL { $$ = $1; }
    | NOSORT { $$ = $1; } | OPTIMAL { $$ = $1; } | ORGANIZATION { $$ = $1; }
    | PARALLEL { $$ = $1; } | PCTINCREASE { $$ = $1; } | PCTTHRESHOLD { $$ = $1; }
    | PCTUSED { $$ = $1; } | PRESERVE { $$ = $1; } | READ { $$ = $1; }
    | REFERENCES { $$ = $1; } | SAMPLE { $$ = $1; } | SCN { $$ = $1; }
    | SEQUENCE { $$ = $1; } | SERIALIZABLE { $$ = $1; } | STORAGE { $$ = $1; }
    | TABLESPACE { $$ = $1; } | TEMPORARY { $$ = $1; } | TRANSACTION { $$ = $1; }
    | TRIGGERS { $$ = $1; } | UNLIMITED { $$ = $1; } | UNUSED { $$ = $1; }
    | VALUE { $$ = $1; } | TEMP { $$ = $1; } | WAIT { $$ = $1; }
    | CROSS { $$ = $1; } | MATCH { $$ = $1; } | PARTIAL { $$ = $1; }
    | NO { $$ = $1; } | ACTION { $$ = $1; } | RESTRICT { $$ = $1; }
    | COMMITTED { $$ = $1; } | NOMINVALUE { $$ = $1; } | FIRST { $$ = $1; }
    | MATCHED { $$ = $1; } | MONITORING { $$ = $1; } | NOMONITORING { $$ = $1; }
    | NAME { $$ = $1; } | NULLS { $$ = $1; } | BUFFER_POOL { $$ = $1; }
    | RECYCLE { $$ = $1; } | ROLLUP { $$ = $1; } | CUBE { $$ = $1; }
    | SETS { $$ = $1; } | GROUPING { $$ = $1; } | NOVALIDATE { $$ = $1; }
    | SUBPARTITION { $$ = $1; } | VERSIONS { $$ = $1; } | SEED { $$ = $1; }
    | WITHIN { $$ = $1; } | VISIBLE { $$ = $1; } | INVISIBLE { $$ = $1; }
    | OVERFLOW_KW { $$ = $1; } | OPERATIONS { $$ = $1; } | DIRECT_LOAD { $$ = $1; }
    | BASICFILE { $$ = $1; } | SECUREFILE { $$ = $1; } | LESS { $$ = $1; }
    | THAN { $$ = $1; } | PARTITIONS { $$ = $1; } | EXTERNAL { $$ = $1; }
    | REJECT { $$ = $1; } | MAPPING { $$ = $1; } | NOMAPPING { $$ = $1; }
    | PARAMETERS { $$ = $1; } | LOCATION { $$ = $1; } | COMPRESS { $$ = $1; }
    | EXCLUSIVE { $$ = $1; } | ONLINE { $$ = $1; } | ROWID { $$ = $1; }
    | ROWNUM { $$ = $1; } | ARROW { $$ = $1; } | PREBUILT { $$ = $1; }
    | REDUCED { $$ = $1; } | REFRESH { $$ = $1; } | NEVER { $$ = $1; }
    | FAST { $$ = $1; } | COMPLETE { $$ = $1; } | DEMAND { $$ = $1; }
    | MASTER { $$ = $1; } | ENFORCED { $$ = $1; } | TRUSTED { $$ = $1; }
    | QUERY { $$ = $1; } | REWRITE { $$ = $1; } | BUILD { $$ = $1; }
    | EXCLUDING { $$ = $1; } | LOG { $$ = $1; } | WITHOUT { $$ = $1; }
    | ID { $$ = $1; } | DISABLE { $$ = $1; } | ENABLE { $$ = $1; }
    ;

/* Keywords that the database does not reserve and that are names wherever a name may stand,
 * but not parts of a type's name (those that are type names themselves, BLOB, NATURAL…, or
 * would collide with a data type there). A word read as one of them takes the identifier case.
 * The words that start a PL/SQL statement of their own (COMMIT, ROLLBACK, SAVEPOINT, MERGE,
 * FORALL, RAISE) stay out, as do the words of a statement's fixed forms (BULK, RETURNING,
 * REVERSE, SAVE, COMPOUND), the index types PLS_INTEGER and BINARY_INTEGER, and the words
 * that start an object type's method (MEMBER, MAP, STATIC, CONSTRUCTOR): among the names they
 * would make the parser choose between the form and a name where only the token after them
 * tells. The token feed reads each of them as IDENT where the parse cannot go on with the
 * keyword over the next token but can with a name (RecodeLookahead, oraclekeywordnames.h). */
name_only_keyword
    : ASSOCIATE { $$ = $1; } | AVG { $$ = $1; } | BFILE { $$ = $1; }
    | BINARY_DOUBLE { $$ = $1; } | BINARY_FLOAT { $$ = $1; } | BITMAP { $$ = $1; }
    | BLOB { $$ = $1; } | BLOCK { $$ = $1; } | CLOB { $$ = $1; }
    | COLLECT { $$ = $1; } | COMMENT { $$ = $1; } | DDL { $$ = $1; }
    | DISASSOCIATE { $$ = $1; } | EACH { $$ = $1; } | FINAL { $$ = $1; }
    | GLOBAL { $$ = $1; } | HEAP { $$ = $1; } | INSTANTIABLE { $$ = $1; }
    | INSTEAD { $$ = $1; } | JAVA { $$ = $1; } | LANGUAGE { $$ = $1; }
    | LOB { $$ = $1; } | NATURAL { $$ = $1; } | NATURALN { $$ = $1; }
    | NCLOB { $$ = $1; } | NESTED { $$ = $1; } | NVARCHAR2 { $$ = $1; }
    | OVERRIDING { $$ = $1; } | PIVOT { $$ = $1; } | POSITIVE { $$ = $1; }
    | POSITIVEN { $$ = $1; } | SEGMENT { $$ = $1; } | SELF { $$ = $1; }
    | STATISTICS { $$ = $1; } | TIMEZONE_ABBR { $$ = $1; } | TIMEZONE_HOUR { $$ = $1; }
    | TIMEZONE_MINUTE { $$ = $1; } | TIMEZONE_REGION { $$ = $1; } | UNPIVOT { $$ = $1; }
    | UROWID { $$ = $1; } | VARRAY { $$ = $1; } | XMLAGG { $$ = $1; }
    | XMLATTRIBUTES { $$ = $1; } | XMLELEMENT { $$ = $1; } | ANALYZE { $$ = $1; }
    | DAY { $$ = $1; } | AFTER { $$ = $1; } | BEFORE { $$ = $1; }
    | CAST { $$ = $1; } | RANGE { $$ = $1; } | RESULT_CACHE { $$ = $1; }
    | UNDER { $$ = $1; } | SUBMULTISET { $$ = $1; } | YEAR { $$ = $1; }
    ;

datatype_keyword
    : CHAR_KW { $$ = $1; } | CHARACTER { $$ = $1; } | DEC { $$ = $1; }
    | DECIMAL { $$ = $1; } | FLOAT { $$ = $1; } | INTEGER { $$ = $1; }
    | NCHAR { $$ = $1; } | NUMERIC { $$ = $1; } | ROW { $$ = $1; }
    | SMALLINT { $$ = $1; } | TIME { $$ = $1; } | TIMESTAMP { $$ = $1; }
    | VARCHAR { $$ = $1; } | VARCHAR2 { $$ = $1; } | EXCEPTION { $$ = $1; }
    | INT_KW { $$ = $1; }
    ;
