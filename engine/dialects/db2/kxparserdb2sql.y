/* The DB2 grammar. The parser tables and the action routine are rebuilt from this file by
 * tools/lrgen; edit here.
 *
 * One parse accepts one statement, optionally followed by ';' (the "@" delimiter reaches the
 * grammar as ';' too). Terminals are the token names of db2_keywords.txt; single characters stand
 * for themselves. Nonterminals are lower_snake_case, optional parts opt_x.
 *
 * Built so far: the statement spine and the transaction statements COMMIT [WORK] and
 * ROLLBACK [WORK], kept as raw tokens. Every other statement is laid out by the fallback
 * formatter until its rules come.
 */

%{
#include "dialects/db2/kxparserdb2sql.h"
%}

%expect 0

%%

/* Statement spine ------------------------------------------------------------------------- */

parse_input
    : statement                     { rootNode = $1.node; }
    | statement ';'                 { $1.node->SemicolonToken = $2.token; rootNode = $1.node; }
    ;

/* COMMIT [WORK], ROLLBACK [WORK] */
statement
    : COMMIT opt_work               { $$.node = rawStatement($1.token, $2.token); }
    | ROLLBACK opt_work             { $$.node = rawStatement($1.token, $2.token); }
    ;

opt_work
    : WORK                          { $$.token = $1.token; }
    | /* empty */                   { $$.token = nullptr; }
    ;
