/* The MDX grammar. The parser tables and the action routine are rebuilt from this file by
 * tools/lrgen; edit here.
 *
 * One parse accepts one statement, optionally followed by ';': a query (SELECT with its WITH
 * items), CREATE MEMBER, CREATE SUBCUBE, DRILLTHROUGH, SCOPE ... END SCOPE, CREATE SESSION CUBE,
 * CALL, or a bare expression (an assignment of a calculation script). The node of the statement
 * becomes the root. Terminals are the token names of mdx_keywords.txt; single characters stand
 * for themselves. Non-terminals are lower_snake_case, optional parts opt_x, lists x_list.
 *
 * Actions build nodes and record token ranges only; longer work is in the helpers of
 * TKxParserMdx (kxyaccmdx.cpp). A keyword the grammar rejects where a name may stand
 * ([Date].Children, x.Name, a member called Value) is turned into an identifier by the token-error
 * handler of the facade, and the token is read again.
 *
 * Expressions are written in levels (range, OR/XOR, AND, NOT, comparison, additive,
 * multiplicative, unary, primary), so no precedence declaration is needed. No conflict. */

%{
#include "dialects/mdx/kxyaccmdx.h"
%}

%expect 0

%%

/* Statement ------------------------------------------------------------------------------- */

mdx_statement
    : statement_body                { rootNode = $1.node; }
    | statement_body ';'            { $1.node->SemicolonToken = $2.token; rootNode = $1.node; }
    ;

statement_body
    : select_statement              { $$ = $1; }
    | create_member_statement       { $$ = $1; }
    | create_subcube_statement      { $$ = $1; }
    | drillthrough_statement        { $$ = $1; }
    | scope_statement               { $$ = $1; }
    | create_session_cube_statement { $$ = $1; }
    | call_statement                { $$ = $1; }
    | expression                    { $$ = $1; }
    ;

/* CALL name [( args )] [ON range] --------------------------------------------------------- */

call_statement
    : CALL identifier opt_call_on   { $$.node = callNode($1.token, lastOf({$2.node, $3.node})); }
    | CALL identifier '(' expression_list ')' opt_call_on
                                    { $$.node = callNode($1.token, $6.node != nullptr ? $6.node : tokenNode($5.token)); }
    ;

opt_call_on
    : /* empty */                   { $$.node = nullptr; }
    | ON range_expression           { $$ = $2; }
    ;

/* SCOPE ( subcube ); items END SCOPE ------------------------------------------------------ */

scope_statement
    : SCOPE '(' expression_list ')' ';' scope_item_list END SCOPE
                                    { $$.node = scopeNode($1.token, $3.list, $5.token, $6.list, $7.token, $8.token); }
    ;

scope_item_list
    : scope_item                    { $$.list = yaccmakeList1($1.node, false); }
    | scope_item_list scope_item    { $$.list = yacclappend($1.list, $2.node, false); }
    ;

scope_item
    : range_expression ';'          { $$.node = endsAt($1.node, $2.token); }
    | scope_statement ';'           { $$.node = endsAt($1.node, $2.token); }
    | select_statement ';'          { $$.node = endsAt($1.node, $2.token); }
    ;

/* DRILLTHROUGH [n] select [RETURN items] -------------------------------------------------- */

drillthrough_statement
    : DRILLTHROUGH opt_row_count select_statement
                                    { $$.node = drillthroughNode($1.token, $3.node, nullptr, nullptr); }
    | DRILLTHROUGH opt_row_count select_statement RETURN return_item_list
                                    { $$.node = drillthroughNode($1.token, $3.node, $4.token, $5.list); }
    ;

opt_row_count
    : /* empty */                   { $$.node = nullptr; }
    | INTEGER_LITERAL               { $$.node = constNode<_TMdxIntegerConstNode>($1.token); }
    ;

return_item_list
    : return_item                   { $$.list = yaccmakeList1($1.node, false); }
    | return_item_list ',' return_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

