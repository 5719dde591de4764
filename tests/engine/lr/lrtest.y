/* The test grammar of the shared LR driver: a few statements over an expression subset.
 * The parser tables and the action routine are rebuilt from this file by tools/lrgen; edit here.
 *
 * Conventions: terminals UPPER_CASE, non-terminals lower_snake_case, optional parts opt_x,
 * lists x_list. Actions only build test nodes (texts) and record statements.
 *
 * What it exercises: precedence and %nonassoc (a+b*c, a<b<c), empty rules, a statement-level
 * error alternative, a statement completed by make_stmt, and a statement that closes before
 * CREATE PROCEDURE.
 */

%{
#include <string>
%}

/* One shift-reduce conflict, meant: after "select a" a CREATE may begin the into-clause
 * ("select a create t") or the next statement ("select a create procedure p as ..."); yacc
 * shifts, and the driver closes the statement itself when PROCEDURE, PROC or FUNCTION follows.
 */
%expect 1

/* a + b * c is a + (b * c); a - b - c is (a - b) - c. */
%left '+' '-'
%left '*' '/'
/* a < b < c is an error, not (a < b) < c. The comparison binds tightest here, so that after
 * "a < b" every other operator reduces and '<' alone is an error: a state whose only actions
 * are one reduction plus that error. */
%nonassoc '<'

%%

parse_input
    : stmt_list                     { $$.node = $1.node; }
    ;

stmt_list
    : stmt                          { $$.node = $1.node; }
    | stmt_list stmt                { $$.node = $2.node; }
    /* Statement-level error alternative: only after a first statement, so an error in the
     * first token empties the stack. */
    | stmt_list error ';'           { $$.node = Record("<error>"); }
    ;

/* Statements ------------------------------------------------------------------------------ */

stmt
    : query terminator              { $$.node = Record($1.node->text); }
    | CREATE routine_kind IDENT AS stmt
                                    { $$.node = Record(Cat({"routine ", Text($3.token)})); }
    | raw_stmt terminator           { $$.node = Record($1.node->text); }
    | OPTION opt_option_word terminator
                                    { $$.node = Record("option"); }
    /* After "alter x" two rules reduce, on different keywords: the state's reduction rows are
     * grouped by rule (K02 K03, then K01), not ordered by code. */
    | ALTER alter_first_name alter_first_word
                                    { $$.node = Record(Cat({"alter ", Text($2.token)})); }
    | ALTER alter_second_name K01   { $$.node = Record(Cat({"alter second ", Text($2.token)})); }
    ;

alter_first_name
    : IDENT                         { $$.token = $1.token; }
    ;

alter_second_name
    : IDENT                         { $$.token = $1.token; }
    ;

alter_first_word
    : K03
    | K02
    ;

routine_kind
    : PROCEDURE                     { $$.token = $1.token; }
    | PROC                          { $$.token = $1.token; }
    | FUNCTION                      { $$.token = $1.token; }
    ;

terminator
    : ';'                           { $$.token = $1.token; }
    | /* empty */                   { $$.token = nullptr; }
    ;

/* SET ... up to ';': held as raw tokens. */
raw_stmt
    : SET                           { $$.node = Node("set"); make_stmt($$.node, $1.token); }
    ;

/* select <expr_list> [create <name>] */
query
    : SELECT expr_list opt_into     { $$.node = Node(Cat({"select ", $2.node->text, $3.node->text})); }
    ;

opt_into
    : /* empty */                   { $$.node = Node(""); }
    | CREATE IDENT                  { $$.node = Node(Cat({" into ", Text($2.token)})); }
    ;

opt_option_word
    : /* empty */
    | K01 | K02 | K03 | K04 | K05 | K06 | K07 | K08 | K09 | K10 | K11 | K12 | K13
    | K14 | K15 | K16 | K17 | K18 | K19 | K20 | K21 | K22 | K23 | K24 | K25
    ;

/* Expressions ----------------------------------------------------------------------------- */

expr_list
    : expr                          { $$.node = $1.node; }
    | expr_list ',' expr            { $$.node = Node(Cat({$1.node->text, ",", $3.node->text})); }
    ;

expr
    : expr '+' expr                 { $$.node = Binary($1, $2, $3); }
    | expr '-' expr                 { $$.node = Binary($1, $2, $3); }
    | expr '*' expr                 { $$.node = Binary($1, $2, $3); }
    | expr '/' expr                 { $$.node = Binary($1, $2, $3); }
    | expr '<' expr                 { $$.node = Binary($1, $2, $3); }
    | '(' expr ')'                  { $$.node = Paren($1, $2, $3); }
    | IDENT                         { $$.node = Node(Text($1.token)); }
    | NUMBER                        { $$.node = Node(Text($1.token)); }
    | NULL_KW                       { $$.node = Node("null"); }
    ;
