/* The query test grammar of the parser run time: a small SELECT (items, FROM names, UNION,
 * parenthesised queries, ORDER BY, LIMIT) whose actions build the raw query nodes with the run
 * time's node and list builders. The parser tables and the action routine are rebuilt from this
 * file by tools/lrgen; edit here.
 *
 * Conventions: terminals UPPER_CASE, non-terminals lower_snake_case, optional parts opt_x,
 * lists x_list. Actions build nodes and record token ranges only.
 */

%{
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_options.h"
#include "nodes/u_parsenodes_query.h"
%}

%expect 0

%%

stmt
    : query opt_semicolon           { rootNode = $1.node; }
    /* An action that ends the parse as failed. */
    | QUIT                          { yyabort(); }
    ;

opt_semicolon
    : /* empty */
    | ';'
    ;

/* query_body [ORDER BY sort_list] [LIMIT ...]: a second ORDER BY on a parenthesised query that
 * has one is an error of insertSelectOptions. */
query
    : query_body opt_order_by opt_limit
                                    { insertSelectOptions(query($1), $2.list, nullptr, $3.limit,
                                                          nullptr);
                                      $$.node = $1.node; }
    ;

query_body
    : simple_select                 { $$.node = $1.node; }
    | '(' query ')'                 { $$.node = $2.node; }
    | query_body UNION simple_select
                                    { $$.node = yaccmakeSetOp(sltUnion, $2.token, query($1),
                                                              query($3)); }
    ;

simple_select
    : SELECT item_list FROM name_list opt_where
                                    { auto* q = yaccmakenode<TKx_SelectStmt>();
                                      q->_stSelect = $1.token;
                                      q->SelectList = $2.list;
                                      q->FromList = $4.list;
                                      q->WhereCondition = static_cast<TKxCustomExpression*>($5.node);
                                      $$.node = q; }
    ;

/* WHERE name = number */
opt_where
    : /* empty */                   { $$.node = nullptr; }
    | WHERE IDENT '=' NUMBER        { $$.node = yaccmakeA_Expr(Expr_Comparison, $3.token,
                                                               yaccmakeAttrFromSourceToken($2.token),
                                                               constant($4.token, T_Integer)); }
    ;

item_list
    : item                          { $$.list = yaccmakeList1($1.node, false); }
    | item_list ',' item            { $3.node->SeparatorToken = $2.token;
                                      $$.list = yacclappend($1.list, $3.node, false); }
    ;

item
    : IDENT                         { $$.node = ident($1.token); }
    | NUMBER                        { $$.node = constant($1.token, T_Integer); }
    | BINDVAR                       { $$.node = constant($1.token, T_BindV); }
    ;

name_list
    : IDENT                         { $$.list = yaccmakeList1($1.token, false); }
    | name_list ',' IDENT           { $3.token->SetSeparatorToken($2.token);
                                      $$.list = yacclappend($1.list, $3.token, false); }
    ;

opt_order_by
    : /* empty */                   { $$.list = nullptr; }
    | ORDER BY sort_list            { $$.list = $3.list; }
    ;

sort_list
    : sort_item                     { $$.list = yaccmakeList1($1.node, false); }
    | sort_list ',' sort_item       { $3.node->SeparatorToken = $2.token;
                                      $$.list = yacclappend($1.list, $3.node, false); }
    ;

sort_item
    : IDENT opt_direction           { auto* s = yaccmakenode<TKx_SortGroupBy>();
                                      s->SortExpr = ident($1.token);
                                      s->_stSortOrder = $2.token;
                                      $$.node = s; }
    ;

opt_direction
    : /* empty */                   { $$.token = nullptr; }
    | ASC                           { $$.token = $1.token; }
    | DESC                          { $$.token = $1.token; }
    ;

opt_limit
    : /* empty */                   { $$.limit = nullptr; }
    | LIMIT NUMBER                  { $$.limit = limit($1.token, nullptr, nullptr, $2.token); }
    | LIMIT NUMBER ',' NUMBER       { $$.limit = limit($1.token, $2.token, $3.token, $4.token);
                                    }
    | LIMIT NUMBER OFFSET NUMBER    { $$.limit = limit($1.token, $4.token, nullptr, $2.token);
                                      $$.limit->_stOffsetKeyword = $3.token; }
    ;