return_item
    : identifier                    { $$ = $1; }
    | name_segment '(' ')'          { $$.node = functionNode(mes_Function, $1.node, $2.token, nullptr, $3.token); }
    | name_segment '(' expression_list ')'
                                    { $$.node = functionNode(mes_Function, $1.node, $2.token, $3.list, $4.token); }
    | function_keyword '(' ')'      { $$.node = functionNode(mes_Function, tokenNode($1.token), $2.token, nullptr, $3.token); }
    | function_keyword '(' expression_list ')'
                                    { $$.node = functionNode(mes_Function, tokenNode($1.token), $2.token, $3.list, $4.token); }
    ;

/* CREATE SESSION CUBE name FROM cubes ( measures and dimensions ) ------------------------- */

create_session_cube_statement
    : CREATE SESSION CUBE identifier FROM identifier_list '(' session_cube_content ')'
                                    { $$.node = sessionCubeNode($1.token, $5.token, $7.token, $8.list, $9.token); }
    ;

identifier_list
    : identifier                    { $$.list = yaccmakeList1($1.node, false); }
    | identifier_list ',' identifier
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

session_cube_content
    : measure_list ',' dimension_list
                                    { $$.list = joinLists($1.list, $2.token, $3.list); }
    | dimension_list ',' measure_list
                                    { $$.list = joinLists($1.list, $2.token, $3.list); }
    ;

