/* The MySQL grammar. The parser tables and the action routine are rebuilt from this file by
 * tools/lrgen; edit here. Terminals are the token names of mysql_keywords.txt; single characters
 * stand for themselves.
 *
 * Built so far: only what the parse driver itself needs, the SET statement, whose body is held as
 * raw tokens (make_stmt). The statement rules of the dialect come later; until then the MySQL
 * statements do not run this grammar and are laid out by the fallback formatter.
 */

%{
#include "dialects/mysql/kxparsermysqlsql.h"
#include "dialects/mysql/mysqlnodes.h"
%}

%expect 0

%%

parse_input
    : set_stmt                      { rootNode = $1.node; }
    | set_stmt ';'                  { $1.node->SemicolonToken = $2.token; rootNode = $1.node; }
    ;

/* SET and everything up to the ';': the body is read as raw tokens, blanks and comments too. */
set_stmt
    : SET                           { $$.node = new _TMysqlSet(this); $$.node->setStartToken($1.token); make_stmt($$.node, $1.token); }
    ;