measure_list
    : measure_def                   { $$.list = yaccmakeList1($1.node, false); }
    | measure_list ',' measure_def  { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

dimension_list
    : dimension_def                 { $$.list = yaccmakeList1($1.node, false); }
    | dimension_list ',' dimension_def
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

measure_def
    : MEASURE identifier opt_hidden opt_as_name
                                    { $$.node = measureNode($1.token, lastOf({$2.node, $3.node, $4.node})); }
    ;

opt_hidden
    : /* empty */                   { $$.node = nullptr; }
    | HIDDEN                        { $$.node = tokenNode($1.token); }
    ;

opt_as_name
    : /* empty */                   { $$.node = nullptr; }
    | AS identifier                 { $$ = $2; }
    ;

dimension_def
    : DIMENSION identifier opt_not_related opt_hidden opt_as_name opt_from_name opt_dimension_content
                                    { $$.node = dimensionNode($1.token, lastOf({$2.node, $3.node, $4.node, $5.node, $6.node, $7.node}), $7.node); }
    ;

opt_not_related
    : /* empty */                   { $$.node = nullptr; }
    | NOT_RELATED_TO_FACTS          { $$.node = tokenNode($1.token); }
    ;

opt_from_name
    : /* empty */                   { $$.node = nullptr; }
    | FROM identifier               { $$ = $2; }
    ;

opt_dimension_content
    : /* empty */                   { $$.node = nullptr; }
    | '(' level_list ')'            { $$.node = dimContentNode($1.token, $2.list, $3.token); }
    | '(' level_list ',' group_list ')'
                                    { $$.node = dimContentNode($1.token, joinLists($2.list, $3.token, $4.list), $5.token); }
    | '(' level_list ',' member_ref_list ')'
                                    { $$.node = dimContentNode($1.token, joinLists($2.list, $3.token, $4.list), $5.token); }
    | '(' level_list ',' default_member_clause ')'
                                    { $4.node->SeparatorToken = $3.token; $$.node = dimContentNode($1.token, yacclappend($2.list, $4.node, false), $5.token); }
    ;

level_list
    : level_def                     { $$.list = yaccmakeList1($1.node, false); }
    | level_list ',' level_def      { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

level_def
    : LEVEL identifier opt_grouping opt_as_name opt_level_properties
                                    { $$.node = levelNode($1.token, lastOf({$2.node, $3.node, $4.node, $5.node})); }
    ;

opt_grouping
    : /* empty */                   { $$.node = nullptr; }
    | GROUPING                      { $$.node = tokenNode($1.token); }
    ;

opt_level_properties
    : /* empty */                   { $$.node = nullptr; }
    | '(' property_list ')'         { $$.node = rangeNode<_TMdxLevelContentNode>($1.token, $3.token); }
    | NO_PROPERTIES                 { $$.node = rangeNode<_TMdxLevelContentNode>($1.token, $1.token); }
    ;

group_list
    : group_def                     { $$.list = yaccmakeList1($1.node, false); }
    | group_list ',' group_def      { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

group_def
    : GROUP identifier '(' group_item_list ')'
                                    { $$.node = groupNode($1.token, $4.list, $5.token); }
    ;

group_item_list
    : group_item                    { $$.list = yaccmakeList1($1.node, false); }
    | group_item_list ',' group_item
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

group_item
    : group_def                     { $$ = $1; }
    | member_ref                    { $$ = $1; }
    ;

member_ref_list
    : member_ref                    { $$.list = yaccmakeList1($1.node, false); }
    | member_ref_list ',' member_ref
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

member_ref
    : MEMBER identifier             { $$.node = memberNode($1.token, $2.node); }
    ;

default_member_clause
    : DEFAULT_MEMBER AS range_expression
                                    { $$.node = memberNode($1.token, $3.node); }
    ;

/* CREATE SUBCUBE name AS select ----------------------------------------------------------- */

create_subcube_statement
    : CREATE SUBCUBE identifier AS select_statement
                                    { $$.node = subCubeNode($1.token, $4.token, $5.node, nullptr); }
    | CREATE SUBCUBE identifier AS NON VISUAL '(' select_statement ')'
                                    { $$.node = subCubeNode($1.token, $4.token, $8.node, $9.token); }
    ;

/* CREATE [SESSION | HIDDEN | CALCULATED] MEMBER ------------------------------------------- */

create_member_statement
    : CREATE member_definition      { $$.node = createMemberNode($1.token, $2.node); }
    | CREATE SESSION member_definition
                                    { $$.node = createMemberNode($1.token, $3.node); }
    | CREATE HIDDEN member_definition
                                    { $$.node = createMemberNode($1.token, $3.node); }
    | CREATE CALCULATED member_definition
                                    { $$.node = createMemberNode($1.token, $3.node); }
    ;

/* [WITH items] SELECT [axes] FROM cube [WHERE slicer] [[CELL] PROPERTIES ...] --------------- */

select_statement
    : SELECT opt_axis_list FROM cube_source opt_where opt_cell_properties
                                    { $$.node = selectNode(nullptr, nullptr, $1.token, $2.list, $3.token, $4.node, $5.node, $6.token); }
    | WITH with_item_list SELECT opt_axis_list FROM cube_source opt_where opt_cell_properties
                                    { $$.node = selectNode($1.token, $2.list, $3.token, $4.list, $5.token, $6.node, $7.node, $8.token); }
    ;

cube_source
    : identifier                    { $$ = $1; }
    | '(' select_statement ')'      { $$.node = wrapSubSelect($1.token, $2.node, $3.token); }
    ;

opt_where
    : /* empty */                   { $$.node = nullptr; }
    | WHERE range_expression        { $$.node = whereNode($1.token, $2.node); }
    ;

opt_cell_properties
    : /* empty */                   { $$.token = nullptr; }
    | PROPERTIES property_list      { $$.token = $2.token; }
    | CELL PROPERTIES property_list { $$.token = $3.token; }
    ;

/* The value of a property list is its last name's end token. */
property_list
    : identifier                    { $$.token = $1.node->GetEndToken(); }
    | property_list ',' identifier  { $$.token = $3.node->GetEndToken(); }
    ;

with_item_list
    : with_item                     { $$.list = yaccmakeList1($1.node, false); }
    | with_item_list with_item      { $$.list = yacclappend($1.list, $2.node, false); }
    ;

with_item
    : member_definition             { $$ = $1; }
    | set_definition                { $$ = $1; }
    ;

member_definition
    : MEMBER identifier AS expression opt_calc_properties
                                    { $$.node = withMemberNode($1.token, $3.token, $4.node, $5.node); }
    | MEMBER CURRENTCUBE '.' identifier AS expression opt_calc_properties
                                    { $$.node = withMemberNode($1.token, $5.token, $6.node, $7.node); }
    ;

/* The value of the optional properties is the last one's node. */
opt_calc_properties
    : /* empty */                   { $$.node = nullptr; }
    | ',' calc_property_list        { $$ = $2; }
    ;

calc_property_list
    : calc_property                 { $$ = $1; }
    | calc_property_list ',' calc_property
                                    { $$ = $3; }
    ;

calc_property
    : name_segment '=' expression   { $$.node = rangeNode<_TMdxCalcPropNode>($1.node->GetStartToken(), $3.node->GetEndToken()); }
    | SCOPE_ISOLATION '=' CUBE      { $$.node = rangeNode<_TMdxCalcPropNode>($1.token, $3.token); }
    ;

set_definition
    : SET identifier AS range_expression
                                    { $$.node = withSetNode($1.token, $3.token, $4.node); }
    ;

opt_axis_list
    : /* empty */                   { $$.list = nullptr; }
    | axis_list                     { $$ = $1; }
    ;

axis_list
    : axis_spec                     { $$.list = yaccmakeList1($1.node, false); }
    | axis_list ',' axis_spec       { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    ;

axis_spec
    : opt_non_empty range_expression opt_dimension_properties ON axis_name
                                    { $$.node = axisNode($1.node, $2.node, $4.token, $5.token); }
    ;

opt_non_empty
    : /* empty */                   { $$.node = nullptr; }
    | NON EMPTY                     { $$.node = rangeNode<_TMdxNonEmptyNode>($1.token, $2.token); }
    ;

opt_dimension_properties
    : /* empty */                   { $$.node = nullptr; }
    | PROPERTIES property_list      { $$.node = rangeNode<_TMdxNonEmptyNode>($1.token, $2.token); }
    | DIMENSION PROPERTIES property_list
                                    { $$.node = rangeNode<_TMdxNonEmptyNode>($1.token, $3.token); }
    ;

/* The value of an axis name is the token that ends it (for AXIS(n) the number). */
axis_name
    : COLUMNS                       { $$ = $1; }
    | ROWS                          { $$ = $1; }
    | PAGES                         { $$ = $1; }
    | SECTIONS                      { $$ = $1; }
    | CHAPTERS                      { $$ = $1; }
    | INTEGER_LITERAL               { $$ = $1; }
    | AXIS '(' INTEGER_LITERAL ')'  { $$ = $3; }
    ;

/* Expressions ----------------------------------------------------------------------------- */

range_expression
    : range_expression ':' expression
                                    { $$.node = binOp($1.node, $3.node); }
    | expression                    { $$ = $1; }
    ;

expression
    : expression OR and_expression  { $$.node = binOp($1.node, $3.node); }
    | expression XOR and_expression { $$.node = binOp($1.node, $3.node); }
    | and_expression                { $$ = $1; }
    ;

and_expression
    : and_expression AND not_expression
                                    { $$.node = binOp($1.node, $3.node); }
    | not_expression                { $$ = $1; }
    ;

not_expression
    : NOT not_expression            { $$.node = unaryOp($1.token, $2.node, nullptr); }
    | comparison                    { $$ = $1; }
    ;

comparison
    : comparison comparison_operator additive
                                    { $$.node = binOp($1.node, $3.node); }
    | comparison IS additive        { $$.node = binOp($1.node, $3.node); }
    | comparison MATCHES additive   { $$.node = binOp($1.node, $3.node); }
    | comparison NOT MATCHES additive
                                    { $$.node = binOp($1.node, $4.node); }
    | comparison IN_KW additive     { $$.node = binOp($1.node, $3.node); }
    | comparison NOT IN_KW additive { $$.node = binOp($1.node, $4.node); }
    | comparison IS NULL_KW         { $$.node = unaryOp(nullptr, $1.node, $3.token); }
    | comparison IS EMPTY           { $$.node = unaryOp(nullptr, $1.node, $3.token); }
    | additive                      { $$ = $1; }
    ;

comparison_operator
    : '='                           { $$ = $1; }
    | NOT_EQUAL                     { $$ = $1; }
    | '<'                           { $$ = $1; }
    | '>'                           { $$ = $1; }
    | LESS_EQUAL                    { $$ = $1; }
    | GREATER_EQUAL                 { $$ = $1; }
    ;

additive
    : additive '+' multiplicative   { $$.node = binOp($1.node, $3.node); }
    | additive '-' multiplicative   { $$.node = binOp($1.node, $3.node); }
    | multiplicative                { $$ = $1; }
    ;

multiplicative
    : multiplicative '*' unary      { $$.node = binOp($1.node, $3.node); }
    | multiplicative '/' unary      { $$.node = binOp($1.node, $3.node); }
    | unary                         { $$ = $1; }
    ;

unary
    : '+' primary                   { $$.node = unaryOp($1.token, $2.node, nullptr); }
    | '-' primary                   { $$.node = unaryOp($1.token, $2.node, nullptr); }
    | primary                       { $$ = $1; }
    ;

primary
    : STRING_LITERAL                { $$.node = constNode<_TMdxStringConstNode>($1.token); }
    | INTEGER_LITERAL               { $$.node = constNode<_TMdxIntegerConstNode>($1.token); }
    | REAL_LITERAL                  { $$.node = constNode<_TMdxFloatConstNode>($1.token); }
    | name_segment                  { $$.node = identifierNode($1.node); }
    | primary '.' plain_name_segment
                                    { $$.node = dotted($1.node, $3.node, mes_Property); }
    | primary '.' BRACKETED_NAME    { $$.node = dotted($1.node, segmentNode($3.token), mes_QuotedProperty); }
    | primary '.' key_name          { $$.node = dotted($1.node, $3.node, mes_AmpersandQuotedProperty); }
    | primary '.' name_segment '(' ')'
                                    { $$.node = functionNode(mes_Method, $1.node, $4.token, nullptr, $5.token); }
    | primary '.' name_segment '(' expression_list ')'
                                    { $$.node = functionNode(mes_Method, $1.node, $4.token, $5.list, $6.token); }
    | name_segment '(' ')'          { $$.node = functionNode(mes_Function, $1.node, $2.token, nullptr, $3.token); }
    | name_segment '(' expression_list ')'
                                    { $$.node = functionNode(mes_Function, $1.node, $2.token, $3.list, $4.token); }
    | function_keyword '(' ')'      { $$.node = functionNode(mes_Function, tokenNode($1.token), $2.token, nullptr, $3.token); }
    | function_keyword '(' expression_list ')'
                                    { $$.node = functionNode(mes_Function, tokenNode($1.token), $2.token, $3.list, $4.token); }
    | property_keyword              { $$.node = bareFunction(mes_Function, $1.token, $1.token); }
    | CAST '(' range_expression AS name_segment ')'
                                    { $$.node = bareFunction(mes_Cast, $1.token, $6.token); }
    | '(' expression_list ')'       { $$.node = bracketNode<_TMdxTupleNode>($1.token, $2.list, $3.token); }
    | '{' '}'                       { $$.node = bracketNode<_TMdxSetNode>($1.token, nullptr, $2.token); }
    | '{' expression_list '}'       { $$.node = bracketNode<_TMdxSetNode>($1.token, $2.list, $3.token); }
    | case_expression               { $$ = $1; }
    ;

case_expression
    : CASE opt_case_operand when_list opt_else END
                                    { $$.node = caseNode($1.token, $2.node, $3.list, $4.token, $4.node, $5.token); }
    ;

opt_case_operand
    : /* empty */                   { $$.node = nullptr; }
    | expression                    { $$ = $1; }
    ;

/* The WHEN list always starts with one placeholder. */
when_list
    : /* empty */                   { $$.list = yaccmakeList1(yaccmakenode<_TMdxNull>(), false); }
    | when_list when_clause         { $$.list = yacclappend($1.list, $2.node, false); }
    ;

when_clause
    : WHEN expression THEN expression
                                    { $$.node = whenNode($1.token, $2.node, $3.token, $4.node); }
    ;

/* The value of ELSE is its expression's node and the ELSE keyword token. */
opt_else
    : /* empty */                   { $$.node = nullptr; $$.token = nullptr; }
    | ELSE expression               { $$.node = $2.node; $$.token = $1.token; }
    ;

/* A missing element after a comma is an empty node: f(a,,b), (a,). */
expression_list
    : range_expression              { $$.list = yaccmakeList1($1.node, false); }
    | expression_list ',' range_expression
                                    { $3.node->SeparatorToken = $2.token; $$.list = yacclappend($1.list, $3.node, false); }
    | expression_list ','           { $$.list = yacclappend($1.list, emptyNode($2.token), false); }
    ;

/* Names ----------------------------------------------------------------------------------- */

identifier
    : name_segment                  { $$.node = identifierNode($1.node); }
    | identifier '.' name_segment   { $$.node = dotted($1.node, $3.node, mes_Property); }
    ;

name_segment
    : plain_name_segment            { $$ = $1; }
    | BRACKETED_NAME                { $$.node = segmentNode($1.token); }
    | key_name                      { $$ = $1; }
    ;

plain_name_segment
    : IDENT                         { $$.node = segmentNode($1.token); }
    | DIMENSION                     { $$.node = segmentNode($1.token); }
    | PROPERTIES                    { $$.node = segmentNode($1.token); }
    | THEN                          { $$.node = segmentNode($1.token); }
    | CALCULATED                    { $$.node = segmentNode($1.token); }
    ;

key_name
    : key_ref_list                  { $$.node = keySegment($1.list); }
    ;

key_ref_list
    : KEY_REF                       { $$.list = yaccmakeList1(segmentNode($1.token), false); }
    | key_ref_list KEY_REF          { $$.list = yacclappend($1.list, segmentNode($2.token), false); }
    ;

/* The value of a keyword is its token. */
function_keyword
    : SETTOARRAY | LEVELS | ISANCESTOR | ISEMPTY | ISGENERATION | ISLEAF | ISSIBLING | ANCESTOR
    | CLOSINGPERIOD | COUSIN | ITEM | LAG | LEAD | LINKMEMBER | MEMBERS | OPENINGPERIOD
    | PARALLELPERIOD | STRTOMEMBER | VALIDMEASURE | AGGREGATE | CALCULATIONCURRENTPASS
    | CALCULATIONPASSVALUE | COALESCEEMPTY | CORRELATION | COVARIANCE | COVARIANCEN
    | DISTINCTCOUNT | IIF | LINREGINTERCEPT | LINREGPOINT | LINREGR2 | LINREGSLOPE
    | LINREGVARIANCE | LOOKUPCUBE | MAX | MEDIAN | MIN | PREDICT | RANK | ROLLUPCHILDREN | STDDEV
    | STDDEVP | STDEV | STDEVP | STRTOVALUE | SUM | VAR | VARIANCE | VARIANCEP | VARP
    | ADDCALCULATEDMEMBERS | ANCESTORS | ASCENDANTS | AXIS | BOTTOMCOUNT | BOTTOMPERCENT
    | BOTTOMSUM | CROSSJOIN | DESCENDANTS | DISTINCT | DRILLDOWNLEVEL | DRILLDOWNLEVELBOTTOM
    | DRILLDOWNLEVELTOP | DRILLDOWNMEMBER | DRILLDOWNMEMBERBOTTOM | DRILLDOWNMEMBERTOP
    | DRILLUPLEVEL | DRILLUPMEMBER | EXCEPT | EXTRACT | FILTER | GENERATE | HEAD | HIERARCHIZE
    | INTERSECT | LASTPERIODS | MTD | NAMETOSET | NONEMPTYCROSSJOIN | ORDER | PERIODSTODATE | QTD
    | STRIPCALCULATEDMEMBERS | STRTOSET | SUBSET | TAIL | TOGGLEDRILLSTATE | TOPCOUNT
    | TOPPERCENT | TOPSUM | UNION | VISUALTOTALS | WTD | YTD | MEMBERTOSTR | SETTOSTR
    | TUPLETOSTR | LEAVES | ROOT | STRTOTUPLE | ERROR_KW | COUNT
    ;

property_keyword
    : LEVEL | CURRENTMEMBER | DEFAULTMEMBER | FIRSTCHILD | FIRSTSIBLING | LASTCHILD
    | LASTSIBLING | NEXTMEMBER | PARENT | PREVMEMBER | COUNT | VALUE | ALLMEMBERS | CHILDREN
    | MEMBERS | NAME | UNIQUENAME | USERNAME | THIS | CURRENT
    ;
